#pragma once

#include "core/PlayerParts.h"
#include "tracks/Form2.h"

class CurrentTrack;
class FileList;
class PlayerOperations;
class TrackStrip;
struct PlayerState;

#include <QCoreApplication>
#include <QPointer>

// The strip under the mouse: a slot's button shows while the pointer is on its label, and
// pressing it plays the slot's track or, on slot 9, offers the tracks from the tenth on.
class StripInteraction {
    Q_DECLARE_TR_FUNCTIONS(StripInteraction)

public:
    // The parts' operations play the pressed slot's track and stop what plays before the
    // more-tracks list.
    explicit StripInteraction(const PlayerParts& parts)
        : window_(parts.window), state_(parts.state), strip_(parts.strip), current_(parts.current),
          fileList_(parts.fileList), ops_(parts.ops) {}

    void HideSlotButtons();
    void onLabelHovered(int slot);
    void PressSlot(int slot);

    // The more-tracks dialog while it is shown; null otherwise.
    Form2* moreTracks() const { return form2_; }

private:
    QWidget* window_;
    PlayerState& state_;
    TrackStrip& strip_;
    CurrentTrack& current_;
    const FileList& fileList_;
    PlayerOperations& ops_;
    QPointer<Form2> form2_;
};
