#pragma once

#include <QColor>
#include <QList>
#include <QSlider>

// The control bar's seek bar, counting in steps of `stepsPerSecond`, with a mark where each
// chapter after the first begins.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double stepsPerSecond_;
    QList<double> chapters_;
};
