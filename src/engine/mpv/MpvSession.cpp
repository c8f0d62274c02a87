#include "MpvSession.h"

#include "DiscStream.h"
#include "GlFrames.h"
#include "LocalMedia.h"
#include "platform/Failure.h"

#include <QTimer>
#include <QVariantMap>
#include <clocale>
#include <mpv/client.h>
#include <mpv/render.h>
#include <utility>
#include <vector>

MpvSession::MpvSession(render_path::Path path) : path_(path) {
    // mpv refuses to start unless numbers are parsed the C way; Qt sets the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    mpv_ = mpv_create();
    if (!mpv_) throw Failure(tr("The media engine (libmpv) could not be started."));
    auto option = [this](const char* name, const char* value) {
        mpv_set_option_string(mpv_, name, value);
    };
    option("vo", "libmpv");
    // The end of a file pauses on its last frame instead of unloading it, unless a file is
    // to follow: mpv then goes on to it by itself, having opened it ahead, so that no pause
    // comes between the two (the engine's following media).
    option("keep-open", "yes");
    option("prefetch-playlist", "yes");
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
    // Hardware decoding hands its frames to OpenGL; in software it would only copy them back.
    option("hwdec", path == render_path::Path::OpenGL ? "auto-safe" : "no");
    // The picture is converted to RGB by libswscale's own fast converter, as other players'
    // software outputs do: at 100 % it is the same picture, bar rounding, for less than half
    // the cost of the zimg path with its float maths, dithering and helper threads. Only a
    // scaled picture (50 %, 200 %, full screen) gets the plainer bilinear filter.
    option("sws-allow-zimg", "no");
    option("sws-fast", "yes");
    option("sws-scaler", "bilinear");
    // Without a sound device playback goes on silently; a warning tells the user.
    option("audio-fallback-to-null", "yes");
    // ORVANE_PLAYER_AO picks mpv's audio output ("null" for silent test runs).
    const QByteArray ao = qgetenv("ORVANE_PLAYER_AO");
    if (!ao.isEmpty()) option("ao", ao.constData());
    requestedAo_ = QString::fromLocal8Bit(ao);
    // Tests hear what the engine plays through the "pcm" output's file.
    const QByteArray aoFile = qgetenv("ORVANE_PLAYER_AO_FILE");
    if (!aoFile.isEmpty()) option("ao-pcm-file", aoFile.constData());

    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_SW)},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    bool started = mpv_initialize(mpv_) >= 0;
    try {
        if (started && path == render_path::Path::OpenGL) {
            gl_ = std::make_unique<GlFrames>();
            render_ = gl_->createRenderer(mpv_);
        } else if (started && mpv_render_context_create(&render_, mpv_, params) < 0) {
            render_ = nullptr;
        }
    } catch (const Failure&) {
        render_ = nullptr;
    }
    if (!render_) {
        gl_.reset();
        mpv_terminate_destroy(mpv_);
        mpv_ = nullptr;
        throw Failure(tr("The media engine (libmpv) could not be started."));
    }
    discstream::registerOn(mpv_);
    mpv_hook_add(mpv_, 0, "on_load", 0);
    mpv_hook_add(mpv_, 0, "on_preloaded", 0);

    mpv_render_context_set_update_callback(render_, &MpvSession::onRenderUpdate, this);
    mpv_set_wakeup_callback(mpv_, &MpvSession::onWakeup, this);
}

MpvSession::~MpvSession() {
    // The render context goes first (mpv requires it); clearing the callbacks before waits
    // for any that are running, so none can reach this object afterwards.
    mpv_render_context_set_update_callback(render_, nullptr, nullptr);
    if (gl_)
        gl_->freeRenderer(render_);
    else
        mpv_render_context_free(render_);
    gl_.reset();
    mpv_set_wakeup_callback(mpv_, nullptr, nullptr);
    mpv_terminate_destroy(mpv_);
}

// --- mpv's threads: these two only post to the UI thread, one pending call at a time ---

void MpvSession::onWakeup(void* self) {
    auto* s = static_cast<MpvSession*>(self);
    if (!s->wakePending_.exchange(true))
        QMetaObject::invokeMethod(s, &MpvSession::drain, Qt::QueuedConnection);
}

void MpvSession::onRenderUpdate(void* self) {
    auto* s = static_cast<MpvSession*>(self);
    if (!s->framePending_.exchange(true))
        QMetaObject::invokeMethod(s, &MpvSession::deliverFrame, Qt::QueuedConnection);
}

// --- the UI thread ---

// Every pending event is handed over before onDrained. The handlers may delete this session
// (through its owner): nothing here is touched after onDrained starts.
void MpvSession::drain() {
    wakePending_.store(false);
    while (mpv_) {
        const mpv_event* e = mpv_wait_event(mpv_, 0);
        if (e->event_id == MPV_EVENT_NONE) break;
        if (e->event_id == MPV_EVENT_COMMAND_REPLY && e->reply_userdata != 0) {
            const auto waiting = replies_.find(e->reply_userdata);
            if (waiting == replies_.end()) continue;
            const Reply done = std::move(waiting->second);
            replies_.erase(waiting);
            done(e->error >= 0);
            continue;
        }
        if (onEvent) onEvent(*e);
    }
    if (const auto drained = onDrained) drained();
}

void MpvSession::deliverFrame() {
    framePending_.store(false);
    if (const auto frame = onFrame) frame();
}

void MpvSession::requestFrame() {
    forceFrame_ = true;
    if (!framePending_.exchange(true))
        QMetaObject::invokeMethod(this, &MpvSession::deliverFrame, Qt::QueuedConnection);
}

bool MpvSession::frameDue() {
    const uint64_t flags = mpv_render_context_update(render_);
    const bool forced = std::exchange(forceFrame_, false);
    return (flags & MPV_RENDER_UPDATE_FRAME) || forced;
}

bool MpvSession::renderInto(unsigned char* pixels, QSize size, qsizetype stride) {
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

// mpv's video output stalls each frame until it has been rendered, so a frame nobody sees is
// still taken.
void MpvSession::skipFrame() {
    if (gl_) {
        gl_->skip(render_);
        return;
    }
    skipRendering(render_);
}

bool MpvSession::renderGl(QSize size) {
    return gl_ && gl_->render(render_, size);
}

void MpvSession::reportSwap() {
    mpv_render_context_report_swap(render_);
}

void MpvSession::command(const QList<QByteArray>& args) {
    command(args, {});
}

void MpvSession::command(const QList<QByteArray>& args, Reply done) {
    std::vector<const char*> argv;
    for (const QByteArray& a : args)
        argv.push_back(a.constData());
    argv.push_back(nullptr);
    // Reply number 0 is the answer nobody waits for.
    const uint64_t reply = done ? ++lastReply_ : 0;
    if (mpv_command_async(mpv_, reply, argv.data()) < 0) {
        if (done) QTimer::singleShot(0, this, [done] { done(false); });
        return;
    }
    if (done) replies_.emplace(reply, std::move(done));
}

void MpvSession::saveFrame(const QString& path, Reply done) {
    command({"screenshot-to-file", localmedia::mpvPath(path), "video"}, std::move(done));
}

QVariant MpvSession::commandResult(const QList<QByteArray>& args) {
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
    QVariant result = toVariant(out);
    mpv_free_node_contents(&out);
    return result;
}

void MpvSession::observe(const char* name) {
    mpv_observe_property(mpv_, 0, name, MPV_FORMAT_NODE);
}

QVariant MpvSession::property(const char* name) const {
    mpv_node node;
    if (mpv_get_property(mpv_, name, MPV_FORMAT_NODE, &node) < 0) return {};
    QVariant value = toVariant(node);
    mpv_free_node_contents(&node);
    return value;
}

bool MpvSession::setPropertyString(const char* name, const QByteArray& value) {
    return mpv_set_property_string(mpv_, name, value.constData()) >= 0;
}

// Set at once, never queued: a queued pause from a stop could land after the next file
// has been opened and hold it on its first frame.
void MpvSession::setPaused(bool on) {
    int flag = on ? 1 : 0;
    mpv_set_property(mpv_, "pause", MPV_FORMAT_FLAG, &flag);
}

void MpvSession::setVolume(double percent) {
    mpv_set_property_async(mpv_, 0, "volume", MPV_FORMAT_DOUBLE, &percent);
}

void MpvSession::setMuted(bool on) {
    int flag = on ? 1 : 0;
    mpv_set_property_async(mpv_, 0, "mute", MPV_FORMAT_FLAG, &flag);
}

void MpvSession::continueHook(uint64_t id) {
    mpv_hook_continue(mpv_, id);
}

QVariant MpvSession::toVariant(const mpv_node& node) {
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
            list.append(toVariant(node.u.list->values[i]));
        return list;
    }
    case MPV_FORMAT_NODE_MAP: {
        QVariantMap map;
        for (int i = 0; i < node.u.list->num; ++i)
            map.insert(QString::fromUtf8(node.u.list->keys[i]), toVariant(node.u.list->values[i]));
        return map;
    }
    default:
        return {};
    }
}

QString MpvSession::errorString(int error) {
    return QString::fromUtf8(mpv_error_string(error));
}

QString MpvSession::clientApiVersion() {
    const unsigned long api = mpv_client_api_version();
    return QStringLiteral("%1.%2").arg(api >> 16).arg(api & 0xffff);
}
