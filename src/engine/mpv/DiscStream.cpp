/*
 * Serves files inside a disc to mpv through a read-only stream protocol registered with
 * mpv_stream_cb_add_ro. urlFor turns a disc path into a percent-encoded URL under that protocol.
 * openFn undoes this, splits the path into disc root and inside part, and opens a DiscFile; the
 * read, seek, size and close callbacks then work on the Stream it hands mpv as cookie.
 * containerFor and chaptersFor answer from the path and the disc's entry points, and engineHooks
 * hands all three to the engine.
 */
#include "DiscStream.h"

#include "disc/DiscFile.h"
#include "disc/DiscPaths.h"
#include "disc/DiscReader.h"
#include "disc/EntryPoints.h"
#include "platform/Failure.h"
#include "platform/Paths.h"

#include <cstring>
#include <memory>
#include <mpv/client.h>
#include <mpv/stream_cb.h>

namespace discstream {
namespace {

const char kProtocol[] = "orvanedisc";

// One open stream: its own handle on the disc and its own position. mpv calls these on
// its demuxer thread, never on the UI thread.
struct Stream {
    std::unique_ptr<DiscFile> file;
    qint64 pos = 0;
};

int64_t readFn(void* cookie, char* buf, uint64_t nbytes) {
    auto* s = static_cast<Stream*>(cookie);
    try {
        // Reads at the stream's own position and advances it by the bytes read; a Failure becomes
        // -1, which mpv takes as a read error.
        const qint64 n = s->file->read(s->pos, buf, static_cast<qint64>(nbytes));
        s->pos += n;
        return n;
    } catch (const Failure&) {
        return -1;
    }
}

int64_t seekFn(void* cookie, int64_t offset) {
    auto* s = static_cast<Stream*>(cookie);
    // Offsets from 0 up to and including the size are accepted, so a seek to the very end
    // succeeds.
    if (offset < 0 || offset > s->file->size()) return MPV_ERROR_GENERIC;
    s->pos = offset;
    return offset;
}

int64_t sizeFn(void* cookie) {
    return static_cast<Stream*>(cookie)->file->size();
}

void closeFn(void* cookie) {
    delete static_cast<Stream*>(cookie);
}

int openFn(void*, char* uri, mpv_stream_cb_info* info) {
    const QString path = paths::fromNative(
        QByteArray::fromPercentEncoding(QByteArray(uri).mid(int(std::strlen(kProtocol)) + 3)));
    const auto disc = DiscPaths::splitDiscPath(path);
    // A disc root alone is not a file to play.
    if (!disc || disc->inside.isEmpty()) return MPV_ERROR_LOADING_FAILED;
    auto stream = std::make_unique<Stream>();
    try {
        stream->file = std::make_unique<DiscFile>(disc->root, disc->inside);
    } catch (const Failure&) {
        return MPV_ERROR_LOADING_FAILED;
    }
    // mpv owns the Stream from here and frees it through closeFn; on the failure paths above, the
    // unique_ptr frees it.
    info->cookie = stream.release();
    info->read_fn = readFn;
    info->seek_fn = seekFn;
    info->size_fn = sizeFn;
    info->close_fn = closeFn;
    return 0;
}

} // namespace

void registerOn(mpv_handle* mpv) {
    mpv_stream_cb_add_ro(mpv, kProtocol, nullptr, openFn);
}

QString urlFor(const QString& path) {
    const auto disc = DiscPaths::splitDiscPath(path);
    if (!disc || disc->inside.isEmpty()) return path;
    // '/' stays as it is; other bytes outside the unreserved set become %XX, e.g. a space becomes
    // %20.
    return QString::fromLatin1(kProtocol) + QStringLiteral("://") +
           QString::fromLatin1(paths::toNative(path).toPercentEncoding("/"));
}

QByteArray containerFor(const QString& path) {
    const auto disc = DiscPaths::splitDiscPath(path);
    if (!disc) return {};
    const QStringList parts = disc->inside.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only a file directly inside one folder of the disc counts, e.g. MPEGAV/NAME.DAT.
    if (parts.size() != 2) return {};
    const auto is = [](const QString& s, const char* name) {
        return s.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    const QString suffix = parts.at(1).section(QLatin1Char('.'), -1);
    if ((is(parts.at(0), "MPEGAV") && is(suffix, "DAT")) ||
        (is(parts.at(0), "MPEG2") && is(suffix, "MPG")) ||
        (is(parts.at(0), "SEGMENT") && (is(suffix, "DAT") || is(suffix, "MPG"))))
        return QByteArrayLiteral("mpeg");
    return {};
}

QList<double> chaptersFor(const QString& path) {
    const auto disc = DiscPaths::splitDiscPath(path);
    if (!disc || disc->inside.isEmpty()) return {};
    try {
        return entry_points::chapterTimes(disc->root, disc->inside);
    } catch (const Failure&) {
        // A track plays all the same, from its start, without chapters.
        return {};
    }
}

EngineHooks engineHooks() {
    return {urlFor, containerFor, chaptersFor};
}

} // namespace discstream
