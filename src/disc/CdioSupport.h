#pragma once

#include <QString>
#include <mutex>

// What every user of libcdio in this folder shares. libcdio prints its warnings to stderr
// unless it has a log handler, and it sets up its driver table on first use, which is not
// safe to race between threads.
namespace cdiosupport {

// Installs the quiet log handler and sets libcdio up, once per process.
void init();

// Held while an image is opened. libcdio's sheet parsers keep their place in the sheet in a
// static (strtok), and its logger takes two threads logging at once for a recursion and
// aborts the program: images are opened one at a time.
std::unique_lock<std::mutex> openingLock();

// The last warning or error libcdio logged on this thread, cleared by the call.
QString takeLastMessage();

// The first assertion libcdio failed on this thread since the last call, cleared by the
// call; "" when none failed. libcdio's own handler aborts the program on one; ours returns,
// and libcdio then carries on with what it found inconsistent, so the caller must give up
// the handle whose call failed it.
QString takeFailedAssertion();

} // namespace cdiosupport
