#include "PictureNote.h"

#include "MpvCore.h"
#include "MpvSession.h"

namespace {
// Our overlay's number among mpv's; the engine draws no other.
constexpr const char* kOverlayId = "1";
// Sizes are in units of a picture 720 high, whatever its real size.
constexpr const char* kHeight = "720";
} // namespace

PictureNote::PictureNote(MpvCore& core) : core_(core) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &core.engine, [this] { fade(); });
}

QByteArray PictureNote::assEvent(const QString& text, int alpha) {
    QString shown;
    for (const QChar c : text) {
        if (c == u'{' || c == u'}') shown += u'\\';
        shown += c == u'\n' ? QStringLiteral("\\N") : QString(c);
        // A backslash is kept as it is: a word joiner after it ends any escape it would start.
        if (c == u'\\') shown += QChar(0x2060);
    }
    const QString style = QStringLiteral("{\\an7\\fs44\\bord2\\shad0\\1c&HFFFFFF&\\3c&H000000&"
                                         "\\alpha&H%1&}")
                              .arg(QString::number(alpha, 16).toUpper().rightJustified(2, u'0'));
    return (style + shown).toUtf8();
}

void PictureNote::show(const QString& text) {
    text_ = text;
    faded_ = 0;
    draw();
    timer_.start(kShownMs);
}

void PictureNote::hide() {
    timer_.stop();
    if (text_.isEmpty()) return;
    text_.clear();
    if (core_.session) core_.session->command({"osd-overlay", kOverlayId, "none", ""});
}

void PictureNote::draw() {
    if (!core_.session) return;
    const int alpha = 255 * faded_ / (kFadeSteps + 1);
    core_.session->command({"osd-overlay", kOverlayId, "ass-events", assEvent(text_, alpha), "0",
                            kHeight, "0", "no", "no"});
}

void PictureNote::fade() {
    if (++faded_ > kFadeSteps) {
        hide();
        return;
    }
    draw();
    timer_.start(kFadeStepMs);
}
