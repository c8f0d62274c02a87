#include "ImageSheets.h"

#include "RegularFile.h"
#include "platform/Failure.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>

namespace imagesheets {

namespace {

// Sheets are a few kilobytes; anything much larger is not one.
constexpr qint64 maxSheetBytes = 256 * 1024;

// `notThisKind` says that the file is no sheet of the kind expected.
QString readSheet(const QString& path, const QString& notThisKind) {
    const RegularFile f(path);
    if (f.size() > maxSheetBytes) throw Failure(notThisKind);
    QByteArray bytes = f.readAt(0, f.size());
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    if (bytes.contains('\0')) throw Failure(notThisKind);
    // As a path is read: a file name in it that is not valid UTF-8 keeps its bytes.
    return paths::fromNative(bytes);
}

// Splits a sheet line into words; a quoted string is one word without its quotes.
QStringList words(const QString& line) {
    QStringList out;
    int i = 0;
    const int n = line.size();
    while (i < n) {
        while (i < n && line.at(i).isSpace())
            ++i;
        if (i >= n) break;
        if (line.at(i) == QLatin1Char('"')) {
            const int end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0)
                throw Failure(
                    QCoreApplication::translate("ImageSheets", "unterminated quoted name"));
            out << line.mid(i + 1, end - i - 1);
            i = end + 1;
        } else {
            const int start = i;
            while (i < n && !line.at(i).isSpace())
                ++i;
            out << line.mid(start, i - start);
        }
    }
    return out;
}

// The data file a sheet names, beside the sheet unless the name is absolute. Sheets made on
// Windows often differ from the file in letter case only, so such a file is taken too. Only
// a regular file is taken: libcdio would wait for ever on a FIFO, and read a device.
QString dataFile(const QString& sheetPath, const QString& name) {
    const QString path =
        paths::absolute(name.startsWith(paths::separator())
                            ? name
                            : paths::join(paths::folderOf(paths::absolute(sheetPath)), name));
    QString found;
    if (nativefiles::status(path).exists) {
        found = path;
    } else {
        const QString folder = paths::folderOf(path);
        const QString candidate = nativefiles::nameInAnyCase(folder, paths::nameOf(path));
        if (!candidate.isEmpty()) found = paths::join(folder, candidate);
    }
    const QString what = QCoreApplication::translate("ImageSheets", "The file \"%1\" named in %2")
                             .arg(name, sheetPath);
    if (found.isEmpty())
        throw Failure(what + QCoreApplication::translate("ImageSheets", " is missing."));
    RegularFile::require(found, what);
    return found;
}

Failure badLine(const QString& path, int lineNo, const QString& why) {
    return Failure(QCoreApplication::translate("ImageSheets", "%1, line %2: %3")
                       .arg(path)
                       .arg(lineNo)
                       .arg(why));
}

// libcdio keeps the tracks of a TOC file in a table of 99 (and one for the lead-out).
constexpr int maxTracks = 99;
// libcdio reads a TOC file in lines of at most 511 bytes and takes the rest of a longer
// line for a line of its own.
constexpr qsizetype maxTocLine = 500;

// A time in a TOC file as libcdio reads it: "0", or minutes, seconds (below 60) and frames
// (below 75) as mm:ss:ff. Nothing for anything else.
std::optional<qint64> msfFrames(const QString& word) {
    if (word == QLatin1String("0")) return 0;
    const QStringList parts = word.split(QLatin1Char(':'));
    if (parts.size() != 3 || !text::isDigits(parts.at(0), 1, 3) ||
        !text::isDigits(parts.at(1), 1, 2) || !text::isDigits(parts.at(2), 1, 2))
        return std::nullopt;
    const int minutes = parts.at(0).toInt(), seconds = parts.at(1).toInt(),
              frames = parts.at(2).toInt();
    if (seconds >= 60 || frames >= 75) return std::nullopt;
    return (qint64(minutes) * 60 + seconds) * 75 + frames;
}

// The bytes of each sector that libcdio counts in a data file of a track of this mode.
qint64 dataBytes(const QString& trackMode) {
    if (trackMode == QLatin1String("AUDIO")) return 2352;
    if (trackMode == QLatin1String("MODE2_FORM_MIX")) return 2336;
    return 2048;
}

// A file name that libcdio reads back as it was written: it ends a name at a quote, a tab
// or a line break, and a line at "//".
bool handedOverAsIs(const QString& path) {
    return !path.contains(QLatin1Char('"')) && !path.contains(QLatin1Char('\t')) &&
           !path.contains(QLatin1Char('\r')) && !path.contains(QLatin1Char('\n')) &&
           !path.contains(QLatin1String("//"));
}

} // namespace

bool cueModeSupported(const QString& mode) {
    static const QStringList supported = {"AUDIO", "MODE1/2048", "MODE1/2352", "MODE2/2336",
                                          "MODE2/2352"};
    return supported.contains(mode, Qt::CaseInsensitive);
}

CueSheet checkCueSheet(const QString& cuePath) {
    const QString notThisKind =
        QCoreApplication::translate("ImageSheets", "%1 is not a cue sheet.").arg(cuePath);
    const QString text = readSheet(cuePath, notThisKind);
    // Statements that do not move a sector: remarks, codes, flags, CD-TEXT (libcdio 2.1
    // writes past its table for CD-TEXT of a 99th track) and gaps that are not in the file
    // (libcdio does not know POSTGAP). They are checked for their keyword and left out.
    static const QStringList unused =
        QStringLiteral("REM CATALOG ISRC FLAGS CDTEXTFILE TITLE PERFORMER SONGWRITER POSTGAP")
            .split(QLatin1Char(' '));
    CueSheet sheet;
    QStringList out;
    int tracks = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QStringList w;
        try {
            w = words(lines.at(i));
        } catch (const Failure& f) {
            throw badLine(cuePath, lineNo, f.description());
        }
        if (w.isEmpty()) continue;
        const QString key = w.first().toUpper();
        if (unused.contains(key)) continue;
        if (key == QLatin1String("FILE")) {
            if (!sheet.dataFile.isEmpty())
                throw badLine(
                    cuePath, lineNo,
                    QCoreApplication::translate("ImageSheets", "only one data file is supported"));
            if (tracks > 0)
                throw badLine(cuePath, lineNo,
                              QCoreApplication::translate("ImageSheets", "FILE after TRACK"));
            if (w.size() != 3 || w.at(1).isEmpty())
                throw badLine(cuePath, lineNo,
                              QCoreApplication::translate("ImageSheets",
                                                          "a FILE line needs a name and a type"));
            if (w.at(2).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
                throw badLine(
                    cuePath, lineNo,
                    QCoreApplication::translate("ImageSheets", "file type %1 is not supported")
                        .arg(w.at(2)));
            sheet.dataFile = dataFile(cuePath, w.at(1));
            out << QStringLiteral("FILE \"%1\" BINARY").arg(kHandedDataName);
        } else if (key == QLatin1String("TRACK")) {
            if (sheet.dataFile.isEmpty())
                throw badLine(cuePath, lineNo,
                              QCoreApplication::translate("ImageSheets", "TRACK before FILE"));
            if (w.size() != 3 || !text::isDigits(w.at(1), 1, 2))
                throw badLine(cuePath, lineNo,
                              QCoreApplication::translate(
                                  "ImageSheets", "a TRACK line needs a number and a mode"));
            if (!cueModeSupported(w.at(2)))
                throw badLine(
                    cuePath, lineNo,
                    QCoreApplication::translate("ImageSheets", "track mode %1 is not supported")
                        .arg(w.at(2)));
            if (++tracks > maxTracks)
                throw badLine(cuePath, lineNo,
                              QCoreApplication::translate("ImageSheets", "more than 99 tracks"));
            out << QStringLiteral("  TRACK %1 %2").arg(w.at(1), w.at(2).toUpper());
        } else if (key == QLatin1String("INDEX") || key == QLatin1String("PREGAP")) {
            if (tracks == 0)
                throw badLine(
                    cuePath, lineNo,
                    QCoreApplication::translate("ImageSheets", "%1 before TRACK").arg(key));
            const bool index = key == QLatin1String("INDEX");
            if (w.size() != (index ? 3 : 2) || (index && !text::isDigits(w.at(1), 1, 2)) ||
                !msfFrames(w.last()))
                throw badLine(cuePath, lineNo,
                              index ? QCoreApplication::translate(
                                          "ImageSheets", "an INDEX line needs a number and a time")
                                    : QCoreApplication::translate("ImageSheets",
                                                                  "a PREGAP line needs a time"));
            out << QStringLiteral("    ") + key + QLatin1Char(' ') +
                       (index ? w.at(1) + QLatin1Char(' ') : QString()) + w.last();
        } else {
            throw badLine(cuePath, lineNo,
                          QCoreApplication::translate("ImageSheets", "not a cue sheet"));
        }
    }
    if (sheet.dataFile.isEmpty() || tracks == 0) throw Failure(notThisKind);
    sheet.text = paths::toNative(out.join(QLatin1Char('\n'))) + '\n';
    return sheet;
}

QByteArray checkTocFile(const QString& tocPath, QString* dataPath) {
    const QString notThisKind =
        QCoreApplication::translate("ImageSheets", "%1 is not a TOC file.").arg(tocPath);
    const QString text = readSheet(tocPath, notThisKind);
    static const QStringList discModes = {"CD_DA", "CD_ROM", "CD_ROM_XA"};
    static const QStringList safeModes = {"AUDIO", "MODE1", "MODE1_RAW", "MODE2_RAW",
                                          "MODE2_FORM_MIX"};
    static const QStringList subChannels = {"RW", "RW_RAW"};
    static const QStringList fileKeys = {"FILE", "AUDIOFILE", "DATAFILE"};
    // Statements that do not move a sector: flags, codes, CD-TEXT, indexes and gaps of
    // silence that libcdio does not place. They are left out of the text handed over.
    static const QStringList unused =
        QStringLiteral("CATALOG ISRC NO COPY PRE_EMPHASIS TWO_CHANNEL_AUDIO FOUR_CHANNEL_AUDIO "
                       "INDEX ZERO SILENCE")
            .split(QLatin1Char(' '));
    QString discMode;
    QStringList out;
    QString data;
    QString mode;
    int tracks = 0;
    bool trackHasFile = false;
    int cdText = 0; // how deep inside CD_TEXT { ... } the line is
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        // libcdio ends every line at its first "//", inside quotes or not.
        QString code = lines.at(i);
        const int comment = code.indexOf(QLatin1String("//"));
        if (comment >= 0) code.truncate(comment);
        QStringList w;
        try {
            w = words(code);
        } catch (const Failure& f) {
            throw badLine(tocPath, lineNo, f.description());
        }
        if (w.isEmpty()) continue;
        const QString key = w.first().toUpper();
        if (cdText > 0 || key == QLatin1String("CD_TEXT")) {
            for (const QString& word : w)
                cdText += word == QLatin1String("{") ? 1 : word == QLatin1String("}") ? -1 : 0;
            if (cdText < 0)
                throw badLine(tocPath, lineNo,
                              QCoreApplication::translate("ImageSheets", "unbalanced }"));
            continue;
        }
        if (unused.contains(key)) continue;

        if (discModes.contains(key)) {
            if (w.size() != 1 || tracks > 0 || !discMode.isEmpty())
                throw badLine(tocPath, lineNo,
                              QCoreApplication::translate(
                                  "ImageSheets", "one disc type belongs before the first track"));
            discMode = key;
        } else if (key == QLatin1String("TRACK")) {
            if (w.size() < 2 || w.size() > 3 || !safeModes.contains(w.at(1), Qt::CaseInsensitive))
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "track mode %1 is not supported")
                        .arg(w.size() < 2 ? QString() : w.at(1)));
            if (w.size() == 3 && !subChannels.contains(w.at(2), Qt::CaseInsensitive))
                throw badLine(tocPath, lineNo,
                              QCoreApplication::translate("ImageSheets",
                                                          "sub-channel mode %1 is not supported")
                                  .arg(w.at(2)));
            if (tracks > 0 && !trackHasFile)
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "the track before names no file"));
            if (++tracks > maxTracks)
                throw badLine(tocPath, lineNo,
                              QCoreApplication::translate("ImageSheets", "more than 99 tracks"));
            mode = w.at(1).toUpper();
            trackHasFile = false;
            out << QStringLiteral("TRACK ") + mode;
        } else if (fileKeys.contains(key)) {
            if (tracks == 0 || trackHasFile)
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "each track names one file"));
            const int open = code.indexOf(QLatin1Char('"'));
            const int close = open < 0 ? -1 : code.indexOf(QLatin1Char('"'), open + 1);
            if (close < 0 || code.left(open).trimmed().compare(key, Qt::CaseInsensitive) != 0)
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "a file name must be quoted"));
            const QString path = dataFile(tocPath, code.mid(open + 1, close - open - 1));
            if (!data.isEmpty() && path != data)
                // libcdio 2.1 reads every sector from the first data file, so an image
                // spread over several files would read as the wrong data.
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate(
                        "ImageSheets", "images in more than one data file are not supported"));
            if (!handedOverAsIs(path))
                throw badLine(tocPath, lineNo,
                              QCoreApplication::translate("ImageSheets",
                                                          "the name of %1 cannot be handed over")
                                  .arg(path));
            data = path;
            QStringList rest;
            try {
                rest = words(code.mid(close + 1));
            } catch (const Failure& f) {
                throw badLine(tocPath, lineNo, f.description());
            }
            qsizetype at = 0;
            QString args;
            if (key == QLatin1String("DATAFILE") && at < rest.size() &&
                rest.at(at).startsWith(QLatin1Char('#'))) {
                if (!text::isDigits(QStringView(rest.at(at)).mid(1), 1, 15))
                    throw badLine(
                        tocPath, lineNo,
                        QCoreApplication::translate("ImageSheets", "%1 is not a byte offset")
                            .arg(rest.at(at)));
                args += QLatin1Char(' ') + rest.at(at++);
            }
            // DATAFILE: a start; FILE and AUDIOFILE: a start and a length.
            const qsizetype times = key == QLatin1String("DATAFILE") ? 1 : 2;
            for (qsizetype t = 0; t < times && at < rest.size(); ++t, ++at) {
                const std::optional<qint64> frames = msfFrames(rest.at(at));
                if (!frames)
                    throw badLine(
                        tocPath, lineNo,
                        QCoreApplication::translate("ImageSheets", "%1 is not a time as mm:ss:ff")
                            .arg(rest.at(at)));
                if (t == 1 && *frames * dataBytes(mode) > nativefiles::status(path).size)
                    throw badLine(tocPath, lineNo,
                                  QCoreApplication::translate(
                                      "ImageSheets", "the length runs past the end of the file"));
                args += QLatin1Char(' ') + rest.at(at);
            }
            if (at < rest.size())
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "unexpected %1").arg(rest.at(at)));
            out << key + QStringLiteral(" \"") + path + QLatin1Char('"') + args;
            trackHasFile = true;
        } else if (key == QLatin1String("START") || key == QLatin1String("PREGAP")) {
            if (tracks == 0)
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "%1 before the first track")
                        .arg(key));
            if (w.size() != 2 || !msfFrames(w.at(1)))
                throw badLine(
                    tocPath, lineNo,
                    QCoreApplication::translate("ImageSheets", "%1 needs a time as mm:ss:ff")
                        .arg(key));
            out << key + QLatin1Char(' ') + w.at(1);
        } else {
            throw badLine(tocPath, lineNo,
                          QCoreApplication::translate("ImageSheets", "not a TOC file"));
        }
    }
    if (tracks == 0 || !trackHasFile || cdText != 0) throw Failure(notThisKind);
    if (!discMode.isEmpty()) out.prepend(discMode);
    QByteArray handed;
    for (const QString& line : std::as_const(out)) {
        const QByteArray bytes = paths::toNative(line);
        if (bytes.size() >= maxTocLine)
            throw Failure(QCoreApplication::translate(
                              "ImageSheets", "The path of the data file of %1 is too long.")
                              .arg(tocPath));
        handed += bytes + '\n';
    }
    if (dataPath) *dataPath = data;
    return handed;
}

} // namespace imagesheets
