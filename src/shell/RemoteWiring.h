#pragma once

#include "desktop/RemoteControl.h"

class Form1;

// The desktop remote control on the main window: its commands are the menus' own (a command
// whose menu item is disabled does nothing), next and previous are the track list's, and
// time and sound are the engine's.
RemoteControl remoteControlFor(Form1& form);
