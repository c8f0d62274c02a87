#pragma once

#include <QElapsedTimer>
#include <QTimer>

// How long the window's event loop goes without answering while it lives: a timer ticks
// every 20 ms, and the longest time between two ticks is kept. A liveness check, not a
// measure of speed: a window that stands still for seconds shows here.
class LoopWatch {
public:
    LoopWatch() {
        clock_.start();
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = qMax(longest_, now - last_);
            last_ = now;
        });
        timer_.start();
    }
    // The longest wait so far, in milliseconds, the one still running included.
    qint64 longestMs() const { return qMax(longest_, clock_.elapsed() - last_); }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};
