#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerParts.h"

#include <QCoreApplication>
#include <functional>

class CurrentTrack;
class FileList;
class MediaEngine;
class QTimer;
class QWidget;
class TrackStrip;
struct PlayerState;

// The single road by which media reaches the engine: marks the track's slot when the path
// is a track of the list, stops what is loaded, opens the path and applies the chosen size.
class MediaOpener {
    Q_DECLARE_TR_FUNCTIONS(MediaOpener)

public:
    // The display size last chosen is applied (RunSizeCommand) once the media is open.
    explicit MediaOpener(const PlayerParts& parts)
        : window_(parts.window), state_(parts.state), engine_(parts.engine),
          fileList_(parts.fileList), strip_(parts.strip), current_(parts.current),
          timer_(parts.timer), menu_(parts.menu), ops_(parts.ops) {}

    // Throws Failure when a step before the open fails; the open's own failure is reported.
    void PlayFile(const QString& path);
    // The engine's followed(): `path` took over from the ended media by itself.
    void takeOver(const QString& path);

private:
    void markTrack(const QString& path);
    void reportFailure(const QString& description);
    void applySizeMode();

    QWidget* window_;
    PlayerState& state_;
    MediaEngine& engine_;
    const FileList& fileList_;
    TrackStrip& strip_;
    CurrentTrack& current_;
    QTimer& timer_;
    MainMenu& menu_;
    PlayerOperations& ops_;
};
