#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

// What the program tells the engine about paths that the engine cannot know by itself:
// given to each engine when it is made, so two engines never share them.
struct EngineHooks {
    // Maps a path given to open() to what mpv loads. A path mapped to something other than
    // itself is served by a custom stream (a file inside a disc image, a device track) and
    // is not checked on the file system. Empty: every path loads as itself.
    std::function<QString(const QString&)> urlForPath;

    // The libavformat container a path holds when that is known without probing it ("" when
    // it is not). Probing fills a 10 MB buffer from the stream and is the largest allocation
    // of a file's start. Empty: every file is probed.
    std::function<QByteArray(const QString&)> containerForPath;

    // The chapters a path has that the engine cannot read from the stream itself (a disc
    // track's entry points), as start times in seconds; none to take the stream's own.
    // Empty: every file has the stream's chapters.
    std::function<QList<double>(const QString&)> chaptersForPath;
};
