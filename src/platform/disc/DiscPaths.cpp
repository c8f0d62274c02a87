/*
 * Answers file questions about paths that may lie on a disc. A path under a registered disc root
 * is split into that root and the path inside it, and it is answered by a DiscReader opened on the
 * root. Any other path goes to stat() and Qt's file classes. The root list is shared by the whole
 * process and guarded by a mutex, so it can be replaced while other threads look paths up. Errors
 * reach callers as Failure exceptions carrying the system message and the path.
 */
#include "DiscPaths.h"

#include "../Failure.h"
#include "../Paths.h"
#include "DiscReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <sys/stat.h>

namespace {

std::mutex rootsMutex;
QStringList roots;

void sortByName(QStringList& names) {
    // Sorts without regard to case, and breaks ties by exact comparison, so "a" and "A" always
    // come out in the same order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

bool hidden(const QString& name) {
    return name.startsWith(QLatin1Char('.'));
}

Failure systemFailure(int error, const QString& path) {
    return Failure(
        QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(std::strerror(error)), path));
}

// stat() that tells "nothing there" (false) from "cannot be read" (Failure).
bool statPath(const QString& path, struct stat& st) {
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) return true;
    const int error = errno;
    // ENOTDIR means that a part of the path is a file, which also means nothing is there. Every
    // other error, such as EACCES, throws.
    if (error == ENOENT || error == ENOTDIR) return false;
    throw systemFailure(error, path);
}

// A mount point is a folder on another device than its parent, or "/" itself.
bool isMountPoint(const QString& folder, const struct stat& st) {
    struct stat parent {};
    const QByteArray up = QFile::encodeName(paths::join(folder, QStringLiteral("..")));
    if (::stat(up.constData(), &parent) != 0) return false;
    // A different device means something is mounted here. Equal inode numbers on the same device
    // mean ".." is the folder itself, which is how "/" is recognised.
    return parent.st_dev != st.st_dev || parent.st_ino == st.st_ino;
}

QStringList folderEntries(const QString& folder, QDir::Filters which) {
    const QFileInfo info(folder);
    if (!info.isDir()) throw Failure(QStringLiteral("Path not found: %1").arg(folder));
    // Listing a folder needs read permission, and reaching its entries needs search permission; if
    // either is missing, the error reported is EACCES.
    if (!info.isReadable() || !info.isExecutable()) throw systemFailure(EACCES, folder);
    QStringList names = QDir(folder).entryList(which | QDir::NoDotAndDotDot);
    sortByName(names);
    return names;
}

// Opens a new DiscReader for each query; no reader is kept between calls.
std::optional<DiscEntry> findOnDisc(const DiscPaths::DiscPath& p) {
    DiscReader reader(p.root);
    return reader.find(p.inside);
}

} // namespace

void DiscPaths::setDiscRoots(const QStringList& discRoots) {
    const std::lock_guard lock(rootsMutex);
    // Empty roots are skipped, and the others are stored without a trailing separator so
    // splitDiscPath can cut the path at the root's length.
    roots.clear();
    for (const QString& r : discRoots)
        if (!r.isEmpty()) roots << paths::withoutTrailingSeparator(r);
}

QStringList DiscPaths::discRoots() {
    const std::lock_guard lock(rootsMutex);
    return roots;
}

std::optional<DiscPaths::DiscPath> DiscPaths::splitDiscPath(const QString& path) {
    const QString root = paths::rootHolding(path, discRoots());
    if (root.isEmpty()) return std::nullopt;
    // Example: the root "/dev/sr0" and the path "/dev/sr0/MPEGAV/" give the inside "MPEGAV". The
    // root itself gives an empty inside.
    QString inside = path.mid(root.size());
    while (inside.startsWith(paths::separator()))
        inside.remove(0, 1);
    return DiscPath{root, paths::withoutTrailingSeparator(inside)};
}

QString DiscPaths::lookup(const QString& path) {
    if (path.isEmpty()) return QString();
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        DiscReader reader(p->root);
        // A disc root stands for its first entry whose name does not start with ".", in the
        // reader's order; an empty disc gives "".
        if (p->inside.isEmpty()) {
            for (const DiscEntry& e : reader.list(QString()))
                if (!hidden(e.name)) return e.name;
            return QString();
        }
        const std::optional<DiscEntry> e = reader.find(p->inside);
        return e ? e->name : QString();
    }
    struct stat st {};
    if (!statPath(path, st)) return QString();
    // A mounted folder likewise stands for its first entry in sorted order, and "" when it is
    // empty.
    if (S_ISDIR(st.st_mode) && isMountPoint(path, st)) {
        const QStringList names = folderEntries(path, QDir::Files | QDir::Dirs);
        return names.isEmpty() ? QString() : names.first();
    }
    return paths::nameOf(paths::withoutTrailingSeparator(path));
}

QString DiscPaths::findName(const QString& folder, const QString& name) {
    const QString path = paths::join(folder, name);
    // For a path on a disc, the name is returned as given only when the reader finds it; the
    // case-insensitive search below runs only for other paths.
    if (splitDiscPath(path)) return lookup(path).isEmpty() ? QString() : name;
    struct stat st {};
    if (statPath(path, st)) return name;
    // If the exact name does not exist, the first entry that matches it without regard to case is
    // returned, hidden and system entries included.
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);
    for (const QString& n : names)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return n;
    return QString();
}

bool DiscPaths::isFile(const QString& path) {
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        // A disc root is never a file; a disc that cannot be read counts as no file rather than
        // throwing.
        if (p->inside.isEmpty()) return false;
        try {
            const std::optional<DiscEntry> e = findOnDisc(*p);
            return e && !e->folder;
        } catch (const Failure&) {
            return false;
        }
    }
    return QFileInfo(path).isFile();
}

bool DiscPaths::isFolder(const QString& path) {
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        try {
            const std::optional<DiscEntry> e = findOnDisc(*p);
            return e && e->folder;
        } catch (const Failure&) {
            return false;
        }
    }
    return QFileInfo(path).isDir();
}

qint64 DiscPaths::fileSize(const QString& path) {
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        // Unlike isFile and isFolder, a failure to read the disc is passed on to the caller. A
        // disc root, a folder or a missing entry all throw "File not found".
        const std::optional<DiscEntry> e = p->inside.isEmpty() ? std::nullopt : findOnDisc(*p);
        if (!e || e->folder) throw Failure(QStringLiteral("File not found: %1").arg(path));
        return e->size;
    }
    struct stat st {};
    if (!statPath(path, st) || S_ISDIR(st.st_mode))
        throw Failure(QStringLiteral("File not found: %1").arg(path));
    return qint64(st.st_size);
}

QStringList DiscPaths::listFiles(const QString& folder) {
    if (const std::optional<DiscPath> p = splitDiscPath(folder)) {
        DiscReader reader(p->root);
        // Keeps only files whose names do not start with ".", sorted the same way as a local
        // listing.
        QStringList names;
        for (const DiscEntry& e : reader.list(p->inside))
            if (!e.folder && !hidden(e.name)) names << e.name;
        sortByName(names);
        return names;
    }
    return folderEntries(folder, QDir::Files);
}
