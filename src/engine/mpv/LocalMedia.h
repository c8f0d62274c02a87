#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the engine may open of the local file system: regular files only, handed to mpv so
// that no name is ever read as a protocol.
namespace localmedia {

// Throws Failure, with the reason, unless `path` names a readable regular file: a folder,
// a FIFO, a device or a socket would leave mpv waiting or reading something else.
void checkPlayable(const QString& path);

// The largest subtitle file the player loads. A film's subtitles in text are well under a
// megabyte (two hours of dialogue take about 100 kB; styled .ass files with karaoke timing
// a few MB at most); one past this is no subtitle, and mpv would read, lay out and keep
// all of it, holding up the window for seconds and taking gigabytes.
inline constexpr qint64 kLargestSubtitle = 10 * 1024 * 1024;

// The longest line a subtitle file may hold. A subtitle's line is a few dozen characters (an
// .ass line with styling a few hundred); one of megabytes is laid out again by mpv for
// every frame it shows on, slowing every answer to seconds.
inline constexpr qint64 kLongestSubtitleLine = 64 * 1024;

// Why the file at `path`, a readable regular file, is no subtitle file the player loads: too
// large, or holding a line longer than kLongestSubtitleLine; "" when it may be loaded.
QString subtitleRefusal(const QString& path);

// Throws Failure, with the reason, unless `path` names a readable regular file that
// subtitleRefusal() lets through.
void checkSubtitle(const QString& path);

// What mpv is told to load for a local file: its absolute path, which starts with "/", so
// that a name like "http:/x.mpg" or "av://y" that exists here opens the file.
QByteArray mpvPath(const QString& path);

// The subtitle files beside a media file, then in a Subs or Subtitles folder beside it (same
// base name; .srt, .ass, .ssa, .vtt, .sub in any letter case), regular files only: mpv's own search
// would open a FIFO of that name and wait on it forever. Those subtitleRefusal() refuses are
// left out too, and listed in `refused` when it is given.
QStringList subtitlesBeside(const QString& path, QStringList* refused = nullptr);

} // namespace localmedia
