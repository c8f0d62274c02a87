#include "LocalMedia.h"

#include "platform/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace localmedia {

void checkPlayable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        throw Failure(
            QCoreApplication::translate("localmedia", "The file '%1' does not exist.").arg(path));
    if (info.isDir())
        throw Failure(
            QCoreApplication::translate("localmedia", "'%1' is a folder, not a file.").arg(path));
    if (!info.isFile())
        throw Failure(QCoreApplication::translate("localmedia",
                                                  "'%1' is not an ordinary file (a pipe, "
                                                  "a device or a socket) and cannot be "
                                                  "played.")
                          .arg(path));
    if (!info.isReadable())
        throw Failure(
            QCoreApplication::translate("localmedia", "The file '%1' cannot be read.").arg(path));
}

QByteArray mpvPath(const QString& path) {
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

QStringList subtitlesBeside(const QString& path) {
    static const QStringList kinds{"srt", "ass", "ssa", "vtt", "sub"};
    const QFileInfo media(path);
    const QString base = media.completeBaseName();
    QStringList found;
    const QFileInfoList siblings =
        media.dir().entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& f : siblings) {
        if (f.completeBaseName() != base || !kinds.contains(f.suffix().toLower())) continue;
        // A link counts by what it points at; entryInfoList's filter lists a link to a FIFO.
        if (f.isFile() && f.isReadable()) found << f.absoluteFilePath();
    }
    return found;
}

} // namespace localmedia
