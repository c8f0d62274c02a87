#pragma once

#include "core/MainMenu.h"
#include "engine/MediaEngine.h"

// Next Chapter and Previous Chapter (Page Down, Page Up) in the Action menu: they step through
// the loaded media's chapters (a disc track's entry points or a file's own chapters), and past
// the last chapter, or back from early in the first, go on to the next or previous track as
// Next Track and Previous Track do.
class ChapterCommands {
public:
    ChapterCommands(MediaEngine& engine, MainMenu& menu) : engine_(engine), menu_(menu) {}

    void NextChapter();
    void PreviousChapter();
    // Enables the two as the loaded media and the track commands allow.
    void refresh();

private:
    // Whether a step of `step` chapters stays inside the loaded media.
    bool staysInMedia(int step) const;
    void stepChapter(int step, QAction* trackCommand);

    MediaEngine& engine_;
    MainMenu& menu_;
};
