#pragma once

#include "EntryPoints.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// A Video CD's playback control: the menus and play lists of VCD/INFO.VCD, VCD/LOT.VCD and
// VCD/PSD.VCD (with VCD/ENTRIES.VCD for the entry points they name), or of a Super Video
// CD's SVCD/INFO.SVD, LOT.SVD, PSD.SVD and ENTRIES.SVD, laid out alike, read from the bytes
// of those files. Everything is bounds-checked: damaged bytes give a Failure with the
// reason, never a read outside the files. A list is read when it is asked for, so one
// damaged list spoils only the way through it.
namespace pbc {

// What a list or selection plays: a track, an entry point, a segment item, or nothing.
struct PlayItem {
    enum Kind { Nothing, Track, Entry, Segment };
    Kind kind = Nothing;
    // Track: the disc's track number (2 is the first MPEG track, AVSEQ01). Entry: 1-based
    // entry point. Segment: 1-based segment number (SEGMENT/ITEM0001 is 1).
    int number = 0;
    int raw = 0; // as recorded

    static PlayItem fromRaw(int raw);
    QString describe() const;
};

// The picture of a segment, from INFO.VCD's segment content table.
enum class SegmentPicture { None, Still, Motion };

struct List {
    enum Kind { Play, Selection, End };
    Kind kind = End;
    int offset = 0; // bytes into PSD.VCD: what names the list
    int lid = 0;    // as recorded, without the "not in the list table" bit
    // Other lists by offset; nothing where the disc disables the way.
    std::optional<int> previous, next, back, defaultList, timeoutList;
    // Selection list: instead of one default list, the default is the choice whose number is
    // that of the entry point of the item's track now playing (the multi-default); with
    // `numbersChoose` false the number keys choose nothing in it.
    bool defaultByEntry = false;
    bool numbersChoose = true;

    // Play list: its items, the wait after the last one and after each still, in raw form
    // (see waitMilliseconds).
    QList<PlayItem> items;
    int wait = 0;
    int autoWait = 0;

    // Selection list: the picture it shows, how often it plays (0: for ever), whether a
    // choice waits for that picture to end, the first choice's number and the choices.
    PlayItem item;
    int loopCount = 1;
    bool jumpAfterItem = false;
    int timeoutWait = 0xff; // raw
    int firstNumber = 1;
    QList<std::optional<int>> choices;
};

// A raw wait byte in milliseconds: 0 none, 1-60 seconds, 61-254 (n - 60) * 10 + 60
// seconds, 255 (or nothing) for ever, given as -1.
int waitMilliseconds(int raw);

// One entry point of ENTRIES.VCD.
using Entry = entry_points::Entry;

// Which disc's files they are: what their names end in (".VCD" or ".SVD").
enum class FileSet { VideoCd, SuperVideoCd };

class PlaybackControl {
public:
    // Reads the three files (ENTRIES may be empty). Throws Failure when they do not make a
    // playback control: not a Video CD's INFO, no list table, an empty PSD. Messages name the
    // files of `files`.
    PlaybackControl(const QByteArray& info, const QByteArray& lot, const QByteArray& psd,
                    const QByteArray& entries = {}, FileSet files = FileSet::VideoCd);

    // Reads VCD/INFO.VCD, VCD/LOT.VCD, VCD/PSD.VCD and VCD/ENTRIES.VCD from the disc root
    // `root` (a drive, an image in the image drive, or a copied disc's folder); where the
    // disc has no VCD/INFO.VCD, SVCD/INFO.SVD and the rest of that folder. Throws Failure
    // when the disc has no playback control or it cannot be read.
    static PlaybackControl load(const QString& root);

    // Whether `root` holds a playback control that load() would accept; never throws.
    static bool present(const QString& root);

    // The list at `offset` bytes into PSD.VCD; throws Failure naming what is damaged.
    List listAt(int offset) const;
    // The list with list id `lid` (1 is where playback starts); throws Failure.
    List listOfId(int lid) const;
    // How many list ids the list table may hold.
    int listCount() const { return lotOffsets_.size(); }

    int segmentCount() const { return segments_.size(); }
    // The picture of a segment (1-based); None for a segment not on the disc.
    SegmentPicture segmentPicture(int segment) const;
    bool superVideoCd() const { return super_; }
    FileSet files() const { return files_; }
    // The name of one of the files read, by its stem: "PSD" gives PSD.VCD or PSD.SVD.
    QString fileName(const char* stem) const;

    // An entry point (1-based); throws Failure when there is none.
    Entry entry(int number) const;
    int entryCount() const { return entries_.size(); }

private:
    std::optional<int> reference(quint16 raw) const;

    FileSet files_ = FileSet::VideoCd;
    QByteArray psd_;
    int multiplier_ = 8;
    bool super_ = false;
    QList<int> lotOffsets_; // by list id - 1; -1 where the table has none
    QList<SegmentPicture> segments_;
    QList<Entry> entries_;
};

} // namespace pbc
