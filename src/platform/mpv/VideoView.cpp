#include "VideoView.h"

#include <QImage>
#include <QPainter>

VideoView::VideoView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
}

void VideoView::setFrame(const QImage* frame) {
    frame_ = frame;
    update();
}

void VideoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (frame_ && !frame_->isNull()) {
        // Between a resize and the next render the old frame is stretched, not cut off.
        p.drawImage(rect(), *frame_);
    } else {
        p.fillRect(rect(), Qt::black);
    }
}

void VideoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT needsFrame();
}

void VideoView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT needsFrame();
}
