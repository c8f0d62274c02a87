/*
 * Publishes the player on the D-Bus session bus through two adaptors that read and act only
 * through the RemoteControl hooks held by MprisService. Every property read calls the state hook
 * afresh. Next, Play, Pause, Stop, Quit, Raise, OpenUri and fullscreen writes are queued to the
 * event loop with later, while volume, rate and seek requests run at once. refresh gathers a burst
 * of changes into one queued announceChanges, which compares the state with the last one announced
 * and sends a PropertiesChanged signal for each interface that changed. Track ids come from a
 * serial that advances whenever the file asked about differs from the previous one.
 */
#include "MprisService.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

const QString kRootInterface = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");
// MPRIS's reserved object path for "no track", used while no file is open.
const QString kNoTrack = QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");

// The most of a caller's text that an error reply repeats.
constexpr qsizetype kLongestEcho = 300;

// Rounds to the nearest microsecond: 1.5 s gives 1500000, and 0.0000004 s gives 0.
qlonglong toMicroseconds(double seconds) {
    return qlonglong(std::llround(seconds * 1e6));
}

} // namespace

// Both adaptors are children of the service, so registerObject with ExportAdaptors publishes their
// interfaces on its path.
MprisService::MprisService(QObject* parent)
    : QObject(parent), root_(new MprisRootAdaptor(this)), player_(new MprisPlayerAdaptor(this)) {}

MprisService::~MprisService() {
    // Only a successful start sets name_, so a service that never got onto the bus has nothing to
    // release.
    if (name_.isEmpty()) return;
    // A later window of this process takes the same name and path.
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterService(name_);
    bus.unregisterObject(QString::fromLatin1(kObjectPath));
}

bool MprisService::start(RemoteControl control) {
    control_ = std::move(control);
    // Taken before any bus check, so the first announcement compares against the state at start
    // rather than a default State.
    announced_ = current();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a bus, name_ stays empty, and announce then sends nothing.
    if (!bus.isConnected()) return false;
    const QString path = QString::fromLatin1(kObjectPath);
    if (!bus.registerObject(path, this, QDBusConnection::ExportAdaptors)) return false;
    // A name of this process's own: two players running side by side are both reachable.
    const QString name = QString::fromLatin1(kNamePrefix) +
                         QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    // A refused name also withdraws the object just registered, so the path is left free.
    if (!bus.registerService(name)) {
        bus.unregisterObject(path);
        return false;
    }
    name_ = name;
    return true;
}

RemoteControl::State MprisService::current() const {
    // Without a state hook, the default State stands in: stopped, no file, volume 100, rate 1.
    return control_.state ? control_.state() : RemoteControl::State{};
}

QDBusObjectPath MprisService::trackId(const QString& file) const {
    // No file gives the reserved id and leaves the serial untouched.
    if (file.isEmpty()) return QDBusObjectPath(kNoTrack);
    // The same file asked twice keeps its id, and any other file bumps the serial. For example,
    // a.mpg gets /track/1, b.mpg /track/2, and a.mpg again /track/3.
    if (file != trackFile_) {
        trackFile_ = file;
        ++trackSerial_;
    }
    return QDBusObjectPath(QStringLiteral("/net/orvane/Player/track/%1").arg(trackSerial_));
}

QVariantMap MprisService::metadata(const RemoteControl::State& state) const {
    QVariantMap map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId(state.file)));
    // With no file open, the map carries only the track id.
    if (state.file.isEmpty()) return map;
    // An unknown length of 0 is left out rather than sent.
    if (state.length > 0) map.insert(QStringLiteral("mpris:length"), toMicroseconds(state.length));
    map.insert(QStringLiteral("xesam:title"),
               state.title.isEmpty() ? paths::shownForm(paths::nameOf(state.file)) : state.title);
    if (!state.artists.isEmpty()) map.insert(QStringLiteral("xesam:artist"), state.artists);
    if (!state.album.isEmpty()) map.insert(QStringLiteral("xesam:album"), state.album);
    if (state.trackNumber > 0) map.insert(QStringLiteral("xesam:trackNumber"), state.trackNumber);
    if (!state.artFile.isEmpty())
        map.insert(QStringLiteral("mpris:artUrl"),
                   paths::toLocalUrl(paths::absolute(state.artFile)).toString());
    map.insert(QStringLiteral("xesam:url"),
               paths::toLocalUrl(paths::absolute(state.file)).toString());
    return map;
}

void MprisService::later(const std::function<void()>& hook) {
    // An unset hook is dropped, so the caller still gets a normal reply and nothing runs.
    if (!hook) return;
    // Queued, so the hook runs after the bus handler has returned and its reply has gone out.
    QMetaObject::invokeMethod(this, hook, Qt::QueuedConnection);
}

// Outside a bus call there is no message to answer, so the refusal does nothing.
void MprisService::refuse(QDBusError::ErrorType type, const QString& message) {
    // The bus hands an adaptor's calls over with its parent's context.
    if (calledFromDBus()) sendErrorReply(type, message);
}

void MprisService::refresh() {
    // A refresh already pending absorbs this one. The flag clears just before the state is read,
    // so a change after that point queues a fresh announcement.
    if (refreshing_) return;
    refreshing_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshing_ = false;
            announceChanges();
        },
        Qt::QueuedConnection);
}

void MprisService::announceChanges() {
    const RemoteControl::State now = current();
    const RemoteControl::State& was = announced_;
    QVariantMap changed;
    const auto note = [&](const char* name, bool differs, const QVariant& value) {
        if (differs) changed.insert(QString::fromLatin1(name), value);
    };
    note("PlaybackStatus", now.status != was.status, MprisPlayerAdaptor::statusText(now.status));
    // Length is compared in whole microseconds, so float noise below that does not resend the
    // metadata.
    note("Metadata",
         now.file != was.file || toMicroseconds(now.length) != toMicroseconds(was.length) ||
             now.title != was.title || now.artists != was.artists || now.album != was.album ||
             now.trackNumber != was.trackNumber || now.artFile != was.artFile,
         metadata(now));
    // Volume is a percent in State but a 0–1 fraction on the bus: 75 goes out as 0.75.
    note("Volume", now.volume != was.volume, now.volume / 100.0);
    note("Rate", now.rate != was.rate, now.rate);
    note("CanPlay", now.canPlay != was.canPlay, now.canPlay);
    note("CanPause", now.canPause != was.canPause, now.canPause);
    note("CanSeek", now.canSeek != was.canSeek, now.canSeek);
    note("CanGoNext", now.canGoNext != was.canGoNext, now.canGoNext);
    note("CanGoPrevious", now.canGoPrevious != was.canGoPrevious, now.canGoPrevious);
    // Fullscreen properties belong to the root interface, so they collect in their own map and
    // signal.
    QVariantMap rootChanged;
    if (now.fullScreen != was.fullScreen)
        rootChanged.insert(QStringLiteral("Fullscreen"), now.fullScreen);
    if (now.canSetFullScreen != was.canSetFullScreen)
        rootChanged.insert(QStringLiteral("CanSetFullscreen"), now.canSetFullScreen);
    // Stored even when announce sends nothing, so the next comparison starts from this state.
    announced_ = now;
    announce(kPlayerInterface, changed);
    announce(kRootInterface, rootChanged);
}

void MprisService::announce(const QString& interface, const QVariantMap& changed) {
    // Sends nothing when nothing changed or the service holds no bus name.
    if (changed.isEmpty() || name_.isEmpty()) return;
    QDBusMessage signal = QDBusMessage::createSignal(
        QString::fromLatin1(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values, and an empty list of invalidated
    // property names.
    signal << interface << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

void MprisService::announceSeek(double seconds) {
    // Emitting on the adaptor relays Seeked on the bus, with the position in microseconds.
    Q_EMIT player_->Seeked(toMicroseconds(seconds));
}

// --- org.mpris.MediaPlayer2 ---

MprisRootAdaptor::MprisRootAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

void MprisRootAdaptor::Quit() {
    service_->later(service_->control().quit);
}

void MprisRootAdaptor::Raise() {
    service_->later(service_->control().raise);
}

void MprisRootAdaptor::setFullscreen(bool on) {
    const auto& hook = service_->control().setFullScreen;
    // The hook is copied into the queued call. A write while the state says fullscreen cannot be
    // set is ignored.
    if (hook && canSetFullscreen()) service_->later([hook, on] { hook(on); });
}

// --- org.mpris.MediaPlayer2.Player ---

MprisPlayerAdaptor::MprisPlayerAdaptor(MprisService* service)
    : QDBusAbstractAdaptor(service), service_(service) {}

// Any status other than Playing or Paused reads as "Stopped".
QString MprisPlayerAdaptor::statusText(RemoteControl::Status status) {
    switch (status) {
    case RemoteControl::Status::Playing:
        return QStringLiteral("Playing");
    case RemoteControl::Status::Paused:
        return QStringLiteral("Paused");
    case RemoteControl::Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

void MprisPlayerAdaptor::setVolume(double volume) {
    const auto& hook = service_->control().setVolume;
    if (!hook || !std::isfinite(volume)) return;
    // At once, so that a read right after the write sees it.
    hook(int(std::lround(std::clamp(volume, 0.0, 1.0) * 100)));
}

void MprisPlayerAdaptor::setRate(double rate) {
    const RemoteControl& c = service_->control();
    // A rate of 0 is no speed but a pause, and pausing is Pause's job.
    if (!c.setRate || !std::isfinite(rate) || rate <= 0) return;
    // For example, with rates from 0.5 to 2, a requested 4 plays at 2.
    c.setRate(std::clamp(rate, c.minimumRate, c.maximumRate));
}

qlonglong MprisPlayerAdaptor::position() const {
    const auto& hook = service_->control().position;
    // Without a position hook, the position reads as 0.
    return hook ? toMicroseconds(hook()) : 0;
}

void MprisPlayerAdaptor::Next() {
    service_->later(service_->control().next);
}

void MprisPlayerAdaptor::Previous() {
    service_->later(service_->control().previous);
}

void MprisPlayerAdaptor::Pause() {
    service_->later(service_->control().pause);
}

void MprisPlayerAdaptor::PlayPause() {
    const RemoteControl& c = service_->control();
    // Chosen from the status at call time: pause while playing, play otherwise.
    service_->later(service_->current().status == RemoteControl::Status::Playing ? c.pause
                                                                                 : c.play);
}

void MprisPlayerAdaptor::Stop() {
    service_->later(service_->control().stop);
}

void MprisPlayerAdaptor::Play() {
    service_->later(service_->control().play);
}

void MprisPlayerAdaptor::Seek(qlonglong Offset) {
    const RemoteControl::State state = service_->current();
    // A seek request on media that cannot seek is ignored.
    if (!state.canSeek) return;
    const RemoteControl& c = service_->control();
    // Past the end is the next track's start.
    if (c.position && state.length > 0 && c.position() + Offset / 1e6 > state.length) {
        service_->later(c.next);
        return;
    }
    if (c.seekBy) c.seekBy(Offset / 1e6);
}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath& TrackId, qlonglong Position) {
    const RemoteControl::State state = service_->current();
    // A position meant for another file, or outside this one, is left alone.
    if (!state.canSeek || TrackId != service_->trackId(state.file)) return;
    const double seconds = Position / 1e6;
    // Position counts in microseconds. With a length of 120 s, a Position of 130000000 is ignored,
    // and while the length is unknown (0), any positive position is too.
    if (seconds < 0 || seconds > state.length) return;
    if (const auto& hook = service_->control().seekTo) hook(seconds);
}

void MprisPlayerAdaptor::OpenUri(const QString& Uri) {
    const QUrl url(Uri);
    // Any scheme other than file, such as http, is refused with NotSupported.
    if (!url.isLocalFile()) {
        // The address comes back shortened: it may be megabytes long.
        service_->refuse(QDBusError::NotSupported,
                         QStringLiteral("Only local files (file://) can be opened: ") +
                             text::elideMiddle(Uri, kLongestEcho));
        return;
    }
    const auto& hook = service_->control().openFile;
    // "file:clip.mpg" names a file in the current folder, as the command line would.
    if (hook)
        service_->later([hook, path = paths::absolute(paths::fromLocalUrl(url))] { hook(path); });
}
