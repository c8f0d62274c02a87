// The libmpv engine's contract: loading, states and their signals, commands, errors and
// what it reports of the media.
#include "EngineTestSupport.h"
#include "TestPicture.h"
#include "engine/mpv/ControlBar.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/RenderPath.h"
#include "engine/mpv/SeekBar.h"
#include "platform/EventLoop.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavutil/avutil.h>
}

using namespace engine_test;

namespace {

// The engine's signals as one readable trace, in the order they arrived.
class Trace : public QObject {
public:
    // Each engine signal becomes one log entry: readiness as "ready <n>", play changes as "play
    // <old>><new>", then "end <n>", "error" and "warning <type>". In these cases "ready 1" is seen
    // while loading and "ready 4" once complete.
    explicit Trace(MediaEngine& e) {
        connect(&e, &MediaEngine::readyStateChanged, this,
                [this](int s) { log << QStringLiteral("ready %1").arg(s); });
        connect(&e, &MediaEngine::playStateChanged, this,
                [this](int o, int n) { log << QStringLiteral("play %1>%2").arg(o).arg(n); });
        connect(&e, &MediaEngine::endOfStream, this,
                [this](int r) { log << QStringLiteral("end %1").arg(r); });
        connect(&e, &MediaEngine::error, this, [this] { log << QStringLiteral("error"); });
        // Only the warning's type goes into the log; its text is kept separately, and a later
        // warning overwrites an earlier one's text.
        connect(&e, &MediaEngine::warning, this, [this](int type, int, const QString& text) {
            log << QStringLiteral("warning %1").arg(type);
            warningText = text;
        });
    }
    QStringList log;
    QString warningText;
};

} // namespace

class TestMpvEngine : public QObject {
    Q_OBJECT

public:
    // ORVANE_PLAYER_RENDER=opengl runs every case on the OpenGL path (ctest does so once).
    static void initMain() { render_path::prepareApplication(); }

private Q_SLOTS:
    // A null audio output for every case, so no sound device is needed; the engine reads this when
    // it is constructed, which the sound-device cases rely on when they change it around
    // construction.
    void initTestCase() { qputenv("ORVANE_PLAYER_AO", "null"); }
    // open() sets the file name and the loading state before returning; playing comes later, from
    // the event loop.
    void openSignalsLoadingThenReadyThenPlaying() {
        MpvEngine e;
        Trace t(e);
        QCOMPARE(e.playState(), int(MediaEngine::Closed));
        e.open(media("clip.mpg"));
        QCOMPARE(e.fileName(), media("clip.mpg"));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyLoading));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QCOMPARE(t.log, QStringList({"ready 1", "ready 4", "play 6>2"}));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyComplete));
        QCOMPARE(e.codecCount(), 0);
    }
    // A handler that runs the event loop re-enters the engine's event drain; signals must
    // still come out once each and in order.
    void reenteringHandlerKeepsSignalOrder() {
        MpvEngine e;
        Trace t(e);
        connect(&e, &MediaEngine::readyStateChanged, this, [&](int state) {
            if (state != MediaEngine::ReadyComplete) return;
            QElapsedTimer guard;
            guard.start();
            while (!t.log.contains("end 0") && guard.elapsed() < kWait) {
                yieldToEventLoop();
                QThread::msleep(2);
            }
        });
        e.open(media("clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("end 0"), kWait);
        // One more yield lets any duplicate signal land before the log is compared.
        yieldToEventLoop();
        QCOMPARE(t.log, QStringList({"ready 1", "ready 4", "play 6>2", "play 2>0", "end 0"}));
    }
    // The state column is the number each command leaves in the "play 6>n" entry.
    void commandWhileLoadingSetsTheStartState_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("state");
        QTest::newRow("stop") << "stop" << 0;
        QTest::newRow("pause") << "pause" << 1;
        QTest::newRow("play") << "play" << 2;
    }
    // A command given while loading decides the state the file starts in: the log holds a single
    // play change out of the closed state, never playing first.
    void commandWhileLoadingSetsTheStartState() {
        QFETCH(QString, command);
        QFETCH(int, state);
        MpvEngine e;
        Trace t(e);
        e.open(media("clip.mpg"));
        if (command == "stop") e.stop();
        if (command == "pause") e.pause();
        if (command == "play") e.play();
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        yieldToEventLoop();
        QCOMPARE(t.log,
                 QStringList({"ready 1", "ready 4", QStringLiteral("play 6>%1").arg(state)}));
        QCOMPARE(e.playState(), state);
    }
    // At the end the state turns to stopped before endOfStream is emitted, and the file stays open
    // and complete, so play() starts it again and it runs to its end once more.
    void endStopsBeforeEndOfStreamAndPlayRestarts() {
        MpvEngine e;
        Trace t(e);
        e.open(media("clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("end 0"), kWait);
        QCOMPARE(t.log, QStringList({"ready 1", "ready 4", "play 6>2", "play 2>0", "end 0"}));
        QCOMPARE(e.playState(), int(MediaEngine::Stopped));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyComplete));
        QCOMPARE(e.fileName(), media("clip.mpg"));

        t.log.clear();
        e.play();
        yieldToEventLoop();
        QCOMPARE(e.playState(), int(MediaEngine::Playing));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("end 0"), kWait);
        QCOMPARE(t.log, QStringList({"play 0>2", "play 2>0", "end 0"}));
    }
    // A stop's pause must never reach the file opened after it: each one plays, its clock
    // moving, however quickly it follows the stop.
    void openingRightAfterStopPlays() {
        MpvEngine e;
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        // Thirty stop-then-open rounds, odd runs opening clip.mpg and even ones vcdclip.mpg; a
        // position past 0.2 shows the clock moving, not just the reported state, and the run
        // number is printed on failure.
        for (int run = 0; run < 30; ++run) {
            e.stop();
            e.open(media(run % 2 ? "clip.mpg" : "vcdclip.mpg"));
            QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
            QTRY_VERIFY2_WITH_TIMEOUT(e.position() > 0.2, qPrintable(QString::number(run)), kWait);
        }
    }
    // Without a sound device the warning comes once a run, not with every file.
    void missingSoundDeviceIsToldOnce() {
        const QByteArray ao = qgetenv("ORVANE_PLAYER_AO");
        // The variable is unset only while the engine is built and restored right after, so this
        // engine uses its default output and later ones the null output.
        qunsetenv("ORVANE_PLAYER_AO");
        MpvEngine e;
        qputenv("ORVANE_PLAYER_AO", ao);
        Trace t(e);
        for (int run = 0; run < 3; ++run) {
            e.open(media("clip.mpg"));
            QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
            QTRY_VERIFY_WITH_TIMEOUT(e.position() > 0.2, kWait);
        }
        // No warning at all means a device opened; otherwise exactly one warning must come over
        // three opens.
        if (!t.log.contains(QStringLiteral("warning 1"))) QSKIP("this machine has a sound device");
        QCOMPARE(t.log.count(QStringLiteral("warning 1")), 1);
    }
    void commandsChangeState_data() {
        QTest::addColumn<QStringList>("commands");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("finalState");
        QTest::newRow("pause") << QStringList{"pause"} << QStringList{"play 2>1"} << 1;
        QTest::newRow("pause, play")
            << QStringList{"pause", "play"} << QStringList{"play 2>1", "play 1>2"} << 2;
        QTest::newRow("stop") << QStringList{"stop"} << QStringList{"play 2>0"} << 0;
        QTest::newRow("stop, play")
            << QStringList{"stop", "play"} << QStringList{"play 2>0", "play 0>2"} << 2;
        QTest::newRow("pause, stop")
            << QStringList{"pause", "stop"} << QStringList{"play 2>1", "play 1>0"} << 0;
        // Pausing while stopped changes nothing, so only the stop appears.
        QTest::newRow("stop, pause")
            << QStringList{"stop", "pause"} << QStringList{"play 2>0"} << 0;
        QTest::newRow("play while playing") << QStringList{"play"} << QStringList{} << 2;
    }
    void commandsChangeState() {
        QFETCH(QStringList, commands);
        QFETCH(QStringList, changes);
        QFETCH(int, finalState);
        MpvEngine e;
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        // The trace starts after playback is reached, so only the commands' changes are logged; a
        // yield after each command lets its signal land before the next.
        Trace t(e);
        for (const QString& c : commands) {
            if (c == "play") e.play();
            if (c == "pause") e.pause();
            if (c == "stop") e.stop();
            yieldToEventLoop();
        }
        QCOMPARE(t.log, changes);
        QCOMPARE(e.playState(), finalState);
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyComplete));
        QCOMPARE(e.fileName(), media("clip.mpg"));
    }
    void commandsWithoutMediaFail_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("play") << "play";
        QTest::newRow("pause") << "pause";
        QTest::newRow("stop") << "stop";
    }
    void commandsWithoutMediaFail() {
        QFETCH(QString, command);
        MpvEngine e;
        // failureOf returns the failure's text; each command fails the same way without media and
        // the state stays closed.
        const QString failure = failureOf([&] {
            if (command == "play") e.play();
            if (command == "pause") e.pause();
            if (command == "stop") e.stop();
        });
        QCOMPARE(failure, QStringLiteral("No media is open."));
        QCOMPARE(e.playState(), int(MediaEngine::Closed));
    }
    void openRejectsBadPathsAtOnce_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("empty") << QString() << "name";
        QTest::newRow("missing") << media("nothing-here.mpg") << "does not exist";
        // The media folder itself serves as the folder case.
        QTest::newRow("folder") << QStringLiteral(ORVANE_MEDIA_DIR) << "folder";
    }
    // Bad paths fail inside open() itself: no signal is emitted, no name kept and readiness stays
    // at none; a non-empty path must also appear in the message.
    void openRejectsBadPathsAtOnce() {
        QFETCH(QString, path);
        QFETCH(QString, mentions);
        MpvEngine e;
        Trace t(e);
        const QString failure = failureOf([&] { e.open(path); });
        QVERIFY2(failure.contains(mentions), qPrintable(failure));
        if (!path.isEmpty()) QVERIFY2(failure.contains(path), qPrintable(failure));
        QCOMPARE(e.fileName(), QString());
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyNone));
        QCOMPARE(t.log, QStringList());
    }
    void brokenFilesGiveErrorAndNothingPlays_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("random bytes") << "random.mpg";
        QTest::newRow("empty") << "empty.mpg";
    }
    // A file that cannot be played goes from loading back to none and then errors, leaving the
    // engine closed with no file name.
    void brokenFilesGiveErrorAndNothingPlays() {
        QFETCH(QString, file);
        MpvEngine e;
        Trace t(e);
        e.open(media(file.toUtf8().constData()));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("error"), kWait);
        QCOMPARE(t.log, QStringList({"ready 1", "ready 0", "error"}));
        QVERIFY(!e.errorCode().isEmpty());
        QVERIFY2(e.errorDescription().contains(file), qPrintable(e.errorDescription()));
        // The code is the program's own text; what mpv said goes to the details.
        QVERIFY2(e.errorDetails().startsWith(QStringLiteral("mpv: ")),
                 qPrintable(e.errorDetails()));
        // The details must repeat the error code.
        QVERIFY2(e.errorDetails().contains(e.errorCode()), qPrintable(e.errorCode()));
        QCOMPARE(e.playState(), int(MediaEngine::Closed));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyNone));
        QCOMPARE(e.fileName(), QString());
        QCOMPARE(e.codecCount(), 0);
    }
    // The AVI's unknown fourcc XVQZ must be named with an https link; asking for a codec at index
    // codecCount() is out of range and must fail.
    void unknownFourccNamesTheMissingCodec() {
        MpvEngine e;
        Trace t(e);
        e.open(media("unknown.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("error"), kWait);
        QCOMPARE(t.log, QStringList({"ready 1", "ready 0", "error"}));
        QVERIFY(e.codecCount() > 0);
        QVERIFY2(e.codecDescription(0).contains("XVQZ"), qPrintable(e.codecDescription(0)));
        QVERIFY(e.codecUrl(0).startsWith("https://"));
        QVERIFY(!e.errorCode().isEmpty());
        QVERIFY(e.errorDescription().contains("unknown.avi"));
        QVERIFY(!failureOf([&] { e.codecDescription(e.codecCount()); }).isEmpty());

        e.open(media("clip.mpg")); // the next file starts with no missing codecs
        // Checked before any waiting, so the list is emptied as soon as open() is called.
        QCOMPARE(e.codecCount(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
    }
    void formatsPlay_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("video");
        QTest::newRow("mpeg-1") << "clip.mpg" << true;
        QTest::newRow("avi") << "clip.avi" << true;
        QTest::newRow("mp4") << "clip.mp4" << true;
        QTest::newRow("mkv") << "clip.mkv" << true;
        QTest::newRow("wav") << "clip.wav" << false;
    }
    void formatsPlay() {
        QFETCH(QString, file);
        QFETCH(bool, video);
        MpvEngine e;
        Trace t(e);
        e.open(media(file.toUtf8().constData()));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QCOMPARE(t.log, QStringList({"ready 1", "ready 4", "play 6>2"}));
        // Video reports its 320 x 240 picture; sound alone keeps the design width but is shorter
        // than the design height.
        if (video) {
            QCOMPARE(e.pictureRect().size(), QSize(320, 240));
        } else {
            QCOMPARE(e.width(), designSize().width());
            QVERIFY(e.height() < designSize().height());
        }
    }
    void emptyFileNameUnloads() {
        MpvEngine e;
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        Trace t(e);
        // An empty name unloads at once: play goes from playing to 6, the same number a freshly
        // opened file's first change comes from, then readiness to none; geometry returns to the
        // design size and play() fails as with no media.
        e.setFileName(QString());
        yieldToEventLoop();
        QCOMPARE(t.log, QStringList({"play 2>6", "ready 0"}));
        QCOMPARE(e.playState(), int(MediaEngine::Closed));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyNone));
        QCOMPARE(e.fileName(), QString());
        QCOMPARE(e.geometry().size(), designSize());
        QCOMPARE(failureOf([&] { e.play(); }), QStringLiteral("No media is open."));
    }
    void urlHookServesPathsOutsideTheFileSystem() {
        EngineHooks hooks;
        // Maps one path that exists on no file system to a real file and passes every other path
        // through unchanged.
        hooks.urlForPath = [](const QString& p) {
            return p == QLatin1String("/disc.bin/MPEGAV/AVSEQ01.DAT") ? media("clip.mpg") : p;
        };
        MpvEngine e(hooks);
        e.open("/disc.bin/MPEGAV/AVSEQ01.DAT");
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        // The engine keeps reporting the asked-for path, not the file it was mapped to.
        QCOMPARE(e.fileName(), QStringLiteral("/disc.bin/MPEGAV/AVSEQ01.DAT"));
        QVERIFY(!failureOf([&] { e.open("/disc.bin/none"); }).isEmpty()); // still checked
        MpvEngine other; // the hooks are that engine's alone
        QVERIFY(!failureOf([&] { other.open("/disc.bin/MPEGAV/AVSEQ01.DAT"); }).isEmpty());
    }
    void warnsOnceWhenNoAudioDeviceOpens() {
        // An output name that cannot open is set only while the engine is built; the file must
        // still play through, with one WarningNoAudioDevice warning carrying text and no error.
        qputenv("ORVANE_PLAYER_AO", "no-such-output");
        MpvEngine e;
        qputenv("ORVANE_PLAYER_AO", "null");
        Trace t(e);
        e.open(media("clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(t.log.contains("end 0"), kWait); // plays through, silently
        QCOMPARE(t.log.count(QStringLiteral("warning %1").arg(MpvEngine::WarningNoAudioDevice)), 1);
        QVERIFY(!t.warningText.isEmpty());
        QVERIFY(!t.log.contains("error"));
    }
    // Quick presses add up: each seek goes on from where the last one is heading, not from
    // the position that has not moved yet.
    void seeksByAddUp() {
        MpvEngine e;
        e.show();
        QSignalSpy seeked(&e, &MediaEngine::seeked);
        e.seekBy(5); // nothing loaded: nothing to seek
        e.open(media("long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        // Pausing keeps the position still, so only the seeks move it: three seeks of 5 from e.g.
        // 0.3 must reach about 15.3, within 1.1 seconds.
        e.pause();
        const double from = e.position();
        for (int i = 0; i < 3; ++i)
            e.seekBy(5);
        QTRY_VERIFY_WITH_TIMEOUT(!seeked.isEmpty(), kWait);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(e.position() - (from + 15)) < 1.1,
                                  qPrintable(QString::number(e.position())), kWait);
        // Seeking 100 seconds back from about 15 must stop near the start rather than fail.
        e.seekBy(-100);
        QTRY_VERIFY2_WITH_TIMEOUT(e.position() < 1.1, qPrintable(QString::number(e.position())),
                                  kWait);
        QVERIFY(e.hasVideo());
    }
    void helpNamesLibraryVersions() {
        MpvEngine e;
        QStringList shown;
        // The handler stands in for message boxes and records their text; resetting it to {}
        // afterwards brings back the real box for later cases.
        msgbox::setHandler([&](QWidget*, const msgbox::Request& r) {
            shown << r.text;
            return msgbox::Answer::Ok;
        });
        e.showDialog(MediaEngine::DialogHelp);
        msgbox::setHandler({});
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("Media Player Help"), qPrintable(shown[0]));
        // The help text must include the version string libavutil reports and the word mpv.
        QVERIFY2(shown[0].contains(QString::fromUtf8(av_version_info())), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains("mpv"), qPrintable(shown[0]));
    }
    void propertiesDescribeTheMedia() {
        MpvEngine e;
        e.show();
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        QStringList shown;
        msgbox::setHandler([&](QWidget*, const msgbox::Request& r) {
            shown << r.text;
            return msgbox::Answer::Ok;
        });
        e.showDialog(MediaEngine::DialogContextMenu);
        // The context menu opens as a popup; QTRY waits until it becomes the active popup widget.
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        for (QAction* a : menu->actions())
            if (a->text().remove('&') == QLatin1String("Properties...")) a->trigger();
        menu->close();
        msgbox::setHandler({});
        // Exactly one message: the file's path, its 320 x 240 size and its mpeg1video codec.
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].contains(media("clip.mpg")), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains("320 x 240"), qPrintable(shown[0]));
        QVERIFY2(shown[0].contains("mpeg1video"), qPrintable(shown[0]));
    }
    // Calls about tracks that cannot be done fail with a reason and change nothing.
    void trackCallsRefused_data() {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("reason");
        // The call column reads "mode:argument": "none" opens nothing, "select" names a kind and a
        // number, "add" names a subtitle file in the media folder, empty standing for the folder
        // itself.
        QTest::newRow("no media") << "none:audio 1"
                                  << "No media is open";
        QTest::newRow("unknown sound track") << "select:audio 9"
                                             << "no sound track 9";
        QTest::newRow("sound off") << "select:audio 0"
                                   << "no sound track 0";
        QTest::newRow("unknown kind") << "select:video 1"
                                      << "no tracks of the kind";
        QTest::newRow("subtitle folder") << "add:"
                                         << "is a folder";
        QTest::newRow("no subtitles in the file") << "add:random.mpg"
                                                  << "holds no subtitles";
    }
    void trackCallsRefused() {
        QFETCH(QString, call);
        QFETCH(QString, reason);
        MpvEngine e;
        if (!call.startsWith("none:")) {
            e.open(media("tracks.mkv"));
            // tracks.mkv must report three tracks before anything is tried, so the list taken next
            // is the whole list.
            QTRY_COMPARE_WITH_TIMEOUT(e.tracks().size(), 3, kWait);
        }
        const QList<MediaTrack> before = e.tracks();
        QSignalSpy changed(&e, &MediaEngine::tracksChanged);
        QSignalSpy unreadable(&e, &MediaEngine::subtitleFileFailed);
        const QString what = call.section(':', 1);
        QString failure = failureOf([&] {
            if (call.startsWith("add:"))
                e.addSubtitleFile(what.isEmpty() ? QStringLiteral(ORVANE_MEDIA_DIR)
                                                 : media(qPrintable(what)));
            else
                e.selectTrack(what.section(' ', 0, 0), what.section(' ', 1).toInt());
        });
        // A file mpv has to read is refused once it has read it, the call long returned.
        if (failure.isEmpty() && call.startsWith("add:")) {
            // The refusal then arrives as subtitleFileFailed, and its first argument becomes the
            // failure text.
            QTRY_COMPARE_WITH_TIMEOUT(unreadable.count(), 1, kWait);
            failure = unreadable.first().first().toString();
        }
        QVERIFY2(failure.contains(reason), qPrintable(failure));
        // A refused call leaves the track list as it was and emits no tracksChanged.
        QCOMPARE(e.tracks(), before);
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestMpvEngine)
#include "tst_mpv_engine.moc"
