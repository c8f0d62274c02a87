#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerParts.h"

#include <functional>
#include <utility>

class CurrentTrack;
class FileList;
class MediaEngine;
class Preferences;
class QTimer;
class QWidget;
struct PlayerState;

// Keeps the main window in step with the engine: its play-state, end-of-stream and
// ready-state events, the one-second tick, the Play, Pause, Stop and Close commands and
// the menus' states when the File or Action menu opens.
class PlayStateMachine {
public:
    // `preferences` says whether continuous and loop play are on; the parts' operations are
    // the other subsystems' that the events lead to.
    PlayStateMachine(const PlayerParts& parts, const Preferences& preferences)
        : window_(parts.window), state_(parts.state), engine_(parts.engine),
          fileList_(parts.fileList), current_(parts.current), preferences_(preferences),
          timer_(parts.timer), menu_(parts.menu), ops_(parts.ops) {}

    void onPlayStateChange(int oldState, int newState);
    void onEndOfStream();
    void onReadyStateChange(int readyState);
    void onTick();

    void Play();
    void Pause();
    void Stop();
    void Close();

    void onFileMenuOpened();
    void onActionMenuOpened();

    // Tells the engine what follows the loaded media at their end, as continuous and loop play
    // would go on; run at every play-state change and when the preferences change.
    void queueFollowing();
    // What the disc's menus go on with when they lead playback ("" for nothing).
    void setDiscMenuFollowing(std::function<QString()> following) {
        discMenuFollowing_ = std::move(following);
    }

    // The product name with the major and minor version, " v3.4".
    static QString idleCaption();

private:
    bool continuousPlay() const;
    bool loopPlay() const;
    bool hasNextTrack() const;
    QString followingPath() const;
    void playNextTrack();
    void setSlotBorder(bool on);

    QWidget* window_;
    PlayerState& state_;
    MediaEngine& engine_;
    const FileList& fileList_;
    CurrentTrack& current_;
    const Preferences& preferences_;
    QTimer& timer_;
    MainMenu& menu_;
    PlayerOperations& ops_;
    std::function<QString()> discMenuFollowing_;
};
