#pragma once

#include <QRect>
#include <QSize>

// The size the engine takes and where its picture goes, from what is loaded, the display
// size, the video border, the room given and the height of the bars under the picture.
namespace engine_sizing {

struct Inputs {
    bool sized = false; // media are loaded; else the design size applies
    QSize video;        // display size of the video; invalid for sound alone
    int displaySize = 0;
    int border = 0; // pixels on each side of the picture
    QSize limit;    // empty: none
    int barsHeight = 0;
};

// Size of the engine before anything is loaded.
QSize designSize();

// The picture with its border: scaled for the display size and kept within the room.
QSize pictureArea(const Inputs& in);

// The whole engine, bars included: never narrower than designed, so that the bars below and
// the window's menu and strip above keep their room.
QSize engineSize(const Inputs& in);

// Where the picture goes in an engine of `size` whose bars start at `barsTop`: centred when
// the engine sizes itself, the whole width otherwise; inside the border.
QRect pictureRect(const Inputs& in, QSize size, int barsTop, bool autoSize);

} // namespace engine_sizing
