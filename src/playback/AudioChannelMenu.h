#pragma once

#include "core/MainMenu.h"
#include "engine/MediaEngine.h"

class QActionGroup;
class QWidget;

// The Audio Channel menu: Stereo, or the Left or the Right channel alone on both speakers,
// the engine's choice checked. The choice holds for the run and is not stored.
class AudioChannelMenu {
public:
    AudioChannelMenu(QWidget* window, MediaEngine& engine, MainMenu& menu);

    // One of MediaEngine::AudioChannel.
    void choose(int channel);
    // Checks the engine's choice.
    void refresh();

private:
    QWidget* window_;
    MediaEngine& engine_;
    MainMenu& menu_;
    QActionGroup* group_ = nullptr;
};
