#include "PlayStateMachine.h"

#include "core/EventYield.h"
#include "core/Product.h"
#include "platform/MediaEngine.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "platform/disc/FileList.h"
#include "settings/frmOptions.h"
#include "tracks/TrackStrip.h"

#include <QTimer>

namespace {
void enable(std::initializer_list<std::pair<QAction*, bool>> items) {
    for (const auto& [action, on] : items)
        action->setEnabled(on);
}
} // namespace

QString PlayStateMachine::idleCaption() {
    return productName() +
           QStringLiteral(" v%1.%2").arg(ORVANE_VERSION_MAJOR).arg(ORVANE_VERSION_MINOR);
}

bool PlayStateMachine::continuousPlay() const {
    return c_.options.chks(1) == 1;
}
bool PlayStateMachine::loopPlay() const {
    return c_.options.chks(2) == 1;
}

bool PlayStateMachine::hasNextTrack() const {
    return c_.state.TrackIndex < c_.File1.count() - 1;
}

void PlayStateMachine::playNextTrack() {
    c_.ops.PlayFile(
        paths::join(c_.state.TrackFolder, c_.File1.entries().at(c_.state.TrackIndex + 1)));
}

void PlayStateMachine::setSlotBorder(bool on) {
    const int slot = c_.state.TrackIndex;
    if (slot >= 0 && slot < TrackStrip::kSlots) c_.strip.setBorder(slot, on);
}

void PlayStateMachine::onPlayStateChange(int oldState, int newState) {
    auto& m = c_.menu;
    Steps steps;
    switch (newState) {
    case MediaEngine::Playing:
        if (c_.state.PlayingFromList) setSlotBorder(true);
        c_.Timer1.stop();
        enable({{m.mnuRun, false},
                {m.mnuPause, true},
                {m.mnuStop, true},
                {m.mnuOpen, false},
                {m.mnuPlayVCD, false}});
        c_.state.EndOfStreamSeen = false;
        break;
    case MediaEngine::Paused:
        c_.Timer1.start();
        enable({{m.mnuRun, true},
                {m.mnuPause, false},
                {m.mnuStop, true},
                {m.mnuOpen, false},
                {m.mnuPlayVCD, false}});
        c_.state.EndOfStreamSeen = false;
        break;
    case MediaEngine::Stopped:
        if (oldState == MediaEngine::Stopped) break;
        if (c_.state.EndOfStreamSeen && !c_.state.ExternalFile && continuousPlay() &&
            hasNextTrack() &&
            steps.value([&] { return c_.WMP1.readyState(); }, -1) == MediaEngine::ReadyComplete) {
            c_.state.EndOfStreamSeen = false;
            steps.run([&] { playNextTrack(); });
            break;
        }
        c_.state.EndOfStreamSeen = false;
        c_.Timer1.start();
        enable({{m.mnuRun, true},
                {m.mnuPause, false},
                {m.mnuStop, false},
                {m.mnuOpen, true},
                {m.mnuPlayVCD, true}});
        steps.run([&] { c_.WMP1.setDisplaySize(MediaEngine::SizeDefault); });
        break;
    case MediaEngine::Closed:
        c_.state.EndOfStreamSeen = false;
        setSlotBorder(false);
        c_.Timer1.start();
        break;
    default:
        break;
    }
    const bool fullScreen =
        steps.value([&] { return c_.WMP1.displaySize(); }, -1) == MediaEngine::SizeFullScreen;
    if (fullScreen)
        c_.ops.ReassertPlayerOptions({MediaEngine::OptVolumeControl, MediaEngine::OptStatusLine,
                                      MediaEngine::OptContextMenu, MediaEngine::OptSeekBar,
                                      MediaEngine::OptPlayPauseButtons});
    else
        c_.ops.ReassertPlayerOptions({MediaEngine::OptControlBar, MediaEngine::OptVolumeControl,
                                      MediaEngine::OptStatusLine, MediaEngine::OptContextMenu,
                                      MediaEngine::OptSeekBar, MediaEngine::OptPlayPauseButtons});
}

void PlayStateMachine::onEndOfStream() {
    c_.state.EndOfStreamSeen = true;
}

void PlayStateMachine::onReadyStateChange(int readyState) {
    Steps steps;
    const QString file = steps.value([&] { return c_.WMP1.fileName(); }, QString());
    if (readyState == MediaEngine::ReadyComplete && !file.isEmpty()) {
        const QString caption = productName() + QStringLiteral(" : ") + paths::displayForm(file);
        if (c_.window->windowTitle() != caption) {
            c_.window->setWindowTitle(caption);
            steps.run([&] { c_.ops.AddRecentFile(file); });
        }
    } else {
        c_.window->setWindowTitle(idleCaption());
        setSlotBorder(false);
    }
    c_.ops.FitWindowToPlayer(true);
}

void PlayStateMachine::onTick() {
    c_.Timer1.stop();
    auto& s = c_.state;
    if (s.Unloading) return;
    Steps steps;
    const auto playState = [&] { return steps.value([&] { return c_.WMP1.playState(); }, -1); };

    if (s.EndOfStreamSeen) {
        const int ps = playState();
        if ((continuousPlay() || s.ExternalFile) && loopPlay() && ps != MediaEngine::Playing &&
            ps != MediaEngine::Paused && ps != MediaEngine::Closed) {
            steps.run([&] { c_.WMP1.play(); });
            return;
        }
        if (!s.ExternalFile && continuousPlay() && ps != MediaEngine::Paused &&
            ps != MediaEngine::Closed && hasNextTrack()) {
            s.EndOfStreamSeen = false;
            if (s.Unloading) return;
            steps.run([&] { playNextTrack(); });
            return;
        }
    }
    if (s.Unloading) return;

    const int ps = playState();
    const int rs = steps.value([&] { return c_.WMP1.readyState(); }, -1);
    if (ps != MediaEngine::Playing &&
        (rs == MediaEngine::ReadyNone || ps == MediaEngine::Stopped || ps == MediaEngine::Closed)) {
        steps.run([&] { c_.ops.RefreshTrackList(); });
        if (unloadingAfterYield(c_.window, s)) return;
    }
    if (s.Unloading) return;
    if (!c_.ops.isMinimized()) c_.ops.FitWindowToPlayer(true);
    if (!s.Unloading) c_.Timer1.start();
}

void PlayStateMachine::Play() {
    auto& m = c_.menu;
    const bool ok = tryStep([&] { c_.WMP1.play(); });
    enable({{m.mnuRun, !ok}, {m.mnuPause, ok}, {m.mnuStop, ok}});
}

void PlayStateMachine::Pause() {
    c_.menu.mnuRun->setEnabled(true);
    c_.menu.mnuPause->setEnabled(false);
    tryStep([&] { c_.WMP1.pause(); });
}

void PlayStateMachine::Stop() {
    enable({{c_.menu.mnuRun, false}, {c_.menu.mnuPause, false}, {c_.menu.mnuStop, false}});
    tryStep([&] { c_.WMP1.stop(); });
}

void PlayStateMachine::Close() {
    c_.state.ExternalFile = false;
    Steps steps;
    // A failed read counts as "not closed": the media is stopped and unloaded all the same.
    if (steps.value([&] { return c_.WMP1.playState(); }, -1) != MediaEngine::Closed) {
        c_.state.SuppressError = true;
        steps.run([&] { c_.WMP1.stop(); });
        steps.run([&] { c_.WMP1.setFileName(QString()); });
        if (unloadingAfterYield(c_.window, c_.state)) return;
    }
    auto& m = c_.menu;
    enable({{m.mnuClose, false}, {m.mnuRun, false}, {m.mnuOpen, true}, {m.mnuPlayVCD, true}});
}

void PlayStateMachine::onFileMenuOpened() {
    Steps steps;
    steps.run([&] { onPlayStateChange(0, c_.WMP1.playState()); });
    const int ps = steps.value([&] { return c_.WMP1.playState(); }, -1);
    auto& m = c_.menu;
    if (ps == MediaEngine::Playing)
        enable({{m.mnuClose, true}, {m.mnuOpen, false}, {m.mnuPlayVCD, false}});
    else
        steps.run([&] { m.mnuPlayVCD->setEnabled(c_.ops.CheckCdMedia(false)); });
}

void PlayStateMachine::onActionMenuOpened() {
    tryStep([&] { onPlayStateChange(0, c_.WMP1.playState()); });
}
