#pragma once

class QObject;

namespace memory_trim {

// Keeps the program's threads to two heaps, before any thread starts. glibc would give
// libmpv's and FFmpeg's threads up to eight heaps per core, a new demuxer thread with every
// file that follows another getting one of its own; each holds freed pages the others
// cannot reuse. Two heaps halve the memory a playing film takes and keep loop play from
// growing; the threads seldom allocate at the same moment, so they hardly wait on each other.
// MALLOC_ARENA_MAX in the environment still decides where it is set.
void limitHeaps();

// Hands the memory that the program has freed back to the system once a minute, for as
// long as `owner` lives.
void everyMinute(QObject* owner);

} // namespace memory_trim
