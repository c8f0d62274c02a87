/*
 * Keeps the engine's volume, mute, speed and audio channel and sends each change to the mpv
 * session. Each setter returns early when the value is unchanged, so mpv is not called and no
 * signal repeats. Volume and mute also update the bar and emit volumeChanged; speed emits
 * speedChanged only after mpv accepts it; the channel emits nothing. checkOutput() queues its
 * warning in the core's outbox rather than emitting it.
 */
#include "MpvAudio.h"

#include "EngineChrome.h"
#include "MpvCore.h"
#include "MpvSession.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

void MpvAudio::setVolume(int percent) {
    // Out-of-range values are clamped, not refused: 150 becomes 100, and nothing happens when the
    // volume is already 100.
    percent = std::clamp(percent, 0, 100);
    if (percent == volume_) return;
    volume_ = percent;
    core_.session->setVolume(percent);
    core_.chrome->showVolume(volume_, muted_);
    Q_EMIT core_.engine.volumeChanged(volume_, muted_);
}

void MpvAudio::setMuted(bool on) {
    if (on == muted_) return;
    muted_ = on;
    core_.session->setMuted(on);
    core_.chrome->showVolume(volume_, muted_);
    Q_EMIT core_.engine.volumeChanged(volume_, muted_);
}

void MpvAudio::setSpeed(double factor) {
    // NaN compares false with every bound, so it is refused before std::clamp, along with
    // infinities.
    if (!std::isfinite(factor))
        throw Failure(QCoreApplication::translate("MpvAudio", "There is no speed %1.").arg(factor));
    factor = std::clamp(factor, MediaEngine::kMinSpeed, MediaEngine::kMaxSpeed);
    if (factor == speed_) return;
    // mpv's scaletempo filter keeps the pitch (audio-pitch-correction, on by default).
    if (!core_.session->setPropertyString("speed", QByteArray::number(factor, 'f', 4)))
        throw Failure(QCoreApplication::translate("MpvAudio", "The speed could not be changed."));
    speed_ = factor;
    Q_EMIT core_.engine.speedChanged(speed_);
}

void MpvAudio::setChannel(int channel) {
    // One channel alone goes to both speakers; a source with one channel has it there already.
    static const char* const filters[] = {
        "",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0|c1=c0]",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c1|c1=c1]",
    };
    // filters is indexed by the channel value itself, so the range check has to come first.
    if (channel < MediaEngine::ChannelStereo || channel > MediaEngine::ChannelRight)
        throw Failure(
            QCoreApplication::translate("MpvAudio", "There is no audio channel %1.").arg(channel));
    if (channel == channel_) return;
    if (!core_.session->setPropertyString("af", filters[channel]))
        throw Failure(
            QCoreApplication::translate("MpvAudio", "The audio channel could not be chosen."));
    channel_ = channel;
}

void MpvAudio::checkOutput(const QString& currentAo) {
    if (!core_.hasAudio || warnedNoDevice_ || core_.readyState != MediaEngine::ReadyComplete)
        return;
    // mpv falls back to the null output when no device opens; empty means not chosen yet.
    if (currentAo != QLatin1String("null") || core_.session->requestedAo() == QLatin1String("null"))
        return;
    warnedNoDevice_ = true;
    // Queued, not emitted: it goes out with the next MpvCore::flushSignals().
    core_.post(MpvCore::Outgoing::Warning, WarningNoAudioDevice, 0,
               QCoreApplication::translate(
                   "MpvAudio", "No audio output device could be opened; the sound is off."));
}
