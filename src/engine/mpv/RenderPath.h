#pragma once

#include <QByteArray>

// How the picture is drawn: by libmpv in software into the window's pixels, or by libmpv's
// OpenGL renderer (with hardware decoding) when the machine's OpenGL is in hardware.
//
// Environment: ORVANE_PLAYER_RENDER=opengl or =software forces a path; anything else or
// nothing lets the player choose.
namespace render_path {

enum class Path { Software, OpenGL };
enum class Request { Automatic, Software, OpenGL };

// What ORVANE_PLAYER_RENDER asks for.
Request requested();
Request parseRequest(const QByteArray& value);

// Whether an OpenGL renderer name (GL_RENDERER) is a software rasteriser.
bool isSoftwareRenderer(const QByteArray& renderer);

// Whether the machine has a graphics device node: without one, OpenGL is in software.
bool hasGraphicsDevice();

// Before the application object is made: OpenGL must be shared between the main window and
// the full-screen one from their start, which costs loading the OpenGL driver; so it is set
// up only when the OpenGL path may be taken.
void prepareApplication();

// GL_RENDERER of the application's shared OpenGL context; empty when there is none (not
// prepared, or no OpenGL at all).
QByteArray sharedRenderer();

// The path for a request, given the renderer the machine offers ("" for none).
Path choose(Request request, const QByteArray& renderer);

// The path this program takes: the request, and for an automatic one the renderer.
Path current();

} // namespace render_path
