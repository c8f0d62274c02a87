#pragma once

#include <QDialog>
#include <array>

class DriveListModel;
class Preferences;
class QCheckBox;
class QComboBox;
class QPushButton;

// The Options dialog. It is loaded hidden at start-up and stays loaded. Its check boxes and
// drive list show the preferences and the drives, and a click on one changes them at once,
// while the dialog is still open; OK stores them and makes the selected drive the chosen one.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    frmOptions(QWidget* owner, Preferences& preferences, DriveListModel& drives);

    // The value of check box i as the player reads it: 0 unchecked, 1 checked.
    int chks(int i) const;
    void setChks(int i, int value);
    QCheckBox* chksBox(int i) const { return chks_.at(i); }
    QCheckBox* resumeBox() const { return chkResume_; }
    QComboBox* cbDrives() const { return cbDrives_; }

    // Saves the four preferences and makes the selected drive the chosen one. When another
    // program keeps the preferences file locked, the save waits without holding up the
    // window, and is given up after a while; the values stay in force in the models.
    void Update_Values();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showDrives();

    Preferences& preferences_;
    DriveListModel& drives_;
    std::array<QCheckBox*, 3> chks_{};
    QCheckBox* chkResume_ = nullptr;
    QComboBox* cbDrives_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
