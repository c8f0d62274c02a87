#pragma once

#include <QObject>
#include <QTimer>

class MediaEngine;

// The volume and mute of the last run: put back on the engine at start and stored as they
// change (a second after the last change, so a drag of the slider is one save), and when
// the player ends.
class SoundMemory : public QObject {
    Q_OBJECT
public:
    static constexpr int kSaveDelayMs = 1000;

    explicit SoundMemory(MediaEngine& engine);
    ~SoundMemory() override;

    // Sets the stored volume and mute on the engine; a stored value that is no volume (not
    // a whole number from 0 to 100) leaves the engine's own.
    void restore();

private:
    void save();

    MediaEngine& engine_;
    QTimer saveTimer_;
};
