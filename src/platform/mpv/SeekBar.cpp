/*
 * Draws chapter marks over a slider whose value counts `stepsPerSecond_` steps per second. The
 * slider paints itself first, then each mark is placed by markX from the style's groove and handle
 * rectangles, so a mark sits under the handle's middle at that time.
 */
#include "SeekBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

SeekBar::SeekBar(double stepsPerSecond, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), stepsPerSecond_(stepsPerSecond) {}

void SeekBar::setChapters(const QList<double>& starts) {
    // Not QList's ==: Qt 6.4 hands memcmp a null pointer for an empty list.
    if (std::ranges::equal(starts, chapters_)) return;
    chapters_ = starts;
    update();
}

int SeekBar::markX(double seconds) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // The handle's middle sits over its value: the marks line up with it.
    const int span = groove.width() - handle.width();
    // E.g. 10 steps per second and 12.34 s give value 123.
    const int value = static_cast<int>(std::lround(seconds * stepsPerSecond_));
    return groove.left() + handle.width() / 2 +
           QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
}

void SeekBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    // The first chapter gets no mark, so one chapter draws nothing.
    if (chapters_.size() < 2 || maximum() <= minimum()) return;
    QPainter painter(this);
    for (qsizetype i = 1; i < chapters_.size(); ++i) {
        const int x = markX(chapters_.at(i));
        // 2 px wide, centred on x, over the middle half of the height.
        painter.fillRect(QRect(x - 1, height() / 4, 2, height() / 2), markColour());
    }
}
