#pragma once

#include <QList>
#include <QString>
#include <cstdint>

// Tells which decoders a file needs that this FFmpeg build lacks, so the user can be told
// what to install instead of just "cannot play".
namespace codec_probe {

// Where the user gets the missing decoders: they all come with a full FFmpeg build.
inline constexpr const char* downloadUrl = "https://ffmpeg.org/download.html";

struct MissingCodec {
    QString description;
    QString url;
};

// The audio and video streams of a local file that no decoder here can read. Empty when
// every stream decodes or the file cannot be opened by libavformat.
QList<MissingCodec> missingCodecs(const QString& path);

// Names the decoder a stream needs. codecId is an AVCodecID; an unknown one (0) is named
// by the stream's FourCC or format tag.
QString describe(bool video, int codecId, uint32_t codecTag);
// The same for a codec named as mpv's track list names it ("" when unrecognised).
QString describe(bool video, const QString& codecName);

// Whether a codec, named as mpv's track list names it, has a decoder here. An empty name
// means the demuxer did not recognise the codec at all.
bool hasDecoder(const QString& codecName);

} // namespace codec_probe
