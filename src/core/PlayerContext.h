#pragma once

#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerState.h"

class MediaEngine;
class TrackStrip;
class FileList;
class QTimer;
class QWidget;
class frmOptions;

// What a subsystem's handlers work on: the main window's shared state, its controls and
// the named operations of the other subsystems.
struct PlayerContext {
    QWidget* window;
    PlayerState& state;
    ProgramValues& values;
    MediaEngine& WMP1;
    TrackStrip& strip;
    FileList& File1;
    QTimer& Timer1;
    MainMenu& menu;
    PlayerOperations& ops;
    frmOptions& options;
};
