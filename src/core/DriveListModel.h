#pragma once

#include <QList>
#include <QObject>
#include <QString>

// The drives the player knows of and the two choices among them: the selected one, which
// the Options dialog shows and changes, and the chosen one (`DriveIndex`), which the Video
// CD commands use. The selection becomes the choice only when the preferences are saved.
class DriveListModel : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString root;
        bool cdRom = false;
        bool operator==(const Entry&) const = default;
    };

    explicit DriveListModel(QObject* parent = nullptr);

    const QList<Entry>& entries() const { return entries_; }
    int count() const { return int(entries_.size()); }
    QString root(int index) const;
    bool isCdRom(int index) const;
    // The index of the entry with exactly this root; -1 for none.
    int indexOf(const QString& root) const;

    // Replaces the entries; nothing is selected afterwards.
    void setEntries(const QList<Entry>& entries);
    int append(const Entry& entry);

    int selected() const { return selected_; }
    // The selected entry's root; "" when nothing is selected.
    QString selectedRoot() const { return root(selected_); }
    // An index outside the list selects nothing.
    void select(int index);

    // `DriveIndex`: -1 when no drive is chosen.
    qint16 chosen() const { return chosen_; }
    QString chosenRoot() const { return root(chosen_); }
    bool chosenIsCdRom() const { return isCdRom(chosen_); }
    void choose(int index);

Q_SIGNALS:
    void entriesChanged();
    void selectedChanged(int index);
    void chosenChanged(int index);

private:
    QList<Entry> entries_;
    int selected_ = -1;
    qint16 chosen_ = -1;
};
