#include "CommandLine.h"

#include "platform/FileLookup.h"
#include "platform/Steps.h"

#include <QUrl>

QString CommandLine::localPath(const QString& text) {
    if (!text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return text;
    // Tolerant: a URL split at its spaces and joined again still reads.
    const QUrl url(text, QUrl::TolerantMode);
    return url.isValid() && url.isLocalFile() ? url.toLocalFile() : text;
}

QString CommandLine::file() const {
    QStringList candidates{localPath(text())};
    for (const QString& argument : arguments_)
        candidates << localPath(argument);
    for (const QString& path : candidates)
        if (Steps().value([&] { return fileLookup::isOrdinaryFile(path); }, false)) return path;
    return QString();
}
