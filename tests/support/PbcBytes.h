#pragma once

// Playback control files made by hand for the tests: INFO, LOT and PSD bytes of small discs.
#include "disc/PlaybackControl.h"
#include "discmenu/PbcNavigator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>
#include <utility>

namespace pbcbytes {

using pbc::PlaybackControl;

inline void put16(QByteArray& b, int at, int v) {
    if (b.size() < at + 2) b.resize(at + 2, '\0');
    qToBigEndian(quint16(v), b.data() + at);
}

// INFO.VCD of a Video CD 2.0 with offset multiplier 8, `lists` list ids and segments whose
// content bytes are given (0x04: an NTSC still, 0x0c: NTSC motion).
inline QByteArray info(int lists, const QByteArray& segments = QByteArray("\x04", 1)) {
    QByteArray b(2048, '\0');
    b.replace(0, 8, "VIDEO_CD");
    b[8] = 2;
    b[51] = 8;
    put16(b, 52, lists);
    put16(b, 54, int(segments.size()));
    b.replace(56, segments.size(), segments);
    return b;
}

// LOT.VCD giving each list id its offset in 8-byte units (-1: none).
inline QByteArray lot(const QList<int>& units) {
    QByteArray b(2, '\0');
    for (int i = 0; i < units.size(); ++i)
        put16(b, 2 + 2 * i, units.at(i) < 0 ? 0xffff : units.at(i));
    return b;
}

constexpr int kOff = 0xffff; // a disabled way

// A play list descriptor (padded to 8 bytes), ways in 8-byte units.
inline QByteArray playList(int lid, int prev, int next, int back, int wait, int autoWait,
                           const QList<int>& items) {
    QByteArray b(14, '\0');
    b[0] = 0x10;
    b[1] = char(items.size());
    put16(b, 2, lid);
    put16(b, 4, prev);
    put16(b, 6, next);
    put16(b, 8, back);
    b[12] = char(wait);
    b[13] = char(autoWait);
    for (int i = 0; i < items.size(); ++i)
        put16(b, 14 + 2 * i, items.at(i));
    b.resize((b.size() + 7) / 8 * 8, '\0');
    return b;
}

struct Selection {
    int lid = 1, bsn = 1, prev = kOff, next = kOff, back = kOff, def = kOff, timeout = kOff;
    int timeoutWait = 0xff, loop = 1, item = 1000;
    QList<int> choices;
};

inline QByteArray selectionList(const Selection& s) {
    QByteArray b(20, '\0');
    b[0] = 0x18;
    b[2] = char(s.choices.size());
    b[3] = char(s.bsn);
    put16(b, 4, s.lid);
    put16(b, 6, s.prev);
    put16(b, 8, s.next);
    put16(b, 10, s.back);
    put16(b, 12, s.def);
    put16(b, 14, s.timeout);
    b[16] = char(s.timeoutWait);
    b[17] = char(s.loop);
    put16(b, 18, s.item);
    for (int i = 0; i < s.choices.size(); ++i)
        put16(b, 20 + 2 * i, s.choices.at(i));
    b.resize((b.size() + 7) / 8 * 8, '\0');
    return b;
}

inline QByteArray endList() {
    return QByteArray("\x1f\0\0\0\0\0\0\0", 8);
}

// Writes `files` (name: bytes) below a new folder, making the folders on the way.
inline void writeFiles(const QString& root, const QList<std::pair<QString, QByteArray>>& files) {
    for (const auto& [name, bytes] : files) {
        QDir(root).mkpath(QFileInfo(root + QLatin1Char('/') + name).path());
        QFile f(root + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
}

// The PSD of a selection of three choices, playing tracks 2, 3 and 4 (play lists at units
// 4, 6 and 8, list ids 2 to 4), whose own item is track 2, with the default given raw.
inline QByteArray choicesPsd(int def, int loop = 1) {
    Selection s;
    s.item = 2;
    s.def = def;
    s.loop = loop;
    s.choices = {4, 6, 8};
    QByteArray psd = selectionList(s);
    psd.resize(32, '\0');
    for (int track = 2; track <= 4; ++track)
        psd += playList(track, kOff, kOff, 0, 255, 0, {track});
    return psd;
}
inline QByteArray choicesLot() {
    return lot({0, 4, 6, 8});
}

inline PlaybackControl choices(int def, int loop = 1) {
    return {info(4), choicesLot(), choicesPsd(def, loop)};
}

} // namespace pbcbytes
