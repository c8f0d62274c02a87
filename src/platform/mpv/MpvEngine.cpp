#include "MpvEngine.h"

#include "DiscStream.h"
#include "LocalMedia.h"

#include "ControlBar.h"
#include "EngineOptions.h"
#include "VideoView.h"
#include "platform/Failure.h"
#include "platform/Twips.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QVariantMap>
#include <QWindow>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <mpv/client.h>
#include <mpv/render.h>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/avutil.h>
}

namespace {

// Size of the engine before anything is loaded.
constexpr double kDesignWidthTwips = 4275;
constexpr double kDesignHeightTwips = 3810;
// Height of the picture strip of media without video: room for nothing but a black band,
// so the control bar does not sit right under the window's menu.
constexpr double kAudioPictureHeightTwips = 900;
// Keyboard seek step in seconds.
constexpr double kKeySeekSeconds = 5;

QVariant fromNode(const mpv_node& node) {
    switch (node.format) {
    case MPV_FORMAT_STRING:
    case MPV_FORMAT_OSD_STRING:
        return QString::fromUtf8(node.u.string);
    case MPV_FORMAT_FLAG:
        return node.u.flag != 0;
    case MPV_FORMAT_INT64:
        return static_cast<qlonglong>(node.u.int64);
    case MPV_FORMAT_DOUBLE:
        return node.u.double_;
    case MPV_FORMAT_NODE_ARRAY: {
        QVariantList list;
        for (int i = 0; i < node.u.list->num; ++i)
            list.append(fromNode(node.u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]), fromNode(node.u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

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

QString errorReason(int error) {
    switch (error) {
    case MPV_ERROR_UNKNOWN_FORMAT:
        return QStringLiteral("its format is not recognised or the file is damaged.");
    case MPV_ERROR_LOADING_FAILED:
        return QStringLiteral("it could not be read.");
    case MPV_ERROR_AO_INIT_FAILED:
        return QStringLiteral("no audio output device could be opened.");
    case MPV_ERROR_VO_INIT_FAILED:
        return QStringLiteral("its picture could not be shown.");
    default:
        return QStringLiteral("it holds no sound or picture that can be decoded.");
    }
}

// Mouse buttons and modifier keys as the mouseMoved signal reports them.
int buttonCode(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

MpvEngine::MpvEngine(QWidget* parent) : MediaEngine(parent) {
    // mpv refuses to start unless numbers are parsed the C way; Qt sets the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    for (const auto& o : engine_options::table)
        options_[o.id] = o.initial;

    // mpv first: if it cannot start, no widgets exist yet that would need tearing down.
    mpv_ = mpv_create();
    if (!mpv_) throw Failure(QStringLiteral("The media engine (libmpv) could not be started."));
    auto option = [this](const char* name, const char* value) {
        mpv_set_option_string(mpv_, name, value);
    };
    option("vo", "libmpv");
    // The end of a file pauses on its last frame instead of unloading it.
    option("keep-open", "always");
    option("idle", "yes");
    // The engine owns all input and ignores the user's mpv configuration and scripts.
    option("config", "no");
    option("load-scripts", "no");
    option("input-default-bindings", "no");
    option("input-vo-keyboard", "no");
    option("osc", "no");
    // Nor does it use mpv's built-in scripts (statistics, console, automatic profiles, the
    // web-video hook): each would run its own Lua interpreter on its own thread.
    option("load-stats-overlay", "no");
    option("load-osd-console", "no");
    option("load-auto-profiles", "no");
    option("ytdl", "no");
    // Local files and discs only: no playlist, reference, EDL or ordered chapter inside a
    // file is followed, and FFmpeg opens nothing further by itself (HLS, concat, SDP).
    option("access-references", "no");
    option("demuxer-lavf-o", "protocol_whitelist=file");
    // mpv's own search beside the file would open a pipe of the right name and wait on it;
    // the engine adds the subtitles it finds there itself (LocalMedia).
    option("sub-auto", "no");
    option("cover-art-auto", "no");
    option("audio-file-auto", "no");
    option("terminal", "no");
    option("msg-level", "all=warn");
    option("hwdec", "no");
    // Without a sound device playback goes on silently; a warning tells the user.
    option("audio-fallback-to-null", "yes");
    // ORVANE_PLAYER_AO picks mpv's audio output ("null" for silent test runs).
    const QByteArray ao = qgetenv("ORVANE_PLAYER_AO");
    if (!ao.isEmpty()) option("ao", ao.constData());
    requestedAo_ = QString::fromLocal8Bit(ao);

    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    if (mpv_initialize(mpv_) < 0 || mpv_render_context_create(&render_, mpv_, params) < 0) {
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        throw Failure(QStringLiteral("The media engine (libmpv) could not be started."));
    }
    discstream::registerOn(mpv_);
    for (const char* name :
         {"eof-reached", "dwidth", "dheight", "time-pos", "duration", "current-ao"})
        mpv_observe_property(mpv_, 0, name, MPV_FORMAT_NODE);
    mpv_hook_add(mpv_, 0, "on_load", 0);
    mpv_hook_add(mpv_, 0, "on_preloaded", 0);

    view_ = new VideoView(this);
    bar_ = new ControlBar(this);
    status_ = new QLabel(this);
    status_->setTextFormat(Qt::PlainText); // it shows file names, which may look like markup
    status_->setMinimumWidth(0);
    status_->setIndent(4);
    noticeTimer_.setSingleShot(true);
    noticeTimer_.setInterval(30000);
    connect(&noticeTimer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        updateStatus();
    });
    fullView_ = std::make_unique<VideoView>();
    fullView_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    fullView_->setWindowTitle(QStringLiteral("Full Screen"));
    fullView_->setFocusPolicy(Qt::StrongFocus);
    for (VideoView* v : {view_, fullView_.get()}) {
        v->installEventFilter(this);
        connect(v, &VideoView::needsFrame, this, &MpvEngine::requestRender);
        v->setRenderer([this](unsigned char* pixels, QSize size, qsizetype stride) {
            return renderInto(pixels, size, stride);
        });
    }
    connect(bar_, &ControlBar::playPauseClicked, this, [this] {
        if (fileName_.isEmpty()) return;
        playState_ == Playing ? pause() : play();
    });
    connect(bar_, &ControlBar::stopClicked, this, [this] {
        if (!fileName_.isEmpty()) stop();
    });
    connect(bar_, &ControlBar::seekRequested, this, [this](double s) {
        if (readyState_ == ReadyComplete) seekTo(s);
    });
    connect(bar_, &ControlBar::volumeChanged, this, [this](int percent) {
        double v = percent;
        mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &v);
    });
    buildContextMenu();
    openTimer_.setSingleShot(true);
    openTimer_.setInterval(kOpenTimeoutMs);
    connect(&openTimer_, &QTimer::timeout, this, &MpvEngine::openTimedOut);

    mpv_render_context_set_update_callback(render_, &MpvEngine::onRenderUpdate, this);
    mpv_set_wakeup_callback(mpv_, &MpvEngine::onWakeup, this);

    applyOptions();
    relayout();
    updateStatus();
}

MpvEngine::~MpvEngine() {
    for (VideoView* v : {view_, fullView_.get()}) {
        v->removeEventFilter(this);
        v->setRenderer(nullptr);
    }
    fullView_.reset();
    // The render context goes first (mpv requires it); clearing the callbacks before waits
    // for any that are running, so none can reach this object afterwards.
    mpv_render_context_set_update_callback(render_, nullptr, nullptr);
    mpv_render_context_free(render_);
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

// --- mpv's threads: these two only post to the UI thread, one pending call at a time ---

void MpvEngine::onWakeup(void* self) {
    auto* e = static_cast<MpvEngine*>(self);
    if (!e->wakePending_.exchange(true))
        QMetaObject::invokeMethod(e, &MpvEngine::drainEvents, Qt::QueuedConnection);
}

void MpvEngine::onRenderUpdate(void* self) {
    auto* e = static_cast<MpvEngine*>(self);
    if (!e->renderPending_.exchange(true))
        QMetaObject::invokeMethod(e, &MpvEngine::renderFrame, Qt::QueuedConnection);
}

// --- events ---

// All pending mpv events are turned into state changes and queued signals before any
// signal goes out. A handler that yields may re-enter here; it then pulls the newer events
// behind the queued ones, so signals keep their order and none goes out twice.
void MpvEngine::drainEvents() {
    wakePending_.store(false);
    while (mpv_) {
        const mpv_event* e = mpv_wait_event(mpv_, 0);
        if (e->event_id == MPV_EVENT_NONE) break;
        handleEvent(*e);
    }
    flushSignals();
}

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
        }
    }
}

void MpvEngine::handleEvent(const mpv_event& e) {
    switch (e.event_id) {
    case MPV_EVENT_START_FILE:
        if (static_cast<const mpv_event_start_file*>(e.data)->playlist_entry_id == entryId_)
            started_ = true;
        break;
    case MPV_EVENT_HOOK: {
        const auto* hook = static_cast<const mpv_event_hook*>(e.data);
        const uint64_t id = hook->id;
        if (started_ && !loaded_ && std::strcmp(hook->name, "on_load") == 0) handleLoad();
        if (started_ && !loaded_ && std::strcmp(hook->name, "on_preloaded") == 0) handlePreloaded();
        mpv_hook_continue(mpv_, id);
        break;
    }
    case MPV_EVENT_FILE_LOADED:
        if (started_) loaded_ = true;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // Sent once the first frames are decoded, and after every seek. Waiting for it
        // rather than FILE_LOADED means the video size is known, and a file that loads
        // but decodes nothing never counts as ready.
        seekPending_ = false;
        if (loaded_ && readyState_ == ReadyLoading) completeLoading();
        break;
    case MPV_EVENT_END_FILE: {
        const auto* end = static_cast<const mpv_event_end_file*>(e.data);
        // keep-open=always keeps a finished file loaded, so only errors end ours.
        if (end->playlist_entry_id != entryId_ || end->reason != MPV_END_FILE_REASON_ERROR) break;
        const QString name = QFileInfo(fileName_).fileName();
        failLoading(QString::fromUtf8(mpv_error_string(end->error)),
                    QStringLiteral("The file '%1' could not be played: %2")
                        .arg(name, errorReason(end->error)));
        break;
    }
    case MPV_EVENT_PROPERTY_CHANGE: {
        const auto* p = static_cast<const mpv_event_property*>(e.data);
        const QVariant value = p->format == MPV_FORMAT_NODE
                                   ? fromNode(*static_cast<const mpv_node*>(p->data))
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
    if (name == QLatin1String("time-pos")) {
        position_ = value.toDouble();
        bar_->setTimes(position_, duration_);
    } else if (name == QLatin1String("duration")) {
        duration_ = value.toDouble();
        bar_->setTimes(position_, duration_);
    } else if (readyState_ != ReadyComplete) {
        return; // the rest is read afresh when loading completes
    } else if (name == QLatin1String("eof-reached")) {
        if (seekPending_) return; // from before a seek we asked for
        atEnd_ = value.toBool();
        if (atEnd_ && playState_ == Playing) reachedEnd();
    } else if (name == QLatin1String("dwidth") || name == QLatin1String("dheight")) {
        const QSize size(property("dwidth").toInt(), property("dheight").toInt());
        if (!size.isEmpty() && size != videoSize_) {
            videoSize_ = size;
            relayout();
        }
    } else if (name == QLatin1String("current-ao")) {
        checkAudioOutput(value.toString());
    }
}

// Runs while mpv waits, before it opens the file. A container known from the path is set
// for this file alone (mpv undoes file-local options when the file ends).
void MpvEngine::handleLoad() {
    const QByteArray container = containerForPath ? containerForPath(fileName_) : QByteArray();
    if (!container.isEmpty())
        mpv_set_property_string(mpv_, "file-local-options/demuxer-lavf-format",
                                container.constData());
}

// Runs while mpv waits, after the file is opened and before decoders start: the one point
// where a missing decoder can be told apart from a damaged file without a race.
void MpvEngine::handlePreloaded() {
    const QVariantList tracks = property("track-list").toList();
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
    codecs_ = QFileInfo(url_).isFile() ? codec_probe::missingCodecs(url_)
                                       : QList<codec_probe::MissingCodec>{};
    if (codecs_.isEmpty()) codecs_ = fromTracks;
    failLoading(QStringLiteral("missing codec"),
                QStringLiteral("The file '%1' cannot be played: it needs a decoder that is not "
                               "installed (%2).")
                    .arg(QFileInfo(fileName_).fileName(), codecs_.first().description));
}

void MpvEngine::completeLoading() {
    readyState_ = ReadyComplete;
    openTimer_.stop();
    if (url_ == fileName_)
        for (const QString& sub : localmedia::subtitlesBeside(fileName_))
            command({"sub-add", QFile::encodeName(sub), "auto"});
    const QVariantList tracks = property("track-list").toList();
    hasAudio_ = std::any_of(tracks.begin(), tracks.end(), [](const QVariant& t) {
        const QVariantMap m = t.toMap();
        return m.value("type").toString() == QLatin1String("audio") && m.value("selected").toBool();
    });
    const QSize size(property("dwidth").toInt(), property("dheight").toInt());
    videoSize_ = size.isEmpty() ? QSize() : size;
    duration_ = property("duration").toDouble();
    sized_ = true;
    relayout();
    updateFullScreenWindow();
    bar_->setMediaLoaded(true);
    bar_->setTimes(position_, duration_);
    post(Outgoing::Ready, ReadyComplete);
    // The state the file starts in is the engine's word, whatever mpv was told before.
    setPaused(startState_ != Playing);
    setPlayStateQueued(startState_);
    checkAudioOutput(property("current-ao").toString());
    updateStatus();
    requestRender();
}

// After an error the media is unloaded. Signals, in this order: playStateChanged(old, 6)
// if the state was not 6 already, readyStateChanged(0) if it was not 0, then error() - so
// a handler of error() finds the engine already empty.
void MpvEngine::failLoading(const QString& code, const QString& description) {
    errorCode_ = code;
    errorDescription_ = description;
    unload();
    post(Outgoing::Error);
    updateStatus();
}

void MpvEngine::unload() {
    openTimer_.stop();
    // At once, like the pause: a queued stop would end a file opened right after.
    if (entryId_ >= 0) commandResult({"stop"});
    entryId_ = -1;
    started_ = loaded_ = atEnd_ = seekPending_ = hasAudio_ = sized_ = false;
    fileName_.clear();
    url_.clear();
    videoSize_ = QSize();
    position_ = duration_ = 0;
    const int oldReady = readyState_;
    setPlayStateQueued(Closed);
    readyState_ = ReadyNone;
    if (oldReady != ReadyNone) post(Outgoing::Ready, ReadyNone);
    clearFrame();
    bar_->setMediaLoaded(false);
    updateFullScreenWindow();
    relayout();
    updateStatus();
}

void MpvEngine::reachedEnd() {
    atEnd_ = true;
    setPlayStateQueued(Stopped); // the state change goes out before endOfStream
    post(Outgoing::End, 0);
}

void MpvEngine::checkAudioOutput(const QString& currentAo) {
    if (!hasAudio_ || warnedNoAudio_ || readyState_ != ReadyComplete) return;
    // mpv falls back to the null output when no device opens; empty means not chosen yet.
    if (currentAo != QLatin1String("null") || requestedAo_ == QLatin1String("null")) return;
    warnedNoAudio_ = true;
    post(Outgoing::Warning, WarningNoAudioDevice, 0,
         QStringLiteral("No audio output device could be opened; the sound is off."));
}

void MpvEngine::setPlayStateQueued(int state) {
    if (state == playState_) return;
    const int old = playState_;
    playState_ = state;
    post(Outgoing::PlayState, old, state);
    bar_->setPlaying(state == Playing);
    updateStatus();
}

// --- commands ---

void MpvEngine::open(const QString& path) {
    if (path.isEmpty()) throw Failure(QStringLiteral("No file name was given."));
    const QString url = urlForPath ? urlForPath(path) : path;
    const bool local = url == path;
    if (local) localmedia::checkPlayable(path);
    setPaused(false); // a new file starts by itself
    const QVariantMap result =
        commandResult({"loadfile", local ? localmedia::mpvPath(path) : url.toUtf8(), "replace"})
            .toMap();
    if (!result.contains(QStringLiteral("playlist_entry_id")))
        throw Failure(QStringLiteral("The file '%1' could not be opened.").arg(path));

    // The previous media stops where it is; the new one replaces it once loaded.
    if (playState_ == Playing || playState_ == Paused) setPlayStateQueued(Stopped);
    entryId_ = result.value(QStringLiteral("playlist_entry_id")).toLongLong();
    // The missing sound device is told once a run, not at every file.
    started_ = loaded_ = atEnd_ = seekPending_ = hasAudio_ = false;
    startState_ = Playing;
    fileName_ = path;
    url_ = url;
    position_ = duration_ = 0;
    codecs_.clear();
    errorCode_.clear();
    errorDescription_.clear();
    clearFrame();
    readyState_ = ReadyLoading;
    openTimer_.start();
    post(Outgoing::Ready, ReadyLoading);
    updateStatus();
    flushSignals();
}

// Opening that never ends (a device that does not answer) ends as an error all the same.
// mpv may be stuck inside a system call there, so it is only asked, without waiting, to
// stop.
void MpvEngine::openTimedOut() {
    if (readyState_ != ReadyLoading) return;
    const QString name = QFileInfo(fileName_).fileName();
    entryId_ = -1; // whatever mpv still sends about it is ignored
    command({"stop"});
    failLoading(QStringLiteral("timeout"),
                QStringLiteral("The file '%1' did not open within %2 seconds.")
                    .arg(name)
                    .arg(openTimer_.interval() / 1000));
    flushSignals();
}

void MpvEngine::setFileName(const QString& path) {
    if (!path.isEmpty()) return open(path);
    unload();
    flushSignals();
}

void MpvEngine::play() {
    if (fileName_.isEmpty()) throw Failure(QStringLiteral("No media is open."));
    if (readyState_ == ReadyLoading) {
        startState_ = Playing;
        setPaused(false);
        return;
    }
    if (playState_ == Playing) return;
    if (atEnd_) seekTo(0);
    setPaused(false);
    setPlayStateQueued(Playing);
    flushSignals();
}

void MpvEngine::pause() {
    if (fileName_.isEmpty()) throw Failure(QStringLiteral("No media is open."));
    if (readyState_ == ReadyLoading) {
        startState_ = Paused;
        setPaused(true);
        return;
    }
    if (playState_ != Playing) return;
    setPaused(true);
    setPlayStateQueued(Paused);
    flushSignals();
}

void MpvEngine::stop() {
    if (fileName_.isEmpty()) throw Failure(QStringLiteral("No media is open."));
    setPaused(true);
    if (readyState_ == ReadyLoading) {
        startState_ = Stopped;
        return;
    }
    seekTo(0);
    setPlayStateQueued(Stopped);
    flushSignals();
}

void MpvEngine::seekTo(double seconds) {
    command({"seek", QByteArray::number(std::max(0.0, seconds), 'f', 3), "absolute"});
    seekPending_ = true;
    atEnd_ = false;
}

void MpvEngine::command(const QList<QByteArray>& args) {
    std::vector<const char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(a.constData());
    argv.push_back(nullptr);
    mpv_command_async(mpv_, 0, argv.data());
}

QVariant MpvEngine::commandResult(const QList<QByteArray>& args) {
    std::vector<mpv_node> items(args.size());
    for (qsizetype i = 0; i < args.size(); ++i) {
        items[i].format = MPV_FORMAT_STRING;
        items[i].u.string = const_cast<char*>(args[i].constData());
    }
    mpv_node_list list{static_cast<int>(items.size()), items.data(), nullptr};
    mpv_node in;
    in.format = MPV_FORMAT_NODE_ARRAY;
    in.u.list = &list;
    mpv_node out;
    if (mpv_command_node(mpv_, &in, &out) < 0) return {};
    QVariant result = fromNode(out);
    mpv_free_node_contents(&out);
    return result;
}

// Set at once, never queued: a queued pause from a stop could land after the next file
// has been opened and hold it on its first frame.
void MpvEngine::setPaused(bool on) {
    int flag = on ? 1 : 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
}

QVariant MpvEngine::property(const char* name) const {
    mpv_node node;
    if (mpv_get_property(mpv_, name, MPV_FORMAT_NODE, &node) < 0) return {};
    QVariant value = fromNode(node);
    mpv_free_node_contents(&node);
    return value;
}

// --- rendering ---

VideoView* MpvEngine::activeView() const {
    return displaySize_ == SizeFullScreen && fullView_->isVisible() ? fullView_.get() : view_;
}

void MpvEngine::requestRender() {
    forceRender_ = true;
    if (!renderPending_.exchange(true))
        QMetaObject::invokeMethod(this, &MpvEngine::renderFrame, Qt::QueuedConnection);
}

void MpvEngine::renderFrame() {
    renderPending_.store(false);
    const uint64_t flags = mpv_render_context_update(render_);
    const bool forced = std::exchange(forceRender_, false);
    if (!(flags & MPV_RENDER_UPDATE_FRAME) && !forced) return;

    VideoView* target = activeView();
    const QWindow* window = target->window()->windowHandle();
    if (!started_ || !target->isVisible() || target->size().isEmpty() || !window ||
        !window->isExposed()) {
        // Nothing to show it on (or it is a replaced file's): the frame is still taken, as
        // mpv's video output stalls each frame until it has been rendered.
        int skip = 1;
        int block = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
            {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context_render(render_, params);
        return;
    }
    for (VideoView* v : {view_, fullView_.get()})
        v->setShowsPicture(v == target);
    // The view draws the frame when it paints (renderInto).
    target->update();
}

bool MpvEngine::renderInto(unsigned char* pixels, QSize size, qsizetype stride) {
    int wh[2] = {size.width(), size.height()};
    size_t rowBytes = static_cast<size_t>(stride);
    int block = 0; // never wait for the frame's display time on the UI thread
    // B, G, R, pad in memory is Qt's native 32-bit RGB on little-endian machines.
    char format[] = "bgr0";
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SW_SIZE, wh},
        {MPV_RENDER_PARAM_SW_FORMAT, format},
        {MPV_RENDER_PARAM_SW_STRIDE, &rowBytes},
        {MPV_RENDER_PARAM_SW_POINTER, pixels},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    return mpv_render_context_render(render_, params) >= 0;
}

void MpvEngine::clearFrame() {
    view_->setShowsPicture(false);
    fullView_->setShowsPicture(false);
}

// --- layout ---

int MpvEngine::barsHeight() const {
    return (boolOption(OptControlBar) ? bar_->sizeHint().height() : 0) +
           (boolOption(OptStatusLine) ? status_->sizeHint().height() : 0);
}

QSize MpvEngine::pictureAreaSize() const {
    const QSize design = twips::size(kDesignWidthTwips, kDesignHeightTwips);
    if (!sized_) return QSize(design.width(), std::max(0, design.height() - barsHeight()));
    if (!videoSize_.isValid())
        return QSize(design.width(), twips::toPixels(kAudioPictureHeightTwips));
    // Full screen shows the picture elsewhere; the embedded one keeps its normal size.
    const double scale = displaySize_ == SizeHalf ? 0.5 : displaySize_ == SizeDouble ? 2.0 : 1.0;
    const int border = 2 * static_cast<int>(longOption(OptVideoBorder));
    QSizeF picture = QSizeF(videoSize_) * scale;
    if (!sizeLimit_.isEmpty()) {
        const QSizeF room(std::max(1, sizeLimit_.width() - border),
                          std::max(1, sizeLimit_.height() - border - barsHeight()));
        if (picture.width() > room.width() || picture.height() > room.height())
            picture.scale(room, Qt::KeepAspectRatio);
    }
    return QSize(static_cast<int>(std::lround(picture.width())) + border,
                 static_cast<int>(std::lround(picture.height())) + border);
}

QSize MpvEngine::desiredSize() const {
    const QSize design = twips::size(kDesignWidthTwips, kDesignHeightTwips);
    if (!sized_) return design;
    // Never narrower than designed, so that the bars below and the window's menu and strip
    // above keep their room; a narrower picture is centred.
    const QSize picture = pictureAreaSize();
    return QSize(std::max(picture.width(), design.width()), picture.height() + barsHeight());
}

void MpvEngine::relayout() {
    if (boolOption(OptAutoSize)) setFixedSize(desiredSize());
    layoutChildren();
}

void MpvEngine::layoutChildren() {
    int bottom = height();
    const auto place = [&](QWidget* w, bool shown) {
        w->setVisible(shown);
        if (!shown) return;
        const int h = w->sizeHint().height();
        bottom -= h;
        w->setGeometry(0, bottom, width(), h);
    };
    place(status_, boolOption(OptStatusLine));
    place(bar_, boolOption(OptControlBar));
    const int border = static_cast<int>(longOption(OptVideoBorder));
    QRect picture(0, 0, width(), std::max(0, bottom));
    if (sized_ && boolOption(OptAutoSize)) {
        const int pictureWidth = std::min(width(), pictureAreaSize().width());
        picture = QRect((width() - pictureWidth) / 2, 0, pictureWidth, picture.height());
    }
    picture.adjust(border, border, -border, -border);
    view_->setGeometry(picture.isValid() ? picture : QRect());
    update();
}

QRect MpvEngine::pictureRect() const {
    return view_->geometry();
}

void MpvEngine::resizeEvent(QResizeEvent* event) {
    MediaEngine::resizeEvent(event);
    layoutChildren();
}

void MpvEngine::paintEvent(QPaintEvent*) {
    // Only the border around the picture is ours to paint; the bars paint themselves.
    const int border = static_cast<int>(longOption(OptVideoBorder));
    if (border > 0)
        QPainter(this).fillRect(view_->geometry().adjusted(-border, -border, border, border),
                                Qt::black);
}

void MpvEngine::setDisplaySize(int size) {
    if (size < SizeDefault || size > SizeFullScreen)
        throw Failure(QStringLiteral("The display size %1 is not one of 0 to 3.").arg(size));
    const bool changed = size != displaySize_;
    displaySize_ = size;
    relayout();
    updateFullScreenWindow();
    requestRender();
    if (changed) Q_EMIT displaySizeChanged(size);
}

void MpvEngine::setSizeLimit(QSize room) {
    if (room == sizeLimit_) return;
    sizeLimit_ = room;
    relayout();
}

void MpvEngine::updateFullScreenWindow() {
    if (displaySize_ == SizeFullScreen && sized_) {
        if (!fullView_->isVisible()) {
            fullView_->showFullScreen();
            fullView_->activateWindow();
            fullView_->setFocus();
        }
    } else if (fullView_->isVisible()) {
        fullView_->hide();
    }
    requestRender();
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
        throw Failure(
            QStringLiteral("The video border must be 0 to 1000 pixels, not %1.").arg(value));
    options_[id] = value;
    applyOptions();
    const engine_options::Option* o = engine_options::find(id);
    if (o && o->changesLayout) relayout();
}

void MpvEngine::applyOptions() {
    bar_->setPartsShown(boolOption(OptPlayPauseButtons), boolOption(OptSeekBar),
                        boolOption(OptVolumeControl));
    view_->setMouseTracking(boolOption(OptSendMouseMove));
    fullView_->setMouseTracking(boolOption(OptSendMouseMove));
    view_->setFocusPolicy(boolOption(OptKeyboard) ? Qt::ClickFocus : Qt::NoFocus);
    if (!boolOption(OptAutoSize)) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void MpvEngine::updateStatus() {
    QString text;
    if (readyState_ == ReadyLoading) {
        text = tr("Opening...");
    } else if (fileName_.isEmpty()) {
        text = errorDescription_.isEmpty() ? tr("Ready") : errorDescription_;
    } else {
        switch (playState_) {
        case Playing:
            text = tr("Playing");
            break;
        case Paused:
            text = tr("Paused");
            break;
        default:
            text = tr("Stopped");
            break;
        }
    }
    if (!notice_.isEmpty() && text == noticeOver_) {
        status_->setText(notice_);
        return;
    }
    notice_.clear();
    status_->setToolTip(QString());
    status_->setText(text);
}

void MpvEngine::showNotice(const QString& text, const QString& details) {
    notice_.clear();
    updateStatus();
    noticeOver_ = status_->text();
    notice_ = text;
    status_->setToolTip(details);
    noticeTimer_.start();
    updateStatus();
}

// --- input on the picture ---

bool MpvEngine::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ && watched != fullView_.get())
        return MediaEngine::eventFilter(watched, event);
    const bool full = watched == fullView_.get();
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (full) {
            setDisplaySize(SizeDefault);
            return true;
        }
        if (boolOption(OptDoubleClickFullScreen) && sized_) {
            setDisplaySize(SizeFullScreen);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (boolOption(OptContextMenu)) {
            popUpContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (boolOption(OptSendMouseMove)) {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QPoint p = me->position().toPoint();
            Q_EMIT mouseMoved(buttonCode(me->buttons()), shiftCode(me->modifiers()), p.x(), p.y());
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (full && key == Qt::Key_Escape) {
            setDisplaySize(SizeDefault);
            return true;
        }
        if (!boolOption(OptKeyboard) || readyState_ != ReadyComplete) break;
        if (key == Qt::Key_Space) {
            playState_ == Playing ? pause() : play();
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            seekTo(position_ + (key == Qt::Key_Left ? -kKeySeekSeconds : kKeySeekSeconds));
            return true;
        }
        break;
    }
    default:
        break;
    }
    return MediaEngine::eventFilter(watched, event);
}

// --- menu and dialogs ---

void MpvEngine::buildContextMenu() {
    menu_ = new QMenu(this);
    QAction* playPause = menu_->addAction(tr("&Play"));
    connect(playPause, &QAction::triggered, this, [this] {
        if (fileName_.isEmpty()) return;
        playState_ == Playing ? pause() : play();
    });
    QAction* stopAction = menu_->addAction(tr("&Stop"));
    connect(stopAction, &QAction::triggered, this, [this] {
        if (!fileName_.isEmpty()) stop();
    });
    menu_->addSeparator();
    auto* sizes = new QActionGroup(menu_);
    const QString names[] = {tr("&Default Size"), tr("&Half Size"), tr("D&ouble Size"),
                             tr("&Full Screen")};
    for (int size = SizeDefault; size <= SizeFullScreen; ++size) {
        QAction* a = menu_->addAction(names[size]);
        a->setCheckable(true);
        a->setData(size);
        sizes->addAction(a);
        connect(a, &QAction::triggered, this, [this, size] { setDisplaySize(size); });
    }
    menu_->addSeparator();
    QAction* properties = menu_->addAction(tr("P&roperties..."));
    connect(properties, &QAction::triggered, this, &MpvEngine::showProperties);

    connect(menu_, &QMenu::aboutToShow, this, [this, playPause, stopAction, sizes, properties] {
        const bool media = !fileName_.isEmpty();
        playPause->setText(playState_ == Playing ? tr("&Pause") : tr("&Play"));
        playPause->setEnabled(media);
        stopAction->setEnabled(media);
        properties->setEnabled(media);
        for (QAction* a : sizes->actions())
            a->setChecked(a->data().toInt() == displaySize_);
    });
}

void MpvEngine::popUpContextMenu(const QPoint& globalPos) {
    menu_->popup(globalPos);
}

void MpvEngine::showDialog(int which) {
    switch (which) {
    case DialogHelp:
        showHelp();
        return;
    case DialogContextMenu:
        popUpContextMenu(QCursor::pos());
        return;
    default:
        throw Failure(QStringLiteral("There is no dialog number %1.").arg(which));
    }
}

void MpvEngine::showHelp() {
    const unsigned long api = mpv_client_api_version();
    QMessageBox box(this);
    box.setWindowTitle(tr("Media Player Help"));
    box.setIcon(QMessageBox::Information);
    box.setText(tr("<b>Keys on the picture</b><br>"
                   "Space: play or pause<br>"
                   "Left / Right arrow: back or forward %1 seconds<br>"
                   "Esc or double click: leave full screen<br>"
                   "Right click: menu")
                    .arg(kKeySeekSeconds));
    box.setInformativeText(tr("%1 (client API %2.%3)\nFFmpeg %4")
                               .arg(property("mpv-version").toString())
                               .arg(api >> 16)
                               .arg(api & 0xffff)
                               .arg(QString::fromUtf8(av_version_info())));
    box.exec();
}

void MpvEngine::showProperties() {
    if (fileName_.isEmpty()) return;
    QStringList lines;
    lines << tr("File: %1").arg(fileName_);
    if (videoSize_.isValid())
        lines << tr("Picture: %1 x %2").arg(videoSize_.width()).arg(videoSize_.height());
    const QString video = property("video-codec").toString();
    const QString audio = property("audio-codec").toString();
    if (!video.isEmpty()) lines << tr("Video codec: %1").arg(video);
    if (!audio.isEmpty()) lines << tr("Audio codec: %1").arg(audio);
    lines << tr("Length: %1").arg(ControlBar::clock(duration_));
    QMessageBox box(this);
    box.setWindowTitle(tr("Properties"));
    box.setText(lines.join(QLatin1Char('\n')));
    box.exec();
}

QString MpvEngine::codecDescription(int index) const {
    if (index < 0 || index >= codecCount())
        throw Failure(QStringLiteral("There is no missing codec number %1.").arg(index));
    return codecs_.at(index).description;
}

QString MpvEngine::codecUrl(int index) const {
    if (index < 0 || index >= codecCount())
        throw Failure(QStringLiteral("There is no missing codec number %1.").arg(index));
    return codecs_.at(index).url;
}
