#pragma once

#include "EngineHooks.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct mpv_handle;

// Files on a disc (an optical drive or a disc image) reach mpv through a stream of our own,
// since their Form 2 sectors cannot be read through a mounted file system.
namespace discstream {

// Registers the "orvanedisc://" protocol on an mpv handle, before any file is loaded.
void registerOn(mpv_handle* mpv);

// The address mpv loads for `path`: the protocol for a path below a disc root, the path
// itself otherwise.
QString urlFor(const QString& path);

// The container `path` holds when it is known without reading it: "mpeg" (an MPEG program
// stream) for a Video CD or Super Video CD track or segment item on a disc, "" otherwise.
QByteArray containerFor(const QString& path);

// The chapters of a track on a disc: its entry points, at the times their pictures carry,
// counted as the engine counts the track's position; none for anything else or when they
// cannot be read.
QList<double> chaptersFor(const QString& path);

// The three above as the engine takes them.
EngineHooks engineHooks();

} // namespace discstream
