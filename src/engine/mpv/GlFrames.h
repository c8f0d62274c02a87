#pragma once

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QSize>
#include <memory>

class QOpenGLFramebufferObject;
struct mpv_handle;
struct mpv_render_context;
struct __GLsync;

// libmpv's OpenGL renderer in a context of its own, which lives as long as the player: the
// main window's and the full-screen window's views each have their own context, and mpv's
// renderer stays with the one it was made in. Frames are drawn into a texture shared with
// the views' contexts (the application's contexts are all shared, see render_path), which
// the view on screen shows. Everything here runs on the UI thread.
// Takes mpv's current frame without drawing it; whatever renderer it is.
void skipRendering(mpv_render_context* renderer);

class GlFrames final {
public:
    GlFrames();
    ~GlFrames();
    GlFrames(const GlFrames&) = delete;
    GlFrames& operator=(const GlFrames&) = delete;

    // mpv's renderer for `mpv`, made in this context; nullptr when it cannot be.
    mpv_render_context* createRenderer(mpv_handle* mpv);
    // Frees it with this context current, as mpv requires.
    void freeRenderer(mpv_render_context* renderer);

    // Draws the current frame at `size` pixels into the texture; false when nothing was.
    bool render(mpv_render_context* renderer, QSize size);
    // Takes the frame without drawing it, with this context current.
    void skip(mpv_render_context* renderer);

    // The last frame drawn (0 before any), its size, and a wait that makes the context
    // current now hold back its commands until that frame is complete.
    unsigned texture() const;
    QSize size() const;
    void waitForFrame();

private:
    // Makes this context current until the scope ends, then the one that was before.
    class Current;

    QOffscreenSurface surface_;
    QOpenGLContext context_;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    __GLsync* drawn_ = nullptr; // fence after the last frame's commands, when supported
};
