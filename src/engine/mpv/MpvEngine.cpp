#include "MpvEngine.h"

#include "EngineChrome.h"
#include "EngineOptions.h"
#include "EngineSizing.h"
#include "GlPicture.h"
#include "LocalMedia.h"
#include "MpvSession.h"
#include "ShmPicture.h"
#include "VideoView.h"
#include "engine/Chapters.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QCursor>
#include <QLocale>
#include <QPainter>
#include <QPointer>
#include <QVariantMap>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mpv/client.h>
#include <utility>

namespace {

QString errorReason(int error) {
    switch (error) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QCoreApplication::translate("MpvEngine",
                                           "its format is not recognised or the file is damaged.");
    case MPV_ERROR_LOADING_FAILED:
        return QCoreApplication::translate("MpvEngine", "it could not be read.");
    case MPV_ERROR_AO_INIT_FAILED:
        return QCoreApplication::translate("MpvEngine", "no audio output device could be opened.");
    case MPV_ERROR_VO_INIT_FAILED:
        return QCoreApplication::translate("MpvEngine", "its picture could not be shown.");
    default:
        return QCoreApplication::translate("MpvEngine",
                                           "it holds no sound or picture that can be decoded.");
    }
}

} // namespace

MpvEngine::MpvEngine(EngineHooks hooks, QWidget* parent)
    : MediaEngine(parent), hooks_(std::move(hooks)) {
    for (const auto& o : engine_options::table)
        options_[o.id] = o.initial;

    // mpv first: if it cannot start, no widgets exist yet that would need tearing down.
    makeSession();
    session_->onEvent = [this](const mpv_event& e) { handleEvent(e); };
    // All pending events are turned into state changes and queued signals before any
    // signal goes out. A handler that yields may re-enter the drain; it then pulls the
    // newer events behind the queued ones, so signals keep their order and none goes out
    // twice.
    session_->onDrained = [this] { flushSignals(); };
    session_->onFrame = [this] { renderFrame(); };

    view_ = new VideoView(this);
    fullView_ = std::make_unique<VideoView>();
    fullView_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fullView_->setWindowTitle(tr("Full Screen"));
    fullView_->setFocusPolicy(Qt::StrongFocus);
    const VideoView::Renderer renderer = [this](unsigned char* pixels, QSize size,
                                                qsizetype stride) {
        return session_->renderInto(pixels, size, stride);
    };
    for (VideoView* v : {view_, fullView_.get()}) {
        connect(v, &VideoView::needsFrame, session_.get(), &MpvSession::requestFrame);
        if (!session_->glFrames()) v->setRenderer(renderer);
    }
    if (!session_->glFrames() && ShmPicture::available()) {
        shmPicture_ = new ShmPicture(renderer, view_);
        shmFullPicture_ = new ShmPicture(renderer, fullView_.get());
    }
    if (GlFrames* frames = session_->glFrames()) {
        glPicture_ = new GlPicture(*frames, view_);
        glFullPicture_ = new GlPicture(*frames, fullView_.get());
        for (GlPicture* p : {glPicture_, glFullPicture_})
            connect(p, &QOpenGLWidget::frameSwapped, session_.get(), &MpvSession::reportSwap);
    }
    chrome_ = std::make_unique<EngineChrome>(*this, *session_, view_, fullView_.get(),
                                             shmFullPicture_ != nullptr);
    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenTimeoutMs);
    connect(&openTimer_, &QTimer::timeout, this, &MpvEngine::openTimedOut);
    positionTimer_.setInterval(kPositionRefreshMs);
    connect(&positionTimer_, &QTimer::timeout, this, &MpvEngine::refreshPosition);

    applyOptions();
    relayout();
    chrome_->updateStatus();
}

MpvEngine::~MpvEngine() {
    chrome_.reset();
    for (VideoView* v : {view_, fullView_.get()})
        v->setRenderer(nullptr);
    // The pictures use the session's frames: they go first.
    delete glPicture_;
    glPicture_ = nullptr;
    delete shmPicture_;
    shmPicture_ = nullptr;
    fullView_.reset();
    glFullPicture_ = nullptr;
    shmFullPicture_ = nullptr;
    session_.reset();
}

void MpvEngine::makeSession() {
    const render_path::Path path = render_path::current();
    try {
        session_ = std::make_unique<MpvSession>(path);
    } catch (const Failure&) {
        if (path == render_path::Path::Software) throw;
        qWarning("OpenGL could not be set up for the picture; it is drawn in software");
        session_ = std::make_unique<MpvSession>(render_path::Path::Software);
    }
}

bool MpvEngine::drawsWithOpenGL() const {
    return session_->glFrames() != nullptr;
}

bool MpvEngine::drawsToSharedMemory() const {
    return shmPicture_ && shmPicture_->usable();
}

// --- events ---

void MpvEngine::post(Outgoing::Kind kind, int a, int b, const QString& text) {
    outbox_.push_back({kind, a, b, text});
}

void MpvEngine::flushSignals() {
    const QPointer<MpvEngine> alive(this);
    while (alive && !outbox_.empty()) {
        const Outgoing o = std::move(outbox_.front());
        outbox_.pop_front(); // before emitting: the handler may flush again
        switch (o.kind) {
        case Outgoing::Ready:
            Q_EMIT readyStateChanged(o.a);
            break;
        case Outgoing::PlayState:
            Q_EMIT playStateChanged(o.a, o.b);
            break;
        case Outgoing::End:
            Q_EMIT endOfStream(o.a);
            break;
        case Outgoing::Error:
            Q_EMIT error();
            break;
        case Outgoing::Warning:
            Q_EMIT warning(o.a, o.b, o.text);
            break;
        case Outgoing::Tracks:
            Q_EMIT tracksChanged();
            break;
        case Outgoing::Followed:
            Q_EMIT followed(o.text);
            break;
        }
    }
}

void MpvEngine::handleEvent(const mpv_event& e) {
    switch (e.event_id) {
    case MPV_EVENT_START_FILE: {
        const int64_t id = static_cast<const mpv_event_start_file*>(e.data)->playlist_entry_id;
        if (id == entryId_)
            started_ = true;
        else if (id >= 0 && id == followingId_)
            takeOverFollowing();
        break;
    }
    case MPV_EVENT_HOOK: {
        const auto* hook = static_cast<const mpv_event_hook*>(e.data);
        const uint64_t id = hook->id;
        if (started_ && !loaded_ && std::strcmp(hook->name, "on_load") == 0) handleLoad();
        if (started_ && !loaded_ && std::strcmp(hook->name, "on_preloaded") == 0) handlePreloaded();
        session_->continueHook(id);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        if (started_) loaded_ = true;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // Sent once the first frames are decoded, and after every seek. Waiting for it
        // rather than FILE_LOADED means the video size is known, and a file that loads
        // but decodes nothing never counts as ready.
        if (seekPending_ && readyState_ == ReadyComplete) {
            // Where it was asked to go, as mpv itself reports a seek: the frame it lands on
            // may lie a little past it, and presses in a row must add up to what was asked.
            position_ = seekTarget_;
            chrome_->showTimes(position_, duration_);
            Q_EMIT seeked(position_);
        } else if (readyState_ == ReadyComplete) {
            refreshPosition();
        }
        seekPending_ = false;
        if (loaded_ && readyState_ == ReadyLoading) completeLoading();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(e.data);
        // keep-open=always keeps a finished file loaded, so only errors end ours.
        if (end->playlist_entry_id != entryId_ || end->reason != MPV_END_FILE_REASON_ERROR) break;
        const QString name = paths::nameOf(fileName_);
        failLoading(MpvSession::errorString(end->error),
                    tr("The file '%1' could not be played: %2").arg(name, errorReason(end->error)));
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* p = static_cast<const mpv_event_property*>(e.data);
        const QVariant value = p->format == MPV_FORMAT_NODE
                                   ? MpvSession::toVariant(*static_cast<const mpv_node*>(p->data))
                                   : QVariant();
        handlePropertyChange(QString::fromUtf8(p->name), value);
        break;
    }
    default:
        break;
    }
}

void MpvEngine::handlePropertyChange(const QString& name, const QVariant& value) {
    if (!started_) return; // values of a file replaced since
    if (name == QLatin1String("duration")) {
        duration_ = value.toDouble();
        chrome_->showTimes(position_, duration_);
    } else if (readyState_ != ReadyComplete) {
        return; // the rest is read afresh when loading completes
    } else if (name == QLatin1String("eof-reached")) {
        if (seekPending_) return; // from before a seek we asked for
        atEnd_ = value.toBool();
        // With media to follow, mpv goes on to them by itself.
        if (atEnd_ && playState_ == Playing && followingId_ < 0) reachedEnd();
    } else if (name == QLatin1String("dwidth") || name == QLatin1String("dheight")) {
        const QSize size(session_->property("dwidth").toInt(),
                         session_->property("dheight").toInt());
        if (!size.isEmpty() && size != videoSize_) {
            videoSize_ = size;
            relayout();
        }
    } else if (name == QLatin1String("current-ao")) {
        checkAudioOutput(value.toString());
    } else if (name == QLatin1String("track-list")) {
        updateTracks(value.toList());
    }
}

void MpvEngine::unload() {
    openTimer_.stop();
    // At once, like the pause: a queued stop would end a file opened right after.
    if (entryId_ >= 0) session_->commandResult({"stop"});
    entryId_ = -1;
    replacing_ = false;
    following_.clear(); // mpv's stop empties its playlist
    followingUrl_.clear();
    followingId_ = -1;
    started_ = loaded_ = atEnd_ = seekPending_ = hasAudio_ = sized_ = highResolutionStill_ = false;
    fileName_.clear();
    url_.clear();
    videoSize_ = QSize();
    position_ = duration_ = 0;
    chapters_.clear();
    chrome_->showChapters(chapters_);
    updateTracks({});
    const int oldReady = readyState_;
    setPlayStateQueued(Closed);
    readyState_ = ReadyNone;
    if (oldReady != ReadyNone) post(Outgoing::Ready, ReadyNone);
    clearFrame();
    chrome_->showMediaLoaded(false);
    updateFullScreenWindow();
    relayout();
    chrome_->updateStatus();
}

void MpvEngine::reachedEnd() {
    atEnd_ = true;
    setPlayStateQueued(Stopped); // the state change goes out before endOfStream
    post(Outgoing::End, 0);
}

void MpvEngine::checkAudioOutput(const QString& currentAo) {
    if (!hasAudio_ || warnedNoAudio_ || readyState_ != ReadyComplete) return;
    // mpv falls back to the null output when no device opens; empty means not chosen yet.
    if (currentAo != QLatin1String("null") || session_->requestedAo() == QLatin1String("null"))
        return;
    warnedNoAudio_ = true;
    post(Outgoing::Warning, WarningNoAudioDevice, 0,
         tr("No audio output device could be opened; the sound is off."));
}

// Sound and subtitle tracks only: the picture has no choice to offer.
void MpvEngine::updateTracks(const QVariantList& trackList) {
    QList<MediaTrack> now;
    for (const QVariant& t : trackList) {
        const QVariantMap m = t.toMap();
        const QString kind = m.value("type").toString();
        if (kind != QLatin1String("audio") && kind != QLatin1String("sub")) continue;
        now.append({m.value("id").toInt(), kind, m.value("lang").toString(),
                    m.value("title").toString(), m.value("selected").toBool(),
                    m.value("external").toBool()});
    }
    if (now == tracks_) return;
    tracks_ = now;
    post(Outgoing::Tracks);
}

// A disc track's entry points, else the chapters the stream holds.
QList<double> MpvEngine::readChapters() const {
    QList<double> starts;
    if (hooks_.chaptersForPath) starts = hooks_.chaptersForPath(fileName_);
    if (starts.isEmpty())
        for (const QVariant& c : session_->property("chapter-list").toList())
            starts.append(c.toMap().value(QStringLiteral("time")).toDouble());
    std::sort(starts.begin(), starts.end());
    return starts;
}

void MpvEngine::setPlayStateQueued(int state) {
    if (state == playState_) return;
    const int old = playState_;
    playState_ = state;
    if (state == Playing) {
        positionTimer_.start();
    } else {
        positionTimer_.stop();
        refreshPosition(); // where it stopped
    }
    post(Outgoing::PlayState, old, state);
    chrome_->showPlaying(state == Playing);
    chrome_->updateStatus();
}

// The position is read when it is shown, a few times a second, not followed frame by frame:
// mpv would otherwise report it, and wake this thread, at every frame.
void MpvEngine::refreshPosition() {
    if (readyState_ != ReadyComplete) return;
    const QVariant at = session_->property("time-pos");
    if (at.isValid()) position_ = at.toDouble();
    chrome_->showTimes(position_, duration_);
}

// --- commands ---

void MpvEngine::setFileName(const QString& path) {
    if (!path.isEmpty()) return open(path);
    unload();
    flushSignals();
}

void MpvEngine::play() {
    if (fileName_.isEmpty()) throw Failure(tr("No media is open."));
    if (readyState_ == ReadyLoading) {
        startState_ = Playing;
        session_->setPaused(false);
        return;
    }
    if (playState_ == Playing) return;
    if (atEnd_) seekTo(0);
    session_->setPaused(false);
    setPlayStateQueued(Playing);
    flushSignals();
}

void MpvEngine::pause() {
    if (fileName_.isEmpty()) throw Failure(tr("No media is open."));
    if (readyState_ == ReadyLoading) {
        startState_ = Paused;
        session_->setPaused(true);
        return;
    }
    if (playState_ != Playing) return;
    session_->setPaused(true);
    setPlayStateQueued(Paused);
    flushSignals();
}

void MpvEngine::stop() {
    if (fileName_.isEmpty()) throw Failure(tr("No media is open."));
    session_->setPaused(true);
    if (readyState_ == ReadyLoading) {
        startState_ = Stopped;
        return;
    }
    seekTo(0);
    setPlayStateQueued(Stopped);
    flushSignals();
}

void MpvEngine::selectTrack(const QString& kind, int id) {
    if (readyState_ != ReadyComplete) throw Failure(tr("No media is open."));
    const bool sub = kind == QLatin1String("sub");
    if (!sub && kind != QLatin1String("audio"))
        throw Failure(tr("There are no tracks of the kind '%1'.").arg(kind));
    const bool known = std::any_of(tracks_.begin(), tracks_.end(), [&](const MediaTrack& t) {
        return t.kind == kind && t.id == id;
    });
    if (!known && !(sub && id == 0))
        throw Failure(
            (sub ? tr("There is no subtitle track %1.") : tr("There is no sound track %1."))
                .arg(id));
    if (!session_->setPropertyString(sub ? "sid" : "aid",
                                     id == 0 ? QByteArray("no") : QByteArray::number(id)))
        throw Failure(tr("The track could not be chosen."));
    // mpv switches at once; the list read now shows the choice before the call returns.
    updateTracks(session_->property("track-list").toList());
    flushSignals();
}

void MpvEngine::addSubtitleFile(const QString& path) {
    if (readyState_ != ReadyComplete) throw Failure(tr("No media is open."));
    localmedia::checkSubtitle(path);
    const auto subtitles = [this] {
        return std::count_if(tracks_.begin(), tracks_.end(),
                             [](const MediaTrack& t) { return t.kind == QLatin1String("sub"); });
    };
    const auto before = subtitles();
    // mpv reads the file on its own thread; the window goes on meanwhile. The answer counts
    // only for the media it was asked for.
    const QString media = fileName_;
    session_->command({"sub-add", localmedia::mpvPath(path), "select"}, [this, before, subtitles,
                                                                         media, path](bool ok) {
        if (fileName_ != media || readyState_ != ReadyComplete) return;
        updateTracks(session_->property("track-list").toList());
        flushSignals();
        if (ok && subtitles() > before) return;
        Q_EMIT subtitleFileFailed(
            tr("The file '%1' holds no subtitles that can be read.").arg(paths::nameOf(path)));
    });
}

void MpvEngine::seekTo(double seconds) {
    if (!started_) return;
    seekTarget_ = std::max(0.0, seconds);
    if (duration_ > 0) seekTarget_ = std::min(seekTarget_, duration_);
    session_->command({"seek", QByteArray::number(seekTarget_, 'f', 3), "absolute"});
    seekPending_ = true;
    atEnd_ = false;
}

void MpvEngine::seekBy(double delta) {
    if (readyState_ != ReadyComplete) return;
    // Until a seek lands, the position is still the old one: the next press goes on from
    // where the last one is heading.
    seekTo((seekPending_ ? seekTarget_ : position_) + delta);
}

void MpvEngine::stepChapter(int step) {
    if (readyState_ != ReadyComplete) return;
    // Quick presses go on from where the last one is heading, as seekBy's do.
    const std::optional<double> target =
        chapters::stepTarget(chapters_, seekPending_ ? seekTarget_ : position_, step);
    if (target) seekTo(*target);
}

void MpvEngine::setAudioChannel(int channel) {
    // One channel alone goes to both speakers; a source with one channel has it there already.
    static const char* const filters[] = {
        "",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c0|c1=c0]",
        "lavfi=[aformat=channel_layouts=stereo,pan=stereo|c0=c1|c1=c1]",
    };
    if (channel < ChannelStereo || channel > ChannelRight)
        throw Failure(tr("There is no audio channel %1.").arg(channel));
    if (channel == audioChannel_) return;
    if (!session_->setPropertyString("af", filters[channel]))
        throw Failure(tr("The audio channel could not be chosen."));
    audioChannel_ = channel;
}

void MpvEngine::setSpeed(double factor) {
    if (!std::isfinite(factor)) throw Failure(tr("There is no speed %1.").arg(factor));
    factor = std::clamp(factor, kMinSpeed, kMaxSpeed);
    if (factor == speed_) return;
    // mpv's scaletempo filter keeps the pitch (audio-pitch-correction, on by default).
    if (!session_->setPropertyString("speed", QByteArray::number(factor, 'f', 4)))
        throw Failure(tr("The speed could not be changed."));
    speed_ = factor;
    showNotice(tr("Speed %1x").arg(QLocale().toString(factor)), QString());
    Q_EMIT speedChanged(speed_);
}

void MpvEngine::setVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    if (percent == volume_) return;
    volume_ = percent;
    session_->setVolume(percent);
    chrome_->showVolume(volume_, muted_);
    Q_EMIT volumeChanged(volume_, muted_);
}

void MpvEngine::setMuted(bool on) {
    if (on == muted_) return;
    muted_ = on;
    session_->setMuted(on);
    chrome_->showVolume(volume_, muted_);
    Q_EMIT volumeChanged(volume_, muted_);
}

// --- options ---

long MpvEngine::longOption(int id) const {
    const auto it = options_.find(id);
    return it == options_.end() ? 0 : it->second;
}

bool MpvEngine::boolOption(int id) const {
    return longOption(id) != 0;
}

void MpvEngine::setBoolOption(int id, bool on) {
    setLongOption(id, on ? 1 : 0);
}

void MpvEngine::setLongOption(int id, long value) {
    if (id == OptVideoBorder && (value < 0 || value > 1000))
        throw Failure(tr("The video border must be 0 to 1000 pixels, not %1.").arg(value));
    options_[id] = value;
    applyOptions();
    const engine_options::Option* o = engine_options::find(id);
    if (o && o->changesLayout) relayout();
}

void MpvEngine::applyOptions() {
    chrome_->applyOptions();
    if (!boolOption(OptAutoSize)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void MpvEngine::showDialog(int which) {
    switch (which) {
    case DialogHelp:
        chrome_->showHelp();
        return;
    case DialogContextMenu:
        chrome_->popUpMenu(QCursor::pos());
        return;
    default:
        throw Failure(tr("There is no dialog number %1.").arg(which));
    }
}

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

void MpvEngine::showNotice(const QString& text, const QString& details) {
    chrome_->showNotice(text, details);
}
