/*
 * Builds the player's row of controls (play/pause and stop buttons, a stretching seek bar, a time
 * label and a volume slider) and turns the user's clicks and drags into the signals
 * playPauseClicked, stopClicked, seekRequested and volumeChanged. The owner feeds state back
 * through setPlaying, setMediaLoaded, setTimes and setVolume, which update the widgets without
 * raising the user's signals again. Positions are seconds outside the bar and tenths of a second
 * on the slider, converted with kSeekSteps both ways.
 */
#include "ControlBar.h"

#include "SeekBar.h"
#include "platform/Text.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {
// The seek bar counts in tenths of a second: fine enough to drag, far from int overflow.
constexpr double kSeekSteps = 10.0;
} // namespace

ControlBar::ControlBar(QWidget* parent)
    : QWidget(parent), playPause_(new QToolButton(this)), stop_(new QToolButton(this)),
      seek_(new SeekBar(kSeekSteps, this)), time_(new QLabel(this)),
      volume_(new QSlider(Qt::Horizontal, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);

    playPause_->setAutoRaise(true);
    stop_->setAutoRaise(true);
    // Must run after the buttons exist. It reads playing_, which is still false here, so the play
    // icon shows first.
    loadIcons();
    stop_->setToolTip(tr("Stop"));
    // Screen readers name the controls: the buttons show icons only.
    stop_->setAccessibleName(tr("Stop"));
    // Sets the play/pause tooltip and accessible name, which loadIcons leaves alone.
    setPlaying(false);

    seek_->setMinimumWidth(0);
    seek_->setToolTip(tr("Position"));
    seek_->setAccessibleName(tr("Position"));
    time_->setAccessibleName(tr("Time"));
    // Shows a zero time until the first setTimes call.
    time_->setText(text::clock(0) + QStringLiteral(" / ") + text::clock(0));
    volume_->setRange(0, 100);
    volume_->setValue(100);
    volume_->setFixedWidth(48);
    volume_->setToolTip(tr("Volume"));
    volume_->setAccessibleName(tr("Volume"));

    row->addWidget(playPause_);
    row->addWidget(stop_);
    // Stretch factor 1: the seek bar takes all the width that the other parts leave.
    row->addWidget(seek_, 1);
    row->addWidget(time_);
    row->addWidget(volume_);

    connect(playPause_, &QToolButton::clicked, this, &ControlBar::playPauseClicked);
    connect(stop_, &QToolButton::clicked, this, &ControlBar::stopClicked);
    // Seek when the user lets go or steps with keys/page clicks, not on every drag step:
    // each seek restarts decoding.
    connect(seek_, &QSlider::sliderReleased, this,
            [this] { Q_EMIT seekRequested(seek_->value() / kSeekSteps); });
    // actionTriggered fires for key steps, page clicks and drag steps alike, before the new value
    // is applied, so sliderPosition is read rather than value.
    connect(seek_, &QSlider::actionTriggered, this, [this](int action) {
        // Drag steps are left to sliderReleased.
        if (action == QAbstractSlider::SliderMove) return;
        // Example: at 61.2 s (step 612), a single step moves to 613 and asks for 61.3 s.
        Q_EMIT seekRequested(seek_->sliderPosition() / kSeekSteps);
    });
    connect(volume_, &QSlider::valueChanged, this, &ControlBar::volumeChanged);
    // The bar starts disabled and at 0 / 0 until media is loaded; the volume slider stays usable.
    setMediaLoaded(false);
}

void ControlBar::loadIcons() {
    playIcon_ = style()->standardIcon(QStyle::SP_MediaPlay);
    pauseIcon_ = style()->standardIcon(QStyle::SP_MediaPause);
    stop_->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    // Keeps the icon that the current play state needs after a style change.
    playPause_->setIcon(playing_ ? pauseIcon_ : playIcon_);
}

void ControlBar::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The base handler runs first; icons reload only on a style change.
    if (event->type() == QEvent::StyleChange) loadIcons();
}

void ControlBar::setPlaying(bool playing) {
    playing_ = playing;
    playPause_->setIcon(playing ? pauseIcon_ : playIcon_);
    playPause_->setToolTip(playing ? tr("Pause") : tr("Play"));
    playPause_->setAccessibleName(playPause_->toolTip());
}

void ControlBar::setMediaLoaded(bool loaded) {
    playPause_->setEnabled(loaded);
    stop_->setEnabled(loaded);
    seek_->setEnabled(loaded);
    // Unloading resets the range and the label to zero, so no old length lingers.
    if (!loaded) setTimes(0, 0);
}

void ControlBar::setTimes(double position, double duration) {
    // A negative duration counts as 0.
    duration_ = std::max(0.0, duration);
    // Example: 123.45 s becomes lround(1234.5) = 1235 steps.
    const int steps = static_cast<int>(std::lround(duration_ * kSeekSteps));
    if (seek_->maximum() != steps) seek_->setRange(0, steps);
    // While the user holds the slider, the handle stays where they dragged it; the label still
    // shows the reported position.
    if (!seek_->isSliderDown())
        seek_->setValue(static_cast<int>(std::lround(std::max(0.0, position) * kSeekSteps)));
    time_->setText(text::clock(position) + QStringLiteral(" / ") + text::clock(duration_));
}

void ControlBar::setPartsShown(bool buttons, bool seekBar, bool volume) {
    playPause_->setVisible(buttons);
    stop_->setVisible(buttons);
    seek_->setVisible(seekBar);
    time_->setVisible(seekBar);
    volume_->setVisible(volume);
}

void ControlBar::setChapters(const QList<double>& starts) {
    seek_->setChapters(starts);
}

void ControlBar::setVolume(int percent, bool muted) {
    // Blocks valueChanged for this scope, so a volume set by the program does not come back as
    // volumeChanged and cause another engine call.
    const QSignalBlocker quiet(volume_);
    volume_->setValue(percent);
    volume_->setToolTip(muted ? tr("Volume (muted)") : tr("Volume"));
    volume_->setAccessibleName(volume_->toolTip());
}

int ControlBar::volume() const {
    return volume_->value();
}
