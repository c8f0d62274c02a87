/*
 * Connects the engine's picture views to user input and mirrors the engine's state in two control
 * bars and a status line. The constructor makes the bars, filters input on both views and routes
 * the bars' signals to engine calls. The engine's owner calls the show* methods to update both
 * bars, applyOptions after option changes, and barsHeight and placeBars for layout. In full screen
 * the pointer and the second bar appear on each move and hide again when pointerTimer_ runs out;
 * the context menu refreshes its items each time it opens.
 */
#include "EngineChrome.h"

#include "ControlBar.h"
#include "MpvCore.h"
#include "MpvSession.h"
#include "SeekBar.h"
#include "StatusLine.h"
#include "VideoView.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

extern "C" {
#include <libavutil/avutil.h>
}

namespace {

// Mouse buttons and modifier keys as the mouseMoved signal reports them.
int buttonCode(Qt::MouseButtons b) {
    // Bits: left 1, right 2, middle 4; left and middle held together give 5.
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}

int shiftCode(Qt::KeyboardModifiers m) {
    // Bits: Shift 1, Control 2, Alt 4; Shift with Alt gives 5.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

EngineChrome::EngineChrome(const MpvCore& core, VideoView* view, VideoView* fullView,
                           bool pictureIsWindow)
    : core_(core), engine_(core.engine), view_(view), fullView_(fullView),
      bar_(new ControlBar(&engine_)), fullBar_(new ControlBar(fullView)),
      status_(new StatusLine(&engine_)) {
    // Each showPointer restarts this timer, so the pointer hides kPointerHideMs after the last
    // move.
    pointerTimer_.setSingleShot(true);
    pointerTimer_.setInterval(kPointerHideMs);
    connect(&pointerTimer_, &QTimer::timeout, this, &EngineChrome::hidePointer);
    // Over the picture it needs a ground of its own.
    fullBar_->setAutoFillBackground(true);
    // Over a picture that is a window of its own, only another window shows.
    if (pictureIsWindow) fullBar_->setAttribute(Qt::WA_NativeWindow);
    // Only showPointer shows it, on the full view's Show event and on moves over it.
    fullBar_->hide();
    noticeTimer_.setSingleShot(true);
    // A notice is cleared after 30 s even if the state text has not changed.
    noticeTimer_.setInterval(30000);
    connect(&noticeTimer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        updateStatus();
    });
    for (VideoView* v : {view_, fullView_})
        v->installEventFilter(this);
    for (ControlBar* bar : {bar_, fullBar_}) {
        connect(bar, &ControlBar::playPauseClicked, this, &EngineChrome::togglePause);
        connect(bar, &ControlBar::stopClicked, this, &EngineChrome::stopIfOpen);
        connect(bar, &ControlBar::seekRequested, this, [this](double s) {
            // A seek asked for in any ready state other than ReadyComplete is dropped.
            if (engine_.readyState() == MediaEngine::ReadyComplete) engine_.seekTo(s);
        });
        connect(bar, &ControlBar::volumeChanged, this,
                [this](int percent) { engine_.setVolume(percent); });
    }
    buildMenu();
}

EngineChrome::~EngineChrome() {
    for (VideoView* v : {view_, fullView_})
        v->removeEventFilter(this);
}

void EngineChrome::togglePause() {
    // With nothing open, neither a button nor a key does anything.
    if (engine_.fileName().isEmpty()) return;
    // Any state but Playing resumes, stopped included.
    engine_.playState() == MediaEngine::Playing ? engine_.pause() : engine_.play();
}

void EngineChrome::stopIfOpen() {
    if (!engine_.fileName().isEmpty()) engine_.stop();
}

void EngineChrome::showTimes(double position, double duration) {
    for (ControlBar* bar : {bar_, fullBar_})
        bar->setTimes(position, duration);
}

void EngineChrome::showChapters(const QList<double>& starts) {
    bar_->setChapters(starts);
}

void EngineChrome::showMediaLoaded(bool loaded) {
    for (ControlBar* bar : {bar_, fullBar_})
        bar->setMediaLoaded(loaded);
}

void EngineChrome::showPlaying(bool playing) {
    for (ControlBar* bar : {bar_, fullBar_})
        bar->setPlaying(playing);
}

void EngineChrome::showVolume(int percent, bool muted) {
    for (ControlBar* bar : {bar_, fullBar_})
        bar->setVolume(percent, muted);
}

void EngineChrome::applyOptions() {
    for (ControlBar* bar : {bar_, fullBar_})
        bar->setPartsShown(engine_.boolOption(MediaEngine::OptPlayPauseButtons),
                           engine_.boolOption(MediaEngine::OptSeekBar),
                           engine_.boolOption(MediaEngine::OptVolumeControl));
    // Without tracking, a view gets MouseMove events only while a button is held.
    const bool tracking = engine_.boolOption(MediaEngine::OptSendMouseMove);
    view_->setMouseTracking(tracking);
    // Full screen always follows the pointer: a move shows it again.
    fullView_->setMouseTracking(true);
    // Without focus the view gets no key presses, so NoFocus turns the keys off on top of the
    // option check in eventFilter.
    view_->setFocusPolicy(engine_.boolOption(MediaEngine::OptKeyboard) ? Qt::ClickFocus
                                                                       : Qt::NoFocus);
}

void EngineChrome::updateStatus() {
    QString text;
    // Loading takes precedence over every other state; with no file, the last error, if any,
    // replaces Ready.
    if (engine_.readyState() == MediaEngine::ReadyLoading) {
        text = tr("Opening...");
    } else if (engine_.fileName().isEmpty()) {
        text = engine_.errorDescription().isEmpty() ? tr("Ready") : engine_.errorDescription();
    } else {
        switch (engine_.playState()) {
        case MediaEngine::Playing:
            text = tr("Playing");
            break;
        case MediaEngine::Paused:
            text = tr("Paused");
            break;
        default:
            text = tr("Stopped");
            break;
        }
    }
    // A notice stays only while the state text is the one it was shown over. For example, one
    // shown over Playing goes away once pausing makes the text Paused.
    if (!notice_.isEmpty() && text == noticeOver_) {
        status_->setText(notice_);
        return;
    }
    // Clearing here also drops a notice whose state has moved on, so it does not come back if that
    // state returns.
    notice_.clear();
    status_->setToolTip(QString());
    status_->setText(text);
}

void EngineChrome::showNotice(const QString& text, const QString& details) {
    // Clearing first makes updateStatus put the plain state text in the line, which is then taken
    // as the text the notice covers.
    notice_.clear();
    updateStatus();
    noticeOver_ = status_->text();
    notice_ = text;
    status_->setToolTip(details);
    noticeTimer_.start();
    // notice_ is now set and the state text matches, so the notice is shown.
    updateStatus();
}

int EngineChrome::barsHeight() const {
    // Must agree with placeBars, which stacks the same two bars when their options are on.
    return (engine_.boolOption(MediaEngine::OptControlBar) ? bar_->sizeHint().height() : 0) +
           (engine_.boolOption(MediaEngine::OptStatusLine) ? status_->sizeHint().height() : 0);
}

int EngineChrome::placeBars(int width, int bottom) {
    const auto place = [&](QWidget* w, bool shown) {
        // A hidden bar takes no height.
        w->setVisible(shown);
        if (!shown) return;
        const int h = w->sizeHint().height();
        bottom -= h;
        w->setGeometry(0, bottom, width, h);
    };
    place(status_, engine_.boolOption(MediaEngine::OptStatusLine));
    place(bar_, engine_.boolOption(MediaEngine::OptControlBar));
    return bottom;
}

// --- input on the picture ---

bool EngineChrome::eventFilter(QObject* watched, QEvent* event) {
    // Events of other objects pass through untouched.
    if (watched != view_ && watched != fullView_) return QObject::eventFilter(watched, event);
    const bool full = watched == fullView_;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // A double click on the full-screen picture always leaves full screen, whatever the
        // option.
        if (full) {
            engine_.setDisplaySize(MediaEngine::SizeDefault);
            return true;
        }
        // In the window it enters full screen only with the option on and core_.sized set;
        // otherwise the event goes on to the view.
        if (engine_.boolOption(MediaEngine::OptDoubleClickFullScreen) && core_.sized) {
            engine_.setDisplaySize(MediaEngine::SizeFullScreen);
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (engine_.boolOption(MediaEngine::OptContextMenu)) {
            popUpMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        break;
    case QEvent::Wheel: {
        // The wheel over the picture is the volume, as in desktop players: a notch a step.
        wheelEighths_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
        // angleDelta counts eighths of a degree, 120 to a notch. Two events of 60 give no step,
        // then one step; -180 gives one step down and keeps -60, since the division truncates
        // toward zero.
        const int notches = wheelEighths_ / 120;
        wheelEighths_ -= notches * 120;
        if (notches != 0) engine_.setVolume(engine_.volume() + notches * MediaEngine::kVolumeStep);
        // Wheel events are consumed even when no whole notch has built up.
        return true;
    }
    case QEvent::Show:
        // Entering full screen shows the pointer and the bar and starts the hide timer.
        if (full) showPointer();
        break;
    case QEvent::Hide:
        // Leaving full screen stops the timer, restores the cursor and hides the bar, so none of
        // them carries over to the next time.
        if (full) {
            pointerTimer_.stop();
            fullView_->unsetCursor();
            fullBar_->hide();
            pointerAt_.reset();
        }
        break;
    case QEvent::Resize:
        if (full) placeFullBar();
        break;
    case QEvent::Leave:
        // A pointer that has left the picture no longer keeps the bar up in hidePointer.
        if (full) pointerAt_.reset();
        break;
    case QEvent::MouseMove:
        if (full) {
            // Moves over the bar come here too, in the picture's terms.
            pointerAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            showPointer();
        }
        // Moves reach the engine's mouseMoved from either view, and only with the option on; in
        // full screen this comes after the pointer is shown.
        if (!engine_.boolOption(MediaEngine::OptSendMouseMove)) break;
        {
            const auto* me = static_cast<QMouseEvent*>(event);
            const QPoint p = me->position().toPoint();
            // Coordinates are in the view's own pixels.
            Q_EMIT engine_.mouseMoved(buttonCode(me->buttons()), shiftCode(me->modifiers()), p.x(),
                                      p.y());
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Esc leaves full screen even with keys off or the media not ready.
        if (full && key == Qt::Key_Escape) {
            engine_.setDisplaySize(MediaEngine::SizeDefault);
            return true;
        }
        // Other keys go on to the view when the option is off or the media is not fully loaded.
        if (!engine_.boolOption(MediaEngine::OptKeyboard) ||
            engine_.readyState() != MediaEngine::ReadyComplete)
            break;
        if (key == Qt::Key_Space) {
            togglePause();
            return true;
        }
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            // One step back or forward per press, kSeekStepSeconds long.
            engine_.seekBy(key == Qt::Key_Left ? -MediaEngine::kSeekStepSeconds
                                               : MediaEngine::kSeekStepSeconds);
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void EngineChrome::showPointer() {
    // A move brings back the cursor that hidePointer blanked.
    fullView_->unsetCursor();
    placeFullBar();
    fullBar_->show();
    // Raised so it stays on top of the view's other children.
    fullBar_->raise();
    pointerTimer_.start();
}

void EngineChrome::hidePointer() {
    // The pointer resting on the bar is about to use it.
    if (fullBar_->isVisible() && pointerAt_ && fullBar_->geometry().contains(*pointerAt_)) {
        pointerTimer_.start();
        return;
    }
    // The cursor stays blank and the bar hidden until the next move or Show.
    fullView_->setCursor(Qt::BlankCursor);
    fullBar_->hide();
}

void EngineChrome::placeFullBar() {
    const int h = fullBar_->sizeHint().height();
    // Spans the full width along the bottom edge; the Resize event calls this again to follow the
    // view.
    fullBar_->setGeometry(0, fullView_->height() - h, fullView_->width(), h);
}

// --- menu and dialogs ---

void EngineChrome::buildMenu() {
    // Made once and parented to the engine; aboutToShow refreshes it before each showing.
    menu_ = new QMenu(&engine_);
    QAction* playPause = menu_->addAction(tr("&Play"));
    connect(playPause, &QAction::triggered, this, &EngineChrome::togglePause);
    QAction* stopAction = menu_->addAction(tr("&Stop"));
    connect(stopAction, &QAction::triggered, this, &EngineChrome::stopIfOpen);
    menu_->addSeparator();
    auto* sizes = new QActionGroup(menu_);
    const QString names[] = {tr("&Default Size"), tr("&Half Size"), tr("D&ouble Size"),
                             tr("&Full Screen")};
    // Each size value also indexes its name in names, and is stored in the action's data for the
    // check marks.
    for (int size = MediaEngine::SizeDefault; size <= MediaEngine::SizeFullScreen; ++size) {
        QAction* a = menu_->addAction(names[size]);
        a->setCheckable(true);
        a->setData(size);
        sizes->addAction(a);
        // size is captured by value, so each action sets its own size.
        connect(a, &QAction::triggered, this, [this, size] { engine_.setDisplaySize(size); });
    }
    menu_->addSeparator();
    QAction* properties = menu_->addAction(tr("P&roperties..."));
    connect(properties, &QAction::triggered, this, &EngineChrome::showProperties);

    connect(menu_, &QMenu::aboutToShow, this, [this, playPause, stopAction, sizes, properties] {
        // The text, the enabled states and the checked size are worked out anew on each opening,
        // since the menu is not told of changes.
        const bool media = !engine_.fileName().isEmpty();
        playPause->setText(engine_.playState() == MediaEngine::Playing ? tr("&Pause")
                                                                       : tr("&Play"));
        playPause->setEnabled(media);
        stopAction->setEnabled(media);
        properties->setEnabled(media);
        for (QAction* a : sizes->actions())
            a->setChecked(a->data().toInt() == engine_.displaySize());
    });
}

void EngineChrome::popUpMenu(const QPoint& globalPos) {
    menu_->popup(globalPos);
}

void EngineChrome::showHelp() {
    const QString text =
        tr("Media Player Help\n\n"
           "Keys on the picture\n"
           "Space: play or pause\n"
           "Left / Right arrow: back or forward %1 seconds\n"
           "Esc or double click: leave full screen\n"
           "Right click: menu\n\n"
           "%2 (client API %3)\n"
           "FFmpeg %4")
            .arg(MediaEngine::kSeekStepSeconds)
            .arg(core_.session->property("mpv-version").toString(), MpvSession::clientApiVersion(),
                 QString::fromUtf8(av_version_info()));
    msgbox::show(&engine_, text, msgbox::Icon::Information);
}

void EngineChrome::showProperties() {
    // There is nothing to show without an open file; the menu item is disabled then too.
    if (engine_.fileName().isEmpty()) return;
    QStringList lines;
    lines << tr("Properties") << QString() << tr("File: %1").arg(engine_.fileName());
    const QSize picture = core_.videoSize;
    // The picture line is left out while the size held in core_ is not valid.
    if (picture.isValid())
        lines << tr("Picture: %1 x %2").arg(picture.width()).arg(picture.height());
    const QString video = core_.session->property("video-codec").toString();
    const QString audio = core_.session->property("audio-codec").toString();
    // A codec line appears only when its property is not empty.
    if (!video.isEmpty()) lines << tr("Video codec: %1").arg(video);
    if (!audio.isEmpty()) lines << tr("Audio codec: %1").arg(audio);
    lines << tr("Length: %1").arg(text::clock(engine_.duration()));
    msgbox::show(&engine_, lines.join(QLatin1Char('\n')), msgbox::Icon::None);
}
