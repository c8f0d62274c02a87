#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"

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
    // `preferences` says whether continuous and loop play are on; `ops` are the other
    // subsystems' operations that the events lead to.
    PlayStateMachine(QWidget* window, PlayerState& state, MediaEngine& engine,
                     const FileList& File1, CurrentTrack& current, const Preferences& preferences,
                     QTimer& Timer1, MainMenu& menu, PlayerOperations& ops)
        : window_(window), state_(state), engine_(engine), fileList_(File1), current_(current),
          preferences_(preferences), timer_(Timer1), menu_(menu), ops_(ops) {}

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
