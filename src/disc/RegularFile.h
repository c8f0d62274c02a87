#pragma once

#include <QByteArray>
#include <QString>

// A file the disc layer reads itself (a sheet, the end of a Nero image), opened so that
// anything but a regular file is refused before a read can block on it: a FIFO named by a
// sheet would wait for a writer for ever.
class RegularFile {
public:
    // Opens `path` (following links); throws Failure when it is missing, cannot be opened
    // or is not a regular file.
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    qint64 size() const { return size_; }

    // `length` bytes from `offset`; throws Failure when they cannot all be read.
    QByteArray readAt(qint64 offset, qint64 length) const;

    // Throws Failure, as the constructor does, unless `path` names a regular file; opens
    // nothing. `what` names the file in the message ("The disc image", "The file \"x\"
    // named in y").
    static void require(const QString& path, const QString& what);

private:
    QString path_;
    int fd_ = -1;
    qint64 size_ = 0;
};
