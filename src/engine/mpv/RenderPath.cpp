#include "RenderPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace render_path {

Request parseRequest(const QByteArray& value) {
    if (value == "opengl") return Request::OpenGL;
    if (value == "software") return Request::Software;
    return Request::Automatic;
}

Request requested() {
    return parseRequest(qgetenv("ORVANE_PLAYER_RENDER"));
}

bool isSoftwareRenderer(const QByteArray& renderer) {
    const QByteArray r = renderer.toLower();
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (r.contains(name)) return true;
    return false;
}

bool hasGraphicsDevice() {
    if (!QDir(QStringLiteral("/dev/dri")).entryList(QDir::System).isEmpty()) return true;
    return QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

void prepareApplication() {
    const Request r = requested();
    if (r == Request::OpenGL || (r == Request::Automatic && hasGraphicsDevice()))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

QByteArray sharedRenderer() {
    QOpenGLContext* shared = QOpenGLContext::globalShareContext();
    if (!shared) return {};
    QOffscreenSurface surface;
    surface.setFormat(shared->format());
    surface.create();
    // The shared context is Qt's and current nowhere; a context of our own in its group
    // reads the same renderer without touching it.
    QOpenGLContext probe;
    probe.setFormat(shared->format());
    probe.setShareContext(shared);
    if (!surface.isValid() || !probe.create() || !probe.makeCurrent(&surface)) return {};
    const auto* name = reinterpret_cast<const char*>(probe.functions()->glGetString(GL_RENDERER));
    const QByteArray renderer(name ? name : "");
    probe.doneCurrent();
    return renderer;
}

Path choose(Request request, const QByteArray& renderer) {
    if (renderer.isEmpty()) return Path::Software; // no OpenGL to draw with
    switch (request) {
    case Request::OpenGL:
        return Path::OpenGL;
    case Request::Software:
        return Path::Software;
    case Request::Automatic:
        break;
    }
    return isSoftwareRenderer(renderer) ? Path::Software : Path::OpenGL;
}

Path current() {
    const Request r = requested();
    if (r == Request::Software) return Path::Software;
    // Without a graphics device the renderer can only be a software one: not loading the
    // driver to learn so spares the software path its memory.
    if (r == Request::Automatic && !hasGraphicsDevice()) return Path::Software;
    const QByteArray renderer = sharedRenderer();
    if (renderer.isEmpty() && r == Request::OpenGL)
        qWarning("ORVANE_PLAYER_RENDER=opengl: no shared OpenGL context to draw with; the "
                 "picture is drawn in software");
    return choose(r, renderer);
}

} // namespace render_path
