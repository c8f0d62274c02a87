#include "CommandLine.h"

#include "platform/FileLookup.h"
#include "platform/Steps.h"

#include <QCoreApplication>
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

CommandLine::Reading CommandLine::read(QStringList arguments) {
    const QString first = arguments.value(0);
    if (first == QLatin1String("--version"))
        return {{}, QStringLiteral("Orvane Player " ORVANE_VERSION "\n")};
    if (first == QLatin1String("--help") || first == QLatin1String("-h"))
        return {{},
                QCoreApplication::translate(
                    "CommandLine",
                    "Usage: orvane-player [--] [FILE | URL]...\n"
                    "Plays a Video CD, a Video CD image or a media file.\n"
                    "\n"
                    "  FILE, URL      the file to play; with several, the first that\n"
                    "                 exists (a path with spaces needs no quotes)\n"
                    "  --             every later argument is a file, even one\n"
                    "                 that starts with '-'\n"
                    "  -h, --help     print this help and exit\n"
                    "      --version  print the version and exit\n"
                    "\n"
                    "With no file, the player shows the Video CD drive chosen in\n"
                    "File > Options.\n")};
    if (first == QLatin1String("--")) arguments.removeFirst();
    return {arguments, {}};
}
