#pragma once

#include <QDialog>

class QFrame;
class QListWidget;
class QPushButton;

// The more-tracks dialog: lists the tracks from the tenth on and hands the chosen name
// back to the main window. Created afresh for every use.
class Form2 : public QDialog {
    Q_OBJECT
public:
    // `refFile` receives the chosen track's name, or stays as it is when nothing is chosen.
    Form2(QWidget* owner, QString& refFile);

    QListWidget* List1() const { return list_; }
    QPushButton* cmdOK() const { return ok_; }
    QPushButton* cmdCancel() const { return cancel_; }
    QFrame* Frame1() const { return frame_; }

    static constexpr double kMinWidth = 2115;
    static constexpr double kMinHeight = 2865;
    // The designed frame of the two buttons (it grows for captions that need more).
    static constexpr double kFrameWidth = 1650;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void choose();

    QString& refFile_;
    QListWidget* list_ = nullptr;
    QFrame* frame_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};
