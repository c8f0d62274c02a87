#include "WindowGeometry.h"

#include "core/EventYield.h"
#include "core/PlayerState.h"
#include "engine/MediaEngine.h"
#include "platform/Steps.h"
#include "platform/Twips.h"
#include "tracks/TrackStrip.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>

namespace {

struct SizeChoice {
    const char* mode;
    int displaySize;
};

SizeChoice choiceOf(PlayerOperations::SizeCommand command) {
    using Cmd = PlayerOperations::SizeCommand;
    switch (command) {
    case Cmd::Half50:
        return {"50", MediaEngine::SizeHalf};
    case Cmd::Double200:
        return {"200", MediaEngine::SizeDouble};
    case Cmd::FullScreen:
        return {"full", MediaEngine::SizeFullScreen};
    case Cmd::Default100:
        break;
    }
    return {"100", MediaEngine::SizeDefault};
}

} // namespace

QRectF WindowGeometry::engineTwips() const {
    const QRect g = engine_.geometry();
    return QRectF(twips::fromPixels(g.x()), twips::fromPixels(g.y()), twips::fromPixels(g.width()),
                  twips::fromPixels(g.height()));
}

float WindowGeometry::outerWidth() const {
    return static_cast<float>(twips::fromPixels(client_.width()) + kFrameWidth);
}

float WindowGeometry::outerHeight() const {
    return static_cast<float>(twips::fromPixels(client_.height()) + kFrameHeight);
}

void WindowGeometry::setOuterWidth(double t) {
    const int w = twips::toPixels(t - kFrameWidth);
    client_.setFixedWidth(w);
    window_.setFixedWidth(w);
}

void WindowGeometry::setOuterHeight(double t) {
    const int h = twips::toPixels(t - kFrameHeight);
    client_.setFixedHeight(h);
    window_.setFixedHeight(h + window_.menuBar()->sizeHint().height());
}

void WindowGeometry::FitWindowToPlayer(bool tested) {
    // The room given at the last size command may be out of date: the frame is the window
    // manager's, known only once it has framed the window. The engine takes the picture's
    // size when the file has loaded, after the command that opening runs, so every fit
    // counts, not only the size commands'.
    tryStep([&] { engine_.setSizeLimit(roomForEngine()); });
    const auto width = [&] { return engineTwips().right() + kAddWidth; };
    const auto height = [&] { return engineTwips().bottom() + kAddHeight; };
    if (tested) {
        // Sizes compare as they would read back after being set, so that a fitted window
        // is never set again.
        const auto roundTrip = [](double t, double frame) {
            return static_cast<float>(twips::fromPixels(twips::toPixels(t - frame)) + frame);
        };
        if (outerWidth() == roundTrip(width(), kFrameWidth) &&
            outerHeight() == roundTrip(height(), kFrameHeight))
            return;
    }
    ++sizeSets_;
    setOuterWidth(width());
    setOuterHeight(height());
    // A window grown past the screen's edge, from wherever it was, comes back onto it.
    keepOnScreen();
}

QSize WindowGeometry::roomForEngine() const {
    const QScreen* screen = window_.screen();
    if (!screen) return {};
    // Around the engine the window keeps the fit's margins, the menu bar and the frame,
    // whatever size the engine or the window has taken meanwhile.
    const QRectF engine = engineTwips();
    const QSize margins(twips::toPixels(engine.left() + kAddWidth - kFrameWidth),
                        twips::toPixels(engine.top() + kAddHeight - kFrameHeight) +
                            window_.menuBar()->sizeHint().height());
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    return screen->availableGeometry().size() - margins - frame;
}

void WindowGeometry::centreOnScreen() {
    if (const QScreen* screen = window_.screen()) {
        // Before it is first shown the window has not taken its layout's size yet.
        if (!window_.isVisible()) window_.adjustSize();
        QRect frame = window_.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window_.move(frame.topLeft());
    }
}

void WindowGeometry::RunSizeCommand(PlayerOperations::SizeCommand command) {
    const SizeChoice choice = choiceOf(command);
    state_.SizeMode = QString::fromLatin1(choice.mode);
    // No size may take the window past the screen, nor may a file opened with this size.
    tryStep([&] { engine_.setSizeLimit(roomForEngine()); });
    tryStep([&] { engine_.setDisplaySize(choice.displaySize); });
    if (unloadingAfterYield(&window_, state_)) return;
    using Cmd = PlayerOperations::SizeCommand;
    menu_.mnu100->setChecked(command == Cmd::Default100);
    menu_.mnu50->setChecked(command == Cmd::Half50);
    menu_.mnu200->setChecked(command == Cmd::Double200);
    menu_.mnuFullScreen->setChecked(command == Cmd::FullScreen);
    FitWindowToPlayer(false);
}

// A window grown near the screen's edge moves back in, as far as it has to.
void WindowGeometry::keepOnScreen() {
    const QScreen* screen = window_.screen();
    if (!screen || !window_.isVisible() || window_.isMinimized()) return;
    const QRect room = screen->availableGeometry();
    const QRect frame = window_.frameGeometry();
    QPoint to = frame.topLeft();
    to.setX(std::max(room.left(), std::min(to.x(), room.right() + 1 - frame.width())));
    to.setY(std::max(room.top(), std::min(to.y(), room.bottom() + 1 - frame.height())));
    if (to != frame.topLeft()) window_.move(to);
}

void WindowGeometry::PauseAndMinimize() {
    Steps steps;
    // A state that cannot be read counts as playing, and as full screen.
    if (steps.value([&] { return engine_.playState(); }, -1) == MediaEngine::Playing ||
        steps.lastFailed())
        steps.run([&] { engine_.pause(); });
    if (steps.value([&] { return engine_.displaySize(); }, -1) == MediaEngine::SizeFullScreen ||
        steps.lastFailed())
        steps.run([&] { engine_.setDisplaySize(MediaEngine::SizeDefault); });
    // A closed window is not shown again, not even minimised.
    if (unloadingAfterYield(&window_, state_)) return;
    window_.showMinimized();
}

void WindowGeometry::placeStrip() {
    if (window_.isMinimized()) return;
    const int size = Steps().value([&] { return engine_.displaySize(); }, -1);
    double left = 15;
    if (size != MediaEngine::SizeDouble && size != MediaEngine::SizeFullScreen)
        left = outerWidth() / 2.0 - TrackStrip::kWidthTwips / 2.0 - 40;
    strip_.move(twips::toPixels(left), strip_.y());
}

void WindowGeometry::onResize() {
    placeStrip();
    ReassertPlayerOptions({MediaEngine::OptContextMenu, MediaEngine::OptPlayPauseButtons});
}

void WindowGeometry::onPaint() {
    FitWindowToPlayer(true);
    ReassertPlayerOptions({MediaEngine::OptContextMenu, MediaEngine::OptPlayPauseButtons});
}

void WindowGeometry::ReassertPlayerOptions(std::initializer_list<int> options) {
    for (int id : options) {
        Steps steps;
        if (!steps.value([&] { return engine_.boolOption(id); }, false))
            steps.run([&] { engine_.setBoolOption(id, true); });
    }
}
