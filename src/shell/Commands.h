#pragma once

#include "core/MainMenu.h"

#include <QKeySequence>
#include <QList>

class Form1;
class QMenuBar;

// Every command of the window in one table: the menu bar is built from it, the window wires
// its items and keys from it, the remote control's abilities follow its items, and the key
// lists of the help and the README are checked against it. A new command is a row here and
// its handler.
namespace commands {

// What the desktop's remote control may do through a command; it offers the ability while
// the command's item is enabled, and triggers the item to use it.
enum class Remote { None, Play, Pause, Stop, Next, Previous, Quit, FullScreen };

enum class Kind {
    Menu,    // a menu of the bar, which the rows below fill
    Submenu, // a menu within the current one, filled up to its EndSubmenu row
    EndSubmenu,
    Item,  // a command in the current menu
    Check, // the same, with a check mark
    Separator,
    BarItem,     // a command on the bar itself
    RecentFiles, // the five hidden slots of the recent files
    Key,         // a command with keys only
};

// How an item starts.
enum Start { Enabled = 0, Disabled = 1, Checked = 2, Hidden = 4 };

struct Row {
    Kind kind;
    QMenu* MainMenu::*menu = nullptr;   // Menu, Submenu
    QAction* MainMenu::*item = nullptr; // Item, Check, Separator, BarItem
    // The caption, translated in the "MenuBar" context; for Key rows, what the key does.
    const char* caption = nullptr;
    QList<QKeySequence> keys; // the menu shows the first
    void (*run)(Form1&) = nullptr;
    Remote remote = Remote::None;
    int start = Enabled;
};

const QList<Row>& table();

// The menu bar and its items, as the table lays them out.
void buildMenuBar(MainMenu& menu, QMenuBar* bar);
// Each item's trigger and each Key row's keys to its handler.
void wire(Form1& form);
// The item a row made; nullptr for rows that make none.
QAction* itemOf(const MainMenu& menu, const Row& row);
// The item behind a remote ability; nullptr for none.
QAction* remoteItem(const MainMenu& menu, Remote ability);

} // namespace commands
