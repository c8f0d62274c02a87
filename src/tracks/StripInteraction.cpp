#include "StripInteraction.h"

#include "core/EventYield.h"
#include "platform/Paths.h"
#include "platform/disc/FileList.h"
#include "tracks/TrackStrip.h"

#include <QListWidget>

void StripInteraction::HideSlotButtons() {
    c_.strip.hideButtons();
}

void StripInteraction::onLabelHovered(int slot) {
    for (int i = 0; i < TrackStrip::kSlots; ++i)
        if (i != slot && !c_.strip.Cmd1(i)->isHidden()) c_.strip.Cmd1(i)->hide();
    // The current track's slot shows no button.
    if (!c_.strip.border(slot) && c_.strip.Lbl1(slot)->isEnabled()) c_.strip.Cmd1(slot)->show();
}

void StripInteraction::PressSlot(int slot) {
    c_.strip.Cmd1(slot)->hide();
    for (int i = 0; i < TrackStrip::kSlots; ++i)
        c_.strip.setBorder(i, false);
    c_.strip.setBorder(slot, true);
    c_.state.ExternalFile = false;
    if (unloadingAfterYield(c_.window, c_.state)) return;

    const QStringList& entries = c_.File1.entries();
    if (slot != 9) {
        if (slot < entries.size())
            c_.ops.PlayFile(paths::join(c_.state.TrackFolder, entries.at(slot)));
        return;
    }

    c_.state.SuppressError = true;
    c_.ops.StopCommand();
    form2_ = new Form2(c_.window, c_.state.RefFile);
    form2_->List1()->clear();
    for (int i = 9; i < entries.size(); ++i)
        form2_->List1()->addItem(entries.at(i));
    form2_->setWindowTitle(QStringLiteral("More Tracks Found : %1 ").arg(form2_->List1()->count()));
    c_.state.RefFile.clear();
    form2_->exec();
    if (!c_.state.RefFile.isEmpty())
        c_.ops.PlayFile(paths::join(c_.state.TrackFolder, c_.state.RefFile));
}
