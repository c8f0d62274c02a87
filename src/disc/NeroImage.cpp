#include "NeroImage.h"

#include "RegularFile.h"
#include "platform/Failure.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtEndian>
#include <algorithm>
#include <cstdint>

namespace neroimage {

namespace {

// libcdio reads at most this much of the end of the file as chunks (it asserts the limit).
constexpr qint64 maxFooterBytes = 4096;
// libcdio keeps the tracks in a table of 99 (and one for the lead-out).
constexpr int maxTracks = 99;
// The part of a DAOI/DAOX chunk before its tracks, and each track's part.
constexpr qint64 daoHeader = 22;
constexpr qint64 daoiTrack = 30;
constexpr qint64 daoxTrack = 42;
constexpr qint64 pregapSectors = 150;
constexpr qint64 mode2Sector = 2336;
// CUES and CUEX offsets are worked out by libcdio in a signed 32-bit number.
constexpr qint64 maxCueOffset = INT32_MAX;

quint32 be32(const char* p) {
    return qFromBigEndian<quint32>(p);
}

quint64 be64(const char* p) {
    return qFromBigEndian<quint64>(p);
}

// A chunk's name as the footer spells it, or its bytes in hex when they are not letters.
QString chunkName(const QByteArray& id) {
    const bool printable =
        std::all_of(id.begin(), id.end(), [](char c) { return c >= ' ' && c <= '~'; });
    return printable ? QString::fromLatin1(id) : QString::fromLatin1(id.toHex());
}

Failure damaged(const QString& why) {
    return Failure(QCoreApplication::translate("NeroImage", "damaged Nero image: ") + why);
}

// The bytes of a sector that a track of an ETNF/ETN2 mode holds; 0 for a mode libcdio
// does not read (it refuses those itself, but the table is refused here with a reason).
qint64 blockSize(quint32 mode, bool etn2) {
    switch (mode) {
    case 0: // Mode 1
    case 2: // Mode 2 Form 1
        return 2048;
    case 3: // Mode 2
        return mode2Sector;
    case 6:    // Mode 2, mixed forms
    case 0x20: // Mode 2 Form 2
        return etn2 ? 0 : mode2Sector;
    case 7: // audio
        return 2352;
    default:
        return 0;
    }
}

struct Walk {
    qint64 dataEnd = 0; // the data lie before the footer
    int tracks = 0;
    bool table = false;
    bool dao = false;

    void addTracks(qint64 n, QLatin1String kind) {
        if (table)
            throw damaged(QCoreApplication::translate("NeroImage", "more than one track table"));
        table = true;
        if (n <= 0)
            throw damaged(
                QCoreApplication::translate("NeroImage", "the %1 table holds no track").arg(kind));
        if (n > maxTracks)
            throw damaged(QCoreApplication::translate(
                              "NeroImage", "the %1 table holds %2 tracks; a disc holds at most %3")
                              .arg(kind)
                              .arg(n)
                              .arg(maxTracks));
        tracks = int(n);
    }

    void checkSpan(int track, qint64 start, qint64 length, qint64 limit) const {
        if (start < 0 || length < 0 || start > std::min(dataEnd, limit) - length)
            throw damaged(
                QCoreApplication::translate(
                    "NeroImage", "track %1 lies past the end of the data (bytes %2 to %3 of %4)")
                    .arg(track)
                    .arg(start)
                    .arg(start + length)
                    .arg(dataEnd));
    }

    // ETNF (32-bit) and ETN2 (64-bit): start, length, mode, first sector.
    void trackTable(const char* data, qint64 len, bool etn2) {
        const QLatin1String kind(etn2 ? "ETN2" : "ETNF");
        const qint64 entry = etn2 ? 32 : 20;
        if (len % entry != 0)
            throw damaged(
                QCoreApplication::translate(
                    "NeroImage", "the %1 table of %2 bytes is not made of %3-byte entries")
                    .arg(kind)
                    .arg(len)
                    .arg(entry));
        addTracks(len / entry, kind);
        for (int i = 0; i < tracks; ++i) {
            const char* e = data + i * entry;
            const quint64 start = etn2 ? be64(e) : be32(e);
            const quint64 length = etn2 ? be64(e + 8) : be32(e + 4);
            const quint32 mode = be32(e + (etn2 ? 16 : 8));
            const quint64 lsn = be32(e + (etn2 ? 20 : 12));
            const qint64 block = blockSize(mode, etn2);
            if (block == 0)
                throw damaged(
                    QCoreApplication::translate("NeroImage", "track %1 has the unknown mode %2")
                        .arg(i + 1)
                        .arg(mode));
            if (length % quint64(block) != 0 || lsn * quint64(block) != start)
                throw damaged(QCoreApplication::translate("NeroImage",
                                                          "track %1 is not made of whole sectors")
                                  .arg(i + 1));
            // libcdio keeps offsets and lengths in 32 bits.
            if (start > UINT32_MAX || length > UINT32_MAX)
                throw damaged(QCoreApplication::translate("NeroImage", "track %1 lies past 4 GiB")
                                  .arg(i + 1));
            checkSpan(i + 1, qint64(start), qint64(length), UINT32_MAX);
        }
    }

    // CUES and CUEX: 8-byte entries of type, track, address form, index and sector.
    void cueTable(const char* data, qint64 len, bool cuex) {
        const QLatin1String kind(cuex ? "CUEX" : "CUES");
        if (len % 8 != 0)
            throw damaged(QCoreApplication::translate(
                              "NeroImage", "the %1 table of %2 bytes is not made of 8-byte entries")
                              .arg(kind)
                              .arg(len));
        const qint64 entries = len / 8;
        // libcdio pairs the entries from the second (CUES) or third (CUEX) on and reads both
        // of each pair; an odd CUEX count would have it read one past the table.
        if (cuex && entries % 2 != 0)
            throw damaged(QCoreApplication::translate(
                "NeroImage", "the CUEX table holds an odd number of entries"));
        addTracks(cuex ? (entries - 2) / 2 : (entries - 1) / 2, kind);
        for (int i = 0; i < tracks; ++i) {
            const char* first = data + (cuex ? 2 + 2 * i : 1 + 2 * i) * 8;
            const char* second = first + 8;
            const qint64 lsn = qint32(be32(first + 4));
            if (!cuex && quint8(first[2]) / 16 != 0)
                throw damaged(
                    QCoreApplication::translate(
                        "NeroImage", "track %1 gives its address in a form that cannot be read")
                        .arg(i + 1));
            const qint64 sectors =
                cuex ? qint64(qint32(be32(second + 4))) - lsn : 2 * qint64(be32(second + 4));
            if (lsn < -pregapSectors || sectors <= 0)
                throw damaged(
                    QCoreApplication::translate("NeroImage", "track %1 has no sectors").arg(i + 1));
            checkSpan(i + 1, (lsn + pregapSectors) * mode2Sector, sectors * mode2Sector,
                      maxCueOffset);
        }
    }

    // DAOI and DAOX: a header, then one entry for each track known so far (at least one is
    // read whatever the count).
    void daoChunk(qint64 len, bool daox) {
        if (dao) throw damaged(QCoreApplication::translate("NeroImage", "more than one DAO chunk"));
        dao = true;
        const qint64 need = daoHeader + std::max(1, tracks) * (daox ? daoxTrack : daoiTrack);
        if (len < need)
            throw damaged(QCoreApplication::translate(
                              "NeroImage", "the %1 chunk of %2 bytes is shorter than its %3 tracks")
                              .arg(daox ? QStringLiteral("DAOX") : QStringLiteral("DAOI"))
                              .arg(len)
                              .arg(std::max(1, tracks)));
    }
};

} // namespace

void check(const QString& path) {
    RegularFile file(path);
    const qint64 size = file.size();
    constexpr qint64 trailerMax = 12;
    if (size < trailerMax)
        throw damaged(QCoreApplication::translate("NeroImage", "the file is too short"));
    const QByteArray trailer = file.readAt(size - trailerMax, trailerMax);
    // NERO and a 32-bit offset in the last 8 bytes, or NER5 and a 64-bit one in the last 12.
    qint64 trailerLen = 0;
    quint64 start = 0;
    if (trailer.mid(4, 4) == "NERO") {
        trailerLen = 8;
        start = be32(trailer.constData() + 8);
    } else if (trailer.left(4) == "NER5") {
        trailerLen = 12;
        start = be64(trailer.constData() + 4);
    } else {
        throw damaged(
            QCoreApplication::translate("NeroImage", "no NERO or NER5 footer at its end"));
    }
    if (start >= quint64(size - trailerLen))
        throw damaged(
            QCoreApplication::translate("NeroImage", "the footer points past the end of the file"));
    if (quint64(size) - start > quint64(maxFooterBytes))
        throw damaged(QCoreApplication::translate(
                          "NeroImage", "the footer's chunks take %1 bytes; at most %2 are read")
                          .arg(quint64(size) - start)
                          .arg(maxFooterBytes));

    const QByteArray footer = file.readAt(qint64(start), size - qint64(start));
    const qint64 chunksEnd = footer.size() - trailerLen;
    Walk walk;
    walk.dataEnd = qint64(start);
    for (qint64 pos = 0;;) {
        // END! ends the walk whatever follows its name.
        if (pos + 4 > chunksEnd)
            throw damaged(QCoreApplication::translate("NeroImage", "the chunks end without END!"));
        const QByteArray id = footer.mid(pos, 4);
        if (id == "END!") break;
        if (pos + 8 > chunksEnd)
            throw damaged(QCoreApplication::translate("NeroImage", "the chunks end without END!"));
        const qint64 len = be32(footer.constData() + pos + 4);
        const char* data = footer.constData() + pos + 8;
        if (len > chunksEnd - pos - 8)
            throw damaged(QCoreApplication::translate(
                              "NeroImage", "the %1 chunk of %2 bytes runs past the footer")
                              .arg(chunkName(id))
                              .arg(len));
        if (id == "ETNF" || id == "ETN2")
            walk.trackTable(data, len, id == "ETN2");
        else if (id == "CUES" || id == "CUEX")
            walk.cueTable(data, len, id == "CUEX");
        else if (id == "DAOI" || id == "DAOX")
            walk.daoChunk(len, id == "DAOX");
        else if ((id == "SINF" || id == "MTYP") && len < 4)
            // libcdio reads a 4-byte number from each; it asserts the exact length itself.
            throw damaged(QCoreApplication::translate("NeroImage", "the %1 chunk is too short")
                              .arg(chunkName(id)));
        else if (id == "CDTX")
            // libcdio 2.1's CD-TEXT parser trusts the lengths inside the packs.
            throw damaged(QCoreApplication::translate("NeroImage",
                                                      "CD-TEXT in a Nero image is not supported"));
        else if (id == "NERO" || id == "NER5")
            throw damaged(
                QCoreApplication::translate("NeroImage", "a footer mark among the chunks"));
        pos += 8 + len;
    }
    if (walk.tracks == 0) throw damaged(QCoreApplication::translate("NeroImage", "no track table"));
}

} // namespace neroimage
