// The playback control files of a Video CD (INFO.VCD, LOT.VCD, PSD.VCD) or a Super Video CD
// (the same in SVCD/, ending .SVD) and the walk through their lists: the generated menu disc, small
// hand-made files, and damaged ones, which must give a clear message and never a crash or a walk
// without end.
#include "disc/DiscPaths.h"
#include "disc/PlaybackControl.h"
#include "discmenu/PbcNavigator.h"
#include "platform/Failure.h"

#include "PbcBytes.h"

#include <QTemporaryDir>
#include <QTest>

using pbc::List;
using pbc::PlaybackControl;
using pbc::PlayItem;
using Step = PbcNavigator::Step;
using namespace pbcbytes;

namespace {

QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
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

        // Taken when a still ends, a choice of the still's own list is the user's, no loop.
        s.choices = {0};
        PbcNavigator still(PlaybackControl(info(1), lot({0}), selectionList(s)));
        QVERIFY(still.start().still);
        QVERIFY(!still.choose(1));
        QVERIFY(still.itemEnded().still);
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

    // A still ends as soon as it shows: lists that come back to one without any wait end
    // with a message when they come round, as those that play nothing do. A wait or a motion
    // item on the way makes a disc that repeats, which goes on.
    void stillLoopsWithoutWaitEnd_data() {
        QTest::addColumn<QByteArray>("psd");
        QTest::addColumn<QByteArray>("lotBytes");
        QTest::addColumn<bool>("endless");
        QTest::newRow("still's play list to itself")
            << playList(1, kOff, 0, kOff, 0, 0, {1000}) << lot({0}) << true;
        QTest::newRow("stills' play lists to each other")
            << playList(1, kOff, 2, kOff, 0, 0, {1000}) + playList(2, kOff, 0, kOff, 0, 0, {1000})
            << lot({0, 2}) << true;
        Selection once;
        once.timeout = 0;
        once.timeoutWait = 0;
        QTest::newRow("still's selection timing out to itself")
            << selectionList(once) << lot({0}) << true;
        QTest::newRow("still with an auto-wait")
            << playList(1, kOff, 0, kOff, 0, 1, {1000}) << lot({0}) << false;
        QTest::newRow("still with a list wait")
            << playList(1, kOff, 0, kOff, 1, 0, {1000}) << lot({0}) << false;
        QTest::newRow("still and a track")
            << playList(1, kOff, 0, kOff, 0, 0, {1000, 2}) << lot({0}) << false;
        Selection timed = once;
        timed.timeoutWait = 1;
        QTest::newRow("still's selection with a time-out")
            << selectionList(timed) << lot({0}) << false;
    }
    void stillLoopsWithoutWaitEnd() {
        QFETCH(QByteArray, psd);
        QFETCH(QByteArray, lotBytes);
        QFETCH(bool, endless);
        PbcNavigator walk(PlaybackControl(info(2), lotBytes, psd));
        Step s = walk.start();
        int steps = 0;
        for (; steps < 3 * PbcNavigator::kMaxEmptyHops && s.kind != Step::Fail; ++steps) {
            QVERIFY(s.kind == Step::Play || s.kind == Step::Wait);
            s = s.kind == Step::Play ? walk.itemEnded() : walk.waitOver();
        }
        if (!endless) {
            QVERIFY2(s.kind != Step::Fail, qPrintable(s.message));
            return;
        }
        QCOMPARE(s.kind, Step::Fail);
        QVERIFY2(s.message.contains(QStringLiteral("lead round in a loop")), qPrintable(s.message));
        QVERIFY2(steps <= 2, qPrintable(QString::number(steps))); // when it first comes round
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

    // What vcdxbuild wrote for the Super Video CD with menus: the same lists in SVCD/*.SVD,
    // a default, a still shown for ever, and a multi-default over track 2's two entry points.
    void readsTheGeneratedSvcdMenu() {
        const QString image = media(QStringLiteral("svcdmenu.cue"));
        DiscPaths::setDiscRoots({image});
        QVERIFY(PlaybackControl::present(image));
        const PlaybackControl c = PlaybackControl::load(image);
        DiscPaths::setDiscRoots({});
        QCOMPARE(c.files(), pbc::FileSet::SuperVideoCd);
        QVERIFY(c.superVideoCd());
        const List menu = c.listOfId(1);
        QCOMPARE(menu.kind, List::Selection);
        QCOMPARE(menu.choices.size(), 3);
        QCOMPARE(c.segmentPicture(menu.item.number), pbc::SegmentPicture::Still);
        QCOMPARE(menu.loopCount, 0);
        QCOMPARE(pbc::waitMilliseconds(menu.timeoutWait), 1000);
        QVERIFY(!menu.defaultByEntry);
        QCOMPARE(menu.defaultList, menu.choices.at(1));
        QCOMPARE(c.listAt(*menu.defaultList).items.first().number, 3);

        const List byEntry = c.listAt(*menu.choices.at(2));
        QCOMPARE(byEntry.kind, List::Selection);
        QVERIFY(byEntry.defaultByEntry);
        QVERIFY(byEntry.numbersChoose);
        QVERIFY(!byEntry.defaultList);
        QCOMPARE(byEntry.item.kind, PlayItem::Track);
        QCOMPARE(byEntry.item.number, 2);
        QCOMPARE(c.entryCount(), 3);
        QCOMPARE(c.entry(1).track, 2);
        QCOMPARE(c.entry(2).track, 2);
        QCOMPARE(c.entry(3).track, 3);
    }

    // Which folder's files a disc's menus are read from, on a copied disc whose names keep
    // their letter case, and the message naming the file that is missing.
    void readsTheFolderItHas_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("files"); // FileSet, or -1: no menus
        QTest::addColumn<QString>("message");
        const QStringList vcd = {"VCD/INFO.VCD", "VCD/LOT.VCD", "VCD/PSD.VCD"};
        const QStringList svcd = {"SVCD/INFO.SVD", "SVCD/LOT.SVD", "SVCD/PSD.SVD"};
        QTest::newRow("Video CD") << vcd << int(pbc::FileSet::VideoCd) << QString();
        QTest::newRow("Super Video CD") << svcd << int(pbc::FileSet::SuperVideoCd) << QString();
        QTest::newRow("lower case") << QStringList{"svcd/info.svd", "svcd/lot.svd", "svcd/psd.svd"}
                                    << int(pbc::FileSet::SuperVideoCd) << QString();
        QTest::newRow("both: the Video CD's")
            << vcd + svcd << int(pbc::FileSet::VideoCd) << QString();
        QTest::newRow("Super Video CD without PSD")
            << svcd.mid(0, 2) << -1 << "The disc has no SVCD/PSD.SVD.";
        QTest::newRow("neither") << QStringList{"MPEG2/AVSEQ01.MPG"} << -1
                                 << "The disc has no VCD/INFO.VCD.";
    }
    void readsTheFolderItHas() {
        QFETCH(QStringList, names);
        QFETCH(int, files);
        QFETCH(QString, message);
        QByteArray superInfo = info(1);
        superInfo.replace(0, 8, "SUPERVCD");
        const QByteArray psd = playList(1, kOff, kOff, kOff, 0, 0, {2});
        QTemporaryDir dir;
        QList<std::pair<QString, QByteArray>> written;
        for (const QString& name : names) {
            const QString upper = name.toUpper();
            written << std::pair{name, upper.endsWith(QLatin1String("INFO.VCD"))   ? info(1)
                                       : upper.endsWith(QLatin1String("INFO.SVD")) ? superInfo
                                       : upper.contains(QLatin1String("/LOT."))    ? lot({0})
                                                                                   : psd};
        }
        writeFiles(dir.path(), written);
        QCOMPARE(PlaybackControl::present(dir.path()), files >= 0);
        try {
            const PlaybackControl c = PlaybackControl::load(dir.path());
            QCOMPARE(int(c.files()), files);
            QCOMPARE(c.listOfId(1).items.first().number, 2);
        } catch (const Failure& f) {
            QCOMPARE(f.description(), message);
        }
    }

    // A Super Video CD's messages name its own files.
    void namesTheSuperVideoCdsFiles_data() {
        QTest::addColumn<QByteArray>("infoBytes");
        QTest::addColumn<QByteArray>("lotBytes");
        QTest::addColumn<QByteArray>("psd");
        QTest::addColumn<QString>("message");
        const QByteArray play = playList(1, kOff, kOff, kOff, 0, 0, {2, 3, 4});
        QTest::newRow("INFO") << info(1).left(40) << lot({0}) << play
                              << "The disc's INFO.SVD is cut short (40 bytes).";
        QTest::newRow("LOT") << info(1) << lot({-1}) << play
                             << "The disc's LOT.SVD names no first list.";
        QTest::newRow("PSD") << info(1) << lot({0}) << play.left(16)
                             << "The disc's menu list at byte 0 of PSD.SVD is cut short";
        QTest::newRow("walk") << info(1) << lot({0}) << playList(1, kOff, 0, kOff, 0, 0, {})
                              << "without playing anything or waiting (at byte 0 of PSD.SVD)";
    }
    void namesTheSuperVideoCdsFiles() {
        QFETCH(QByteArray, infoBytes);
        QFETCH(QByteArray, lotBytes);
        QFETCH(QByteArray, psd);
        QFETCH(QString, message);
        QString said;
        try {
            const PlaybackControl c(infoBytes, lotBytes, psd, {}, pbc::FileSet::SuperVideoCd);
            said = PbcNavigator(c).start().message;
        } catch (const Failure& f) {
            said = f.description();
        }
        QVERIFY2(said.contains(message), qPrintable(said));
    }

    // Enter takes the selection's default: its default list, or with the multi-default the
    // choice of the entry point playing; the form without numbers turns the number keys off.
    void defaultChoice_data() {
        QTest::addColumn<int>("def");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("track"); // what Enter plays; 0: nothing
        QTest::addColumn<bool>("offers");
        QTest::addColumn<bool>("numbers");
        QTest::newRow("default list") << 8 << 1 << 4 << true << true;
        QTest::newRow("default list, any entry") << 8 << 3 << 4 << true << true;
        QTest::newRow("no default") << kOff << 1 << 0 << false << true;
        QTest::newRow("multi-default, first entry") << 0xfffe << 1 << 2 << true << true;
        QTest::newRow("multi-default, second entry") << 0xfffe << 2 << 3 << true << true;
        QTest::newRow("multi-default, third entry") << 0xfffe << 3 << 4 << true << true;
        QTest::newRow("multi-default past the choices") << 0xfffe << 4 << 0 << true << true;
        QTest::newRow("multi-default without numbers") << 0xfffd << 2 << 3 << true << false;
    }
    void defaultChoice() {
        QFETCH(int, def);
        QFETCH(int, entry);
        QFETCH(int, track);
        QFETCH(bool, offers);
        QFETCH(bool, numbers);
        PbcNavigator walk(choices(def));
        QVERIFY(!walk.offersDefault()); // nothing before the walk starts
        QVERIFY(!walk.takeDefault(1));
        walk.start();
        QCOMPARE(walk.offersDefault(), offers);
        QCOMPARE(bool(PbcNavigator(walk).choose(1)), numbers);
        const std::optional<Step> s = walk.takeDefault(entry);
        QCOMPARE(s ? s->item.number : 0, track);
        if (s) QVERIFY(!walk.offersDefault()); // a play list has none
    }

    // With the jump after the item, the default too waits for the item to end.
    void delayedDefault() {
        PbcNavigator walk(choices(8, 0x81));
        walk.start();
        QVERIFY(!walk.takeDefault(1));
        const Step s = walk.itemEnded();
        QCOMPARE(s.kind, Step::Play);
        QCOMPARE(s.item.number, 4);
    }

    // A selection's still with loop count 0 is shown for ever: its time-out never leads on,
    // however often the wait is said to be over; with loop count 1 it does. A moving picture
    // with loop count 0 plays again and again.
    void loopCountZero_data() {
        QTest::addColumn<QByteArray>("content"); // the item's segment content byte
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("firstWait"); // after the item: -1 for ever; 0: it plays again
        QTest::addColumn<int>("afterWait"); // Step kind when the wait is over
        QTest::newRow("still for ever") << QByteArray("\x04", 1) << 0 << -1 << int(Step::Wait);
        QTest::newRow("still once") << QByteArray("\x04", 1) << 1 << 1000 << int(Step::Play);
        QTest::newRow("motion for ever") << QByteArray("\x0c", 1) << 0 << 0 << int(Step::Play);
    }
    void loopCountZero() {
        QFETCH(QByteArray, content);
        QFETCH(int, loop);
        QFETCH(int, firstWait);
        QFETCH(int, afterWait);
        Selection s;
        s.loop = loop;
        s.timeout = 4;
        s.timeoutWait = 1;
        s.choices = {4};
        QByteArray psd = selectionList(s);
        psd.resize(32, '\0');
        psd += playList(2, kOff, kOff, 0, 255, 0, {3});
        PbcNavigator walk(PlaybackControl(info(2, content), lot({0, 4}), psd));
        QCOMPARE(walk.start().item.kind, PlayItem::Segment);
        Step step = walk.itemEnded();
        if (firstWait == 0) {
            for (int i = 0; i < 3; ++i) {
                QCOMPARE(step.kind, Step::Play);
                QCOMPARE(step.item.kind, PlayItem::Segment);
                step = walk.itemEnded();
            }
            return;
        }
        QCOMPARE(step.kind, Step::Wait);
        QCOMPARE(step.milliseconds, firstWait);
        // Twice the time-out over: a still for ever is still the menu, waiting.
        for (int i = 0; i < 2 && step.kind == Step::Wait; ++i)
            step = walk.waitOver();
        QCOMPARE(int(step.kind), afterWait);
        if (step.kind == Step::Wait) {
            QCOMPARE(step.milliseconds, -1);
            QCOMPARE(walk.list().kind, List::Selection);
            QCOMPARE(walk.choose(1)->item.number, 3); // the user still chooses
        } else {
            QCOMPARE(step.item.number, 3);
        }
    }
};

QTEST_GUILESS_MAIN(TestPbc)
#include "tst_pbc.moc"
