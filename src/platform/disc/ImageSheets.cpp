/*
 * Checks cue sheets and cdrdao TOC files before libcdio reads them, and resolves the data files
 * they name. Both checks read the sheet through readSheet and split each line with words. Each
 * named file goes through dataFile, which resolves it against the sheet's folder and also takes a
 * file whose name differs only in letter case. checkCueSheet returns the absolute path of its
 * single BINARY file. checkTocFile returns the sheet's text with each quoted file name replaced by
 * its absolute path. Every problem is thrown as Failure, and badLine puts the sheet's path and
 * line number in front of the reason.
 */
#include "ImageSheets.h"

#include "../Failure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace imagesheets {

namespace {

// Sheets are a few kilobytes; anything much larger is not one.
constexpr qint64 maxSheetBytes = 256 * 1024;

// The size is checked before readAll, so an oversized file is never loaded: a 300 KB file exceeds
// 262144 bytes and is refused. The kind is used only in messages.
QString readSheet(const QString& path, const QString& kind) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Failure(QStringLiteral("Cannot open the %1 %2: %3").arg(kind, path, f.errorString()));
    if (f.size() > maxSheetBytes) throw Failure(QStringLiteral("%1 is not a %2.").arg(path, kind));
    QByteArray bytes = f.readAll();
    // A UTF-8 byte-order mark is removed so the first keyword compares without it.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    // A NUL byte marks binary data rather than sheet text.
    if (bytes.contains('\0')) throw Failure(QStringLiteral("%1 is not a %2.").arg(path, kind));
    return QString::fromUtf8(bytes);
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
            // For FILE "a b.bin" BINARY the result is FILE, a b.bin and BINARY. "" gives an empty
            // word, and a quote inside an unquoted word stays part of that word.
            const int end = line.indexOf(QLatin1Char('"'), i + 1);
            if (end < 0) throw Failure(QStringLiteral("unterminated quoted name"));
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
// Windows often differ from the file in letter case only, so such a file is taken too.
QString dataFile(const QString& sheetPath, const QString& name) {
    const QFileInfo sheet(sheetPath);
    const QString path = QDir::isAbsolutePath(name) ? name : sheet.dir().filePath(name);
    const QFileInfo direct(path);
    // An exact match wins. Otherwise the first case-insensitive match in the listing is used,
    // hidden files included.
    if (direct.isFile()) return direct.absoluteFilePath();
    const QDir folder = direct.dir();
    const QStringList all = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& candidate : all)
        if (candidate.compare(direct.fileName(), Qt::CaseInsensitive) == 0)
            return folder.absoluteFilePath(candidate);
    throw Failure(QStringLiteral("The file \"%1\" named in %2 is missing.").arg(name, sheetPath));
}

// The Failure is returned rather than thrown, so callers write throw badLine(...).
Failure badLine(const QString& path, int lineNo, const QString& why) {
    return Failure(QStringLiteral("%1, line %2: %3").arg(path).arg(lineNo).arg(why));
}

} // namespace

bool cueModeSupported(const QString& mode) {
    static const QStringList supported = {"AUDIO", "MODE1/2048", "MODE1/2352", "MODE2/2336",
                                          "MODE2/2352"};
    // The comparison ignores case, so "audio" passes.
    return supported.contains(mode, Qt::CaseInsensitive);
}

QString checkCueSheet(const QString& cuePath) {
    const QString kind = QStringLiteral("cue sheet");
    const QString text = readSheet(cuePath, kind);
    static const QStringList known = {"FILE",      "TRACK",      "INDEX",   "PREGAP",     "POSTGAP",
                                      "FLAGS",     "ISRC",       "CATALOG", "CDTEXTFILE", "TITLE",
                                      "PERFORMER", "SONGWRITER", "REM"};
    QString data;
    int tracks = 0;
    // Lines are split on '\n' alone. A trailing '\r' from CRLF counts as space and is skipped by
    // words.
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
        // The keyword is upper-cased before the case-sensitive lookup, so "file" is accepted.
        const QString key = w.first().toUpper();
        if (!known.contains(key)) throw badLine(cuePath, lineNo, QStringLiteral("not a cue sheet"));
        if (key == QLatin1String("FILE")) {
            // A second FILE line is refused even when it names the same file.
            if (!data.isEmpty())
                throw badLine(cuePath, lineNo, QStringLiteral("only one data file is supported"));
            if (w.size() != 3 || w.at(1).isEmpty())
                throw badLine(cuePath, lineNo,
                              QStringLiteral("a FILE line needs a name and a type"));
            if (w.at(2).compare(QLatin1String("BINARY"), Qt::CaseInsensitive) != 0)
                throw badLine(cuePath, lineNo,
                              QStringLiteral("file type %1 is not supported").arg(w.at(2)));
            data = dataFile(cuePath, w.at(1));
        } else if (key == QLatin1String("TRACK")) {
            if (data.isEmpty()) throw badLine(cuePath, lineNo, QStringLiteral("TRACK before FILE"));
            if (w.size() != 3)
                throw badLine(cuePath, lineNo,
                              QStringLiteral("a TRACK line needs a number and a mode"));
            if (!cueModeSupported(w.at(2)))
                throw badLine(cuePath, lineNo,
                              QStringLiteral("track mode %1 is not supported").arg(w.at(2)));
            ++tracks;
        }
    }
    // A sheet without a FILE line or without any TRACK is refused.
    if (data.isEmpty() || tracks == 0)
        throw Failure(QStringLiteral("%1 is not a cue sheet.").arg(cuePath));
    return data;
}

QByteArray checkTocFile(const QString& tocPath) {
    const QString kind = QStringLiteral("TOC file");
    const QString text = readSheet(tocPath, kind);
    static const QStringList safeModes = {"AUDIO", "MODE1", "MODE1_RAW", "MODE2_RAW",
                                          "MODE2_FORM_MIX"};
    static const QStringList fileKeys = {"FILE", "AUDIOFILE", "DATAFILE"};
    QStringList out;
    QStringList files;
    int tracks = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNo = i + 1;
        QString line = lines.at(i);
        // "//" starts a comment only when an even number of quotes precede it. In FILE "a//b.bin"
        // 0 one quote precedes it, so the whole line is kept.
        const int comment = line.indexOf(QLatin1String("//"));
        const QString code = comment >= 0 && line.left(comment).count(QLatin1Char('"')) % 2 == 0
                                 ? line.left(comment)
                                 : line;
        QStringList w;
        try {
            w = words(code);
        } catch (const Failure& f) {
            throw badLine(tocPath, lineNo, f.description());
        }
        // A blank line gets an empty key, matches neither branch and is passed through.
        const QString key = w.isEmpty() ? QString() : w.first().toUpper();
        if (key == QLatin1String("TRACK")) {
            // The mode is the word right after TRACK and is compared ignoring case; TRACK MODE2 is
            // refused.
            if (w.size() < 2 || !safeModes.contains(w.at(1), Qt::CaseInsensitive))
                throw badLine(tocPath, lineNo,
                              QStringLiteral("track mode %1 is not supported")
                                  .arg(w.size() < 2 ? QString() : w.at(1)));
            ++tracks;
        } else if (fileKeys.contains(key)) {
            // The name is the first quoted string in the code part, found directly rather than
            // through words.
            const int open = code.indexOf(QLatin1Char('"'));
            const int close = open < 0 ? -1 : code.indexOf(QLatin1Char('"'), open + 1);
            if (close < 0)
                throw badLine(tocPath, lineNo, QStringLiteral("a file name must be quoted"));
            const QString path = dataFile(tocPath, code.mid(open + 1, close - open - 1));
            // The line is rebuilt from code, so a trailing comment is dropped. FILE "a.bin" 0 // x
            // becomes FILE "/dir/a.bin" 0 followed by a space.
            line = code.left(open + 1) + path + code.mid(close);
            // Repeated lines naming one file count it once.
            if (!files.contains(path)) files << path;
            // libcdio 2.1 reads every sector from the first data file, so an image spread
            // over several files would read as the wrong data.
            if (files.size() > 1)
                throw badLine(
                    tocPath, lineNo,
                    QStringLiteral("images in more than one data file are not supported"));
        }
        // Every other line, comments included, is kept unchanged.
        out << line;
    }
    if (tracks == 0 || files.isEmpty())
        throw Failure(QStringLiteral("%1 is not a TOC file.").arg(tocPath));
    // Joining with '\n' keeps the line count of the input.
    return out.join(QLatin1Char('\n')).toUtf8();
}

} // namespace imagesheets
