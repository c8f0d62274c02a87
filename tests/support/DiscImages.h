#pragma once

#include "disc/DiscFile.h"
#include "disc/DiscReader.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

// The generated test media, and the pieces of disc images that the disc tests make.

inline QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

inline QByteArray readWhole(DiscFile& f, qint64 chunk) {
    QByteArray all;
    QByteArray buf(int(chunk), '\0');
    for (qint64 at = 0;;) {
        const qint64 n = f.read(at, buf.data(), chunk);
        if (n == 0) break;
        all.append(buf.constData(), int(n));
        at += n;
    }
    return all;
}

inline QStringList names(const QList<DiscEntry>& entries) {
    QStringList out;
    for (const DiscEntry& e : entries)
        out << e.name;
    return out;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray be32(quint32 n) {
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

inline QByteArray chunk(const char* id, const QByteArray& data) {
    return QByteArray(id) + be32(quint32(data.size())) + data;
}

inline constexpr quint32 kMode2 = 3; // 2336 bytes a sector
inline constexpr quint32 kNrgSectors = 40;
inline constexpr quint32 kNrgData = kNrgSectors * 2336;

// The first sectors of the generated Nero image (its first track holds the file system).
inline QByteArray nrgData() {
    QFile f(media("vcd3.nrg"));
    return f.open(QIODevice::ReadOnly) ? f.read(kNrgData) : QByteArray();
}

// A Nero image of the generated one's first sectors, `chunks` after them, then END! and a
// NERO footer pointing at the chunks.
inline QByteArray nrg(const QByteArray& chunks) {
    const QByteArray data = nrgData();
    return data + chunks + "END!" + be32(0) + "NERO" + be32(quint32(data.size()));
}
