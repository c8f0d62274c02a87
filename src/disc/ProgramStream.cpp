#include "ProgramStream.h"

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <functional>

namespace program_stream {
namespace {

constexpr qint64 kWrap = qint64(1) << 33;

// One packet of an elementary stream: its stream id, its time stamp if it carries one, and
// its payload (cut short where the bytes end).
struct Packet {
    int id = 0;
    std::optional<qint64> pts;
    QByteArrayView payload;
};

bool isVideo(int id) {
    return id >= 0xe0 && id <= 0xef;
}
bool isAudio(int id) {
    return (id >= 0xc0 && id <= 0xdf) || id == 0xbd;
}

qint64 readPts(const unsigned char* p) {
    return (qint64(p[0] >> 1) & 7) << 30 | qint64(p[1]) << 22 | qint64(p[2] >> 1) << 15 |
           qint64(p[3]) << 7 | qint64(p[4] >> 1);
}

// The header of a packet of a sound or picture stream, MPEG-1 or MPEG-2: the time stamp and
// where the payload begins. Nothing when the header does not fit in `len` bytes.
bool parseHeader(const unsigned char* h, qsizetype len, std::optional<qint64>* pts,
                 qsizetype* payload) {
    if (len < 1) return false;
    if ((h[0] >> 6) == 2) { // MPEG-2
        if (len < 3 || 3 + qsizetype(h[2]) > len) return false;
        if ((h[1] & 0x80) && h[2] >= 5) *pts = readPts(h + 3);
        *payload = 3 + h[2];
        return true;
    }
    qsizetype i = 0;
    while (i < len && i < 16 && h[i] == 0xff)
        ++i;                                 // stuffing
    if (i < len && (h[i] >> 6) == 1) i += 2; // buffer size
    if (i >= len) return false;
    const int kind = h[i] >> 4;
    const qsizetype size = kind == 2 ? 5 : kind == 3 ? 10 : h[i] == 0x0f ? 1 : 0;
    if (size == 0 || i + size > len) return false;
    if (size > 1) *pts = readPts(h + i);
    *payload = i + size;
    return true;
}

// Walks the packs and packets in `bytes`, resynchronising on the next start code after
// anything it cannot read, and hands each sound or picture packet to `use`.
void walk(QByteArrayView bytes, const std::function<void(const Packet&)>& use) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i + 4 <= n) {
        if (b[i] != 0 || b[i + 1] != 0 || b[i + 2] != 1) {
            ++i;
            continue;
        }
        const int code = b[i + 3];
        if (code == 0xba) { // pack header
            if (i + 5 > n) return;
            if ((b[i + 4] >> 6) == 1) {
                if (i + 14 > n) return;
                i += 14 + (b[i + 13] & 7);
            } else {
                i += 12;
            }
            continue;
        }
        if (code < 0xbb) { // the end code, or a stray start code of a stream
            i += 4;
            continue;
        }
        if (i + 6 > n) return;
        const qsizetype length = qsizetype(b[i + 4]) << 8 | b[i + 5];
        const qsizetype end = std::min(n, i + 6 + length);
        if (isVideo(code) || isAudio(code)) {
            Packet p{code, std::nullopt, {}};
            qsizetype payload = 0;
            if (parseHeader(b + i + 6, end - (i + 6), &p.pts, &payload)) {
                p.payload = bytes.sliced(i + 6 + payload, end - (i + 6 + payload));
                use(p);
            }
        }
        i += 6 + length;
    }
}

// Whether time stamp `a` comes before `b`, across the wrap: two stamps of one place in a
// stream lie far less than half the wrap apart.
bool earlier(qint64 a, qint64 b) {
    const qint64 apart = ((b - a) % kWrap + kWrap) % kWrap;
    return apart > 0 && apart < kWrap / 2;
}

// One picture of the video stream: where its access unit begins in the stream's bytes
// (at a sequence or group header just before it, if any), its coding type (1 intra), its
// place in display order within its group, and which group it belongs to.
struct Picture {
    qsizetype start = 0;
    int type = 0;
    int temporalReference = 0;
    int group = 0;
    std::optional<qint64> pts;
};

// Ticks a picture lasts, by the sequence header's frame rate code; 0 when unknown.
double frameTicks(int code) {
    static const double rates[] = {0,  24000.0 / 1001, 24, 25, 30000.0 / 1001, 30,
                                   50, 60000.0 / 1001, 60};
    return code >= 1 && code <= 8 ? kTicksPerSecond / rates[code] : 0;
}

} // namespace

Start scanStart(QByteArrayView bytes) {
    Start s;
    QList<int> seen;
    walk(bytes, [&](const Packet& p) {
        // A stream's start is its first time stamp.
        if (!p.pts || seen.contains(p.id)) return;
        seen.append(p.id);
        (isVideo(p.id) ? s.video : s.audio) = true;
        if (!s.ticks || earlier(*p.pts, *s.ticks)) s.ticks = p.pts;
    });
    return s;
}

std::optional<qint64> firstIntraPicture(QByteArrayView bytes) {
    // The picture stream's bytes, joined across its packets, with where each packet that
    // carries a time stamp begins among them.
    QByteArray video;
    QList<std::pair<qsizetype, qint64>> stamps;
    int videoId = 0;
    walk(bytes, [&](const Packet& p) {
        if (!isVideo(p.id) || (videoId && p.id != videoId)) return;
        videoId = p.id;
        if (p.pts) stamps.append({video.size(), *p.pts});
        video.append(p.payload.data(), p.payload.size());
    });

    const auto* v = reinterpret_cast<const unsigned char*>(video.constData());
    const qsizetype n = video.size();
    QList<Picture> pictures;
    double ticks = 0;
    int group = 0;
    qsizetype headerAt = -1; // a sequence or group header waiting for its picture
    for (qsizetype i = 0; i + 4 <= n; ++i) {
        if (v[i] != 0 || v[i + 1] != 0 || v[i + 2] != 1) continue;
        const int code = v[i + 3];
        if (code == 0xb3) {
            if (i + 8 > n) break;
            ticks = frameTicks(v[i + 7] & 0x0f);
            if (headerAt < 0) headerAt = i;
        } else if (code == 0xb8) {
            ++group;
            if (headerAt < 0) headerAt = i;
        } else if (code == 0x00) {
            if (i + 6 > n) break;
            pictures.append({headerAt < 0 ? i : headerAt, (v[i + 5] >> 3) & 7,
                             v[i + 4] << 2 | v[i + 5] >> 6, group, std::nullopt});
            headerAt = -1;
        }
    }
    // A packet's time stamp belongs to the first picture that begins in it.
    for (qsizetype k = 0; k < stamps.size(); ++k) {
        const qsizetype from = stamps.at(k).first;
        const qsizetype to = k + 1 < stamps.size() ? stamps.at(k + 1).first : n;
        for (Picture& p : pictures)
            if (p.start >= from && p.start < to) {
                p.pts = stamps.at(k).second;
                break;
            }
    }

    const auto intra = std::find_if(pictures.begin(), pictures.end(),
                                    [](const Picture& p) { return p.type == 1; });
    if (intra == pictures.end()) return std::nullopt;
    if (intra->pts) return intra->pts;
    if (ticks <= 0) return std::nullopt;
    for (auto p = intra + 1; p != pictures.end() && p->group == intra->group; ++p) {
        if (!p->pts) continue;
        // Places in display order count up to 1023 within a group, then start again; a
        // picture decoded after the intra one may show before it (an open group's first).
        const int apart =
            (p->temporalReference - intra->temporalReference + 1024 + 512) % 1024 - 512;
        const qint64 at = *p->pts - qRound64(apart * ticks);
        return (at % kWrap + kWrap) % kWrap;
    }
    return std::nullopt;
}

std::optional<double> secondsFrom(qint64 start, qint64 at) {
    const qint64 apart = ((at - start) % kWrap + kWrap) % kWrap;
    if (apart >= kWrap / 2) return std::nullopt;
    return double(apart) / kTicksPerSecond;
}

} // namespace program_stream
