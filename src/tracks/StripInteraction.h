#pragma once

#include "core/PlayerContext.h"
#include "tracks/Form2.h"

#include <QPointer>

// The strip under the mouse: a slot's button shows while the pointer is on its label, and
// pressing it plays the slot's track or, on slot 9, offers the tracks from the tenth on.
class StripInteraction {
public:
    explicit StripInteraction(PlayerContext& context) : c_(context) {}

    void HideSlotButtons();
    void onLabelHovered(int slot);
    void PressSlot(int slot);

    // The more-tracks dialog while it is shown; null otherwise.
    Form2* moreTracks() const { return form2_; }

private:
    PlayerContext& c_;
    QPointer<Form2> form2_;
};
