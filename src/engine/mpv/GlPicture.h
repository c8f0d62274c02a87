#pragma once

#include <QOpenGLTextureBlitter>
#include <QOpenGLWidget>

class GlFrames;

// The picture on the OpenGL path: shows the frames mpv draws (GlFrames) over the whole of
// the view it lies on, black while there is none. It takes no input: the pointer, the wheel
// and the keys reach the view beneath, as on the software path.
class GlPicture final : public QOpenGLWidget {
    Q_OBJECT
public:
    GlPicture(GlFrames& frames, QWidget* view);
    ~GlPicture() override;

    // On: shows the frames; off: black.
    void setShowsPicture(bool on);
    bool showsPicture() const { return showsPicture_; }

protected:
    void initializeGL() override;
    void paintGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void releaseGl();

    GlFrames& frames_;
    QOpenGLTextureBlitter blitter_;
    bool showsPicture_ = false;
};
