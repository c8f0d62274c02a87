// The playback control files of a Video CD (INFO.VCD, LOT.VCD, PSD.VCD) and the walk
// through their lists: the generated menu disc, small hand-made files, and damaged ones,
// which must give a clear message and never a crash or a walk without end.
#include "discmenu/PbcNavigator.h"
#include "platform/Failure.h"
#include "platform/disc/DiscPaths.h"
#include "platform/disc/PlaybackControl.h"

#include <QTest>
#include <QtEndian>

using pbc::List;
using pbc::PlaybackControl;
using pbc::PlayItem;
using Step = PbcNavigator::Step;

namespace {

QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

void put16(QByteArray& b, int at, int v) {
    if (b.size() < at + 2) b.resize(at + 2, '\0');
    qToBigEndian(quint16(v), b.data() + at);
}

// INFO.VCD of a Video CD 2.0 with offset multiplier 8, `lists` list ids and segments whose
// content bytes are given (0x04: an NTSC still, 0x0c: NTSC motion).
QByteArray info(int lists, const QByteArray& segments = QByteArray("\x04", 1)) {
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
QByteArray lot(const QList<int>& units) {
    QByteArray b(2, '\0');
    for (int i = 0; i < units.size(); ++i)
        put16(b, 2 + 2 * i, units.at(i) < 0 ? 0xffff : units.at(i));
    return b;
}

constexpr int kOff = 0xffff; // a disabled way

// A play list descriptor (padded to 8 bytes), ways in 8-byte units.
QByteArray playList(int lid, int prev, int next, int back, int wait, int autoWait,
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
    int lid = 1, bsn = 1, prev = kOff, next = kOff, back = kOff, timeout = kOff;
    int timeoutWait = 0xff, loop = 1, item = 1000;
    QList<int> choices;
};

QByteArray selectionList(const Selection& s) {
    QByteArray b(20, '\0');
    b[0] = 0x18;
    b[2] = char(s.choices.size());
    b[3] = char(s.bsn);
    put16(b, 4, s.lid);
    put16(b, 6, s.prev);
    put16(b, 8, s.next);
    put16(b, 10, s.back);
    put16(b, 12, kOff);
    put16(b, 14, s.timeout);
    b[16] = char(s.timeoutWait);
    b[17] = char(s.loop);
    put16(b, 18, s.item);
    for (int i = 0; i < s.choices.size(); ++i)
        put16(b, 20 + 2 * i, s.choices.at(i));
    b.resize((b.size() + 7) / 8 * 8, '\0');
    return b;
}

QByteArray endList() {
    return QByteArray("\x1f\0\0\0\0\0\0\0", 8);
}

// The menu disc in small: list 1 at unit 0 (a selection of 2 and 3 showing still segment 1,
// Return to the end), list 2 at unit 4 plays track 2 then waits 5 s for the menu, list 3
// at unit 6 plays track 3 and waits for ever, list 4 at unit 8 ends.
struct Menu {
    QByteArray psd;
    Menu(int loop = 1) {
        Selection s;
        s.back = 8;
        s.loop = loop;
        s.choices = {4, 6};
        psd = selectionList(s);                    // 24 bytes: units 0-2
        psd += QByteArray(8, '\0');                // unit 3
        psd += playList(2, kOff, 0, 0, 5, 0, {2}); // units 4-5
        psd += playList(3, 4, 8, 0, 255, 0, {3});  // units 6-7
        psd += endList();                          // unit 8
    }
    PlaybackControl control() const { return {info(4), lot({0, 4, 6, 8}), psd}; }
};

} // namespace

class TestPbc : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // What vcdxbuild wrote for the menu disc of the test media, read from the image.
    void readsTheGeneratedMenuDisc() {
        const QString image = media(QStringLiteral("menu.cue"));
        DiscPaths::setDiscRoots({image});
        QVERIFY(PlaybackControl::present(image));
        const PlaybackControl c = PlaybackControl::load(image);
        const List menu = c.listOfId(1);
        QCOMPARE(menu.kind, List::Selection);
        QCOMPARE(menu.firstNumber, 1);
        QCOMPARE(menu.choices.size(), 2);
        QCOMPARE(menu.item.kind, PlayItem::Segment);
        QCOMPARE(c.segmentPicture(menu.item.number), pbc::SegmentPicture::Still);
        QCOMPARE(pbc::waitMilliseconds(menu.timeoutWait), -1);
        QVERIFY(menu.back);
        QCOMPARE(c.listAt(*menu.back).kind, List::End);

        const List one = c.listAt(*menu.choices.at(0));
        QCOMPARE(one.kind, List::Play);
        QCOMPARE(one.items.size(), 1);
        QCOMPARE(one.items.first().kind, PlayItem::Track);
        QCOMPARE(one.items.first().number, 2);
        QCOMPARE(pbc::waitMilliseconds(one.wait), 1000);
        QCOMPARE(one.next, std::optional<int>(menu.offset));
        const List two = c.listAt(*menu.choices.at(1));
        QCOMPARE(two.items.first().number, 3);
        QCOMPARE(pbc::waitMilliseconds(two.wait), -1);
        QCOMPARE(two.back, std::optional<int>(menu.offset));
        QCOMPARE(c.entryCount(), 2);
        QCOMPARE(c.entry(2).track, 3);

        // A disc without menus has none to offer.
        const QString plain = media(QStringLiteral("colour3.cue"));
        DiscPaths::setDiscRoots({plain});
        QVERIFY(!PlaybackControl::present(plain));
        QVERIFY_THROWS_EXCEPTION(Failure, PlaybackControl::load(plain));
        DiscPaths::setDiscRoots({});
    }

    void waitTimes_data() {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("milliseconds");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one second") << 1 << 1000;
        QTest::newRow("a minute") << 60 << 60000;
        QTest::newRow("first ten-second step") << 61 << 70000;
        QTest::newRow("longest") << 254 << 2000000;
        QTest::newRow("for ever") << 255 << -1;
    }
    void waitTimes() {
        QFETCH(int, raw);
        QFETCH(int, milliseconds);
        QCOMPARE(pbc::waitMilliseconds(raw), milliseconds);
    }

    void playItemNumbers_data() {
        QTest::addColumn<int>("raw");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("nothing") << 1 << int(PlayItem::Nothing) << 0;
        QTest::newRow("first track") << 2 << int(PlayItem::Track) << 2;
        QTest::newRow("last track") << 99 << int(PlayItem::Track) << 99;
        QTest::newRow("first entry") << 100 << int(PlayItem::Entry) << 1;
        QTest::newRow("last entry") << 599 << int(PlayItem::Entry) << 500;
        QTest::newRow("reserved") << 600 << int(PlayItem::Nothing) << 0;
        QTest::newRow("first segment") << 1000 << int(PlayItem::Segment) << 1;
        QTest::newRow("last segment") << 2979 << int(PlayItem::Segment) << 1980;
        QTest::newRow("past the segments") << 2980 << int(PlayItem::Nothing) << 0;
    }
    void playItemNumbers() {
        QFETCH(int, raw);
        QFETCH(int, kind);
        QFETCH(int, number);
        const PlayItem item = PlayItem::fromRaw(raw);
        QCOMPARE(int(item.kind), kind);
        QCOMPARE(item.number, number);
    }

    // Damaged files: the reason, never a read past the bytes given.
    void damagedFiles_data() {
        QTest::addColumn<QByteArray>("infoBytes");
        QTest::addColumn<QByteArray>("lotBytes");
        QTest::addColumn<QByteArray>("psd");
        QTest::addColumn<int>("lid");
        QTest::addColumn<QString>("message");
        const QByteArray play = playList(1, kOff, kOff, kOff, 0, 0, {2, 3, 4});
        QTest::newRow("play list cut short")
            << info(1) << lot({0}) << play.left(16) << 1 << "is cut short: it needs 20 bytes";
        QTest::newRow("play list head cut short")
            << info(1) << lot({0}) << play.left(9) << 1 << "is cut short: it needs 14 bytes";
        Selection s;
        s.choices = {0, 0, 0, 0};
        QTest::newRow("selection cut short")
            << info(1) << lot({0}) << selectionList(s).left(22) << 1 << "is cut short";
        QTest::newRow("list past the end of PSD")
            << info(2) << lot({0, 100}) << play << 2 << "lies past the end of the file (24 bytes)";
        QTest::newRow("offset past the largest") << info(2) << lot({0, 0xfffc}) << play << 2
                                                 << "at byte 524256 of PSD.VCD lies past the end";
        QTest::newRow("unknown kind") << info(1) << lot({0}) << QByteArray("\x42\0\0\0", 4) << 1
                                      << "is of no known kind (type 66)";
        QTest::newRow("list id not in the table")
            << info(1) << lot({0}) << play << 2 << "LOT.VCD has no list 2";
        QTest::newRow("list id disabled")
            << info(2) << lot({0, -1}) << play << 2 << "LOT.VCD has no list 2";
        QTest::newRow("INFO cut short")
            << info(1).left(40) << lot({0}) << play << 1 << "INFO.VCD is cut short (40 bytes)";
        QByteArray notVcd = info(1);
        notVcd.replace(0, 8, "CD-ROM  ");
        QTest::newRow("INFO of another kind")
            << notVcd << lot({0}) << play << 1 << "INFO.VCD is not a Video CD's";
        QByteArray noMultiplier = info(1);
        noMultiplier[51] = 0;
        QTest::newRow("no offset multiplier")
            << noMultiplier << lot({0}) << play << 1 << "gives no offset multiplier";
        QTest::newRow("LOT cut short")
            << info(1) << QByteArray(3, '\0') << play << 1 << "LOT.VCD is cut short (3 bytes)";
        QTest::newRow("no first list")
            << info(1) << lot({-1}) << play << 1 << "LOT.VCD names no first list";
        QTest::newRow("empty PSD")
            << info(1) << lot({0}) << QByteArray() << 1 << "PSD.VCD is empty";
    }
    void damagedFiles() {
        QFETCH(QByteArray, infoBytes);
        QFETCH(QByteArray, lotBytes);
        QFETCH(QByteArray, psd);
        QFETCH(int, lid);
        QFETCH(QString, message);
        // Detached copies: a read past their ends is caught by the sanitizer build.
        QString said;
        try {
            const PlaybackControl c(QByteArray(infoBytes.constData(), infoBytes.size()),
                                    QByteArray(lotBytes.constData(), lotBytes.size()),
                                    QByteArray(psd.constData(), psd.size()));
            c.listOfId(lid);
        } catch (const Failure& f) {
            said = f.description();
        }
        QVERIFY2(said.contains(message), qPrintable(said));
        // The walk says the same instead of playing.
        try {
            const PlaybackControl c(infoBytes, lotBytes, psd);
            if (lid == 1) {
                PbcNavigator walk(c);
                const Step first = walk.start();
                QCOMPARE(first.kind, Step::Fail);
                QVERIFY2(first.message.contains(message), qPrintable(first.message));
            }
        } catch (const Failure&) {
        }
    }

    // A menu as a hardware player walks it: the still, a choice by number, Return, keys
    // that are not offered, and the end list.
    void walksAMenu() {
        PbcNavigator walk(Menu().control());
        Step s = walk.start();
        QCOMPARE(s.kind, Step::Play);
        QCOMPARE(s.item.kind, PlayItem::Segment);
        QVERIFY(s.still);
        QCOMPARE(walk.itemEnded().milliseconds, -1); // the menu waits for a choice
        QVERIFY(!walk.choose(0));                    // below the first number
        QVERIFY(!walk.choose(3));                    // past the last
        QVERIFY(!walk.next());                       // the menu has no next list
        s = *walk.choose(2);
        QCOMPARE(s.kind, Step::Play);
        QCOMPARE(s.item.kind, PlayItem::Track);
        QCOMPARE(s.item.number, 3);
        QVERIFY(!walk.choose(1)); // numbers choose in menus only
        QCOMPARE(walk.itemEnded().milliseconds, -1);
        QCOMPARE(walk.previous()->item.number, 2);
        s = walk.itemEnded();
        QCOMPARE(s.kind, Step::Wait);
        QCOMPARE(s.milliseconds, 5000);
        s = walk.waitOver(); // on to the menu
        QCOMPARE(s.item.kind, PlayItem::Segment);
        walk.itemEnded();
        QCOMPARE(walk.back()->kind, Step::Stop);
        QVERIFY(!walk.back());
        QVERIFY(!walk.choose(1));
    }

    // A motion menu plays as often as its loop count says, then its time-out leads on.
    void selectionLoopsThenTimesOut() {
        Selection s;
        s.item = 1000;
        s.loop = 3;
        s.timeout = 4;
        s.timeoutWait = 2;
        s.choices = {4};
        QByteArray psd = selectionList(s);
        psd.resize(32, '\0');
        psd += endList();
        const PlaybackControl c(info(2, QByteArray("\x0c", 1)), lot({0, 4}), psd);
        PbcNavigator walk(c);
        QVERIFY(!walk.start().still);
        QCOMPARE(walk.itemEnded().kind, Step::Play);
        QCOMPARE(walk.itemEnded().kind, Step::Play);
        const Step timeout = walk.itemEnded();
        QCOMPARE(timeout.kind, Step::Wait);
        QCOMPARE(timeout.milliseconds, 2000);
        QCOMPARE(walk.waitOver().kind, Step::Stop);
    }

    // With the jump after the item, a choice waits for the item to end.
    void delayedJump() {
        Selection s;
        s.loop = 0x81;
        s.choices = {4};
        QByteArray psd = selectionList(s);
        psd.resize(32, '\0');
        psd += playList(2, kOff, kOff, 0, 0, 0, {2});
        const PlaybackControl c(info(2, QByteArray("\x0c", 1)), lot({0, 4}), psd);
        PbcNavigator walk(c);
        walk.start();
        QVERIFY(!walk.choose(1));
        const Step s2 = walk.itemEnded();
        QCOMPARE(s2.kind, Step::Play);
        QCOMPARE(s2.item.kind, PlayItem::Track);
    }

    // A still in a play list keeps the screen for the list's auto-wait.
    void stillWaitsInAPlayList() {
        const PlaybackControl c(info(1), lot({0}), playList(1, kOff, kOff, kOff, 0, 3, {1000, 2}));
        PbcNavigator walk(c);
        QVERIFY(walk.start().still);
        const Step w = walk.itemEnded();
        QCOMPARE(w.kind, Step::Wait);
        QCOMPARE(w.milliseconds, 3000);
        QCOMPARE(walk.waitOver().item.kind, PlayItem::Track);
        QCOMPARE(walk.itemEnded().kind, Step::Stop); // no wait and no next list
    }

    // Lists that lead round without playing or waiting end with a message, at once.
    void loopsWithoutPlayingEnd_data() {
        QTest::addColumn<QByteArray>("psd");
        QTest::addColumn<QByteArray>("lotBytes");
        QTest::newRow("empty play list to itself")
            << playList(1, kOff, 0, kOff, 0, 0, {}) << lot({0});
        QTest::newRow("play lists of nothing to each other")
            << playList(1, kOff, 3, kOff, 0, 0, {0, 1}) + playList(2, kOff, 0, kOff, 0, 0, {})
            << lot({0, 3});
        Selection s;
        s.item = 0;
        s.timeout = 0;
        s.timeoutWait = 0;
        QTest::newRow("selection timing out to itself") << selectionList(s) << lot({0});
    }
    void loopsWithoutPlayingEnd() {
        QFETCH(QByteArray, psd);
        QFETCH(QByteArray, lotBytes);
        PbcNavigator walk(PlaybackControl(info(2), lotBytes, psd));
        const Step s = walk.start();
        QCOMPARE(s.kind, Step::Fail);
        QVERIFY2(s.message.contains(QStringLiteral("lead round in a loop")), qPrintable(s.message));
    }

    // Two lists that play something and lead to each other are a disc that repeats: no
    // failure however long it goes on.
    void repeatingListsGoOn() {
        const QByteArray psd =
            playList(1, kOff, 2, kOff, 0, 0, {2}) + playList(2, kOff, 0, kOff, 0, 0, {3});
        PbcNavigator walk(PlaybackControl(info(2), lot({0, 2}), psd));
        Step s = walk.start();
        for (int i = 0; i < 3 * PbcNavigator::kMaxEmptyHops; ++i) {
            QCOMPARE(s.kind, Step::Play);
            QCOMPARE(s.item.number, 2 + i % 2);
            s = walk.itemEnded();
        }
    }
};

QTEST_GUILESS_MAIN(TestPbc)
#include "tst_pbc.moc"
