#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/SeekBar.h"
#include "platform/Text.h"

#include <QToolTip>
#include <QtTest>

namespace {

constexpr int kWait = 10000; // ms; waits for playback, not measurements

QString media(const char* name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

} // namespace

// The control bar's seek bar under the pointer, on the real engine playing a 30 s film.
class TestSeekBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        engine_ = std::make_unique<MpvEngine>();
        engine_->resize(640, 480);
        engine_->show();
        engine_->open(media("long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(engine_->playState(), int(MediaEngine::Playing), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(engine_->duration() > 29, kWait);
        bar_ = engine_->findChild<SeekBar*>();
        QVERIFY(bar_ && bar_->isVisible() && bar_->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(bar_->maximum() > 0, kWait);
    }
    void cleanup() { engine_.reset(); }

    // A click lands where it falls on the groove, ahead of the handle and behind it, with the
    // film playing or paused; a press, a drag and a release land where the release is.
    void clickAndDragLandWhereThePointerIs_data() {
        QTest::addColumn<double>("from"); // where the press is, as a share of the film
        QTest::addColumn<double>("to");   // where the release is
        QTest::addColumn<bool>("paused");
        QTest::newRow("click at 80 %") << 0.8 << 0.8 << false;
        QTest::newRow("click at 20 %, behind the handle") << 0.2 << 0.2 << false;
        QTest::newRow("click at 60 %, paused") << 0.6 << 0.6 << true;
        QTest::newRow("drag from 30 % to 70 %") << 0.3 << 0.7 << false;
    }
    void clickAndDragLandWhereThePointerIs() {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(bool, paused);
        const double length = engine_->duration();
        if (from < 0.5) {
            // The handle first ahead of the click, so the click goes back.
            engine_->seekTo(length * 0.9);
            QTRY_VERIFY_WITH_TIMEOUT(engine_->position() > length * 0.85, kWait);
        }
        if (paused) {
            engine_->pause();
            QTRY_COMPARE_WITH_TIMEOUT(engine_->playState(), int(MediaEngine::Paused), kWait);
        }
        const int y = bar_->height() / 2;
        const QPoint press(bar_->markX(length * from), y);
        const QPoint release(bar_->markX(length * to), y);
        QTest::mousePress(bar_, Qt::LeftButton, {}, press);
        if (release != press) {
            for (int i = 1; i <= 4; ++i)
                QTest::mouseMove(bar_, press + (release - press) * i / 4);
        }
        QTest::mouseRelease(bar_, Qt::LeftButton, {}, release);
        const double target = length * to;
        QTRY_VERIFY2_WITH_TIMEOUT(
            qAbs(engine_->position() - target) < 1.0,
            qPrintable(QStringLiteral("at %1 s, not %2 s").arg(engine_->position()).arg(target)),
            kWait);
        QCOMPARE(engine_->playState(), int(paused ? MediaEngine::Paused : MediaEngine::Playing));
    }

    // Resting on the bar, the pointer's tool tip tells the time under it.
    void toolTipTellsTheTimeUnderThePointer() {
        const double length = engine_->duration();
        const QPoint at(bar_->markX(length * 0.75), bar_->height() / 2);
        QTest::mouseMove(bar_, at - QPoint(5, 0));
        QTest::mouseMove(bar_, at);
        const QString expected = text::clock(bar_->secondsAt(at.x()));
        QCOMPARE(expected, text::clock(length * 0.75));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), expected, kWait);
    }

private:
    std::unique_ptr<MpvEngine> engine_;
    SeekBar* bar_ = nullptr;
};

QTEST_MAIN(TestSeekBar)
#include "tst_seek_bar.moc"
