#include "MemoryTrim.h"

#include <QTimer>
#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void memory_trim::limitHeaps() {
#if defined(__GLIBC__)
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX")) mallopt(M_ARENA_MAX, 2);
    // A fixed threshold also stops glibc from raising it after each large block freed
    // (up to 32 MB), after which blocks of megabytes that each opening takes for a moment
    // stay in the heaps until the next trim: 10 MB steps up and down under loop play.
    if (!qEnvironmentVariableIsSet("MALLOC_MMAP_THRESHOLD_")) mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

// glibc keeps the pages of what is freed inside its heaps (up to eight per core; libmpv's
// and FFmpeg's threads mostly get one each) and gives back only a free stretch at a
// heap's very end. A player left running, looping a track, ends up holding ever more such
// pages between blocks still in use, a little at each replay. malloc_trim gives back
// every whole free page of every heap; done once a minute it costs about a millisecond.
void memory_trim::everyMinute(QObject* owner) {
#if defined(__GLIBC__)
    auto* timer = new QTimer(owner);
    timer->setTimerType(Qt::VeryCoarseTimer);
    QObject::connect(timer, &QTimer::timeout, [] { malloc_trim(0); });
    timer->start(60 * 1000);
#else
    (void)owner;
#endif
}
