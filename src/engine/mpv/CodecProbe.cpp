/*
 * Finds and names the decoders a file needs that the linked libavcodec lacks. missingCodecs opens
 * the file with libavformat and probes its streams, keeping only audio and video that are not
 * cover art. Each stream with no decoder becomes a description from describe, paired with the
 * download link. describe names a codec by its descriptor, or else by its tag; the string overload
 * first looks up a codec name's descriptor. hasDecoder answers the same question for a single
 * name.
 */
#include "CodecProbe.h"

#include "platform/Paths.h"
#include <QCoreApplication>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace codec_probe {

namespace {

// A tag is shown as a FourCC only when all four bytes are printable; WAVE format tags and
// the like are 16-bit numbers and read better in hex.
QString tagText(uint32_t tag) {
    QString fourcc;
    for (int i = 0; i < 4; ++i) {
        // Bytes are taken low byte first, so tag 0x0001 has an unprintable first byte and comes
        // out as "format tag 0x0001".
        const auto c = static_cast<char>((tag >> (8 * i)) & 0xff);
        // Where char is signed, bytes above 0x7f read as negative and fail the first test; where
        // it is unsigned, they fail the second.
        if (c < 0x20 || c > 0x7e)
            return QCoreApplication::translate("codec_probe", "format tag 0x%1")
                .arg(tag, 4, 16, QChar('0'));
        fourcc += QLatin1Char(c);
    }
    return QStringLiteral("FourCC '%1'").arg(fourcc);
}

} // namespace

QString describe(bool video, int codecId, uint32_t codecTag) {
    const auto id = static_cast<AVCodecID>(codecId);
    if (id != AV_CODEC_ID_NONE) {
        const AVCodecDescriptor* d = avcodec_descriptor_get(id);
        // Prefers the descriptor's long name, then its short name, and without a descriptor uses
        // libavcodec's own name for the id.
        const char* name = d ? (d->long_name ? d->long_name : d->name) : avcodec_get_name(id);
        return (video ? QCoreApplication::translate("codec_probe", "%1 video decoder")
                      : QCoreApplication::translate("codec_probe", "%1 audio decoder"))
            .arg(QString::fromUtf8(name));
    }
    // A zero tag and no id leave nothing to name the format by.
    if (codecTag == 0)
        return video ? QCoreApplication::translate("codec_probe",
                                                   "Video decoder for an unknown format")
                     : QCoreApplication::translate("codec_probe",
                                                   "Audio decoder for an unknown format");
    return (video ? QCoreApplication::translate("codec_probe", "Video decoder for %1")
                  : QCoreApplication::translate("codec_probe", "Audio decoder for %1"))
        .arg(tagText(codecTag));
}

QString describe(bool video, const QString& codecName) {
    const AVCodecDescriptor* d =
        codecName.isEmpty() ? nullptr
                            : avcodec_descriptor_get_by_name(codecName.toUtf8().constData());
    // A tag of 0 cannot be reached here, since a descriptor always supplies a known id.
    if (d) return describe(video, d->id, 0);
    if (codecName.isEmpty()) return describe(video, AV_CODEC_ID_NONE, 0);
    return (video ? QCoreApplication::translate("codec_probe", "Video decoder for '%1'")
                  : QCoreApplication::translate("codec_probe", "Audio decoder for '%1'"))
        .arg(codecName);
}

bool hasDecoder(const QString& codecName) {
    if (codecName.isEmpty()) return false;
    const AVCodecDescriptor* d = avcodec_descriptor_get_by_name(codecName.toUtf8().constData());
    // A name FFmpeg does not know cannot be judged here; better to let mpv try than to
    // refuse a file that may play.
    if (!d) return true;
    // The codec is known, but this build has no decoder for it.
    return avcodec_find_decoder(d->id) != nullptr;
}

QList<MissingCodec> missingCodecs(const QString& path) {
    QList<MissingCodec> result;
    AVFormatContext* ctx = nullptr;
    // An unopenable file returns the same empty list as a file whose streams all decode.
    if (avformat_open_input(&ctx, paths::toNative(path).constData(), nullptr, nullptr) < 0)
        return result;
    if (avformat_find_stream_info(ctx, nullptr) >= 0) {
        for (unsigned i = 0; i < ctx->nb_streams; ++i) {
            const AVStream* s = ctx->streams[i];
            const AVCodecParameters* par = s->codecpar;
            const bool video = par->codec_type == AVMEDIA_TYPE_VIDEO;
            if (!video && par->codec_type != AVMEDIA_TYPE_AUDIO) continue;
            if (s->disposition & AV_DISPOSITION_ATTACHED_PIC) continue; // cover art
            // A stream with no codec id is always reported, even if some decoder might exist for
            // its tag.
            if (par->codec_id != AV_CODEC_ID_NONE && avcodec_find_decoder(par->codec_id)) continue;
            result.append({describe(video, par->codec_id, par->codec_tag), downloadUrl});
        }
    }
    // Reached whether or not probing the streams succeeded, so the opened context is always
    // released.
    avformat_close_input(&ctx);
    return result;
}

} // namespace codec_probe
