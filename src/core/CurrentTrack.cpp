/*
 * Holds the current track index and the strip's marks, emitting a signal from each setter only
 * when the stored value changes.
 */
#include "CurrentTrack.h"

CurrentTrack::CurrentTrack(QObject* parent) : QObject(parent) {}

void CurrentTrack::setIndex(int index) {
    const auto value = static_cast<qint16>(index);
    if (index_ == value) return;
    index_ = value;
    Q_EMIT indexChanged(value);
}

void CurrentTrack::mark(int slot, bool on) {
    if (isMarked(slot) == on) return;
    marks_.set(std::size_t(slot), on);
    Q_EMIT markChanged(slot, on);
}

// Goes through mark, so only slots that were marked emit markChanged.
void CurrentTrack::clearMarks() {
    for (int i = 0; i < kSlots; ++i)
        mark(i, false);
}
