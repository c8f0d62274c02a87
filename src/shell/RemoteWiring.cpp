#include "RemoteWiring.h"

#include "Commands.h"
#include "Form1.h"

#include "core/Product.h"
#include "disc/DiscIdentity.h"
#include "disc/DiscPaths.h"
#include "disc/FileList.h"
#include "engine/MediaEngine.h"
#include "platform/Paths.h"
#include "platform/Steps.h"

#include <QCoreApplication>
#include <QScopedValueRollback>
#include <QThreadPool>
#include <QTimer>
#include <memory>

namespace {

// Files the remote control asks to open, opened one at a time: a request that comes while
// another is waiting or opening replaces it, so a burst of requests opens the last of them
// once, and never one inside another.
class RemoteOpener : public QObject {
public:
    // How long the requests must rest before the last one opens.
    static constexpr int kSettleMs = 100;

    explicit RemoteOpener(Form1& form) : QObject(&form), form_(form) {
        timer_.setSingleShot(true);
        timer_.setInterval(kSettleMs);
        connect(&timer_, &QTimer::timeout, this, [this] { open(); });
    }

    void request(const QString& path) {
        pending_ = path;
        timer_.start();
    }

private:
    void open() {
        // Opening yields to the event loop, where the timer may run out again.
        if (opening_) {
            timer_.start();
            return;
        }
        const QScopedValueRollback<bool> opening(opening_, true);
        const QString path = pending_;
        pending_.clear();
        tryStep([&] { form_.PlayOutsideFile(path); });
    }

    Form1& form_;
    QTimer timer_;
    QString pending_;
    bool opening_ = false;
};

// What the remote tells of a disc's track: its number as the strip gives it, and the disc's
// album, read once a track away from the UI thread (the state is read often and must never
// wait on a drive, which may take its time over a scratched disc); `changed` tells when
// it is read. A disc changed in its drive is read again with its first track.
class DiscTracks : public std::enable_shared_from_this<DiscTracks> {
public:
    struct Track {
        int number = 0; // 0: not a disc's track
        QString root;   // the disc's root (its folder, for a copy on disk)
    };

    explicit DiscTracks(std::function<void()> changed) : changed_(std::move(changed)) {}

    static Track trackOf(const Form1& form, const QString& path) {
        Track t;
        t.number = form.File1().indexOfPath(form.state.TrackFolder, path) + 1;
        if (t.number == 0) return t;
        const auto disc = DiscPaths::splitDiscPath(path);
        t.root = disc ? disc->root : paths::folderOf(form.state.TrackFolder);
        return t;
    }

    // The album of the disc `track` lies on; "" until it is read.
    QString albumOf(const QString& track, const QString& root) {
        if (track == track_) return album_;
        track_ = track;
        album_.clear();
        const std::weak_ptr<DiscTracks> self = weak_from_this();
        QThreadPool::globalInstance()->start([self, track, root] {
            const QString album = disc_identity::albumOf(root);
            QCoreApplication* app = QCoreApplication::instance();
            if (album.isEmpty() || !app) return;
            QMetaObject::invokeMethod(
                app,
                [self, track, album] {
                    const auto me = self.lock();
                    if (!me || me->track_ != track) return; // another track plays now
                    me->album_ = album;
                    if (me->changed_) me->changed_();
                },
                Qt::QueuedConnection);
        });
        return album_;
    }

private:
    std::function<void()> changed_;
    QString track_;
    QString album_;
};

void describeMedia(const Form1& form, DiscTracks& discs, RemoteControl::State& s) {
    const MediaTags tags = Steps().value([&] { return form.WMP1().tags(); }, MediaTags());
    s.title = tags.title;
    s.artists = tags.artists;
    s.album = tags.album;
    s.trackNumber = tags.trackNumber;
    s.artFile = tags.artFile;
    const DiscTracks::Track track = DiscTracks::trackOf(form, s.file);
    if (track.number == 0) return;
    s.title = QCoreApplication::translate("RemoteControl", "Track %1").arg(track.number);
    s.trackNumber = track.number;
    s.album = discs.albumOf(s.file, track.root);
}

RemoteControl::State stateOf(const Form1& form, DiscTracks& discs) {
    const MediaEngine& e = form.WMP1();
    Steps steps;
    RemoteControl::State s;
    switch (steps.value([&] { return e.playState(); }, -1)) {
    case MediaEngine::Playing:
        s.status = RemoteControl::Status::Playing;
        break;
    case MediaEngine::Paused:
        s.status = RemoteControl::Status::Paused;
        break;
    default:
        break;
    }
    const bool loaded =
        steps.value([&] { return e.readyState(); }, -1) == MediaEngine::ReadyComplete;
    if (loaded) {
        s.file = steps.value([&] { return e.fileName(); }, QString());
        s.length = steps.value([&] { return e.duration(); }, 0.0);
        if (!s.file.isEmpty()) describeMedia(form, discs, s);
    }
    s.volume = steps.value([&] { return e.volume(); }, 0);
    s.rate = steps.value([&] { return e.speed(); }, 1.0);
    const auto offers = [&form](commands::Remote ability) {
        return commands::remoteItem(form.menu, ability)->isEnabled();
    };
    // Play and Pause act while the Action menu offers either: what plays, or may play again.
    s.canPlay = s.canPause = offers(commands::Remote::Play) || offers(commands::Remote::Pause);
    s.canSeek = loaded && s.length > 0;
    const bool open = !s.file.isEmpty();
    s.canGoNext = offers(commands::Remote::Next);
    s.canGoPrevious = offers(commands::Remote::Previous);
    s.fullScreen = steps.value([&] { return e.displaySize(); }, -1) == MediaEngine::SizeFullScreen;
    s.canSetFullScreen = open && steps.value([&] { return e.hasVideo(); }, false);
    return s;
}

} // namespace

RemoteControl remoteControlFor(Form1& form, std::function<void()> changed) {
    RemoteControl c;
    c.identity = productName();
    c.desktopEntry = QStringLiteral("orvane-player");
    c.mimeTypes = QString::fromLatin1(ORVANE_MIME_TYPES).split(u' ', Qt::SkipEmptyParts);
    c.state = [&form, discs = std::make_shared<DiscTracks>(std::move(changed))] {
        return stateOf(form, *discs);
    };
    c.position = [&form] { return Steps().value([&] { return form.WMP1().position(); }, 0.0); };
    // A disabled item ignores its trigger, as it ignores a click.
    const auto through = [&form](commands::Remote ability) {
        QAction* item = commands::remoteItem(form.menu, ability);
        return [item] { item->trigger(); };
    };
    c.play = through(commands::Remote::Play);
    c.pause = through(commands::Remote::Pause);
    c.stop = through(commands::Remote::Stop);
    c.quit = through(commands::Remote::Quit);
    c.next = through(commands::Remote::Next);
    c.previous = through(commands::Remote::Previous);
    c.raise = [&form] {
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        form.show();
        form.raise();
        form.activateWindow();
    };
    c.seekTo = [&form](double s) { tryStep([&] { form.WMP1().seekTo(s); }); };
    c.seekBy = [&form](double d) { tryStep([&] { form.WMP1().seekBy(d); }); };
    c.setVolume = [&form](int percent) { tryStep([&] { form.WMP1().setVolume(percent); }); };
    c.minimumRate = MediaEngine::kMinSpeed;
    c.maximumRate = MediaEngine::kMaxSpeed;
    c.setRate = [&form](double factor) { tryStep([&] { form.WMP1().setSpeed(factor); }); };
    auto* opener = new RemoteOpener(form);
    c.openFile = [opener](const QString& path) { opener->request(path); };
    // Into full screen as Size > Full Screen goes, out of it as Esc leaves it.
    c.setFullScreen = [&form](bool on) {
        if (!on)
            tryStep([&] { form.WMP1().setDisplaySize(MediaEngine::SizeDefault); });
        else if (form.WMP1().displaySize() != MediaEngine::SizeFullScreen)
            commands::remoteItem(form.menu, commands::Remote::FullScreen)->trigger();
    };
    return c;
}
