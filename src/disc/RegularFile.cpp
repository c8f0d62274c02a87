/*
 * Opens a path read-only and without blocking, keeping the descriptor only if fstat shows a
 * regular file, so a FIFO or device is refused before any read can wait on it. readAt then reads
 * by position with pread, and require runs the same check with stat without opening anything.
 * Every error becomes a Failure whose message carries the system's text from strerror.
 */
#include "RegularFile.h"

#include "platform/Failure.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

Failure notRegular(const QString& what) {
    return Failure(
        QCoreApplication::translate("RegularFile", "%1 is not a regular file.").arg(what));
}

} // namespace

RegularFile::RegularFile(const QString& path) : path_(path) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    fd_ = ::open(paths::toNative(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) {
        // Saved at once, because the translation and string calls that follow may change errno.
        const int error = errno;
        throw Failure(QCoreApplication::translate("RegularFile", "Cannot open %1: %2")
                          .arg(path, systemError(error)));
    }
    struct stat st {};
    // A constructor that throws gets no destructor call, so the descriptor is closed here before
    // the throw.
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw notRegular(path);
    }
    size_ = qint64(st.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

QByteArray RegularFile::readAt(qint64 offset, qint64 length) const {
    QByteArray out(length, '\0');
    qint64 done = 0;
    while (done < length) {
        const ssize_t n =
            ::pread(fd_, out.data() + done, size_t(length - done), off_t(offset + done));
        if (n < 0 && errno == EINTR) continue;
        // pread may return fewer bytes than asked, and the loop goes on from `done`. A return of 0
        // means the file ends early: for a 100-byte file, readAt(90, 20) reads 10 bytes, then gets
        // 0 and throws.
        if (n <= 0) {
            const int error = n < 0 ? errno : 0;
            throw Failure(QCoreApplication::translate("RegularFile", "Cannot read %1%2")
                              .arg(path_, error ? QStringLiteral(": ") + systemError(error)
                                                : QCoreApplication::translate("RegularFile",
                                                                              ": it ends early")));
        }
        done += n;
    }
    return out;
}

void RegularFile::require(const QString& path, const QString& what) {
    struct stat st {};
    if (::stat(paths::toNative(path).constData(), &st) != 0) {
        const int error = errno;
        // ENOTDIR means part of the path is not a folder, and it counts as missing, like ENOENT.
        if (error == ENOENT || error == ENOTDIR)
            throw Failure(QCoreApplication::translate("RegularFile", "%1 is missing.").arg(what));
        throw Failure(QCoreApplication::translate("RegularFile", "%1 cannot be read: %2")
                          .arg(what, systemError(error)));
    }
    if (!S_ISREG(st.st_mode)) throw notRegular(what);
}
