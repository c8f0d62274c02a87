/*
 * Steps through the folder's file list the way a remote's next, previous and number keys do.
 * trackBeside finds the entry next to the current index, playBeside and playNumber check that
 * their target exists, and play starts it as a track of the list.
 */
#include "TrackSteps.h"

#include "core/CurrentTrack.h"
#include "core/Operations.h"
#include "core/PlayerState.h"
#include "disc/FileList.h"
#include "platform/Paths.h"

QString TrackSteps::trackBeside(int step) const {
    if (!state_.PlayingFromList) return {};
    const QStringList& entries = fileList_.entries();
    // With current index 2, a step of -1 gives entry 1. At index 0, a step of -1 gives -1, so the
    // result is the empty string and playBeside plays nothing.
    const int index = current_.index() + step;
    if (index < 0 || index >= entries.size()) return {};
    return paths::join(state_.TrackFolder, entries.at(index));
}

int TrackSteps::trackCount() const {
    return state_.TrackFolder.isEmpty() ? 0 : int(fileList_.entries().size());
}

bool TrackSteps::playBeside(int step) {
    if (trackBeside(step).isEmpty()) return false;
    play(current_.index() + step);
    return true;
}

bool TrackSteps::playNumber(int number) {
    // Numbers count from 1, so number 3 plays entry 2. With no track folder set, trackCount is 0,
    // so every number is refused.
    if (number < 1 || number > trackCount()) return false;
    play(number - 1);
    return true;
}

void TrackSteps::play(int index) {
    // As a slot press: a track of the list, not a file from outside it.
    state_.ExternalFile = false;
    ops_.PlayFile(paths::join(state_.TrackFolder, fileList_.entries().at(index)));
}
