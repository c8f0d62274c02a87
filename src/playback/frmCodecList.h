#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// Lists the codecs a file needs and the system lacks, each with its download address.
class frmCodecList : public QDialog {
    Q_OBJECT
public:
    explicit frmCodecList(QWidget* owner);

    // The header line followed by the entries, as shown in the text box.
    static QString listText(const QString& entries);

    // Puts the list into the text box; the text keeps its CR LF line ends.
    void setList(const QString& text);
    const QString& list() const { return list_; }

    QPlainTextEdit* txtList() const { return txtList_; }
    QPushButton* cmdCancel() const { return cmdCancel_; }

private:
    QLabel* Label1_ = nullptr;
    QPlainTextEdit* txtList_ = nullptr;
    QPushButton* cmdCancel_ = nullptr;
    QString list_;
};
