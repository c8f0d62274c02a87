#include "FileList.h"

#include "DiscPaths.h"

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
        wildcards_ << QRegularExpression(QRegularExpression::wildcardToRegularExpression(trimmed),
                                         QRegularExpression::CaseInsensitiveOption);
    }
    refresh();
}

void FileList::refresh() {
    entries_.clear();
    entries_ = read(folder_);
}
