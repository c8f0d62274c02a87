/*
 * Keeps the known drives with a selected and a chosen index; signals fire only on real changes,
 * and lookups return defaults for out-of-range indexes.
 */
#include "DriveListModel.h"

DriveListModel::DriveListModel(QObject* parent) : QObject(parent) {}

QString DriveListModel::root(int index) const {
    return index >= 0 && index < count() ? entries_.at(index).root : QString();
}

bool DriveListModel::isCdRom(int index) const {
    return index >= 0 && index < count() && entries_.at(index).cdRom;
}

int DriveListModel::indexOf(const QString& root) const {
    for (int i = 0; i < count(); ++i)
        if (entries_.at(i).root == root) return i;
    return -1;
}

void DriveListModel::setEntries(const QList<Entry>& entries) {
    // Deselects before replacing, so selectedChanged(-1) fires while the old entries are still
    // listed.
    select(-1);
    entries_ = entries;
    Q_EMIT entriesChanged();
}

int DriveListModel::append(const Entry& entry) {
    entries_.append(entry);
    Q_EMIT entriesChanged();
    return count() - 1;
}

void DriveListModel::select(int index) {
    // With three entries, select(5) becomes select(-1), clearing the selection.
    if (index < 0 || index >= count()) index = -1;
    if (selected_ == index) return;
    selected_ = index;
    Q_EMIT selectedChanged(index);
}

void DriveListModel::choose(int index) {
    // Unlike select, the index is not range-checked; chosenRoot then returns "".
    const auto value = static_cast<qint16>(index);
    if (chosen_ == value) return;
    chosen_ = value;
    Q_EMIT chosenChanged(value);
}
