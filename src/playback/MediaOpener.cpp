#include "MediaOpener.h"

#include "core/EventYield.h"
#include "platform/MediaEngine.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "platform/disc/FileList.h"
#include "tracks/TrackStrip.h"

#include <QTimer>

void MediaOpener::PlayFile(const QString& path) {
    if (c_.state.Unloading) return;
    c_.Timer1.stop();
    c_.state.PlayingFromList = false;
    markTrack(path);

    for (QAction* a : {c_.menu.mnuStop, c_.menu.mnuPause, c_.menu.mnuOpen, c_.menu.mnuPlayVCD})
        a->setEnabled(false);
    if (c_.WMP1.playState() != MediaEngine::Closed) c_.WMP1.stop();

    // From here a failing step is skipped; a failure of any of them is reported below.
    Steps steps;
    if (unloadingAfterYield(c_.window, c_.state)) return;
    // The error swallowed after a stop of ours belongs to that stop alone: an engine that
    // raises none there must not cost the next file its message.
    c_.state.SuppressError = false;
    steps.run([&] { c_.WMP1.open(path); });
    // A closing window neither reports nor sizes: its message would outlive it.
    if (unloadingAfterYield(c_.window, c_.state)) return;

    if (steps.anyFailed())
        reportFailure(steps.lastError());
    else {
        c_.menu.mnuClose->setEnabled(true);
        applySizeMode();
    }
}

void MediaOpener::markTrack(const QString& path) {
    // Tracks match without regard to letter case (a disc's names do); every entry is
    // compared, so the last match wins.
    const QString wanted = path.toLower();
    for (int i = 0; i < c_.File1.count(); ++i) {
        if (paths::join(c_.state.TrackFolder, c_.File1.entries().at(i)).toLower() != wanted)
            continue;
        if (c_.state.TrackIndex != i)
            c_.strip.setBorder(TrackStrip::slotOfTrack(c_.state.TrackIndex), false);
        const int slot = TrackStrip::slotOfTrack(i);
        c_.strip.setBorder(slot, true);
        c_.strip.Cmd1(slot)->hide();
        c_.state.TrackIndex = static_cast<qint16>(i);
        c_.state.PlayingFromList = true;
        c_.state.ExternalFile = false;
    }
}

void MediaOpener::reportFailure(const QString& description) {
    c_.menu.mnuRun->setEnabled(false);
    c_.menu.mnuClose->setEnabled(false);
    c_.menu.mnuOpen->setEnabled(true);
    c_.menu.mnuPlayVCD->setEnabled(true);
    msgbox::show(c_.window, QStringLiteral("Error : ") + description);
    // Tracks past the ninth live on slot 9, so that is the slot a failed one resets.
    const int slot = TrackStrip::slotOfTrack(c_.state.TrackIndex);
    c_.strip.Cmd1(slot)->hide();
    c_.strip.setBorder(slot, false);
    c_.strip.setSlotColour(slot, TrackStrip::buttonFace());
    c_.Timer1.start();
}

void MediaOpener::applySizeMode() {
    using Cmd = PlayerOperations::SizeCommand;
    const QString& mode = c_.state.SizeMode;
    Cmd cmd = Cmd::Default100;
    if (mode == QLatin1String("50"))
        cmd = Cmd::Half50;
    else if (mode == QLatin1String("200"))
        cmd = Cmd::Double200;
    else if (mode == QLatin1String("full"))
        cmd = Cmd::FullScreen;
    c_.ops.RunSizeCommand(cmd);
}
