#pragma once

#include <QByteArray>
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
};
