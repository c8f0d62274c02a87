/*
 * Gives the remote-control tests a second bus connection acting as the client, a Listener that
 * records what the player announces, and helpers that call the player's methods and read its
 * properties over the bus. setUpCase registers the map type, starts the engine and connects the
 * client. setUpTest then makes and shows the window and, when there is a bus, connects the
 * Listener's slots to the player's signals. tearDownTest disconnects those slots before the window
 * is destroyed. The test named silentWithoutABus runs only without a session bus; every other test
 * runs only with one.
 */
#pragma once

// A client of the desktop's remote control on a private session bus, and the real player it
// reads and drives, for the tests of the remote control.
#include "RealPlayerFixture.h"

#include "desktop/MprisService.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <memory>

namespace mpris_test {

inline const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
inline const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
inline const QString kRoot = QStringLiteral("org.mpris.MediaPlayer2");
inline const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
inline const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
inline constexpr int kWait = 10000;

// A map read over the bus may still be a QDBusArgument, which qdbus_cast turns into a QVariantMap;
// any other variant goes through toMap instead.
inline QVariantMap asMap(const QVariant& v) {
    return v.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(v.value<QDBusArgument>())
                                         : v.toMap();
}

// What the player announces: its PropertiesChanged and Seeked signals, as they arrive.
class Listener : public QObject {
    Q_OBJECT
public:
    QList<QVariantMap> changes;     // the changed properties of each PropertiesChanged
    QList<QVariantMap> rootChanges; // the same of the program's own interface
    QList<qlonglong> seeks;

    // The values a property was announced with, in order.
    QVariantList announced(const QString& name) const {
        QVariantList values;
        for (const QVariantMap& c : changes)
            if (c.contains(name)) values << c.value(name);
        return values;
    }
    QVariant lastAnnounced(const QString& name) const {
        const QVariantList values = announced(name);
        // An empty QVariant means the property was never announced.
        return values.isEmpty() ? QVariant() : values.last();
    }

public Q_SLOTS:
    void propertiesChanged(const QString& interface, const QVariantMap& changed,
                           const QStringList&) {
        // Signals for any other interface are dropped; since kPlayer and kRoot differ, each signal
        // lands in at most one list.
        if (interface == kPlayer) changes << changed;
        if (interface == kRoot) rootChanges << changed;
    }
    void seeked(qlonglong position) { seeks << position; }
};

} // namespace mpris_test

using namespace mpris_test;

class MprisFixture : public QObject, protected RealPlayerFixture {
    Q_OBJECT

protected:
    // The client: a connection of its own, so every call crosses the bus daemon.
    QDBusConnection client{QString()};
    std::unique_ptr<Listener> listener;

    // The prefix, then ".instance" and this process's id, so pid 4321 gives a name ending in
    // ".instance4321".
    QString service() const {
        return QString::fromLatin1(MprisService::kNamePrefix) +
               QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    }

    // A call over the bus, its answer awaited in the event loop (the player answers there).
    QDBusMessage ask(const QString& interface, const QString& method, const QVariantList& args) {
        QDBusMessage m = QDBusMessage::createMethodCall(service(), kPath, interface, method);
        m.setArguments(args);
        // The call is asynchronous and qWaitFor keeps the event loop turning while it waits. After
        // kWait ms with no reply, a Timeout error message is returned, so the caller sees a failed
        // reply instead of hanging.
        QDBusPendingCall pending = client.asyncCall(m);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWait))
            return QDBusMessage::createError(QDBusError::Timeout, QStringLiteral("no answer"));
        return pending.reply();
    }
    QDBusMessage call(const QString& method, const QVariantList& args = {}) {
        return ask(kPlayer, method, args);
    }
    QVariant get(const QString& interface, const QString& name) {
        const QDBusMessage reply = ask(kProperties, QStringLiteral("Get"), {interface, name});
        // Any error answer gives an empty QVariant. Get wraps its value in a QDBusVariant, which
        // is unwrapped here.
        if (reply.type() != QDBusMessage::ReplyMessage) return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QVariant get(const QString& name) { return get(kPlayer, name); }
    QVariantMap metadata() { return asMap(get(QStringLiteral("Metadata"))); }

    void play(const QString& path) {
        form->PlayOutsideFile(path);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }
    // Paused at `seconds` into the half-minute clip.
    void pausedAt(double seconds) {
        play(kMedia + QStringLiteral("/long.mpg"));
        form->menu.mnuPause->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Paused), kWait);
        // The spy is created before seekTo, so a seeked signal emitted during the call is still
        // caught.
        QSignalSpy landed(engine, &MediaEngine::seeked);
        engine->seekTo(seconds);
        QVERIFY(landed.wait(kWait));
        // A landing within 1.1 s of the requested time counts as reaching it.
        QVERIFY(std::abs(engine->position() - seconds) < 1.1);
    }

    struct Menu {
        bool run, pause, stop;
    };
    Menu actionMenu() {
        // What the Action menu shows when opened.
        Q_EMIT form->menu.mnuAction->aboutToShow();
        return {form->menu.mnuRun->isEnabled(), form->menu.mnuPause->isEnabled(),
                form->menu.mnuStop->isEnabled()};
    }

    // Run by each test's slots of the same names.
    void setUpCase() {
        // Registered before any reply is read, so that qdbus_cast to QVariantMap works.
        qDBusRegisterMetaType<QVariantMap>();
        setUpEngine();
        // With no session bus the client stays unconnected, and the isConnected checks in
        // tearDownTest then skip both disconnects.
        if (!QDBusConnection::sessionBus().isConnected()) return;
        client = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                               QStringLiteral("remote client"));
        QVERIFY(client.isConnected());
    }
    void setUpTest() {
        const bool withoutBus = QTest::currentTestFunction() == QByteArray("silentWithoutABus");
        if (QDBusConnection::sessionBus().isConnected() == withoutBus)
            QSKIP(withoutBus ? "needs no session bus" : "needs a session bus");
        // In the bus-less case, any warning that mentions "bus" fails the test, so the player must
        // start quietly.
        if (withoutBus) QTest::failOnWarning(QRegularExpression(QStringLiteral("bus")));
        makeWindow();
        form->show();
        if (withoutBus) return;
        listener = std::make_unique<Listener>();
        QVERIFY(client.connect(service(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                               listener.get(),
                               SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
        QVERIFY(client.connect(service(), kPath, kPlayer, QStringLiteral("Seeked"), listener.get(),
                               SLOT(seeked(qlonglong))));
    }
    void tearDownTest() {
        // Each disconnect repeats its connect's arguments exactly, since that is how the
        // connection is matched.
        if (client.isConnected())
            client.disconnect(service(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                              listener.get(),
                              SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
        if (client.isConnected())
            client.disconnect(service(), kPath, kPlayer, QStringLiteral("Seeked"), listener.get(),
                              SLOT(seeked(qlonglong)));
        // The window goes only after the slots are disconnected, so no signal reaches the Listener
        // during teardown.
        form.reset();
    }
};
