#pragma once

#include "engine/MediaEngine.h"

#include <QString>

struct MpvCore;

// The finer controls of playback: the A-B loop, frame steps, screenshots, the sound's delay
// and deinterlacing. Each goes to mpv as a property or a command; the loop belongs to the
// media loaded, the rest holds across files.
class MpvControls {
public:
    explicit MpvControls(MpvCore& core) : core_(core) {}

    // Sets on a new session what holds across files (deinterlacing).
    void start();
    // New media: their loop is unset.
    void reset();

    MediaEngine::LoopPoints loopPoints() const { return loop_; }
    void setLoopPoints(MediaEngine::LoopPoints points); // throws Failure when mpv refuses
    // Playback is at or past the loop's B.
    bool pastLoopEnd() const;
    // Steps one frame of the paused media.
    void stepFrame(int direction);
    void takeScreenshot(const QString& path);
    double audioDelay() const { return delay_; }
    void setAudioDelay(double seconds); // throws Failure when mpv refuses it
    bool deinterlacing() const { return deinterlace_; }
    void setDeinterlacing(bool on); // throws Failure when mpv refuses it

private:
    MpvCore& core_;
    MediaEngine::LoopPoints loop_;
    double delay_ = 0;
    bool deinterlace_ = true;
};
