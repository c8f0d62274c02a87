#pragma once

#include <QString>
#include <QtGlobal>

// The state of the main window that the subsystems share. Flags are plain bools here;
// where the player reads a check box it reads 0 or 1.
struct PlayerState {
    QString RefFile;              // track chosen in the more-tracks dialog; "" none
    bool SuppressError = false;   // swallow the next engine error
    bool PlayingFromList = false; // the open media is a track of File1
    bool ExternalFile = false;    // the open media came from outside the track list
    bool CdPresent = false;       // answer of the last quiet disc probe
    bool EndOfStreamSeen = false; // the engine reported the end of the media
    bool DiscMenu = false;        // the disc's menus lead playback: no continuous or loop play
    QString TrackFolder;          // folder of the track list, no trailing separator
    bool FirstActivate = false;   // the start-up sequence has not run yet
    bool Unloading = false;       // the window is closing; long work stops
    QString SizeMode;             // "50", "100", "200", "full"; "" counts as "100"
    QString HelpPath;             // full path of the help file
};

// Values the whole program shares.
struct ProgramValues {
    QString AppFolder;  // the program's folder, ending in a separator
    QString LastFolder; // start folder of the open-file dialog
};
