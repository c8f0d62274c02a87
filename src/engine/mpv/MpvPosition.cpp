#include "MpvPosition.h"

#include "EngineChrome.h"
#include "MpvCore.h"
#include "MpvSession.h"
#include "engine/Chapters.h"

#include <algorithm>

MpvPosition::MpvPosition(MpvCore& core) : core_(core) {
    timer_.setInterval(kRefreshMs);
    QObject::connect(&timer_, &QTimer::timeout, &core.engine, [this] { refresh(); });
}

void MpvPosition::reset(double start) {
    seekPending_ = false;
    position_ = start;
    duration_ = 0;
}

void MpvPosition::setDuration(double seconds) {
    duration_ = seconds;
    core_.chrome->showTimes(position_, duration_);
}

void MpvPosition::refresh() {
    if (core_.readyState != MediaEngine::ReadyComplete) return;
    const QVariant at = core_.session->property("time-pos");
    if (at.isValid()) position_ = at.toDouble();
    core_.chrome->showTimes(position_, duration_);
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
    if (!core_.started) return;
    seekTarget_ = std::max(0.0, seconds);
    if (duration_ > 0) seekTarget_ = std::min(seekTarget_, duration_);
    core_.session->command({"seek", QByteArray::number(seekTarget_, 'f', 3), "absolute"});
    seekPending_ = true;
    core_.atEnd = false;
}

void MpvPosition::seekBy(double delta) {
    if (core_.readyState != MediaEngine::ReadyComplete) return;
    // Until a seek lands, the position is still the old one.
    seekTo(heading() + delta);
}

void MpvPosition::stepChapter(const QList<double>& chapters, int step) {
    if (core_.readyState != MediaEngine::ReadyComplete) return;
    const std::optional<double> target = chapters::stepTarget(chapters, heading(), step);
    if (target) seekTo(*target);
}

void MpvPosition::restarted() {
    if (seekPending_ && core_.readyState == MediaEngine::ReadyComplete) {
        // Where it was asked to go, as mpv itself reports a seek: the frame it lands on may
        // lie a little past it, and presses in a row must add up to what was asked.
        position_ = seekTarget_;
        core_.chrome->showTimes(position_, duration_);
        Q_EMIT core_.engine.seeked(position_);
    } else {
        refresh();
    }
    seekPending_ = false;
}
