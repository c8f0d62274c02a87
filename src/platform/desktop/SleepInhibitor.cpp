/*
 * Keeps the screen from blanking while held. Taking hold sends Inhibit to the screen-saver service
 * on the session bus without waiting and keeps the cookie that comes back. Letting go sends
 * UnInhibit with that cookie. When there is no bus or it refuses, a single-shot timer instead
 * resets the X11 screen saver again and again, each timeout starting the next reset. held_,
 * asking_, cookie_ and the timer together decide which means is in force.
 */
#include "SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

} // namespace

SleepInhibitor::SleepInhibitor(QString reason, QObject* parent)
    : QObject(parent), reason_(std::move(reason)) {
    // Single-shot and started again by each reset, so every interval can follow the user's current
    // timeout.
    x11Reset_.setSingleShot(true);
    connect(&x11Reset_, &QTimer::timeout, this, &SleepInhibitor::startX11Fallback);
}

SleepInhibitor::~SleepInhibitor() {
    setHeld(false);
}

QString SleepInhibitor::means() const {
    if (!held_) return {};
    // A request still waiting for its reply counts as the bus, because its answer becomes the
    // cookie.
    if (cookie_ || asking_) return QStringLiteral("bus");
    return x11Reset_.isActive() ? QStringLiteral("x11") : QString();
}

void SleepInhibitor::setHeld(bool held) {
    if (held == held_) return;
    held_ = held;
    if (held) {
        askBus();
        return;
    }
    x11Reset_.stop();
    letGoOfBus();
}

void SleepInhibitor::askBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        startX11Fallback();
        return;
    }
    if (asking_ || cookie_) return; // the earlier hold is still being taken, or still held
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << reason_;
    asking_ = true;
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    // The reply can arrive after setHeld(false). letGoOfBus found no cookie then, so the cookie is
    // released here as soon as it arrives.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        asking_ = false;
        const QDBusPendingReply<quint32> reply = *w;
        if (reply.isError()) {
            // Falls back to X11 only while still held; if already let go, nothing more is needed.
            if (held_) startX11Fallback();
            return;
        }
        cookie_ = reply.value();
        // Let go of while the answer was on its way.
        if (!held_) letGoOfBus();
    });
}

void SleepInhibitor::letGoOfBus() {
    if (!cookie_) return; // nothing held, or the answer still to come lets go itself
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << *cookie_;
    // The cookie is cleared before the call, so means() and a later askBus see nothing held. The
    // call does not wait for an answer.
    cookie_.reset();
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

void SleepInhibitor::startX11Fallback() {
    if (!held_) return;
    // 0 means there is no X11 connection; then the timer is not started and nothing keeps the
    // screen awake.
    if (const int next = resetX11ScreenSaver()) x11Reset_.start(next);
}

int SleepInhibitor::resetX11ScreenSaver() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return 0;
    xcb_force_screen_saver(c, XCB_SCREEN_SAVER_RESET);
    // The user's timeout may be shorter than our usual while: reset within half of it.
    int next = 30000;
    if (auto* saver = xcb_get_screen_saver_reply(c, xcb_get_screen_saver(c), nullptr)) {
        // Example: a user timeout of 40 seconds gives 20000 ms. The result always lies between 250
        // and 30000 ms.
        if (saver->timeout > 0) next = std::min(next, saver->timeout * 1000 / 2);
        std::free(saver);
    }
    return std::max(next, 250);
}
