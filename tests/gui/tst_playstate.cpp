/*
 * Drives the main window on the scripted engine from PlayerFixture and checks its menus, timer,
 * state flags and the calls it makes on the engine. Each test raises engine events (play state
 * changes, end of stream, ready) or calls the playback handlers directly, then reads the outcome.
 * playTrack sets check 1 for continuous play and check 2 for loop, starts a list track and clears
 * the call log, so later checks see only the calls made after that point. Several tests raise
 * Stopped before end of stream so that the advance is left to the timer's tick, which must re-read
 * the options each time it runs.
 */
#include "PlayerFixture.h"
#include "settings/frmOptions.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The menu items and the timer in the order of the state table.
QString menuState(Form1& form) {
    // Each item adds '1' if it is enabled and '0' if not, in the order Run, Pause, Stop, Close,
    // Open, PlayVCD; the timer's state is added after a space. For example, "011000 off" means
    // only Pause and Stop are enabled and Timer1 is stopped.
    const MainMenu& m = form.menu;
    QString s;
    for (QAction* a : {m.mnuRun, m.mnuPause, m.mnuStop, m.mnuClose, m.mnuOpen, m.mnuPlayVCD})
        s += a->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return s + (form.Timer1.isActive() ? QLatin1String(" on") : QLatin1String(" off"));
}

// Counts the logged engine calls that start with "open:", which is the number of files opened
// since the log was last cleared.
int opens(const ScriptedEngine& e) {
    int n = 0;
    for (const QString& c : e.calls)
        n += c.startsWith(QLatin1String("open:"));
    return n;
}

} // namespace

class TestPlayState : public QObject {
    Q_OBJECT

    // A list of tracks with track `current` open and playing.
    void playTrack(PlayerFixture& f, int tracks, int current, bool continuous, bool loop) {
        f.makeTracks(tracks);
        f.form->options().setChks(1, continuous ? 1 : 0);
        f.form->options().setChks(2, loop ? 1 : 0);
        f.form->PlayFile(f.track(current));
        // Marks the engine's load as complete before Playing is raised, so the form sees a fully
        // loaded track start to play.
        f.engine->ready = MediaEngine::ReadyComplete;
        f.engine->raisePlayState(MediaEngine::Playing);
        // Clears the log so that opens() and commands() count only what the test itself causes.
        f.engine->calls.clear();
    }

private Q_SLOTS:
    void menusFollowEachState_data() {
        QTest::addColumn<int>("oldState");
        QTest::addColumn<int>("newState");
        QTest::addColumn<QString>("expected"); // Play Pause Stop Close Open VCD, timer
        // Of these rows, only the change to playing expects the timer off; every other row expects
        // it on.
        QTest::newRow("playing") << 0 << 2 << "011000 off";
        QTest::newRow("paused") << 2 << 1 << "101000 on";
        QTest::newRow("stopped") << 2 << 0 << "100011 on";
        QTest::newRow("closed keeps the menus") << 0 << 6 << "000010 on";
    }
    void menusFollowEachState() {
        QFETCH(int, oldState);
        QFETCH(int, newState);
        QFETCH(QString, expected);
        PlayerFixture f;
        // The timer is stopped first so that an "on" result shows the handler started it.
        f.form->Timer1.stop();
        // The engine's own state is set to match the change passed in, so the handler finds the
        // engine and the arguments in agreement.
        f.engine->state = newState;
        // Calls the handler directly, with no signal from the engine in between.
        f.form->playback().onPlayStateChange(oldState, newState);
        QCOMPARE(menuState(*f.form), expected);
    }

    void userStopReturnsToDefaultSizeAndKeepsTheChoice() {
        PlayerFixture f;
        playTrack(f, 3, 0, true, false);
        // The user picks 200 % before stopping; the stop must reset the engine's display to 0 and
        // still keep the choice in SizeMode and on the menu.
        f.form->RunSizeCommand(PlayerOperations::SizeCommand::Double200);
        f.engine->raisePlayState(MediaEngine::Stopped);
        // Continuous play is on, yet a stop with no end of stream opens nothing.
        QCOMPARE(opens(*f.engine), 0);
        QCOMPARE(f.engine->display, 0);
        QCOMPARE(f.form->state.SizeMode, QStringLiteral("200"));
        QVERIFY(f.form->menu.mnu200->isChecked());
    }

    // Either order of "end of stream" and "stopped" advances to the next track.
    void endOfTrackAdvances_data() {
        QTest::addColumn<bool>("endFirst");
        QTest::newRow("end, then stopped") << true;
        QTest::newRow("stopped, then end, then the tick") << false;
    }
    void endOfTrackAdvances() {
        QFETCH(bool, endFirst);
        PlayerFixture f;
        playTrack(f, 3, 0, true, false);
        if (endFirst) {
            f.engine->raiseEnd();
            f.engine->raisePlayState(MediaEngine::Stopped);
        } else {
            f.engine->raisePlayState(MediaEngine::Stopped);
            f.engine->raiseEnd();
            // When Stopped comes before the end, neither event opens the next track; only the tick
            // below does.
            QCOMPARE(opens(*f.engine), 0);
            f.form->playback().onTick();
        }
        QVERIFY(f.engine->calls.contains(QStringLiteral("open:") + f.track(1)));
        QCOMPARE(f.form->currentTrack.index(), qint16(1));
        // The advance clears the end-of-stream flag, so a later stop is not taken for another end.
        QVERIFY(!f.form->state.EndOfStreamSeen);
    }

    void tickReplaysBeforeItAdvances() {
        PlayerFixture f;
        // Continuous and loop are both on: the tick replays the same track instead of advancing.
        playTrack(f, 3, 0, true, true);
        f.engine->raisePlayState(MediaEngine::Stopped);
        f.engine->raiseEnd();
        f.form->playback().onTick();
        QCOMPARE(f.engine->commands(), QStringList{QStringLiteral("play")});
        QVERIFY(f.form->state.EndOfStreamSeen); // cleared by the change to playing
        // The replay also stops the timer.
        QVERIFY(!f.form->Timer1.isActive());
    }

    void stoppedBranchNeverReplays() {
        PlayerFixture f;
        // Loop is on here, but the Stopped branch opens or replays nothing, even on the last
        // track.
        playTrack(f, 3, 2, true, true); // the last track, end reported first
        f.engine->raiseEnd();
        f.engine->raisePlayState(MediaEngine::Stopped);
        QVERIFY(!f.engine->calls.contains(QStringLiteral("play")));
        // The Stopped branch has already used up the end, so the flag is cleared and the tick that
        // follows finds nothing to act on.
        QVERIFY(!f.form->state.EndOfStreamSeen);
        f.form->playback().onTick();
        QVERIFY(!f.engine->calls.contains(QStringLiteral("play")));
    }

    void lastTrackStaysStoppedAndTheTickRunsOn() {
        PlayerFixture f;
        playTrack(f, 3, 2, true, false);
        f.engine->raisePlayState(MediaEngine::Stopped);
        f.engine->raiseEnd();
        f.form->playback().onTick();
        // On the last track without loop nothing opens, and the flag and the timer stay as they
        // were, so a later tick can still act.
        QCOMPARE(opens(*f.engine), 0);
        QVERIFY(f.form->state.EndOfStreamSeen);
        QVERIFY(f.form->Timer1.isActive());
    }

    void loopWithoutContinuousWaitsForContinuous() {
        PlayerFixture f;
        playTrack(f, 3, 0, false, true);
        f.engine->raisePlayState(MediaEngine::Stopped);
        f.engine->raiseEnd();
        f.form->playback().onTick();
        // Loop alone does nothing on a list track, but the flag is kept.
        QVERIFY(f.engine->commands().isEmpty());
        f.form->options().setChks(1, 1);
        // After continuous play is turned on, the next tick replays, which shows the tick reads
        // the options anew on each run.
        f.form->playback().onTick();
        QCOMPARE(f.engine->commands(), QStringList{QStringLiteral("play")});
    }

    void outsideFileLoopsWithoutContinuous() {
        PlayerFixture f;
        f.makeTracks(3);
        f.form->options().setChks(1, 0);
        f.form->options().setChks(2, 1);
        // The file counts as coming from outside, so loop alone replays it even though continuous
        // play is off.
        f.form->state.ExternalFile = true;
        f.form->PlayFile(QStringLiteral("/media/film.mpg"));
        f.engine->raisePlayState(MediaEngine::Playing);
        f.engine->raisePlayState(MediaEngine::Stopped);
        f.engine->raiseEnd();
        // Clears the log after the events, so only the tick's commands are compared.
        f.engine->calls.clear();
        f.form->playback().onTick();
        QCOMPARE(f.engine->commands(), QStringList{QStringLiteral("play")});
    }

    // What the engine is to go on with at the end, by the tick's rules: a replay before the
    // next track, the next only for a list track, nothing in the disc's menus.
    void followingKeepsTheTicksRules_data() {
        QTest::addColumn<bool>("continuous");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<int>("current"); // of three tracks; -1 for a file from outside
        QTest::addColumn<bool>("discMenu");
        // Holds -2 for an empty following path, -1 for the outside file, or otherwise the index of
        // the list track that should follow.
        QTest::addColumn<int>("expected"); // track; -1 the file itself; -2 nothing
        QTest::newRow("continuous: the next track") << true << false << 0 << false << 1;
        QTest::newRow("continuous, last track: nothing") << true << false << 2 << false << -2;
        QTest::newRow("continuous and loop: the same track") << true << true << 0 << false << 0;
        QTest::newRow("loop alone, list track: nothing") << false << true << 0 << false << -2;
        QTest::newRow("loop alone, outside file: itself") << false << true << -1 << false << -1;
        QTest::newRow("continuous, outside file: nothing") << true << false << -1 << false << -2;
        QTest::newRow("neither: nothing") << false << false << 0 << false << -2;
        QTest::newRow("disc menu: nothing") << true << true << 0 << true << -2;
    }
    void followingKeepsTheTicksRules() {
        QFETCH(bool, continuous);
        QFETCH(bool, loop);
        QFETCH(int, current);
        QFETCH(bool, discMenu);
        QFETCH(int, expected);
        PlayerFixture f;
        const QString outside = QStringLiteral("/media/film.mpg");
        // A list track is always started first; for the outside case (-1), track 0 is opened and
        // the outside file is then opened over it.
        playTrack(f, 3, std::max(current, 0), continuous, loop);
        if (current < 0) {
            f.form->state.ExternalFile = true;
            f.form->PlayFile(outside);
        }
        f.form->state.DiscMenu = discMenu;
        // The following media is compared after this change to playing.
        f.engine->raisePlayState(MediaEngine::Playing);
        // For example, the row "continuous: the next track" gives expected 1, so wanted is
        // f.track(1).
        const QString wanted = expected == -2   ? QString()
                               : expected == -1 ? outside
                                                : f.track(expected);
        QCOMPARE(f.engine->following, wanted);
    }

    void optionsChangeWhatFollows() {
        PlayerFixture f;
        playTrack(f, 3, 0, false, false);
        // Checks 1 and 2 are both off: nothing follows. Each setChks call below changes the
        // following path with no play state event in between.
        QCOMPARE(f.engine->following, QString());
        f.form->options().setChks(1, 1);
        QCOMPARE(f.engine->following, f.track(1));
        f.form->options().setChks(2, 1);
        // With continuous and loop both on, the same track follows instead of the next one.
        QCOMPARE(f.engine->following, f.track(0));
        f.form->options().setChks(1, 0);
        // Loop alone on a list track: nothing follows.
        QCOMPARE(f.engine->following, QString());
    }

    // The next track takes over without a stop: the strip, the caption and the recent files
    // show it as if it had been opened, the size chosen holds, the menus stay as they are.
    void followingTrackTakesOverWithoutAStop() {
        PlayerFixture f;
        // Full-screen mode is chosen before the track starts, and the matching size command runs
        // after the load is ready.
        f.form->state.SizeMode = QStringLiteral("full");
        playTrack(f, 3, 0, true, false);
        f.engine->raiseReady(MediaEngine::ReadyComplete);
        f.form->RunSizeCommand(PlayerOperations::SizeCommand::FullScreen);
        f.engine->calls.clear();
        // Records every play state change from here on, so the handover can be shown to be a
        // single change with no stop.
        QSignalSpy states(f.engine, &MediaEngine::playStateChanged);
        // The scripted engine goes on to its following media by itself, with no command from the
        // form.
        f.engine->playToEnd();
        QVERIFY(f.engine->commands().isEmpty());
        QCOMPARE(states.size(), 1);
        // The one change is from state 2 to state 2: playing before and after, with no stop in
        // between.
        QCOMPARE(states.at(0), (QVariantList{2, 2}));
        QCOMPARE(f.form->currentTrack.index(), qint16(1));
        // Only track 1 is bordered on the strip, so the earlier track's border is gone.
        QCOMPARE(f.bordered(), QList<int>{1});
        // The caption shows the path in lower case.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Orvane Player : ") + f.track(1).toLower());
        QCOMPARE(f.form->recentFiles().pathOf(1), f.track(1));
        QCOMPARE(f.engine->display, int(MediaEngine::SizeFullScreen));
        // Pause, Stop and Close stay enabled and the timer stays off, as they were while the track
        // played.
        QCOMPARE(menuState(*f.form), QStringLiteral("011100 off"));
        QVERIFY(!f.form->state.EndOfStreamSeen);
        // The track after the new one becomes the next to follow.
        QCOMPARE(f.engine->following, f.track(2));
    }

    // A following track that cannot be played ends as an advance to it did: stopped, then
    // closed, and the error told.
    void brokenFollowingTrackIsReported() {
        PlayerFixture f;
        playTrack(f, 3, 0, true, false);
        // Track 1 is marked unplayable, so the engine fails as it moves on to it.
        f.engine->unplayable << f.track(1);
        f.engine->playToEnd();
        // The error is shown exactly once.
        QCOMPARE(f.messages, QStringList{QStringLiteral("Error : E1\r\nBroken media.")});
        // The menus are left as after a stop: Run, Open and PlayVCD are enabled and the timer
        // runs.
        QCOMPARE(menuState(*f.form), QStringLiteral("100011 on"));
        // The current track has still moved to 1, but the strip shows no border.
        QCOMPARE(f.form->currentTrack.index(), qint16(1));
        QVERIFY(f.bordered().isEmpty());
        QCOMPARE(f.engine->state, int(MediaEngine::Closed));
    }

    void closeArmsSuppressErrorAndUnloads() {
        PlayerFixture f;
        f.form->state.ExternalFile = true;
        f.engine->state = MediaEngine::Playing;
        // Close runs with a file playing: it must stop the engine and then unload it with an empty
        // file name.
        f.form->playback().Close();
        QVERIFY(f.form->state.SuppressError);
        QVERIFY(!f.form->state.ExternalFile);
        QCOMPARE(f.engine->commands(), (QStringList{"stop", "fileName:"}));
        const MainMenu& m = f.form->menu;
        QVERIFY(!m.mnuClose->isEnabled() && !m.mnuRun->isEnabled());
        QVERIFY(m.mnuOpen->isEnabled() && m.mnuPlayVCD->isEnabled());
        // The error the stop causes is swallowed, the next one is shown.
        f.engine->raiseError();
        QVERIFY(f.messages.isEmpty());
        f.engine->raiseError();
        QCOMPARE(f.messages.size(), 1);
    }

    void closeWithNothingLoadedLeavesSuppressErrorAlone() {
        PlayerFixture f;
        f.engine->state = MediaEngine::Closed;
        f.form->playback().Close();
        // With nothing loaded, Close sends no command and leaves SuppressError unset, so the next
        // real error is not swallowed.
        QVERIFY(!f.form->state.SuppressError);
        QVERIFY(f.engine->commands().isEmpty());
        QVERIFY(f.form->menu.mnuOpen->isEnabled() && !f.form->menu.mnuClose->isEnabled());
    }

    void captionFollowsTheReadyState() {
        PlayerFixture f;
        f.engine->file = QStringLiteral("/Media/My Film.MPG");
        f.engine->raiseReady(MediaEngine::ReadyComplete);
        // The caption lower-cases the path, while the recent-files entry below keeps its case.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Orvane Player : /media/my film.mpg"));
        QCOMPARE(f.form->recentFiles().pathOf(0), QStringLiteral("/Media/My Film.MPG"));
        f.engine->raiseReady(MediaEngine::ReadyComplete); // same file: no new entry
        // A second ready for the same file adds no second entry, so the slot at index 1 stays
        // hidden.
        QVERIFY(!f.form->menu.mnuRecent[1]->isVisible());
        f.engine->raiseReady(MediaEngine::ReadyLoading);
        // Loading a new file puts back the bare caption, with no path in it.
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Orvane Player v3.4"));
    }

    void playCommandFollowsTheEngine_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted") << false << "011";
        QTest::newRow("refused") << true << "100";
    }
    void playCommandFollowsTheEngine() {
        QFETCH(bool, fails);
        QFETCH(QString, expected);
        PlayerFixture f;
        if (fails) f.engine->failing << QStringLiteral("play");
        f.form->playback().Play();
        // Only Run, Pause and Stop are compared: "011" means the play was accepted and "100" means
        // Run stays enabled after a refusal.
        QCOMPARE(menuState(*f.form).left(3), expected);
    }

    void tickAfterUnloadingLeavesTheTimerOffForGood() {
        PlayerFixture f;
        f.form->state.Unloading = true;
        // The timer is started so that the tick while unloading is seen to stop it.
        f.form->Timer1.start();
        f.form->playback().onTick();
        QVERIFY(!f.form->Timer1.isActive());
        // A second tick does not start it again.
        f.form->playback().onTick();
        QVERIFY(!f.form->Timer1.isActive());
    }

    void fileMenuWhileClosedClearsTheEndAndStartsTheTimer() {
        PlayerFixture f;
        f.makeTracks(3);
        // Opening track 1 borders it on the strip; the timer and the flag are then put into the
        // state that opening the File menu must change.
        f.form->PlayFile(f.track(1));
        f.form->Timer1.stop();
        f.form->state.EndOfStreamSeen = true;
        f.engine->state = MediaEngine::Closed;
        f.form->playback().onFileMenuOpened();
        QVERIFY(!f.form->state.EndOfStreamSeen);
        // With the engine closed, the strip's border on track 1 is removed as well.
        QVERIFY(!f.strip().border(1));
        QVERIFY(f.form->Timer1.isActive());
    }
};

QTEST_MAIN(TestPlayState)
#include "tst_playstate.moc"
