#pragma once

#include "desktop/RemoteControl.h"

#include <functional>

class Form1;

// The desktop remote control on the main window: its commands are the menus' own (a command
// whose menu item is disabled does nothing), next and previous are the track list's, and
// time and sound are the engine's. `changed` is called when something it tells has changed
// that no signal of the window's announces (a disc's album, read in the background).
RemoteControl remoteControlFor(Form1& form, std::function<void()> changed);
