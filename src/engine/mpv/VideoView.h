#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QPainter;

// Shows the engine's picture; black while there is none. The picture is drawn when the view
// paints, straight into the window's own pixels where their format allows, so a frame is
// neither kept twice in memory nor copied once more. The engine watches the view's input
// through an event filter, so the view itself only paints and asks for frames.
class VideoView : public QWidget {
    Q_OBJECT
public:
    // Draws the current picture at `size` into rows of 32-bit pixels (blue, green, red, pad
    // in memory), `stride` bytes apart; false when nothing could be drawn.
    using Renderer = std::function<bool(unsigned char* pixels, QSize size, qsizetype stride)>;

    explicit VideoView(QWidget* parent = nullptr);

    void setRenderer(Renderer renderer);
    // Sets the pad byte of a renderer's pixels, which Qt's 32-bit RGB formats want at 0xff.
    static void makeOpaque(unsigned char* first, QSize size, qsizetype stride);
    // On: the next paint draws the picture; off: the view shows black.
    void setShowsPicture(bool on);

Q_SIGNALS:
    // Shown or resized: the current frame must be drawn again at the new size.
    void needsFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool paintDirect(QPainter& painter);
    bool paintBuffered(QPainter& painter);

    Renderer renderer_;
    bool showsPicture_ = false;
    // Only for paint devices the picture cannot be drawn into directly.
    QImage buffer_;
};
