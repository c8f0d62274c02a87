#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QUrl;

// The one place that knows how paths are spelled. On Linux the separator is "/", there are
// no drive letters (a drive's root is a device path, an image file or a mount point), and
// names compare exactly; only what is shown to the user is lower-cased.
namespace paths {

// A Linux file name is bytes, not necessarily UTF-8. A path is held as text losslessly:
// valid UTF-8 decodes as usual, and each byte that is not part of valid UTF-8 (0x80-0xFF)
// becomes the lone UTF-16 unit 0xDC80 + byte, which no valid UTF-8 decodes to. Encoding
// turns those units back into their bytes, so the text opens the very file it was read
// from. Every path that comes from the system or goes to it crosses here, never through
// Qt's own decoding, which replaces such bytes by U+FFFD and so loses the name. A lone
// surrogate that never was a byte encodes as U+FFFD does, as Qt's own encoding has it.
QString fromNative(const QByteArray& bytes);
QByteArray toNative(const QString& path);

// A file: URL (as a drop or the desktop hands it over) as the local path its percent-encoded
// bytes name; "" for a URL that names no local file. And the URL that names a local path.
QString fromLocalUrl(const QUrl& url);
QUrl toLocalUrl(const QString& path);

// The path made absolute against the current folder (read as bytes) and cleaned of "." and
// ".." and doubled separators, as QFileInfo::absoluteFilePath() does.
QString absolute(const QString& path);

// The separator joined between a folder and a name.
QChar separator();

// Joins a folder and a name with exactly one separator ("/dev/sr0" + "Mpegav").
QString join(const QString& folder, const QString& name);

// The folder without a trailing separator, except that the file-system root stays "/".
QString withoutTrailingSeparator(const QString& folder);

// The folder part and the name part of a path.
QString folderOf(const QString& path);
QString nameOf(const QString& path);

// Whether two paths name the same file: exact on Linux.
bool same(const QString& a, const QString& b);

// The path as shown: each byte that is not valid UTF-8 as U+FFFD; never used to open a file.
QString shownForm(const QString& path);

// The lower-cased shown form, for captions and menus; never used to open a file.
QString displayForm(const QString& path);

// The root among `roots` that holds `path`: the longest root that is the path itself or a
// prefix of it ending at a separator. Empty when none holds it.
QString rootHolding(const QString& path, const QStringList& roots);

} // namespace paths
