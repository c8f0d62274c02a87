#include "frmOptions.h"

#include "DriveList.h"
#include "PreferenceStore.h"
#include "core/DriveListModel.h"
#include "core/Preferences.h"
#include "core/Product.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace {

// "MS Sans Serif" 9.75 pt stands for the system UI font at that size.
QFont dialogFont(const QWidget* w) {
    QFont f = w->font();
    f.setPointSizeF(9.75);
    return f;
}

// A control as wide as its caption needs in the user's language where the design's width is
// less; the dialog widens for it below.
void fitCaption(QWidget* control) {
    control->resize(std::max(control->width(), control->sizeHint().width()), control->height());
}

} // namespace

namespace {
constexpr Preferences::Name kBoxes[] = {Preferences::AutoPlay, Preferences::ContinousPlay,
                                        Preferences::LoopPlay};
} // namespace

frmOptions::frmOptions(QWidget* owner, Preferences& preferences, DriveListModel& drives)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      preferences_(preferences), drives_(drives) {
    setWindowTitle(productName() + tr(" : Options"));
    setModal(true);
    const QFont font = dialogFont(this);

    auto* label = new QLabel(tr("By default use this Drive to play media :"), this);
    label->setFont(font);
    label->move(twips::toPixels(330), twips::toPixels(210));
    label->adjustSize();

    cbDrives_ = new DriveList(this);
    cbDrives_->setFont(font);
    // Drive roots on Linux are longer than a letter and a colon: room for the short ones
    // (/dev/sr0, /home) whole; longer ones are elided.
    cbDrives_->setMinimumContentsLength(12);

    const char* captions[] = {QT_TR_NOOP("&AutoPlay On Start"),
                              QT_TR_NOOP("&Continous Tracks/Fles Play"), QT_TR_NOOP("&Play Loop")};
    const int tops[] = {660, 990, 1320};
    for (int i = 0; i < 3; ++i) {
        chks_[i] = new QCheckBox(tr(captions[i]), this);
        chks_[i]->setFont(font);
        chks_[i]->setGeometry(twips::rect(893, tops[i], 3225, 240));
        fitCaption(chks_[i]);
        chks_[i]->setChecked(preferences_.isOn(kBoxes[i]));
        // A click takes effect at once, whether the dialog is then left by OK or Cancel.
        connect(chks_[i], &QCheckBox::toggled, this,
                [this, i](bool on) { preferences_.setValue(kBoxes[i], on ? 1 : 0); });
    }
    // Taking files up where they were left: not a preference of the three above, so it is
    // stored as soon as it changes rather than with them by OK.
    chkResume_ = new QCheckBox(tr("&Resume where playback was left"), this);
    chkResume_->setFont(font);
    chkResume_->setGeometry(twips::rect(893, 1620, 3960, 240));
    fitCaption(chkResume_);
    chkResume_->setChecked(preferences_.isOn(Preferences::Resume));
    connect(chkResume_, &QCheckBox::toggled, this, [this](bool on) {
        preferences_.setValue(Preferences::Resume, on ? 1 : 0);
        PreferenceStore::storeOne(Preferences::Resume,
                                  on ? QStringLiteral("1") : QStringLiteral("0"));
    });
    connect(&preferences_, &Preferences::valueChanged, this,
            [this](Preferences::Name name, int value) {
                for (int i = 0; i < 3; ++i)
                    if (kBoxes[i] == name) chks_[i]->setChecked(value == 1);
                if (name == Preferences::Resume) chkResume_->setChecked(value == 1);
            });

    cmdOK_ = new QPushButton(tr("&Ok"), this);
    cmdOK_->setGeometry(twips::rect(1065, 1920, 1171, 345));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(tr("&Cancel"), this);
    cmdCancel_->setGeometry(twips::rect(2775, 1920, 1171, 345));
    for (QPushButton* button : {cmdOK_, cmdCancel_})
        fitCaption(button);

    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        Update_Values();
        hide();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::hide);

    showDrives();
    connect(&drives_, &DriveListModel::entriesChanged, this, &frmOptions::showDrives);
    connect(&drives_, &DriveListModel::selectedChanged, this, [this](int index) {
        const QSignalBlocker quiet(cbDrives_);
        cbDrives_->setCurrentIndex(index);
    });
    connect(cbDrives_, &QComboBox::currentIndexChanged, this,
            [this](int index) { drives_.select(index); });

    // The drive list sits right of the label; the dialog widens with it if it must, once.
    const int labelRight = label->x() + label->width();
    cbDrives_->move(std::max(twips::toPixels(3870), labelRight + 6), twips::toPixels(150));
    cbDrives_->resize(std::max(twips::toPixels(795), cbDrives_->sizeHint().width()),
                      cbDrives_->sizeHint().height());
    const QSize design = twips::size(5010, 2475);
    int width = std::max({design.width(), cbDrives_->x() + cbDrives_->width() + 12,
                          cmdCancel_->x() + cmdCancel_->width() + 12});
    for (QCheckBox* box : {chks_[0], chks_[1], chks_[2], chkResume_})
        width = std::max(width, box->x() + box->width() + 12);
    setFixedSize(width, design.height());
}

void frmOptions::showDrives() {
    const QSignalBlocker quiet(cbDrives_);
    cbDrives_->clear();
    // Each item keeps its CD mark as item data: 1 for a CD-ROM drive, 0 for any other.
    for (const DriveListModel::Entry& e : drives_.entries())
        cbDrives_->addItem(e.root, e.cdRom ? 1 : 0);
    cbDrives_->setCurrentIndex(drives_.selected());
}

int frmOptions::chks(int i) const {
    return preferences_.value(kBoxes[i]);
}

void frmOptions::setChks(int i, int value) {
    preferences_.setValue(kBoxes[i], value == 1 ? 1 : 0);
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    // Esc presses Cancel: the dialog is left only through its buttons, never rejected.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::Update_Values() {
    PreferenceStore::store(preferences_, drives_.selectedRoot());
    drives_.choose(drives_.selected());
}
