#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QPushButton;

// The Options dialog. It is loaded hidden at start-up and stays loaded: its check boxes
// and drive list are the live store of the preferences, read directly by the player.
class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* owner);

    // The value of check box i as the player reads it: 0 unchecked, 1 checked.
    int chks(int i) const;
    void setChks(int i, int value);
    QCheckBox* chksBox(int i) const { return chks_.at(i); }
    QComboBox* cbDrives() const { return cbDrives_; }

    // Saves the four preferences and makes the selected drive the chosen one. When another
    // program keeps the preferences file locked, the save waits without holding up the
    // window, and is given up after a while; the values stay in force in the controls.
    void Update_Values();

    // Loads the stored check-box preferences; a missing value keeps the design value.
    void loadStoredPreferences();

Q_SIGNALS:
    // The index of the selected drive after Update_Values; -1 for none.
    void driveChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::array<QCheckBox*, 3> chks_{};
    QComboBox* cbDrives_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
};
