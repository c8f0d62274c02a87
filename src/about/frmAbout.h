#pragma once

#include <QDialog>
#include <QUrl>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

// The About window: the product's name, icon, version and notices, its web link, the
// System Information launcher, and the editor of the ShowAboutWindow preference. Each
// showing builds a new one; closing it in any way stores the check box.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* owner);
    ~frmAbout() override;

    // Whether the About-at-start step shows the window: unless ShowAboutWindow is "1".
    static bool shouldShowAtStart();

    // Starts the System Information program named in HKEY_LOCAL_MACHINE, or says it is
    // unavailable.
    void StartSysInfo();

    // Opens a web address with the desktop's handler (tests put their own in place; an
    // empty function restores the desktop's).
    using LinkOpener = std::function<void(const QUrl&)>;
    static void setLinkOpener(LinkOpener opener);

    QLabel* picIcon() const { return picIcon_; }
    QLabel* lblTitle() const { return lblTitle_; }
    QLabel* lblVersion() const { return lblVersion_; }
    QLabel* lblEmail() const { return lblEmail_; }
    QLabel* lblDisclaimer() const { return lblDisclaimer_; }
    QPushButton* cmdOK() const { return cmdOK_; }
    QPushButton* cmdSysInfo() const { return cmdSysInfo_; }
    QCheckBox* chkShow() const { return chkShow_; }

    void done(int result) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void load(QWidget* owner);
    void storeShowAboutWindow();
    void openWebLink();

    QLabel* picIcon_ = nullptr;
    QLabel* lblTitle_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblDescription_[2] = {};
    QLabel* lblEmail_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdSysInfo_ = nullptr;
    QCheckBox* chkShow_ = nullptr;
    QLabel* lblDisclaimer_ = nullptr;
    QLabel* Label1_ = nullptr;

    // Pointer position (twips) at the last press on the background; set while dragging.
    int dragX_ = 0;
    int dragY_ = 0;
    bool pressedOnBackground_ = false;
    bool stored_ = false;
};
