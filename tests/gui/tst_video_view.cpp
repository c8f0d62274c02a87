#include "engine/mpv/VideoView.h"

#include <QApplication>
#include <QtTest>
#include <cstring>

namespace {

// The picture the renderer draws: each pixel names its own place, so a picture drawn at the
// wrong offset, size or row pitch shows. The pad byte is left 0, as mpv may leave it.
QRgb expected(int x, int y) {
    return qRgb(x % 256, y % 256, 77);
}

struct Canvas {
    int calls = 0;
    const unsigned char* lastPixels = nullptr;
    bool fail = false;

    VideoView::Renderer renderer() {
        return [this](unsigned char* pixels, QSize size, qsizetype stride) {
            ++calls;
            lastPixels = pixels;
            if (fail) return false;
            for (int y = 0; y < size.height(); ++y) {
                unsigned char* row = pixels + y * stride;
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb c = expected(x, y);
                    row[4 * x] = static_cast<unsigned char>(qBlue(c));
                    row[4 * x + 1] = static_cast<unsigned char>(qGreen(c));
                    row[4 * x + 2] = static_cast<unsigned char>(qRed(c));
                    row[4 * x + 3] = 0;
                }
            }
            return true;
        };
    }
};

} // namespace

class TestVideoView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Painted into images of each kind, at an offset: the picture lands on the view's own
    // pixels and nowhere else, opaque, whether drawn in place or through the view's buffer.
    void picture_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("32-bit RGB, drawn in place") << QImage::Format_RGB32 << true;
        // Not a window's backing store: its alpha would show, so the view uses its buffer.
        QTest::newRow("premultiplied ARGB, buffered")
            << QImage::Format_ARGB32_Premultiplied << false;
        QTest::newRow("24-bit RGB, buffered") << QImage::Format_RGB888 << false;
    }
    void picture() {
        QFETCH(QImage::Format, format);
        QFETCH(bool, inPlace);
        VideoView view;
        view.resize(37, 21);
        Canvas canvas;
        view.setRenderer(canvas.renderer());
        view.setShowsPicture(true);

        QImage target(60, 40, format);
        target.fill(Qt::white);
        const QPoint at(9, 5);
        view.render(&target, at);

        QCOMPARE(canvas.calls, 1);
        const auto* first = target.constBits();
        const bool drewInPlace =
            canvas.lastPixels >= first && canvas.lastPixels < first + target.sizeInBytes();
        QCOMPARE(drewInPlace, inPlace);
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                const bool inside = QRect(at, view.size()).contains(x, y);
                const QRgb want = inside ? expected(x - at.x(), y - at.y()) : qRgb(255, 255, 255);
                // 32-bit pixels are read raw, so a pad byte that is not opaque shows too.
                const QRgb got = target.depth() == 32
                                     ? reinterpret_cast<const QRgb*>(target.constScanLine(y))[x]
                                     : target.pixel(x, y);
                if (got != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(got, 8, 16)
                                         .arg(want, 8, 16)));
            }
        }
    }

    // Without a picture (none set, switched off, or the renderer failing) the view is black.
    void black_data() {
        QTest::addColumn<bool>("hasRenderer");
        QTest::addColumn<bool>("shows");
        QTest::addColumn<bool>("fails");
        QTest::newRow("no renderer") << false << true << false;
        QTest::newRow("picture off") << true << false << false;
        QTest::newRow("renderer fails") << true << true << true;
    }
    void black() {
        QFETCH(bool, hasRenderer);
        QFETCH(bool, shows);
        QFETCH(bool, fails);
        VideoView view;
        view.resize(16, 12);
        Canvas canvas;
        canvas.fail = fails;
        if (hasRenderer) view.setRenderer(canvas.renderer());
        view.setShowsPicture(shows);
        for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_RGB888}) {
            QImage target(16, 12, format);
            target.fill(Qt::white);
            view.render(&target);
            QCOMPARE(target.pixel(0, 0), qRgb(0, 0, 0));
            QCOMPARE(target.pixel(15, 11), qRgb(0, 0, 0));
        }
    }
};

QTEST_MAIN(TestVideoView)
#include "tst_video_view.moc"
