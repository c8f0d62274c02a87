#include "RemoteWiring.h"

#include "Form1.h"

#include "core/Product.h"
#include "platform/MediaEngine.h"
#include "platform/Steps.h"

namespace {

RemoteControl::State stateOf(const Form1& form) {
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
    }
    s.volume = steps.value([&] { return e.volume(); }, 0);
    const MainMenu& m = form.menu;
    // Play and Pause act while the Action menu offers either: what plays, or may play again.
    s.canPlay = s.canPause = m.mnuRun->isEnabled() || m.mnuPause->isEnabled();
    s.canSeek = loaded && s.length > 0;
    const bool open = !s.file.isEmpty();
    s.canGoNext = m.mnuNextTrack->isEnabled();
    s.canGoPrevious = m.mnuPrevTrack->isEnabled();
    s.fullScreen = steps.value([&] { return e.displaySize(); }, -1) == MediaEngine::SizeFullScreen;
    s.canSetFullScreen = open && steps.value([&] { return e.hasVideo(); }, false);
    return s;
}

} // namespace

RemoteControl remoteControlFor(Form1& form) {
    RemoteControl c;
    c.identity = productName();
    c.desktopEntry = QStringLiteral("orvane-player");
    c.mimeTypes = QString::fromLatin1(ORVANE_MIME_TYPES).split(u' ', Qt::SkipEmptyParts);
    c.state = [&form] { return stateOf(form); };
    c.position = [&form] { return Steps().value([&] { return form.WMP1().position(); }, 0.0); };
    const MainMenu& m = form.menu;
    // A disabled item ignores its trigger, as it ignores a click.
    c.play = [&m] { m.mnuRun->trigger(); };
    c.pause = [&m] { m.mnuPause->trigger(); };
    c.stop = [&m] { m.mnuStop->trigger(); };
    c.quit = [&m] { m.mnuExit->trigger(); };
    c.next = [&m] { m.mnuNextTrack->trigger(); };
    c.previous = [&m] { m.mnuPrevTrack->trigger(); };
    c.raise = [&form] {
        form.setWindowState(form.windowState() & ~Qt::WindowMinimized);
        form.show();
        form.raise();
        form.activateWindow();
    };
    c.seekTo = [&form](double s) { tryStep([&] { form.WMP1().seekTo(s); }); };
    c.seekBy = [&form](double d) { tryStep([&] { form.WMP1().seekBy(d); }); };
    c.setVolume = [&form](int percent) { tryStep([&] { form.WMP1().setVolume(percent); }); };
    c.openFile = [&form](const QString& path) { tryStep([&] { form.PlayOutsideFile(path); }); };
    // Into full screen as Size > Full Screen goes, out of it as Esc leaves it.
    c.setFullScreen = [&form](bool on) {
        if (on)
            form.menu.mnuFullScreen->trigger();
        else
            tryStep([&] { form.WMP1().setDisplaySize(MediaEngine::SizeDefault); });
    };
    return c;
}
