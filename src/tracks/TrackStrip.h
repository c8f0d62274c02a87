#pragma once

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

// The play-list strip: ten numbered slots above the picture. Slot i is a label with a
// button of the same caption laid over it; the button shows only while the pointer is on
// the slot, and the label's border marks the current track. The keyboard reaches the filled
// slots too: Tab to the strip, Left and Right along it, Enter or Space presses the slot.
class TrackStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int kSlots = 10;
    static constexpr double kWidthTwips = 4305;

    explicit TrackStrip(QWidget* parent = nullptr);

    QPushButton* Cmd1(int i) const { return buttons_.at(i); }
    QLabel* Lbl1(int i) const { return labels_.at(i); }

    // The colours a slot takes.
    static QColor yellow();
    static QColor buttonFace();

    void setBorder(int slot, bool on);
    bool border(int slot) const;
    void setSlotColour(int slot, const QColor& colour); // button and label
    void setLabelColour(int slot, const QColor& colour);
    void setSlotToolTip(int slot, const QString& tip); // button and label
    // What a screen reader says of the slot ("Track 3, 0.7 MB").
    void setSlotName(int slot, const QString& name);
    void hideButtons();

    // The slot that track index t belongs to: t itself up to 8, slot 9 from the tenth on.
    static int slotOfTrack(int track) { return track > 8 ? 9 : track; }

Q_SIGNALS:
    void labelHovered(int slot);
    void stripHovered();
    void slotPressed(int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A key on a slot that has the focus; false for the keys it leaves to the window.
    bool slotKey(int slot, QEvent* event);
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    class TabKeys;
    TabKeys* tabKeys_; // tells a Tab from the window moving the focus by itself
    bool movingFocus_ = false;
    std::array<QPushButton*, kSlots> buttons_{};
    std::array<QLabel*, kSlots> labels_{};
};
