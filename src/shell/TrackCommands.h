#pragma once

#include <QObject>
#include <QTimer>

class DiscMenuPlayer;
class MediaEngine;
class QWidget;
class TrackSteps;
struct MainMenu;

// Next Track, Previous Track and the number keys, one meaning whatever plays, as on a disc
// player's remote: while the disc's menus lead they are the menus' Next, Previous and
// choices; otherwise they play the track list's tracks. Two digits typed within
// kDigitMilliseconds make one number (tracks 10 to 99).
class TrackCommands : public QObject {
    Q_OBJECT
public:
    static constexpr int kDigitMilliseconds = 1000;

    TrackCommands(QWidget* window, MainMenu& menu, MediaEngine& engine, DiscMenuPlayer& discMenu,
                  TrackSteps& tracks);

    void NextTrack();
    void PreviousTrack();
    // A number key, 0 to 9.
    void digit(int d);
    // Enables Next Track and Previous Track as what plays allows.
    void refresh();

private:
    // The highest number a key may choose now: the menu's last choice or the last track.
    int highestNumber() const;
    void choose(int number);

    MainMenu& menu_;
    MediaEngine& engine_;
    DiscMenuPlayer& discMenu_;
    TrackSteps& tracks_;
    QTimer digitTimer_;
    int pending_ = 0; // the first digit of a number being typed; 0 none
};
