/*
 * A horizontal slider whose values are seconds times stepsPerSecond. A left click places the
 * handle directly, hovering shows the time under the pointer, and chapter starts after the first
 * are drawn as marks. travel() gives the pixel range that the handle's middle covers; markX and
 * secondsAt both use it, so marks, tooltips and the handle agree.
 */
#include "SeekBar.h"

#include "platform/Text.h"

#include <QHelpEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>
#include <cmath>

namespace {

// The application's style, with a left click that sets the slider where it falls instead of
// stepping a page toward it.
class ClickToPlaceStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_Slider_AbsoluteSetButtons) return Qt::LeftButton;
        if (hint == SH_Slider_PageSetButtons) return Qt::NoButton;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace

SeekBar::SeekBar(double stepsPerSecond, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), stepsPerSecond_(stepsPerSecond) {
    // The style is parented to the slider so that it is deleted with it, since setStyle does not
    // take ownership.
    auto* style = new ClickToPlaceStyle;
    style->setParent(this);
    setStyle(style);
}

void SeekBar::setChapters(const QList<double>& starts) {
    // Not QList's ==: Qt 6.4 hands memcmp a null pointer for an empty list.
    if (std::ranges::equal(starts, chapters_)) return;
    chapters_ = starts;
    update();
}

std::pair<int, int> SeekBar::travel() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    // The handle's middle sits over its value: marks and times line up with it.
    return {groove.left() + handle.width() / 2, groove.width() - handle.width()};
}

int SeekBar::markX(double seconds) const {
    const auto [first, span] = travel();
    // With 10 steps a second, 12.34 s rounds to value 123.
    const int value = static_cast<int>(std::lround(seconds * stepsPerSecond_));
    return first + QStyle::sliderPositionFromValue(minimum(), maximum(), value, span);
}

double SeekBar::secondsAt(int x) const {
    const auto [first, span] = travel();
    // The value is a whole step, so the time shown snaps to steps, e.g. 1/10 s.
    return QStyle::sliderValueFromPosition(minimum(), maximum(), x - first, span) / stepsPerSecond_;
}

bool SeekBar::event(QEvent* event) {
    // An empty range shows no time and falls through to the slider's own handling.
    if (event->type() == QEvent::ToolTip && maximum() > minimum()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), text::clock(secondsAt(help->pos().x())), this);
        return true;
    }
    return QSlider::event(event);
}

void SeekBar::paintEvent(QPaintEvent* event) {
    QSlider::paintEvent(event);
    // The first start is never marked, so fewer than two starts leaves nothing to draw.
    if (chapters_.size() < 2 || maximum() <= minimum()) return;
    QPainter painter(this);
    for (qsizetype i = 1; i < chapters_.size(); ++i) {
        const int x = markX(chapters_.at(i));
        // Each mark is 2 px wide, centred on x, and covers the middle half of the height.
        painter.fillRect(QRect(x - 1, height() / 4, 2, height() / 2), markColour());
    }
}
