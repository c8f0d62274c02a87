/*
 * Checks how the window's size follows the size commands and the engine, using a PlayerFixture
 * whose scripted engine records calls, display codes and options. A size command sets the checked
 * item of the size menu, the engine's display code and the state's SizeMode string, and the
 * window's geometry then fits around the engine in twips. The geometry object counts its size
 * sets, so callers that run often must leave that count alone until the engine's size changes.
 * Other cases cover a picture whose size comes after loading, the strip's position, options
 * switched back on by a resize, and PauseAndMinimize leaving the chosen size in place.
 */
#include "PlayerFixture.h"
#include "platform/Twips.h"

#include <QPaintEvent>
#include <QScreen>
#include <QTest>

using Cmd = PlayerOperations::SizeCommand;

class TestGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row's command value is also the index of its item in the list built below (100, 50,
    // 200, full screen), so Half50 must check mnu50 alone and give display code 1 and mode "50".
    void eachSizeCommandChecksItsItemAlone_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("mode");
        QTest::newRow("default") << int(Cmd::Default100) << 0 << "100";
        QTest::newRow("half") << int(Cmd::Half50) << 1 << "50";
        QTest::newRow("double") << int(Cmd::Double200) << 2 << "200";
        QTest::newRow("full screen") << int(Cmd::FullScreen) << 3 << "full";
    }
    void eachSizeCommandChecksItsItemAlone() {
        QFETCH(int, command);
        QFETCH(int, display);
        QFETCH(QString, mode);
        PlayerFixture f;
        // Starting from full screen means the checked item has to move; the full screen row runs
        // the same command twice and must still leave one item checked.
        f.form->RunSizeCommand(Cmd::FullScreen); // start from another choice
        f.form->RunSizeCommand(Cmd(command));
        const MainMenu& m = f.form->menu;
        const QList<QAction*> items{m.mnu100, m.mnu50, m.mnu200, m.mnuFullScreen};
        // Exactly one item is checked: the one at the command's index.
        for (int i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->isChecked(), i == command);
        QCOMPARE(f.engine->display, display);
        QCOMPARE(f.form->state.SizeMode, mode);
    }

    void windowFitsAroundTheEngine_data() {
        QTest::addColumn<int>("command");
        QTest::newRow("default") << int(Cmd::Default100);
        QTest::newRow("half") << int(Cmd::Half50);
        QTest::newRow("double") << int(Cmd::Double200);
    }
    void windowFitsAroundTheEngine() {
        QFETCH(int, command);
        PlayerFixture f;
        f.engine->file = QStringLiteral("/media/a.mpg");
        f.form->RunSizeCommand(Cmd(command));
        // QRect::right() is inclusive, so right() + 1 is the engine's far edge: an engine at x 0
        // and 320 pixels wide gives 319 + 1 = 320, plus 45 twips in pixels.
        const QRect e = f.engine->geometry();
        // 120 twips right of the engine and 670 below it, less the frame's allowance.
        QCOMPARE(f.form->client().width(), e.right() + 1 + twips::toPixels(120 - 75));
        QCOMPARE(f.form->client().height(), e.bottom() + 1 + twips::toPixels(670 - 640));
        // The outer width is kept in twips, so the engine's edge is converted back before the 120
        // is added.
        QCOMPARE(f.form->geometry().outerWidth(), float(twips::fromPixels(e.right() + 1) + 120));
    }

    // Only the order of the sizes is checked, not their pixels.
    void doubleSizeMakesTheWindowLarger() {
        PlayerFixture f;
        f.engine->file = QStringLiteral("/media/a.mpg");
        f.form->RunSizeCommand(Cmd::Default100);
        const QSize normal = f.form->size();
        f.form->RunSizeCommand(Cmd::Double200);
        QVERIFY(f.form->width() > normal.width() && f.form->height() > normal.height());
        f.form->RunSizeCommand(Cmd::Half50);
        QVERIFY(f.form->width() < normal.width() && f.form->height() < normal.height());
    }

    // A paint, a mouse move, a ready event and a tick must each leave the size as it is while the
    // engine keeps its size.
    void frequentCallersSetNothingWhileTheEngineKeepsItsSize() {
        PlayerFixture f;
        f.engine->file = QStringLiteral("/media/a.mpg");
        f.form->RunSizeCommand(Cmd::Default100);
        // The count after the size command is the baseline.
        const int sets = f.form->geometry().sizeSets();
        QPaintEvent paint(f.form->rect());
        QCoreApplication::sendEvent(f.form.get(), &paint);
        Q_EMIT f.engine->mouseMoved(0, 0, 5, 5);
        f.engine->raiseReady(MediaEngine::ReadyNone);
        f.form->playback().onTick();
        QCOMPARE(f.form->geometry().sizeSets(), sets);

        // Once the engine is 30 pixels wider, the next mouse move sets the size exactly once.
        f.engine->resize(f.engine->width() + 30, f.engine->height());
        Q_EMIT f.engine->mouseMoved(0, 0, 5, 5);
        QCOMPARE(f.form->geometry().sizeSets(), sets + 1);
    }

    // The engine takes the picture's size when the file has loaded, after the size command
    // that opening runs, or when the picture changes its size while it plays (the window's
    // paint fits it then): the window that grows comes back inside the screen's free area,
    // and a picture larger than that area is given no more room than it has.
    void windowStaysOnTheScreenWhenThePictureComesLater_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<bool>("loaded"); // the engine says it has loaded; else nothing said
        QTest::newRow("wide, loaded") << QSize(1280, 720) << true;
        QTest::newRow("portrait, loaded") << QSize(360, 1280) << true;
        QTest::newRow("small, loaded") << QSize(400, 300) << true;
        QTest::newRow("wide, while playing") << QSize(1280, 720) << false;
        QTest::newRow("small, while playing") << QSize(400, 300) << false;
    }
    void windowStaysOnTheScreenWhenThePictureComesLater() {
        QFETCH(QSize, picture);
        QFETCH(bool, loaded);
        PlayerFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.form.get()));
        const QRect room = f.form->screen()->availableGeometry();
        f.engine->file = QStringLiteral("/media/a.mpg");
        f.form->RunSizeCommand(Cmd::Default100);
        // The small window in the free area's bottom right corner.
        const QSize small = f.form->frameGeometry().size();
        // bottomRight() is inclusive, hence the added (1, 1): in a free area of 1920 by 1080 at
        // the origin, a 400 by 300 frame moves to (1520, 780) and ends at (1919, 1079).
        f.form->move(room.bottomRight() - QPoint(small.width(), small.height()) + QPoint(1, 1));
        QTRY_COMPARE(f.form->frameGeometry().bottomRight(), room.bottomRight());

        // Playing: the player's timer, which fits the window too, is off.
        f.engine->raisePlayState(MediaEngine::Playing);
        f.engine->picture = picture;
        f.engine->resizeToPicture();
        // The rows without a load message rely on the window's paint to fit the new picture.
        if (loaded) f.engine->raiseReady(MediaEngine::ReadyComplete);
        QTRY_VERIFY(f.form->width() > small.width());
        const QRect frame = f.form->frameGeometry();
        // On failure the message gives the frame's size and place.
        QVERIFY2(room.contains(frame), qPrintable(QStringLiteral("%1x%2 at %3,%4")
                                                      .arg(frame.width())
                                                      .arg(frame.height())
                                                      .arg(frame.x())
                                                      .arg(frame.y())));
        // The engine is whole inside the window.
        QVERIFY(f.form->client().rect().contains(
            QRect(f.engine->mapTo(&f.form->client(), QPoint(0, 0)), f.engine->size())));
    }

    // Display codes 0 and 1 put the strip in the middle; 2 and 3 put it 15 twips from the left.
    void stripSitsLeftOrCentredByDisplaySize_data() {
        QTest::addColumn<int>("display");
        QTest::addColumn<bool>("centred");
        QTest::newRow("default") << 0 << true;
        QTest::newRow("half") << 1 << true;
        QTest::newRow("double") << 2 << false;
        QTest::newRow("full screen") << 3 << false;
    }
    void stripSitsLeftOrCentredByDisplaySize() {
        QFETCH(int, display);
        QFETCH(bool, centred);
        PlayerFixture f;
        f.engine->display = display;
        f.form->geometry().onResize();
        const double outer = f.form->geometry().outerWidth();
        // Traced in twips for an outer width of 9000: 4500 - 2152.5 - 40 = 2307.5, then converted
        // to pixels.
        const int expected =
            centred ? twips::toPixels(outer / 2 - 4305 / 2.0 - 40) : twips::toPixels(15);
        QCOMPARE(f.strip().x(), expected);
    }

    // onResize turns both options back on and sends the engine only the options that were off.
    void resizeSwitchesOptionsBackOn() {
        PlayerFixture f;
        f.engine->options[MediaEngine::OptContextMenu] = false;
        f.engine->options[MediaEngine::OptPlayPauseButtons] = false;
        f.engine->calls.clear();
        f.form->geometry().onResize();
        QVERIFY(f.engine->options[MediaEngine::OptContextMenu] &&
                f.engine->options[MediaEngine::OptPlayPauseButtons]);
        // Each change is recorded as "option:<index>=1".
        QVERIFY(f.engine->calls.contains(
            QStringLiteral("option:%1=1").arg(MediaEngine::OptContextMenu)));
        f.engine->calls.clear();
        f.form->geometry().onResize(); // already on: nothing is put
        QVERIFY(f.engine->calls.isEmpty());
    }

    // Only a film that is playing is paused; a paused or stopped one gets no pause call.
    void pauseAndMinimize_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("pauses");
        QTest::newRow("playing") << int(MediaEngine::Playing) << true;
        QTest::newRow("paused") << int(MediaEngine::Paused) << false;
        QTest::newRow("stopped") << int(MediaEngine::Stopped) << false;
    }
    void pauseAndMinimize() {
        QFETCH(int, state);
        QFETCH(bool, pauses);
        PlayerFixture f;
        f.engine->state = state;
        // Full screen is chosen before the window is shown, so PauseAndMinimize has a display code
        // of 3 to bring down to 0.
        f.form->RunSizeCommand(Cmd::FullScreen);
        f.form->show();
        f.form->geometry().PauseAndMinimize();
        QCOMPARE(f.engine->calls.contains(QStringLiteral("pause")), pauses);
        QCOMPARE(f.engine->display, 0);
        // The choice stays: the next file opens full screen again.
        QVERIFY(f.form->menu.mnuFullScreen->isChecked());
        QCOMPARE(f.form->state.SizeMode, QStringLiteral("full"));
        // Opening the next file applies the stored mode again, so the display code is back at 3.
        f.form->PlayFile(QStringLiteral("/media/next.mpg"));
        QCOMPARE(f.engine->display, 3);
    }

    // With the reads of the play state and the display size failing, it still pauses and still
    // sets the display size to 0.
    void failedReadsPauseAndLeaveFullScreen() {
        PlayerFixture f;
        f.engine->failing << QStringLiteral("playState") << QStringLiteral("displaySize");
        f.form->geometry().PauseAndMinimize();
        QVERIFY(f.engine->calls.contains(QStringLiteral("pause")));
        QVERIFY(f.engine->calls.contains(QStringLiteral("size:0")));
    }
};

QTEST_MAIN(TestGeometry)
#include "tst_geometry.moc"
