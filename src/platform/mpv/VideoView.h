#pragma once

#include <QWidget>

class QImage;

// Shows the frames the engine renders; black while there is none. The engine watches its
// input through an event filter, so the view itself only paints and asks for frames.
class VideoView : public QWidget {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);

    // The frame to show, owned by the engine and kept alive while set; nullptr shows black.
    void setFrame(const QImage* frame);
    const QImage* frame() const { return frame_; }

Q_SIGNALS:
    // Shown or resized: the current frame must be rendered again at the new size.
    void needsFrame();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    const QImage* frame_ = nullptr;
};
