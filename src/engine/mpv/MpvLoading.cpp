// Loading media: the open and its hooks (the container and start before mpv opens the file,
// the decoders before it decodes), what the loaded file turns out to hold, and a load that
// fails or never ends.
#include "CodecProbe.h"
#include "EngineChrome.h"
#include "LocalMedia.h"
#include "MpvAudio.h"
#include "MpvEngine.h"
#include "MpvPosition.h"
#include "MpvSession.h"
#include "MpvTracks.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QTimer>
#include <QVariantMap>
#include <cstring>
#include <utility>

namespace {

// The track of a type that mpv is going to pick: at the on_preloaded hook the selection
// is not made yet. mpv prefers a track flagged default, else the first; cover art does not
// count as video.
QVariantMap likelySelected(const QVariantList& tracks, const QString& type) {
    QVariantMap first;
    for (const QVariant& t : tracks) {
        const QVariantMap track = t.toMap();
        if (track.value("type").toString() != type || track.value("albumart").toBool()) continue;
        if (track.value("default").toBool()) return track;
        if (first.isEmpty()) first = track;
    }
    return first;
}

} // namespace

// Runs while mpv waits, before it opens the file. A container known from the path, and where
// the file starts, are set for this file alone (mpv undoes file-local options when the file
// ends). Starting there, mpv shows nothing before it (a precise seek before the first
// picture); loadfile's own options argument moved place between mpv's versions, this does not.
void MpvEngine::handleLoad() {
    const QByteArray container =
        hooks_.containerForPath ? hooks_.containerForPath(fileName_) : QByteArray();
    if (!container.isEmpty())
        session_->setPropertyString("file-local-options/demuxer-lavf-format", container);
    // libavformat seeks in an MPEG program stream (a disc's track) to the first picture group
    // after the time asked for, not before it: a precise seek to an entry point's picture
    // would land on the next group. Seeking from a second earlier leaves a group before it
    // (a disc's groups last at most 0.6 s), from which mpv decodes up to the picture.
    if (container == "mpeg")
        session_->setPropertyString("file-local-options/hr-seek-demuxer-offset", "1");
    if (start_ > 0)
        session_->setPropertyString("file-local-options/start", QByteArray::number(start_, 'f', 6));
}

// Runs while mpv waits, after the file is opened and before decoders start: the one point
// where a missing decoder can be told apart from a damaged file without a race.
void MpvEngine::handlePreloaded() {
    const QVariantList tracks = session_->property("track-list").toList();
    QList<codec_probe::MissingCodec> fromTracks;
    for (const char* type : {"video", "audio"}) {
        const QVariantMap track = likelySelected(tracks, QString::fromLatin1(type));
        if (track.isEmpty()) continue;
        const QString codec = track.value("codec").toString();
        if (codec_probe::hasDecoder(codec)) continue;
        fromTracks.append({codec_probe::describe(std::strcmp(type, "video") == 0, codec),
                           codec_probe::downloadUrl});
    }
    if (fromTracks.isEmpty()) return;
    // libavformat knows the stream's FourCC, which mpv does not pass on.
    codecs_ = nativefiles::status(url_).isFile ? codec_probe::missingCodecs(url_)
                                               : QList<codec_probe::MissingCodec>{};
    if (codecs_.isEmpty()) codecs_ = fromTracks;
    failLoading(QStringLiteral("missing codec"),
                tr("The file '%1' cannot be played: it needs a decoder that is not "
                   "installed (%2).")
                    .arg(paths::nameOf(fileName_), codecs_.first().description));
}

void MpvEngine::completeLoading() {
    const bool replaced = std::exchange(replacing_, false);
    readyState_ = ReadyComplete;
    openTimer_.stop();
    if (url_ == fileName_) {
        QStringList refused;
        for (const QString& sub : localmedia::subtitlesBeside(fileName_, &refused))
            session_->command({"sub-add", paths::toNative(sub), "auto"});
        // Told once this event is over: a message box opened here would run inside it.
        if (!refused.isEmpty())
            QTimer::singleShot(0, this, [this, sub = refused.first()] {
                msgbox::show(this, localmedia::subtitleRefusal(sub) + QLatin1Char('\n') +
                                       tr("The film plays without it."));
            });
    }
    const QVariantList tracks = session_->property("track-list").toList();
    tracks_->update(tracks);
    hasAudio_ = std::any_of(tracks.begin(), tracks.end(), [](const QVariant& t) {
        const QVariantMap m = t.toMap();
        return m.value("type").toString() == QLatin1String("audio") && m.value("selected").toBool();
    });
    const QSize size(session_->property("dwidth").toInt(), session_->property("dheight").toInt());
    videoSize_ = size.isEmpty() ? QSize() : size;
    const QVariantMap video = likelySelected(tracks, QStringLiteral("video"));
    highResolutionStill_ = engine_sizing::isHighResolutionStill(video.value("codec").toString(),
                                                                video.value("src-id").toInt(),
                                                                video.value("demux-w").toInt());
    position_->setDuration(session_->property("duration").toDouble());
    tracks_->readChapters();
    sized_ = true;
    // The picture of the media replaced stays until this one's first; sound alone has none.
    if (!videoSize_.isValid()) clearFrame();
    relayout();
    updateFullScreenWindow();
    chrome_->showMediaLoaded(true);
    position_->refresh();
    post(Outgoing::Ready, ReadyComplete);
    // The state the file starts in is the engine's word, whatever mpv was told before. Media
    // that replaced others in that same state report their start all the same.
    session_->setPaused(startState_ != Playing);
    if (replaced && startState_ == playState_)
        post(Outgoing::PlayState, playState_, playState_);
    else
        setPlayStateQueued(startState_);
    audio_->checkOutput(session_->property("current-ao").toString());
    chrome_->updateStatus();
    session_->requestFrame();
}

// After an error the media is unloaded. Signals, in this order: playStateChanged(old, 6)
// if the state was not 6 already, readyStateChanged(0) if it was not 0, then error() - so
// a handler of error() finds the engine already empty.
void MpvEngine::failLoading(const QString& code, const QString& description) {
    errorCode_ = code;
    errorDescription_ = description;
    // Media replaced without a stop stop now, as if they had been stopped before the open.
    if (std::exchange(replacing_, false)) setPlayStateQueued(Stopped);
    unload();
    post(Outgoing::Error);
    chrome_->updateStatus();
}

void MpvEngine::open(const QString& path) {
    const double start = std::exchange(nextStart_, 0.0);
    if (path.isEmpty()) throw Failure(tr("No file name was given."));
    const QString url = hooks_.urlForPath ? hooks_.urlForPath(path) : path;
    const bool local = url == path;
    if (local) localmedia::checkPlayable(path);
    session_->setPaused(false); // a new file starts by itself
    const QVariantMap result =
        session_
            ->commandResult(
                {"loadfile", local ? localmedia::mpvPath(path) : url.toUtf8(), "replace"})
            .toMap();
    if (!result.contains(QStringLiteral("playlist_entry_id")))
        throw Failure(tr("The file '%1' could not be opened.").arg(path));

    // Media playing or paused go on showing until the new ones are ready (or fail): no stopped
    // state comes between. mpv's playlist holds the new file alone now.
    replacing_ = playState_ == Playing || playState_ == Paused;
    following_.clear();
    followingUrl_.clear();
    followingId_ = -1;
    beginLoading(path, url, result.value(QStringLiteral("playlist_entry_id")).toLongLong(), start);
    post(Outgoing::Ready, ReadyLoading);
    chrome_->updateStatus();
    flushSignals();
}

// The state of media being loaded into mpv's playlist entry `entry`, to start `start` seconds
// in. The picture shown stays until the new one's first.
void MpvEngine::beginLoading(const QString& path, const QString& url, int64_t entry, double start) {
    entryId_ = entry;
    // The missing sound device is told once a run, not at every file.
    started_ = loaded_ = atEnd_ = hasAudio_ = false;
    startState_ = Playing;
    fileName_ = path;
    url_ = url;
    start_ = start;
    position_->reset(start);
    codecs_.clear();
    errorCode_.clear();
    errorDescription_.clear();
    readyState_ = ReadyLoading;
    openTimer_.start();
}

// Opening that never ends (a device that does not answer) ends as an error all the same.
// mpv may be stuck inside a system call there, so it is only asked, without waiting, to
// stop.
void MpvEngine::openTimedOut() {
    if (readyState_ != ReadyLoading) return;
    const QString name = paths::nameOf(fileName_);
    entryId_ = -1; // whatever mpv still sends about it is ignored
    session_->command({"stop"});
    failLoading(QStringLiteral("timeout"), tr("The file '%1' did not open within %2 seconds.")
                                               .arg(name)
                                               .arg(openTimer_.interval() / 1000));
    flushSignals();
}

// --- what was missing ---

QString MpvEngine::codecDescription(int index) const {
    if (index < 0 || index >= codecCount())
        throw Failure(tr("There is no missing codec number %1.").arg(index));
    return codecs_.at(index).description;
}

QString MpvEngine::codecUrl(int index) const {
    if (index < 0 || index >= codecCount())
        throw Failure(tr("There is no missing codec number %1.").arg(index));
    return codecs_.at(index).url;
}
