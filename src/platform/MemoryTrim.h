#pragma once

class QObject;

namespace memory_trim {

// Keeps the program's threads to two heaps, and blocks of a megabyte or more out of them,
// before any thread starts. glibc would give libmpv's and FFmpeg's threads up to eight
// heaps per core, a new demuxer thread with every file that follows another getting one of
// its own; each holds freed pages the others cannot reuse. And it would keep large blocks
// freed in the heaps once one has been freed (a raised mmap threshold) until the next trim.
// Under loop play this takes the player's anonymous memory from 50-80 MB, moving in 10 MB
// steps, to a steady 20 MB. MALLOC_ARENA_MAX and MALLOC_MMAP_THRESHOLD_ in the environment
// still decide where they are set.
void limitHeaps();

// Hands the memory that the program has freed back to the system once a minute, for as
// long as `owner` lives.
void everyMinute(QObject* owner);

} // namespace memory_trim
