#include "DriveList.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QToolTip>

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // The width is the dialog's to give; long roots are elided rather than widening it.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // A plain item delegate elides as its view says; the menu-like one of some styles clips.
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setTextElideMode(Qt::ElideMiddle);
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { setItemToolTips(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& from, const QModelIndex& to) {
                setItemToolTips(from.row(), to.row());
            });
}

void DriveList::setItemToolTips(int first, int last) {
    for (int i = first; i <= last && i < count(); ++i) {
        const QString root = itemText(i);
        // Setting the tooltip changes the item's data again; the same text ends it there.
        if (itemData(i, Qt::ToolTipRole).toString() != root) setItemData(i, root, Qt::ToolTipRole);
    }
}

QRect DriveList::textRect() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                   this);
}

QString DriveList::shownText() const {
    return fontMetrics().elidedText(currentText(), Qt::ElideMiddle, textRect().width() - 2);
}

void DriveList::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool DriveList::event(QEvent* e) {
    if (e->type() == QEvent::ToolTip && currentIndex() >= 0) {
        QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), currentText(), this);
        return true;
    }
    return QComboBox::event(e);
}

void DriveList::showPopup() {
    QComboBox::showPopup();
    // The open list stays as wide as the closed one, inside the dialog; its items elide.
    QWidget* popup = view()->window();
    if (popup->width() > width()) {
        popup->resize(width(), popup->height());
        popup->move(mapToGlobal(QPoint(0, 0)).x(), popup->y());
    }
}
