#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Sizes in the layout tables are in twips (1440 per inch); widgets work in logical pixels.
namespace twips {
double twipsPerPixel();     // 15 at 96 DPI
int toPixels(double twips); // rounded
double fromPixels(int pixels);
QRect rect(double left, double top, double width, double height);
QSize size(double width, double height);
} // namespace twips
