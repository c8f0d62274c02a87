// The main window on the real engine, driven by keys and the mouse as a person drives it:
// the menu keys in full screen, the strip's place after it, and sizes that fit the screen.
#include "RealPlayerFixture.h"
#include "engine/mpv/ControlBar.h"
#include "engine/mpv/EngineChrome.h"
#include "engine/mpv/RenderPath.h"
#include "platform/EventLoop.h"
#include "settings/frmOptions.h"
#include "tracks/TrackStrip.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

bool inside(const QWidget* w, const QWidget* in) {
    return in->rect().contains(QRect(w->mapTo(in, QPoint(0, 0)), w->size()));
}

} // namespace

class TestWindowKeys : public QObject, RealPlayerFixture {
    Q_OBJECT

    QRect available() const { return form->screen()->availableGeometry(); }

    void play(const QString& name) {
        form->PlayOutsideFile(kMedia + QLatin1Char('/') + name);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }

    // F8 on the main window; the full-screen picture takes the keys from there on.
    QWidget* goFullScreen() {
        QTest::keyClick(form.get(), Qt::Key_F8);
        QWidget* full = nullptr;
        [&] { QTRY_VERIFY_WITH_TIMEOUT((full = fullScreenWindow(form.get())), kWait); }();
        [&] { QTRY_COMPARE(QApplication::activeWindow(), full); }();
        return full;
    }

public:
    static void initMain() { render_path::prepareApplication(); }

private Q_SLOTS:
    void initTestCase() { setUpEngine(); }
    void init() {
        makeWindow();
        // ORVANE_PLAYER_RENDER=opengl runs every case on the OpenGL path (ctest does so once).
        QCOMPARE(engine->drawsWithOpenGL(), qgetenv("ORVANE_PLAYER_RENDER") == "opengl");
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        form.reset();
        QVERIFY(messages.isEmpty());
    }

    // Centred from before it is shown, so by its client area: the frame the window system
    // adds later may shift it by its own half.
    void startsCentredOnTheScreen() {
        const QPoint off = form->frameGeometry().center() - available().center();
        const QRect inner = form->QWidget::geometry(), outer = form->frameGeometry();
        const int slackX = 4 + (outer.width() - inner.width()) / 2;
        const int slackY = 4 + (outer.height() - inner.height()) / 2;
        QVERIFY2(qAbs(off.x()) <= slackX && qAbs(off.y()) <= slackY,
                 qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    // Every menu key works while the full-screen picture has the focus.
    void menuKeysWorkInFullScreen_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::newRow("F5 default size") << int(Qt::Key_F5) << 0 << "windowed";
        QTest::newRow("F6 half size") << int(Qt::Key_F6) << 0 << "windowed";
        QTest::newRow("Ctrl+U pause") << int(Qt::Key_U) << int(Qt::ControlModifier) << "paused";
        QTest::newRow("Ctrl+S stop") << int(Qt::Key_S) << int(Qt::ControlModifier) << "stopped";
        QTest::newRow("F4 pause and minimise") << int(Qt::Key_F4) << 0 << "minimised";
        QTest::newRow("Ctrl+W close") << int(Qt::Key_W) << int(Qt::ControlModifier) << "closed";
        QTest::newRow("Ctrl+X exit") << int(Qt::Key_X) << int(Qt::ControlModifier) << "gone";
    }
    void menuKeysWorkInFullScreen() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        play(QStringLiteral("clip.mpg"));
        QWidget* full = goFullScreen();
        QVERIFY(full);
        QTest::keyClick(full, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        if (after == "windowed")
            QTRY_VERIFY(!fullScreenWindow(form.get()));
        else if (after == "paused")
            QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));
        else if (after == "stopped")
            QTRY_COMPARE(engine->playState(), int(MediaEngine::Stopped));
        else if (after == "minimised")
            QTRY_VERIFY(form->isMinimized() && !fullScreenWindow(form.get()) &&
                        engine->playState() == MediaEngine::Paused);
        else if (after == "closed")
            QTRY_COMPARE(engine->playState(), int(MediaEngine::Closed));
        else if (after == "gone")
            QTRY_VERIFY(!form->isVisible() && form->state.Unloading);
    }

    // The track keys reach the player from the full-screen picture, where the strip is hidden.
    void trackKeysInFullScreen() {
        play(QStringLiteral("colour12.cue"));
        QWidget* full = goFullScreen();
        QVERIFY(full);
        QTest::keyClick(full, Qt::Key_1);
        QTest::keyClick(full, Qt::Key_1);
        QTRY_VERIFY_WITH_TIMEOUT(engine->fileName().endsWith(QLatin1String("AVSEQ11.DAT")), kWait);
        QWidget* now = fullScreenWindow(form.get());
        QTest::keyClick(now ? now : form.get(), Qt::Key_N);
        QTRY_VERIFY_WITH_TIMEOUT(engine->fileName().endsWith(QLatin1String("AVSEQ12.DAT")), kWait);
    }

    // However full screen is left, the strip goes back where it sat.
    void stripReturnsAfterFullScreen_data() {
        QTest::addColumn<QString>("leave");
        QTest::newRow("Esc") << "esc";
        QTest::newRow("double-click") << "double-click";
        QTest::newRow("stop") << "stop";
    }
    void stripReturnsAfterFullScreen() {
        QFETCH(QString, leave);
        play(QStringLiteral("vcdclip.mpg"));
        const int before = form->Frame1().x();
        QWidget* full = goFullScreen();
        QVERIFY(full);
        // Full screen takes the strip to the left edge, as for double size.
        QTRY_VERIFY(form->Frame1().x() < before);
        if (leave == "esc")
            QTest::keyClick(full, Qt::Key_Escape);
        else if (leave == "double-click")
            QTest::mouseDClick(full, Qt::LeftButton);
        else
            QTest::keyClick(full, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!fullScreenWindow(form.get()));
        QTRY_COMPARE(form->Frame1().x(), before);
    }

    // No size takes the window past the screen; the picture keeps its shape.
    void sizesFitTheScreen_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("key");
        QTest::newRow("wide clip, double") << "wide.mpg" << int(Qt::Key_F7);
        QTest::newRow("wide clip, default") << "wide.mpg" << int(Qt::Key_F5);
        QTest::newRow("Video CD track, half") << "vcdclip.mpg" << int(Qt::Key_F6);
        QTest::newRow("Video CD track, double") << "vcdclip.mpg" << int(Qt::Key_F7);
    }
    void sizesFitTheScreen() {
        QFETCH(QString, file);
        QFETCH(int, key);
        play(file);
        // From the screen's far corner, where growing would take it off the screen.
        form->move(available().bottomRight() -
                   QPoint(form->frameGeometry().width(), form->frameGeometry().height()));
        QTest::keyClick(form.get(), Qt::Key(key));
        QTRY_VERIFY(engine->pictureRect().width() > 0);
        yieldToEventLoop();
        const QSize outer = form->frameGeometry().size();
        QVERIFY2(available().contains(form->frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(outer.width()).arg(outer.height())));
        const QSize source = file == QLatin1String("wide.mpg") ? QSize(640, 360) : QSize(352, 240);
        const QSize picture = engine->pictureRect().size();
        QVERIFY2(qAbs(picture.width() * source.height() - picture.height() * source.width()) <=
                     source.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        // Nothing is cut off: the menu bar on one line, the strip and the engine with its bars.
        QMenuBar* bar = form->menuBar();
        for (QAction* a : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(a)), qPrintable(a->text()));
        for (int i = 0; i < TrackStrip::kSlots; ++i)
            QVERIFY2(inside(form->Frame1().Lbl1(i), &form->client()),
                     qPrintable(QString::number(i)));
        QVERIFY(inside(engine, &form->client()));
    }

    // The desktop players' keys work on the main window with no click on the picture first,
    // and on the full-screen picture; each does what it says on screen and in the engine.
    void desktopKeys_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("main window") << "window";
        QTest::newRow("full screen") << "full";
    }
    void desktopKeys() {
        QFETCH(QString, where);
        play(QStringLiteral("long.mpg"));
        QWidget* target = where == "full" ? goFullScreen() : form.get();
        QVERIFY(target);
        const auto key = [&](Qt::Key k) { QTest::keyClick(target, k); };

        key(Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));
        QVERIFY(form->menu.mnuRun->isEnabled()); // the menus show the pause as theirs would
        const double from = engine->position();
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Right); // quicker than a seek lands: the presses add up
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(engine->position() - (from + 15)) < 1.1,
                                  qPrintable(QString::number(engine->position())), kWait);
        key(Qt::Key_Left);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(engine->position() - (from + 10)) < 1.1,
                                  qPrintable(QString::number(engine->position())), kWait);
        key(Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Playing));

        const int volume = engine->volume();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(engine->volume(), volume - 10);
        key(Qt::Key_Up);
        QCOMPARE(engine->volume(), volume - 5);
        key(Qt::Key_M);
        QVERIFY(engine->muted());
        key(Qt::Key_M);
        QVERIFY(!engine->muted());

        key(Qt::Key_F);
        if (where == "full") {
            QTRY_VERIFY(!fullScreenWindow(form.get()));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(fullScreenWindow(form.get()), kWait);
            QTest::keyClick(fullScreenWindow(form.get()), Qt::Key_F);
            QTRY_VERIFY(!fullScreenWindow(form.get()));
        }
    }

    // In full screen the pointer goes after a while without moving and comes back with a move.
    void pointerHidesInFullScreen() {
        play(QStringLiteral("long.mpg"));
        QWidget* full = goFullScreen();
        QVERIFY(full);
        QCOMPARE(full->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE_WITH_TIMEOUT(full->cursor().shape(), Qt::BlankCursor, kWait);
        QTest::mouseMove(full->windowHandle(), full->rect().center() + QPoint(10, 10));
        QCOMPARE(full->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE_WITH_TIMEOUT(full->cursor().shape(), Qt::BlankCursor, kWait);
    }

    // In full screen the control bar comes with the pointer, across the bottom of the screen,
    // and goes with it; while the pointer rests on the bar it stays, and its buttons work.
    void controlBarComesWithThePointerInFullScreen() {
        play(QStringLiteral("long.mpg"));
        QWidget* full = goFullScreen();
        QVERIFY(full);
        QCOMPARE(full->geometry(), full->screen()->geometry());
        auto* bar = full->findChild<ControlBar*>();
        QVERIFY(bar);
        QTRY_COMPARE_WITH_TIMEOUT(full->cursor().shape(), Qt::BlankCursor, kWait);
        QVERIFY(!bar->isVisible());

        QTest::mouseMove(full->windowHandle(), full->rect().center());
        QVERIFY(bar->isVisible());
        QCOMPARE(full->childAt(full->rect().center()), nullptr); // the picture stays free
        QCOMPARE(bar->geometry(),
                 QRect(0, full->height() - bar->height(), full->width(), bar->height()));
        QCOMPARE(bar->visibleRegion().boundingRect(), bar->rect()); // nothing covers it
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), kWait);
        QCOMPARE(full->cursor().shape(), Qt::BlankCursor);

        QTest::mouseMove(full->windowHandle(), bar->geometry().center());
        QVERIFY(bar->isVisible());
        QTest::qWait(2 * EngineChrome::kPointerHideMs);
        QVERIFY(bar->isVisible());
        QCOMPARE(full->cursor().shape(), Qt::ArrowCursor);
        auto* playPause = bar->findChild<QToolButton*>();
        QVERIFY(playPause && playPause->isVisible());
        QTest::mouseClick(playPause, Qt::LeftButton);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));

        // Back on the picture, the pointer and the bar go again.
        QTest::mouseMove(full->windowHandle(), full->rect().center());
        QTRY_VERIFY_WITH_TIMEOUT(!bar->isVisible(), kWait);
        QCOMPARE(full->cursor().shape(), Qt::BlankCursor);
        // Leaving full screen takes the bar away with the picture; the window's own stays.
        QTest::keyClick(full, Qt::Key_Escape);
        QTRY_VERIFY(!fullScreenWindow(form.get()));
        QVERIFY(engine->findChild<ControlBar*>(QString(), Qt::FindDirectChildrenOnly)->isVisible());
    }

    // An open menu keeps its arrows: Down moves through the menu, not the volume.
    void menusKeepTheirArrows() {
        play(QStringLiteral("long.mpg"));
        const int volume = engine->volume();
        QMenu* file = form->menu.mnuFile;
        file->popup(form->mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(file->isVisible());
        QAction* before = file->activeAction();
        QTest::keyClick(file, Qt::Key_Down);
        QVERIFY(file->activeAction() != before);
        QCOMPARE(engine->volume(), volume);
        file->close();
    }

    // The wheel over the picture is the volume, a notch a step; half notches add up.
    void wheelOverThePictureChangesTheVolume() {
        play(QStringLiteral("long.mpg"));
        QWidget* picture = engine->childAt(engine->pictureRect().center());
        QVERIFY(picture);
        const int volume = engine->volume();
        const auto turn = [&](int eighths) {
            const QPointF at = picture->rect().center();
            QWheelEvent wheel(at, picture->mapToGlobal(at), QPoint(), QPoint(0, eighths),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(picture, &wheel);
        };
        turn(-120);
        QCOMPARE(engine->volume(), volume - 5);
        turn(60);
        QCOMPARE(engine->volume(), volume - 5);
        turn(60);
        QCOMPARE(engine->volume(), volume);
    }
};

QTEST_MAIN(TestWindowKeys)
#include "tst_window_keys.moc"
