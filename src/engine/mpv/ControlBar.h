#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QLabel;
class QSlider;
class SeekBar;
class QToolButton;

// Play/pause and stop buttons, the seek bar with "m:ss / m:ss", and the volume slider.
class ControlBar : public QWidget {
    Q_OBJECT
public:
    explicit ControlBar(QWidget* parent = nullptr);

    void setPlaying(bool playing);
    void setMediaLoaded(bool loaded);
    // Seconds; a position arriving while the user drags the seek bar is not shown.
    void setTimes(double position, double duration);
    void setPartsShown(bool buttons, bool seekBar, bool volume);
    // Marks on the seek bar where chapters begin (seconds); none clears them.
    void setChapters(const QList<double>& starts);
    int volume() const;
    // Shows a volume set elsewhere (keys, a remote control) without sending it back.
    void setVolume(int percent, bool muted);

protected:
    void changeEvent(QEvent* event) override;

Q_SIGNALS:
    void playPauseClicked();
    void stopClicked();
    void seekRequested(double seconds);
    void volumeChanged(int percent);

private:
    void loadIcons();

    QToolButton* playPause_;
    QToolButton* stop_;
    SeekBar* seek_;
    QLabel* time_;
    QSlider* volume_;
    double duration_ = 0;
    bool playing_ = false;
    // Made once per style: a new icon at every play and stop would leave its pixmaps in
    // Qt's pixmap cache under a new key each time, and a looping track grows it by a few
    // kilobytes a replay.
    QIcon playIcon_;
    QIcon pauseIcon_;
};
