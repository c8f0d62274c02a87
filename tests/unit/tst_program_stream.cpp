// The time stamps read from a track's MPEG program stream: the track's start and the picture
// at an entry point, on hand-made packets, cut and damaged ones among them, which must give
// nothing rather than a wrong time or a read past the bytes given.
#include "disc/ProgramStream.h"

#include <QRandomGenerator>
#include <QTest>

namespace ps = program_stream;

namespace {

// Stamps are 33-bit counts of a 90 kHz clock, so they start again from 0 at this value; the wrap
// rows put one stamp just under it and the other just over 0.
constexpr qint64 kWrap = qint64(1) << 33;
constexpr qint64 kFrame25 = 3600; // ticks a picture lasts at 25 a second

// Packs a 33-bit stamp into five bytes. The first holds the prefix nibble and bits 32 to 30; the
// rest carry 15 bits and 15 bits. Bytes 0, 2 and 4 end in a set marker bit. For 90000 with prefix
// 2 the bytes are 21 00 05 BF 21.
QByteArray stamp(int prefix, qint64 pts) {
    QByteArray b(5, '\0');
    b[0] = char(prefix << 4 | ((pts >> 30) & 7) << 1 | 1);
    b[1] = char(pts >> 22);
    b[2] = char(((pts >> 15) & 0x7f) << 1 | 1);
    b[3] = char(pts >> 7);
    b[4] = char((pts & 0x7f) << 1 | 1);
    return b;
}

// The bytes 00 00 01 and the code, the prefix that every header and packet here starts with.
QByteArray startCode(int code) {
    return QByteArray::fromHex("000001") + char(code);
}

// An MPEG-2 pack header without stuffing.
QByteArray pack() {
    // Fourteen bytes in all, so a packet after it starts at offset 14.
    return startCode(0xba) + QByteArray::fromHex("4400040004010189c3f8");
}

// A packet of stream `id`, MPEG-2 or MPEG-1, with a time stamp or none (-1).
QByteArray packet(int id, qint64 pts, const QByteArray& payload, bool mpeg2 = true) {
    // The MPEG-2 header is three bytes, the last one counting the header bytes after it (0, or 5
    // for the stamp); the MPEG-1 one is the single byte for no stamp, or the stamp alone.
    QByteArray header;
    if (mpeg2) {
        header = pts < 0 ? QByteArray::fromHex("800000") : QByteArray::fromHex("808005");
        if (pts >= 0) header += stamp(2, pts);
    } else {
        header = pts < 0 ? QByteArray::fromHex("0f") : stamp(2, pts);
    }
    // The length field counts what follows it, header and payload: an intra sequence (52 bytes)
    // under a stamp gives 8 + 52 = 60, written 00 3C, in a 66-byte packet.
    const qsizetype length = header.size() + payload.size();
    return startCode(id) + char(length >> 8) + char(length & 0xff) + header + payload;
}

// A sequence header at 25 pictures a second (or `rate`), a group header, a picture.
QByteArray sequence(int rate = 3) {
    // `rate` fills the low four bits of the header's eighth byte; the whole header is 12 bytes.
    return startCode(0xb3) + QByteArray::fromHex("160120") + char(0x20 | rate) +
           QByteArray::fromHex("ffffe018");
}
QByteArray group() {
    return startCode(0xb8) + QByteArray::fromHex("00080000");
}
QByteArray picture(int temporalReference, char type) {
    // The temporal reference, the picture's place in display order within its group, takes ten
    // bits over two bytes, followed by the type code 1, 2 or 3 for I, P or B; each picture is 32
    // bytes.
    const int code = type == 'I' ? 1 : type == 'P' ? 2 : 3;
    return startCode(0x00) + char(temporalReference >> 2) +
           char((temporalReference & 3) << 6 | code << 3) + QByteArray::fromHex("ffff") +
           QByteArray(24, '\x55'); // coded picture data
}

QByteArray noise(qsizetype size) {
    QByteArray b(size, '\0');
    // A fixed seed, so every run feeds the reader the same 64 KiB.
    QRandomGenerator random(20261213);
    for (char& c : b)
        c = char(random.bounded(256));
    return b;
}

} // namespace

class TestProgramStream : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstIntraPicture_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("ticks"); // -1: none
        const QByteArray intra = sequence() + group() + picture(0, 'I');
        QTest::newRow("picture first in its packet")
            << pack() + packet(0xe0, 90000, intra) << qint64(90000);
        // MPEG-1 form, with no pack header before the packet.
        QTest::newRow("MPEG-1 packet") << packet(0xe0, 90000, intra, false) << qint64(90000);
        // The sound packet's earlier stamp must not be taken for the picture's.
        QTest::newRow("sound packets before it")
            << packet(0xc0, 80000, QByteArray(100, '\x55')) + packet(0xe0, 90000, intra)
            << qint64(90000);
        // The packet's stamp is the earlier picture's, which began in it; a later picture of
        // the group tells the intra picture's, two places apart in display order.
        QTest::newRow("after the end of a picture of the group before")
            << packet(0xe0, 1000, picture(4, 'P') + intra) + packet(0xe0, -1, picture(3, 'B')) +
                   packet(0xe0, 1000 + 5 * kFrame25, picture(2, 'P'))
            << qint64(1000 + 3 * kFrame25);
        QTest::newRow("a picture decoded after it shows before it")
            << packet(0xe0, 1000, picture(4, 'P') + sequence() + group() + picture(2, 'I')) +
                   packet(0xe0, 1000 + kFrame25, picture(0, 'B'))
            << qint64(1000 + 3 * kFrame25);
        // intra.left(20) ends just after the group header, so the picture header lies in the next,
        // unstamped packet; the P at place 1, stamped 8200, is one place after it, giving 4600.
        QTest::newRow("joined across packets")
            << packet(0xe0, 1000, picture(4, 'P') + intra.left(20)) +
                   packet(0xe0, -1, intra.mid(20)) +
                   packet(0xe0, 1000 + 2 * kFrame25, picture(1, 'P'))
            << qint64(1000 + kFrame25);
        // The length field says 2060 bytes but only 200 remain; the picture, first in its packet,
        // ends at byte 14 + 14 + 52 = 80, inside what is kept.
        QTest::newRow("a packet cut short still tells")
            << (pack() + packet(0xe0, 90000, intra + QByteArray(2000, '\x55'))).left(200)
            << qint64(90000);
        // The only later stamp comes after a new group header, and places count within a group, so
        // the two cannot be compared.
        QTest::newRow("no later stamp in its group")
            << packet(0xe0, 1000, picture(4, 'P') + intra) +
                   packet(0xe0, 9000, group() + picture(0, 'I'))
            << qint64(-1);
        // No sequence header, so there is no frame rate to turn places into ticks.
        QTest::newRow("no frame rate")
            << packet(0xe0, 1000, picture(4, 'P') + group() + picture(0, 'I')) +
                   packet(0xe0, 9000, picture(1, 'P'))
            << qint64(-1);
        // Rate code 15 gives no rate to count with.
        QTest::newRow("unknown frame rate")
            << packet(0xe0, 1000, picture(4, 'P') + sequence(15) + group() + picture(0, 'I')) +
                   packet(0xe0, 9000, picture(1, 'P'))
            << qint64(-1);
        QTest::newRow("no intra picture")
            << packet(0xe0, 1000, picture(1, 'P')) + packet(0xe0, 4600, picture(2, 'P'))
            << qint64(-1);
        // Stream 0xc0 carries sound, so picture bytes inside it are not read as video.
        QTest::newRow("sound alone") << packet(0xc0, 1000, intra) << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
        // Four bytes, with no length field after them.
        QTest::newRow("a start code alone") << startCode(0xe0) << qint64(-1);
        // Ten bytes keep the start code, the length, three flag bytes and only one of the stamp's
        // five.
        QTest::newRow("cut in the packet header")
            << packet(0xe0, 90000, intra).left(10) << qint64(-1);
        // The picture's start code ends at byte 14 + 12 + 8 + 4 = 38, so 39 bytes keep one byte of
        // the picture header and stop before its type.
        QTest::newRow("cut in the picture header")
            << packet(0xe0, 90000, intra).left(39) << qint64(-1);
        // The length field allows four bytes, fewer than the header's own length byte claims, so
        // the stamp lies outside the packet and must not be read.
        QTest::newRow("header longer than its packet") << startCode(0xe0) +
                                                              QByteArray::fromHex("0004"
                                                                                  "8080ff") +
                                                              stamp(2, 90000) + intra
                                                       << qint64(-1);
        QTest::newRow("noise") << noise(64 * 1024) << qint64(-1);
    }
    void firstIntraPicture() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, ticks);
        // Read from a copy of exactly these bytes, so that a read past them is caught by the
        // address sanitizer.
        const std::unique_ptr<char[]> exact(new char[size_t(bytes.size()) + 1]);
        std::copy(bytes.cbegin(), bytes.cend(), exact.get());
        const std::optional<qint64> got =
            ps::firstIntraPicture(QByteArrayView(exact.get(), bytes.size()));
        // Nothing found maps to -1, the column's sign for none.
        QCOMPARE(got.value_or(-1), ticks);
    }

    void start_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("ticks"); // -1: none
        QTest::addColumn<bool>("video");
        QTest::addColumn<bool>("audio");
        const QByteArray intra = sequence() + group() + picture(0, 'I');
        const QByteArray sound(200, '\x55');
        // Four empty 2324-byte sectors come first. The sound's 42210 is the earlier stamp, even
        // though its packet comes later, so the start is the earliest first stamp over the
        // streams.
        QTest::newRow("sound stamped earlier, after the picture")
            << QByteArray(4 * 2324, '\0') + pack() + packet(0xe0, 43200, intra) + pack() +
                   packet(0xc0, 42210, sound)
            << qint64(42210) << true << true;
        // Only each stream's first stamp counts: the picture's 43200 against the sound's 44000,
        // while its later 30000 is passed over.
        QTest::newRow("a stream's later stamps do not count")
            << packet(0xe0, 43200, intra) + packet(0xe0, 30000, picture(1, 'P')) +
                   packet(0xc0, 44000, sound)
            << qint64(43200) << true << true;
        QTest::newRow("picture alone")
            << packet(0xe0, 43200, intra) << qint64(43200) << true << false;
        // Once the count wraps, 5 lies 15 ticks after 2^33 - 10, so the sound's stamp is the
        // earlier one.
        QTest::newRow("across the wrap") << packet(0xe0, 5, intra) + packet(0xc0, kWrap - 10, sound)
                                         << kWrap - 10 << true << true;
        // Both streams are present but unstamped, so neither flag is set: the flags tell of stamps
        // found, not of packets.
        QTest::newRow("no stamps")
            << packet(0xe0, -1, intra) + packet(0xc0, -1, sound) << qint64(-1) << false << false;
        // Twelve bytes end three bytes into the stamp.
        QTest::newRow("cut") << packet(0xe0, 43200, intra).left(12) << qint64(-1) << false << false;
        QTest::newRow("empty sectors")
            << QByteArray(8 * 2324, '\0') << qint64(-1) << false << false;
    }
    void start() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, ticks);
        QFETCH(bool, video);
        QFETCH(bool, audio);
        const ps::Start s = ps::scanStart(bytes);
        QCOMPARE(s.ticks.value_or(-1), ticks);
        QCOMPARE(s.video, video);
        QCOMPARE(s.audio, audio);
    }

    void secondsFrom_data() {
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("at");
        QTest::addColumn<double>("seconds"); // -1: none
        // 180990 ticks, about 2.011 seconds.
        QTest::newRow("later") << qint64(42210) << qint64(223200) << (223200 - 42210) / 90000.0;
        QTest::newRow("the same") << qint64(42210) << qint64(42210) << 0.0;
        // 900 ticks up to the wrap and 900 after it: 1800 / 90000 = 0.02 s.
        QTest::newRow("across the wrap") << kWrap - 900 << qint64(900) << 0.02;
        // 210 ticks before the start gives nothing rather than a distance round the wrap.
        QTest::newRow("before the start") << qint64(42210) << qint64(42000) << -1.0;
    }
    void secondsFrom() {
        QFETCH(qint64, start);
        QFETCH(qint64, at);
        QFETCH(double, seconds);
        QCOMPARE(ps::secondsFrom(start, at).value_or(-1.0), seconds);
    }
};

QTEST_MAIN(TestProgramStream)
#include "tst_program_stream.moc"
