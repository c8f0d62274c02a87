// The media that follow the loaded ones at their end: mpv's next playlist entry, which mpv
// opens ahead (prefetch-playlist) and goes on to by itself at the end (keep-open only holds
// the last entry), so the first picture of the next file comes right after the last one of
// this, and the sound runs on without a gap.

#include "EngineChrome.h"
#include "LocalMedia.h"
#include "MpvEngine.h"
#include "MpvSession.h"
#include "platform/Failure.h"

#include <QVariantMap>
#include <utility>

void MpvEngine::setFollowingMedia(const QString& path) {
    if (path == following_) return;
    dropFollowing();
    if (path.isEmpty() || !following_.isEmpty()) return;
    if (core_.fileName.isEmpty()) throw Failure(tr("No media is open."));
    const QString url = core_.hooks.urlForPath ? core_.hooks.urlForPath(path) : path;
    const bool local = url == path;
    if (local) localmedia::checkPlayable(path);
    const QVariantMap result =
        core_.session
            ->commandResult(
                {"loadfile", local ? localmedia::mpvPath(path) : url.toUtf8(), "append"})
            .toMap();
    if (!result.contains(QStringLiteral("playlist_entry_id")))
        throw Failure(tr("The file '%1' could not be opened.").arg(path));
    following_ = path;
    followingUrl_ = url;
    followingId_ = result.value(QStringLiteral("playlist_entry_id")).toLongLong();
}

// Takes what follows out of mpv's playlist, unless mpv has gone on to it already: then it is
// on its way and takes over all the same.
void MpvEngine::dropFollowing() {
    if (followingId_ < 0) return;
    const QVariantList entries = core_.session->property("playlist").toList();
    for (int i = 0; i < entries.size(); ++i) {
        const QVariantMap entry = entries.at(i).toMap();
        if (entry.value(QStringLiteral("id")).toLongLong() != followingId_) continue;
        if (entry.value(QStringLiteral("current")).toBool() ||
            entry.value(QStringLiteral("playing")).toBool())
            return;
        core_.session->commandResult({"playlist-remove", QByteArray::number(i)});
    }
    following_.clear();
    followingUrl_.clear();
    followingId_ = -1;
    // The end may have come while mpv was to go on: it holds the last picture now, and the
    // end is reported as any other.
    if (playState_ == Playing && core_.readyState == ReadyComplete &&
        core_.session->property("eof-reached").toBool()) {
        reachedEnd();
        core_.flushSignals();
    }
}

// mpv has started on what follows (its START_FILE): from now on those are the media, loading.
// The ended ones' entry leaves the playlist, and the player hears of the change at once.
void MpvEngine::takeOverFollowing() {
    const QString path = std::exchange(following_, QString());
    const QString url = std::exchange(followingUrl_, QString());
    const int64_t entry = std::exchange(followingId_, -1);
    replacing_ = true;
    const int state = playState_;
    beginLoading(path, url, entry);
    core_.started = true;
    // A pause that came as the end did holds.
    startState_ = state == Paused ? Paused : Playing;
    core_.session->commandResult({"playlist-clear"});
    core_.post(Outgoing::Followed, 0, 0, path);
    chrome_->updateStatus();
}
