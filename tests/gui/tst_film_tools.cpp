// The film watcher's keys, as a person presses them in the window: the A-B loop (L), frame
// steps (. and ,), a screenshot (Ctrl+Shift+S) into the Pictures folder, the sound's delay
// (Ctrl and plus or minus), deinterlacing from the Size menu; and the notes over the picture
// that tell what each key changed.
#include "PlayerFixture.h"

#include <QMenuBar>
#include <QTest>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// An active main window playing a film of 100 s, whose engine tells of its loading and
// playing through the event loop; the film is at 12 s.
struct FilmPlayer : PlayerFixture {
    QString film;

    FilmPlayer() {
        film = dir.filePath(QStringLiteral("film.mpg"));
        QFile f(film);
        f.open(QIODevice::WriteOnly);
        f.write("a film");
        f.close();
        engine->autoEvents = true;
        engine->queued = true;
        engine->length = 100;
        form->show();
        form->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(form.get())); }();
        form->firstActivation();
        form->PlayFile(film);
        [&] { QTRY_COMPARE(engine->playState(), int(MediaEngine::Playing)); }();
        engine->at = 12;
        engine->pictureNotes.clear();
    }

    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
    }

    QString lastNote() const {
        return engine->pictureNotes.isEmpty() ? QString() : engine->pictureNotes.last();
    }

    // A menu item chosen with the mouse: the menu opened on the menu bar, the item clicked.
    void choose(QMenu* menu, QAction* item) {
        QMenuBar* bar = form->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(menu->menuAction()).center());
        QTRY_VERIFY(menu->isVisible());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        QTRY_VERIFY(!menu->isVisible());
    }
};

using Loop = MediaEngine::LoopPoints;

} // namespace

class TestFilmTools : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // L sets A where the film is, then B, then clears the loop; B found before A makes the
    // loop the stretch between them, and a B on A itself sets no loop.
    void loopKeyGoesRound_data() {
        QTest::addColumn<double>("bAt");
        QTest::addColumn<Loop>("loop");
        QTest::addColumn<QString>("note");
        QTest::newRow("B after A") << 20.0 << Loop{12, 20} << "Loop A 0:12 to B 0:20";
        QTest::newRow("B before A") << 5.0 << Loop{5, 12} << "Loop A 0:05 to B 0:12";
        QTest::newRow("B on A") << 12.0 << Loop{} << "A-B loop off";
    }
    void loopKeyGoesRound() {
        QFETCH(double, bAt);
        QFETCH(Loop, loop);
        QFETCH(QString, note);
        FilmPlayer p;
        p.key(Qt::Key_L);
        QCOMPARE(p.engine->loop, (Loop{12, -1}));
        QCOMPARE(p.lastNote(), QStringLiteral("Loop from A 0:12"));
        p.engine->at = bAt;
        p.key(Qt::Key_L);
        QCOMPARE(p.engine->loop, loop);
        QCOMPARE(p.lastNote(), note);
        p.key(Qt::Key_L);
        if (loop.b >= 0) {
            QCOMPARE(p.engine->loop, Loop{});
            QCOMPARE(p.lastNote(), QStringLiteral("A-B loop off"));
        } else {
            // After a loop that was not set, the next press starts again at A.
            QCOMPARE(p.engine->loop.a, bAt);
        }
        // Other media clear it.
        p.key(Qt::Key_L);
        p.form->PlayFile(p.film);
        QTRY_COMPARE(p.engine->playState(), int(MediaEngine::Playing));
        QCOMPARE(p.engine->loop, Loop{});
    }

    // . and , pause and step one frame either way; without a picture they do nothing.
    void frameKeysPauseAndStep() {
        FilmPlayer p;
        p.engine->calls.clear();
        p.key(Qt::Key_Period);
        QTRY_COMPARE(p.engine->playState(), int(MediaEngine::Paused));
        QCOMPARE(p.engine->calls, (QStringList{"frame:1", "pause"}));
        QCOMPARE(p.engine->at, 12.04);
        p.key(Qt::Key_Comma);
        p.key(Qt::Key_Comma);
        QCOMPARE(p.engine->at, 11.96);
        p.engine->video = false;
        p.key(Qt::Key_Period);
        QCOMPARE(p.engine->at, 11.96);
    }

    // Ctrl+Shift+S saves the picture into the Pictures folder (the home folder without one),
    // named after the film and the time, beside an earlier one of the same name; the note
    // names the file, or says it could not be saved.
    void screenshotKey_data() {
        QTest::addColumn<bool>("picturesFolder");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("note");
        QTest::newRow("into Pictures") << true << false << "Screenshot saved: film 0-00-12.000.png";
        QTest::newRow("into the home folder")
            << false << false << "Screenshot saved: film 0-00-12.000.png";
        QTest::newRow("refused") << true << true << "The screenshot could not be saved to %1.";
    }
    void screenshotKey() {
        QFETCH(bool, picturesFolder);
        QFETCH(bool, fails);
        QFETCH(QString, note);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
        const QString folder =
            picturesFolder ? home.filePath(QStringLiteral("Pictures")) : home.path();
        QDir().mkpath(folder);
        FilmPlayer p;
        p.engine->screenshotFails = fails;
        p.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const QString path = folder + QStringLiteral("/film 0-00-12.000.png");
        QCOMPARE(p.engine->calls.filter(QStringLiteral("screenshot:")),
                 QStringList{QStringLiteral("screenshot:") + path});
        QCOMPARE(p.lastNote(), note.arg(path));
        // A second one at the same time goes beside the first.
        QFile(path).open(QIODevice::WriteOnly);
        p.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.engine->calls.filter(QStringLiteral("screenshot:")).last(),
                 QStringLiteral("screenshot:") + folder +
                     QStringLiteral("/film 0-00-12.000 (2).png"));
        // Sound alone has no picture to take.
        p.engine->video = false;
        p.key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(p.engine->calls.filter(QStringLiteral("screenshot:")).size(), 2);
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    }

    // Ctrl and plus (or the equals key it shares, or the keypad's) play the sound 100 ms
    // later, Ctrl and minus earlier; each press adds up and says where it stands.
    void audioDelayKeys() {
        FilmPlayer p;
        p.key(Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(p.engine->delay, 0.1);
        QCOMPARE(p.lastNote(), QStringLiteral("Audio delay +100 ms"));
        p.key(Qt::Key_Equal, Qt::ControlModifier);
        p.key(Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
        QCOMPARE(p.lastNote(), QStringLiteral("Audio delay +300 ms"));
        for (int i = 0; i < 4; ++i)
            p.key(Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(p.lastNote(), QStringLiteral("Audio delay -100 ms"));
        // Action > Audio Delay > No Delay, by the mouse.
        QMenuBar* bar = p.form->menuBar();
        QMenu* action = p.form->menu.mnuAction;
        QMenu* delay = p.form->menu.mnuAudioDelay;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(action->menuAction()).center());
        QTRY_VERIFY(action->isVisible());
        QTest::mouseClick(action, Qt::LeftButton, {},
                          action->actionGeometry(delay->menuAction()).center());
        QTRY_VERIFY(delay->isVisible());
        QTest::mouseClick(delay, Qt::LeftButton, {},
                          delay->actionGeometry(delay->actions().last()).center());
        QTRY_COMPARE(p.engine->delay, 0.0);
        QCOMPARE(p.lastNote(), QStringLiteral("Audio delay 0 ms"));
    }

    // Size > Deinterlace is on at the start; the mouse turns it off and on again.
    void deinterlaceItem() {
        FilmPlayer p;
        QAction* item = p.form->menu.mnuDeinterlace;
        QVERIFY(item->isChecked());
        QVERIFY(p.engine->deinterlacing());
        p.choose(p.form->menu.mnuSize, item);
        QVERIFY(!p.engine->deinterlacing());
        QVERIFY(!item->isChecked());
        QCOMPARE(p.lastNote(), QStringLiteral("Deinterlacing off"));
        p.choose(p.form->menu.mnuSize, item);
        QVERIFY(p.engine->deinterlacing());
        QVERIFY(item->isChecked());
        QCOMPARE(p.lastNote(), QStringLiteral("Deinterlacing on"));
    }

    // What a key changes is told over the picture.
    void notesTellWhatKeysChanged_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("note");
        QTest::newRow("volume down") << int(Qt::Key_Down) << "Volume 95 %";
        QTest::newRow("volume up at the top") << int(Qt::Key_Up) << "Volume 100 %";
        QTest::newRow("mute") << int(Qt::Key_M) << "Mute";
        QTest::newRow("forward") << int(Qt::Key_Right) << "0:17 / 1:40";
        QTest::newRow("faster") << int(Qt::Key_BracketRight) << "Speed 1.25x";
        QTest::newRow("next chapter") << int(Qt::Key_PageDown) << "Chapter 2 / 3\n0:30 / 1:40";
    }
    void notesTellWhatKeysChanged() {
        QFETCH(int, key);
        QFETCH(QString, note);
        FilmPlayer p;
        p.engine->chapterList = {0, 30, 60};
        p.engine->readyStateChanged(MediaEngine::ReadyComplete); // the chapters are known
        p.key(key);
        QTRY_COMPARE(p.lastNote(), note);
    }

    // A disc's track tells its number among the disc's when it starts, whichever way it
    // was chosen.
    void trackNote() {
        PlayerFixture p;
        p.engine->autoEvents = true;
        p.engine->queued = true;
        p.form->firstActivation();
        p.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd12.cue"));
        p.form->RefreshTrackList();
        p.form->show();
        p.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.form.get()));
        QTest::keyClick(p.form->windowHandle(), Qt::Key_3);
        QTRY_COMPARE(p.engine->pictureNotes.value(p.engine->pictureNotes.size() - 1),
                     QStringLiteral("Track 3 / 12"));
        QTest::keyClick(p.form->windowHandle(), Qt::Key_N);
        QTRY_COMPARE(p.engine->pictureNotes.value(p.engine->pictureNotes.size() - 1),
                     QStringLiteral("Track 4 / 12"));
    }
};

QTEST_MAIN(TestFilmTools)
#include "tst_film_tools.moc"
