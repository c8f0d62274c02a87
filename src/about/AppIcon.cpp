#include "AppIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace {

// Draws the icon into the square `box` of `p`.
void drawIcon(QPainter& p, const QRectF& box) {
    const qreal size = box.width();
    const auto at = [&](qreal x, qreal y) { return box.topLeft() + QPointF(size * x, size * y); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(at(0.04, 0.04), QSizeF(size * 0.92, size * 0.92));
    QRadialGradient shine(disc.center(), disc.width() / 2,
                          disc.topLeft() + QPointF(size * 0.3, size * 0.3));
    shine.setColorAt(0, QColor(0xF4, 0xF6, 0xFA));
    shine.setColorAt(0.6, QColor(0xB8, 0xC4, 0xD6));
    shine.setColorAt(1, QColor(0x6E, 0x7F, 0x99));
    p.setPen(QPen(QColor(0x3A, 0x48, 0x60), size / 32.0));
    p.setBrush(shine);
    p.drawEllipse(disc);
    // The hub.
    p.setBrush(QColor(0x3A, 0x48, 0x60));
    p.drawEllipse(disc.center(), size * 0.12, size * 0.12);
    p.setBrush(Qt::white);
    p.drawEllipse(disc.center(), size * 0.05, size * 0.05);
    // The play sign, in the player's yellow.
    QPolygonF play;
    play << at(0.52, 0.56) << at(0.52, 0.92) << at(0.90, 0.74);
    p.setPen(QPen(QColor(0x40, 0x30, 0x00), size / 40.0));
    p.setBrush(QColor(0xFF, 0xD0, 0x00));
    p.drawPolygon(play);
    p.restore();
}

// Draws the icon when a size is asked for, at that size, instead of drawing a set of sizes
// up front: the window manager's and the About window's sizes are all that is ever drawn.
class AppIconEngine final : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = qMin(rect.width(), rect.height());
        QRectF box(0, 0, side, side);
        box.moveCenter(QRectF(rect).center());
        drawIcon(*p, box);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        if (size.isEmpty()) return {};
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    QIconEngine* clone() const override { return new AppIconEngine; }
    QString key() const override { return QStringLiteral("orvane-app-icon"); }
};

} // namespace

QIcon appIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("orvane-player"));
    if (!icon.isNull()) return icon;
    return QIcon(new AppIconEngine);
}
