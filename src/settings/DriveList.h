#pragma once

#include <QComboBox>

// The Options dialog's drive list. Drive roots on Linux can be long (image paths, mount
// points), so the list keeps its width: each root shows whole or elided in the middle, and
// its whole text is the tooltip. The items keep the roots themselves, as the player reads them.
class DriveList : public QComboBox {
public:
    explicit DriveList(QWidget* parent);

    // The chosen root as it is drawn in the list's width.
    QString shownText() const;

    void showPopup() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setItemToolTips(int first, int last);
    QRect textRect() const;
};
