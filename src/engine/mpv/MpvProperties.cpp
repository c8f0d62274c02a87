#include "EngineChrome.h"
#include "MpvAudio.h"
#include "MpvEngine.h"
#include "MpvPosition.h"
#include "MpvSession.h"
#include "MpvTracks.h"

#include <cstring>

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
    if (!started_) return; // values of a file replaced since
    for (const Watched* w = kWatched; w->name; ++w) {
        if (std::strcmp(w->name, name) != 0) continue;
        if (w->whileLoading || readyState_ == ReadyComplete) (this->*w->onChange)(value);
        return;
    }
}

void MpvEngine::onDuration(const QVariant& value) {
    position_->setDuration(value.toDouble());
}

void MpvEngine::onEndReached(const QVariant& value) {
    if (position_->seekPending()) return; // from before a seek we asked for
    atEnd_ = value.toBool();
    // With media to follow, mpv goes on to them by itself.
    if (atEnd_ && playState_ == Playing && followingId_ < 0) reachedEnd();
}

void MpvEngine::onDisplaySize(const QVariant&) {
    const QSize size(session_->property("dwidth").toInt(), session_->property("dheight").toInt());
    if (!size.isEmpty() && size != videoSize_) {
        videoSize_ = size;
        relayout();
    }
}

void MpvEngine::onAudioOutput(const QVariant& value) {
    audio_->checkOutput(value.toString());
}

void MpvEngine::onTrackList(const QVariant& value) {
    tracks_->update(value.toList());
}
