#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

// Keeps the screensaver and the display's sleep away while held. The desktop's
// org.freedesktop.ScreenSaver service on the session bus is asked when there is one; without
// it (no session bus, no such service) the X server's screensaver timer is reset, every half
// of its timeout and at least every half minute, instead. Calls on the bus never wait for
// their answer: a slow service must not hold up the window.
class SleepInhibitor : public QObject {
    Q_OBJECT
public:
    explicit SleepInhibitor(QString reason, QObject* parent = nullptr);
    ~SleepInhibitor() override;

    void setHeld(bool held);
    bool held() const { return held_; }

private:
    void askBus();
    void letGoOfBus();
    void startX11Fallback();
    // Resets the X screensaver's timer; returns how long until the next reset is due, or
    // 0 when there is no X server to ask.
    static int resetX11ScreenSaver();

    QString reason_;
    bool held_ = false;
    bool asking_ = false;           // an Inhibit call awaits its answer
    std::optional<quint32> cookie_; // what the service gave for our hold
    QTimer x11Reset_;
};
