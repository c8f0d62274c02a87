/*
 * Runs libmpv's OpenGL renderer in a private offscreen context that shares objects with the
 * application's global share context, and keeps each drawn frame in a framebuffer object whose
 * texture the views blit. Each method here that touches OpenGL or mpv's render context first makes
 * that private context current through the scoped Current helper, which puts back whatever was
 * current before. render() reallocates the framebuffer only when the size changes, lets mpv draw
 * into it, then sets a fence or finishes so that other contexts see complete contents;
 * waitForFrame() makes the caller's context wait on that fence. The constructor throws Failure
 * when there is no share context or the surface or context cannot be made.
 */
#include "GlFrames.h"

#include "platform/Failure.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <mpv/render_gl.h>
#include <vector>
#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#endif

class GlFrames::Current {
public:
    // Records the context and surface current before switching, so the destructor can restore
    // them; ok_ is false when makeCurrent fails, and callers check it before touching OpenGL.
    explicit Current(GlFrames& frames)
        : previous_(QOpenGLContext::currentContext()),
          previousSurface_(previous_ ? previous_->surface() : nullptr),
          ok_(frames.context_.makeCurrent(&frames.surface_)) {}
    ~Current() {
        // With no earlier context, or one without a surface, whatever is current is released
        // instead, so the private context is not left current on the thread.
        if (previous_ && previousSurface_)
            previous_->makeCurrent(previousSurface_);
        else if (QOpenGLContext* now = QOpenGLContext::currentContext())
            now->doneCurrent();
    }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;
    bool ok() const { return ok_; }

private:
    QOpenGLContext* previous_;
    QSurface* previousSurface_;
    bool ok_;
};

namespace {

// mpv passes back the opaque pointer given in createRenderer (&context_), so each function pointer
// mpv asks for is looked up in the private context.
void* procAddress(void* context, const char* name) {
    return reinterpret_cast<void*>(static_cast<QOpenGLContext*>(context)->getProcAddress(name));
}

// Fences exist from OpenGL ES 3.0 and desktop 3.2, or earlier desktop versions with GL_ARB_sync; a
// desktop 3.0 context without the extension gives false, and render() then falls back to glFinish.
bool hasFences(const QOpenGLContext& c) {
    const QSurfaceFormat f = c.format();
    if (c.isOpenGLES()) return f.majorVersion() >= 3;
    return f.version() >= qMakePair(3, 2) || c.hasExtension("GL_ARB_sync");
}

} // namespace

GlFrames::GlFrames() {
    // The surface and context take the share context's format, and sharing with it is what lets
    // the views' contexts read the texture; without it the frames could not reach them, hence the
    // Failure.
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    const QSurfaceFormat format = shared ? shared->format() : QSurfaceFormat::defaultFormat();
    surface_.setFormat(format);
    surface_.create();
    context_.setFormat(format);
    context_.setShareContext(shared);
    if (!shared || !surface_.isValid() || !context_.create())
        throw Failure(QCoreApplication::translate("GlFrames",
                                                  "The picture cannot be drawn with OpenGL here."));
}

GlFrames::~GlFrames() {
    // The fence and the framebuffer belong to the private context, so it is made current before
    // they are deleted.
    const Current current(*this);
    if (drawn_) context_.extraFunctions()->glDeleteSync(drawn_);
    target_.reset();
}

mpv_render_context* GlFrames::createRenderer(mpv_handle* mpv) {
    const Current current(*this);
    if (!current.ok()) return nullptr;
    mpv_opengl_init_params gl{&procAddress, &context_};
    std::vector<mpv_render_param> params{
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
    };
#if QT_CONFIG(xcb)
    // Hardware decoders on X (VA-API, VDPAU) hand their frames over through the display.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        params.push_back({MPV_RENDER_PARAM_X11_DISPLAY, x11->display()});
#endif
    // mpv reads the parameter list up to this terminating entry.
    params.push_back({MPV_RENDER_PARAM_INVALID, nullptr});
    mpv_render_context* renderer = nullptr;
    // A negative result is mpv's error code; the caller only sees nullptr.
    if (mpv_render_context_create(&renderer, mpv, params.data()) < 0) return nullptr;
    return renderer;
}

void GlFrames::freeRenderer(mpv_render_context* renderer) {
    const Current current(*this);
    mpv_render_context_free(renderer);
}

bool GlFrames::render(mpv_render_context* renderer, QSize size) {
    // An empty size returns before any context switch; keeping the framebuffer while the size is
    // unchanged keeps texture() the same across frames.
    if (size.isEmpty()) return false;
    const Current current(*this);
    if (!current.ok()) return false;
    if (!target_ || target_->size() != size) {
        target_ = std::make_unique<QOpenGLFramebufferObject>(size);
        if (!target_->isValid()) {
            target_.reset();
            return false;
        }
    }
    // Drawn top row first, as the views read it (QOpenGLTextureBlitter::OriginTopLeft).
    mpv_opengl_fbo fbo{static_cast<int>(target_->handle()), size.width(), size.height(), 0};
    int flip = 0;
    int block = 0; // never wait for the frame's display time on the UI thread
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flip},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // The fence and flush below run whether or not mpv drew, so a stale fence is never left
    // behind.
    const bool drawn = mpv_render_context_render(renderer, params) >= 0;
    QOpenGLExtraFunctions* f = context_.extraFunctions();
    // Only one fence is kept: the previous frame's is deleted before the new one is set.
    if (drawn_) f->glDeleteSync(drawn_);
    drawn_ = nullptr;
    if (hasFences(context_)) drawn_ = f->glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The views' contexts see the texture's new contents once these commands are sent (and,
    // without fences, done).
    if (drawn_)
        f->glFlush();
    else
        f->glFinish();
    return drawn;
}

// Makes no context current itself; GlFrames::skip wraps it in Current for the renderer made in
// this context.
void skipRendering(mpv_render_context* renderer) {
    int skip = 1;
    int block = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_SKIP_RENDERING, &skip},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    mpv_render_context_render(renderer, params);
}

void GlFrames::skip(mpv_render_context* renderer) {
    const Current current(*this);
    skipRendering(renderer);
}

// 0 before the first frame, and after a framebuffer that failed to allocate was dropped.
unsigned GlFrames::texture() const {
    return target_ ? target_->texture() : 0;
}

QSize GlFrames::size() const {
    return target_ ? target_->size() : QSize();
}

void GlFrames::waitForFrame() {
    // glWaitSync holds back the caller's context on the GPU, not the calling thread; without a
    // current context or fence support nothing waits, the glFinish in render() having already
    // completed the frame.
    QOpenGLContext* now = QOpenGLContext::currentContext();
    if (drawn_ && now && hasFences(*now))
        now->extraFunctions()->glWaitSync(drawn_, 0, GL_TIMEOUT_IGNORED);
}
