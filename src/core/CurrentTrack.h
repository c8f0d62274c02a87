#pragma once

#include <QObject>
#include <QtGlobal>
#include <bitset>

// The current track of the track list (`TrackIndex`) and the strip's marked slots: the
// slot of the track playing, or the slot just pressed, carries a mark (drawn as a border),
// and a marked slot offers no button under the pointer.
class CurrentTrack : public QObject {
    Q_OBJECT
public:
    static constexpr int kSlots = 10;

    explicit CurrentTrack(QObject* parent = nullptr);

    // `TrackIndex`: the index in the track list of the current track.
    qint16 index() const { return index_; }
    void setIndex(int index);

    bool isMarked(int slot) const { return marks_.test(std::size_t(slot)); }
    void mark(int slot, bool on);
    void clearMarks();

Q_SIGNALS:
    void indexChanged(int index);
    void markChanged(int slot, bool on);

private:
    qint16 index_ = 0;
    std::bitset<kSlots> marks_;
};
