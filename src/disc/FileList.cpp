#include "FileList.h"

#include "DiscPaths.h"
#include "platform/Paths.h"

namespace {

// A text as code points compared without regard to letter case.
QList<uint> folded(const QString& text) {
    QList<uint> out = text.toUcs4();
    for (uint& c : out)
        c = QChar::toCaseFolded(c);
    return out;
}

// Only "*" (any run of characters) and "?" (one character) are wildcards, as in a Windows
// file list box; every other character stands for itself, "[" and the backslash included.
// Matching goes back only as far as the last "*", so it takes time in proportion to the
// pattern times the name whatever they hold (a regular expression made of the pattern
// backtracks without end on a run of stars and gives up).
bool wildcardMatch(const QList<uint>& pattern, const QList<uint>& name) {
    qsizetype p = 0, n = 0, star = -1, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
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
    const QList<uint> n = folded(name);
    for (const QList<uint>& w : wildcards_)
        if (wildcardMatch(w, n)) return true;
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
        wildcards_ << folded(trimmed);
    }
    refresh();
}

void FileList::refresh() {
    entries_.clear();
    entries_ = read(folder_);
}

int FileList::indexOfPath(const QString& folder, const QString& path) const {
    const QString wanted = path.toLower();
    for (int i = count() - 1; i >= 0; --i)
        if (paths::join(folder, entries_.at(i)).toLower() == wanted) return i;
    return -1;
}
