#include "HiveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace winreg::hive {
namespace {

// How long a change waits for another process that holds the hive's lock, unless the
// thread says otherwise: a save must not wait for as long as some other program keeps it.
constexpr std::chrono::milliseconds kLockPatience{2000};
thread_local std::chrono::milliseconds lockPatience = kLockPatience;

enum class LockState { Held, Busy, Failed };

// Takes the exclusive flock on `fd`, waiting at most `patience`. The wait is a blocking
// flock in a thread of its own, on a second descriptor of the same open file: a blocked
// flock is woken when the lock is let go, where polling would mostly miss the moment
// between two saves of a busy writer. A waiter given up on stays blocked until the lock
// is let go (or the process ends), then closes its descriptor, which frees the lock again
// once ours is closed too.
LockState lockWithin(int fd, std::chrono::milliseconds patience) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return LockState::Held;
    if (errno != EWOULDBLOCK && errno != EINTR) return LockState::Failed;
    if (patience <= std::chrono::milliseconds::zero()) return LockState::Busy;
    const int spare = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (spare < 0) return LockState::Failed;

    struct Wait {
        std::mutex mutex;
        std::condition_variable changed;
        bool done = false;
        bool held = false;
    };
    const auto wait = std::make_shared<Wait>();
    try {
        std::thread([wait, spare] {
            int rc;
            do
                rc = ::flock(spare, LOCK_EX);
            while (rc != 0 && errno == EINTR);
            ::close(spare);
            const std::lock_guard guard(wait->mutex);
            wait->done = true;
            wait->held = rc == 0;
            wait->changed.notify_all();
        }).detach();
    } catch (const std::system_error&) {
        ::close(spare);
        return LockState::Failed;
    }
    std::unique_lock guard(wait->mutex);
    if (!wait->changed.wait_for(guard, patience, [&] { return wait->done; }))
        return LockState::Busy;
    return wait->held ? LockState::Held : LockState::Failed;
}

// Holds an exclusive flock on a lock file beside the hive for as long as it lives. The
// hive itself cannot carry the lock: every save replaces it with a new file.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        // The lock file is ours alone: never a link, never anything but a regular file.
        fd_ = ::open(QFile::encodeName(path).constData(),
                     O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (fd_ < 0) return;
        struct stat st {};
        if (::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) state_ = lockWithin(fd_, lockPatience);
        if (state_ != LockState::Held) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return state_ == LockState::Held; }
    bool busy() const { return state_ == LockState::Busy; }

private:
    int fd_ = -1;
    LockState state_ = LockState::Failed;
};

LONG codeForErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return ERROR_ACCESS_DENIED;
    default:
        return ERROR_REGISTRY_IO_FAILED;
    }
}

bool writeAll(int fd, const QByteArray& bytes) {
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= n;
    }
    return true;
}

bool readAll(int fd, QByteArray* bytes) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes->append(buffer, qsizetype(n));
    }
}

// Whether the file may be replaced by a save. Root may write anything, so the permission
// bits count as well: a hive that its owner made read-only stays as it is.
bool mayReplace(const QByteArray& path, const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 &&
           ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) == 0;
}

// Without this the rename itself may not survive a power cut.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

HiveFile::HiveFile(QString path, QByteArray rootName, bool writable)
    : path_(std::move(path)), rootName_(std::move(rootName)), writable_(writable) {}

HiveFile::Stamp HiveFile::stampOf(const QString& path, int fd) {
    struct stat st {};
    Stamp s;
    const int rc = fd >= 0 ? ::fstat(fd, &st) : ::stat(QFile::encodeName(path).constData(), &st);
    if (rc != 0) return s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.device = qint64(st.st_dev);
    s.inode = qint64(st.st_ino);
    s.size = qint64(st.st_size);
    s.mtimeSec = qint64(st.st_mtim.tv_sec);
    s.mtimeNsec = qint64(st.st_mtim.tv_nsec);
    return s;
}

const Key& HiveFile::read() {
    refresh(false);
    return tree_;
}

HiveFile::Load HiveFile::refresh(bool locked) {
    const Stamp now = stampOf(path_);
    // Under the lock a damaged hive is looked at again: it may have stayed in place only
    // because another process held the lock when it was first read.
    if (valid_ && now == stamp_ && !(locked && corrupt_)) return Load::Ok;

    tree_ = Key();
    corrupt_ = false;
    stamp_ = now;
    valid_ = true;
    // Only a regular file is read: a FIFO would block the open and the read, a device
    // might never end. Anything else holds no preferences, and saves leave it alone.
    if (!now.exists || !now.regular) return Load::Ok;

    const int fd =
        ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Replaced between the stat and the open: look again next time.
        valid_ = false;
        return errno == ENOENT ? Load::Ok : Load::Unreadable;
    }
    // The stamp of the file actually opened, in case it was replaced after the stat.
    stamp_ = stampOf(path_, fd);
    if (!stamp_.regular) {
        ::close(fd);
        return Load::Ok;
    }
    QByteArray bytes;
    const bool complete = readAll(fd, &bytes);
    ::close(fd);
    if (!complete) {
        valid_ = false;
        return Load::Unreadable;
    }
    if (auto parsed = parse(bytes, rootName_)) {
        tree_ = std::move(*parsed);
        return Load::Ok;
    }

    corrupt_ = true;
    if (!writable_) return Load::Ok;
    if (!locked) {
        // Only with the lock held can we be sure that the damaged file is still the hive
        // and not a good one saved by another player a moment ago.
        const FileLock lock(path_ + QStringLiteral(".lock"));
        if (!lock.held()) return Load::Ok;
        valid_ = false;
        return refresh(true);
    }
    if (setAside()) {
        corrupt_ = false;
        stamp_ = Stamp();
    }
    return Load::Ok;
}

bool HiveFile::setAside() {
    const QString base = path_ + QStringLiteral(".corrupt-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = base;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    return ::rename(QFile::encodeName(path_).constData(), QFile::encodeName(aside).constData()) ==
           0;
}

LONG HiveFile::modify(const Change& change) {
    if (!writable_) return ERROR_ACCESS_DENIED;
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) return ERROR_ACCESS_DENIED;
    const FileLock lock(path_ + QStringLiteral(".lock"));
    if (lock.busy()) return ERROR_LOCK_VIOLATION;
    if (!lock.held()) return ERROR_ACCESS_DENIED;

    if (refresh(true) == Load::Unreadable) return ERROR_ACCESS_DENIED;
    // A damaged hive that could not be moved aside must not be overwritten.
    if (corrupt_) return ERROR_REGISTRY_IO_FAILED;
    if (stamp_.exists && !stamp_.regular) return ERROR_ACCESS_DENIED;

    bool changed = false;
    LONG rc = change(tree_, changed);
    if (rc == ERROR_SUCCESS && changed) rc = save(write(tree_, rootName_));
    if (rc != ERROR_SUCCESS) valid_ = false; // the copy may no longer match the file
    return rc;
}

LONG HiveFile::saveTarget(QByteArray* target, struct stat* st) const {
    const QByteArray path = QFile::encodeName(path_);
    if (::lstat(path.constData(), st) != 0) {
        if (errno != ENOENT) return codeForErrno(errno);
        *target = path; // the first save makes the hive
        return ERROR_SUCCESS;
    }
    *target = path;
    if (S_ISLNK(st->st_mode)) {
        // A link (dotfile managers keep the hive elsewhere) stays a link, and so does each
        // link of a chain: the file at its end is replaced. A dangling link or a loop
        // leaves nothing that we could replace.
        char* real = ::realpath(path.constData(), nullptr);
        if (!real) return ERROR_ACCESS_DENIED;
        *target = real;
        std::free(real);
        if (::stat(target->constData(), st) != 0) return ERROR_ACCESS_DENIED;
    }
    // A FIFO, a device or a folder in the hive's place is the user's, not ours to replace.
    if (!S_ISREG(st->st_mode) || !mayReplace(*target, *st)) return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

LONG HiveFile::save(const QByteArray& text) {
    QByteArray target;
    struct stat old {};
    if (const LONG rc = saveTarget(&target, &old)) return rc;
    const bool replacing = old.st_mode != 0;
    const QString folder = QFileInfo(QFile::decodeName(target)).absolutePath();
    const QByteArray tmp = target + ".tmp-" + QByteArray::number(::getpid());

    ::unlink(tmp.constData()); // left by a crashed run of a process with our id
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return codeForErrno(errno);
    if (replacing) {
        // The new file takes the place of the old one with its mode and, where we may give
        // it (root saving a user's hive), its owner.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
            ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Not ours to give: the hive becomes ours, as any save by another user would.
        }
        ::fchmod(fd, old.st_mode & 07777);
    }

    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmp.constData(), target.constData()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(tmp.constData());
        return codeForErrno(error);
    }
    syncFolder(folder);
    stamp_ = stampOf(path_);
    valid_ = true;
    corrupt_ = false;
    return ERROR_SUCCESS;
}

} // namespace winreg::hive

namespace winreg {

LockPatience::LockPatience(std::chrono::milliseconds patience) : previous_(hive::lockPatience) {
    hive::lockPatience = patience;
}

LockPatience::~LockPatience() {
    hive::lockPatience = previous_;
}

std::chrono::milliseconds LockPatience::current() {
    return hive::lockPatience;
}

} // namespace winreg
