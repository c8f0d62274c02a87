/*
 * Remembers where each media was left and starts the user's next open of it there. prepare looks
 * up the path's place and has the engine start the next open at it, opened resets that start, and
 * onReadyState shows the resume note once the prepared file is loaded. Engine signals call follow,
 * which tracks the media now loaded and starts the sampler, and leave, which stores the last
 * sampled position in places_ and saves all places to the preference store.
 */
#include "ResumeKeeper.h"

#include "core/Preferences.h"
#include "engine/MediaEngine.h"
#include "platform/Steps.h"
#include "platform/Text.h"
#include "settings/PreferenceStore.h"

ResumeKeeper::ResumeKeeper(MediaEngine& engine, const Preferences& preferences, QObject* parent)
    : QObject(parent), engine_(engine), preferences_(preferences) {
    sampler_.setInterval(kSampleMs);
    connect(&sampler_, &QTimer::timeout, this, &ResumeKeeper::sample);
    connect(&engine_, &MediaEngine::readyStateChanged, this, &ResumeKeeper::onReadyState);
    connect(&engine_, &MediaEngine::playStateChanged, this,
            [this](int, int newState) { onPlayState(newState); });
    // The engine went on to the next media by itself: the ended ones are left at their end.
    connect(&engine_, &MediaEngine::followed, this, [this] {
        // Leaving first stores the ended media's last sample before the new media are followed.
        leave();
        follow();
    });
}

bool ResumeKeeper::enabled() const {
    return preferences_.isOn(Preferences::Resume);
}

void ResumeKeeper::load() {
    places_ = ResumePlaces::fromText(PreferenceStore::readResumePlaces());
}

void ResumeKeeper::prepare(const QString& path) {
    preparedPath_ = path;
    preparedAt_.reset();
    // With Resume off the identity stays empty and no start place is prepared, though the path is
    // still kept.
    preparedIdentity_ = enabled() ? ResumePlaces::identityOf(path) : QString();
    if (preparedIdentity_.isEmpty()) return;
    preparedAt_ = places_.placeOf(preparedIdentity_);
    if (preparedAt_) tryStep([&] { engine_.startNextOpenAt(*preparedAt_); });
}

void ResumeKeeper::opened() {
    // Reset to 0 so a later open that was not prepared does not take over this place.
    if (preparedAt_) tryStep([&] { engine_.startNextOpenAt(0); });
}

void ResumeKeeper::restart() {
    if (loadedPath_.isEmpty()) return;
    tryStep([&] { engine_.seekTo(0); });
    // The place is forgotten and saved at once; seconds_ at 0 keeps a later leave from storing one
    // again, since remember drops places under kMinSeconds.
    places_.forget(loadedIdentity_);
    seconds_ = 0;
    save();
}

void ResumeKeeper::onReadyState(int readyState) {
    if (readyState != MediaEngine::ReadyComplete) {
        // Other media are loading, or none are left.
        leave();
        return;
    }
    follow();
    const QString file = Steps().value([&] { return engine_.fileName(); }, QString());
    // The note is shown only when the loaded file is the prepared one.
    if (preparedAt_ && file == preparedPath_)
        tryStep([&] {
            const QString note = tr("Resumed at %1").arg(text::clock(*preparedAt_));
            engine_.showNotice(note, tr("Home plays it from the beginning."));
            if (engine_.hasVideo()) engine_.showOnPicture(note);
        });
    // Cleared so the note shows once and a later open starts at its default place.
    preparedAt_.reset();
}

void ResumeKeeper::onPlayState(int newState) {
    if (newState == MediaEngine::Playing || newState == MediaEngine::Paused)
        follow();
    else
        leave();
}

void ResumeKeeper::follow() {
    Steps steps;
    const int state = steps.value([&] { return engine_.playState(); }, -1);
    if (state != MediaEngine::Playing && state != MediaEngine::Paused) return;
    const QString file = steps.value([&] { return engine_.fileName(); }, QString());
    // Playing again after a pause keeps the same media's sampling going.
    if (file.isEmpty() || file == loadedPath_) return;
    leave();
    loadedPath_ = file;
    // The prepared identity is reused when the file is the one prepared; any other file's identity
    // is worked out here.
    loadedIdentity_ = file == preparedPath_ && !preparedIdentity_.isEmpty() ? preparedIdentity_
                      : enabled() ? ResumePlaces::identityOf(file)
                                  : QString();
    seconds_ = length_ = 0;
    // Sampled at once so a stop before the first timeout still has a place.
    sample();
    sampler_.start();
}

void ResumeKeeper::sample() {
    Steps steps;
    const int state = steps.value([&] { return engine_.playState(); }, -1);
    if (state != MediaEngine::Playing && state != MediaEngine::Paused) return;
    // A failed read keeps the last value seen.
    seconds_ = steps.value([&] { return engine_.position(); }, seconds_);
    length_ = steps.value([&] { return engine_.duration(); }, length_);
}

void ResumeKeeper::leave() {
    sampler_.stop();
    if (loadedPath_.isEmpty()) return;
    // With Resume off nothing is stored, but what is loaded is still cleared.
    if (enabled() && !loadedIdentity_.isEmpty()) {
        places_.remember(loadedIdentity_, seconds_, length_);
        save();
    }
    loadedPath_.clear();
    loadedIdentity_.clear();
}

void ResumeKeeper::save() {
    PreferenceStore::storeResumePlaces(places_.toText());
}
