#pragma once

#include "core/PlayerContext.h"

// Keeps the main window in step with the engine: its play-state, end-of-stream and
// ready-state events, the one-second tick, the Play, Pause, Stop and Close commands and
// the menus' states when the File or Action menu opens.
class PlayStateMachine {
public:
    explicit PlayStateMachine(PlayerContext& context) : c_(context) {}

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

    // The product name with the major and minor version, " v3.4".
    static QString idleCaption();

private:
    bool continuousPlay() const;
    bool loopPlay() const;
    bool hasNextTrack() const;
    void playNextTrack();
    void setSlotBorder(bool on);

    PlayerContext& c_;
};
