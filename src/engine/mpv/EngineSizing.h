#pragma once

#include <QRect>
#include <QSize>
#include <QString>

// The size the engine takes and where its picture goes, from what is loaded, the display
// size, the video border, the room given and the height of the bars under the picture.
namespace engine_sizing {

struct Inputs {
    bool sized = false; // media are loaded; else the design size applies
    QSize video;        // display size of the video; invalid for sound alone
    int displaySize = 0;
    // A Video CD's high-resolution still: shown at half its width and height, the size of
    // the disc's other pictures, as a television shows them all the same size.
    bool highResolutionStill = false;
    int border = 0; // pixels on each side of the picture
    QSize limit;    // empty: none
    int barsHeight = 0;
};

// Whether a video stream is a Video CD's high-resolution still: MPEG-1 in stream 0xE2 (0xE0 is
// motion video, 0xE1 a still of the disc's normal resolution), 704 pixels wide.
bool isHighResolutionStill(const QString& codec, int streamId, int width);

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
