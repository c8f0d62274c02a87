#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"

#include <QSize>
#include <initializer_list>

class MediaEngine;
class QMainWindow;
class TrackStrip;
struct PlayerState;

// Keeps the window fitted around the engine, which sizes itself to the picture: the fit,
// the four display sizes, Pause & Minimize, and the strip's place on resize.
class WindowGeometry {
public:
    // The window's outer size counts a frame around the client area: these allowances make
    // the client area fit the engine with the margins of the window's layout.
    static constexpr double kAddWidth = 120;    // added to the engine's right edge
    static constexpr double kAddHeight = 670;   // added to the engine's bottom edge
    static constexpr double kFrameWidth = 75;   // outer width minus client width
    static constexpr double kFrameHeight = 640; // outer height minus client height

    // `state` keeps the display size last chosen; `menu` shows it checked.
    WindowGeometry(PlayerState& state, MediaEngine& engine, MainMenu& menu, TrackStrip& strip,
                   QMainWindow& window, QWidget& client)
        : state_(state), engine_(engine), menu_(menu), strip_(strip), window_(window),
          client_(client) {}

    void FitWindowToPlayer(bool tested);
    void RunSizeCommand(PlayerOperations::SizeCommand command);
    void PauseAndMinimize();
    void onResize();
    // The strip's place for the display size: centred, or at the left edge for double size
    // and full screen. Runs on every resize and whenever the display size changes, since
    // leaving full screen may leave the window's size as it was.
    void placeStrip();
    // At start: the window in the middle of its screen's free area.
    void centreOnScreen();
    void onPaint();
    void ReassertPlayerOptions(std::initializer_list<int> options);

    // The window's outer size in twips, single precision as the fit compares it.
    float outerWidth() const;
    float outerHeight() const;

    // How often the fit has set the window's size: frequent callers must not.
    int sizeSets() const { return sizeSets_; }

private:
    void setOuterWidth(double twips);
    void setOuterHeight(double twips);
    QRectF engineTwips() const;
    // What the engine may take so that the whole window fits on its screen.
    QSize roomForEngine() const;
    void keepOnScreen();

    PlayerState& state_;
    MediaEngine& engine_;
    MainMenu& menu_;
    TrackStrip& strip_;
    QMainWindow& window_;
    QWidget& client_;
    int sizeSets_ = 0;
};
