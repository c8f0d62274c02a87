#pragma once

#include "core/Operations.h"
#include "core/PlayerParts.h"
#include <QCoreApplication>
#include <QString>
#include <functional>

class CurrentTrack;
class DriveListModel;
class FileList;
class MediaEngine;
class Preferences;
class QWidget;
class TrackStrip;
struct PlayerState;
struct ProgramValues;

// Finds the tracks of the disc in the chosen drive and shows the first ten in the strip:
// quietly once a second (RefreshTrackList), or on the user's Play Video CD command, which
// rescans, reports every problem and starts the first track.
class TrackScanner {
    Q_DECLARE_TR_FUNCTIONS(TrackScanner)

public:
    // Where to look: the chosen drive of `driveList`, asked through the parts' operations.
    // `preferences` has AutoPlay switched off when the user asks so, and are then stored
    // (UpdateValues); what is open is closed when the disc goes (CloseCommand).
    TrackScanner(const PlayerParts& parts, const ProgramValues& values,
                 const DriveListModel& driveList, Preferences& preferences)
        : window_(parts.window), state_(parts.state), values_(values), engine_(parts.engine),
          fileList_(parts.fileList), strip_(parts.strip), current_(parts.current),
          driveList_(driveList), preferences_(preferences), ops_(parts.ops) {}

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
    PlayerOperations& ops_;
};
