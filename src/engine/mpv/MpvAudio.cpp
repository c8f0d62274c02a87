#include "MpvAudio.h"

#include "EngineChrome.h"
#include "MpvEngine.h"
#include "MpvSession.h"
#include "platform/Failure.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

void MpvAudio::setVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == volume_) return;
    volume_ = percent;
    engine_.session_->setVolume(percent);
    engine_.chrome_->showVolume(volume_, muted_);
    Q_EMIT engine_.volumeChanged(volume_, muted_);
}

void MpvAudio::setMuted(bool on) {
    if (on == muted_) return;
    muted_ = on;
    engine_.session_->setMuted(on);
    engine_.chrome_->showVolume(volume_, muted_);
    Q_EMIT engine_.volumeChanged(volume_, muted_);
}

void MpvAudio::setSpeed(double factor) {
    if (!std::isfinite(factor))
        throw Failure(
            QCoreApplication::translate("MpvEngine", "There is no speed %1.").arg(factor));
    factor = std::clamp(factor, MediaEngine::kMinSpeed, MediaEngine::kMaxSpeed);
    if (factor == speed_) return;
    // mpv's scaletempo filter keeps the pitch (audio-pitch-correction, on by default).
    if (!engine_.session_->setPropertyString("speed", QByteArray::number(factor, 'f', 4)))
        throw Failure(QCoreApplication::translate("MpvEngine", "The speed could not be changed."));
    speed_ = factor;
    engine_.showNotice(
        QCoreApplication::translate("MpvEngine", "Speed %1x").arg(QLocale().toString(factor)),
        QString());
    Q_EMIT engine_.speedChanged(speed_);
}

void MpvAudio::setChannel(int channel) {
    // One channel alone goes to both speakers; a source with one channel has it there already.
    static const char* const filters[] = {
        "",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0|c1=c0]",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c1|c1=c1]",
    };
    if (channel < MediaEngine::ChannelStereo || channel > MediaEngine::ChannelRight)
        throw Failure(
            QCoreApplication::translate("MpvEngine", "There is no audio channel %1.").arg(channel));
    if (channel == channel_) return;
    if (!engine_.session_->setPropertyString("af", filters[channel]))
        throw Failure(
            QCoreApplication::translate("MpvEngine", "The audio channel could not be chosen."));
    channel_ = channel;
}

void MpvAudio::checkOutput(const QString& currentAo) {
    if (!engine_.hasAudio_ || warnedNoDevice_ || engine_.readyState_ != MediaEngine::ReadyComplete)
        return;
    // mpv falls back to the null output when no device opens; empty means not chosen yet.
    if (currentAo != QLatin1String("null") ||
        engine_.session_->requestedAo() == QLatin1String("null"))
        return;
    warnedNoDevice_ = true;
    engine_.post(MpvEngine::Outgoing::Warning, MpvEngine::WarningNoAudioDevice, 0,
                 QCoreApplication::translate(
                     "MpvEngine", "No audio output device could be opened; the sound is off."));
}

// The engine's contract, as this part keeps it.

int MpvEngine::audioChannel() const {
    return audio_->channel();
}

void MpvEngine::setAudioChannel(int channel) {
    audio_->setChannel(channel);
}

double MpvEngine::speed() const {
    return audio_->speed();
}

void MpvEngine::setSpeed(double factor) {
    audio_->setSpeed(factor);
}

int MpvEngine::volume() const {
    return audio_->volume();
}

void MpvEngine::setVolume(int percent) {
    audio_->setVolume(percent);
}

bool MpvEngine::muted() const {
    return audio_->muted();
}

void MpvEngine::setMuted(bool on) {
    audio_->setMuted(on);
}
