#pragma once

#include <QColor>
#include <QList>
#include <QSlider>
#include <utility>

// The control bar's seek bar, counting in steps of `stepsPerSecond`, with a mark where each
// chapter after the first begins. A left click on the groove puts the handle there at once
// (and a drag goes on from there), as desktop players' seek bars do; the tool tip tells the
// time under the pointer.
class SeekBar : public QSlider {
    Q_OBJECT
public:
    SeekBar(double stepsPerSecond, QWidget* parent = nullptr);

    // Chapter starts in seconds; none clears the marks.
    void setChapters(const QList<double>& starts);
    const QList<double>& chapters() const { return chapters_; }

    // Where the mark of a time in seconds is drawn, in this widget's coordinates.
    int markX(double seconds) const;
    static QColor markColour() { return QColor(0xff, 0x8c, 0x00); }
    // The time in seconds under x (this widget's coordinates), within the bar's range.
    double secondsAt(int x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The groove's span the handle's middle travels, in widget x: first and length.
    std::pair<int, int> travel() const;

    double stepsPerSecond_;
    QList<double> chapters_;
};
