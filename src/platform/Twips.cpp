/*
 * Converts twips to logical pixels and back, using the primary screen's logical DPI, which is read
 * again on every call.
 */
#include "Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace twips {

double twipsPerPixel() {
    double dpi = 96.0;
    if (auto* screen = QGuiApplication::primaryScreen()) dpi = screen->logicalDotsPerInch();
    // When there is no screen or the DPI is not positive, 96 DPI is assumed. At 96 DPI a pixel is
    // 15 twips, so 1440 twips give 96 pixels.
    if (dpi <= 0) dpi = 96.0;
    return 1440.0 / dpi;
}

int toPixels(double t) {
    return static_cast<int>(std::lround(t / twipsPerPixel()));
}

double fromPixels(int pixels) {
    return pixels * twipsPerPixel();
}

QRect rect(double left, double top, double width, double height) {
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

QSize size(double width, double height) {
    return QSize(toPixels(width), toPixels(height));
}

} // namespace twips
