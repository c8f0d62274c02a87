#include "VideoView.h"

#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QTransform>
#include <utility>

VideoView::VideoView(QWidget* parent) : QWidget(parent) {
    // Every pixel is painted, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(0, 0);
}

void VideoView::setRenderer(Renderer renderer) {
    renderer_ = std::move(renderer);
    update();
}

void VideoView::setShowsPicture(bool on) {
    if (on == showsPicture_) return;
    showsPicture_ = on;
    if (!on) buffer_ = QImage();
    update();
}

// mpv leaves the pad byte undefined.
void VideoView::makeOpaque(unsigned char* first, QSize size, qsizetype stride) {
    for (int y = 0; y < size.height(); ++y) {
        unsigned char* pad = first + y * stride + 3;
        for (int x = 0; x < size.width(); ++x, pad += 4)
            *pad = 0xff;
    }
}

void VideoView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (showsPicture_ && renderer_ && (paintDirect(p) || paintBuffered(p))) return;
    p.fillRect(rect(), Qt::black);
}

// The window's backing store (or a grab's pixmap) is a 32-bit image in most cases: the
// picture is drawn into the part of it this view covers.
bool VideoView::paintDirect(QPainter& p) {
    QPaintEngine* engine = p.paintEngine();
    QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image) return false;
    auto* image = static_cast<QImage*>(device);
    // An opaque window's backing store is premultiplied ARGB only so that Qt blends faster;
    // its alpha never reaches the screen, so the renderer's pad byte may stand in it.
    const bool windowPixels = backingStore() && backingStore()->paintDevice() == device &&
                              !window()->testAttribute(Qt::WA_TranslucentBackground) &&
                              image->format() == QImage::Format_ARGB32_Premultiplied;
    if (image->format() != QImage::Format_RGB32 && !windowPixels) return false;
    // Writing into shared pixels would change another image too.
    if (!image->isDetached()) return false;
    const QTransform t = p.deviceTransform();
    if (t.type() > QTransform::TxScale) return false;
    const QRect area = t.mapRect(QRectF(rect())).toAlignedRect();
    if (area.isEmpty() || !image->rect().contains(area)) return false;
    if (!buffer_.isNull()) buffer_ = QImage();
    unsigned char* first = image->bits() +
                           static_cast<qsizetype>(area.y()) * image->bytesPerLine() +
                           static_cast<qsizetype>(area.x()) * 4;
    if (!renderer_(first, area.size(), image->bytesPerLine())) return false;
    if (!windowPixels) makeOpaque(first, area.size(), image->bytesPerLine());
    return true;
}

bool VideoView::paintBuffered(QPainter& p) {
    const qreal ratio = devicePixelRatioF();
    const QSize size = (QSizeF(this->size()) * ratio).toSize();
    if (size.isEmpty()) return false;
    if (buffer_.size() != size) {
        buffer_ = QImage(size, QImage::Format_RGB32);
        if (buffer_.isNull()) return false;
    }
    if (!renderer_(buffer_.bits(), size, buffer_.bytesPerLine())) return false;
    makeOpaque(buffer_.bits(), size, buffer_.bytesPerLine());
    buffer_.setDevicePixelRatio(ratio);
    p.drawImage(rect(), buffer_);
    return true;
}

void VideoView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Q_EMIT needsFrame();
}

void VideoView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Q_EMIT needsFrame();
}
