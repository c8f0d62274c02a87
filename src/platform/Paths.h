#pragma once

#include <QString>
#include <QStringList>

// The one place that knows how paths are spelled. On Linux the separator is "/", there are
// no drive letters (a drive's root is a device path, an image file or a mount point), and
// names compare exactly; only what is shown to the user is lower-cased.
namespace paths {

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

// The lower-cased form shown in captions and menus; never used to open a file.
QString displayForm(const QString& path);

// The root among `roots` that holds `path`: the longest root that is the path itself or a
// prefix of it ending at a separator. Empty when none holds it.
QString rootHolding(const QString& path, const QStringList& roots);

} // namespace paths
