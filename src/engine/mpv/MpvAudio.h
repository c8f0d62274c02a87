#pragma once

#include <QString>

struct MpvCore;

// The sound as the engine sets it: volume, mute, the channel heard and the playing speed.
// Each change goes to mpv, to the engine's bar and out as the engine's signal.
class MpvAudio {
public:
    // warning() type for "no audio output device"; param is 0.
    static constexpr int WarningNoAudioDevice = 1;

    explicit MpvAudio(MpvCore& core) : core_(core) {}

    int volume() const { return volume_; }
    bool muted() const { return muted_; }
    double speed() const { return speed_; }
    int channel() const { return channel_; }

    void setVolume(int percent);
    void setMuted(bool on);
    void setSpeed(double factor); // throws Failure for no number, or when mpv refuses it
    void setChannel(int channel); // throws Failure for no channel, or when mpv refuses it
    // Warns, once a run, when the media have sound but no device could be opened for it.
    void checkOutput(const QString& currentAo);

private:
    MpvCore& core_;
    int volume_ = 100;
    bool muted_ = false;
    double speed_ = 1.0;
    int channel_ = 0; // MediaEngine::ChannelStereo
    bool warnedNoDevice_ = false;
};
