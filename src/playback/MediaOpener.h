#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"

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
    using SizeRunner = std::function<void(PlayerOperations::SizeCommand)>;

    // `runSizeCommand` applies the display size last chosen once the media is open.
    MediaOpener(QWidget* window, PlayerState& state, MediaEngine& engine, const FileList& File1,
                TrackStrip& strip, CurrentTrack& current, QTimer& Timer1, MainMenu& menu,
                SizeRunner runSizeCommand)
        : window_(window), state_(state), engine_(engine), fileList_(File1), strip_(strip),
          current_(current), timer_(Timer1), menu_(menu),
          runSizeCommand_(std::move(runSizeCommand)) {}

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
    SizeRunner runSizeCommand_;
};
