// Chapters: a disc track's entry points and a film's own chapters, stepped through with Page
// Down and Page Up on the main window and with the Action menu's items, marked on the seek
// bar; on the real engine, the picture telling which chapter is on screen. A disc's entry
// points are timed by the pictures at them, checked against the times ffprobe read from the
// clips the discs were made of.
#include "RealPlayerFixture.h"
#include "core/PlayerState.h"
#include "disc/DiscPaths.h"
#include "disc/DiscReader.h"
#include "disc/EntryPoints.h"
#include "engine/Chapters.h"
#include "engine/mpv/SeekBar.h"
#include "platform/Failure.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

// The entry discs' colours, one a chapter. Each colour's first pictures are lit more
// strongly than the rest: 255 and 240 for the first two, 195 for the fifth, 160 after.
const QColor kRed(0xff, 0, 0), kGreen(0, 0xff, 0), kBlue(0, 0, 0xff), kMagenta(0xff, 0, 0xff);
const QList<QColor> kColours{kRed, kGreen, kBlue, kMagenta};
constexpr int kFirstTwoPictures = 232;  // the least the first two are lit
constexpr int kFirstFivePictures = 185; // the least the first five are lit
// One picture of the entry discs (25 a second).
constexpr double kFrame = 1 / 25.0;

// What most of the picture shows: the one of the four colours whose channels are lit there
// (black for none), and how strongly they are lit, from 0 to 255.
struct Shown {
    QColor colour = Qt::black;
    int level = 0;
};
Shown shown(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QList<int> votes(kColours.size()), levels(kColours.size());
    int total = 0;
    for (int y = img.height() / 4; y < img.height() * 3 / 4; y += 4)
        for (int x = img.width() / 4; x < img.width() * 3 / 4; x += 4, ++total) {
            const QColor c = img.pixelColor(x, y);
            const int channels[] = {c.red(), c.green(), c.blue()};
            for (qsizetype i = 0; i < kColours.size(); ++i) {
                const QColor& k = kColours.at(i);
                const int lit[] = {k.red(), k.green(), k.blue()};
                bool match = true;
                int sum = 0, n = 0;
                for (int ch = 0; ch < 3; ++ch) {
                    if (lit[ch] != 0) {
                        match = match && channels[ch] > 100;
                        sum += channels[ch];
                        ++n;
                    } else {
                        match = match && channels[ch] < 60;
                    }
                }
                if (match) {
                    ++votes[i];
                    levels[i] += sum / n;
                }
            }
        }
    for (qsizetype i = 0; i < kColours.size(); ++i)
        if (votes.at(i) * 2 > total) return {kColours.at(i), levels.at(i) / votes.at(i)};
    return {};
}

// The times of an entry disc's first picture and of its three entry points' pictures, as
// the fixture read them from the clip's time stamps with ffprobe.
QList<double> streamTimes(const QString& image) {
    QFile f(kMedia + QLatin1Char('/') +
            QString(image).replace(QLatin1String(".cue"), QLatin1String(".txt")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<double> times;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (!line.isEmpty()) times << line.toDouble();
    return times;
}

QByteArray entriesFile(const char* id, const QList<QByteArray>& entries, int count = -1) {
    QByteArray bytes(id);
    bytes += QByteArray::fromHex("0200");
    const int n = count < 0 ? int(entries.size()) : count;
    bytes += char(n >> 8);
    bytes += char(n & 0xff);
    for (const QByteArray& e : entries)
        bytes += QByteArray::fromHex(e);
    return bytes;
}

} // namespace

class TestChapters : public QObject, RealPlayerFixture {
    Q_OBJECT

    Shown shownNow() const { return shown(engine->grab(engine->pictureRect()).toImage()); }
    QColor onScreen() const { return shownNow().colour; }

    void playAndWait(const QString& name) {
        form->PlayOutsideFile(kMedia + QLatin1Char('/') + name);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }

    SeekBar* seekBar() const { return engine->findChild<SeekBar*>(); }

    // The seek bar's pixels in the mark colour, over its whole width.
    int markPixels() const {
        const QImage img = seekBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == SeekBar::markColour();
        return n;
    }

private Q_SLOTS:
    void initTestCase() { setUpEngine(); }
    void init() {
        makeWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        form.reset();
        QVERIFY(messages.isEmpty());
    }

    // --- where a step goes ---

    void stepTarget_data() {
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("step");
        QTest::addColumn<double>("target"); // -1: nowhere
        const QList<double> three{0, 3, 6};
        QTest::newRow("next from the start") << three << 0.0 << 1 << 3.0;
        QTest::newRow("next from the middle") << three << 4.0 << 1 << 6.0;
        QTest::newRow("next from the last") << three << 7.0 << 1 << -1.0;
        QTest::newRow("next from a seek landed short") << three << 2.8 << 1 << 6.0;
        QTest::newRow("previous early in a chapter") << three << 6.5 << -1 << 3.0;
        QTest::newRow("previous late in a chapter")
            << QList<double>{0, 3, 20} << 26.0 << -1 << 20.0;
        QTest::newRow("previous in the first") << three << 1.0 << -1 << 0.0;
        QTest::newRow("before the first chapter") << QList<double>{2, 5} << 0.5 << 1 << 2.0;
        QTest::newRow("one chapter") << QList<double>{0} << 0.0 << 1 << -1.0;
        QTest::newRow("none") << QList<double>{} << 0.0 << -1 << -1.0;
    }
    void stepTarget() {
        QFETCH(QList<double>, starts);
        QFETCH(double, position);
        QFETCH(int, step);
        QFETCH(double, target);
        const std::optional<double> got = chapters::stepTarget(starts, position, step);
        QCOMPARE(got.value_or(-1.0), target);
    }

    // --- a disc's entry points ---

    void entryPoints_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("parsed"); // "track:sector ..." or "!" for damaged
        QTest::newRow("Video CD") << entriesFile("ENTRYVCD", {"02000800", "02001124"})
                                  << "2:450 2:699";
        QTest::newRow("Super Video CD") << entriesFile("ENTRYSVD", {"03102141"}) << "3:46466";
        QTest::newRow("no entries") << entriesFile("ENTRYVCD", {}) << "";
        QTest::newRow("other file") << entriesFile("INFO.VCD", {"02000800"}) << "!";
        QTest::newRow("fewer entries than counted")
            << entriesFile("ENTRYVCD", {"02000800"}, 2) << "!";
        QTest::newRow("not decimal") << entriesFile("ENTRYVCD", {"020A0800"}) << "!";
        QTest::newRow("sector 75 of a second") << entriesFile("ENTRYVCD", {"02000875"}) << "!";
        QTest::newRow("in the lead-in") << entriesFile("ENTRYVCD", {"02000100"}) << "!";
        QTest::newRow("short header") << QByteArray("ENTRYVCD") << "!";
    }
    void entryPoints() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, parsed);
        QString got;
        try {
            QStringList parts;
            for (const entry_points::Entry& e : entry_points::parse(bytes))
                parts << QStringLiteral("%1:%2").arg(e.track).arg(e.sector);
            got = parts.join(QLatin1Char(' '));
        } catch (const Failure& f) {
            QVERIFY2(f.description().contains(QLatin1String("damaged")),
                     qPrintable(f.description()));
            got = QStringLiteral("!");
        }
        QCOMPARE(got, parsed);
    }

    // The times the pictures at the entry points carry, from the earliest time stamp at the
    // track's start, on a Video CD and a Super Video CD (whose sectors carry pictures at a
    // varying rate); for a track of a disc of several, its own entry alone.
    void chapterTimes_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QList<double>>("times");
        QTest::addColumn<int>("count");
        QTest::newRow("Video CD") << "entries-vcd.cue"
                                  << "MPEGAV/AVSEQ01.DAT" << streamTimes("entries-vcd.cue") << 4;
        QTest::newRow("Super Video CD")
            << "entries-svcd.cue"
            << "MPEG2/AVSEQ01.MPG" << streamTimes("entries-svcd.cue") << 4;
        QTest::newRow("letter case") << "entries-vcd.cue"
                                     << "mpegav/avseq01.dat" << streamTimes("entries-vcd.cue") << 4;
        QTest::newRow("second track of three") << "vcd3.cue"
                                               << "MPEGAV/AVSEQ02.DAT" << QList<double>{} << 1;
        QTest::newRow("second Super Video CD track") << "svcd2.cue"
                                                     << "MPEG2/AVSEQ02.MPG" << QList<double>{} << 1;
        QTest::newRow("not a track") << "vcd3.cue"
                                     << "VCD/INFO.VCD" << QList<double>{} << 0;
        QTest::newRow("no such file") << "vcd3.cue"
                                      << "MPEGAV/AVSEQ09.DAT" << QList<double>{} << 0;
    }
    void chapterTimes() {
        QFETCH(QString, image);
        QFETCH(QString, inside);
        QFETCH(QList<double>, times);
        QFETCH(int, count);
        const QList<double> got =
            entry_points::chapterTimes(kMedia + QLatin1Char('/') + image, inside);
        QCOMPARE(got.size(), count);
        // A track's first entry is its first picture, a frame or so in.
        if (count > 0)
            QVERIFY2(got.first() >= 0 && got.first() < 0.1,
                     qPrintable(QString::number(got.first())));
        for (qsizetype i = 0; i < times.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - times.at(i)) < 1e-4,
                     qPrintable(
                         QStringLiteral("%1: %2, not %3").arg(i).arg(got.at(i)).arg(times.at(i))));
    }

    // A copy of an entry disc whose sectors are blanked from an entry point's on, or from the
    // track's start: that entry gives no chapter, or the track none at all.
    void damagedTrackGivesNoChapter_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("entry");       // whose sectors are blanked; 0: the track's start
        QTest::addColumn<int>("sectors");     // how many
        QTest::addColumn<QList<int>>("left"); // the entries still timed
        QTest::newRow("Video CD entry") << "entries-vcd.cue" << 2 << 36 << QList<int>{0, 1, 3};
        QTest::newRow("Super Video CD entry")
            << "entries-svcd.cue" << 2 << 36 << QList<int>{0, 1, 3};
        QTest::newRow("track start") << "entries-vcd.cue" << 0 << 120 << QList<int>{};
    }
    void damagedTrackGivesNoChapter() {
        QFETCH(QString, image);
        QFETCH(int, entry);
        QFETCH(int, sectors);
        QFETCH(QList<int>, left);
        const QString bin = QString(image).replace(QLatin1String(".cue"), QLatin1String(".bin"));
        QTemporaryDir copy;
        for (const QString& name : {image, bin})
            QVERIFY(QFile::copy(kMedia + QLatin1Char('/') + name, copy.filePath(name)));
        const QString root = copy.filePath(image);
        const bool svcd = image.contains(QLatin1String("svcd"));
        const QString inside =
            svcd ? QStringLiteral("MPEG2/AVSEQ01.MPG") : QStringLiteral("MPEGAV/AVSEQ01.DAT");
        qint64 first = 0;
        {
            DiscReader reader(root);
            const QList<entry_points::Entry> entries = entry_points::parse(reader.readSmallFile(
                svcd ? QStringLiteral("SVCD/ENTRIES.SVD") : QStringLiteral("VCD/ENTRIES.VCD"),
                2048));
            QCOMPARE(entries.size(), 4);
            first = entry == 0 ? reader.place(inside).firstSector : entries.at(entry).sector;
        }
        // The image holds 2352 bytes a sector from sector 0; the data are past 24 of them.
        QFile f(copy.filePath(bin));
        QVERIFY(f.open(QIODevice::ReadWrite));
        for (qint64 sector = first; sector < first + sectors; ++sector) {
            QVERIFY(f.seek(sector * 2352 + 24));
            QCOMPARE(f.write(QByteArray(2324, '\0')), qint64(2324));
        }
        f.close();
        const QList<double> all = streamTimes(image);
        QList<double> expected;
        for (int i : left)
            expected << all.at(i);
        const QList<double> got = entry_points::chapterTimes(root, inside);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY(qAbs(got.at(i) - expected.at(i)) < 1e-4);
    }

    // --- on the real engine, with the user's keys ---

    // Each Page Down lands on the next entry point's first picture: its colour on screen and
    // the position within a picture of the time the stream gives it. Paused, so that nothing
    // but a key moves the picture to another colour.
    void pageKeysLandOnEachEntry_data() {
        QTest::addColumn<QString>("image");
        QTest::newRow("Video CD") << "entries-vcd.cue";
        QTest::newRow("Super Video CD") << "entries-svcd.cue";
    }
    void pageKeysLandOnEachEntry() {
        QFETCH(QString, image);
        const QList<double> times = streamTimes(image);
        QCOMPARE(times.size(), 4);
        playAndWait(image);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kRed, kWait);
        QCOMPARE(engine->chapters().size(), 4);
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));

        const auto at = [&](int entry) {
            return qAbs(engine->position() - times.at(entry)) < kFrame;
        };
        const auto position = [&] {
            return qPrintable(QString::number(engine->position(), 'f', 4));
        };
        // The entry's picture: its colour, lit as its first two pictures are.
        const auto entryPicture = [&](int entry) {
            const Shown now = shownNow();
            return now.colour == kColours.at(entry) && now.level >= kFirstTwoPictures;
        };
        const auto picture = [&] {
            const Shown now = shownNow();
            return qPrintable(QStringLiteral("%1 at %2").arg(now.colour.name()).arg(now.level));
        };
        for (int entry = 1; entry <= 3; ++entry) {
            QTest::keyClick(form.get(), Qt::Key_PageDown);
            QTRY_VERIFY2_WITH_TIMEOUT(entryPicture(entry), picture(), kWait);
            QTRY_VERIFY2(at(entry), position());
        }
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QTRY_VERIFY2_WITH_TIMEOUT(entryPicture(2), picture(), kWait);
        QTRY_VERIFY2(at(2), position());
        // Past the last chapter there is nowhere to go.
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_VERIFY2_WITH_TIMEOUT(entryPicture(3), picture(), kWait);
        QTRY_VERIFY2(at(3), position());
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTest::qWait(300);
        QVERIFY2(at(3), position());
        QVERIFY2(entryPicture(3), picture());
    }

    // Playing: the key seeks (the picture would reach green by itself only later, and without
    // a seek).
    void pageDownWhilePlaying() {
        const QList<double> times = streamTimes(QStringLiteral("entries-vcd.cue"));
        QCOMPARE(times.size(), 4);
        playAndWait(QStringLiteral("entries-vcd.cue"));
        QSignalSpy seeks(engine, &MediaEngine::seeked);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kRed, kWait);
        QVERIFY(engine->position() < times.at(1));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(seeks.size(), 1, kWait);
        QVERIFY2(qAbs(seeks.at(0).at(0).toDouble() - times.at(1)) < kFrame,
                 qPrintable(seeks.at(0).at(0).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kGreen, kWait);
    }

    // The disc's menu plays its third entry point: the track opens there, and the first
    // picture of it shown is that entry's (blue), neither the track's start (red) nor the
    // scene before the entry (green). A clip of none of the colours plays before, so that
    // any colour seen comes from the track.
    void discMenuItemStartsAtItsEntry() {
        const QList<double> times = streamTimes(QStringLiteral("entries-vcd.cue"));
        QCOMPARE(times.size(), 4);
        playAndWait(QStringLiteral("entries-vcd.cue"));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kRed, kWait);
        playAndWait(QStringLiteral("clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() > 0.1, kWait);
        QCOMPARE(onScreen(), QColor(Qt::black));
        QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(form->state.DiscMenu);
        QList<QColor> seen;
        int levelAtFirst = 0;
        double positionAtFirst = -1;
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < kWait && (seen.isEmpty() || seen.constLast() != kBlue)) {
            const Shown now = shownNow();
            if (now.colour != Qt::black && !seen.contains(now.colour)) {
                seen << now.colour;
                if (seen.size() == 1) {
                    levelAtFirst = now.level;
                    positionAtFirst = engine->position();
                }
            }
            QTest::qWait(5);
        }
        QStringList names;
        for (const QColor& c : seen)
            names << c.name();
        QVERIFY2(seen == QList<QColor>{kBlue}, qPrintable(names.join(QLatin1Char(' '))));
        // One of the entry's first pictures, not blue from a picture group further on.
        QVERIFY2(levelAtFirst >= kFirstFivePictures, qPrintable(QString::number(levelAtFirst)));
        QVERIFY2(positionAtFirst > times.at(2) - kFrame && positionAtFirst < times.at(2) + 1,
                 qPrintable(QString::number(positionAtFirst)));
    }

    // A film's own chapters, through the Action menu opened on the menu bar.
    void menuStepsThroughAFilmsChapters() {
        playAndWait(QStringLiteral("chapters.mkv"));
        QCOMPARE(engine->chapters(), (QList<double>{0, 3, 6}));
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));
        const auto choose = [&](QAction* item) {
            QMenuBar* bar = form->menuBar();
            QMenu* action = form->menu.mnuAction;
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(action->menuAction()).center());
            QTRY_VERIFY(action->isVisible());
            QVERIFY(item->isEnabled());
            QTest::mouseClick(action, Qt::LeftButton, {}, action->actionGeometry(item).center());
            QTRY_VERIFY(!action->isVisible());
        };
        choose(form->menu.mnuNextChapter);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->position() - 3) < 0.1, kWait);
        choose(form->menu.mnuNextChapter);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->position() - 6) < 0.1, kWait);
        choose(form->menu.mnuPrevChapter);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(engine->position() - 3) < 0.1, kWait);
    }

    void commandsFollowTheMedia_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("next");     // Next Chapter offered
        QTest::addColumn<bool>("previous"); // Previous Chapter offered
        QTest::addColumn<int>("marks");     // chapters marked on the seek bar
        QTest::newRow("disc track with entry points") << "entries-vcd.cue" << true << true << 3;
        QTest::newRow("film with chapters") << "chapters.mkv" << true << true << 2;
        QTest::newRow("film without") << "clip.mpg" << false << false << 0;
        // Without chapters, a disc's first track still has a next track to go on to.
        QTest::newRow("disc track without") << "vcd3.cue" << true << false << 0;
    }
    void commandsFollowTheMedia() {
        QFETCH(QString, name);
        QFETCH(bool, next);
        QFETCH(bool, previous);
        QFETCH(int, marks);
        QVERIFY(!form->menu.mnuNextChapter->isEnabled());
        playAndWait(name);
        QCOMPARE(form->menu.mnuNextChapter->isEnabled(), next);
        QCOMPARE(form->menu.mnuPrevChapter->isEnabled(), previous);
        // Each mark is a short upright bar of the mark colour where its chapter begins.
        SeekBar* bar = seekBar();
        QVERIFY(bar);
        QCOMPARE(bar->chapters(), engine->chapters());
        if (marks == 0) {
            QCOMPARE(markPixels(), 0);
        } else {
            const QImage img = bar->grab().toImage();
            for (qsizetype i = 1; i < bar->chapters().size(); ++i) {
                const int x = bar->markX(bar->chapters().at(i));
                QCOMPARE(img.pixelColor(x, bar->height() / 2), SeekBar::markColour());
            }
            QVERIFY(markPixels() >= marks * 2);
        }
        form->CloseCommand();
        QTRY_VERIFY(!form->menu.mnuNextChapter->isEnabled());
        QCOMPARE(markPixels(), 0);
    }
};

QTEST_MAIN(TestChapters)
#include "tst_chapters.moc"
