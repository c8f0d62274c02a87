// The desktop's remote control: a client of its own on a private session bus reads and
// drives the player on the real engine, and what it asks goes through the menus' commands.
#include "LoopWatch.h"
#include "RealPlayerFixture.h"

#include "core/Preferences.h"
#include "platform/Paths.h"
#include "platform/desktop/MprisService.h"
#include "platform/disc/FileList.h"
#include "shell/CommandLine.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <cmath>

namespace {

// Folder of the test media, fixed when the test is built.
const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
// Object path, interface names and the standard properties interface used in every call the client
// makes.
const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Milliseconds each bus call and each QTRY_*_WITH_TIMEOUT may wait.
constexpr int kWait = 10000;

QVariantMap asMap(const QVariant& v) {
    // A dictionary property can arrive still wrapped as a QDBusArgument, which needs qdbus_cast to
    // become a map; one that is already demarshalled converts with toMap.
    return v.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(v.value<QDBusArgument>())
                                         : v.toMap();
}

// What the player announces: its PropertiesChanged and Seeked signals, as they arrive.
class Listener : public QObject {
    Q_OBJECT
public:
    // One map per PropertiesChanged on the Player interface, holding only the properties that
    // signal carried.
    QList<QVariantMap> changes;     // the changed properties of each PropertiesChanged
    QList<QVariantMap> rootChanges; // the same of the program's own interface
    // The positions, in microseconds, carried by each Seeked signal.
    QList<qlonglong> seeks;

    // The values a property was announced with, in order.
    QVariantList announced(const QString& name) const {
        // Scans every Player change in arrival order. A property announced twice appears twice,
        // which the volume test relies on when it counts announcements.
        QVariantList values;
        for (const QVariantMap& c : changes)
            if (c.contains(name)) values << c.value(name);
        return values;
    }
    QVariant lastAnnounced(const QString& name) const {
        const QVariantList values = announced(name);
        return values.isEmpty() ? QVariant() : values.last();
    }

public Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        // Signals from other interfaces are dropped; the root interface's changes go to their own
        // list.
        if (interface == kPlayer) changes << changed;
        if (interface == kRoot) rootChanges << changed;
    }
    void seeked(qlonglong position) { seeks << position; }
};

} // namespace

// Tests the player's remote-control service from a second bus connection, using the real engine,
// and compares what the bus reports with the engine's state and the menus.
class TestMpris : public QObject, RealPlayerFixture {
    Q_OBJECT

    // The client: a connection of its own, so every call crosses the bus daemon.
    QDBusConnection client{QString()};
    // Created again in init() for each test, so announcements from an earlier test are never
    // counted.
    std::unique_ptr<Listener> listener;

    QString service() const {
        // The bus name this process registers: the service prefix followed by ".instance" and this
        // process's id, so the client talks to the player under test and not to another running
        // copy.
        return QString::fromLatin1(MprisService::kNamePrefix) +
               QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    }

    // A call over the bus, its answer awaited in the event loop (the player answers there).
    QDBusMessage ask(const QString& interface, const QString& method, const QVariantList& args) {
        // Call addressed to the player's service and object. The caller supplies the interface,
        // the method and the arguments.
        QDBusMessage m = QDBusMessage::createMethodCall(service(), kPath, interface, method);
        m.setArguments(args);
        // An asynchronous call spun through the event loop with qWaitFor. The player lives in this
        // same process and answers from that loop, so a blocking call would keep it from answering
        // at all.
        QDBusPendingCall pending = client.asyncCall(m);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWait))
            return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no answer"));
        return pending.reply();
    }
    QDBusMessage call(const QString& method, const QVariantList& args = {}) {
        return ask(kPlayer, method, args);
    }
    QVariant get(const QString& interface, const QString& name) {
        // A property is read with Properties.Get(interface, name). The reply holds the value
        // wrapped in a QDBusVariant, which is unwrapped below.
        const QDBusMessage reply = ask(kProperties, QStringLiteral("Get"), {interface, name});
        // Any error reply gives an invalid QVariant, so isValid() tells whether the player
        // answered.
        if (reply.type() != QDBusMessage::ReplyMessage) return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QVariant get(const QString& name) { return get(kPlayer, name); }
    QVariantMap metadata() { return asMap(get(QStringLiteral("Metadata"))); }

    void play(const QString& path) {
        // The file is played as one opened from outside the program, then the test waits until the
        // engine reports Playing.
        form->PlayOutsideFile(path);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }
    // Paused at `seconds` into the half-minute clip.
    void pausedAt(double seconds) {
        play(kMedia + QStringLiteral("/long.mpg"));
        // Paused through the menu command, so that the seek below is not followed by playback
        // moving the position on.
        form->menu.mnuPause->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Paused), kWait);
        // The spy is attached before seekTo, so the seeked signal cannot come before anyone is
        // listening.
        QSignalSpy landed(engine, &MediaEngine::seeked);
        engine->seekTo(seconds);
        QVERIFY(landed.wait(kWait));
        // 1.1 s of tolerance, because seeks land on key frames, and this clip has one each second.
        QVERIFY(std::abs(engine->position() - seconds) < 1.1);
    }

    struct Menu {
        bool run, pause, stop;
    };
    // Returns the enabled state of the Run, Pause and Stop items, read after aboutToShow is
    // emitted by hand, so whatever the menu does when it opens has already run.
    Menu actionMenu() {
        // What the Action menu shows when opened.
        Q_EMIT form->menu.mnuAction->aboutToShow();
        return {form->menu.mnuRun->isEnabled(), form->menu.mnuPause->isEnabled(),
                form->menu.mnuStop->isEnabled()};
    }

private Q_SLOTS:
    void initTestCase() {
        // Registered so that a{sv} values can be demarshalled into a QVariantMap, as asMap and the
        // PropertiesChanged slot need.
        qDBusRegisterMetaType<QVariantMap>();
        setUpEngine();
        // Without a session bus the client stays unconnected, and init() skips every test that
        // needs one.
        if (!QDBusConnection::sessionBus().isConnected()) return;
        // A separate, named connection to the same session bus, so the test's calls travel through
        // the bus daemon like another program's.
        client = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                               QStringLiteral("remote client"));
        QVERIFY(client.isConnected());
    }
    void init() {
        const bool withoutBus = QTest::currentTestFunction() == QByteArray("silentWithoutABus");
        // silentWithoutABus runs only when there is no session bus, and every other test runs only
        // when there is one; the test that does not fit the environment is skipped.
        if (QDBusConnection::sessionBus().isConnected() == withoutBus)
            QSKIP(withoutBus ? "needs no session bus" : "needs a session bus");
        // Any warning that mentions "bus" fails the test, which is how "says nothing of a bus" is
        // checked.
        if (withoutBus) QTest::failOnWarning(QRegularExpression(QStringLiteral("bus")));
        makeWindow();
        form->show();
        // With no bus there is nothing to listen to, so no Listener is made and none is connected.
        if (withoutBus) return;
        listener = std::make_unique<Listener>();
        // Subscribes the Listener to the player's announcements before the test does anything, so
        // the first changes are caught. The old SLOT string form is used because
        // QDBusConnection::connect takes a slot by its signature.
        QVERIFY(client.connect(service(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                               listener.get(),
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(client.connect(service(), kPath, kPlayer, QStringLiteral("Seeked"), listener.get(),
                               SLOT(seeked(qlonglong))));
    }
    void cleanup() {
        // Disconnected only where the client is connected, which is never the case in the no-bus
        // test. The same service, path and slot as in init() must be named for the match to be
        // removed.
        if (client.isConnected())
            client.disconnect(service(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                              listener.get(),
                              SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        if (client.isConnected())
            client.disconnect(service(), kPath, kPlayer, QStringLiteral("Seeked"), listener.get(),
                              SLOT(seeked(qlonglong)));
        // Destroying the window takes its player and its bus service with it before the next test
        // builds new ones.
        form.reset();
    }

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
        // Each row plays a file and expects the length, in seconds, that the metadata should
        // report.
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("length");
        QTest::newRow("half a minute") << QStringLiteral("long.mpg") << 30.0;
        QTest::newRow("two seconds") << QStringLiteral("clip.mpg") << 2.0;
    }
    void playingWithItsLength() {
        QFETCH(QString, file);
        QFETCH(double, length);
        // Before anything plays: the root properties, then the Stopped status and the NoTrack id
        // that mark an empty player.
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
        const QVariantMap m = metadata();
        // mpris:length is in microseconds and is turned into seconds here; the container's length
        // may differ from the nominal one by up to 0.2 s.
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
        QTRY_VERIFY_WITH_TIMEOUT(!listener->announced(QStringLiteral("Metadata")).isEmpty(), kWait);
        // The last Metadata announced over the bus must equal what Get returns now, so the signal
        // carried the final state and not an earlier one.
        QCOMPARE(asMap(listener->lastAnnounced(QStringLiteral("Metadata"))), m);
    }

    // Play, pause and stop from the remote are the Action menu's commands: the menu shows
    // what they did, and what its disabled item offers is not done.
    void commandsOfTheActionMenu_data() {
        QTest::addColumn<QStringList>("methods");
        // After each method call, the engine's state as a MediaEngine play-state value.
        QTest::addColumn<QList<int>>("states");     // the engine's, after each
        // When set, Action > Play is disabled just before the last call, so a PlayPause that would
        // resume must do nothing.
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
        // After Stop the position is lost, and only Play is offered.
        QTest::newRow("Stop") << QStringList{QStringLiteral("Stop")} << QList<int>{stopped} << false
                              << QList<bool>{true, false, false};
        QTest::newRow("Stop, Play")
            << QStringList{QStringLiteral("Stop"), QStringLiteral("Play")}
            << QList<int>{stopped, playing} << false << QList<bool>{false, true, true};
        // PlayPause from paused would resume, but with Play disabled the engine stays paused.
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
            // Disabled directly on the item, without opening the menu, just before the last call.
            if (playDisabledLast && i == methods.size() - 1) form->menu.mnuRun->setEnabled(false);
            const QDBusMessage reply = call(methods.at(i));
            QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
            get(QStringLiteral("CanPlay")); // a round trip: the command has been taken up
            // Lets events queued by the command run before the engine's state is polled.
            QCoreApplication::processEvents();
            QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), states.at(i), kWait);
        }
        // The expected PlaybackStatus text comes from the adaptor's own conversion of the final
        // engine state, so the test and the service share the spelling.
        const QString status = MprisPlayerAdaptor::statusText(
            states.last() == MediaEngine::Playing  ? RemoteControl::Status::Playing
            : states.last() == MediaEngine::Paused ? RemoteControl::Status::Paused
                                                   : RemoteControl::Status::Stopped);
        QCOMPARE(get(QStringLiteral("PlaybackStatus")).toString(), status);
        QTRY_COMPARE_WITH_TIMEOUT(
            listener->lastAnnounced(QStringLiteral("PlaybackStatus")).toString(), status, kWait);
        if (playDisabledLast) {
            // The items are read as they stand. Going through actionMenu() here would emit
            // aboutToShow after the test disabled Play by hand.
            QCOMPARE((QList<bool>{form->menu.mnuRun->isEnabled(), form->menu.mnuPause->isEnabled(),
                                  form->menu.mnuStop->isEnabled()}),
                     menu);
        } else {
            const Menu m = actionMenu();
            QCOMPARE((QList<bool>{m.run, m.pause, m.stop}), menu);
        }
        // When the final state is Playing, the reported position must move on by more than half a
        // second (500000 µs), so it is playing in fact and not merely reported as playing.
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
        // The engine's volume is a percentage and the bus's is a fraction, so 60 must be announced
        // and read as 0.6.
        engine->setVolume(60);
        QTRY_COMPARE_WITH_TIMEOUT(listener->announced(QStringLiteral("Volume")).value(0).toDouble(),
                                  0.6, kWait);
        QCOMPARE(get(QStringLiteral("Volume")).toDouble(), 0.6);

        // Properties.Set takes the value wrapped in a QDBusVariant. Without the wrapper the call
        // does not match the method's signature.
        const QDBusMessage reply =
            ask(kProperties, QStringLiteral("Set"),
                {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(written))});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        // A written 1.7 gives 100 and 0.25 gives 25, so the engine ends up between 0 and 100.
        QCOMPARE(engine->volume(), percent);
        QCOMPARE(get(QStringLiteral("Volume")).toDouble(), percent / 100.0);
        // Exactly two Volume announcements: the 0.6 from setVolume above and the one from this
        // Set.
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
        // Writes beyond the limits the player reports are held to them: 10 becomes 4.0 and 0.1
        // becomes 0.25.
        QTest::newRow("past the fastest") << 10.0 << 4.0;
        QTest::newRow("below the slowest") << 0.1 << 0.25;
        // The speed is first set to 1.5, so an ignored write shows up as 1.5 and not as the
        // default 1.0.
        QTest::newRow("zero") << 0.0 << 1.5;
        QTest::newRow("not a number") << std::nan("") << 1.5;
    }
    void rate() {
        QFETCH(double, written);
        QFETCH(double, speed);
        play(kMedia + QStringLiteral("/long.mpg"));
        QCOMPARE(get(QStringLiteral("MinimumRate")).toDouble(), 0.25);
        QCOMPARE(get(QStringLiteral("MaximumRate")).toDouble(), 4.0);
        // The speed is set on the engine, not over the bus, to check that the player reads and
        // announces a speed set on its own side.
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
        // Back to normal speed, so the following tests start from 1.0 on the engine.
        engine->setSpeed(1.0);
    }

    // Seeks by an offset and to a time of the file playing, announced where they land.
    void seek_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<qlonglong>("micros");
        QTest::addColumn<bool>("thisTrack");
        // Every row starts paused near 5 s, so Seek by +10 s should land near 15 s and SetPosition
        // to 20 s near 20 s.
        QTest::addColumn<double>("landing"); // seconds; the start is 5 s
        QTest::newRow("forward") << QStringLiteral("Seek") << 10'000'000LL << true << 15.0;
        QTest::newRow("back") << QStringLiteral("Seek") << -3'000'000LL << true << 2.0;
        // 5 s minus 20 s would fall before the start; the expected landing is 0.
        QTest::newRow("back past the start")
            << QStringLiteral("Seek") << -20'000'000LL << true << 0.0;
        QTest::newRow("to a time") << QStringLiteral("SetPosition") << 20'000'000LL << true << 20.0;
        // SetPosition with a track id that is not the current one must change nothing.
        QTest::newRow("to a time of another file")
            << QStringLiteral("SetPosition") << 20'000'000LL << false << 5.0;
    }
    void seek() {
        QFETCH(QString, method);
        QFETCH(qlonglong, micros);
        QFETCH(bool, thisTrack);
        QFETCH(double, landing);
        pausedAt(5);
        // A failed QVERIFY inside pausedAt returns only from pausedAt, so the test stops here
        // instead of going on from a bad start.
        if (QTest::currentTestFailed()) return;
        // Position over the bus is in microseconds, so 5 s is 5,000,000 with the same 1.1 s of
        // key-frame tolerance.
        const qlonglong start = get(QStringLiteral("Position")).toLongLong();
        QVERIFY(std::abs(start - 5'000'000LL) < 1'100'000);
        QTRY_COMPARE_WITH_TIMEOUT(listener->seeks.size(), 1, kWait); // the seek to the start
        // The Seeked signal from pausedAt's own seek is removed, so the one counted next comes
        // from the remote call.
        listener->seeks.clear();
        QVERIFY(get(QStringLiteral("CanSeek")).toBool());
        QVariantList args{micros};
        if (method == QLatin1String("SetPosition")) {
            const QDBusObjectPath id =
                metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>();
            // SetPosition takes the track id first and the time second. The id is either the
            // current metadata's or one that does not match it.
            args.prepend(QVariant::fromValue(
                thisTrack ? id : QDBusObjectPath(QStringLiteral("/net/orvane/Player/track/0"))));
        }
        const QDBusMessage reply = call(method, args);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (!thisTrack) {
            QCoreApplication::processEvents();
            // The position must still be within 0.1 s of where it was, and no Seeked may have been
            // announced.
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
        // Three tracks on this image, used by index from 0 to 2 in the data rows.
        const QStringList tracks = form->File1().entries();
        QCOMPARE(tracks.size(), 3);
        const auto track = [&](int i) {
            // A track's full file name is the disc's track folder joined with its entry from the
            // list.
            return paths::join(form->state.TrackFolder, tracks.at(i));
        };
        if (from != 0) {
            // Tracks other than the first are opened directly, and the test waits until the engine
            // has fully loaded the file.
            form->PlayFile(track(from));
            QTRY_COMPARE_WITH_TIMEOUT(engine->readyState(), int(MediaEngine::ReadyComplete), kWait);
        }
        QCOMPARE(engine->fileName(), track(from));
        // Next is offered before the last track and Previous after the first, matching the rows
        // that expect no move at either end.
        QCOMPARE(get(QStringLiteral("CanGoNext")).toBool(), from < 2);
        QCOMPARE(get(QStringLiteral("CanGoPrevious")).toBool(), from > 0);
        const QString before =
            metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
        // The spy records any change of ready state, so it shows whether another file started to
        // open.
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
        // The form's current track moves to the target index, the engine loads that file, and the
        // track is marked in the form.
        QTRY_COMPARE_WITH_TIMEOUT(form->currentTrack.index(), to, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(engine->readyState(), int(MediaEngine::ReadyComplete), kWait);
        QCOMPARE(engine->fileName(), track(to));
        QVERIFY(form->currentTrack.isMarked(to));
        const QVariantMap m = metadata();
        QCOMPARE(m.value(QStringLiteral("xesam:title")).toString(),
                 QFileInfo(track(to)).fileName());
        // The track id changes with the file, so clients can tell the tracks apart.
        QVERIFY(m.value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path() != before);
        // The new title must also have been announced over the bus, not only be readable.
        QTRY_COMPARE_WITH_TIMEOUT(asMap(listener->lastAnnounced(QStringLiteral("Metadata")))
                                      .value(QStringLiteral("xesam:title"))
                                      .toString(),
                                  QFileInfo(track(to)).fileName(), kWait);
    }

    // A local file from outside plays; other addresses are refused.
    void openUri_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("plays");
        QTest::newRow("file")
            << QUrl::fromLocalFile(kMedia + QStringLiteral("/clip.mpg")).toString() << true;
        QTest::newRow("web") << QStringLiteral("http://127.0.0.1:9/clip.mpg") << false;
    }
    void openUri() {
        QFETCH(QString, uri);
        QFETCH(bool, plays);
        // Only a file: address gets a normal reply; anything else gets an error reply.
        const QDBusMessage reply = call(QStringLiteral("OpenUri"), {uri});
        QCOMPARE(reply.type() == QDBusMessage::ReplyMessage, plays);
        if (!plays) {
            // The refusal uses the standard NotSupported error, and the engine is left with no
            // file.
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
            QCoreApplication::processEvents();
            QCOMPARE(engine->fileName(), QString());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), QUrl(uri).toLocalFile(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(get(QStringLiteral("PlaybackStatus")).toString(),
                                  QStringLiteral("Playing"), kWait);
        // A file opened by OpenUri is treated like one opened from outside the program.
        QVERIFY(form->state.ExternalFile);
    }

    // A burst of requests, as any program of the user's may send: the player opens the last
    // one once, nothing inside anything else, answers meanwhile, and shows the burst's
    // error once however long its message stays up.
    void openUriBurst() {
        int shown = 0;
        // setUpEngine runs again when the test leaves, whichever way it leaves, after the message
        // handler has been replaced below.
        const auto restore = qScopeGuard([this] { setUpEngine(); });
        // Every message the player would show is counted and kept instead of being shown.
        msgbox::setHandler([&](QWidget*, const msgbox::Request& r) {
            messages << r.text;
            ++shown;
            // A message box stays up while it is read, and the calls go on arriving.
            QTest::qWait(300);
            return msgbox::Answer::Ok;
        });
        // One OpenUri message, sent `times` times without waiting for any reply, which is how a
        // flood from another program arrives.
        const auto send = [&](const QString& name, int times) {
            QDBusMessage m = QDBusMessage::createMethodCall(service(), kPath, kPlayer,
                                                            QStringLiteral("OpenUri"));
            m.setArguments({QUrl::fromLocalFile(kMedia + QLatin1Char('/') + name).toString()});
            for (int i = 0; i < times; ++i)
                QVERIFY(client.send(m));
        };
        send(QStringLiteral("random.mpg"), 20000);
        // The first burst must produce exactly one message, however many requests it held.
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, kWait);
        send(QStringLiteral("random.mpg"), 20);
        // Asked in the middle of the flood, the player must still answer a Get.
        QVERIFY(get(QStringLiteral("PlaybackStatus")).isValid());
        // The last request names another file, and that is the file the player must end up
        // playing.
        send(QStringLiteral("clip.mpg"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), kMedia + QStringLiteral("/clip.mpg"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(get(QStringLiteral("PlaybackStatus")).toString(),
                                  QStringLiteral("Playing"), kWait);
        // Both bursts together may show at most two messages. The joined texts are printed if
        // there are more.
        QVERIFY2(shown <= 2, qPrintable(messages.join(QLatin1Char('|'))));
        // Emptied so that nothing from this burst stays in messages after the test.
        messages.clear();
    }

    // Addresses of megabytes: the error reply repeats a little of one; a message about one
    // cuts it in the middle and holds the whole in its details, and the window goes on
    // answering meanwhile (a real message box, laid out by Qt).
    void longAddress_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("local");
        // Ten mebibytes of the letter a, used as a file name that does not exist.
        const QString name(10 * 1024 * 1024, QLatin1Char('a'));
        QTest::newRow("10 MB file address") << QStringLiteral("file:///") + name << true;
        QTest::newRow("10 MB without a scheme") << name << false;
    }
    void longAddress() {
        QFETCH(QString, uri);
        QFETCH(bool, local);
        // An empty handler, so the player shows a real QMessageBox and Qt lays out its huge text.
        msgbox::setHandler({}); // the real message box
        const auto restore = qScopeGuard([this] { setUpEngine(); });
        QString text, details;
        QTimer closer;
        // Every 20 ms the timer looks for a modal message box, copies its text and details, and
        // closes it, so the test never blocks on it.
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                details = box->detailedText();
                box->done(0);
            }
        });
        closer.start();
        // The call must be answered before the file is opened, since the message about the file
        // only appears after the reply.
        const QDBusMessage reply = call(QStringLiteral("OpenUri"), {uri});
        // The file is opened after the answer, and the message shown.
        LoopWatch watch;
        if (!local) {
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
            QVERIFY(reply.errorMessage().startsWith(QStringLiteral("Only local files")));
            // The error reply may quote the address, but the whole message must stay under 400
            // characters.
            QVERIFY2(reply.errorMessage().size() < 400, qPrintable(reply.errorMessage().left(500)));
            return;
        }
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), kWait);
        watch.report(QString::fromLatin1(QTest::currentDataTag()));
        // The shown text stays under 400 characters, is cut with an ellipsis (U+2026), and the
        // details hold the whole local path.
        QVERIFY2(text.size() < 400, qPrintable(text.left(500)));
        QVERIFY(text.contains(QChar(0x2026)));
        QVERIFY(details.contains(QUrl(uri).toLocalFile()));
    }

    // A relative file address, or a name from the command line, is told as an absolute one.
    void relativeNamesAreToldAbsolute_data() {
        QTest::addColumn<bool>("remote");
        QTest::newRow("file: address") << true;
        QTest::newRow("command-line name") << false;
    }
    void relativeNamesAreToldAbsolute() {
        QFETCH(bool, remote);
        const QString before = QDir::currentPath();
        // The working directory is put back when the test leaves, so later tests see the one they
        // started with.
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(kMedia));
        // "file:clip.mpg" is a file address without a slash, relative to the working directory set
        // just above.
        if (remote)
            QCOMPARE(call(QStringLiteral("OpenUri"), {QStringLiteral("file:clip.mpg")}).type(),
                     QDBusMessage::ReplyMessage);
        else
            form->PlayOutsideFile(CommandLine({QStringLiteral("clip.mpg")}).file());
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        // Either way the metadata URL must be the absolute file URL of the clip in the media
        // folder.
        QCOMPARE(metadata().value(QStringLiteral("xesam:url")).toString(),
                 QUrl::fromLocalFile(kMedia + QStringLiteral("/clip.mpg")).toString());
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
            // For the "out of" row, the window first goes full screen through the same menu
            // command a user would choose.
            form->menu.mnuFullScreen->trigger();
            QCOMPARE(engine->displaySize(), int(MediaEngine::SizeFullScreen));
        }
        QVERIFY(get(kRoot, QStringLiteral("CanSetFullscreen")).toBool());
        QCOMPARE(get(kRoot, QStringLiteral("Fullscreen")).toBool(), fromFullScreen);
        // Cleared so that the count below holds only what this Set caused.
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
        // Exactly one root announcement, carrying the new Fullscreen value.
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
            // For Raise, the window is minimised first, so that Raise has something to undo.
            form->showMinimized();
            QTRY_VERIFY(form->isMinimized());
        }
        // CanRaise or CanQuit, built from the method name, must be true before the method is
        // called.
        QVERIFY(get(kRoot, QStringLiteral("Can") + method).toBool());
        const QDBusMessage reply = ask(kRoot, method, {});
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
        if (quit) {
            QTRY_VERIFY_WITH_TIMEOUT(!form->isVisible(), kWait);
            // Quit must hide the window, set the form's Unloading state and stop the engine. Raise
            // must leave the window visible and not unloading.
            QVERIFY(form->state.Unloading);
            QCOMPARE(engine->playState(), int(MediaEngine::Stopped));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!form->isMinimized(), kWait);
            QVERIFY(form->isVisible());
            QVERIFY(!form->state.Unloading);
        }
    }
};

// Creates the application and runs every private slot above as a test, with the *_data slots
// feeding the rows.
QTEST_MAIN(TestMpris)
#include "tst_mpris.moc"
