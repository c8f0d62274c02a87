#include "DiscPaths.h"

#include "DiscReader.h"
#include "platform/Failure.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex rootsMutex;
QStringList roots;

void sortByName(QStringList& names) {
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
    if (::stat(paths::toNative(path).constData(), &st) == 0) return true;
    const int error = errno;
    if (error == ENOENT || error == ENOTDIR) return false;
    throw systemFailure(error, path);
}

// A mount point is a folder on another device than its parent, or "/" itself.
bool isMountPoint(const QString& folder, const struct stat& st) {
    struct stat parent {};
    const QByteArray up = paths::toNative(paths::join(folder, QStringLiteral("..")));
    if (::stat(up.constData(), &parent) != 0) return false;
    return parent.st_dev != st.st_dev || parent.st_ino == st.st_ino;
}

// The visible regular files of a folder (links count by what they point at), and its
// visible folders too when `withFolders`, sorted by name.
QStringList folderEntries(const QString& folder, bool withFolders) {
    struct stat st {};
    if (!statPath(folder, st) || !S_ISDIR(st.st_mode))
        throw Failure(QCoreApplication::translate("DiscPaths", "Path not found: %1").arg(folder));
    if (::access(paths::toNative(folder).constData(), R_OK | X_OK) != 0)
        throw systemFailure(EACCES, folder);
    int error = 0;
    const std::optional<QStringList> all = nativefiles::names(folder, &error);
    if (!all) throw systemFailure(error, folder);
    QStringList names;
    for (const QString& name : *all) {
        if (hidden(name)) continue;
        const nativefiles::Status s = nativefiles::status(paths::join(folder, name));
        if (s.isFile || (withFolders && s.isFolder)) names << name;
    }
    sortByName(names);
    return names;
}

// --- what is known of each disc ---
//
// The quiet refresh looks the track folder up about once a second; reading the disc's root
// for it each time would cost in proportion to what the root holds (a root of megabytes
// costs a good part of a core). So the answers of the look-ups are kept while the disc is
// the same: an image whose files have the same identity, size and times, or a disc in a
// device with the same volume descriptor, which holds the root folder's record.

// One look-up's answer: what `find` gave, the root's first visible name, or a failure.
struct Answer {
    std::optional<DiscEntry> entry;
    QString firstName;
    QString failure; // a description; "" when the look-up worked
};

struct KnownDisc {
    QStringList files; // an image's files; empty for a device
    QByteArray stamp;
    QHash<QString, Answer> answers;
};

// Bounds on what is kept: a few discs (the roots and the images looked into), a few dozen
// paths on each.
constexpr qsizetype maxKnownDiscs = 8;
constexpr qsizetype maxAnswers = 64;

std::mutex knownMutex;
QHash<QString, KnownDisc> known; // by disc root

// The identity, size and times of each file; "" when one cannot be looked at.
QByteArray fileStamp(const QStringList& files) {
    QByteArray stamp;
    for (const QString& f : files) {
        struct stat st {};
        if (::stat(paths::toNative(f).constData(), &st) != 0) return {};
        for (const qint64 n :
             {qint64(st.st_dev), qint64(st.st_ino), qint64(st.st_size), qint64(st.st_mtim.tv_sec),
              qint64(st.st_mtim.tv_nsec), qint64(st.st_ctim.tv_sec), qint64(st.st_ctim.tv_nsec)})
            stamp += QByteArray::number(n) + ':';
        stamp += ';';
    }
    return stamp;
}

std::optional<Answer> keptAnswer(const QString& root, const QByteArray& stamp, const QString& key) {
    const std::lock_guard lock(knownMutex);
    const auto disc = known.constFind(root);
    if (stamp.isEmpty() || disc == known.cend() || disc->stamp != stamp) return std::nullopt;
    const auto answer = disc->answers.constFind(key);
    if (answer == disc->answers.cend()) return std::nullopt;
    return *answer;
}

// The answer for `key` on the disc at `root`: the kept one while the disc is unchanged,
// otherwise what `ask` finds on the opened disc. Throws when the disc cannot be opened.
Answer answerFor(const QString& root, const QString& key,
                 const std::function<std::optional<DiscEntry>(DiscReader&)>& ask,
                 bool firstName = false) {
    QStringList files;
    {
        const std::lock_guard lock(knownMutex);
        if (const auto disc = known.constFind(root); disc != known.cend()) files = disc->files;
    }
    // An image is known by its files' identity without opening it.
    if (!files.isEmpty())
        if (std::optional<Answer> kept = keptAnswer(root, fileStamp(files), key)) return *kept;

    DiscReader reader(root);
    files = reader.files();
    QByteArray stamp;
    try {
        stamp = files.isEmpty() ? reader.volumeStamp() : fileStamp(files);
    } catch (const Failure&) {
        // A disc without a volume descriptor is read afresh each time.
    }
    if (std::optional<Answer> kept = keptAnswer(root, stamp, key)) return *kept;

    Answer answer;
    try {
        if (firstName) {
            for (const DiscEntry& e : reader.list(QString()))
                if (!hidden(e.name)) {
                    answer.firstName = e.name;
                    break;
                }
        } else {
            answer.entry = ask(reader);
        }
    } catch (const Failure& f) {
        answer.failure = f.description();
    }
    // A device's read errors may pass; an image's bytes say the same each time.
    const bool keep = !stamp.isEmpty() && (answer.failure.isEmpty() || !files.isEmpty());
    if (keep) {
        const std::lock_guard lock(knownMutex);
        KnownDisc& disc = known[root];
        if (disc.stamp != stamp) disc = KnownDisc{files, stamp, {}};
        if (disc.answers.size() >= maxAnswers) disc.answers.clear();
        disc.answers.insert(key, answer);
        if (known.size() > maxKnownDiscs) {
            const KnownDisc kept = disc;
            known.clear();
            known.insert(root, kept);
        }
    }
    return answer;
}

Answer checked(Answer answer) {
    if (!answer.failure.isEmpty()) throw Failure(answer.failure);
    return answer;
}

std::optional<DiscEntry> findOnDisc(const DiscPaths::DiscPath& p) {
    // Names on a disc match in any letter case, so the key does too.
    const QString key =
        p.inside.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')).toCaseFolded();
    return checked(answerFor(p.root, QLatin1Char('/') + key,
                             [&](DiscReader& reader) { return reader.find(p.inside); }))
        .entry;
}

// The first visible name on a disc's root; "" when it holds none.
QString firstNameOnDisc(const QString& root) {
    return checked(answerFor(root, QStringLiteral("first"), {}, true)).firstName;
}

} // namespace

void DiscPaths::setDiscRoots(const QStringList& discRoots) {
    const std::lock_guard lock(rootsMutex);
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
    QString inside = path.mid(root.size());
    while (inside.startsWith(paths::separator()))
        inside.remove(0, 1);
    return DiscPath{root, paths::withoutTrailingSeparator(inside)};
}

QString DiscPaths::lookup(const QString& path) {
    if (path.isEmpty()) return QString();
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        if (p->inside.isEmpty()) return firstNameOnDisc(p->root);
        const std::optional<DiscEntry> e = findOnDisc(*p);
        return e ? e->name : QString();
    }
    struct stat st {};
    if (!statPath(path, st)) return QString();
    if (S_ISDIR(st.st_mode) && isMountPoint(path, st)) {
        const QStringList names = folderEntries(path, true);
        return names.isEmpty() ? QString() : names.first();
    }
    return paths::nameOf(paths::withoutTrailingSeparator(path));
}

QString DiscPaths::findName(const QString& folder, const QString& name) {
    const QString path = paths::join(folder, name);
    if (splitDiscPath(path)) return lookup(path).isEmpty() ? QString() : name;
    struct stat st {};
    if (statPath(path, st)) return name;
    return nativefiles::nameInAnyCase(folder, name);
}

bool DiscPaths::isFile(const QString& path) {
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        if (p->inside.isEmpty()) return false;
        try {
            const std::optional<DiscEntry> e = findOnDisc(*p);
            return e && !e->folder;
        } catch (const Failure&) {
            return false;
        }
    }
    return nativefiles::status(path).isFile;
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
    return nativefiles::status(path).isFolder;
}

qint64 DiscPaths::fileSize(const QString& path) {
    if (const std::optional<DiscPath> p = splitDiscPath(path)) {
        const std::optional<DiscEntry> e = p->inside.isEmpty() ? std::nullopt : findOnDisc(*p);
        if (!e || e->folder)
            throw Failure(QCoreApplication::translate("DiscPaths", "File not found: %1").arg(path));
        return e->size;
    }
    struct stat st {};
    if (!statPath(path, st) || S_ISDIR(st.st_mode))
        throw Failure(QCoreApplication::translate("DiscPaths", "File not found: %1").arg(path));
    return qint64(st.st_size);
}

QStringList DiscPaths::listFiles(const QString& folder) {
    if (const std::optional<DiscPath> p = splitDiscPath(folder)) {
        DiscReader reader(p->root);
        QStringList names;
        for (const DiscEntry& e : reader.list(p->inside))
            if (!e.folder && !hidden(e.name)) names << e.name;
        sortByName(names);
        return names;
    }
    return folderEntries(folder, false);
}

QByteArray DiscPaths::discStamp(const QString& root) {
    QStringList files;
    {
        const std::lock_guard lock(knownMutex);
        if (const auto disc = known.constFind(root); disc != known.cend()) files = disc->files;
    }
    if (!files.isEmpty())
        if (const QByteArray stamp = fileStamp(files); !stamp.isEmpty()) return stamp;
    try {
        DiscReader reader(root);
        return reader.files().isEmpty() ? reader.volumeStamp() : fileStamp(reader.files());
    } catch (const Failure&) {
        return {};
    }
}
