#pragma once

#include "RemoteControl.h"

#include <QDBusAbstractAdaptor>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QObject>
#include <QVariantMap>
#include <functional>

class MprisRootAdaptor;
class MprisPlayerAdaptor;

// The player as a media player on the session bus (MPRIS 2), for the desktop's sound menu,
// media keys and command-line remotes. Everything it reads and does goes through the hooks
// of a RemoteControl. Without a session bus the player goes on without it, silently.
class MprisService : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr const char* kObjectPath = "/org/mpris/MediaPlayer2";
    static constexpr const char* kNamePrefix = "org.mpris.MediaPlayer2.orvane_player";

    explicit MprisService(QObject* parent = nullptr);
    ~MprisService() override;

    // Takes the hooks and offers the player under a name of this process's own; false when
    // there is no session bus or it refused the name.
    bool start(RemoteControl control);
    // The bus name taken; "" when not on the bus.
    QString serviceName() const { return name_; }

    // Something the remote reads may have changed: what did is announced once the event at
    // hand is handled, so a burst of changes goes out as one.
    void refresh();
    // A seek has landed at `seconds`.
    void announceSeek(double seconds);

    // For the adaptors.
    const RemoteControl& control() const { return control_; }
    RemoteControl::State current() const;
    QDBusObjectPath trackId(const QString& file) const;
    QVariantMap metadata(const RemoteControl::State& state) const;
    // Runs a command once the bus has its answer, from the event loop as a menu command runs.
    void later(const std::function<void()>& hook);
    // Answers the call being handled with an error.
    void refuse(QDBusError::ErrorType type, const QString& message);

private:
    void announceChanges();
    void announce(const QString& interface, const QVariantMap& changed);

    RemoteControl control_;
    MprisRootAdaptor* root_;
    MprisPlayerAdaptor* player_;
    QString name_;
    RemoteControl::State announced_;
    bool refreshing_ = false;
    // Each file opened gets a track id of its own.
    mutable QString trackFile_;
    mutable quint64 trackSerial_ = 0;
};

// org.mpris.MediaPlayer2: the program itself.
class MprisRootAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ canQuit)
    Q_PROPERTY(bool CanRaise READ canRaise)
    Q_PROPERTY(bool HasTrackList READ hasTrackList)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ supportedUriSchemes)
    Q_PROPERTY(QStringList SupportedMimeTypes READ supportedMimeTypes)
    Q_PROPERTY(bool Fullscreen READ fullscreen WRITE setFullscreen)
    Q_PROPERTY(bool CanSetFullscreen READ canSetFullscreen)
public:
    explicit MprisRootAdaptor(MprisService* service);

    bool canQuit() const { return true; }
    bool canRaise() const { return true; }
    bool hasTrackList() const { return false; }
    QString identity() const { return service_->control().identity; }
    QString desktopEntry() const { return service_->control().desktopEntry; }
    QStringList supportedUriSchemes() const { return {QStringLiteral("file")}; }
    QStringList supportedMimeTypes() const { return service_->control().mimeTypes; }
    bool fullscreen() const { return service_->current().fullScreen; }
    void setFullscreen(bool on);
    bool canSetFullscreen() const { return service_->current().canSetFullScreen; }

public Q_SLOTS:
    void Quit();
    void Raise();

private:
    MprisService* service_;
};

// org.mpris.MediaPlayer2.Player: what plays and the commands on it.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ minimumRate)
    Q_PROPERTY(double MaximumRate READ maximumRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(bool CanGoNext READ canGoNext)
    Q_PROPERTY(bool CanGoPrevious READ canGoPrevious)
    Q_PROPERTY(bool CanPlay READ canPlay)
    Q_PROPERTY(bool CanPause READ canPause)
    Q_PROPERTY(bool CanSeek READ canSeek)
    Q_PROPERTY(bool CanControl READ canControl)
public:
    explicit MprisPlayerAdaptor(MprisService* service);

    static QString statusText(RemoteControl::Status status);

    QString playbackStatus() const { return statusText(service_->current().status); }
    double rate() const { return service_->current().rate; }
    void setRate(double rate);
    double minimumRate() const { return service_->control().minimumRate; }
    double maximumRate() const { return service_->control().maximumRate; }
    QVariantMap metadata() const { return service_->metadata(service_->current()); }
    double volume() const { return service_->current().volume / 100.0; }
    void setVolume(double volume);
    qlonglong position() const;
    bool canGoNext() const { return service_->current().canGoNext; }
    bool canGoPrevious() const { return service_->current().canGoPrevious; }
    bool canPlay() const { return service_->current().canPlay; }
    bool canPause() const { return service_->current().canPause; }
    bool canSeek() const { return service_->current().canSeek; }
    bool canControl() const { return true; }

public Q_SLOTS:
    void Next();
    void Previous();
    void Pause();
    void PlayPause();
    void Stop();
    void Play();
    void Seek(qlonglong Offset);
    void SetPosition(const QDBusObjectPath& TrackId, qlonglong Position);
    void OpenUri(const QString& Uri);

Q_SIGNALS:
    void Seeked(qlonglong Position);

private:
    MprisService* service_;
};
