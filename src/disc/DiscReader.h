#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// One entry of a folder on a disc.
struct DiscEntry {
    QString name; // as on the disc, without the ";1" version
    bool folder = false;
    qint64 size = 0; // bytes of data: a Form 2 file holds 2324 bytes a sector
};

// A Video CD or data disc read through libcdio, without mounting: an optical device
// (/dev/sr0) or a disc image (.cue or its .bin, .nrg, .toc, .iso). Names match without
// regard to letter case ("Mpegav/avseq01.dat" finds MPEGAV/AVSEQ01.DAT).
// Each instance has its own libcdio handle and may be used by one thread at a time.
// Every failing call throws Failure.
class DiscReader {
public:
    explicit DiscReader(const QString& source);
    ~DiscReader();
    DiscReader(const DiscReader&) = delete;
    DiscReader& operator=(const DiscReader&) = delete;

    const QString& source() const;

    // Whether a file name has the suffix of a disc image this reader opens.
    static bool isImageName(const QString& path);

    // The files an image is read from: the image, or the sheet and its data file; none for
    // a device. An image whose files are unchanged holds the same disc.
    const QStringList& files() const;

    // What tells one disc in a device from another: the primary volume descriptor (which
    // holds the root folder's record) and the disc's size. Throws when it cannot be read.
    QByteArray volumeStamp();

    // How many sectors of folders all readers have read, for tests and benchmarks of what a
    // look-up costs.
    static qint64 folderSectorsRead();
    // How many times any reader has opened its disc (an image or a device), for the same.
    static qint64 opensMade();

    // Removes the staging folders (rewritten sheets handed to libcdio) that processes now
    // gone left in the temporary folder: a process killed outright cannot remove its own.
    // The first reader that stages in a process does this once.
    static void removeStaleStaging();

    // The entries of a folder ("" is the disc's root), without "." and "..".
    // Throws when the folder is missing or cannot be read.
    QList<DiscEntry> list(const QString& folder);

    // The entry at `path`; the root ("") is a folder with an empty name. Nothing when there
    // is no such entry; throws when the disc cannot be read.
    std::optional<DiscEntry> find(const QString& path);

    // Where a file lies on the disc: its first sector (counted from the start of the data,
    // as entry points count), how many sectors it takes and how many bytes of its data each
    // holds (2324 in Form 2). Throws when there is no such file.
    struct Place {
        qint64 firstSector = 0;
        qint64 sectors = 0;
        qint64 sectorBytes = 2048;
    };
    Place place(const QString& path);

    // The data of a file of at most `maxBytes` bytes; throws when there is no such file, it
    // is larger or it cannot be read.
    QByteArray readSmallFile(const QString& path, qint64 maxBytes);

private:
    friend class DiscFile;

    // Where a file's data lie on the disc.
    struct Extent {
        qint64 lsn = 0;
        qint64 size = 0; // data bytes
        bool form2 = false;
    };
    Extent extent(const QString& path);

    // Copies `size` data bytes of an extent, from `offset`, into `out`.
    void readData(const Extent& e, qint64 offset, char* out, qint64 size);
    static Place placeOf(const Extent& e);

    struct Impl;
    std::unique_ptr<Impl> d;
};
