#pragma once

#include <QString>

// Pictures of media files for the desktop's remote control, kept in the user's cache folder
// (art/ in it) under a name made from the file's identity, so that each is written once and
// a changed file gets a new one.
namespace cover_art {

// The largest embedded picture taken; a larger one is left in the file.
inline constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

// The folder the pictures are kept in.
QString folder();

// The name a picture of the regular file at `path` is kept under, without its extension: a
// hash of the file's path, device, inode, size and time. "" for anything but a regular file.
QString keyOf(const QString& path);

// The embedded cover of the regular file at `path` (an attached picture: JPEG, PNG, BMP,
// GIF or WebP, at most kMaxBytes), as a file in the cache folder, written there unless it
// is there already; "" when the file holds none or cannot be read. It reads the file: call
// it off the UI thread.
QString coverOf(const QString& path);

} // namespace cover_art
