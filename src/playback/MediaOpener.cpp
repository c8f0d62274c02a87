#include "MediaOpener.h"

#include "core/CurrentTrack.h"
#include "core/EventYield.h"
#include "core/PlayerState.h"
#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "tracks/TrackStrip.h"

#include <QTimer>

void MediaOpener::PlayFile(const QString& path) {
    if (state_.Unloading) return;
    timer_.stop();
    state_.PlayingFromList = false;
    markTrack(path);

    for (QAction* a : {menu_.mnuStop, menu_.mnuPause, menu_.mnuOpen, menu_.mnuPlayVCD})
        a->setEnabled(false);
    // What is loaded is not stopped first: the engine's open replaces it in place, so that
    // no stopped state (with its default size, its idle remote control and screensaver)
    // comes between two tracks. Only a path refused at once stops it, below.
    const bool loaded = engine_.playState() != MediaEngine::Closed;

    // From here a failing step is skipped; a failure of any of them is reported below.
    Steps steps;
    if (unloadingAfterYield(window_, state_)) return;
    // The error swallowed after a stop of ours belongs to that stop alone: an engine that
    // raises none there must not cost the next file its message.
    state_.SuppressError = false;
    steps.run([&] { engine_.open(path); });
    // A closing window neither reports nor sizes: its message would outlive it.
    if (unloadingAfterYield(window_, state_)) return;

    if (steps.anyFailed()) {
        // What still plays stops, as it would have before a refused open.
        if (loaded) tryStep([&] { engine_.stop(); });
        reportFailure(steps.lastError());
    } else {
        menu_.mnuClose->setEnabled(true);
        applySizeMode();
    }
}

// The engine went on to the media that follow the ended ones (continuous or loop play) by
// itself: the track is marked and the size applied as PlayFile does, with nothing stopped
// or opened, and the menus stay as they are while playing.
void MediaOpener::takeOver(const QString& path) {
    if (state_.Unloading) return;
    timer_.stop();
    state_.PlayingFromList = false;
    markTrack(path);
    menu_.mnuClose->setEnabled(true);
    applySizeMode();
}

void MediaOpener::markTrack(const QString& path) {
    const int i = fileList_.indexOfPath(state_.TrackFolder, path);
    if (i < 0) return;
    if (current_.index() != i) current_.mark(TrackStrip::slotOfTrack(current_.index()), false);
    const int slot = TrackStrip::slotOfTrack(i);
    current_.mark(slot, true);
    strip_.Cmd1(slot)->hide();
    current_.setIndex(i);
    state_.PlayingFromList = true;
    state_.ExternalFile = false;
}

void MediaOpener::reportFailure(const QString& description) {
    menu_.mnuRun->setEnabled(false);
    menu_.mnuClose->setEnabled(false);
    menu_.mnuOpen->setEnabled(true);
    menu_.mnuPlayVCD->setEnabled(true);
    msgbox::show(window_, tr("Error : ") + description);
    // Tracks past the ninth live on slot 9, so that is the slot a failed one resets.
    const int slot = TrackStrip::slotOfTrack(current_.index());
    strip_.Cmd1(slot)->hide();
    current_.mark(slot, false);
    strip_.setSlotColour(slot, TrackStrip::buttonFace());
    timer_.start();
}

void MediaOpener::applySizeMode() {
    using Cmd = PlayerOperations::SizeCommand;
    const QString& mode = state_.SizeMode;
    Cmd cmd = Cmd::Default100;
    if (mode == QLatin1String("50"))
        cmd = Cmd::Half50;
    else if (mode == QLatin1String("200"))
        cmd = Cmd::Double200;
    else if (mode == QLatin1String("full"))
        cmd = Cmd::FullScreen;
    ops_.RunSizeCommand(cmd);
}
