// The engine's picture: which view and drawing path shows the frames, and the layout and
// display size that the picture's area follows.
#include "EngineChrome.h"
#include "EngineSizing.h"
#include "GlPicture.h"
#include "MpvEngine.h"
#include "MpvSession.h"
#include "ShmPicture.h"
#include "VideoView.h"
#include "platform/Failure.h"

#include <QCursor>
#include <QPainter>
#include <QWindow>

VideoView* MpvEngine::activeView() const {
    return displaySize_ == SizeFullScreen && fullView_->isVisible() ? fullView_.get() : view_;
}

void MpvEngine::renderFrame() {
    if (!core_.session->frameDue()) return;

    VideoView* target = activeView();
    const QWindow* window = target->window()->windowHandle();
    if (!core_.started || !target->isVisible() || target->size().isEmpty() || !window ||
        !window->isExposed()) {
        // Nothing to show it on (or it is a replaced file's).
        core_.session->skipFrame();
        return;
    }
    showPictureOn(target);
    // Paused, a new frame is a frame step's (or the same one drawn again): the position is
    // the frame's.
    if (playState_ == Paused) position_.refresh();
}

GlPicture* MpvEngine::glPicture(const VideoView* view) const {
    return view == view_ ? glPicture_ : glFullPicture_;
}

void MpvEngine::showPictureOn(VideoView* target) {
    if (GlPicture* picture = glPicture(target)) {
        // Drawn now, at the size of the picture's pixels, and shown when the picture paints.
        const QSize pixels = (QSizeF(picture->size()) * picture->devicePixelRatioF()).toSize();
        if (!core_.session->renderGl(pixels)) return;
        for (VideoView* v : {view_, fullView_.get()})
            glPicture(v)->setShowsPicture(v == target);
        picture->update();
        return;
    }
    if (ShmPicture* picture = shmPicture(target)) {
        for (VideoView* v : {view_, fullView_.get()})
            if (ShmPicture* p = shmPicture(v)) p->setShowsPicture(v == target);
        picture->draw();
        if (picture->usable()) return;
    }
    for (VideoView* v : {view_, fullView_.get()})
        v->setShowsPicture(v == target);
    // The view draws the frame when it paints (MpvSession::renderInto).
    target->update();
}

ShmPicture* MpvEngine::shmPicture(const VideoView* view) const {
    ShmPicture* picture = view == view_ ? shmPicture_ : shmFullPicture_;
    return picture && picture->usable() ? picture : nullptr;
}

void MpvEngine::clearFrame() {
    view_->setShowsPicture(false);
    fullView_->setShowsPicture(false);
    for (GlPicture* p : {glPicture_, glFullPicture_})
        if (p) p->setShowsPicture(false);
    for (ShmPicture* p : {shmPicture_, shmFullPicture_})
        if (p) p->setShowsPicture(false);
}

// --- layout ---

engine_sizing::Inputs MpvEngine::sizingInputs() const {
    engine_sizing::Inputs in;
    in.sized = core_.sized;
    in.video = core_.videoSize;
    in.displaySize = displaySize_;
    in.highResolutionStill = highResolutionStill_;
    in.border = static_cast<int>(longOption(OptVideoBorder));
    in.limit = sizeLimit_;
    in.barsHeight = chrome_->barsHeight();
    return in;
}

void MpvEngine::relayout() {
    if (boolOption(OptAutoSize)) setFixedSize(engine_sizing::engineSize(sizingInputs()));
    layoutChildren();
}

void MpvEngine::layoutChildren() {
    const int barsTop = chrome_->placeBars(width(), height());
    view_->setGeometry(
        engine_sizing::pictureRect(sizingInputs(), size(), barsTop, boolOption(OptAutoSize)));
    update();
}

QRect MpvEngine::pictureRect() const {
    return view_->geometry();
}

void MpvEngine::resizeEvent(QResizeEvent* event) {
    MediaEngine::resizeEvent(event);
    layoutChildren();
}

void MpvEngine::paintEvent(QPaintEvent*) {
    // Only the border around the picture is ours to paint; the bars paint themselves.
    const int border = static_cast<int>(longOption(OptVideoBorder));
    if (border > 0)
        QPainter(this).fillRect(view_->geometry().adjusted(-border, -border, border, border),
                                Qt::black);
}

void MpvEngine::setDisplaySize(int size) {
    if (size < SizeDefault || size > SizeFullScreen)
        throw Failure(tr("The display size %1 is not one of 0 to 3.").arg(size));
    const bool changed = size != displaySize_;
    displaySize_ = size;
    relayout();
    updateFullScreenWindow();
    core_.session->requestFrame();
    if (changed) Q_EMIT displaySizeChanged(size);
}

void MpvEngine::setSizeLimit(QSize room) {
    if (room == sizeLimit_) return;
    sizeLimit_ = room;
    relayout();
}

void MpvEngine::updateFullScreenWindow() {
    if (displaySize_ == SizeFullScreen && core_.sized) {
        if (!fullView_->isVisible()) {
            fullView_->showFullScreen();
            fullView_->activateWindow();
            fullView_->setFocus();
        }
    } else if (fullView_->isVisible()) {
        fullView_->hide();
    }
    core_.session->requestFrame();
}

void MpvEngine::showOnPicture(const QString& text) {
    if (hasVideo()) {
        note_.show(text);
    } else {
        note_.hide();
        chrome_->showNotice(text, QString());
    }
}

void MpvEngine::setLoopPoints(LoopPoints points) {
    controls_.setLoopPoints(points);
    // mpv loops only when B lies ahead as it is set; a B just behind (the position shown
    // trails playback a little) has been reached already, so playback goes back to A now.
    if (points.a >= 0 && points.b >= 0 && controls_.pastLoopEnd()) position_.seekTo(points.a);
}

void MpvEngine::stepFrame(int direction) {
    if (!hasVideo() || core_.readyState != ReadyComplete) return;
    pause();
    controls_.stepFrame(direction);
}
