#include "frmAbout.h"

#include "about/AppIcon.h"
#include "core/Product.h"
#include "platform/FileLookup.h"
#include "platform/MessageBox.h"
#include "platform/Paths.h"
#include "platform/Steps.h"
#include "platform/Twips.h"
#include "settings/PreferenceStore.h"
#include "settings/modRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

const QString kWebAddress = QStringLiteral("https://orvane.example.org");
const char* const kSysInfoUnavailable =
    QT_TRANSLATE_NOOP("frmAbout", "System Information Is Unavailable At This Time");

frmAbout::LinkOpener& linkOpener() {
    static frmAbout::LinkOpener opener;
    return opener;
}

// "MS Sans Serif" at a size stands for the system UI font at that size.
QFont uiFont(double points, bool bold) {
    QFont f = QApplication::font();
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The revision is the third part of the version text; the build defines no number for it.
int revisionNumber() {
    return QStringLiteral(ORVANE_VERSION).section(QLatin1Char('.'), 2, 2).toInt();
}

QLabel* textLabel(QWidget* parent, const QString& text, double left, double top) {
    auto* label = new QLabel(text, parent);
    label->move(twips::toPixels(left), twips::toPixels(top));
    label->adjustSize();
    return label;
}

} // namespace

frmAbout::frmAbout(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setWindowTitle(productName());
    setModal(true);
    // The design's form font; the controls below name their own where they differ.
    setFont(uiFont(8.25, false));
    buildControls();
    load(owner);
}

frmAbout::~frmAbout() {
    // Released without being closed (its owner went first): the close rule still holds.
    storeShowAboutWindow();
}

void frmAbout::buildControls() {
    const QIcon icon = appIcon();
    picIcon_ = new QLabel(this);
    picIcon_->setPixmap(icon.pixmap(twips::size(540, 540)));
    picIcon_->move(twips::toPixels(180), twips::toPixels(105));
    picIcon_->adjustSize();

    lblTitle_ = new QLabel(productName(), this);
    lblTitle_->setFont(uiFont(18, true));
    lblTitle_->move(twips::toPixels(870), twips::toPixels(105));
    lblTitle_->adjustSize();

    lblVersion_ = textLabel(this, QString(), 3030, 555);
    lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignTop);

    const QFont bold = uiFont(8.25, true);
    lblDescription_[0] = textLabel(this, tr("\u00A9 2024 The Orvane team"), 870, 900);
    lblDescription_[1] = textLabel(this, tr("Made in Leeds, England"), 870, 1140);
    lblEmail_ = textLabel(this, kWebAddress, 870, 1395);
    for (QLabel* label : {lblDescription_[0], lblDescription_[1], lblEmail_}) {
        label->setFont(bold);
        label->adjustSize();
    }
    QPalette blue = lblEmail_->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    lblEmail_->setPalette(blue);
    lblEmail_->setCursor(Qt::PointingHandCursor);
    lblEmail_->installEventFilter(this);

    cmdOK_ = new QPushButton(tr("OK"), this);
    cmdOK_->setGeometry(twips::rect(4320, 945, 1171, 345));
    cmdOK_->setDefault(true); // Esc closes every QDialog, so OK is the cancel button too
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo_ = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo_->setGeometry(twips::rect(4320, 1425, 1171, 345));
    // Both as wide as the wider caption needs where the design is narrower, growing to the
    // left so that their right edge stays.
    const int buttonWidth =
        std::max({cmdOK_->width(), cmdOK_->sizeHint().width(), cmdSysInfo_->sizeHint().width()});
    for (QPushButton* button : {cmdOK_, cmdSysInfo_})
        button->setGeometry(button->geometry().adjusted(button->width() - buttonWidth, 0, 0, 0));
    connect(cmdSysInfo_, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    chkShow_ = new QCheckBox(tr("&Don't show About window when Orvane starts."), this);
    chkShow_->setChecked(true);
    // The designed box is sized for the old 8-point font; it grows rather than cut its caption.
    const QRect box = twips::rect(180, 1740, 3960, 195);
    chkShow_->setGeometry(box.x(), box.y(), std::max(box.width(), chkShow_->sizeHint().width()),
                          std::max(box.height(), chkShow_->sizeHint().height()));

    lblDisclaimer_ = new QLabel(
        productName() + tr(" is free to use and to share unchanged. It plays Video CDs, "
                           "disc images and media files; the discs and codecs you play keep their "
                           "own licences."),
        this);
    lblDisclaimer_->setWordWrap(true);
    lblDisclaimer_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDisclaimer_->setGeometry(twips::rect(120, 2190, 5460, 810));

    Label1_ = new QLabel(tr("This program comes with no warranty. Its authors are not "
                            "liable for any loss or damage arising from its use."),
                         this);
    Label1_->setWordWrap(true);
    Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1_->setGeometry(twips::rect(120, 3000, 5460, 405));
    // The texts below the line as tall as their words need, the window as large as they
    // and the check box's caption need.
    const auto fitHeight = [](QLabel* label, int top) {
        label->setGeometry(label->x(), top, label->width(),
                           std::max(label->height(), label->heightForWidth(label->width())));
    };
    fitHeight(lblDisclaimer_, lblDisclaimer_->y());
    fitHeight(Label1_, std::max(Label1_->y(), lblDisclaimer_->geometry().bottom() + 1));
    const QSize design = twips::size(5700, 3450);
    setFixedSize(std::max(design.width(), chkShow_->geometry().right() + twips::toPixels(180)),
                 std::max(design.height(), Label1_->geometry().bottom() + twips::toPixels(45)));
}

void frmAbout::load(QWidget* owner) {
    using namespace modRegistry;
    if (owner) {
        const int offset = twips::toPixels(440);
        move(owner->pos() + QPoint(offset, offset));
    }
    setWindowIcon(appIcon());
    lblVersion_->setText(tr("Version %1.%2.%3")
                             .arg(ORVANE_VERSION_MAJOR)
                             .arg(ORVANE_VERSION_MINOR)
                             .arg(revisionNumber()));
    lblVersion_->adjustSize();
    if (PreferenceStore::read(Preferences::ShowAboutWindow) == QLatin1String("0")) {
        chkShow_->setChecked(false);
    } else {
        EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
    }
}

bool frmAbout::shouldShowAtStart() {
    return PreferenceStore::read(Preferences::ShowAboutWindow) != QLatin1String("1");
}

void frmAbout::done(int result) {
    storeShowAboutWindow();
    QDialog::done(result);
}

void frmAbout::storeShowAboutWindow() {
    if (stored_) return;
    stored_ = true;
    PreferenceStore::storeOne(Preferences::ShowAboutWindow,
                              QString::number(chkShow_->isChecked() ? 1 : 0));
}

void frmAbout::StartSysInfo() {
    using namespace modRegistry;
    QString p = ReadRegString(HKEY_LOCAL_MACHINE,
                              QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                              QStringLiteral("PATH"));
    if (p.isEmpty()) {
        const QString folder = ReadRegString(
            HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
            QStringLiteral("MSINFO"));
        const QString tool = paths::join(folder, QStringLiteral("MSINFO32.EXE"));
        const bool found = !folder.isEmpty() &&
                           Steps().value([&] { return fileLookup::isOrdinaryFile(tool); }, false);
        if (!found) {
            msgbox::show(this, tr(kSysInfoUnavailable), msgbox::Icon::None);
            return;
        }
        p = tool;
    }
    // The path is the program itself, never a command line: spaces stay part of it.
    QProcess::startDetached(p, {});
}

void frmAbout::setLinkOpener(LinkOpener opener) {
    linkOpener() = std::move(opener);
}

void frmAbout::openWebLink() {
    // Only web addresses: the label's text must never make the desktop open a file or run
    // a handler of another scheme.
    const QUrl url(lblEmail_->text());
    if (!url.isValid() || url.host().isEmpty()) return;
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) return;
    if (linkOpener())
        linkOpener()(url);
    else
        QDesktopServices::openUrl(url);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lblEmail_ && event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::LeftButton &&
            lblEmail_->rect().contains(me->position().toPoint())) {
            openWebLink();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Dragging by the background: presses on a control reach here only when the control
// passes them on, and those do not count.
void frmAbout::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (childAt(at)) {
        event->ignore();
        return;
    }
    dragX_ = static_cast<int>(std::lround(twips::fromPixels(at.x())));
    dragY_ = static_cast<int>(std::lround(twips::fromPixels(at.y())));
    pressedOnBackground_ = true;
    setCursor(Qt::SizeAllCursor);
    event->accept();
}

void frmAbout::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedOnBackground_ || event->buttons() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint at = event->position().toPoint();
    const double dx = twips::fromPixels(at.x()) - dragX_;
    const double dy = twips::fromPixels(at.y()) - dragY_;
    move(pos() + QPoint(twips::toPixels(dx), twips::toPixels(dy)));
    event->accept();
}

void frmAbout::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() == Qt::NoButton) pressedOnBackground_ = false;
    unsetCursor();
    event->accept();
}

void frmAbout::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // The etched separator: a shadow line with a white one just below it.
    QPainter p(this);
    const auto px = [](double t) { return twips::toPixels(t); };
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    const int right = width() - px(200); // the design's margin, in a window grown for its texts
    p.drawLine(px(135), px(2115), right, px(2115));
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(px(150), px(2130), right, px(2130));
}
