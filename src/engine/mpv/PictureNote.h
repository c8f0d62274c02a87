#pragma once

#include <QString>
#include <QTimer>

struct MpvCore;

// A short note drawn by mpv over the picture (an OSD overlay), so that it shows on every
// drawing path and in full screen alike: it stays a moment, fades out and goes.
class PictureNote {
public:
    static constexpr int kShownMs = 1600;
    static constexpr int kFadeSteps = 4;
    static constexpr int kFadeStepMs = 90;

    explicit PictureNote(MpvCore& core);

    void show(const QString& text);
    void hide();
    // The note over the picture now; "" when none.
    QString text() const { return text_; }

    // The note as mpv's subtitle renderer reads it: the text taken literally, drawn at
    // `alpha` (0 opaque, 255 clear).
    static QByteArray assEvent(const QString& text, int alpha);

private:
    void draw();
    void fade();

    MpvCore& core_;
    QTimer timer_;
    QString text_;
    int faded_ = 0; // fade steps done
};
