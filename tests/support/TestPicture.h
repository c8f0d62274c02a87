#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <cstdlib>

// The picture of the test clips made with FFmpeg's "testsrc" (clip.mpg, wide.mpg, long.mpg):
// eight upright bars across the top, black, red, magenta, blue, yellow, green, cyan and
// white from the left, and a band of scrolling rainbow colours across its lower part.
namespace test_picture {

// What is wrong with `picture` (the whole picture, at any size) as a frame of such a clip:
// "" when its bars are all there, in their order, and at the top (not upside down).
inline QString testsrcMismatch(const QImage& picture) {
    static const QRgb bars[] = {0x000000, 0xff0000, 0xff00ff, 0x0000ff,
                                0xffff00, 0x00ff00, 0x00ffff, 0xffffff};
    struct Point {
        int bar, row; // row of the clip's 240
    };
    // Every bar on row 20; on row 45 those beside the circle in the middle, where the
    // rainbow band would be if the picture were upside down.
    static const Point points[] = {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {4, 20}, {5, 20},
                                   {6, 20}, {7, 20}, {0, 45}, {2, 45}, {4, 45}, {7, 45}};
    if (picture.isNull()) return QStringLiteral("no picture");
    for (const Point& p : points) {
        const int x = static_cast<int>((p.bar + 0.5) / 8 * picture.width());
        const int y = p.row * picture.height() / 240;
        const QRgb got = picture.pixel(x, y);
        const QRgb want = bars[p.bar];
        // The compressed clip and its colour conversion shift colours a little.
        if (std::abs(qRed(got) - qRed(want)) > 64 || std::abs(qGreen(got) - qGreen(want)) > 64 ||
            std::abs(qBlue(got) - qBlue(want)) > 64)
            return QStringLiteral("bar %1 at %2,%3 is %4, not %5")
                .arg(p.bar + 1)
                .arg(x)
                .arg(y)
                .arg(QColor(got).name(), QColor(want).name());
    }
    return {};
}

} // namespace test_picture
