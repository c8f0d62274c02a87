#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Another process (util-linux flock) holding the exclusive flock on a file until release(),
// for 15 s at the most: code that waits for the lock as long as it is held gets it then,
// and the test that expected otherwise fails instead of hanging.
class HeldLock {
public:
    explicit HeldLock(const QString& file) : file_(file) {
        // -o: the lock stays with flock itself, so killing it lets the lock go at once.
        process_.setStandardInputFile(QProcess::nullDevice());
        process_.setStandardOutputFile(QProcess::nullDevice());
        process_.setStandardErrorFile(QProcess::nullDevice());
        process_.start(QStringLiteral("flock"),
                       {QStringLiteral("-o"), file, QStringLiteral("sleep"), QStringLiteral("15")});
        if (!process_.waitForStarted()) return;
        const QDeadlineTimer deadline(10000);
        while (!heldByAnother() && process_.state() == QProcess::Running && !deadline.hasExpired())
            QThread::msleep(20);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    bool held() const { return process_.state() == QProcess::Running && heldByAnother(); }

    void release() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished();
    }

private:
    // Whether a lock of our own on the file would have to wait.
    bool heldByAnother() const {
        const int fd = ::open(QFile::encodeName(file_).constData(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
        ::close(fd);
        return busy;
    }

    QString file_;
    QProcess process_;
};
