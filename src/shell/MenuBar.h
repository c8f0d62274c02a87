#pragma once

#include "core/MainMenu.h"

class QMenuBar;

// Builds every item of `menu` into `bar` with its caption, shortcut and state at load.
void buildMenuBar(MainMenu& menu, QMenuBar* bar);
