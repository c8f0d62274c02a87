#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The one way the player looks at a path, on a disc or not. A path below a disc root (an
// optical device or the image in the image drive: /dev/sr0/MPEGAV/AVSEQ01.DAT,
// /home/u/film.cue/MPEGAV/AVSEQ01.DAT) is read from the disc through libcdio, its names
// matched without regard to letter case; any other path is an ordinary file-system path.
// Callable from any thread; each call opens the disc afresh, so a changed disc is seen at once.
class DiscPaths {
public:
    // The current disc roots: each optical device and the image drive's image, as
    // Drives::discRoots() gives them. Paths below no root are ordinary paths.
    static void setDiscRoots(const QStringList& roots);
    static QStringList discRoots();

    struct DiscPath {
        QString root;
        QString inside; // "" for the root itself
    };
    // The disc root holding `path` and the rest of the path; nothing for an ordinary path.
    static std::optional<DiscPath> splitDiscPath(const QString& path);

    // The name of the file or folder that `path` names, as found (on a disc in its own letter
    // case); "" when there is none. A bare root (a disc root or a mount point) gives the
    // first file or folder in it, so a root is found only when it holds something.
    // Throws Failure, with the reason, when the drive cannot be read.
    static QString lookup(const QString& path);

    // The name of the entry of `folder` called `name` in any letter case, as it is spelled
    // there (the exact spelling first), so that the path made of it opens on a case-sensitive
    // file system: a copied disc keeps its MPEGAV. On a disc, where names match in any letter
    // case, `name` itself. "" when there is none. Throws Failure, with the reason, when the
    // drive cannot be read.
    static QString findName(const QString& folder, const QString& name);

    // Whether `path` names a file or a folder; false also when it cannot be read.
    static bool isFile(const QString& path);
    static bool isFolder(const QString& path);

    // The size of a file in bytes (a disc's Form 2 file counts 2324 bytes a sector).
    // Throws Failure when there is no such file or it cannot be read.
    static qint64 fileSize(const QString& path);

    // The regular, non-hidden files of a folder, names as on the disc without version,
    // sorted by name without regard to letter case. Throws Failure when the folder is
    // missing or cannot be read.
    static QStringList listFiles(const QString& folder);

    // What tells the disc at a disc root from another: an image's files' identity, sizes and
    // times (looked at without opening the image once it is known), or a device's volume
    // descriptor. "" when it cannot be told.
    static QByteArray discStamp(const QString& root);
};
