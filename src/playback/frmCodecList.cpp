#include "frmCodecList.h"

#include "core/Product.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

frmCodecList::frmCodecList(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(productName() + tr(" : Download Codec"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips::size(6255, 3735));
    // The layout was drawn for an 8 pt dialog font; larger system fonts would clip the label.
    QFont small = font();
    small.setPointSizeF(8);
    setFont(small);

    Label1_ =
        new QLabel(tr("Following is the list of CODECs (Media Driver Files), you need to download "
                      "and install from the listed download locations, in order to play this type "
                      "of media."),
                   this);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setGeometry(twips::rect(187, 60, 5880, 390));
    // In a larger system font the label needs more lines: it grows and the list moves down.
    Label1_->setFixedHeight(std::max(Label1_->height(), Label1_->heightForWidth(Label1_->width())));

    txtList_ = new QPlainTextEdit(this);
    txtList_->setReadOnly(true);
    txtList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QRect list = twips::rect(82, 555, 6090, 2655);
    const int below = Label1_->geometry().bottom() + 4;
    if (below > list.top()) list.setTop(below);
    txtList_->setGeometry(list);

    cmdCancel_ = new QPushButton(tr("&Close"), this);
    cmdCancel_->setGeometry(twips::rect(2542, 3285, 1171, 345));
    cmdCancel_->setAutoDefault(false);
    // Esc rejects the dialog, which closes it just as the Close button does.
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

QString frmCodecList::listText(const QString& entries) {
    return tr("To play this file your system needs the following codecs to be installed : ") +
           QStringLiteral("\r\n") + entries;
}

void frmCodecList::setList(const QString& text) {
    list_ = text;
    txtList_->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    txtList_->update();
}
