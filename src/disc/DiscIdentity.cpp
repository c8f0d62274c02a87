#include "DiscIdentity.h"

#include "DiscFile.h"
#include "DiscPaths.h"
#include "DiscReader.h"
#include "platform/Failure.h"
#include "platform/Paths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace disc_identity {
namespace {

const QStringList kInfoFiles = {QStringLiteral("VCD/INFO.VCD"), QStringLiteral("SVCD/INFO.SVD")};

// An INFO file is one sector; anything longer is not one.
constexpr qint64 kInfoMax = 2048;

QByteArray infoOnDisc(const QString& root) {
    for (const QString& name : kInfoFiles) {
        try {
            DiscFile file(root, name);
            QByteArray bytes(int(std::min(file.size(), kInfoMax)), '\0');
            bytes.resize(int(file.read(0, bytes.data(), bytes.size())));
            if (!bytes.isEmpty()) return bytes;
        } catch (const Failure&) {
            // Not this one; the other, or the volume.
        }
    }
    return {};
}

QByteArray infoInFolder(const QString& folder) {
    for (const QString& name : kInfoFiles) {
        QString path = folder;
        // A copy keeps the disc's names in whatever letter case it was made with.
        for (const QString& part : name.split(u'/')) {
            const QString found = DiscPaths::findName(path, part);
            if (found.isEmpty()) {
                path.clear();
                break;
            }
            path = paths::join(path, found);
        }
        if (path.isEmpty()) continue;
        // Only a regular file: a FIFO or a device there would hold the reader for ever.
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > kInfoMax) continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) return file.read(kInfoMax);
    }
    return {};
}

// Where the album's name lies, in an INFO.VCD and an INFO.SVD alike, and the volume's label
// in the primary volume descriptor.
constexpr int kAlbumAt = 10;
constexpr int kAlbumLength = 16;
constexpr int kLabelAt = 40;
constexpr int kLabelLength = 32;

// Text of a fixed-length field of the disc, padded with spaces or NULs.
QString fieldText(const QByteArray& bytes, int at, int length) {
    QByteArray field = bytes.mid(at, length);
    const qsizetype nul = field.indexOf('\0');
    if (nul >= 0) field.truncate(nul);
    return QString::fromLatin1(field).trimmed();
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().left(20));
}

} // namespace

QString ofDisc(const QString& root) {
    try {
        const bool onDisc = DiscPaths::splitDiscPath(root).has_value();
        const QByteArray info = onDisc ? infoOnDisc(root) : infoInFolder(root);
        if (!info.isEmpty()) return hex(info);
        if (!onDisc) return {};
        const QByteArray stamp = DiscPaths::discStamp(root);
        return stamp.isEmpty() ? QString() : hex(stamp);
    } catch (const Failure&) {
        return {};
    }
}

QString albumOf(const QString& root) {
    try {
        const bool onDisc = DiscPaths::splitDiscPath(root).has_value();
        const QByteArray info = onDisc ? infoOnDisc(root) : infoInFolder(root);
        const QString album = fieldText(info, kAlbumAt, kAlbumLength);
        if (!album.isEmpty() || !onDisc) return album;
        DiscReader disc(root);
        return fieldText(disc.volumeStamp(), kLabelAt, kLabelLength);
    } catch (const Failure&) {
        return {};
    }
}

QString ofTrack(const QString& path) {
    QString root;
    QString inside;
    if (const auto p = DiscPaths::splitDiscPath(path)) {
        root = p->root;
        inside = p->inside;
    } else {
        // A copied disc: the track's folder (MPEGAV, MPEG2, SEGMENT) lies in the disc's root.
        const QFileInfo track(path);
        const QFileInfo folder(track.absolutePath());
        root = folder.absolutePath();
        inside = folder.fileName() + QLatin1Char('/') + track.fileName();
    }
    if (inside.isEmpty()) return {};
    const QString disc = ofDisc(root);
    if (disc.isEmpty()) return {};
    inside.replace(paths::separator(), QStringLiteral("/"));
    return disc + QLatin1Char(':') + inside.toUpper();
}

} // namespace disc_identity
