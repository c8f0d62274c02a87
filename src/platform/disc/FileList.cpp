#include "FileList.h"

#include "DiscPaths.h"

namespace {

// Only "*" (any run of characters) and "?" (one character) are wildcards, as in a Windows
// file list box; every other character stands for itself, "[" and the backslash included.
QRegularExpression wildcardExpression(const QString& wildcard) {
    QString rx;
    QString literal;
    for (const QChar c : wildcard) {
        if (c != QLatin1Char('*') && c != QLatin1Char('?')) {
            literal += c;
            continue;
        }
        rx += QRegularExpression::escape(literal);
        literal.clear();
        rx += c == QLatin1Char('*') ? QLatin1String(".*") : QLatin1String(".");
    }
    rx += QRegularExpression::escape(literal);
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption);
}

} // namespace

QStringList FileList::read(const QString& folder) {
    ++rereads_;
    if (folder.isEmpty()) return {};
    QStringList names = DiscPaths::listFiles(folder);
    names.removeIf([this](const QString& name) { return !matches(name); });
    return names;
}

bool FileList::matches(const QString& name) const {
    for (const QRegularExpression& w : wildcards_)
        if (w.match(name).hasMatch()) return true;
    return false;
}

void FileList::setFolder(const QString& folder) {
    entries_ = read(folder);
    folder_ = folder;
}

void FileList::setPattern(const QString& pattern) {
    pattern_ = pattern;
    wildcards_.clear();
    for (const QString& w : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QString trimmed = w.trimmed();
        if (trimmed.isEmpty()) continue;
        // As on Windows, "*.*" takes names without a dot too.
        if (trimmed == QLatin1String("*.*")) trimmed = QStringLiteral("*");
        wildcards_ << wildcardExpression(trimmed);
    }
    refresh();
}

void FileList::refresh() {
    entries_.clear();
    entries_ = read(folder_);
}
