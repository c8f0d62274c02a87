#include "TrackStrip.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace {

// A slot's label, which shows where the keyboard's focus is while the keyboard owns it.
class SlotLabel : public QLabel {
public:
    using QLabel::QLabel;
    // The focus came by Tab or the arrow keys, not by the window passing it on.
    bool keyboard = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        if (!hasFocus() || !keyboard) return;
        QStylePainter painter(this);
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
    }
};

SlotLabel* slotLabel(QLabel* label) {
    return static_cast<SlotLabel*>(label);
}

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

// Tells whether a Tab or Shift+Tab is being handled. The window also moves the focus along
// by itself when the widget holding it is hidden or disabled, and at activation: a slot that
// gets the focus that way must leave Space and the arrows to the window's own keys.
class TrackStrip::TabKeys : public QObject {
public:
    explicit TabKeys(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }
    bool pressing() const { return pressing_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                pressing_ = true;
                QMetaObject::invokeMethod(
                    this, [this] { pressing_ = false; }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool pressing_ = false;
};

TrackStrip::TrackStrip(QWidget* parent) : QFrame(parent), tabKeys_(new TabKeys(this)) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Sunken);
    setToolTip(tr(" Play List "));
    setMouseTracking(true);
    QFont small = font();
    small.setPointSizeF(7.5);
    for (int i = 0; i < kSlots; ++i) {
        auto* label = new SlotLabel(slotCaption(i), this);
        label->setAlignment(Qt::AlignCenter);
        // Reached by Tab, never by a click: a click on the strip leaves the keys to the window.
        label->setFocusPolicy(Qt::TabFocus);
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

void TrackStrip::setSlotName(int slot, const QString& name) {
    if (labels_.at(slot)->accessibleName() != name) labels_.at(slot)->setAccessibleName(name);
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
            if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
                slotLabel(labels_[i])->keyboard =
                    event->type() == QEvent::FocusIn && (movingFocus_ || tabKeys_->pressing());
                labels_[i]->update();
                return false;
            }
            return slotKey(i, event);
        }
        if (watched == buttons_[i] && event->type() == QEvent::MouseButtonPress) {
            // Any mouse button presses a slot; the button has no click handling of its own.
            Q_EMIT slotPressed(i);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

bool TrackStrip::slotKey(int slot, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!slotLabel(labels_[slot])->keyboard || (key->modifiers() & ~Qt::KeypadModifier))
        return false;
    int move = 0;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        break;
    case Qt::Key_Left:
        move = -1;
        break;
    case Qt::Key_Right:
        move = 1;
        break;
    default:
        return false;
    }
    // On a slot these keys are the slot's, not the window's seek and play keys.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (move == 0) {
        Q_EMIT slotPressed(slot);
        return true;
    }
    for (int i = slot + move; i >= 0 && i < kSlots; i += move) {
        if (labels_[i]->isEnabled()) {
            movingFocus_ = true;
            labels_[i]->setFocus(Qt::TabFocusReason);
            movingFocus_ = false;
            break;
        }
    }
    return true;
}

void TrackStrip::mouseMoveEvent(QMouseEvent* event) {
    Q_EMIT stripHovered();
    QFrame::mouseMoveEvent(event);
}
