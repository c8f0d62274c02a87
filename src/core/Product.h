#pragma once

#include <QString>

// The program's name, as its windows, message boxes and stored preferences carry it.
inline QString productName() {
    return QStringLiteral("Orvane Player");
}
