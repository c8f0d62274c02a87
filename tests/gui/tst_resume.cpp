// Files and disc tracks taken up where they were left, as a person meets it: a film stopped
// by its key, or the player quit, opens again where it was from the recent-files menu, with
// a note; Home plays it from the beginning; Options turns it off by its check box; the next
// track of continuous play starts at its beginning whatever was kept for it.
#include "PlayerFixture.h"

#include "playback/ResumeKeeper.h"
#include "settings/PreferenceSaver.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QTest>

namespace {

// A window on the scripted engine, started as the player starts; the engine tells of its
// loading and playing through the event loop, and its media last 100 s.
void show(PlayerFixture& f) {
    f.engine->autoEvents = true;
    f.engine->queued = true;
    f.engine->length = 100;
    f.form->show();
    f.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->firstActivation();
}

// The same, with `path` on its command line: it plays.
void start(PlayerFixture& f, const QString& path) {
    show(f);
    QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
    QCOMPARE(f.engine->fileName(), path);
}

// The film plays on to `seconds`, long enough for the player to see it there.
void playTo(PlayerFixture& f, double seconds) {
    f.engine->at = seconds;
    QTest::qWait(ResumeKeeper::kSampleMs * 3);
}

// A menu item chosen with the mouse: the menu opened on the menu bar, the item clicked.
void choose(Form1& form, QMenu* menu, QAction* item) {
    QMenuBar* bar = form.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTRY_VERIFY(menu->isVisible());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    QTRY_VERIFY(!menu->isVisible());
}

// Opens the most recent file again, from File's recent files.
void reopen(PlayerFixture& f) {
    const int opens = int(f.engine->commands().filter(QStringLiteral("open:")).size());
    choose(*f.form, f.form->menu.mnuFile, f.form->menu.mnuRecent[0]);
    QTRY_COMPARE(int(f.engine->commands().filter(QStringLiteral("open:")).size()), opens + 1);
    QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
}

QString makeFile(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("a film");
    return path;
}

} // namespace

class TestResume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Stopped at a place, the film opens there again; places too near either end are not
    // kept, and neither is anything while Options has it off.
    void stoppedFilmOpensWhereItWasLeft_data() {
        QTest::addColumn<double>("leftAt");
        QTest::addColumn<bool>("resumeOn");
        QTest::addColumn<double>("opensAt");
        QTest::newRow("part-way") << 42.5 << true << 42.5;
        QTest::newRow("in the first 10 s") << 9.0 << true << 0.0;
        QTest::newRow("just past 10 s") << 10.5 << true << 10.5;
        QTest::newRow("in the last 5 %") << 96.0 << true << 0.0;
        QTest::newRow("turned off in Options") << 42.5 << false << 0.0;
    }
    void stoppedFilmOpensWhereItWasLeft() {
        QFETCH(double, leftAt);
        QFETCH(bool, resumeOn);
        QFETCH(double, opensAt);
        QTemporaryDir media;
        const QString film = makeFile(media, QStringLiteral("Film Ä.mpg"));
        PlayerFixture f(film);
        start(f, film);
        if (!resumeOn) {
            // The dialog runs its own loop until Esc leaves it.
            bool wasOn = false;
            whenModal([&](QWidget* dialog) {
                QCheckBox* box = f.form->options().resumeBox();
                wasOn = box->isChecked();
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
            choose(*f.form, f.form->menu.mnuFile, f.form->menu.mnuOptions);
            QVERIFY(wasOn);
            QVERIFY(!f.form->options().resumeBox()->isChecked());
        }
        playTo(f, leftAt);
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Stopped));
        f.engine->notices.clear();

        reopen(f);
        QCOMPARE(f.engine->position(), opensAt);
        const QStringList resumed = f.engine->notices.filter(QStringLiteral("Resumed at"));
        if (opensAt > 0)
            QCOMPARE(
                resumed,
                QStringList{
                    QStringLiteral("Resumed at 0:%1").arg(int(opensAt), 2, 10, QLatin1Char('0'))});
        else
            QVERIFY(resumed.isEmpty());
    }

    // Home plays it from its beginning, and the place is forgotten: the next open starts there.
    void homePlaysFromTheBeginning() {
        QTemporaryDir media;
        const QString film = makeFile(media, QStringLiteral("film.mkv"));
        PlayerFixture f(film);
        start(f, film);
        playTo(f, 30);
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
        reopen(f);
        QCOMPARE(f.engine->position(), 30.0);
        QTest::keyClick(f.form.get(), Qt::Key_Home);
        QCOMPARE(f.engine->position(), 0.0);
        playTo(f, 5);
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
        reopen(f);
        QCOMPARE(f.engine->position(), 0.0);
    }

    // Quit, and started again: the place was kept in the preferences file. A film replaced by
    // the file changed since (another size) starts at its beginning.
    void quitAndStartedAgain_data() {
        QTest::addColumn<bool>("changed");
        QTest::newRow("the same film") << false;
        QTest::newRow("the file changed meanwhile") << true;
    }
    void quitAndStartedAgain() {
        QFETCH(bool, changed);
        QTemporaryDir media;
        const QString film = makeFile(media, QStringLiteral("film.mpg"));
        PlayerFixture f(film);
        start(f, film);
        playTo(f, 61);
        QTest::keyClick(f.form.get(), Qt::Key_X, Qt::ControlModifier); // Exit
        QTRY_VERIFY(!f.form->isVisible());
        f.form.reset();
        PreferenceSaver::instance().flush();
        if (changed) {
            QFile file(film);
            QVERIFY(file.open(QIODevice::Append));
            file.write(" with a new ending");
        }

        f.engine = new ScriptedEngine;
        f.form = std::make_unique<Form1>(f.engine, QStringList{film},
                                         PlayerFixture::noDrives(f.dir.path()));
        start(f, film);
        QCOMPARE(f.engine->position(), changed ? 0.0 : 61.0);
    }

    // A Video CD copied to a folder: the track the user left opens there again, but when
    // continuous play comes to it from the track before, it starts at its beginning, whether
    // the engine goes on by itself or the player opens the next track.
    void continuousPlayStartsTheNextTrackAtItsBeginning_data() {
        QTest::addColumn<bool>("seamless");
        QTest::newRow("the engine goes on by itself") << true;
        QTest::newRow("the player opens the next track") << false;
    }
    void continuousPlayStartsTheNextTrackAtItsBeginning() {
        QFETCH(bool, seamless);
        PlayerFixture f;
        QDir().mkpath(f.dir.filePath(QStringLiteral("VCD")));
        QFile info(f.dir.filePath(QStringLiteral("VCD/INFO.VCD")));
        QVERIFY(info.open(QIODevice::WriteOnly));
        info.write(QByteArray("VIDEO_CD") + QByteArray(2040, '\1'));
        info.close();
        if (!seamless) f.engine->failing << QStringLiteral("setFollowingMedia");
        show(f);
        f.makeTracks(2, 100);
        QTest::keyClick(f.form.get(), Qt::Key_2);
        QTRY_COMPARE(f.engine->fileName(), f.track(1));
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
        playTo(f, 40);
        QTest::keyClick(f.form.get(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Stopped));

        // Track 2 again by its key: where it was left.
        QTest::keyClick(f.form.get(), Qt::Key_2);
        QTRY_COMPARE(f.engine->fileName(), f.track(1));
        QTRY_COMPARE(f.engine->position(), 40.0);
        // Track 1 by its key, played to its end: track 2 follows from its beginning.
        QTest::keyClick(f.form.get(), Qt::Key_1);
        QTRY_COMPARE(f.engine->fileName(), f.track(0));
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
        f.engine->playToEnd();
        QTRY_COMPARE(f.engine->fileName(), f.track(1));
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
        QCOMPARE(f.engine->position(), 0.0);
    }
};

QTEST_MAIN(TestResume)
#include "tst_resume.moc"
