// While a film plays the screensaver stays away; paused, stopped, closed or gone, it may
// come. Over the session bus the desktop's screensaver service is asked (a stand-in service
// here records the calls); without a bus, on X, the X server's own screensaver is kept back,
// which shows on screen.
#define QTEST_QPA_MOUSE_HANDLING
#include "RealPlayerFixture.h"
#include "disc/FileList.h"
#include "platform/Paths.h"
#include "tracks/TrackStrip.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <xcb/xcb.h>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

// The desktop's screensaver service as the player sees it on the bus.
class ScreenSaverService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls; // "Inhibit <app> <reason> -> cookie", "UnInhibit <cookie>"
    QSet<quint32> held;

public Q_SLOTS:
    quint32 Inhibit(const QString& app, const QString& reason) {
        const quint32 cookie = next_++;
        held.insert(cookie);
        calls << QStringLiteral("Inhibit %1 %2").arg(app, reason);
        return cookie;
    }
    void UnInhibit(quint32 cookie) {
        calls << QStringLiteral("UnInhibit %1").arg(held.remove(cookie) ? "held" : "unknown");
    }

private:
    quint32 next_ = 7;
};

QRgb screenPixel(const QWidget* w) {
    const QPoint centre = w->mapToGlobal(w->rect().center());
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, centre.x(), centre.y(), 1, 1)
        .toImage()
        .pixel(0, 0);
}

bool reddish(QRgb c) {
    return qRed(c) > 180 && qGreen(c) < 80 && qBlue(c) < 80;
}

} // namespace

class TestSleep : public QObject, RealPlayerFixture {
    Q_OBJECT

    void playLong() {
        form->PlayOutsideFile(kMedia + QStringLiteral("/colourlong.cue"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }
    void press(Qt::Key key) { QTest::keyClick(form.get(), key, Qt::ControlModifier); }

    // The stand-in screensaver on the bus, until the guard goes.
    [[nodiscard]] static auto offer(QDBusConnection& bus, ScreenSaverService& service) {
        const bool offered = bus.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                &service, QDBusConnection::ExportAllSlots) &&
                             bus.registerService(QStringLiteral("org.freedesktop.ScreenSaver"));
        if (!offered) qFatal("the stand-in screensaver could not be offered on the bus");
        return qScopeGuard([bus]() mutable {
            bus.unregisterService(QStringLiteral("org.freedesktop.ScreenSaver"));
            bus.unregisterObject(QStringLiteral("/org/freedesktop/ScreenSaver"));
        });
    }

    static inline const QString inhibit = QStringLiteral("Inhibit Orvane Player Playing a video");
    static inline const QString released = QStringLiteral("UnInhibit held");

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setApplicationName(QStringLiteral("Orvane Player"));
        setUpEngine();
    }
    void init() {
        makeWindow();
        form->show();
        form->activateWindow(); // no window manager under the X run
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    // Run on a private session bus.
    void heldOverTheBusWhilePlaying() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no session bus");
        ScreenSaverService service;
        const auto unregister = offer(bus, service);

        playLong();
        QTRY_COMPARE_WITH_TIMEOUT(service.calls, QStringList{inhibit}, kWait);
        press(Qt::Key_U); // pause
        QTRY_COMPARE_WITH_TIMEOUT(service.calls, (QStringList{inhibit, released}), kWait);
        press(Qt::Key_P); // play
        QTRY_COMPARE_WITH_TIMEOUT(service.calls, (QStringList{inhibit, released, inhibit}), kWait);
        press(Qt::Key_S); // stop
        QTRY_COMPARE_WITH_TIMEOUT(service.calls,
                                  (QStringList{inhibit, released, inhibit, released}), kWait);
        press(Qt::Key_P);
        QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 5, kWait);
        press(Qt::Key_W); // close
        QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 6, kWait);
        QCOMPARE(service.calls.last(), released);
        playLong();
        QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 7, kWait);
        form.reset(); // the window goes while the film plays
        QTRY_COMPARE_WITH_TIMEOUT(service.calls.size(), 8, kWait);
        QCOMPARE(service.calls.last(), released);
        QVERIFY(service.held.isEmpty());
    }

    // From track to track, by itself and by a slot pressed with the mouse, the one hold taken
    // at the first track stays until the disc has played to its end.
    void heldFromTrackToTrack() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) QSKIP("no session bus");
        ScreenSaverService service;
        const auto unregister = offer(bus, service);
        form->preferences.setValue(Preferences::ContinousPlay, 1);
        form->driveProbe().insertImage(kMedia + QStringLiteral("/timed4.cue"));
        form->RefreshTrackList();
        const QStringList tracks = form->File1().entries();
        QCOMPARE(tracks.size(), 4);
        const auto track = [&](int i) {
            return paths::join(form->state.TrackFolder, tracks.at(i));
        };
        form->PlayFile(track(0));
        QTRY_COMPARE_WITH_TIMEOUT(service.calls, QStringList{inhibit}, kWait);

        // The pointer comes onto the third slot from below, which shows its button, and
        // presses it.
        TrackStrip& strip = form->Frame1();
        const auto at = [&](QWidget* w, QPoint p) { return w->mapTo(form.get(), p); };
        QWindow* window = form->windowHandle();
        QTest::mouseMove(window, at(&form->client(), QPoint(4, strip.height() + 4)));
        QTest::mouseMove(window, at(strip.Lbl1(2), strip.Lbl1(2)->rect().center()));
        QTRY_VERIFY(strip.Cmd1(2)->isVisible());
        QTest::mouseClick(window, Qt::LeftButton, {},
                          at(strip.Lbl1(2), strip.Lbl1(2)->rect().center()));
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), track(2), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), track(3), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Stopped), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(service.calls, (QStringList{inhibit, released}), kWait);
        QTest::qWait(300);
        QCOMPARE(service.calls, (QStringList{inhibit, released}));
    }

    // Run on X without a session bus, with the X screensaver set to blank after a second.
    void heldOnXWithoutTheBus() {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || QDBusConnection::sessionBus().isConnected())
            QSKIP("needs X and no session bus");
        xcb_connection_t* c = x11->connection();
        xcb_set_screen_saver(c, 1, 0, XCB_BLANKING_NOT_PREFERRED, XCB_EXPOSURES_ALLOWED);
        xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
        xcb_flush(c);
        const auto off = qScopeGuard([c] {
            xcb_set_screen_saver(c, 0, 0, XCB_BLANKING_DEFAULT, XCB_EXPOSURES_DEFAULT);
            xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
            xcb_flush(c);
        });
        playLong();
        QTest::qWait(3000);
        QVERIFY2(reddish(screenPixel(engine)), "the screensaver came while the film played");
        press(Qt::Key_U);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Paused), kWait);
        QTRY_VERIFY2_WITH_TIMEOUT(!reddish(screenPixel(engine)), "no screensaver when paused",
                                  kWait);
    }
};

QTEST_MAIN(TestSleep)
#include "tst_sleep.moc"
