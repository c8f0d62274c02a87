#pragma once

#include <QList>
#include <QTimer>

struct MpvCore;

// Where the media is and how long it lasts, and the seeks that move it. The position is
// read when it is shown, a few times a second while playing, not followed frame by frame:
// mpv would otherwise report it, and wake the window's thread, at every frame.
class MpvPosition {
public:
    // How often the shown position is brought up to date while playing.
    static constexpr int kRefreshMs = 250;

    explicit MpvPosition(MpvCore& core);

    double position() const { return position_; }
    double duration() const { return duration_; }
    // A seek was asked for and mpv has not restarted playback since.
    bool seekPending() const { return seekPending_; }

    // A new file: no seek under way, at `start` of a length not known yet.
    void reset(double start = 0);
    void setDuration(double seconds);
    // Reads the position afresh while the media are loaded and shows it.
    void refresh();
    // Follows the position while playing; else reads where it stopped.
    void follow(bool playing);

    void seekTo(double seconds);
    void seekBy(double delta);
    // To the chapter `step` from where the media are heading, of those starting at `chapters`.
    void stepChapter(const QList<double>& chapters, int step);
    // mpv restarted playback: a seek asked for has landed, or the media started.
    void restarted();

private:
    // Quick presses go on from where the last one is heading.
    double heading() const { return seekPending_ ? seekTarget_ : position_; }

    MpvCore& core_;
    QTimer timer_;
    double position_ = 0;
    double duration_ = 0;
    double seekTarget_ = 0;    // where the last seek asked for goes
    bool seekPending_ = false; // eof-reached is stale until the seek restarts playback
};
