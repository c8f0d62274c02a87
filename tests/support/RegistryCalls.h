/*
 * Shorthand helpers that tests use to call the registry functions and to check the hive files on
 * disk. Stamps compare a file's inode and modification time, so a test can tell whether a file was
 * rewritten or replaced. The key and value helpers wrap the ANSI registry calls with fixed
 * arguments and hand back their result codes.
 */
#pragma once

#include "registry/Registry.h"

#include <QByteArray>
#include <QFile>
#include <sys/stat.h>

// The registry's calls as the tests make them, in the tests' own shorthand.
namespace registry_calls {
using namespace winreg;

// Two stamps are equal only when the inode and the modification time match to the nanosecond.
struct Stamp {
    ino_t inode = 0;
    timespec mtime{};
    bool operator==(const Stamp& o) const {
        return inode == o.inode && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

inline Stamp stampOf(const QString& path) {
    // The result of stat is ignored, so for a missing path the stamp keeps the zeroed fields.
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return Stamp{st.st_ino, st.st_mtim};
}

inline HKEY createKey(HKEY root, const char* path, LONG* rc = nullptr) {
    // If the call fails without setting the key, the returned handle stays 0; the result code goes
    // to `rc` only when a pointer is given.
    HKEY key = 0;
    const LONG r = RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr);
    if (rc) *rc = r;
    return key;
}

inline LONG setValue(HKEY key, const char* name, DWORD type, const QByteArray& data) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const unsigned char*>(data.data()),
                          DWORD(data.size()));
}

// Type and data of a value, read the way callers do: size first, then the data.
struct Read {
    LONG rc = 0;
    DWORD type = 0;
    QByteArray data;
};

inline Read readValue(HKEY key, const char* name) {
    Read r;
    DWORD size = 0;
    // The first call passes no buffer, so it only fills in the type and the size; if it fails,
    // `data` stays empty and `rc` holds that failure.
    r.rc = RegQueryValueExA(key, name, nullptr, &r.type, nullptr, &size);
    if (r.rc != ERROR_SUCCESS) return r;
    r.data = QByteArray(qsizetype(size), '\0');
    // The second call fills the buffer but passes no type pointer, so `type` keeps what the first
    // call reported.
    r.rc = RegQueryValueExA(key, name, nullptr, nullptr,
                            reinterpret_cast<unsigned char*>(r.data.data()), &size);
    return r;
}

} // namespace registry_calls

using namespace registry_calls;
