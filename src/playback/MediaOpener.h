#pragma once

#include "core/PlayerContext.h"

// The single road by which media reaches the engine: marks the track's slot when the path
// is a track of the list, stops what is loaded, opens the path and applies the chosen size.
class MediaOpener {
public:
    explicit MediaOpener(PlayerContext& context) : c_(context) {}

    // Throws Failure when a step before the open fails; the open's own failure is reported.
    void PlayFile(const QString& path);

private:
    void markTrack(const QString& path);
    void reportFailure(const QString& description);
    void applySizeMode();

    PlayerContext& c_;
};
