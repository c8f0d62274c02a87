#include "Module1.h"

#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <algorithm>
#include <iterator>

namespace {

// Qt's dialog lists names decoded as Qt decodes them, each byte that is not valid UTF-8
// replaced by U+FFFD, and refuses such a name as missing. The one file on disk that reads
// so is taken instead.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // The file chosen, with its name's own bytes.
    QString chosen() const {
        if (!found_.isEmpty()) return found_;
        const QStringList files = selectedFiles();
        return files.isEmpty() ? QString() : nativefiles::recover(files.constFirst());
    }

    void accept() override {
        const QStringList files = selectedFiles();
        if (fileMode() == ExistingFile && files.size() == 1) {
            const QString found = nativefiles::recover(files.constFirst());
            if (found != files.constFirst()) {
                found_ = found;
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    QString found_;
};

} // namespace

namespace Module1 {

namespace {

// What the player plays, by the name's ending: "qt" and "mp" stand for any ending that
// starts so (as the open dialog's "*.qt*" and "*.mp*"), the others are whole endings.
const QStringList kEndingStarts{QStringLiteral("qt"), QStringLiteral("mp")};
const QStringList kWholeEndings =
    QStringLiteral("dat avi mov m4a m4v mkv mka webm ogg ogv oga opus flac "
                   "wav cue bin nrg toc iso")
        .split(QLatin1Char(' '));

// The same endings as the dialog's patterns: "*.dat;...;*.qt*;*.mp*".
QString playablePatterns() {
    QStringList patterns;
    for (const QString& e : kWholeEndings)
        patterns << QStringLiteral("*.") + e;
    for (const QString& e : kEndingStarts)
        patterns << QStringLiteral("*.") + e + QLatin1Char('*');
    return patterns.join(QLatin1Char(';'));
}

} // namespace

QString mediaFilter() {
    const char* const pairs[] = {
        QT_TRANSLATE_NOOP("Module1", "All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)"),
        "*.dat;*.avi;*.qt*;*.mp*",
        QT_TRANSLATE_NOOP("Module1", "Video CD/Movie files (*.dat)"),
        "*.dat",
        QT_TRANSLATE_NOOP("Module1", "MPEG files (*.mpg;*.mpeg;*.mp3)"),
        "*.mp*",
        QT_TRANSLATE_NOOP("Module1", "AVI files (*.avi)"),
        "*.avi",
        QT_TRANSLATE_NOOP("Module1", "QuickTime files (*.qt)"),
        "*.qt*",
        QT_TRANSLATE_NOOP("Module1", "All files (*.*)"),
        "*.*",
    };
    // First, everything the player plays (films of every kind, sound, disc images); the
    // program's own filters follow as they were.
    QString filter =
        QCoreApplication::translate("Module1", "Everything Orvane Player plays, disc images "
                                               "included") +
        QChar(0) + playablePatterns() + QChar(0);
    // Descriptions and patterns take turns; only the descriptions are translated.
    for (size_t i = 0; i < std::size(pairs); ++i)
        filter += (i % 2 == 0 ? QCoreApplication::translate("Module1", pairs[i])
                              : QString::fromLatin1(pairs[i])) +
                  QChar(0);
    return filter + QChar(0);
}

bool isMediaName(const QString& path) {
    // Compared as text, not by a pattern: a name that is not valid UTF-8 holds lone
    // surrogates, which no regular expression takes.
    const QString name = paths::nameOf(path);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return false;
    const QString ending = name.mid(dot + 1).toLower();
    return kWholeEndings.contains(ending) ||
           std::any_of(kEndingStarts.begin(), kEndingStarts.end(),
                       [&](const QString& s) { return ending.startsWith(s); });
}

namespace {

// "*.dat" becomes "*.[dD][aA][tT]", so that the dialog matches any letter case.
QString anyCase(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

QStringList qtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QChar(0));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : anyCase(p));
        // The dialog shows the description alone (details hidden); the patterns follow it.
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

QString ShowFileDialog(QWidget* owner, int mode, const QString& title, const QString& initialName,
                       const QString& filter, const QString& initialFolder,
                       const QString& defaultExtension, QString& lastFolder) {
    FileDialog dialog(owner, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::ReadOnly);
    const QStringList filters = qtNameFilters(filter);
    dialog.setNameFilters(filters);
    if (!filters.isEmpty()) dialog.selectNameFilter(filters.first());
    if (!initialFolder.isEmpty()) dialog.setDirectory(initialFolder);
    if (!initialName.isEmpty()) dialog.selectFile(initialName);
    if (!defaultExtension.isEmpty()) dialog.setDefaultSuffix(defaultExtension);
    if (mode == 1) {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QString chosen = dialog.chosen();
    if (chosen.isEmpty()) return QString();
    lastFolder = paths::join(paths::folderOf(chosen), QString());
    return chosen;
}

} // namespace Module1
