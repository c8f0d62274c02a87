#pragma once

#include "VideoView.h"

#include <QWidget>
#include <cstdint>

// The picture on the software path under X11: a window of its own over the whole of the view
// it lies on, into which libmpv converts each frame straight into memory shared with the X
// server, which then shows it. The frame skips the toolkit's backing store, the copy libmpv
// makes when the backing store's rows are not aligned for its converter, and the repaint of
// the window around it. Black while there is no picture. It takes no input: the pointer,
// the wheel and the keys go on to the view beneath.
class ShmPicture final : public QWidget {
    Q_OBJECT
public:
    // Whether this display can take it: X11 with its shared-memory extension and a default
    // visual of 8-bit red, green and blue in 32-bit pixels, blue first in memory.
    static bool available();

    ShmPicture(VideoView::Renderer renderer, QWidget* view);
    ~ShmPicture() override;

    // On: shows the frames; off: black.
    void setShowsPicture(bool on);
    bool showsPicture() const { return showsPicture_; }
    // False once its window turned out to be of a kind it cannot draw into.
    bool usable() const { return usable_; }
    // Draws the current frame and hands it to the X server now.
    void draw();

protected:
    QPaintEngine* paintEngine() const override { return nullptr; }
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ensureSegment(QSize size);
    void releaseSegment();
    void waitForServer();
    void paintCopy();

    VideoView::Renderer renderer_;
    bool showsPicture_ = false;
    bool usable_ = true;
    // The shared memory, rows of `stride_` bytes; kept until the picture's size changes.
    unsigned char* pixels_ = nullptr;
    QSize size_;
    qsizetype stride_ = 0;
    uint32_t segment_ = 0;
    // The graphics context for the window it was made for (the window changes when the
    // widget moves to another top-level window).
    uint32_t gc_ = 0;
    uintptr_t gcWindow_ = 0;
    // The server may still be reading the last frame out of the shared memory; the request
    // whose answer says it has not.
    bool pending_ = false;
    unsigned int pendingSync_ = 0;
};
