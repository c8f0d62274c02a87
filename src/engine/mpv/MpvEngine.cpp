#include "MpvEngine.h"
#include "MpvAudio.h"
#include "MpvPosition.h"
#include "MpvTracks.h"

#include "EngineChrome.h"
#include "EngineOptions.h"
#include "EngineSizing.h"
#include "GlPicture.h"
#include "LocalMedia.h"
#include "MpvSession.h"
#include "ShmPicture.h"
#include "VideoView.h"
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
    : MediaEngine(parent), hooks_(std::move(hooks)),
      position_(std::make_unique<MpvPosition>(*this)), audio_(std::make_unique<MpvAudio>(*this)),
      tracks_(std::make_unique<MpvTracks>(*this)) {
    for (const auto& o : engine_options::table)
        options_[o.id] = o.initial;

    // mpv first: if it cannot start, no widgets exist yet that would need tearing down.
    makeSession();
    session_->onEvent = [this](const mpv_event& e) { handleEvent(e); };
    for (const Watched* w = kWatched; w->name; ++w)
        session_->observe(w->name);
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
        position_->restarted();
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
        handlePropertyChange(p->name, value);
        break;
    }
    default:
        break;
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
    started_ = loaded_ = atEnd_ = hasAudio_ = sized_ = highResolutionStill_ = false;
    fileName_.clear();
    url_.clear();
    videoSize_ = QSize();
    position_->reset();
    tracks_->clear();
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

void MpvEngine::setPlayStateQueued(int state) {
    if (state == playState_) return;
    const int old = playState_;
    playState_ = state;
    position_->follow(state == Playing);
    post(Outgoing::PlayState, old, state);
    chrome_->showPlaying(state == Playing);
    chrome_->updateStatus();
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
    if (atEnd_) position_->seekTo(0);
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
    position_->seekTo(0);
    setPlayStateQueued(Stopped);
    flushSignals();
}

void MpvEngine::selectTrack(const QString& kind, int id) {
    if (readyState_ != ReadyComplete) throw Failure(tr("No media is open."));
    tracks_->select(kind, id);
}

void MpvEngine::addSubtitleFile(const QString& path) {
    if (readyState_ != ReadyComplete) throw Failure(tr("No media is open."));
    tracks_->addSubtitleFile(path);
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

void MpvEngine::showNotice(const QString& text, const QString& details) {
    chrome_->showNotice(text, details);
}
