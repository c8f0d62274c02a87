/*
 * Turns the program's arguments into either a text to print (help or version) or a file to play.
 * read deals with the options before any window opens. A CommandLine then tries the space-joined
 * text and each argument in turn, each turned from a file: URL into a local path, and returns the
 * first one that is an ordinary file or that the caller's check accepts.
 */
#include "CommandLine.h"

#include "platform/FileLookup.h"
#include "platform/Paths.h"
#include "platform/Steps.h"

#include <QCoreApplication>
#include <QUrl>

QString CommandLine::localPath(const QString& text) {
    // Text that does not start with "file:", in any letter case, is returned unchanged.
    if (!text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) return text;
    // Tolerant: a URL split at its spaces and joined again still reads. Bytes outside ASCII
    // (raw in the argument) are percent-encoded first, so that those that are not UTF-8
    // reach the path as they are.
    QByteArray encoded;
    // Each byte of the native form at 0x80 or above becomes %XX in upper-case hex, so byte 0xE9
    // becomes "%E9" and QUrl sees only ASCII.
    for (const char c : paths::toNative(text)) {
        if (static_cast<unsigned char>(c) < 0x80)
            encoded += c;
        else
            encoded += '%' + QByteArray(1, c).toHex().toUpper();
    }
    const QUrl url(QString::fromLatin1(encoded), QUrl::TolerantMode);
    // Text that QUrl does not take as a valid local-file URL falls back to the text as given.
    return url.isValid() && url.isLocalFile() ? paths::fromLocalUrl(url) : text;
}

QString CommandLine::file(const std::function<bool(const QString&)>& alsoFile) const {
    // The joined text is tried before the single arguments. For "My" and "Film.mpg" the order is
    // "My Film.mpg", then "My", then "Film.mpg".
    QStringList candidates{localPath(text())};
    for (const QString& argument : arguments_)
        candidates << localPath(argument);
    // The lookup runs inside Steps, so a lookup that fails counts as no file. alsoFile is asked
    // only when it is set, and only for paths that are not ordinary files.
    for (const QString& path : candidates)
        if (Steps().value([&] { return fileLookup::isOrdinaryFile(path); }, false) ||
            (alsoFile && alsoFile(path)))
            return path;
    return QString();
}

CommandLine::Reading CommandLine::read(QStringList arguments) {
    const QString first = arguments.value(0);
    // Only the first argument is checked for an option; a "--help" further on stays a file name.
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
    // Only one leading "--" is dropped; a second "--" is kept as a file name.
    if (first == QLatin1String("--")) arguments.removeFirst();
    return {arguments, {}};
}
