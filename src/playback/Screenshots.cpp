/*
 * Two free functions with no shared state: folder chooses a directory, and pathFor turns a media
 * path and a playback position into a PNG path inside whichever directory it is given.
 */
#include "Screenshots.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>

namespace screenshots {

QString folder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Qt names the home folder when the desktop names no Pictures folder.
    if (!pictures.isEmpty() && QFileInfo(pictures).isDir()) return pictures;
    return QDir::homePath();
}

QString pathFor(const QString& mediaPath, double seconds, const QString& inFolder) {
    QString base = QFileInfo(paths::nameOf(mediaPath)).completeBaseName();
    // A name the folder can hold: no separator, not hidden.
    base.replace(u'/', u'_');
    while (base.startsWith(u'.'))
        base.remove(0, 1);
    if (base.isEmpty()) base = QStringLiteral("screenshot");
    // Negative positions clamp to zero before rounding, so 754.5678 s gives 754568 ms and the time
    // text "0-12-34.568".
    const qint64 ms = std::llround(std::max(0.0, seconds) * 1000);
    const QString time = QStringLiteral("%1-%2-%3.%4")
                             .arg(ms / 3600000)
                             .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
                             .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
                             .arg(ms % 1000, 3, 10, QLatin1Char('0'));
    const QDir dir(inFolder);
    QString path = dir.filePath(base + u' ' + time + QStringLiteral(".png"));
    // Numbering starts at 2, as in "film 0-12-34.568 (2).png"; a dangling link counts as taken,
    // since exists() follows the link.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n)
        path = dir.filePath(QStringLiteral("%1 %2 (%3).png").arg(base, time).arg(n));
    return path;
}

} // namespace screenshots
