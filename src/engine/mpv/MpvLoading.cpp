// Loading media: the open and its hooks (the container and start before mpv opens the file,
// the decoders before it decodes), what the loaded file turns out to hold, and a load that
// fails or never ends.
#include "CodecProbe.h"
#include "EngineChrome.h"
#include "LocalMedia.h"
#include "MpvEngine.h"
#include "MpvSession.h"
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
        core_.hooks.containerForPath ? core_.hooks.containerForPath(core_.fileName) : QByteArray();
    if (!container.isEmpty())
        core_.session->setPropertyString("file-local-options/demuxer-lavf-format", container);
    // libavformat seeks in an MPEG program stream (a disc's track) to the first picture group
    // after the time asked for, not before it: a precise seek to an entry point's picture
    // would land on the next group. Seeking from a second earlier leaves a group before it
    // (a disc's groups last at most 0.6 s), from which mpv decodes up to the picture.
    if (container == "mpeg")
        core_.session->setPropertyString("file-local-options/hr-seek-demuxer-offset", "1");
    if (start_ > 0)
        core_.session->setPropertyString("file-local-options/start",
                                         QByteArray::number(start_, 'f', 6));
}

// Runs while mpv waits, after the file is opened and before decoders start: the one point
// where a missing decoder can be told apart from a damaged file without a race.
void MpvEngine::handlePreloaded() {
    const QVariantList tracks = core_.session->property("track-list").toList();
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
    failLoading(tr("missing codec"),
                tr("The file '%1' cannot be played: it needs a decoder that is not "
                   "installed (%2).")
                    .arg(paths::nameOf(core_.fileName), codecs_.first().description));
}

void MpvEngine::completeLoading() {
    const bool replaced = std::exchange(replacing_, false);
    core_.readyState = ReadyComplete;
    openTimer_.stop();
    if (url_ == core_.fileName) {
        QStringList refused;
        // The first is shown, as a film's own subtitles are; Subtitles > Off hides it.
        const QStringList beside = localmedia::subtitlesBeside(core_.fileName, &refused);
        for (const QString& sub : beside)
            core_.session->command(
                {"sub-add", paths::toNative(sub), sub == beside.first() ? "select" : "auto"});
        // Told once this event is over: a message box opened here would run inside it.
        if (!refused.isEmpty())
            QTimer::singleShot(0, this, [this, sub = refused.first()] {
                msgbox::show(this, localmedia::subtitleRefusal(sub) + QLatin1Char('\n') +
                                       tr("The film plays without it."));
            });
    }
    const QVariantList tracks = core_.session->property("track-list").toList();
    tracks_.update(tracks);
    core_.hasAudio = std::any_of(tracks.begin(), tracks.end(), [](const QVariant& t) {
        const QVariantMap m = t.toMap();
        return m.value("type").toString() == QLatin1String("audio") && m.value("selected").toBool();
    });
    const QSize size(core_.session->property("dwidth").toInt(),
                     core_.session->property("dheight").toInt());
    core_.videoSize = size.isEmpty() ? QSize() : size;
    const QVariantMap video = likelySelected(tracks, QStringLiteral("video"));
    highResolutionStill_ = engine_sizing::isHighResolutionStill(video.value("codec").toString(),
                                                                video.value("src-id").toInt(),
                                                                video.value("demux-w").toInt());
    position_.setDuration(core_.session->property("duration").toDouble());
    tracks_.readChapters();
    tags_.update(url_ == core_.fileName);
    core_.sized = true;
    // The picture of the media replaced stays until this one's first; sound alone has none.
    if (!core_.videoSize.isValid()) clearFrame();
    relayout();
    updateFullScreenWindow();
    chrome_->showMediaLoaded(true);
    position_.refresh();
    core_.post(Outgoing::Ready, ReadyComplete);
    // The state the file starts in is the engine's word, whatever mpv was told before. Media
    // that replaced others in that same state report their start all the same.
    core_.session->setPaused(startState_ != Playing);
    if (replaced && startState_ == playState_)
        core_.post(Outgoing::PlayState, playState_, playState_);
    else
        setPlayStateQueued(startState_);
    audio_.checkOutput(core_.session->property("current-ao").toString());
    chrome_->updateStatus();
    core_.session->requestFrame();
}

// After an error the media is unloaded. Signals, in this order: playStateChanged(old, 6)
// if the state was not 6 already, readyStateChanged(0) if it was not 0, then error() - so
// a handler of error() finds the engine already empty.
void MpvEngine::failLoading(const QString& code, const QString& description,
                            const QString& details) {
    errorCode_ = code;
    errorDescription_ = description;
    errorDetails_ = details;
    // Media replaced without a stop stop now, as if they had been stopped before the open.
    if (std::exchange(replacing_, false)) setPlayStateQueued(Stopped);
    unload();
    core_.post(Outgoing::Error);
    chrome_->updateStatus();
}

void MpvEngine::open(const QString& path) {
    const double start = std::exchange(nextStart_, 0.0);
    if (path.isEmpty()) throw Failure(tr("No file name was given."));
    const QString url = core_.hooks.urlForPath ? core_.hooks.urlForPath(path) : path;
    const bool local = url == path;
    if (local) localmedia::checkPlayable(path);
    core_.session->setPaused(false); // a new file starts by itself
    const QVariantMap result =
        core_.session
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
    core_.post(Outgoing::Ready, ReadyLoading);
    chrome_->updateStatus();
    core_.flushSignals();
}

// The state of media being loaded into mpv's playlist entry `entry`, to start `start` seconds
// in. The picture shown stays until the new one's first.
void MpvEngine::beginLoading(const QString& path, const QString& url, int64_t entry, double start) {
    entryId_ = entry;
    // The missing sound device is told once a run, not at every file.
    core_.started = loaded_ = core_.atEnd = core_.hasAudio = false;
    startState_ = Playing;
    core_.fileName = path;
    url_ = url;
    start_ = start;
    position_.reset(start);
    controls_.reset();
    // A note belongs to the media it was about.
    note_.hide();
    tags_.clear();
    codecs_.clear();
    errorCode_.clear();
    errorDescription_.clear();
    errorDetails_.clear();
    core_.readyState = ReadyLoading;
    openTimer_.start();
}

// Opening that never ends (a device that does not answer) ends as an error all the same.
// mpv may be stuck inside a system call there, so it is only asked, without waiting, to
// stop.
void MpvEngine::openTimedOut() {
    if (core_.readyState != ReadyLoading) return;
    const QString name = paths::nameOf(core_.fileName);
    entryId_ = -1; // whatever mpv still sends about it is ignored
    core_.session->command({"stop"});
    failLoading(tr("timeout"), tr("The file '%1' did not open within %2 seconds.")
                                   .arg(name)
                                   .arg(openTimer_.interval() / 1000));
    core_.flushSignals();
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
