#pragma once

#include "core/PlayerState.h"

class QWidget;

// The yield of the player's handlers: lets pending events run (engine events, timer ticks,
// commands, a close of the window) and answers whether the main window is unloading now.
// The window is `window`, the owner of `state`; one deleted during the yield counts as
// unloading, and its state is not read. A handler stops its work on true.
[[nodiscard]] bool unloadingAfterYield(const QWidget* window, const PlayerState& state);
