#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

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

// A disc plays at 75 sectors a second.
constexpr int kSectorsPerSecond = 75;

// The chapters of the track file at `inside` on the disc at `root` (a device or an image):
// the times, in seconds from the track's start, of the entry points that lie inside it, in
// order. Empty for a disc without entry points or a file that is not a track; throws
// Failure when the disc cannot be read or its entry points are damaged.
QList<double> chapterTimes(const QString& root, const QString& inside);

} // namespace entry_points
