#include "GlPicture.h"

#include "GlFrames.h"

#include <QEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

GlPicture::GlPicture(GlFrames& frames, QWidget* view) : QOpenGLWidget(view), frames_(frames) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    view->installEventFilter(this);
}

GlPicture::~GlPicture() {
    releaseGl();
}

void GlPicture::setShowsPicture(bool on) {
    if (on == showsPicture_) return;
    showsPicture_ = on;
    update();
}

void GlPicture::initializeGL() {
    // The blitter belongs to this widget's context, which stays as long as the widget: the
    // widget never moves to another window (whose context would be another).
    blitter_.create();
}

void GlPicture::releaseGl() {
    if (!blitter_.isCreated()) return;
    makeCurrent();
    blitter_.destroy();
    doneCurrent();
}

void GlPicture::paintGL() {
    QOpenGLFunctions* f = context()->functions();
    f->glClearColor(0, 0, 0, 1);
    f->glClear(GL_COLOR_BUFFER_BIT);
    const unsigned texture = frames_.texture();
    if (!showsPicture_ || texture == 0 || !blitter_.isCreated()) return;
    frames_.waitForFrame();
    blitter_.bind();
    // The whole viewport: the frame was drawn at the view's size.
    blitter_.blit(texture, QMatrix4x4(), QOpenGLTextureBlitter::OriginTopLeft);
    blitter_.release();
}

bool GlPicture::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QOpenGLWidget::eventFilter(watched, event);
}
