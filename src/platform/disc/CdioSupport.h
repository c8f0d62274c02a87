#pragma once

#include <QString>

// What every user of libcdio in this folder shares. libcdio prints its warnings to stderr
// unless it has a log handler, and it sets up its driver table on first use, which is not
// safe to race between threads.
namespace cdiosupport {

// Installs the quiet log handler and sets libcdio up, once per process.
void init();

// The last warning or error libcdio logged on this thread, cleared by the call.
QString takeLastMessage();

} // namespace cdiosupport
