#pragma once

#include <QIcon>

// The program's icon: a silver disc with a play sign, drawn at every size it is asked for.
QIcon appIcon();
