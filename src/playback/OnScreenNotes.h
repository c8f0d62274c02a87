#pragma once

#include <QObject>
#include <QString>

class MediaEngine;

// The short notes drawn over the picture as the user changes something: the volume, a
// seek's target (with the chapter, after a chapter step), the track, the sound channel,
// the speed, the A-B loop, the audio delay, a screenshot saved. Each replaces the last and
// fades (MediaEngine::showOnPicture).
class OnScreenNotes : public QObject {
    Q_OBJECT
public:
    explicit OnScreenNotes(MediaEngine& engine, QObject* parent = nullptr);

    void show(const QString& text);
    void showVolume();
    // The next landing seek is a chapter step's: its note names the chapter.
    void expectChapter() { chapterStep_ = true; }
    void track(int number, int count);
    void channel(int channel);
    // L: sets A at the position, then B, then clears the loop.
    void stepLoop();
    void audioDelayBy(double seconds);
    void resetAudioDelay();
    void deinterlacing(bool on);

    static QString loopText(double a, double b);

private:
    void onVolume(int percent, bool muted);
    void onSeeked(double seconds);
    void onSpeed(double factor);
    void onScreenshot(const QString& path, bool saved);
    void showDelay();

    MediaEngine& engine_;
    bool chapterStep_ = false;
};
