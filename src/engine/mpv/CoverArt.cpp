/*
 * Finds a media file's embedded cover picture with libavformat and copies it into the cache folder
 * under a key built from the file's path and stat data. coverOf first looks for a file already
 * kept under that key. Only if there is none does it open the media and write the first attached
 * picture it accepts, through QSaveFile.
 */
#include "CoverArt.h"

#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <sys/stat.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace cover_art {
namespace {

// The file name ending of a picture codec; "" for one not taken.
QString extensionOf(AVCodecID codec) {
    // Only these five codecs give a cover; any other attached picture is skipped.
    switch (codec) {
    case AV_CODEC_ID_MJPEG:
        return QStringLiteral("jpg");
    case AV_CODEC_ID_PNG:
        return QStringLiteral("png");
    case AV_CODEC_ID_BMP:
        return QStringLiteral("bmp");
    case AV_CODEC_ID_GIF:
        return QStringLiteral("gif");
    case AV_CODEC_ID_WEBP:
        return QStringLiteral("webp");
    default:
        return {};
    }
}

struct Input {
    AVFormatContext* context = nullptr;
    // Closes the opened input on every return path of coverOf.
    ~Input() { avformat_close_input(&context); }
};

} // namespace

QString folder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/art");
}

QString keyOf(const QString& path) {
    struct stat st {};
    const QByteArray native = paths::toNative(path);
    // ::stat follows the path to its target; a missing file, a folder or a device gives no key.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(paths::toNative(paths::absolute(path)));
    // Each number ends with ':' so that neighbouring values cannot run together, e.g. 1 then 23
    // hashes differently from 12 then 3.
    for (const long long n : {(long long)st.st_dev, (long long)st.st_ino, (long long)st.st_size,
                              (long long)st.st_mtim.tv_sec, (long long)st.st_mtim.tv_nsec})
        hash.addData(QByteArray::number(n) + ':');
    // The 40 hex digits of SHA-1 are cut to the first 32.
    return QString::fromLatin1(hash.result().toHex().left(32));
}

QString coverOf(const QString& path) {
    const QString key = keyOf(path);
    if (key.isEmpty()) return {};
    const QDir dir(folder());
    // Written before: the file is not opened again.
    const QStringList kept = dir.entryList({key + QStringLiteral(".*")}, QDir::Files);
    // Any extension matches; names ending .still.jpg share the key but are not taken as the cover.
    for (const QString& name : kept)
        if (!name.endsWith(QLatin1String(".still.jpg"))) return dir.filePath(name);

    Input in;
    if (avformat_open_input(&in.context, paths::toNative(path).constData(), nullptr, nullptr) < 0)
        return {};
    for (unsigned i = 0; i < in.context->nb_streams; ++i) {
        const AVStream* s = in.context->streams[i];
        if (!(s->disposition & AV_DISPOSITION_ATTACHED_PIC)) continue;
        const AVPacket& picture = s->attached_pic;
        const QString extension = extensionOf(s->codecpar->codec_id);
        // An unknown codec, an empty picture or one over kMaxBytes moves on to the next stream.
        if (extension.isEmpty() || picture.size <= 0 || picture.size > kMaxBytes) continue;
        // The folder is made only when a picture is about to be written.
        if (!QDir().mkpath(dir.path())) return {};
        const QString target = dir.filePath(key + QLatin1Char('.') + extension);
        // Whole or not at all: another player may read it meanwhile.
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(reinterpret_cast<const char*>(picture.data), picture.size) != picture.size ||
            !out.commit())
            return {};
        return target;
    }
    return {};
}

} // namespace cover_art
