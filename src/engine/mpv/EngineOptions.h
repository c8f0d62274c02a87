#pragma once

#include "engine/MediaEngine.h"

// What each numbered option of the engine does, and its value before anyone sets it.
// Options not listed here are stored and read back without any effect.
namespace engine_options {

struct Option {
    int id;
    long initial;
    bool changesLayout; // the widget re-sizes itself when the value changes
    const char* meaning;
};

inline constexpr Option table[] = {
    {MediaEngine::OptAutoSize, 1, true, "the engine sizes itself to the picture"},
    {MediaEngine::OptStatusLine, 1, true, "the status line under the control bar is shown"},
    {MediaEngine::OptContextMenu, 1, false, "a right click on the picture pops up the menu"},
    {MediaEngine::OptDoubleClickFullScreen, 1, false,
     "a double click on the picture toggles full screen"},
    {MediaEngine::OptKeyboard, 1, false,
     "space toggles pause and the arrow keys seek while the picture has focus"},
    {MediaEngine::OptVideoBorder, 0, true, "border in pixels around the picture (long value)"},
    {MediaEngine::OptSendOpenState, 1, false, ""},
    {MediaEngine::OptClickToPause, 0, false, ""},
    {MediaEngine::OptSendMouseMove, 0, false, "pointer moves over the picture emit mouseMoved"},
    {MediaEngine::OptSeekBar, 1, false, "the seek bar and the time text are shown"},
    {MediaEngine::OptAutoStart, 1, false, ""},
    {MediaEngine::OptPositionText, 1, false, ""},
    {MediaEngine::OptSendWarnings, 1, false, ""},
    {MediaEngine::OptSendErrors, 1, false, ""},
    {MediaEngine::OptSendPlayState, 1, false, ""},
    {MediaEngine::OptAutoRewind, 1, false, ""},
    {MediaEngine::OptControlBar, 1, true, "the control bar under the picture is shown"},
    {MediaEngine::OptVolumeControl, 1, false, "the volume slider is shown"},
    {MediaEngine::OptPlayPauseButtons, 1, false, "the play/pause and stop buttons are shown"},
};

inline const Option* find(int id) {
    for (const Option& o : table)
        if (o.id == id) return &o;
    return nullptr;
}

} // namespace engine_options
