/*
 * Supplies the window icon: the desktop theme's icon of that name when the theme has one, or else
 * a drawn one. The drawn icon is a shaded disc with a dark hub and a yellow play triangle,
 * rendered at seven sizes so that each use can pick a sharp pixmap.
 */
#include "AppIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QRadialGradient>

namespace {

// Every measure is a fraction of size, so each pixmap is the same picture scaled. The disc leaves
// a 4% margin on each side; at 32 pixels it starts at 1.28 and is 29.44 wide.
QPixmap drawIcon(int size) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF disc(size * 0.04, size * 0.04, size * 0.92, size * 0.92);
    // The focal point lies 0.3 of size in from the disc's top-left corner, so the lightest shade
    // falls up and to the left of the centre.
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
    play << QPointF(size * 0.52, size * 0.56) << QPointF(size * 0.52, size * 0.92)
         << QPointF(size * 0.90, size * 0.74);
    p.setPen(QPen(QColor(0x40, 0x30, 0x00), size / 40.0));
    p.setBrush(QColor(0xFF, 0xD0, 0x00));
    p.drawPolygon(play);
    return pm;
}

} // namespace

QIcon appIcon() {
    QIcon icon = QIcon::fromTheme(QStringLiteral("orvane-player"));
    if (!icon.isNull()) return icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(drawIcon(size));
    return icon;
}
