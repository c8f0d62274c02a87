/*
 * Builds a modal tool dialog holding a sorted list above a frame with OK and Cancel buttons. Every
 * position is given in twips and converted to pixels. OK, or a double-click on an item, writes the
 * first selected item's text into the caller's string and accepts; Cancel rejects and leaves the
 * string untouched. resizeEvent lays the list and the button frame out again on every resize, and
 * the dialog deletes itself when closed.
 */
#include "Form2.h"

#include "platform/Twips.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

Form2::Form2(QWidget* owner, QString& refFile)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      refFile_(refFile) {
    setWindowTitle(tr("More CD Tracks List"));
    // Once the dialog closes it is deleted, so a QPointer holding it becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    list_ = new QListWidget(this);
    // Items are shown sorted by text, not in the order they were added.
    list_->setSortingEnabled(true);
    list_->setGeometry(twips::rect(10, 10, 1920, 1815));

    frame_ = new QFrame(this);
    frame_->setFrameShape(QFrame::NoFrame);
    ok_ = new QPushButton(tr("&Ok"), frame_);
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("&Cancel"), frame_);
    // The designed buttons, each as wide as the wider caption needs where that is more; the
    // frame holding them and the dialog's least width grow with them.
    const QRect okAt = twips::rect(45, 150, 750, 350), cancelAt = twips::rect(840, 150, 750, 350);
    // Example: with okAt 50 px wide and the wider caption needing 80 px, grow is 30. OK widens by
    // 30, Cancel moves right by 30 and widens by 30, and the frame widens by 60.
    const int grow =
        std::max({okAt.width(), ok_->sizeHint().width(), cancel_->sizeHint().width()}) -
        okAt.width();
    ok_->setGeometry(okAt.adjusted(0, 0, grow, 0));
    cancel_->setGeometry(cancelAt.translated(grow, 0).adjusted(0, 0, grow, 0));
    frame_->setGeometry(twips::rect(150, 1875, kFrameWidth, 540).adjusted(0, 0, 2 * grow, 0));

    connect(ok_, &QPushButton::clicked, this, &Form2::choose);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click makes the item current and then clicks OK, so it goes through choose() like a
    // click on OK.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item);
        ok_->click();
    });

    // The least width also leaves 300 twips beside the frame, so widened buttons never get
    // clipped.
    const QSize least(std::max(twips::toPixels(kMinWidth), frame_->width() + twips::toPixels(300)),
                      twips::toPixels(kMinHeight));
    resize(twips::size(2280, 2445).expandedTo(least));
    setMinimumSize(least);
}

void Form2::choose() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // An empty selection writes an empty string.
    refFile_ = selected.isEmpty() ? QString() : selected.first()->text();
    accept();
}

void Form2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Layout is skipped while minimized.
    if (isMinimized()) return;
    // The minimum size keeps the dialog from going smaller; the list fills the width and
    // the buttons stay centred at the bottom.
    const double innerWidth = twips::fromPixels(width());
    const double innerHeight = twips::fromPixels(height());
    const double frameHeight = 540, frameWidth = twips::fromPixels(frame_->width());
    list_->setFixedWidth(twips::toPixels(innerWidth - 10));
    // The frame sits 40 twips above the bottom edge.
    const double frameTop = innerHeight - frameHeight - 40;
    // Both widths are rounded and then halved in integers. Example: a width of 2280 and a frame of
    // 1650 give 1140 - 825 = 315 twips.
    const long half = static_cast<long>(std::lround(innerWidth)) / 2 -
                      static_cast<long>(std::lround(frameWidth)) / 2;
    frame_->move(twips::toPixels(static_cast<double>(half)), twips::toPixels(frameTop));
    // The list ends 15 twips above the frame.
    list_->setFixedHeight(twips::toPixels(frameTop - 15));
}
