#pragma once

#include "HiveTree.h"
#include "Registry.h"

#include <QString>
#include <functional>
#include <sys/stat.h>

namespace winreg::hive {

// One hive file. Reads come from a copy that is re-read only when the file on disk is
// another one (a different inode, size or modification time). Only a regular file (or a
// link to one) is a hive: anything else reads as empty and is never written. Changes are
// made one at a time under an exclusive lock on `<hive>.lock`, to the hive as it is on
// disk at that moment, and saved through a temporary file beside the file at the end of
// the hive's links that is flushed and renamed over it. A hive that we may not write
// (its permission bits say so) is left as it is.
class HiveFile {
public:
    HiveFile(QString path, QByteArray rootName, bool writable);

    const QString& path() const { return path_; }
    bool writable() const { return writable_; }

    // The hive as the file holds it now; empty when the file is missing, unreadable or
    // damaged. A damaged hive that we may write is renamed aside to
    // `<hive>.corrupt-<date>-<time>` so that no later save overwrites it.
    const Key& read();

    // `change` returns a result code and tells whether it changed anything; the hive is
    // saved only when it succeeded and did. Returns its code, or the failure to save;
    // ERROR_LOCK_VIOLATION when another process held the lock for longer than we wait.
    using Change = std::function<LONG(Key& root, bool& changed)>;
    LONG modify(const Change& change);

private:
    struct Stamp {
        bool exists = false;
        bool regular = false;
        qint64 device = 0, inode = 0, size = 0, mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const Stamp&) const = default;
    };
    enum class Load { Ok, Unreadable };

    Load refresh(bool locked);
    bool setAside();
    LONG save(const QByteArray& text);
    // The file that a save replaces, with its stat: the hive or the regular file at the
    // end of its links; the hive's own path when there is none yet.
    LONG saveTarget(QByteArray* target, struct stat* st) const;
    // Of the open file fd when given, else of the file at path.
    static Stamp stampOf(const QString& path, int fd = -1);

    QString path_;
    QByteArray rootName_;
    bool writable_;
    Key tree_;
    Stamp stamp_;
    bool valid_ = false;   // tree_ is what the file with stamp_ holds
    bool corrupt_ = false; // the file with stamp_ is damaged and still in place
};

} // namespace winreg::hive
