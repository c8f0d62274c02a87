#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

// The entry points of a Video CD or Super Video CD: the places inside its tracks where play
// may start, listed in VCD/ENTRIES.VCD (SVCD/ENTRIES.SVD on a Super Video CD). Each track
// has at least one, at its start; further ones mark its chapters.
namespace entry_points {

struct Entry {
    int track = 0;     // the CD track: 2 for the first track of pictures
    qint64 sector = 0; // counted from the start of the data, as the disc's files are

    bool operator==(const Entry&) const = default;
};

// The entries a file of entry points holds: "ENTRYVCD" or "ENTRYSVD", version, system
// profile, a two-byte big-endian count, then for each entry its track and its minute,
// second and sector, all binary-coded decimal. Throws Failure on anything else.
QList<Entry> parse(const QByteArray& bytes);

// A disc's addresses count 75 sectors a second.
constexpr int kSectorsPerSecond = 75;

// The chapters of the track file at `inside` on the disc at `root` (a device or an image):
// the times of the entry points that lie inside it, in order. An entry point's time is the
// time stamp of the first picture from its sector on, counted from the earliest time stamp
// at the track's start, as the engine counts a track's position (a disc's sectors carry
// pictures at a varying rate, a Super Video CD's most of all). An entry whose picture
// cannot be found in the few sectors read there gives no chapter. Empty for a disc without
// entry points or a file that is not a track; throws Failure when the disc cannot be read
// or its entry points are damaged.
QList<double> chapterTimes(const QString& root, const QString& inside);

// The time, as chapterTimes gives it, of the entry point at `sector` (counted as Entry's)
// inside the track file at `inside`; nothing when it cannot be told. Throws Failure when
// the disc cannot be read.
std::optional<double> entryTime(const QString& root, const QString& inside, qint64 sector);

} // namespace entry_points
