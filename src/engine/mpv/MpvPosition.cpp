#include "MpvPosition.h"

#include "EngineChrome.h"
#include "MpvEngine.h"
#include "MpvSession.h"
#include "MpvTracks.h"
#include "engine/Chapters.h"

#include <algorithm>

MpvPosition::MpvPosition(MpvEngine& engine) : engine_(engine) {
    timer_.setInterval(kRefreshMs);
    QObject::connect(&timer_, &QTimer::timeout, &engine, [this] { refresh(); });
}

void MpvPosition::reset(double start) {
    seekPending_ = false;
    position_ = start;
    duration_ = 0;
}

void MpvPosition::setDuration(double seconds) {
    duration_ = seconds;
    engine_.chrome_->showTimes(position_, duration_);
}

void MpvPosition::refresh() {
    if (engine_.readyState_ != MediaEngine::ReadyComplete) return;
    const QVariant at = engine_.session_->property("time-pos");
    if (at.isValid()) position_ = at.toDouble();
    engine_.chrome_->showTimes(position_, duration_);
}

void MpvPosition::follow(bool playing) {
    if (playing) {
        timer_.start();
    } else {
        timer_.stop();
        refresh(); // where it stopped
    }
}

void MpvPosition::seekTo(double seconds) {
    if (!engine_.started_) return;
    seekTarget_ = std::max(0.0, seconds);
    if (duration_ > 0) seekTarget_ = std::min(seekTarget_, duration_);
    engine_.session_->command({"seek", QByteArray::number(seekTarget_, 'f', 3), "absolute"});
    seekPending_ = true;
    engine_.atEnd_ = false;
}

void MpvPosition::seekBy(double delta) {
    if (engine_.readyState_ != MediaEngine::ReadyComplete) return;
    // Until a seek lands, the position is still the old one.
    seekTo(heading() + delta);
}

void MpvPosition::stepChapter(int step) {
    if (engine_.readyState_ != MediaEngine::ReadyComplete) return;
    const std::optional<double> target =
        chapters::stepTarget(engine_.tracks_->chapters(), heading(), step);
    if (target) seekTo(*target);
}

void MpvPosition::restarted() {
    if (seekPending_ && engine_.readyState_ == MediaEngine::ReadyComplete) {
        // Where it was asked to go, as mpv itself reports a seek: the frame it lands on may
        // lie a little past it, and presses in a row must add up to what was asked.
        position_ = seekTarget_;
        engine_.chrome_->showTimes(position_, duration_);
        Q_EMIT engine_.seeked(position_);
    } else {
        refresh();
    }
    seekPending_ = false;
}

// The engine's contract, as this part keeps it.

double MpvEngine::position() const {
    return position_->position();
}

double MpvEngine::duration() const {
    return position_->duration();
}

void MpvEngine::seekTo(double seconds) {
    position_->seekTo(seconds);
}

void MpvEngine::seekBy(double delta) {
    position_->seekBy(delta);
}

void MpvEngine::stepChapter(int step) {
    position_->stepChapter(step);
}
