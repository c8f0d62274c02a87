#pragma once

// Lets pending events (engine events, timer ticks, commands) run before the caller goes on.
// Callers test their window's closing flag right after it.
void yieldToEventLoop();
