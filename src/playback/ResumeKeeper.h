#pragma once

#include "ResumePlaces.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class MediaEngine;
class Preferences;

// Takes media up where they were left: a file or disc track left part-way (stopped, closed,
// the player quit, or something else opened) starts there the next time the user opens it,
// with a note that says so; Home then plays it from the beginning. What plays on by itself
// (the next track of continuous play, a disc's menus) starts where it always does. The
// places are kept in the preference store, under a key of their own; the Options dialog's
// Resume turns all this off.
class ResumeKeeper : public QObject {
    Q_OBJECT
public:
    // How often the place of what plays is noted: a stop is remembered to within this.
    static constexpr int kSampleMs = 250;

    ResumeKeeper(MediaEngine& engine, const Preferences& preferences, QObject* parent = nullptr);

    // Reads the places kept from the last runs.
    void load();
    // The user is about to open `path`: it starts where it was left, if it was.
    void prepare(const QString& path);
    // That open is under way, or refused: a start it did not take is not kept for another.
    void opened();
    // Home: what is loaded plays from its beginning, and its place is forgotten.
    void restart();

private:
    void onReadyState(int readyState);
    void onPlayState(int newState);
    void sample();
    // Notes what is loaded now, once it plays or is paused.
    void follow();
    // What was loaded is left: its place is kept, or forgotten.
    void leave();
    void save();
    bool enabled() const;

    MediaEngine& engine_;
    const Preferences& preferences_;
    ResumePlaces places_;
    QTimer sampler_;
    // The user's open that is to start at a place: its path, identity and place.
    QString preparedPath_;
    QString preparedIdentity_;
    std::optional<double> preparedAt_;
    // What is loaded, and where it was last seen.
    QString loadedPath_;
    QString loadedIdentity_;
    double seconds_ = 0;
    double length_ = 0;
};
