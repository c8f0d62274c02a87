#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "RenderPath.h"

class GlFrames;

struct mpv_handle;
struct mpv_render_context;
struct mpv_event;
struct mpv_node;

// One libmpv player: the handle with our options, the render context (software, or OpenGL
// with hardware decoding), commands and properties, and the way mpv's events reach the UI
// thread. It knows nothing of widgets or
// of the engine's states; its owner handles the events.
//
// Environment: ORVANE_PLAYER_AO, if set, is passed to mpv as its "ao" option (e.g. "null");
// ORVANE_PLAYER_AO_FILE, if set, as its "ao-pcm-file" (where ORVANE_PLAYER_AO=pcm writes).
class MpvSession final : public QObject {
    Q_OBJECT
public:
    // Throws Failure when libmpv cannot start, or cannot draw on the path asked for.
    explicit MpvSession(render_path::Path path = render_path::Path::Software);
    ~MpvSession() override;

    // Called on the UI thread for each pending event, then once after the last of a drain.
    // A handler that yields may re-enter the drain, which then goes on with newer events.
    std::function<void(const mpv_event&)> onEvent;
    std::function<void()> onDrained;
    // Called on the UI thread when mpv has a new frame or one was asked for.
    std::function<void()> onFrame;

    // The audio output named by ORVANE_PLAYER_AO ("" when mpv chooses).
    QString requestedAo() const { return requestedAo_; }

    void command(const QList<QByteArray>& args); // without waiting
    // Without waiting; `done` is called on the UI thread with mpv's answer (unless this
    // session ends first).
    using Reply = std::function<void(bool ok)>;
    void command(const QList<QByteArray>& args, Reply done);
    QVariant commandResult(const QList<QByteArray>& args);
    // Writes the frame shown, as decoded (no OSD, no subtitles), to `path`, its format by its
    // name's ending; without waiting, as the output that holds the frame draws on this thread.
    void saveFrame(const QString& path, Reply done);
    QVariant property(const char* name) const;
    // Changes of the property come as events from now on.
    void observe(const char* name);
    bool setPropertyString(const char* name, const QByteArray& value); // false: refused
    void setPaused(bool on);
    void setVolume(double percent);
    void setMuted(bool on);
    void continueHook(uint64_t id);

    // Frames: whether one is due since the last call (mpv has a new one, or requestFrame()
    // asked), drawing it into 32-bit pixels (blue, green, red, pad), or dropping it.
    void requestFrame();
    bool frameDue();
    bool renderInto(unsigned char* pixels, QSize size, qsizetype stride);
    void skipFrame();
    // The OpenGL path: drawing the frame into the texture the views show (glFrames()), and
    // telling mpv when a view has put it on screen.
    render_path::Path path() const { return path_; }
    GlFrames* glFrames() const { return gl_.get(); }
    bool renderGl(QSize size);
    void reportSwap();

    static QVariant toVariant(const mpv_node& node);
    static QString errorString(int error);
    static QString clientApiVersion();

private:
    static void onWakeup(void* self);
    static void onRenderUpdate(void* self);
    void drain();
    void deliverFrame();

    mpv_handle* mpv_ = nullptr;
    mpv_render_context* render_ = nullptr;
    std::map<uint64_t, Reply> replies_; // by the reply number the command was sent with
    uint64_t lastReply_ = 0;
    render_path::Path path_;
    std::unique_ptr<GlFrames> gl_; // the OpenGL path's context, made before render_
    std::atomic<bool> wakePending_{false};
    std::atomic<bool> framePending_{false};
    bool forceFrame_ = false;
    QString requestedAo_;
};
