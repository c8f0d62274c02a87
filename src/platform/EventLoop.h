#pragma once

// Lets pending events (engine events, timer ticks, commands) run before the caller goes on.
// It knows no window: a caller that has one asks right after it whether the window is closing.
void yieldToEventLoop();
