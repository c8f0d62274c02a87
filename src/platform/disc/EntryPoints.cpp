/*
 * Reads a Video CD's table of entry points and turns the points that lie inside one track into
 * chapter times. parse checks the signature, the count and each binary-coded address, then turns
 * each address into a sector counted from the start of the data. chapterTimes reads the table from
 * the disc and finds where the track file lies. It keeps the points inside that range as seconds
 * from the track's start.
 */
#include "EntryPoints.h"

#include "../Failure.h"
#include "DiscReader.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace entry_points {
namespace {

constexpr int kHeaderBytes = 12;
constexpr int kEntryBytes = 4;
constexpr int kMaxEntries = 500; // the most a disc may hold
// A disc's addresses begin two seconds in, where its data's first sector lies.
constexpr qint64 kLeadInSectors = 2 * kSectorsPerSecond;

Failure damaged(const QString& why) {
    return Failure(QCoreApplication::translate("EntryPoints",
                                               "The disc's list of entry points is damaged: %1.")
                       .arg(why));
}

// Example: 0x42 gives 42, while 0x4A throws because its low digit is not decimal.
int fromBcd(unsigned char b) {
    if ((b >> 4) > 9 || (b & 0x0f) > 9)
        throw damaged(QCoreApplication::translate("EntryPoints", "a number is not decimal"));
    return (b >> 4) * 10 + (b & 0x0f);
}

} // namespace

QList<Entry> parse(const QByteArray& bytes) {
    if (bytes.size() < kHeaderBytes ||
        (!bytes.startsWith("ENTRYVCD") && !bytes.startsWith("ENTRYSVD")))
        throw damaged(QCoreApplication::translate("EntryPoints",
                                                  "it does not begin with ENTRYVCD or ENTRYSVD"));
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    // The count is big-endian in bytes 10 and 11, after the eight-byte signature and the version
    // and profile bytes.
    const int count = byte(10) << 8 | byte(11);
    if (count > kMaxEntries)
        throw damaged(
            QCoreApplication::translate("EntryPoints", "it counts %1 entries, more than %2")
                .arg(count)
                .arg(kMaxEntries));
    // Checked before the loop so that every entry's four bytes lie within the data.
    if (bytes.size() < kHeaderBytes + qsizetype(count) * kEntryBytes)
        throw damaged(
            QCoreApplication::translate("EntryPoints", "it ends before its %1 entries").arg(count));
    QList<Entry> entries;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = kHeaderBytes + qsizetype(i) * kEntryBytes;
        const int track = fromBcd(byte(at));
        const int minute = fromBcd(byte(at + 1));
        const int second = fromBcd(byte(at + 2));
        const int sector = fromBcd(byte(at + 3));
        if (second > 59 || sector >= kSectorsPerSecond)
            throw damaged(
                QCoreApplication::translate("EntryPoints", "entry %1 has no valid address")
                    .arg(i + 1));
        // Example: 00:02:00 is (0*60+2)*75+0 = 150, the lead-in, so it becomes sector 0. 00:04:10
        // is 310, so it becomes sector 160.
        const qint64 address = (qint64(minute) * 60 + second) * kSectorsPerSecond + sector;
        // An entry must name track 2 or later, the tracks of pictures, and lie at or after the
        // lead-in, so no sector comes out negative.
        if (track < 2 || address < kLeadInSectors)
            throw damaged(
                QCoreApplication::translate("EntryPoints", "entry %1 lies outside the tracks")
                    .arg(i + 1));
        entries.append({track, address - kLeadInSectors});
    }
    return entries;
}

QList<double> chapterTimes(const QString& root, const QString& inside) {
    DiscReader reader(root);
    // Tries the Video CD file first and reads the first name that exists as a file. The limit of
    // 2048 bytes covers the header plus 500 entries (12 + 500 × 4 = 2012).
    QByteArray bytes;
    for (const QString& file :
         {QStringLiteral("VCD/ENTRIES.VCD"), QStringLiteral("SVCD/ENTRIES.SVD")}) {
        const std::optional<DiscEntry> e = reader.find(file);
        if (!e || e->folder) continue;
        bytes = reader.readSmallFile(file, 2048);
        break;
    }
    if (bytes.isEmpty()) return {};
    const QList<Entry> entries = parse(bytes);
    // The track's place on the disc decides which entry points belong to it; a path that is
    // missing or is a folder gives no chapters.
    const std::optional<DiscEntry> track = reader.find(inside);
    if (!track || track->folder) return {};
    const DiscReader::Place place = reader.place(inside);
    // The entries of every track are filtered by sector alone. Example: a track starting at sector
    // 1000 and 3000 sectors long keeps an entry at sector 1750 as 10 seconds.
    QList<double> times;
    for (const Entry& e : entries)
        if (e.sector >= place.firstSector && e.sector < place.firstSector + place.sectors)
            times.append(double(e.sector - place.firstSector) / kSectorsPerSecond);
    // Sorted so that the times come out in order whatever order the file lists them in.
    std::sort(times.begin(), times.end());
    return times;
}

} // namespace entry_points
