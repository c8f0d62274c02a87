/*
 * Hands each mpv property change the engine watches to its handler. The table below pairs a
 * property name with a member handler and says whether it may run while the file is still loading.
 * handlePropertyChange looks the name up there.
 */
#include "EngineChrome.h"
#include "MpvEngine.h"
#include "MpvSession.h"

#include <cstring>

// The null entry ends the table. Only duration is taken while loading; completeLoading reads the
// others itself, so their changes wait for ReadyComplete.
const MpvEngine::Watched MpvEngine::kWatched[] = {
    {"duration", true, &MpvEngine::onDuration},
    {"eof-reached", false, &MpvEngine::onEndReached},
    {"dwidth", false, &MpvEngine::onDisplaySize},
    {"dheight", false, &MpvEngine::onDisplaySize},
    {"current-ao", false, &MpvEngine::onAudioOutput},
    {"track-list", false, &MpvEngine::onTrackList},
    {nullptr, false, nullptr},
};

void MpvEngine::handlePropertyChange(const char* name, const QVariant& value) {
    if (!core_.started) return; // values of a file replaced since
    for (const Watched* w = kWatched; w->name; ++w) {
        if (std::strcmp(w->name, name) != 0) continue;
        if (w->whileLoading || core_.readyState == ReadyComplete) (this->*w->onChange)(value);
        return;
    }
}

void MpvEngine::onDuration(const QVariant& value) {
    position_.setDuration(value.toDouble());
}

void MpvEngine::onEndReached(const QVariant& value) {
    if (position_.seekPending()) return; // from before a seek we asked for
    core_.atEnd = value.toBool();
    // With media to follow, mpv goes on to them by itself.
    if (core_.atEnd && playState_ == Playing && followingId_ < 0) reachedEnd();
}

void MpvEngine::onDisplaySize(const QVariant&) {
    const QSize size(core_.session->property("dwidth").toInt(),
                     core_.session->property("dheight").toInt());
    // An empty size (either side 0) keeps the last one. A size equal to the current one causes no
    // relayout.
    if (!size.isEmpty() && size != core_.videoSize) {
        core_.videoSize = size;
        relayout();
    }
}

void MpvEngine::onAudioOutput(const QVariant& value) {
    audio_.checkOutput(value.toString());
}

void MpvEngine::onTrackList(const QVariant& value) {
    tracks_.update(value.toList());
}
