/*
 * Builds and tears down the libmpv engine, and handles its mpv events and its play, option and
 * dialog commands. The constructor creates the mpv session first and wires its event, drain and
 * frame callbacks. It then makes the two views and either OpenGL pictures or software renderers,
 * with shared-memory pictures where those are available, and last the chrome. Events reach
 * handleEvent, which checks playlist entry ids and loading flags and turns them into state changes
 * and signals queued in the core's outbox; the commands queue signals too, then flush them.
 * Teardown runs in reverse, ending with the session whose frames the pictures use.
 */
#include "MpvEngine.h"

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
#include <QVariantMap>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <mpv/client.h>
#include <utility>

namespace {

// The errors a user meets, each with its short name (mpv's own English words, here in the
// user's language) and why the file could not be played.
struct KnownError {
    int error;
    const char* name;
    const char* reason;
};
// Looked up by mpv error code. The MPV_ERROR_NOTHING_TO_PLAY entry has no reason of its own, so
// errorReason gives kCannotDecode for it.
constexpr KnownError kKnownErrors[] = {
    {MPV_ERROR_UNKNOWN_FORMAT, QT_TRANSLATE_NOOP("MpvEngine", "unrecognized file format"),
     QT_TRANSLATE_NOOP("MpvEngine", "its format is not recognised or the file is damaged.")},
    {MPV_ERROR_LOADING_FAILED, QT_TRANSLATE_NOOP("MpvEngine", "loading failed"),
     QT_TRANSLATE_NOOP("MpvEngine", "it could not be read.")},
    {MPV_ERROR_AO_INIT_FAILED, QT_TRANSLATE_NOOP("MpvEngine", "audio output initialization failed"),
     QT_TRANSLATE_NOOP("MpvEngine", "no audio output device could be opened.")},
    {MPV_ERROR_VO_INIT_FAILED, QT_TRANSLATE_NOOP("MpvEngine", "video output initialization failed"),
     QT_TRANSLATE_NOOP("MpvEngine", "its picture could not be shown.")},
    {MPV_ERROR_NOTHING_TO_PLAY, QT_TRANSLATE_NOOP("MpvEngine", "no audio or video data played"),
     nullptr},
};
const char* const kCannotDecode =
    QT_TRANSLATE_NOOP("MpvEngine", "it holds no sound or picture that can be decoded.");

// Linear search over the table; any code not in it gives nullptr, and the callers then fall back.
const KnownError* knownError(int error) {
    for (const KnownError& k : kKnownErrors)
        if (k.error == error) return &k;
    return nullptr;
}

// A known code gives its translated short name; any other gives mpv's own error text,
// untranslated.
QString errorName(int error) {
    const KnownError* k = knownError(error);
    return k ? QCoreApplication::translate("MpvEngine", k->name) : MpvSession::errorString(error);
}

// The reason is kCannotDecode both for codes not in the table and for table entries whose reason
// is null.
QString errorReason(int error) {
    const KnownError* k = knownError(error);
    return QCoreApplication::translate("MpvEngine", k && k->reason ? k->reason : kCannotDecode);
}

} // namespace

MpvEngine::MpvEngine(EngineHooks hooks, QWidget* parent)
    : MediaEngine(parent), core_(*this, std::move(hooks)) {
    // Every option starts at its table value. An id missing from the table reads as 0 through
    // longOption.
    for (const auto& o : engine_options::table)
        options_[o.id] = o.initial;

    // mpv first: if it cannot start, no widgets exist yet that would need tearing down.
    makeSession();
    // Events are handled before any watched property is observed, so the first PROPERTY_CHANGE
    // events already reach handleEvent.
    core_.session->onEvent = [this](const mpv_event& e) { handleEvent(e); };
    // kWatched ends with an entry whose name is null, which stops this loop.
    for (const Watched* w = kWatched; w->name; ++w)
        core_.session->observe(w->name);
    // All pending events are turned into state changes and queued signals before any
    // signal goes out. A handler that yields may re-enter the drain; it then pulls the
    // newer events behind the queued ones, so signals keep their order and none goes out
    // twice.
    core_.session->onDrained = [this] { core_.flushSignals(); };
    core_.session->onFrame = [this] { renderFrame(); };
    controls_.start();

    // view_ gets this widget as parent. fullView_ is a top-level window held by a unique_ptr,
    // shown for DisplaySize 3.
    view_ = new VideoView(this);
    fullView_ = std::make_unique<VideoView>();
    fullView_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fullView_->setWindowTitle(tr("Full Screen"));
    fullView_->setFocusPolicy(Qt::StrongFocus);
    const VideoView::Renderer renderer = [this](unsigned char* pixels, QSize size,
                                                qsizetype stride) {
        return core_.session->renderInto(pixels, size, stride);
    };
    // Both views ask the session for frames. Only on the software path do they also get the
    // renderer, which draws mpv's picture into their pixels.
    for (VideoView* v : {view_, fullView_.get()}) {
        connect(v, &VideoView::needsFrame, core_.session.get(), &MpvSession::requestFrame);
        if (!core_.session->glFrames()) v->setRenderer(renderer);
    }
    // Shared-memory pictures exist only on the software path, and only where ShmPicture says it is
    // available. Otherwise both pointers stay null, and drawsToSharedMemory gives false.
    if (!core_.session->glFrames() && ShmPicture::available()) {
        shmPicture_ = new ShmPicture(renderer, view_);
        shmFullPicture_ = new ShmPicture(renderer, fullView_.get());
    }
    if (GlFrames* frames = core_.session->glFrames()) {
        glPicture_ = new GlPicture(*frames, view_);
        glFullPicture_ = new GlPicture(*frames, fullView_.get());
        // On the OpenGL path, each swap of either picture is reported back to the session.
        for (GlPicture* p : {glPicture_, glFullPicture_})
            connect(p, &QOpenGLWidget::frameSwapped, core_.session.get(), &MpvSession::reportSwap);
    }
    // The chrome learns whether a shared-memory picture exists for the full-screen view.
    chrome_ =
        std::make_unique<EngineChrome>(core_, view_, fullView_.get(), shmFullPicture_ != nullptr);
    core_.chrome = chrome_.get();
    // A single-shot timer, 30000 ms unless setOpenTimeout changes it. When it runs out,
    // openTimedOut is called.
    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenTimeoutMs);
    connect(&openTimer_, &QTimer::timeout, this, &MpvEngine::openTimedOut);

    // This comes after the chrome exists, because applyOptions calls into it.
    applyOptions();
    relayout();
    chrome_->updateStatus();
}

MpvEngine::~MpvEngine() {
    // The shared pointer is cleared before the chrome is destroyed, so it never points at a freed
    // chrome.
    core_.chrome = nullptr;
    chrome_.reset();
    // The renderers capture this engine and call the session, so they are taken off the views
    // first.
    for (VideoView* v : {view_, fullView_.get()})
        v->setRenderer(nullptr);
    // The pictures use the session's frames: they go first.
    delete glPicture_;
    glPicture_ = nullptr;
    delete shmPicture_;
    shmPicture_ = nullptr;
    // Destroying the full-screen view comes before the session. The full-view picture pointers are
    // only nulled afterwards, never deleted here.
    fullView_.reset();
    glFullPicture_ = nullptr;
    shmFullPicture_ = nullptr;
    // The session goes last, after everything that renders through it.
    core_.session.reset();
}

// Tries the configured render path. If that throws Failure, it retries once in software; a failure
// on the software path itself leaves the constructor as the exception.
void MpvEngine::makeSession() {
    const render_path::Path path = render_path::current();
    try {
        core_.session = std::make_unique<MpvSession>(path);
    } catch (const Failure&) {
        if (path == render_path::Path::Software) throw;
        qWarning("OpenGL could not be set up for the picture; it is drawn in software");
        core_.session = std::make_unique<MpvSession>(render_path::Path::Software);
    }
}

bool MpvEngine::drawsWithOpenGL() const {
    return core_.session->glFrames() != nullptr;
}

// True only when the picture over view_ was made and still reports itself usable.
bool MpvEngine::drawsToSharedMemory() const {
    return shmPicture_ && shmPicture_->usable();
}

// --- events ---

void MpvEngine::handleEvent(const mpv_event& e) {
    switch (e.event_id) {
    case MPV_EVENT_START_FILE: {
        // Our entry's START_FILE opens the window for the load hooks. The id >= 0 test keeps an
        // unset followingId_ of -1 from ever matching.
        const int64_t id = static_cast<const mpv_event_start_file*>(e.data)->playlist_entry_id;
        if (id == entryId_)
            core_.started = true;
        else if (id >= 0 && id == followingId_)
            takeOverFollowing();
        break;
    }
    case MPV_EVENT_HOOK: {
        const auto* hook = static_cast<const mpv_event_hook*>(e.data);
        const uint64_t id = hook->id;
        // The load hooks act only after our entry started and before its FILE_LOADED. Repeated
        // hooks for later entries or reloads are passed through untouched.
        if (core_.started && !loaded_ && std::strcmp(hook->name, "on_load") == 0) handleLoad();
        if (core_.started && !loaded_ && std::strcmp(hook->name, "on_preloaded") == 0)
            handlePreloaded();
        // Every hook is continued, handled or not, since mpv holds the file at the hook until it
        // is.
        core_.session->continueHook(id);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        if (core_.started) loaded_ = true;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // Sent once the first frames are decoded, and after every seek. Waiting for it
        // rather than FILE_LOADED means the video size is known, and a file that loads
        // but decodes nothing never counts as ready.
        position_.restarted();
        // PLAYBACK_RESTART also comes after each seek; loading completes only on the first one
        // after FILE_LOADED, while still ReadyLoading.
        if (loaded_ && core_.readyState == ReadyLoading) completeLoading();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(e.data);
        // keep-open=always keeps a finished file loaded, so only errors end ours.
        if (end->playlist_entry_id != entryId_ || end->reason != MPV_END_FILE_REASON_ERROR) break;
        const QString name = paths::nameOf(core_.fileName);
        // For example, an unknown format gives the translated "unrecognized file format" as code,
        // the user text with the file's name, and details like "mpv: <mpv text> (<code>)".
        failLoading(errorName(end->error),
                    tr("The file '%1' could not be played: %2").arg(name, errorReason(end->error)),
                    QStringLiteral("mpv: %1 (%2)")
                        .arg(MpvSession::errorString(end->error))
                        .arg(end->error));
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* p = static_cast<const mpv_event_property*>(e.data);
        // Only MPV_FORMAT_NODE values are converted; anything else reaches the handler as an
        // invalid QVariant.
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
    if (entryId_ >= 0) core_.session->commandResult({"stop"});
    entryId_ = -1;
    replacing_ = false;
    following_.clear(); // mpv's stop empties its playlist
    followingUrl_.clear();
    followingId_ = -1;
    core_.started = loaded_ = core_.atEnd = core_.hasAudio = core_.sized = highResolutionStill_ =
        false;
    core_.fileName.clear();
    url_.clear();
    core_.videoSize = QSize();
    position_.reset();
    tracks_.clear();
    controls_.reset();
    note_.hide();
    tags_.clear();
    // Ready(ReadyNone) is queued only if the ready state really changes. It comes after the Closed
    // play state, and nothing is flushed here.
    const int oldReady = core_.readyState;
    setPlayStateQueued(Closed);
    core_.readyState = ReadyNone;
    if (oldReady != ReadyNone) core_.post(Outgoing::Ready, ReadyNone);
    clearFrame();
    chrome_->showMediaLoaded(false);
    updateFullScreenWindow();
    relayout();
    chrome_->updateStatus();
}

void MpvEngine::reachedEnd() {
    core_.atEnd = true;
    setPlayStateQueued(Stopped); // the state change goes out before endOfStream
    core_.post(Outgoing::End, 0);
}

// Does nothing for the state it already has, so no duplicate PlayState signal goes out. Position
// following runs only while Playing.
void MpvEngine::setPlayStateQueued(int state) {
    if (state == playState_) return;
    const int old = playState_;
    playState_ = state;
    position_.follow(state == Playing);
    core_.post(Outgoing::PlayState, old, state);
    chrome_->showPlaying(state == Playing);
    chrome_->updateStatus();
}

// --- commands ---

void MpvEngine::setFileName(const QString& path) {
    // An empty path unloads, then flushes at once the signals that unload queued.
    if (!path.isEmpty()) return open(path);
    unload();
    core_.flushSignals();
}

void MpvEngine::play() {
    if (core_.fileName.isEmpty()) throw Failure(tr("No media is open."));
    // While loading, play only records the state to enter and unpauses mpv; no signal goes out
    // until loading completes.
    if (core_.readyState == ReadyLoading) {
        startState_ = Playing;
        core_.session->setPaused(false);
        return;
    }
    if (playState_ == Playing) return;
    // Playing again after the end starts over from 0.
    if (core_.atEnd) position_.seekTo(0);
    core_.session->setPaused(false);
    setPlayStateQueued(Playing);
    core_.flushSignals();
}

void MpvEngine::pause() {
    if (core_.fileName.isEmpty()) throw Failure(tr("No media is open."));
    if (core_.readyState == ReadyLoading) {
        startState_ = Paused;
        core_.session->setPaused(true);
        return;
    }
    if (playState_ != Playing) return;
    core_.session->setPaused(true);
    setPlayStateQueued(Paused);
    core_.flushSignals();
}

void MpvEngine::stop() {
    if (core_.fileName.isEmpty()) throw Failure(tr("No media is open."));
    // mpv is paused before the loading test, so stop pauses it in both cases. Only a loaded file
    // is sought back to 0.
    core_.session->setPaused(true);
    if (core_.readyState == ReadyLoading) {
        startState_ = Stopped;
        return;
    }
    position_.seekTo(0);
    setPlayStateQueued(Stopped);
    core_.flushSignals();
}

void MpvEngine::selectTrack(const QString& kind, int id) {
    // Track changes need loading to be complete, not merely a file name.
    if (core_.readyState != ReadyComplete) throw Failure(tr("No media is open."));
    tracks_.select(kind, id);
}

void MpvEngine::addSubtitleFile(const QString& path) {
    if (core_.readyState != ReadyComplete) throw Failure(tr("No media is open."));
    tracks_.addSubtitleFile(path);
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
    // The border accepts 0 to 1000 inclusive; 1001, for example, throws and leaves the stored
    // option unchanged.
    if (id == OptVideoBorder && (value < 0 || value > 1000))
        throw Failure(tr("The video border must be 0 to 1000 pixels, not %1.").arg(value));
    options_[id] = value;
    applyOptions();
    // Ids with no table entry, or whose entry does not change the layout, skip the relayout.
    const engine_options::Option* o = engine_options::find(id);
    if (o && o->changesLayout) relayout();
}

void MpvEngine::applyOptions() {
    chrome_->applyOptions();
    // With auto-size off, any size limits set earlier are lifted.
    if (!boolOption(OptAutoSize)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Any number other than DialogHelp and DialogContextMenu throws.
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
