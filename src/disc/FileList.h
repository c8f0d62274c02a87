#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The hidden file list box: the files of one folder (on a disc or not) that match a
// pattern. The entries are reread only when the folder or the pattern is set or on
// refresh(), so a caller that finds the folder unchanged pays nothing.
class FileList {
public:
    // The folder reads back exactly as it was set, so an unchanged folder compares equal.
    // Setting it rereads; when the folder cannot be read this throws Failure and leaves
    // folder and entries as they were.
    const QString& folder() const { return folder_; }
    void setFolder(const QString& folder);

    // Wildcards (* and ?) separated by ";", matched without regard to letter case.
    // Setting it rereads; when the folder cannot be read the entries are emptied and this
    // throws Failure.
    const QString& pattern() const { return pattern_; }
    void setPattern(const QString& pattern);

    // Rereads the folder; same failure as setPattern.
    void refresh();

    // Regular, non-hidden files matching the pattern, sorted by name.
    const QStringList& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    // The entry that `path` names in `folder`, matched without regard to letter case (a
    // disc's names may come in either): the last that does, or -1.
    int indexOfPath(const QString& folder, const QString& path) const;

    // How many times the folder was read, for tests of what costs a reread.
    int rereads() const { return rereads_; }

private:
    QStringList read(const QString& folder);
    bool matches(const QString& name) const;

    QString folder_;
    QString pattern_ = QStringLiteral("*");
    QList<QList<uint>> wildcards_ = {{uint('*')}}; // case-folded code points
    QStringList entries_;
    int rereads_ = 0;
};
