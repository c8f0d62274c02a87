#include "SleepInhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace {

const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

void unInhibit(quint32 cookie) {
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    QDBusConnection::sessionBus().call(call, QDBus::NoBlock);
}

} // namespace

SleepInhibitor::SleepInhibitor(QString reason, QObject* parent)
    : QObject(parent), reason_(std::move(reason)) {
    x11Reset_.setSingleShot(true);
    connect(&x11Reset_, &QTimer::timeout, this, &SleepInhibitor::startX11Fallback);
}

SleepInhibitor::~SleepInhibitor() {
    setHeld(false);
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
    // The answer may come after this object is gone (the window closed right after a film
    // started): the watcher outlives it, and lets go of a hold that nobody wants any more.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    const QPointer<SleepInhibitor> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
            [self](QDBusPendingCallWatcher* w) {
                w->deleteLater();
                const QDBusPendingReply<quint32> reply = *w;
                if (!self) {
                    if (!reply.isError()) unInhibit(reply.value());
                    return;
                }
                self->asking_ = false;
                if (reply.isError()) {
                    if (self->held_) self->startX11Fallback();
                    return;
                }
                self->cookie_ = reply.value();
                // Let go of while the answer was on its way.
                if (!self->held_) self->letGoOfBus();
            });
}

void SleepInhibitor::letGoOfBus() {
    if (!cookie_) return; // nothing held, or the answer still to come lets go itself
    unInhibit(*cookie_);
    cookie_.reset();
}

void SleepInhibitor::startX11Fallback() {
    if (!held_) return;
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
        if (saver->timeout > 0) next = std::min(next, saver->timeout * 1000 / 2);
        std::free(saver);
    }
    return std::max(next, 250);
}
