// Playing speed: the steps of Action > Speed, and the keys [ ] = on the real player, in the
// window and in full screen, where the film's position moves as much faster as the speed says.
#include "RealPlayerFixture.h"
#include "engine/mpv/RenderPath.h"
#include "playback/SpeedSteps.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

} // namespace

// Each row-driven speed test runs in its own window: initMain prepares rendering before the
// QApplication exists, initTestCase sets up the engine once, and init builds and activates a fresh
// window for every test function except the windowless steps.
class TestSpeed : public QObject, RealPlayerFixture {
    Q_OBJECT

    // How many seconds of the film pass in about 1.5 s on the clock, for each of those.
    double filmSecondsPerSecond() {
        const double from = engine->position();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1500);
        // Dividing by the measured elapsed time rather than the nominal 1500 ms keeps the rate
        // right when qWait overruns; e.g. the position going from 3.0 to 6.0 over 1500 ms gives
        // 2.0.
        return (engine->position() - from) / (double(clock.elapsed()) / 1000);
    }

public:
    // QTEST_MAIN calls initMain before it creates the QApplication, so the render path is set up
    // first.
    static void initMain() { render_path::prepareApplication(); }

private Q_SLOTS:
    void steps_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("faster");
        QTest::addColumn<double>("slower");
        QTest::newRow("normal") << 1.0 << 1.25 << 0.75;
        QTest::newRow("slowest stays") << 0.25 << 0.5 << 0.25;
        QTest::newRow("fastest stays") << 4.0 << 4.0 << 3.0;
        QTest::newRow("between steps, from the remote") << 1.1 << 1.25 << 1.0;
        // 2.0000000001 counts as on the 2 step: slower gives 1.5, not 2.
        QTest::newRow("a hair off a step") << 2.0000000001 << 3.0 << 1.5;
        // Below the slowest step, both directions land on 0.25.
        QTest::newRow("below the slowest") << 0.1 << 0.25 << 0.25;
    }
    void steps() {
        QFETCH(double, from);
        QFETCH(double, faster);
        QFETCH(double, slower);
        QCOMPARE(speed_steps::faster(from), faster);
        QCOMPARE(speed_steps::slower(from), slower);
    }

    void initTestCase() { setUpEngine(); }
    void init() {
        // The step table is checked without a player, so no window is made for it.
        if (QString::fromLatin1(QTest::currentTestFunction()) == QLatin1String("steps")) return;
        makeWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        // cleanup also runs after steps, where no window was made.
        if (!form) return;
        form.reset();
        // Destroying the window before this check means any message raised while closing also
        // fails the test.
        QVERIFY(messages.isEmpty());
    }

    void keys_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("main window") << false;
        QTest::newRow("full screen") << true;
    }
    void keys() {
        QFETCH(bool, fullScreen);
        form->PlayOutsideFile(kMedia + QStringLiteral("/long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        // Waiting until the film has moved past half a second means the rate measured next is
        // taken from a film that is already running.
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() > 0.5, kWait);
        QWidget* target = form.get();
        if (fullScreen) {
            QTest::keyClick(form.get(), Qt::Key_F8);
            QTRY_VERIFY_WITH_TIMEOUT((target = fullScreenWindow(form.get())), kWait);
            // From here every key goes to the full-screen window, which must be active to receive
            // it.
            QTRY_COMPARE(QApplication::activeWindow(), target);
        }
        const double normal = filmSecondsPerSecond();
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(target, Qt::Key_BracketRight); // 1.25, 1.5, 2
        QCOMPARE(engine->speed(), 2.0);
        const double doubled = filmSecondsPerSecond();
        // The ratio is allowed between 1.6 and 2.5 to leave room for timing jitter on the clock.
        QVERIFY2(
            doubled > normal * 1.6 && doubled < normal * 2.5,
            qPrintable(QStringLiteral("%1 s a second at 2x, %2 at 1x").arg(doubled).arg(normal)));
        QTest::keyClick(target, Qt::Key_Equal);
        QCOMPARE(engine->speed(), 1.0);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(target, Qt::Key_BracketLeft); // 0.75, 0.5, 0.25, then stays
        QCOMPARE(engine->speed(), 0.25);
        // The speed holds for the next film, as the volume does.
        form->PlayOutsideFile(kMedia + QStringLiteral("/clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->readyState(), int(MediaEngine::ReadyComplete), kWait);
        QCOMPARE(engine->speed(), 0.25);
        // At 0.25 speed about half a second of play covers 0.125 s of film; the further 0.5 s is
        // margin, giving a bound of 0.625.
        QVERIFY(engine->position() < 0.5 * 0.25 + 0.5);
    }

    // The Action menu's Speed items, taken with the pointer as a person takes them.
    void menu() {
        form->PlayOutsideFile(kMedia + QStringLiteral("/long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        // Each choice opens the Action menu from the bar, hovers and clicks Speed, then the item,
        // and waits for the Action menu to close so the next choice starts from a closed menu bar.
        const auto choose = [&](QAction* item) {
            QMenuBar* bar = form->menuBar();
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(form->menu.mnuAction->menuAction()).center());
            QMenu* action = form->menu.mnuAction;
            QTRY_VERIFY(action->isVisible());
            const QRect speed = action->actionGeometry(form->menu.mnuSpeed->menuAction());
            QTest::mouseMove(action, speed.center());
            QTest::mouseClick(action, Qt::LeftButton, {}, speed.center());
            QMenu* sub = form->menu.mnuSpeed;
            QTRY_VERIFY(sub->isVisible());
            const QPoint at = sub->actionGeometry(item).center();
            QTest::mouseMove(sub, at);
            QTest::mouseClick(sub, Qt::LeftButton, {}, at);
            QTRY_VERIFY(!action->isVisible());
        };
        choose(form->menu.mnuFaster);
        QCOMPARE(engine->speed(), 1.25);
        choose(form->menu.mnuSlower);
        // Two steps down from 1.25: first 1.0, then 0.75.
        choose(form->menu.mnuSlower);
        QCOMPARE(engine->speed(), 0.75);
        choose(form->menu.mnuNormalSpeed);
        QCOMPARE(engine->speed(), 1.0);
    }
};

QTEST_MAIN(TestSpeed)
#include "tst_speed.moc"
