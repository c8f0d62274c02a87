#include "Form2.h"

#include "platform/Twips.h"

#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>

Form2::Form2(QWidget* owner, QString& refFile)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      refFile_(refFile) {
    setWindowTitle(tr("More CD Tracks List"));
    setAttribute(Qt::WA_DeleteOnClose);
    setSizeGripEnabled(true);

    list_ = new QListWidget(this);
    list_->setSortingEnabled(true);
    list_->setGeometry(twips::rect(10, 10, 1920, 1815));

    frame_ = new QFrame(this);
    frame_->setFrameShape(QFrame::NoFrame);
    frame_->setGeometry(twips::rect(150, 1875, 1650, 540));
    ok_ = new QPushButton(tr("&Ok"), frame_);
    ok_->setGeometry(twips::rect(45, 150, 750, 350));
    ok_->setDefault(true);
    cancel_ = new QPushButton(tr("&Cancel"), frame_);
    cancel_->setGeometry(twips::rect(840, 150, 750, 350));

    connect(ok_, &QPushButton::clicked, this, &Form2::choose);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        list_->setCurrentItem(item);
        ok_->click();
    });

    resize(twips::size(2280, 2445));
    setMinimumSize(twips::size(kMinWidth, kMinHeight));
}

void Form2::choose() {
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    refFile_ = selected.isEmpty() ? QString() : selected.first()->text();
    accept();
}

void Form2::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (isMinimized()) return;
    // The minimum size keeps the dialog from going smaller; the list fills the width and
    // the buttons stay centred at the bottom.
    const double innerWidth = twips::fromPixels(width());
    const double innerHeight = twips::fromPixels(height());
    const double frameHeight = 540, frameWidth = 1650;
    list_->setFixedWidth(twips::toPixels(innerWidth - 10));
    const double frameTop = innerHeight - frameHeight - 40;
    const long half = static_cast<long>(std::lround(innerWidth)) / 2 -
                      static_cast<long>(std::lround(frameWidth)) / 2;
    frame_->move(twips::toPixels(static_cast<double>(half)), twips::toPixels(frameTop));
    list_->setFixedHeight(twips::toPixels(frameTop - 15));
}
