#pragma once

#include "core/MainMenu.h"
#include "platform/MediaEngine.h"

// Next Chapter and Previous Chapter (Page Down, Page Up) in the Action menu: enabled while
// the loaded media have chapters to step through - a disc track's entry points or a file's
// own chapters.
class ChapterCommands {
public:
    ChapterCommands(MediaEngine& engine, MainMenu& menu) : engine_(engine), menu_(menu) {}

    void NextChapter();
    void PreviousChapter();
    // Enables the two as the loaded media allow.
    void refresh();

private:
    MediaEngine& engine_;
    MainMenu& menu_;
};
