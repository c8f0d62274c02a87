#pragma once

// libmpv is opened by the player itself, not by the dynamic linker before main(): with the
// two hundred libraries it brings in, binding it cost every start tens of milliseconds before
// main(), when nothing else can run. Opened on a thread of its own, it loads while Qt starts.
// MpvLibrary.cpp defines every mpv_* function the player calls, with libmpv's own
// signatures; each forwards to libmpv's function, which the first call waits for.
// Should libmpv or one of the functions be missing, the calls fail as libmpv's would:
// mpv_create() gives no handle, and the engine reports that it could not be started.
//
// Environment: ORVANE_PLAYER_LIBMPV, if set, names the library opened instead of libmpv
// (tests name a missing one).
namespace mpv_library {

// Starts opening libmpv on a thread of its own and returns at once, so that it loads while
// the window is being made.
void preload();

// Whether libmpv and every function the player calls are there; waits for the load.
bool loaded();

} // namespace mpv_library
