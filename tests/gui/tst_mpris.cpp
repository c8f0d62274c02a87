// The desktop's remote control: a client of its own on a private session bus reads and
// drives the player on the real engine, and what it asks goes through the menus' commands.
#include "LoopWatch.h"
#include "MprisFixture.h"

#include "core/Preferences.h"
#include "disc/FileList.h"
#include "platform/Paths.h"
#include "shell/CommandLine.h"

#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QUrl>

class TestMpris : public MprisFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

    // Run without a session bus: the player plays and pauses as ever, and says nothing of
    // a bus.
    void silentWithoutABus() {
        play(kMedia + QStringLiteral("/long.mpg"));
        form->menu.mnuPause->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Paused), kWait);
        form->menu.mnuRun->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }

    // The program as the desktop lists it, and what plays, with its length.
    void playingWithItsLength_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("length");
        QTest::newRow("half a minute") << QStringLiteral("long.mpg") << 30.0;
        QTest::newRow("two seconds") << QStringLiteral("clip.mpg") << 2.0;
    }
    void playingWithItsLength() {
        QFETCH(QString, file);
        QFETCH(double, length);
        QCOMPARE(get(kRoot, QStringLiteral("Identity")).toString(),
                 QStringLiteral("Orvane Player"));
        QCOMPARE(get(kRoot, QStringLiteral("DesktopEntry")).toString(),
                 QStringLiteral("orvane-player"));
        QFile desktop(QStringLiteral(ORVANE_SOURCE_DIR "/data/orvane-player.desktop"));
        QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
        QString types;
        for (const QString& line : QString::fromUtf8(desktop.readAll()).split(u'\n'))
            if (line.startsWith(QLatin1String("MimeType="))) types = line.mid(9);
        QCOMPARE(get(kRoot, QStringLiteral("SupportedMimeTypes")).toStringList(),
                 types.split(u';', Qt::SkipEmptyParts));
        QCOMPARE(get(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Stopped"));
        QCOMPARE(metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
                 QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));

        const QString path = kMedia + QLatin1Char('/') + file;
        play(path);
        QCOMPARE(get(QStringLiteral("PlaybackStatus")).toString(), QStringLiteral("Playing"));
        // A film without a cover gets a still of its picture, a little later.
        QTRY_VERIFY_WITH_TIMEOUT(metadata().contains(QStringLiteral("mpris:artUrl")), kWait);
        const QVariantMap m = metadata();
        QVERIFY2(std::abs(m.value(QStringLiteral("mpris:length")).toLongLong() / 1e6 - length) <
                     0.2,
                 qPrintable(m.value(QStringLiteral("mpris:length")).toString()));
        QCOMPARE(m.value(QStringLiteral("xesam:title")).toString(), file);
        QCOMPARE(m.value(QStringLiteral("xesam:url")).toString(),
                 QUrl::fromLocalFile(path).toString());
        QVERIFY(m.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path() !=
                QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
        QTRY_VERIFY_WITH_TIMEOUT(listener->announced(QStringLiteral("PlaybackStatus"))
                                     .contains(QStringLiteral("Playing")),
                                 kWait);
        QTRY_COMPARE_WITH_TIMEOUT(asMap(listener->lastAnnounced(QStringLiteral("Metadata"))), m,
                                  kWait);
    }

    // Play, pause and stop from the remote are the Action menu's commands: the menu shows
    // what they did, and what its disabled item offers is not done.
    void commandsOfTheActionMenu_data() {
        QTest::addColumn<QStringList>("methods");
        QTest::addColumn<QList<int>>("states");     // the engine's, after each
        QTest::addColumn<bool>("playDisabledLast"); // Action > Play disabled before the last
        QTest::addColumn<QList<bool>>("menu");      // Play, Pause, Stop enabled at the end
        const int playing = MediaEngine::Playing, paused = MediaEngine::Paused,
                  stopped = MediaEngine::Stopped;
        const QString pause = QStringLiteral("Pause"), playPause = QStringLiteral("PlayPause");
        QTest::newRow("Pause") << QStringList{pause} << QList<int>{paused} << false
                               << QList<bool>{true, false, true};
        QTest::newRow("PlayPause pauses") << QStringList{playPause} << QList<int>{paused} << false
                                          << QList<bool>{true, false, true};
        QTest::newRow("PlayPause resumes")
            << QStringList{pause, playPause} << QList<int>{paused, playing} << false
            << QList<bool>{false, true, true};
        QTest::newRow("Stop") << QStringList{QStringLiteral("Stop")} << QList<int>{stopped} << false
                              << QList<bool>{true, false, false};
        QTest::newRow("Stop, Play")
            << QStringList{QStringLiteral("Stop"), QStringLiteral("Play")}
            << QList<int>{stopped, playing} << false << QList<bool>{false, true, true};
        QTest::newRow("Play disabled")
            << QStringList{pause, playPause} << QList<int>{paused, paused} << true
            << QList<bool>{false, false, true};
    }
    void commandsOfTheActionMenu() {
        QFETCH(QStringList, methods);
        QFETCH(QList<int>, states);
        QFETCH(bool, playDisabledLast);
        QFETCH(QList<bool>, menu);
        play(kMedia + QStringLiteral("/long.mpg"));
        for (int i = 0; i < methods.size(); ++i) {
            if (playDisabledLast && i == methods.size() - 1) form->menu.mnuRun->setEnabled(false);
            const QDBusMessage reply = call(methods.at(i));
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            get(QStringLiteral("CanPlay")); // a round trip: the command has been taken up
            QCoreApplication::processEvents();
            QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), states.at(i), kWait);
        }
        const QString status = MprisPlayerAdaptor::statusText(
            states.last() == MediaEngine::Playing  ? RemoteControl::Status::Playing
            : states.last() == MediaEngine::Paused ? RemoteControl::Status::Paused
                                                   : RemoteControl::Status::Stopped);
        QCOMPARE(get(QStringLiteral("PlaybackStatus")).toString(), status);
        QTRY_COMPARE_WITH_TIMEOUT(
            listener->lastAnnounced(QStringLiteral("PlaybackStatus")).toString(), status, kWait);
        if (playDisabledLast) {
            QCOMPARE((QList<bool>{form->menu.mnuRun->isEnabled(), form->menu.mnuPause->isEnabled(),
                                  form->menu.mnuStop->isEnabled()}),
                     menu);
        } else {
            const Menu m = actionMenu();
            QCOMPARE((QList<bool>{m.run, m.pause, m.stop}), menu);
        }
        if (states.last() == MediaEngine::Playing) {
            const qlonglong from = get(QStringLiteral("Position")).toLongLong();
            QTRY_VERIFY_WITH_TIMEOUT(get(QStringLiteral("Position")).toLongLong() > from + 500000,
                                     kWait);
        }
    }

    // The volume over the bus is the engine's, both ways, and each change is announced.
    void volume_data() {
        QTest::addColumn<double>("written");
        QTest::addColumn<int>("percent");
        QTest::newRow("a quarter") << 0.25 << 25;
        QTest::newRow("silent") << 0.0 << 0;
        QTest::newRow("past full") << 1.7 << 100;
    }
    void volume() {
        QFETCH(double, written);
        QFETCH(int, percent);
        play(kMedia + QStringLiteral("/long.mpg"));
        engine->setVolume(60);
        QTRY_COMPARE_WITH_TIMEOUT(listener->announced(QStringLiteral("Volume")).value(0).toDouble(),
                                  0.6, kWait);
        QCOMPARE(get(QStringLiteral("Volume")).toDouble(), 0.6);

        const QDBusMessage reply =
            ask(kProperties, QStringLiteral("Set"),
                {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(written))});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QCOMPARE(engine->volume(), percent);
        QCOMPARE(get(QStringLiteral("Volume")).toDouble(), percent / 100.0);
        QTRY_COMPARE_WITH_TIMEOUT(listener->announced(QStringLiteral("Volume")).size(), 2, kWait);
        QCOMPARE(listener->lastAnnounced(QStringLiteral("Volume")).toDouble(), percent / 100.0);
    }

    // Rate is the playing speed, both ways: written, it sets the speed within the range the
    // player says it has; a speed set in the player is read and announced. A rate of 0 (a
    // pause by another name) and one that is no number change nothing.
    void rate_data() {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("speed");
        QTest::newRow("double") << 2.0 << 2.0;
        QTest::newRow("between steps") << 1.1 << 1.1;
        QTest::newRow("past the fastest") << 10.0 << 4.0;
        QTest::newRow("below the slowest") << 0.1 << 0.25;
        QTest::newRow("zero") << 0.0 << 1.5;
        QTest::newRow("not a number") << std::nan("") << 1.5;
    }
    void rate() {
        QFETCH(double, written);
        QFETCH(double, speed);
        play(kMedia + QStringLiteral("/long.mpg"));
        QCOMPARE(get(QStringLiteral("MinimumRate")).toDouble(), 0.25);
        QCOMPARE(get(QStringLiteral("MaximumRate")).toDouble(), 4.0);
        engine->setSpeed(1.5);
        QTRY_COMPARE_WITH_TIMEOUT(listener->lastAnnounced(QStringLiteral("Rate")).toDouble(), 1.5,
                                  kWait);
        QCOMPARE(get(QStringLiteral("Rate")).toDouble(), 1.5);
        const QDBusMessage reply =
            ask(kProperties, QStringLiteral("Set"),
                {kPlayer, QStringLiteral("Rate"), QVariant::fromValue(QDBusVariant(written))});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QCOMPARE(engine->speed(), speed);
        QCOMPARE(get(QStringLiteral("Rate")).toDouble(), speed);
        QTRY_COMPARE_WITH_TIMEOUT(listener->lastAnnounced(QStringLiteral("Rate")).toDouble(), speed,
                                  kWait);
        engine->setSpeed(1.0);
    }

    // Seeks by an offset and to a time of the file playing, announced where they land.
    void seek_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<qlonglong>("micros");
        QTest::addColumn<bool>("thisTrack");
        QTest::addColumn<double>("landing"); // seconds; the start is 5 s
        QTest::newRow("forward") << QStringLiteral("Seek") << 10'000'000LL << true << 15.0;
        QTest::newRow("back") << QStringLiteral("Seek") << -3'000'000LL << true << 2.0;
        QTest::newRow("back past the start")
            << QStringLiteral("Seek") << -20'000'000LL << true << 0.0;
        QTest::newRow("to a time") << QStringLiteral("SetPosition") << 20'000'000LL << true << 20.0;
        QTest::newRow("to a time of another file")
            << QStringLiteral("SetPosition") << 20'000'000LL << false << 5.0;
    }
    void seek() {
        QFETCH(QString, method);
        QFETCH(qlonglong, micros);
        QFETCH(bool, thisTrack);
        QFETCH(double, landing);
        pausedAt(5);
        if (QTest::currentTestFailed()) return;
        const qlonglong start = get(QStringLiteral("Position")).toLongLong();
        QVERIFY(std::abs(start - 5'000'000LL) < 1'100'000);
        QTRY_COMPARE_WITH_TIMEOUT(listener->seeks.size(), 1, kWait); // the seek to the start
        listener->seeks.clear();
        QVERIFY(get(QStringLiteral("CanSeek")).toBool());
        QVariantList args{micros};
        if (method == QLatin1String("SetPosition")) {
            const QDBusObjectPath id =
                metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>();
            args.prepend(QVariant::fromValue(
                thisTrack ? id : QDBusObjectPath(QStringLiteral("/net/orvane/Player/track/0"))));
        }
        const QDBusMessage reply = call(method, args);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (!thisTrack) {
            QCoreApplication::processEvents();
            QVERIFY(std::abs(get(QStringLiteral("Position")).toLongLong() - start) < 100'000);
            QVERIFY(listener->seeks.isEmpty());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(listener->seeks.size(), 1, kWait);
        // Seeks land on a key frame: one each second in this clip.
        QVERIFY2(std::abs(listener->seeks.first() / 1e6 - landing) < 1.1,
                 qPrintable(QString::number(listener->seeks.first())));
        QTRY_VERIFY2_WITH_TIMEOUT(std::abs(engine->position() - landing) < 1.1,
                                  qPrintable(QString::number(engine->position())), kWait);
    }

    // On a disc, Next and Previous play the track beside the current one of the strip.
    void nextAndPrevious_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("to");
        QTest::newRow("first, Next") << 0 << QStringLiteral("Next") << 1;
        QTest::newRow("second, Next") << 1 << QStringLiteral("Next") << 2;
        QTest::newRow("third, Previous") << 2 << QStringLiteral("Previous") << 1;
        QTest::newRow("last, Next") << 2 << QStringLiteral("Next") << 2;
        QTest::newRow("first, Previous") << 0 << QStringLiteral("Previous") << 0;
    }
    void nextAndPrevious() {
        QFETCH(int, from);
        QFETCH(QString, method);
        QFETCH(int, to);
        // One track at a time: each is half a second long.
        form->preferences.setValue(Preferences::ContinousPlay, 0);
        play(kMedia + QStringLiteral("/colour3.cue"));
        const QStringList tracks = form->File1().entries();
        QCOMPARE(tracks.size(), 3);
        const auto track = [&](int i) {
            return paths::join(form->state.TrackFolder, tracks.at(i));
        };
        if (from != 0) {
            form->PlayFile(track(from));
            QTRY_COMPARE_WITH_TIMEOUT(engine->readyState(), int(MediaEngine::ReadyComplete), kWait);
        }
        QCOMPARE(engine->fileName(), track(from));
        QCOMPARE(get(QStringLiteral("CanGoNext")).toBool(), from < 2);
        QCOMPARE(get(QStringLiteral("CanGoPrevious")).toBool(), from > 0);
        const QString before =
            metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
        QSignalSpy opened(engine, &MediaEngine::readyStateChanged);

        const QDBusMessage reply = call(method);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (to == from) {
            get(QStringLiteral("PlaybackStatus")); // a round trip: the command has been seen
            QCoreApplication::processEvents();
            QCOMPARE(opened.count(), 0);
            QCOMPARE(engine->fileName(), track(from));
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(form->currentTrack.index(), to, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(engine->readyState(), int(MediaEngine::ReadyComplete), kWait);
        QCOMPARE(engine->fileName(), track(to));
        QVERIFY(form->currentTrack.isMarked(to));
        const QVariantMap m = metadata();
        // Named by its number, as on the strip.
        const QString title = QStringLiteral("Track %1").arg(to + 1);
        QCOMPARE(m.value(QStringLiteral("xesam:title")).toString(), title);
        QVERIFY(m.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path() != before);
        QTRY_COMPARE_WITH_TIMEOUT(asMap(listener->lastAnnounced(QStringLiteral("Metadata")))
                                      .value(QStringLiteral("xesam:title"))
                                      .toString(),
                                  title, kWait);
    }

    // Full screen from the remote goes as Size > Full Screen goes and leaves as Esc does.
    void fullScreen_data() {
        QTest::addColumn<bool>("fromFullScreen");
        QTest::newRow("into") << false;
        QTest::newRow("out of") << true;
    }
    void fullScreen() {
        QFETCH(bool, fromFullScreen);
        play(kMedia + QStringLiteral("/long.mpg"));
        if (fromFullScreen) {
            form->menu.mnuFullScreen->trigger();
            QCOMPARE(engine->displaySize(), int(MediaEngine::SizeFullScreen));
        }
        QVERIFY(get(kRoot, QStringLiteral("CanSetFullscreen")).toBool());
        QCOMPARE(get(kRoot, QStringLiteral("Fullscreen")).toBool(), fromFullScreen);
        listener->rootChanges.clear();
        const QDBusMessage reply = ask(kProperties, QStringLiteral("Set"),
                                       {kRoot, QStringLiteral("Fullscreen"),
                                        QVariant::fromValue(QDBusVariant(!fromFullScreen))});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        QTRY_COMPARE_WITH_TIMEOUT(
            engine->displaySize(),
            int(fromFullScreen ? MediaEngine::SizeDefault : MediaEngine::SizeFullScreen), kWait);
        QCOMPARE(form->menu.mnuFullScreen->isChecked(), true);
        QCOMPARE(get(kRoot, QStringLiteral("Fullscreen")).toBool(), !fromFullScreen);
        QTRY_COMPARE_WITH_TIMEOUT(listener->rootChanges.size(), 1, kWait);
        QCOMPARE(listener->rootChanges.first().value(QStringLiteral("Fullscreen")).toBool(),
                 !fromFullScreen);
    }

    // Raise brings the window back; Quit ends the player as File > Exit does.
    void window_data() {
        QTest::addColumn<QString>("method");
        QTest::newRow("Raise") << QStringLiteral("Raise");
        QTest::newRow("Quit") << QStringLiteral("Quit");
    }
    void window() {
        QFETCH(QString, method);
        play(kMedia + QStringLiteral("/long.mpg"));
        const bool quit = method == QLatin1String("Quit");
        if (!quit) {
            form->showMinimized();
            QTRY_VERIFY(form->isMinimized());
        }
        QVERIFY(get(kRoot, QStringLiteral("Can") + method).toBool());
        const QDBusMessage reply = ask(kRoot, method, {});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (quit) {
            QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), kWait);
            QVERIFY(form->state.Unloading);
            QCOMPARE(engine->playState(), int(MediaEngine::Stopped));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!form->isMinimized(), kWait);
            QVERIFY(form->isVisible());
            QVERIFY(!form->state.Unloading);
        }
    }
};

QTEST_MAIN(TestMpris)
#include "tst_mpris.moc"
