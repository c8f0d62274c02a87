#pragma once

#include <QByteArrayView>
#include <optional>

// Time stamps read from the MPEG program stream that a Video CD or Super Video CD track
// holds, as a few sectors of it at a time: every length and field is checked against the
// bytes given, and a damaged or cut stream answers nothing rather than a guess.
namespace program_stream {

// Time stamps count 90,000 ticks a second and wrap after 33 bits.
constexpr qint64 kTicksPerSecond = 90000;

// What the start of a track tells: the earliest of the first time stamps of its sound and
// picture streams, which is what the engine (libavformat's start time) counts position 0
// from; and whether a picture and a sound stream have been met yet, so that a reader knows
// when it has read enough.
struct Start {
    std::optional<qint64> ticks;
    bool video = false;
    bool audio = false;
};
Start scanStart(QByteArrayView bytes);

// The time stamp of the first intra-coded picture that begins in `bytes` (read from an
// entry point's sector on): from its packet's time stamp when the picture is the first to
// begin in that packet, else from a later picture of its group and the two pictures'
// places in display order. Nothing when the bytes do not hold enough to tell.
std::optional<qint64> firstIntraPicture(QByteArrayView bytes);

// Seconds from `start` to `at`, across the wrap; nothing when `at` lies before `start`.
std::optional<double> secondsFrom(qint64 start, qint64 at);

} // namespace program_stream
