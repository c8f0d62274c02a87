/*
 * restore puts the stored volume and mute on the engine once; after that, each volumeChanged
 * restarts the single-shot timer, whose timeout calls save, and the destructor writes any save
 * still pending.
 */
#include "SoundMemory.h"

#include "engine/MediaEngine.h"
#include "settings/PreferenceStore.h"

SoundMemory::SoundMemory(MediaEngine& engine) : engine_(engine) {
    saveTimer_.setSingleShot(true);
    saveTimer_.setInterval(kSaveDelayMs);
    connect(&saveTimer_, &QTimer::timeout, this, &SoundMemory::save);
    connect(&engine_, &MediaEngine::volumeChanged, &saveTimer_, qOverload<>(&QTimer::start));
}

SoundMemory::~SoundMemory() {
    // A change made within the last second has not been stored yet.
    if (saveTimer_.isActive()) save();
}

void SoundMemory::restore() {
    bool number = false;
    const int volume = PreferenceStore::read(Preferences::Volume).trimmed().toInt(&number);
    const QString mute = PreferenceStore::read(Preferences::Mute).trimmed();
    // This keeps restore's own volume change from starting the timer.
    const QSignalBlocker quiet(&engine_); // what was stored needs no storing again
    if (number && volume >= 0 && volume <= 100) engine_.setVolume(volume);
    if (mute == QLatin1String("1") || mute == QLatin1String("0"))
        engine_.setMuted(mute == QLatin1String("1"));
}

void SoundMemory::save() {
    // A call made before the timer fires cancels it, so the same values are not stored twice.
    saveTimer_.stop();
    PreferenceStore::storeOne(Preferences::Volume, QString::number(engine_.volume()));
    PreferenceStore::storeOne(Preferences::Mute, QString::number(engine_.muted() ? 1 : 0));
}
