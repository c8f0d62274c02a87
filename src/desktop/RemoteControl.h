#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What a desktop remote control reads of the player and asks of it. The player fills the
// hooks in with its own commands, so a remote command obeys the same rules as the menus;
// the bus side knows nothing else of the player.
struct RemoteControl {
    enum class Status { Stopped, Paused, Playing };

    // What the player shows now. Reading it must be quick and must never wait: the bus asks
    // for it on every change and on every property read.
    struct State {
        Status status = Status::Stopped;
        QString file;      // the open file's path; "" for none
        double length = 0; // seconds; 0 while unknown
        // What the file tells of itself, or what the player knows of a disc's track: ""
        // or none where unknown (the title then is the file's name).
        QString title;
        QStringList artists;
        QString album;
        int trackNumber = 0; // 0: none
        QString artFile;     // a picture of it, a local file; "" for none
        int volume = 100;    // percent
        double rate = 1.0;   // playing speed, a factor of normal
        bool canPlay = false;
        bool canPause = false;
        bool canSeek = false;
        bool canGoNext = false;
        bool canGoPrevious = false;
        bool fullScreen = false;
        bool canSetFullScreen = false;
        bool operator==(const State&) const = default;
    };

    QString identity;         // the program's name for people
    QString desktopEntry;     // the desktop file's name, ".desktop" left out
    QStringList mimeTypes;    // the types the desktop file offers
    double minimumRate = 1.0; // the speeds setRate takes
    double maximumRate = 1.0;

    std::function<State()> state;
    std::function<double()> position; // seconds

    std::function<void()> play;
    std::function<void()> pause;
    std::function<void()> stop;
    std::function<void()> next;
    std::function<void()> previous;
    std::function<void()> quit;
    std::function<void()> raise;
    std::function<void(double seconds)> seekTo;
    std::function<void(double delta)> seekBy;
    std::function<void(int percent)> setVolume;
    std::function<void(double factor)> setRate;        // within the rates above
    std::function<void(const QString& path)> openFile; // a local file from outside
    std::function<void(bool on)> setFullScreen;
};
