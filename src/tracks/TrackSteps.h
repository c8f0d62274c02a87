#pragma once

#include <QString>

class CurrentTrack;
class FileList;
class PlayerOperations;
struct PlayerState;

// The track list seen as a disc player's remote sees it: the track after or before the one
// playing, and a track by its number. Tracks start as a slot press starts them.
class TrackSteps {
public:
    TrackSteps(PlayerState& state, const FileList& File1, const CurrentTrack& current,
               PlayerOperations& ops)
        : state_(state), fileList_(File1), current_(current), ops_(ops) {}

    // The track `step` away from the current one while a track of the list is open; "" when
    // there is none.
    QString trackBeside(int step) const;
    // How many tracks the list holds.
    int trackCount() const;

    // Plays the track `step` away; false when there is none.
    bool playBeside(int step);
    // Plays track `number` (1 is the first); false when the list has no such track.
    bool playNumber(int number);

private:
    void play(int index);

    PlayerState& state_;
    const FileList& fileList_;
    const CurrentTrack& current_;
    PlayerOperations& ops_;
};
