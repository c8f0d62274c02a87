/*
 * Keeps the menus, the window caption, the one-second tick and continuous or loop play in step
 * with the engine. The engine's play-state, end-of-stream and ready-state events and the timer's
 * tick drive the handlers, while Play, Pause, Stop and Close come from the menus. They share
 * PlayerState: EndOfStreamSeen is set at the end of the stream and used up by the Stopped branch
 * or the tick, Unloading cuts work short, and ExternalFile and DiscMenu keep playback from moving
 * on to the next list entry. The timer stops while playing and restarts in the other handled
 * states, and each play-state change queues what follows with the engine again.
 */
#include "PlayStateMachine.h"

#include "core/CurrentTrack.h"
#include "core/EventYield.h"
#include "core/PlayerState.h"
#include "core/Preferences.h"
#include "core/Product.h"
#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "tracks/TrackStrip.h"

#include <QTimer>

namespace {
// Sets each action's enabled state from a list of pairs, so each state's menu set reads as one
// group.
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
    return preferences_.isOn(Preferences::ContinousPlay);
}
bool PlayStateMachine::loopPlay() const {
    return preferences_.isOn(Preferences::LoopPlay);
}

bool PlayStateMachine::hasNextTrack() const {
    // With 5 entries, index 3 has a next track and index 4 does not; index -1 with a non-empty
    // list counts entry 0 as next.
    return current_.index() < fileList_.count() - 1;
}

void PlayStateMachine::playNextTrack() {
    // Callers check hasNextTrack first, since at() needs the index + 1 entry to exist.
    ops_.ContinueWith(
        paths::join(state_.TrackFolder, fileList_.entries().at(current_.index() + 1)));
}

// What continuous or loop play goes on with at the end of the loaded media, by the tick's
// rules (a replay before the next track); "" for nothing: the media then stop at their end.
QString PlayStateMachine::followingPath() const {
    // Nothing follows while the window is unloading, and the disc's menus decide for themselves
    // when they lead.
    if (state_.Unloading) return {};
    if (state_.DiscMenu) return discMenuFollowing_ ? discMenuFollowing_() : QString();
    const QString file = Steps().value([&] { return engine_.fileName(); }, QString());
    if (file.isEmpty()) return {};
    // Loop play comes before the next track: the loaded file replays whenever loop play is on and
    // continuous play is on or the file came from outside the list.
    if ((continuousPlay() || state_.ExternalFile) && loopPlay()) return file;
    // A file from outside the list never moves on to a list entry.
    if (!state_.ExternalFile && continuousPlay() && hasNextTrack())
        return paths::join(state_.TrackFolder, fileList_.entries().at(current_.index() + 1));
    return {};
}

// The engine opens what follows ahead and goes on to it by itself at the end, without a stop
// (the engine's followed()); an engine that cannot leaves the end to the stopped branch and
// the tick, which then report what goes wrong.
void PlayStateMachine::queueFollowing() {
    const QString path = followingPath();
    tryStep([&] {
        // The path is set only when it differs, so the same following media is not queued again on
        // every state change.
        if (engine_.followingMedia() != path) engine_.setFollowingMedia(path);
    });
}

void PlayStateMachine::setSlotBorder(bool on) {
    const int slot = current_.index();
    // Only slots the strip has can be marked; index -1 or one past kSlots is passed over.
    if (slot >= 0 && slot < TrackStrip::kSlots) current_.mark(slot, on);
}

void PlayStateMachine::onPlayStateChange(int oldState, int newState) {
    auto& m = menu_;
    Steps steps;
    switch (newState) {
    case MediaEngine::Playing:
        if (state_.PlayingFromList) setSlotBorder(true);
        // The tick is not needed while playing; every other handled state restarts it.
        timer_.stop();
        enable({{m.mnuRun, false},
                {m.mnuPause, true},
                {m.mnuStop, true},
                {m.mnuOpen, false},
                {m.mnuPlayVCD, false}});
        // Playing or pausing again clears a stale end-of-stream flag, so a later stop is not taken
        // for the end of the media.
        state_.EndOfStreamSeen = false;
        break;
    case MediaEngine::Paused:
        timer_.start();
        enable({{m.mnuRun, true},
                {m.mnuPause, false},
                {m.mnuStop, true},
                {m.mnuOpen, false},
                {m.mnuPlayVCD, false}});
        state_.EndOfStreamSeen = false;
        break;
    case MediaEngine::Stopped:
        // A Stopped report while already stopped skips this branch, but the queueing and the
        // player options below still run.
        if (oldState == MediaEngine::Stopped) break;
        // Going straight on here needs the end seen, list play, continuous play, a next track and
        // fully ready media; any other end falls to the tick.
        if (state_.EndOfStreamSeen && !state_.ExternalFile && !state_.DiscMenu &&
            continuousPlay() && hasNextTrack() &&
            steps.value([&] { return engine_.readyState(); }, -1) == MediaEngine::ReadyComplete) {
            // Cleared before the next track opens, so the tick does not move on a second time.
            state_.EndOfStreamSeen = false;
            steps.run([&] { playNextTrack(); });
            break;
        }
        state_.EndOfStreamSeen = false;
        timer_.start();
        enable({{m.mnuRun, true},
                {m.mnuPause, false},
                {m.mnuStop, false},
                {m.mnuOpen, true},
                {m.mnuPlayVCD, true}});
        // A stop returns the picture to its default display size.
        steps.run([&] { engine_.setDisplaySize(MediaEngine::SizeDefault); });
        break;
    case MediaEngine::Closed:
        state_.EndOfStreamSeen = false;
        setSlotBorder(false);
        timer_.start();
        break;
    default:
        break;
    }
    // Queued after every change, because the following path depends on the state, the loaded file
    // and the current index.
    queueFollowing();
    const bool fullScreen =
        steps.value([&] { return engine_.displaySize(); }, -1) == MediaEngine::SizeFullScreen;
    // Full screen leaves out the control bar; every other size keeps it.
    if (fullScreen)
        ops_.ReassertPlayerOptions({MediaEngine::OptVolumeControl, MediaEngine::OptStatusLine,
                                    MediaEngine::OptContextMenu, MediaEngine::OptSeekBar,
                                    MediaEngine::OptPlayPauseButtons});
    else
        ops_.ReassertPlayerOptions({MediaEngine::OptControlBar, MediaEngine::OptVolumeControl,
                                    MediaEngine::OptStatusLine, MediaEngine::OptContextMenu,
                                    MediaEngine::OptSeekBar, MediaEngine::OptPlayPauseButtons});
}

void PlayStateMachine::onEndOfStream() {
    // Only a flag; the Stopped branch or the next tick acts on it.
    state_.EndOfStreamSeen = true;
}

void PlayStateMachine::onReadyStateChange(int readyState) {
    Steps steps;
    const QString file = steps.value([&] { return engine_.fileName(); }, QString());
    if (readyState == MediaEngine::ReadyComplete && !file.isEmpty()) {
        const QString caption = productName() + QStringLiteral(" : ") + paths::displayForm(file);
        // The caption is compared first, so a file is added to the recent list once per load and
        // not on every ready event.
        if (window_->windowTitle() != caption) {
            window_->setWindowTitle(caption);
            steps.run([&] { ops_.AddRecentFile(file); });
        }
    } else {
        // Any other ready state, or an empty file name, restores the idle caption and takes the
        // border off the track's slot.
        window_->setWindowTitle(idleCaption());
        setSlotBorder(false);
    }
    ops_.FitWindowToPlayer(true);
}

void PlayStateMachine::onTick() {
    // Stopped on entry and restarted only at the end, and only when no unloading has begun in the
    // meantime.
    timer_.stop();
    auto& s = state_;
    if (s.Unloading) return;
    Steps steps;
    const auto playState = [&] { return steps.value([&] { return engine_.playState(); }, -1); };

    if (s.EndOfStreamSeen && !s.DiscMenu) {
        const int ps = playState();
        // Loop play replays the media when they have ended without playing on, such as with an
        // engine that could not queue them as following media.
        if ((continuousPlay() || s.ExternalFile) && loopPlay() && ps != MediaEngine::Playing &&
            ps != MediaEngine::Paused && ps != MediaEngine::Closed) {
            steps.run([&] { engine_.play(); });
            return;
        }
        // The next track opens unless the media are paused or closed; a failed state read (-1)
        // does not stop it.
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
    const int rs = steps.value([&] { return engine_.readyState(); }, -1);
    // The track list is refreshed while nothing plays and either nothing is ready or the media are
    // stopped or closed.
    if (ps != MediaEngine::Playing &&
        (rs == MediaEngine::ReadyNone || ps == MediaEngine::Stopped || ps == MediaEngine::Closed)) {
        steps.run([&] { ops_.RefreshTrackList(); });
        // If the window began unloading during the refresh, the tick ends without restarting the
        // timer.
        if (unloadingAfterYield(window_, s)) return;
    }
    if (s.Unloading) return;
    // A minimized window is not fitted to the player.
    if (!ops_.isMinimized()) ops_.FitWindowToPlayer(true);
    if (!s.Unloading) timer_.start();
}

void PlayStateMachine::Play() {
    auto& m = menu_;
    // The menu follows the outcome: a failed play leaves Run enabled and Pause and Stop disabled.
    const bool ok = tryStep([&] { engine_.play(); });
    enable({{m.mnuRun, !ok}, {m.mnuPause, ok}, {m.mnuStop, ok}});
}

void PlayStateMachine::Pause() {
    // Run and Pause swap before the call, whatever its outcome.
    menu_.mnuRun->setEnabled(true);
    menu_.mnuPause->setEnabled(false);
    tryStep([&] { engine_.pause(); });
}

void PlayStateMachine::Stop() {
    // All three go off at once; the Stopped state change that follows enables Run again.
    enable({{menu_.mnuRun, false}, {menu_.mnuPause, false}, {menu_.mnuStop, false}});
    tryStep([&] { engine_.stop(); });
}

void PlayStateMachine::Close() {
    state_.ExternalFile = false;
    Steps steps;
    // A failed read counts as "not closed": the media is stopped and unloaded all the same.
    if (steps.value([&] { return engine_.playState(); }, -1) != MediaEngine::Closed) {
        // SuppressError is set before the stop and the empty file name that unload the media.
        state_.SuppressError = true;
        steps.run([&] { engine_.stop(); });
        steps.run([&] { engine_.setFileName(QString()); });
        // If unloading began meanwhile, the menus are left as they are.
        if (unloadingAfterYield(window_, state_)) return;
    }
    auto& m = menu_;
    enable({{m.mnuClose, false}, {m.mnuRun, false}, {m.mnuOpen, true}, {m.mnuPlayVCD, true}});
}

void PlayStateMachine::onFileMenuOpened() {
    Steps steps;
    // Passing 0 as the old state reruns the handler for the current state, so the menus are fresh
    // before the File menu shows.
    steps.run([&] { onPlayStateChange(0, engine_.playState()); });
    const int ps = steps.value([&] { return engine_.playState(); }, -1);
    auto& m = menu_;
    // While playing, Close is on and the open commands are off; otherwise Play VCD follows whether
    // a CD is found.
    if (ps == MediaEngine::Playing)
        enable({{m.mnuClose, true}, {m.mnuOpen, false}, {m.mnuPlayVCD, false}});
    else
        steps.run([&] { m.mnuPlayVCD->setEnabled(ops_.CheckCdMedia(false)); });
}

void PlayStateMachine::onActionMenuOpened() {
    // Same refresh for the Action menu, with any failure left to tryStep.
    tryStep([&] { onPlayStateChange(0, engine_.playState()); });
}
