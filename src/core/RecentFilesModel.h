#pragma once

#include <QObject>
#include <QStringList>

// The last files played: up to five paths in their real letter case, in the File menu's
// order. While the list is not full a new file goes to the bottom; once it is full, a new file goes
// on top and the bottom one is dropped. A file already listed keeps its place. The list is
// not stored: every run starts with it empty.
class RecentFilesModel : public QObject {
    Q_OBJECT
public:
    static constexpr int kLimit = 5;

    explicit RecentFilesModel(QObject* parent = nullptr);

    const QStringList& paths() const { return paths_; }
    int count() const { return int(paths_.size()); }
    // The path at `index`; "" past the end.
    QString path(int index) const { return paths_.value(index); }

    // Adds a played file; false when it changed nothing (a blank name, or a file listed).
    bool add(const QString& path);

Q_SIGNALS:
    void changed();

private:
    QStringList paths_;
};
