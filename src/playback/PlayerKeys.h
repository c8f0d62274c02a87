#pragma once

#include <QObject>

class MediaEngine;
class QWidget;
struct MainMenu;

// The keys desktop players share, anywhere in the player's windows (the main window and the
// full-screen picture, no click on the picture first): Space plays or pauses, Left and Right
// seek five seconds (quick presses add up), Up and Down change the volume, M mutes and F
// goes to full screen and back. Play, pause and full screen go through the menu commands, so
// a key does what the menu would, and nothing while the menu would not.
class PlayerKeys : public QObject {
    Q_OBJECT
public:
    PlayerKeys(QWidget* window, MediaEngine& engine, MainMenu& menu);

private:
    void playOrPause();

    MediaEngine& engine_;
    MainMenu& menu_;
};
