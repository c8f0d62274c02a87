#include "HiveFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace winreg::hive {
namespace {

// Holds an exclusive flock on a lock file beside the hive for as long as it lives. The
// hive itself cannot carry the lock: every save replaces it with a new file.
class FileLock {
public:
    explicit FileLock(const QString& path) {
        fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) return;
        int rc;
        do
            rc = ::flock(fd_, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    ~FileLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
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
    if (valid_ && now == stamp_) return Load::Ok;

    tree_ = Key();
    corrupt_ = false;
    stamp_ = now;
    valid_ = true;
    if (!now.exists) return Load::Ok;

    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) {
        // Replaced between the stat and the open: look again next time.
        valid_ = false;
        return file.exists() ? Load::Unreadable : Load::Ok;
    }
    // The stamp of the file actually read, in case it was replaced after the stat.
    stamp_ = stampOf(path_, file.handle());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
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
    if (!lock.held()) return ERROR_ACCESS_DENIED;

    if (refresh(true) == Load::Unreadable) return ERROR_ACCESS_DENIED;
    // A damaged hive that could not be moved aside must not be overwritten.
    if (corrupt_) return ERROR_REGISTRY_IO_FAILED;

    bool changed = false;
    LONG rc = change(tree_, changed);
    if (rc == ERROR_SUCCESS && changed) rc = save(write(tree_, rootName_));
    if (rc != ERROR_SUCCESS) valid_ = false; // the copy may no longer match the file
    return rc;
}

LONG HiveFile::save(const QByteArray& text) {
    // A symbolic link to the hive (dotfile managers) stays a link; its target is replaced.
    const QFileInfo info(path_);
    const QString target = info.isSymLink() ? info.symLinkTarget() : path_;
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray tmp =
        QFile::encodeName(target + QStringLiteral(".tmp-") + QString::number(::getpid()));

    ::unlink(tmp.constData()); // left by a crashed run of a process with our id
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return codeForErrno(errno);
    struct stat old {};
    if (::stat(QFile::encodeName(target).constData(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmp.constData(), QFile::encodeName(target).constData()) != 0) {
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
