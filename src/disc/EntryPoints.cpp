/*
 * Reads the entry-point file of a Video CD or Super Video CD and turns each entry that lies inside
 * a track file into a time in seconds. parse checks the header and decodes each binary-coded
 * address into a sector counted from the data's start. chapterTimes finds and parses that file,
 * keeps the sectors inside the track and hands them to timesAt. timesAt reads the track's first
 * sectors for the earliest time stamps, then reads a few sectors at each entry for its first intra
 * picture and measures that picture's time from the start.
 */
#include "EntryPoints.h"

#include "DiscFile.h"
#include "DiscReader.h"
#include "ProgramStream.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <functional>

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

// Each nibble is one decimal digit, so 0x59 gives 59; a nibble above 9, as in 0x5A, throws.
int fromBcd(unsigned char b) {
    if ((b >> 4) > 9 || (b & 0x0f) > 9)
        throw damaged(QCoreApplication::translate("EntryPoints", "a number is not decimal"));
    return (b >> 4) * 10 + (b & 0x0f);
}

// How many sectors are read at a track's start for its first time stamps (past the empty
// sectors a track begins with), and at an entry point for its picture, in steps of a few.
constexpr int kStartSectors = 96;
constexpr int kEntrySectors = 32;
constexpr int kStepSectors = 8;

// Reads the file's data from sector `first` on, a few sectors at a time, until `enough`
// holds for what has been read or `most` sectors have been read.
QByteArray readUntil(DiscFile& file, qint64 sectorBytes, qint64 first, int most,
                     const std::function<bool(const QByteArray&)>& enough) {
    QByteArray bytes;
    // `most - done` caps the last step, so 30 sectors are read as 8, 8, 8 and 6.
    for (int done = 0; done < most; done += kStepSectors) {
        const qint64 want = sectorBytes * std::min(kStepSectors, most - done);
        const qsizetype had = bytes.size();
        bytes.resize(had + want);
        const qint64 got = file.read((first + done) * sectorBytes, bytes.data() + had, want);
        // A short read shrinks the array to the bytes actually read, and the loop then stops.
        bytes.resize(had + got);
        if (got < want || enough(bytes)) break;
    }
    return bytes;
}

// The times of the entry points at `sectors` inside the track file at `inside`.
QList<std::optional<double>> timesAt(const QString& root, const QString& inside,
                                     const QList<qint64>& sectors) {
    QList<std::optional<double>> times(sectors.size());
    DiscFile file(root, inside);
    const DiscReader::Place place = file.place();
    const program_stream::Start start = program_stream::scanStart(
        readUntil(file, place.sectorBytes, 0, kStartSectors, [](const QByteArray& b) {
            const auto s = program_stream::scanStart(b);
            return s.video && s.audio;
        }));
    // Without a starting time stamp no entry can be timed, so every slot stays empty.
    if (!start.ticks) return times;
    for (qsizetype i = 0; i < sectors.size(); ++i) {
        // Entries count from the data's start, so the file's first sector is subtracted. With
        // firstSector 1000, sector 1150 lies 150 sectors in. Sectors outside the file keep an
        // empty slot.
        const qint64 within = sectors.at(i) - place.firstSector;
        if (within < 0 || within >= place.sectors) continue;
        QByteArray bytes;
        try {
            bytes =
                readUntil(file, place.sectorBytes, within, kEntrySectors, [](const QByteArray& b) {
                    return program_stream::firstIntraPicture(b).has_value();
                });
        } catch (const Failure&) {
            continue; // sectors that cannot be read (a scratch) cost this entry alone
        }
        const std::optional<qint64> picture = program_stream::firstIntraPicture(bytes);
        if (picture) times[i] = program_stream::secondsFrom(*start.ticks, *picture);
    }
    return times;
}

} // namespace

QList<Entry> parse(const QByteArray& bytes) {
    if (bytes.size() < kHeaderBytes ||
        (!bytes.startsWith("ENTRYVCD") && !bytes.startsWith("ENTRYSVD")))
        throw damaged(QCoreApplication::translate("EntryPoints",
                                                  "it does not begin with ENTRYVCD or ENTRYSVD"));
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes.at(i)); };
    // The count is big-endian in bytes 10 and 11: 0x01 then 0x2C gives 300.
    const int count = byte(10) << 8 | byte(11);
    if (count > kMaxEntries)
        throw damaged(
            QCoreApplication::translate("EntryPoints", "it counts %1 entries, more than %2")
                .arg(count)
                .arg(kMaxEntries));
    // The count is at most 500 here, so the size needed is at most 12 + 500 × 4 = 2012 bytes.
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
        // For example, 00:04:00 gives (0 × 60 + 4) × 75 + 0 = 300 sectors. Less the 150-sector
        // lead-in, that is sector 150.
        const qint64 address = (qint64(minute) * 60 + second) * kSectorsPerSecond + sector;
        // Tracks below 2 are rejected, and so are addresses before the lead-in, which would give a
        // negative sector.
        if (track < 2 || address < kLeadInSectors)
            throw damaged(
                QCoreApplication::translate("EntryPoints", "entry %1 lies outside the tracks")
                    .arg(i + 1));
        entries.append({track, address - kLeadInSectors});
    }
    return entries;
}

QList<double> chapterTimes(const QString& root, const QString& inside) {
    QList<qint64> sectors;
    {
        DiscReader reader(root);
        QByteArray bytes;
        for (const QString& file :
             {QStringLiteral("VCD/ENTRIES.VCD"), QStringLiteral("SVCD/ENTRIES.SVD")}) {
            const std::optional<DiscEntry> e = reader.find(file);
            if (!e || e->folder) continue;
            // A valid file of at most 500 entries takes 2012 bytes, so it fits within 2048.
            bytes = reader.readSmallFile(file, 2048);
            break;
        }
        // A disc with neither file, or with an empty one, has no chapters.
        if (bytes.isEmpty()) return {};
        const QList<Entry> entries = parse(bytes);
        const std::optional<DiscEntry> track = reader.find(inside);
        if (!track || track->folder) return {};
        const DiscReader::Place place = reader.place(inside);
        for (const Entry& e : entries)
            if (e.sector >= place.firstSector && e.sector < place.firstSector + place.sectors)
                sectors.append(e.sector);
    }
    if (sectors.isEmpty()) return {};
    QList<double> times;
    for (const std::optional<double>& t : timesAt(root, inside, sectors))
        if (t) times.append(*t);
    // Sorting then dropping duplicates makes two entries that reach the same picture give one
    // chapter.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    return times;
}

std::optional<double> entryTime(const QString& root, const QString& inside, qint64 sector) {
    // timesAt returns one slot for each sector asked for, so the first slot always exists.
    return timesAt(root, inside, {sector}).constFirst();
}

} // namespace entry_points
