/*
 * Checks local files before the player opens them and finds subtitle files next to a media file.
 * checkPlayable throws Failure with a translated message for a path that is missing, a folder, not
 * a regular file or not readable. checkSubtitle adds the kLargestSubtitle size limit.
 * subtitlesBeside lists the media file's folder and keeps siblings with the same base name and a
 * subtitle extension. Oversized siblings are collected separately when the caller asks for them.
 */
#include "LocalMedia.h"

#include "platform/Failure.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>

namespace localmedia {

void checkPlayable(const QString& path) {
    const nativefiles::Status info = nativefiles::status(path);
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

// The file's status is read again here. Sizes are whole megabytes by integer division, so a 5.9 MB
// file shows as 5.
QString subtitleTooLarge(const QString& path) {
    return QCoreApplication::translate("localmedia",
                                       "The file '%1' is too large for a subtitle file (%2 MB; "
                                       "subtitle files are smaller than %3 MB).")
        .arg(path)
        .arg(nativefiles::status(path).size / (1024 * 1024))
        .arg(kLargestSubtitle / (1024 * 1024));
}

void checkSubtitle(const QString& path) {
    checkPlayable(path);
    // checkPlayable runs first, so the size is compared only for a readable regular file.
    if (nativefiles::status(path).size > kLargestSubtitle) throw Failure(subtitleTooLarge(path));
}

QByteArray mpvPath(const QString& path) {
    return paths::toNative(paths::absolute(path));
}

QStringList subtitlesBeside(const QString& path, QStringList* tooLarge) {
    static const QStringList kinds{"srt", "ass", "ssa", "vtt", "sub"};
    const QString media = paths::absolute(path);
    const QString folder = paths::folderOf(media);
    // The name before its last dot, and the part after it, as QFileInfo splits them.
    const auto baseOf = [](const QString& name) {
        // The base of film.en.srt is film.en, so it does not match film.mkv, whose base is film. A
        // name without a dot is its own base.
        return name.left(name.contains(QLatin1Char('.')) ? name.lastIndexOf(QLatin1Char('.'))
                                                         : name.size());
    };
    const QString base = baseOf(paths::nameOf(media));
    // A folder that cannot be listed gives no subtitles. Sorting makes the result come in name
    // order.
    QStringList names = nativefiles::names(folder).value_or(QStringList());
    names.sort();
    QStringList found;
    for (const QString& name : names) {
        // The extension is lower-cased first, so film.SRT is found.
        if (!name.contains(QLatin1Char('.')) || baseOf(name) != base ||
            !kinds.contains(name.section(QLatin1Char('.'), -1).toLower()))
            continue;
        // A link counts by what it points at: a link to a FIFO is left out.
        const QString sibling = paths::join(folder, name);
        const nativefiles::Status s = nativefiles::status(sibling);
        // Non-regular or unreadable siblings are skipped and are not reported in tooLarge.
        if (!s.isFile || !s.readable) continue;
        // When tooLarge is null, oversized files are simply left out.
        if (s.size <= kLargestSubtitle)
            found << sibling;
        else if (tooLarge)
            *tooLarge << sibling;
    }
    return found;
}

} // namespace localmedia
