/*
 * Drives the main window through a PlayerFixture. The fixture's engine records each call as text,
 * such as "option:", "long:", "size:", "open:" and "stop", and its messages list gathers the texts
 * the window would show. Each test acts on the form and then compares those lists. The tests cover
 * the state construction leaves behind, the order in which the engine is configured, how the
 * command line picks a file on first activation, and how exit and close stop playback and end an
 * operation that was yielding when the window closed.
 */
#include "PlayerFixture.h"

#include <QTest>

// Each slot builds its own PlayerFixture, so no state carries from one test to the next. A slot
// ending in _data supplies rows to the slot of the same name without the suffix, which reads them
// with QFETCH.
class TestShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the window right after construction, before any activation. The commands that need
    // media are disabled and Open is enabled. The 100% size is checked and mnuD02 and the first
    // recent item are hidden. Timer1 is already running, and no drive is chosen (-1).
    void loadLeavesTheDesignedState() {
        PlayerFixture f;
        const MainMenu& m = f.form->menu;
        for (QAction* a : {m.mnuClose, m.mnuRun, m.mnuPause, m.mnuStop, m.mnuPlayVCD})
            QVERIFY(!a->isEnabled());
        QVERIFY(m.mnuOpen->isEnabled());
        QVERIFY(m.mnu100->isChecked());
        QVERIFY(!m.mnuD02->isVisible() && !m.mnuRecent[0]->isVisible());
        QVERIFY(f.form->Timer1.isActive());
        QCOMPARE(f.form->windowTitle(), QStringLiteral("Orvane Player v3.4"));
        QVERIFY(f.form->state.FirstActivate);
        QCOMPARE(f.form->driveList.chosen(), qint16(-1));
        QVERIFY(f.form->values.AppFolder.endsWith(QLatin1Char('/')));
        // Each slot of the strip starts with a disabled label. Labels read i + 1, so i = 0 gives
        // "1" and i = 8 gives "9", except index 9, which reads "---".
        for (int i = 0; i < TrackStrip::kSlots; ++i) {
            QLabel* label = f.strip().Lbl1(i);
            QCOMPARE(label->text(), i == 9 ? QStringLiteral("---") : QString::number(i + 1));
            QVERIFY(!label->isEnabled());
            // The label sits at the same position as its button, and that button is hidden but
            // already enabled.
            QCOMPARE(label->pos(), f.strip().Cmd1(i)->pos());
            QVERIFY(f.strip().Cmd1(i)->isHidden() && f.strip().Cmd1(i)->isEnabled());
        }
    }

    // The engine's first calls must be exactly these, in this order: eleven switches set to 1
    // (OptContextMenu appears twice), then OptVideoBorder as a long 0 and size 0, then seven more
    // switches set to 1.
    void loadConfiguresTheEngineInOrder() {
        PlayerFixture f;
        QStringList expected;
        for (int id :
             {MediaEngine::OptAutoStart, MediaEngine::OptControlBar, MediaEngine::OptContextMenu,
              MediaEngine::OptAutoSize, MediaEngine::OptClickToPause, MediaEngine::OptSendMouseMove,
              MediaEngine::OptKeyboard, MediaEngine::OptStatusLine, MediaEngine::OptContextMenu,
              MediaEngine::OptPositionText, MediaEngine::OptSeekBar})
            expected << QStringLiteral("option:%1=1").arg(id);
        expected << QStringLiteral("long:%1=0").arg(MediaEngine::OptVideoBorder)
                 << QStringLiteral("size:0");
        for (int id : {MediaEngine::OptPlayPauseButtons, MediaEngine::OptDoubleClickFullScreen,
                       MediaEngine::OptSendWarnings, MediaEngine::OptAutoRewind,
                       MediaEngine::OptSendOpenState, MediaEngine::OptSendPlayState,
                       MediaEngine::OptSendErrors})
            expected << QStringLiteral("option:%1=1").arg(id);
        // Only the leading part of calls is compared, so calls made later in construction do not
        // fail the test. With 11 + 2 + 7 = 20 expected entries, mid(0, 20) takes the first 20.
        QCOMPARE(f.engine->calls.mid(0, expected.size()), expected);
    }

    // Three arguments that name no playable file: a missing path, the same path wrapped in double
    // quotes, and an existing folder.
    void commandLineFileThatIsNotThere_data() {
        QTest::addColumn<QString>("argument");
        QTest::newRow("missing") << QStringLiteral("/no/such/clip.mpg");
        QTest::newRow("quoted") << QStringLiteral("\"/no/such/clip.mpg\"");
        QTest::newRow("a folder") << QStringLiteral("/tmp");
    }
    void commandLineFileThatIsNotThere() {
        QFETCH(QString, argument);
        PlayerFixture f(argument);
        f.form->firstActivation();
        // The message repeats the argument exactly as given, so the quoted row keeps its quotes.
        // No open call may follow, and Unloading stays false.
        QCOMPARE(f.messages, QStringList{QStringLiteral("Could not find the file '") + argument +
                                         QStringLiteral("' ...!")});
        for (const QString& call : f.engine->calls)
            QVERIFY(!call.startsWith(QLatin1String("open:")));
        QVERIFY(!f.form->state.Unloading);
    }

    // A real file whose name holds a space, so the path must arrive at the engine as one piece.
    void commandLineFileOpensAsAnOutsideFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("My Clip.mpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        PlayerFixture f(path);
        f.form->show();
        // Showing the window is enough to run first activation. QTRY polls until FirstActivate
        // clears, which marks that it has run.
        QTRY_VERIFY(!f.form->state.FirstActivate);
        QVERIFY(f.engine->calls.contains(QStringLiteral("open:") + path));
        QVERIFY(f.form->state.ExternalFile);
        QVERIFY(f.messages.isEmpty());
        // Activating the window again runs nothing.
        const int calls = int(f.engine->calls.size());
        f.form->firstActivation();
        QCOMPARE(f.engine->calls.size(), calls);
    }

    void commandLineOfSeveralArguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("played"); // "" for none: the message names the whole text
        // Unquoted pieces split at a space are joined again with single spaces, so "@/My" and
        // "Clip.mpg" give "@/My Clip.mpg".
        QTest::newRow("a path with spaces, unquoted")
            << QStringList{"@/My", "Clip.mpg"} << "@/My Clip.mpg";
        QTest::newRow("several files") << QStringList{"@/a.mpg", "@/b.mpg"} << "@/a.mpg";
        // missing.mpg is passed over and b.mpg is played, even though a.mpg exists and comes
        // later.
        QTest::newRow("the first that names a file")
            << QStringList{"@/missing.mpg", "@/b.mpg", "@/a.mpg"} << "@/b.mpg";
        QTest::newRow("a URL") << QStringList{"file://@/My%20Clip.mpg"} << "@/My Clip.mpg";
        QTest::newRow("a URL with spaces")
            << QStringList{"file://@/My", "Clip.mpg"} << "@/My Clip.mpg";
        QTest::newRow("URLs") << QStringList{"file://@/missing.mpg", "file://@/b.mpg"} << "@/b.mpg";
        // An empty played value means nothing opens, and the message quotes all the arguments
        // joined by spaces.
        QTest::newRow("none names a file") << QStringList{"@/missing.mpg", "@/gone.mpg"} << "";
        // A folder argument is not taken as the file, and the real file after it plays.
        QTest::newRow("a folder and a file") << QStringList{"@", "@/a.mpg"} << "@/a.mpg";
    }
    void commandLineOfSeveralArguments() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, played);
        QTemporaryDir dir;
        // Opening each QFile for writing creates an empty file, so only these three names exist
        // and missing.mpg and gone.mpg stay absent.
        for (const char* name : {"My Clip.mpg", "a.mpg", "b.mpg"}) {
            QFile file(dir.filePath(QLatin1String(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Every '@' in both columns becomes the temporary folder's path before the fixture sees
        // the arguments.
        arguments.replaceInStrings(QStringLiteral("@"), dir.path());
        played.replace(QLatin1Char('@'), dir.path());
        PlayerFixture f(arguments);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // Keeps the path of each open call by dropping the five-character "open:" prefix. A played
        // row must end with exactly one path.
        QStringList opened;
        for (const QString& call : f.engine->calls)
            if (call.startsWith(QLatin1String("open:"))) opened << call.mid(5);
        if (played.isEmpty()) {
            QCOMPARE(f.messages,
                     QStringList{QStringLiteral("Could not find the file '") +
                                 arguments.join(QLatin1Char(' ')) + QStringLiteral("' ...!")});
            QVERIFY(opened.isEmpty());
        } else {
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
            QCOMPARE(opened, QStringList{played});
            QVERIFY(f.form->state.ExternalFile);
        }
    }

    // Stop must be sent for Playing and Stopped but not for Closed. In every row, exit sets
    // Unloading and hides the window.
    void exitStopsOnlyLoadedMedia_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("stops");
        QTest::newRow("no media") << int(MediaEngine::Closed) << false;
        QTest::newRow("playing") << int(MediaEngine::Playing) << true;
        QTest::newRow("stopped") << int(MediaEngine::Stopped) << true;
    }
    void exitStopsOnlyLoadedMedia() {
        QFETCH(int, state);
        QFETCH(bool, stops);
        PlayerFixture f;
        f.engine->state = state;
        f.form->show();
        f.form->ExitCommand();
        QCOMPARE(f.engine->calls.contains(QStringLiteral("stop")), stops);
        QVERIFY(f.form->state.Unloading);
        QVERIFY(!f.form->isVisible());
    }

    // Three tracks are made and the engine sends its events by itself through the queue, so
    // playback reaches Playing on its own. The end-of-stream flag is then set just before close.
    void closingWhilePlayingStartsNoNextTrack() {
        PlayerFixture f;
        f.makeTracks(3);
        f.form->options().setChks(1, 1);
        f.engine->autoEvents = f.engine->queued = true;
        f.form->PlayFile(f.track(0));
        QTRY_COMPARE(f.engine->state, int(MediaEngine::Playing));
        f.form->state.EndOfStreamSeen = true; // the end arrives while the window closes
        f.form->close();
        QVERIFY(f.form->state.Unloading);
        // Close stops Timer1, and only the first track's open appears among the calls. Calling
        // onTick afterwards must not start the timer again.
        QVERIFY(!f.form->Timer1.isActive());
        QStringList opens;
        for (const QString& c : f.engine->calls)
            if (c.startsWith(QLatin1String("open:"))) opens << c;
        QCOMPARE(opens.size(), 1);
        f.form->playback().onTick();
        QVERIFY(!f.form->Timer1.isActive());
    }

    // The window closes during the yield inside an operation: nothing of the operation runs
    // after it (no message, no window shown again, no menu change, no stop, no dialog).
    void closingDuringAYieldEndsTheOperation_data() {
        // Each row names one Operation, stored as an int in the data column and compared with the
        // enumerators below.
        QTest::addColumn<int>("operation");
        QTest::newRow("start-up with a missing file") << int(StartUp);
        QTest::newRow("size command") << int(SizeCommand);
        QTest::newRow("pause and minimise") << int(PauseAndMinimize);
        QTest::newRow("more tracks") << int(MoreTracks);
    }
    void closingDuringAYieldEndsTheOperation() {
        QFETCH(int, operation);
        // Only StartUp passes a file on the command line, a missing one; the other rows start with
        // no argument.
        PlayerFixture f(operation == StartUp ? QStringLiteral("/no/such/clip.mpg") : QString());
        // Twelve tracks are made in every row. The MoreTracks row presses slot 9, the slot whose
        // label reads "---" on an empty strip.
        f.makeTracks(12);
        // For this row the window is marked as already activated before it is shown, and
        // PauseAndMinimize then runs on a visible window.
        if (operation == PauseAndMinimize) {
            f.form->state.FirstActivate = false;
            f.form->show();
        }
        // The close is queued, so it runs only once the operation below hands control to the event
        // loop, not before the operation starts.
        QMetaObject::invokeMethod(
            f.form.get(), [&] { f.form->close(); }, Qt::QueuedConnection);
        switch (operation) {
        case StartUp:
            f.form->firstActivation();
            break;
        case SizeCommand:
            f.form->RunSizeCommand(PlayerOperations::SizeCommand::Double200);
            break;
        case PauseAndMinimize:
            f.form->geometry().PauseAndMinimize();
            break;
        case MoreTracks:
            f.form->stripInteraction().PressSlot(9);
            break;
        }
        QVERIFY(f.form->state.Unloading);
        QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
        QVERIFY(!f.form->isVisible());
        // 100% must stay checked and 200% unchecked, which shows the size command did not finish
        // after the close.
        QVERIFY(f.form->menu.mnu100->isChecked() && !f.form->menu.mnu200->isChecked());
        QVERIFY(!f.engine->calls.contains(QStringLiteral("stop")));
        QVERIFY(!f.form->stripInteraction().moreTracks());
        QVERIFY(!f.form->Timer1.isActive());
    }

private:
    enum Operation { StartUp, SizeCommand, PauseAndMinimize, MoreTracks };
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
