/*
 * Exercises Form1::PlayFile through a PlayerFixture whose scripted engine records its calls and
 * can be told to fail. The tests cover matching a path against the track list, the track strip's
 * border, how a loaded file is replaced, a close arriving mid-call, a refused open, the size
 * applied on success, and an exception passing out. Each test sets state on the form or engine,
 * calls PlayFile, then checks the strip, the form's flags, menu items, Timer1 and the engine's
 * calls.
 */
#include "PlayerFixture.h"

#include <QTest>

class TestPlayFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The list match ignores case, so the upper-cased path of track 1 finds it and switches from
    // an outside file to playing from the list. The engine still opens the path in the case it was
    // given.
    void matchIgnoresLetterCaseButOpensAsGiven() {
        PlayerFixture f;
        f.makeTracks(3);
        const QString upper = f.track(1).toUpper();
        f.form->state.ExternalFile = true;
        f.form->PlayFile(upper);
        QCOMPARE(f.form->currentTrack.index(), qint16(1));
        QVERIFY(f.form->state.PlayingFromList);
        QVERIFY(!f.form->state.ExternalFile);
        QCOMPARE(f.bordered(), QList<int>{1});
        QVERIFY(f.engine->calls.contains(QStringLiteral("open:") + upper));
    }

    // Track 12 borders slot 9 while currentTrack holds 12; playing track 3 then moves the border
    // to slot 3, leaving only one bordered slot.
    void tracksPastTheNinthLiveOnSlotNine() {
        PlayerFixture f;
        f.makeTracks(15);
        f.form->PlayFile(f.track(12));
        QCOMPARE(f.bordered(), QList<int>{9});
        QCOMPARE(f.form->currentTrack.index(), qint16(12));
        f.form->PlayFile(f.track(3));
        QCOMPARE(f.bordered(), QList<int>{3});
    }

    // Playing the current track again leaves its border on rather than toggling it off.
    void currentTrackKeepsItsBorder() {
        PlayerFixture f;
        f.makeTracks(4);
        f.form->PlayFile(f.track(2));
        f.form->PlayFile(f.track(2));
        QCOMPARE(f.bordered(), QList<int>{2});
    }

    // A path outside the list changes neither the border nor currentTrack, clears PlayingFromList
    // and keeps ExternalFile set.
    void outsideFileLeavesTheStripAlone() {
        PlayerFixture f;
        f.makeTracks(4);
        f.form->PlayFile(f.track(2));
        f.form->state.ExternalFile = true;
        f.form->PlayFile(QStringLiteral("/elsewhere/film.mpg"));
        QCOMPARE(f.bordered(), QList<int>{2});
        QCOMPARE(f.form->currentTrack.index(), qint16(2));
        QVERIFY(!f.form->state.PlayingFromList);
        QVERIFY(f.form->state.ExternalFile);
    }

    // With no tracks made, no path can match, so nothing is bordered.
    void emptyListMatchesNothing() {
        PlayerFixture f;
        f.form->PlayFile(QStringLiteral("/x/AVSEQ01.DAT"));
        QVERIFY(!f.form->state.PlayingFromList);
        QVERIFY(f.bordered().isEmpty());
    }

    // What is loaded is not stopped first: the engine's open replaces it in place, so no
    // stopped state comes between two files. Only a path refused at once stops it.
    void replacesWhatIsLoaded_data() {
        // Only a refused open replacing a loaded file adds a stop after the open. From Closed
        // there is nothing to stop, so that refusal shows the open alone.
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QStringList>("expected");
        const QStringList open{"open:/media/a.mpg"};
        const QStringList stopped = open + QStringList{"stop"};
        QTest::newRow("closed") << int(MediaEngine::Closed) << false << open;
        QTest::newRow("playing") << int(MediaEngine::Playing) << false << open;
        QTest::newRow("paused") << int(MediaEngine::Paused) << false << open;
        QTest::newRow("stopped") << int(MediaEngine::Stopped) << false << open;
        QTest::newRow("closed, refused") << int(MediaEngine::Closed) << true << open;
        QTest::newRow("playing, refused") << int(MediaEngine::Playing) << true << stopped;
        QTest::newRow("paused, refused") << int(MediaEngine::Paused) << true << stopped;
        QTest::newRow("stopped, refused") << int(MediaEngine::Stopped) << true << stopped;
    }
    void replacesWhatIsLoaded() {
        QFETCH(int, state);
        QFETCH(bool, refused);
        QFETCH(QStringList, expected);
        PlayerFixture f;
        // The engine is put in the given state with a file already loaded before PlayFile runs.
        f.engine->state = state;
        f.engine->file = QStringLiteral("/media/before.mpg");
        if (refused) f.engine->failing << QStringLiteral("open");
        f.form->PlayFile(QStringLiteral("/media/a.mpg"));
        QCOMPARE(f.engine->commands(), expected);
        QCOMPARE(f.messages.size(), refused ? 1 : 0);
    }

    // A close is queued before PlayFile and runs when PlayFile first lets the event loop in. The
    // form is then unloading, the file is never opened and Timer1 is stopped.
    void closeRequestDuringTheFirstYieldOpensNothing() {
        PlayerFixture f;
        f.form->Timer1.start();
        QMetaObject::invokeMethod(
            f.form.get(), [&] { f.form->close(); }, Qt::QueuedConnection);
        f.form->PlayFile(QStringLiteral("/media/a.mpg"));
        QVERIFY(f.form->state.Unloading);
        QVERIFY(!f.engine->calls.contains(QStringLiteral("open:/media/a.mpg")));
        QVERIFY(!f.form->Timer1.isActive());
    }

    // The slot reset is the new track's slot for a list file, but the previously bordered slot 2
    // for an outside file.
    void refusedFileIsReportedAndTheSlotReset_data() {
        QTest::addColumn<bool>("fromList");
        QTest::addColumn<int>("resetSlot");
        QTest::newRow("track 4 of the list") << true << 4;
        QTest::newRow("outside file after track 2") << false << 2;
    }
    void refusedFileIsReportedAndTheSlotReset() {
        QFETCH(bool, fromList);
        QFETCH(int, resetSlot);
        PlayerFixture f;
        f.makeTracks(6);
        f.form->PlayFile(f.track(2));
        // The slot is painted yellow first, so its reset to the button face colour can be seen.
        f.strip().setSlotColour(resetSlot, TrackStrip::yellow());
        f.engine->failing << QStringLiteral("open");
        f.form->PlayFile(fromList ? f.track(4) : QStringLiteral("/media/broken.mpg"));

        QCOMPARE(f.messages, QStringList{QStringLiteral("Error : The engine refused.")});
        const MainMenu& m = f.form->menu;
        QVERIFY(!m.mnuRun->isEnabled());
        QVERIFY(!m.mnuClose->isEnabled());
        QVERIFY(m.mnuOpen->isEnabled());
        QVERIFY(m.mnuPlayVCD->isEnabled());
        QVERIFY(!f.strip().border(resetSlot));
        QVERIFY(f.strip().Cmd1(resetSlot)->isHidden());
        QCOMPARE(f.strip().Lbl1(resetSlot)->palette().color(QPalette::Window),
                 TrackStrip::buttonFace());
        QVERIFY(f.form->Timer1.isActive());
    }

    // SizeMode is matched case-sensitively: "50", "200" and "full" select displays 1, 2 and 3. An
    // empty or otherwise spelt mode, such as "FULL", falls back to display 0 and the 100% item.
    void successAppliesTheChosenSize_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("display");
        QTest::addColumn<QString>("checked");
        QTest::newRow("never chosen") << QString() << 0 << "mnu100";
        QTest::newRow("half") << "50" << 1 << "mnu50";
        QTest::newRow("double") << "200" << 2 << "mnu200";
        QTest::newRow("full") << "full" << 3 << "mnuFullScreen";
        QTest::newRow("letter case counts") << "FULL" << 0 << "mnu100";
    }
    void successAppliesTheChosenSize() {
        QFETCH(QString, mode);
        QFETCH(int, display);
        QFETCH(QString, checked);
        PlayerFixture f;
        f.form->state.SizeMode = mode;
        f.form->PlayFile(QStringLiteral("/media/a.mpg"));
        QCOMPARE(f.engine->display, display);
        QVERIFY(f.form->menu.mnuClose->isEnabled());
        // On success Close is enabled and Timer1 stopped, the reverse of the refused case.
        QVERIFY(!f.form->Timer1.isActive());
        const MainMenu& m = f.form->menu;
        const QMap<QString, QAction*> items{{"mnu100", m.mnu100},
                                            {"mnu50", m.mnu50},
                                            {"mnu200", m.mnu200},
                                            {"mnuFullScreen", m.mnuFullScreen}};
        // Exactly the chosen size item is checked; the other three are not.
        for (auto it = items.begin(); it != items.end(); ++it)
            QCOMPARE(it.value()->isChecked(), it.key() == checked);
    }

    // A failure from playState, which comes before the open, leaves PlayFile as a Failure
    // exception, with no message box and no open.
    void failureBeforeTheOpenPassesToTheCaller() {
        PlayerFixture f;
        f.engine->failing << QStringLiteral("playState");
        QVERIFY_THROWS_EXCEPTION(Failure, f.form->PlayFile(QStringLiteral("/media/a.mpg")));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(!f.engine->calls.contains(QStringLiteral("open:/media/a.mpg")));
    }
};

QTEST_MAIN(TestPlayFile)
#include "tst_playfile.moc"
