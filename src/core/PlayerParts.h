#pragma once

class CurrentTrack;
class FileList;
struct MainMenu;
class MediaEngine;
class PlayerOperations;
class QTimer;
class QWidget;
class TrackStrip;
struct PlayerState;

// What most of the window's parts read and change, handed to each as one: the window that
// owns their messages, the shared state, the engine, the hidden track list, the strip and
// the current track, the one-second tick, the menu, and the operations by which a part
// reaches the window (its one way up).
struct PlayerParts {
    QWidget* window;
    PlayerState& state;
    MediaEngine& engine;
    FileList& fileList;
    TrackStrip& strip;
    CurrentTrack& current;
    QTimer& timer;
    MainMenu& menu;
    PlayerOperations& ops;
};
