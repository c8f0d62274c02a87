/*
 * Handles pointer and presses on the track strip. Hovering shows only that label's button. A press
 * marks the slot as current. Slots other than 9 play the matching entry from the track folder.
 * Slot 9 stops playback and opens the modal more-tracks dialog. It plays the name the user picks
 * there.
 */
#include "StripInteraction.h"

#include "core/CurrentTrack.h"
#include "core/EventYield.h"
#include "core/Operations.h"
#include "core/PlayerState.h"
#include "disc/FileList.h"
#include "platform/Paths.h"
#include "tracks/TrackStrip.h"

#include <QListWidget>

void StripInteraction::HideSlotButtons() {
    strip_.hideButtons();
}

void StripInteraction::onLabelHovered(int slot) {
    // Only one button is visible at a time.
    for (int i = 0; i < TrackStrip::kSlots; ++i)
        if (i != slot && !strip_.Cmd1(i)->isHidden()) strip_.Cmd1(i)->hide();
    // The current track's slot shows no button.
    if (!current_.isMarked(slot) && strip_.Lbl1(slot)->isEnabled()) strip_.Cmd1(slot)->show();
}

void StripInteraction::PressSlot(int slot) {
    strip_.Cmd1(slot)->hide();
    current_.clearMarks();
    current_.mark(slot, true);
    state_.ExternalFile = false;
    // The press may yield to events; if the window is unloading, it goes no further.
    if (unloadingAfterYield(window_, state_)) return;

    const QStringList& entries = fileList_.entries();
    if (slot != 9) {
        // A slot past the end of the list does nothing.
        if (slot < entries.size()) ops_.PlayFile(paths::join(state_.TrackFolder, entries.at(slot)));
        return;
    }

    state_.SuppressError = true;
    ops_.StopCommand();
    form2_ = new Form2(window_, state_.RefFile);
    form2_->List1()->clear();
    // The dialog lists the entries from index 9 on, which is the tenth track onward.
    for (int i = 9; i < entries.size(); ++i)
        form2_->List1()->addItem(entries.at(i));
    form2_->setWindowTitle(tr("More Tracks Found : %1 ").arg(form2_->List1()->count()));
    // RefFile is cleared before the dialog runs, so a cancelled dialog leaves it empty and nothing
    // plays.
    state_.RefFile.clear();
    form2_->exec();
    if (!state_.RefFile.isEmpty()) ops_.PlayFile(paths::join(state_.TrackFolder, state_.RefFile));
}
