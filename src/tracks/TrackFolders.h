#pragma once

#include <QString>
#include <QStringList>

// The folders a disc keeps its tracks in, in the order they are looked for: a Video CD's
// "Mpegav" (or "Mpegsav" on some discs), then the "MPEG2" of a Super Video CD or a China
// Video Disc, whose tracks are AVSEQnn.MPG. Any letter case matches.
namespace track_folders {

inline QStringList names() {
    return {QStringLiteral("Mpegav"), QStringLiteral("Mpegsav"), QStringLiteral("MPEG2")};
}

} // namespace track_folders
