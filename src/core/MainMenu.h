#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <vector>

// The main window's menu bar, one member per item: what the subsystems enable, check and
// read. The main window builds the items from its command table (shell/Commands.h).
struct MainMenu {
    QMenu* mnuFile = nullptr;
    QAction* mnuPlayVCD = nullptr;
    QAction* mnuOpen = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuD03 = nullptr;
    QAction* mnuOptions = nullptr;
    QAction* mnuD01 = nullptr;
    std::array<QAction*, 5> mnuRecent{};
    QAction* mnuD02 = nullptr;
    QAction* mnuExit = nullptr;

    QMenu* mnuAction = nullptr;
    QAction* mnuRun = nullptr;
    QAction* mnuPause = nullptr;
    QAction* mnuStop = nullptr;
    QAction* mnuD11 = nullptr;
    QAction* mnuMin = nullptr;
    // The disc's own menus (discmenu/DiscMenuPlayer): open them, go back, take the default.
    QAction* mnuD15 = nullptr;
    QAction* mnuDiscMenu = nullptr;
    QAction* mnuReturn = nullptr;
    QAction* mnuDefaultChoice = nullptr;
    QAction* mnuD12 = nullptr;
    // The track after or before the one playing: the disc menu's Next and Previous while its
    // menus lead (shell/TrackCommands).
    QAction* mnuNextTrack = nullptr;
    QAction* mnuPrevTrack = nullptr;
    // The chapters of the loaded media (a disc's entry points).
    QAction* mnuNextChapter = nullptr;
    QAction* mnuPrevChapter = nullptr;
    QAction* mnuD14 = nullptr;
    // The loaded media's tracks, one checkable item each (playback/TrackMenus).
    QMenu* mnuAudio = nullptr;
    QMenu* mnuSubtitles = nullptr;
    QAction* mnuSubOff = nullptr;
    QAction* mnuD13 = nullptr;
    QAction* mnuSubLoad = nullptr;
    // Both sound channels, or one alone on both speakers (playback/AudioChannelMenu).
    QMenu* mnuChannel = nullptr;
    QAction* mnuStereo = nullptr;
    QAction* mnuLeft = nullptr;
    QAction* mnuRight = nullptr;
    // Slower, faster and normal speed (playback/SpeedSteps), last in the Action menu.
    QMenu* mnuSpeed = nullptr;
    QAction* mnuSlower = nullptr;
    QAction* mnuFaster = nullptr;
    QAction* mnuNormalSpeed = nullptr;
    // The A-B loop, frame steps, screenshots and the sound's delay.
    QAction* mnuD16 = nullptr;
    QAction* mnuAbLoop = nullptr;
    QMenu* mnuAudioDelay = nullptr;

    QMenu* mnuSize = nullptr;
    QAction* mnu100 = nullptr;
    QAction* mnu50 = nullptr;
    QAction* mnu200 = nullptr;
    QAction* mnuD21 = nullptr;
    QAction* mnuFullScreen = nullptr;
    QAction* mnuD22 = nullptr;
    QAction* mnuDeinterlace = nullptr;

    QAction* mnuContext = nullptr;

    QMenu* mnuHelp = nullptr;
    QAction* mnuOrvnHelp = nullptr;
    QAction* mnuMPHelp = nullptr;
    QAction* mnuD41 = nullptr;
    QAction* mnuAbout = nullptr;

    // Every item in the order of the command table's rows (null for rows that make none),
    // named or not.
    std::vector<QAction*> byRow;
};
