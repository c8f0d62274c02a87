#include "TrackStrip.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QMouseEvent>

namespace {

QString slotCaption(int i) {
    return i == 9 ? QStringLiteral("---") : QString::number(i + 1);
}

void paintBackground(QWidget* w, const QColor& colour) {
    // The quiet refresh empties an empty strip every second: repaint only on a change.
    if (w->autoFillBackground() && w->palette().color(QPalette::Window) == colour) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TrackStrip::TrackStrip(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setToolTip(tr(" Play List "));
    setMouseTracking(true);
    QFont small = font();
    small.setPointSizeF(7.5);
    for (int i = 0; i < kSlots; ++i) {
        auto* label = new QLabel(slotCaption(i), this);
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(twips::rect(180 + 390 * i, 150, 375, 225));
        label->setFont(small);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        labels_[i] = label;

        auto* button = new QPushButton(slotCaption(i), this);
        button->setGeometry(twips::rect(180 + 390 * i, 150, 380, 220));
        button->setFont(small);
        button->setFlat(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(tr(" Play List "));
        button->setEnabled(false);
        button->installEventFilter(this);
        buttons_[i] = button;
        setSlotColour(i, buttonFace());
    }
}

QColor TrackStrip::yellow() {
    return QColor(0xFF, 0xFF, 0x00);
}

QColor TrackStrip::buttonFace() {
    return QPalette().color(QPalette::Button);
}

void TrackStrip::setBorder(int slot, bool on) {
    labels_.at(slot)->setFrameShape(on ? QFrame::Box : QFrame::NoFrame);
}

bool TrackStrip::border(int slot) const {
    return labels_.at(slot)->frameShape() == QFrame::Box;
}

void TrackStrip::setSlotColour(int slot, const QColor& colour) {
    paintBackground(buttons_.at(slot), colour);
    paintBackground(labels_.at(slot), colour);
}

void TrackStrip::setLabelColour(int slot, const QColor& colour) {
    paintBackground(labels_.at(slot), colour);
}

void TrackStrip::setSlotToolTip(int slot, const QString& tip) {
    if (buttons_.at(slot)->toolTip() != tip) buttons_.at(slot)->setToolTip(tip);
    if (labels_.at(slot)->toolTip() != tip) labels_.at(slot)->setToolTip(tip);
}

void TrackStrip::hideButtons() {
    for (auto* b : buttons_)
        if (!b->isHidden()) b->hide();
}

bool TrackStrip::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < kSlots; ++i) {
        if (watched == labels_[i]) {
            // A disabled label takes no mouse input: the move belongs to the frame. An enabled
            // label keeps its move, which would otherwise go on to the frame and hide the
            // button it has just shown.
            if (event->type() == QEvent::MouseMove) {
                if (!labels_[i]->isEnabled()) {
                    Q_EMIT stripHovered();
                    return false;
                }
                Q_EMIT labelHovered(i);
                return true;
            }
            return false;
        }
        if (watched == buttons_[i] && event->type() == QEvent::MouseButtonPress) {
            // Any mouse button presses a slot; the button has no click handling of its own.
            Q_EMIT slotPressed(i);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void TrackStrip::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT stripHovered();
    QFrame::mouseMoveEvent(event);
}
