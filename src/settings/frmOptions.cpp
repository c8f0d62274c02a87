#include "frmOptions.h"

#include "DriveList.h"
#include "PreferenceSaver.h"
#include "core/Product.h"
#include "modRegistry.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {

// "MS Sans Serif" 9.75 pt stands for the system UI font at that size.
QFont dialogFont(const QWidget* w) {
    QFont f = w->font();
    f.setPointSizeF(9.75);
    return f;
}

const char* const kCheckBoxValues[] = {"AutoPlay", "ContinousPlay", "LoopPlay"};

// A stored text counts by its leading number, as typed by hand: "1" is 1, "0" and words 0.
int leadingNumber(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    const qsizetype start = i;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) ++i;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    qsizetype count = digits();
    if (i < text.size() && text.at(i) == QLatin1Char('.')) {
        ++i;
        count += digits();
    }
    if (count == 0) return 0;
    return static_cast<int>(std::lround(text.mid(start, i - start).toDouble()));
}

} // namespace

frmOptions::frmOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(productName() + QStringLiteral(" : Options"));
    setModal(true);
    const QFont font = dialogFont(this);

    auto* label = new QLabel(QStringLiteral("By default use this Drive to play media :"), this);
    label->setFont(font);
    label->move(twips::toPixels(330), twips::toPixels(210));
    label->adjustSize();

    cbDrives_ = new DriveList(this);
    cbDrives_->setFont(font);
    // Drive roots on Linux are longer than a letter and a colon: room for the short ones
    // (/dev/sr0, /home) whole; longer ones are elided.
    cbDrives_->setMinimumContentsLength(12);

    const char* captions[] = {"&AutoPlay On Start", "&Continous Tracks/Fles Play", "&Play Loop"};
    const int tops[] = {660, 990, 1320};
    for (int i = 0; i < 3; ++i) {
        chks_[i] = new QCheckBox(QString::fromLatin1(captions[i]), this);
        chks_[i]->setFont(font);
        chks_[i]->setGeometry(twips::rect(893, tops[i], 3225, 240));
    }
    chks_[0]->setChecked(true);
    chks_[1]->setChecked(true);

    cmdOK_ = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOK_->setGeometry(twips::rect(1065, 1920, 1171, 345));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel_->setGeometry(twips::rect(2775, 1920, 1171, 345));

    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        Update_Values();
        hide();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, &QWidget::hide);

    // The drive list sits right of the label; the dialog widens with it if it must, once.
    const int labelRight = label->x() + label->width();
    cbDrives_->move(std::max(twips::toPixels(3870), labelRight + 6), twips::toPixels(150));
    cbDrives_->resize(std::max(twips::toPixels(795), cbDrives_->sizeHint().width()),
                      cbDrives_->sizeHint().height());
    const QSize design = twips::size(5010, 2475);
    setFixedSize(std::max(design.width(), cbDrives_->x() + cbDrives_->width() + 12),
                 design.height());
}

int frmOptions::chks(int i) const {
    return chks_.at(i)->isChecked() ? 1 : 0;
}

void frmOptions::setChks(int i, int value) {
    chks_.at(i)->setChecked(value == 1);
}

void frmOptions::keyPressEvent(QKeyEvent* event) {
    // Esc presses Cancel: the dialog is left only through its buttons, never rejected.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmOptions::loadStoredPreferences() {
    using namespace modRegistry;
    for (int i = 0; i < 3; ++i) {
        const QString text = ReadRegString(HKEY_CURRENT_USER, PreferencesKey,
                                           QString::fromLatin1(kCheckBoxValues[i]));
        if (text.isEmpty()) continue;
        // A check box shows 0 or 1 only; any other number keeps the design value.
        const int value = leadingNumber(text);
        if (value == 0 || value == 1) setChks(i, value);
    }
}

void frmOptions::Update_Values() {
    using namespace modRegistry;
    const int selected = cbDrives_->currentIndex();
    const QString names[] = {QStringLiteral("UseDrive"), QString::fromLatin1(kCheckBoxValues[0]),
                             QString::fromLatin1(kCheckBoxValues[1]),
                             QString::fromLatin1(kCheckBoxValues[2])};
    const QString values[] = {selected >= 0 ? cbDrives_->currentText() : QString(),
                              QString::number(chks(0)), QString::number(chks(1)),
                              QString::number(chks(2))};
    PreferenceSaver::Values stored;
    for (int i = 0; i < 4; ++i)
        stored.append({names[i], values[i]});
    PreferenceSaver::instance().store(stored);
    Q_EMIT driveChosen(selected);
}
