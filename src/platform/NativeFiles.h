#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Looks at the file system through the bytes of each name (paths::toNative), so that a name
// that is not valid UTF-8 is found: QFileInfo and QDir decode and encode names themselves
// and lose such bytes.
namespace nativefiles {

struct Status {
    bool exists = false;
    bool isFile = false; // a regular file, after following links
    bool isFolder = false;
    bool readable = false; // by this process
    qint64 size = 0;
};

// What `path` names, following links; all false when there is nothing (or it cannot be
// looked at). `error`, when given, gets errno of a failed look-up, else 0.
Status status(const QString& path, int* error = nullptr);

// The names in `folder` ("." and ".." left out), unsorted; nothing when the folder cannot
// be read, with errno in `error` when given.
std::optional<QStringList> names(const QString& folder, int* error = nullptr);

// The name in `folder` that equals `name` in any letter case, the exact spelling first; ""
// when there is none.
QString nameInAnyCase(const QString& folder, const QString& name);

// The path that Qt's lossy decoding turned into `path` (each byte that is not valid UTF-8
// replaced by U+FFFD), as a path that opens: each name of it holding U+FFFD that does not
// exist is matched against the names of its folder as Qt decodes them, and taken when
// exactly one matches. `path` itself when it exists or nothing matches. For what Qt's own
// widgets hand back, such as the open dialog's choice.
QString recover(const QString& path);

} // namespace nativefiles
