#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class CurrentTrack;
class DriveListModel;
class DriveProbe;
class FileList;
class MediaEngine;
class Preferences;
class QWidget;
class StripInteraction;
class TrackStrip;
struct PlayerState;
struct ProgramValues;

// Finds the tracks of the disc in the chosen drive and shows the first ten in the strip:
// quietly once a second (RefreshTrackList), or on the user's Play Video CD command, which
// rescans, reports every problem and starts the first track.
class TrackScanner {
    Q_DECLARE_TR_FUNCTIONS(TrackScanner)

public:
    // Where to look: the chosen drive of `driveList`, asked through `probe`. `preferences`
    // has AutoPlay switched off when the user asks so, and `updateValues` then stores the
    // preferences (`Update_Values`); `closeMedia` closes what is open when the disc goes.
    struct Commands {
        std::function<void()> closeMedia;
        std::function<void()> updateValues;
    };
    TrackScanner(QWidget* window, PlayerState& state, const ProgramValues& values,
                 MediaEngine& engine, FileList& File1, TrackStrip& strip, CurrentTrack& current,
                 const DriveListModel& driveList, Preferences& preferences, DriveProbe& probe,
                 StripInteraction& interaction, Commands commands)
        : window_(window), state_(state), values_(values), engine_(engine), fileList_(File1),
          strip_(strip), current_(current), driveList_(driveList), preferences_(preferences),
          probe_(probe), interaction_(interaction), commands_(std::move(commands)) {}

    void RefreshTrackList();
    void PlayVideoCD();

    // The slot's tooltip for a track: " NAME  : 10.0 MB ", or the name alone when the size
    // cannot be read.
    static QString trackToolTip(const QString& folder, const QString& name);
    // What a screen reader says of track `track` (0 the first): "Track 3, 0.7 MB".
    static QString trackName(int track, const QString& folder, const QString& name);

private:
    // Where the tracks are on the chosen drive: the first of the track folders
    // (track_folders::names(), in any letter case, named as found), else (when asked) the
    // root itself, named "".
    struct FolderSearch {
        QString name;
        bool found = false;
        bool unreadable = false; // the first look-up failed: the drive cannot be read
        QString error;
    };
    static FolderSearch searchTrackFolder(const QString& root, bool rootToo);

    void fillSlot(int slot);
    void emptySlot(int slot); // disabled label, border off, button-face label
    void setTrackFolder();

    QWidget* window_;
    PlayerState& state_;
    const ProgramValues& values_;
    MediaEngine& engine_;
    FileList& fileList_;
    TrackStrip& strip_;
    CurrentTrack& current_;
    const DriveListModel& driveList_;
    Preferences& preferences_;
    DriveProbe& probe_;
    StripInteraction& interaction_;
    Commands commands_;
};
