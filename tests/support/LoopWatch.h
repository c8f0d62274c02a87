#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QtGlobal>

// How long the window's event loop goes without answering while it lives: a timer ticks
// every 20 ms, and the longest time between two ticks is kept. The tests print it (see
// report()); bench/responsiveness.sh holds it against its goal, as a loaded machine makes
// any bound in a test a coin toss.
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
    // One line the bench reads: "longest wait of the event loop: <ms> ms (<what>)".
    void report(const QString& what) const {
        qInfo("longest wait of the event loop: %lld ms (%s)", static_cast<long long>(longestMs()),
              qPrintable(what));
    }

private:
    QElapsedTimer clock_;
    QTimer timer_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};
