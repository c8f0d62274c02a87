#pragma once

#include "core/PlayerContext.h"

class DriveProbe;
class StripInteraction;

// Finds the tracks of the disc in the chosen drive and shows the first ten in the strip:
// quietly once a second (RefreshTrackList), or on the user's Play Video CD command, which
// rescans, reports every problem and starts the first track.
class TrackScanner {
public:
    TrackScanner(PlayerContext& context, DriveProbe& probe, StripInteraction& interaction)
        : c_(context), probe_(probe), interaction_(interaction) {}

    void RefreshTrackList();
    void PlayVideoCD();

    // The slot's tooltip for a track: " NAME  : 10.0 MB ", or the name alone when the size
    // cannot be read.
    static QString trackToolTip(const QString& folder, const QString& name);

private:
    // Where the tracks are on the chosen drive: "Mpegav", else "Mpegsav" (in any letter case,
    // named as found), else (when asked) the root itself, named "".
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

    PlayerContext& c_;
    DriveProbe& probe_;
    StripInteraction& interaction_;
};
