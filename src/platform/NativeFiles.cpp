/*
 * Thin wrappers over POSIX stat, access and readdir, called on paths converted by paths::toNative.
 * On failure they return a default Status or nullopt, and they store errno into *error when a
 * pointer is given. recover() combines names() and status() to rebuild paths that hold replacement
 * characters.
 */
#include "NativeFiles.h"

#include "Paths.h"

#include <cerrno>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nativefiles {

Status status(const QString& path, int* error) {
    if (error) *error = 0;
    Status s;
    const QByteArray native = paths::toNative(path);
    struct stat st {};
    if (native.isEmpty() || ::stat(native.constData(), &st) != 0) {
        // An empty native path is reported as ENOENT without calling stat.
        if (error) *error = native.isEmpty() ? ENOENT : errno;
        return s;
    }
    s.exists = true;
    s.isFile = S_ISREG(st.st_mode);
    s.isFolder = S_ISDIR(st.st_mode);
    // access() checks permission for the process's real ids instead of reading the mode bits.
    s.readable = ::access(native.constData(), R_OK) == 0;
    s.size = qint64(st.st_size);
    return s;
}

std::optional<QStringList> names(const QString& folder, int* error) {
    if (error) *error = 0;
    DIR* dir = ::opendir(paths::toNative(folder).constData());
    if (!dir) {
        if (error) *error = errno;
        return std::nullopt;
    }
    QStringList out;
    while (const dirent* e = ::readdir(dir)) {
        const QByteArray name(e->d_name);
        if (name == "." || name == "..") continue;
        out << paths::fromNative(name);
    }
    ::closedir(dir);
    return out;
}

QString nameInAnyCase(const QString& folder, const QString& name) {
    const std::optional<QStringList> all = names(folder);
    if (!all) return QString();
    // An exact match wins; otherwise the result is the first case-insensitive match in directory
    // order.
    if (all->contains(name)) return name;
    for (const QString& candidate : *all)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0) return candidate;
    return QString();
}

// Each part that holds the replacement character and does not exist is swapped for the one folder
// entry whose native bytes, decoded as UTF-8, give the same text. If there are no matches or
// several, or if the rebuilt path does not exist, the path is returned unchanged.
QString recover(const QString& path) {
    if (!path.contains(QChar(QChar::ReplacementCharacter)) || status(path).exists) return path;
    const QStringList parts = path.split(paths::separator());
    QString rebuilt = parts.first(); // "" for an absolute path
    for (qsizetype i = 1; i < parts.size(); ++i) {
        QString part = parts.at(i);
        const QString folder = rebuilt.isEmpty() ? QString(paths::separator()) : rebuilt;
        if (part.contains(QChar(QChar::ReplacementCharacter)) &&
            !status(paths::join(folder, part)).exists) {
            QStringList matches;
            for (const QString& name : names(folder).value_or(QStringList()))
                if (QString::fromUtf8(paths::toNative(name)) == part) matches << name;
            if (matches.size() != 1) return path;
            part = matches.first();
        }
        rebuilt += paths::separator() + part;
    }
    return status(rebuilt).exists ? rebuilt : path;
}

} // namespace nativefiles
