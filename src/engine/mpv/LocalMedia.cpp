/*
 * Checks local paths before they reach mpv and finds the subtitle files that belong to a media
 * file. checkPlayable() rejects a missing path, a folder, anything not a regular file and an
 * unreadable file, in that order, each with a translated Failure. subtitleRefusal() applies the
 * size cap before scanning for an overlong line; checkSubtitle() combines both checks, and
 * subtitlesBeside() runs the same refusal on each candidate it finds, sorting it into the found
 * list or the refused one.
 */
#include "LocalMedia.h"

#include "platform/Failure.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFile>

namespace localmedia {

void checkPlayable(const QString& path) {
    const nativefiles::Status info = nativefiles::status(path);
    // Existence is checked first, so a missing path is reported as missing rather than as no
    // ordinary file.
    if (!info.exists)
        throw Failure(
            QCoreApplication::translate("localmedia", "The file '%1' does not exist.").arg(path));
    if (info.isFolder)
        throw Failure(
            QCoreApplication::translate("localmedia", "'%1' is a folder, not a file.").arg(path));
    if (!info.isFile)
        throw Failure(QCoreApplication::translate("localmedia",
                                                  "'%1' is not an ordinary file (a pipe, "
                                                  "a device or a socket) and cannot be "
                                                  "played.")
                          .arg(path));
    if (!info.readable)
        throw Failure(
            QCoreApplication::translate("localmedia", "The file '%1' cannot be read.").arg(path));
}

namespace {

// Whether the file holds a line longer than kLongestSubtitleLine; it is at most
// kLargestSubtitle bytes, read in one go. A file that cannot be read is left to mpv.
bool holdsLongLine(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // At most kLargestSubtitle bytes are read; subtitleRefusal() already refused any larger file
    // before this scan.
    const QByteArray bytes = file.read(kLargestSubtitle);
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) end = bytes.size();
        // The length excludes the newline: a line of exactly 65536 bytes passes, one of 65537 is
        // refused, and a last line without a newline is measured up to the end of the data.
        if (end - start > kLongestSubtitleLine) return true;
        start = end + 1;
    }
    return false;
}

} // namespace

QString subtitleRefusal(const QString& path) {
    // The size check comes first, so the line scan never reads past the cap; sizes are shown in
    // whole megabytes rounded down, a 15.7 MB file as 15.
    const qint64 size = nativefiles::status(path).size;
    if (size > kLargestSubtitle)
        return QCoreApplication::translate("localmedia",
                                           "The file '%1' is too large for a subtitle file (%2 "
                                           "MB; subtitle files are smaller than %3 MB).")
            .arg(path)
            .arg(size / (1024 * 1024))
            .arg(kLargestSubtitle / (1024 * 1024));
    if (holdsLongLine(path))
        return QCoreApplication::translate("localmedia",
                                           "The file '%1' is no subtitle file: it holds a line "
                                           "longer than %2 kB.")
            .arg(path)
            .arg(kLongestSubtitleLine / 1024);
    // An empty string means the file may be loaded.
    return {};
}

void checkSubtitle(const QString& path) {
    checkPlayable(path);
    const QString refusal = subtitleRefusal(path);
    if (!refusal.isEmpty()) throw Failure(refusal);
}

QByteArray mpvPath(const QString& path) {
    return paths::toNative(paths::absolute(path));
}

QStringList subtitlesBeside(const QString& path, QStringList* refused) {
    static const QStringList kinds{"srt", "ass", "ssa", "vtt", "sub"};
    static const QStringList kFolders{"subs", "subtitles"};
    const QString media = paths::absolute(path);
    const QString folder = paths::folderOf(media);
    // The name before its last dot, and the part after it, as QFileInfo splits them.
    const auto baseOf = [](const QString& name) {
        return name.left(name.contains(QLatin1Char('.')) ? name.lastIndexOf(QLatin1Char('.'))
                                                         : name.size());
    };
    // The media's base name: "film.part1.mkv" gives "film.part1", which must match each
    // candidate's base exactly, letter case included, so "Film.srt" is not taken for "film.mkv".
    const QString base = baseOf(paths::nameOf(media));
    const auto sortedNames = [](const QString& in) {
        QStringList names = nativefiles::names(in).value_or(QStringList());
        names.sort();
        return names;
    };
    // Beside the film first, then in a Subs or Subtitles folder beside it.
    const QStringList here = sortedNames(folder);
    QStringList places{folder};
    for (const QString& name : here)
        if (kFolders.contains(name.toLower())) places << paths::join(folder, name);
    QStringList found;
    for (const QString& place : places) {
        // The folder's own listing is reused; a folder that cannot be listed gives no names.
        for (const QString& name : place == folder ? here : sortedNames(place)) {
            // Only the extension is compared without regard to case: "film.SRT" matches, while a
            // name without a dot is skipped.
            if (!name.contains(QLatin1Char('.')) || baseOf(name) != base ||
                !kinds.contains(name.section(QLatin1Char('.'), -1).toLower()))
                continue;
            // A link counts by what it points at: a link to a FIFO is left out.
            const QString sibling = paths::join(place, name);
            const nativefiles::Status s = nativefiles::status(sibling);
            // Files that are not regular or not readable are left out silently, not listed as
            // refused.
            if (!s.isFile || !s.readable) continue;
            if (subtitleRefusal(sibling).isEmpty())
                found << sibling;
            else if (refused)
                *refused << sibling;
        }
    }
    return found;
}

} // namespace localmedia
