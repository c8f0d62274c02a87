/*
 * Sends the A-B loop, frame steps, screenshots, audio delay and deinterlacing filter to mpv as
 * properties and commands. The setters update the stored values only after the session accepts
 * them, while start() and reset() ignore mpv's answer. The loop is cleared by reset() for new
 * media; delay and deinterlacing stay in the fields and start() reapplies deinterlacing on a new
 * session.
 */
#include "MpvControls.h"

#include "MpvCore.h"
#include "MpvSession.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("MpvControls", text);
}

QByteArray number(double value) {
    // Three decimals: 1.5 is sent as "1.500".
    return QByteArray::number(value, 'f', 3);
}

// FFmpeg's yadif looks at each frame's own flag (deint=interlaced): progressive pictures,
// every Video CD's among them, pass through untouched, one frame for each frame.
constexpr const char* kDeinterlacer = "lavfi-yadif=mode=send_frame:deint=interlaced";

} // namespace

void MpvControls::start() {
    core_.session->setPropertyString("vf", deinterlace_ ? kDeinterlacer : "");
}

void MpvControls::reset() {
    // Nothing is sent for new media when no loop was set.
    if (loop_ == MediaEngine::LoopPoints{}) return;
    loop_ = {};
    core_.session->setPropertyString("ab-loop-a", "no");
    core_.session->setPropertyString("ab-loop-b", "no");
}

void MpvControls::setLoopPoints(MediaEngine::LoopPoints points) {
    if (core_.fileName.isEmpty()) throw Failure(tr("No media is open."));
    // Any negative point means unset: {-3, 12.5} sends "no" and "12.500" and stores {-1, 12.5}.
    const auto value = [](double at) { return at >= 0 ? number(at) : QByteArray("no"); };
    if (!core_.session->setPropertyString("ab-loop-a", value(points.a)) ||
        !core_.session->setPropertyString("ab-loop-b", value(points.b)))
        throw Failure(tr("The loop could not be set."));
    loop_ = {points.a >= 0 ? points.a : -1, points.b >= 0 ? points.b : -1};
}

bool MpvControls::pastLoopEnd() const {
    const QVariant at = core_.session->property("time-pos");
    // False when there is no B point or mpv reports no position.
    return loop_.b >= 0 && at.isValid() && at.toDouble() >= loop_.b;
}

void MpvControls::stepFrame(int direction) {
    // Any direction of 0 or more steps forward.
    core_.session->command({direction < 0 ? "frame-back-step" : "frame-step"});
}

void MpvControls::takeScreenshot(const QString& path) {
    // The callback may run after the engine is gone; the QPointer turns the signal into nothing
    // then.
    QPointer<MediaEngine> engine(&core_.engine);
    core_.session->saveFrame(path, [engine, path](bool ok) {
        if (engine) Q_EMIT engine->screenshotTaken(path, ok);
    });
}

void MpvControls::setAudioDelay(double seconds) {
    if (!std::isfinite(seconds)) throw Failure(tr("There is no delay %1.").arg(seconds));
    seconds = std::clamp(seconds, -MediaEngine::kMaxAudioDelay, MediaEngine::kMaxAudioDelay);
    // Steps of a tenth add up without creeping: 0.1 + 0.2 stays 0.3.
    seconds = std::round(seconds * 1000) / 1000;
    if (!core_.session->setPropertyString("audio-delay", number(seconds)))
        throw Failure(tr("The audio delay could not be changed."));
    delay_ = seconds;
}

void MpvControls::setDeinterlacing(bool on) {
    if (on == deinterlace_) return;
    if (!core_.session->setPropertyString("vf", on ? kDeinterlacer : ""))
        throw Failure(tr("Deinterlacing could not be changed."));
    deinterlace_ = on;
}
