// Chapters: a disc track's entry points and a film's own chapters, stepped through with Page
// Down and Page Up on the main window and with the Action menu's items, marked on the seek
// bar; on the real engine, the picture telling which chapter is on screen.
#include "RealPlayerFixture.h"
#include "platform/Chapters.h"
#include "platform/Failure.h"
#include "platform/disc/DiscPaths.h"
#include "platform/disc/EntryPoints.h"
#include "platform/mpv/SeekBar.h"

#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>

namespace {

// Folder of the test media, fixed when the test is built; every file these tests open is this
// path, a slash and a name.
const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
// Milliseconds each QTRY_*_WITH_TIMEOUT here may wait, long enough for the real engine to open,
// decode and seek a file.
constexpr int kWait = 10000;

// The chapter disc's colours, one a chapter.
const QColor kRed(0xff, 0, 0), kGreen(0, 0xff, 0), kBlue(0, 0, 0xff);

// The colour most of the picture shows, as the nearest of the three; black for none.
QColor shownColour(const QImage& picture) {
    // Converted to RGB32 so that pixelColor reads every grab, whatever its format, the same way.
    // Only the middle half in each direction is sampled, every fourth pixel, which keeps edges and
    // borders out of the vote.
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    int votes[3] = {};
    for (int y = img.height() / 4; y < img.height() * 3 / 4; y += 4)
        for (int x = img.width() / 4; x < img.width() * 3 / 4; x += 4) {
            const QColor c = img.pixelColor(x, y);
            // The three tests need one channel above 160 and the other two below 96, so a pixel
            // can vote for at most one colour, and greys, whites and mixes vote for none.
            if (c.red() > 160 && c.green() < 96 && c.blue() < 96) ++votes[0];
            if (c.green() > 160 && c.red() < 96 && c.blue() < 96) ++votes[1];
            if (c.blue() > 160 && c.red() < 96 && c.green() < 96) ++votes[2];
        }
    // Roughly the number of samples taken. For a 320×240 picture that is (240/2/4)×(320/2/4) =
    // 30×40 = 1200, so a colour needs more than 600 votes to be named.
    const int total = (img.height() / 2 / 4) * (img.width() / 2 / 4);
    for (int i = 0; i < 3; ++i)
        if (votes[i] * 2 > total) return QList<QColor>{kRed, kGreen, kBlue}.at(i);
    // Black matches none of the three expected colours, so a QTRY_COMPARE on onScreen() keeps
    // polling until a colour fills the picture.
    return Qt::black;
}

// Builds the bytes of an entries file: the id text, the two bytes from "0200", a two-byte entry
// count, then each hex entry. A count of -1 takes the list's own size; an explicit count lets a
// header claim more entries than follow.
QByteArray entriesFile(const char* id, const QList<QByteArray>& entries, int count = -1) {
    QByteArray bytes(id);
    bytes += QByteArray::fromHex("0200");
    const int n = count < 0 ? int(entries.size()) : count;
    // The count goes high byte first. For example, 2 gives the bytes 0x00 0x02, and 300 gives 0x01
    // 0x2C.
    bytes += char(n >> 8);
    bytes += char(n & 0xff);
    // Entries are appended whatever the count says, which is how the "fewer entries than counted"
    // row is built.
    for (const QByteArray& e : entries)
        bytes += QByteArray::fromHex(e);
    return bytes;
}

} // namespace

// Chapter tests: the pure stepping and parsing functions are checked from data tables, and the key
// and menu tests run on the real engine set up once by the fixture.
class TestChapters : public QObject, RealPlayerFixture {
    Q_OBJECT

    QColor onScreen() const { return shownColour(engine->grab(engine->pictureRect()).toImage()); }

    // Plays a file of the media folder as if it had been opened from outside the program, then
    // waits until the engine reports Playing.
    void playAndWait(const QString& name) {
        form->PlayOutsideFile(kMedia + QLatin1Char('/') + name);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
    }

    // Returns the first SeekBar found under the engine, or null if there is none, which
    // commandsFollowTheMedia checks before using it.
    SeekBar* seekBar() const { return engine->findChild<SeekBar*>(); }

    // The seek bar's pixels in the mark colour, over its whole width.
    int markPixels() const {
        // Converted to RGB32 so that the exact comparison with the mark colour is not upset by the
        // grab's pixel format.
        const QImage img = seekBar()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == SeekBar::markColour();
        return n;
    }

private Q_SLOTS:
    // The engine is set up once for the whole run; each test function gets a new window from
    // init().
    void initTestCase() { setUpEngine(); }
    // A fresh main window for each test, shown and active, so that the key clicks sent to it are
    // delivered.
    void init() {
        makeWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() {
        // Destroys the window before the next test makes its own. A test that left anything in
        // messages fails here.
        form.reset();
        QVERIFY(messages.isEmpty());
    }

    // --- where a step goes ---

    void stepTarget_data() {
        QTest::addColumn<QList<double>>("starts");
        QTest::addColumn<double>("position");
        QTest::addColumn<int>("step");
        // The test turns a missing result (std::nullopt) into -1 through value_or before
        // comparing, so -1 stands for "no move".
        QTest::addColumn<double>("target"); // -1: nowhere
        const QList<double> three{0, 3, 6};
        QTest::newRow("next from the start") << three << 0.0 << 1 << 3.0;
        QTest::newRow("next from the middle") << three << 4.0 << 1 << 6.0;
        QTest::newRow("next from the last") << three << 7.0 << 1 << -1.0;
        // A position a little before a chapter start (2.8 against 3) counts as already at that
        // chapter, so Next goes on to 6 instead of back to 3.
        QTest::newRow("next from a seek landed short") << three << 2.8 << 1 << 6.0;
        // Previous from 6.5 goes to the chapter before (3), while from 26, far into the chapter
        // that starts at 20, it goes back to 20. The two rows pin down both outcomes.
        QTest::newRow("previous early in a chapter") << three << 6.5 << -1 << 3.0;
        QTest::newRow("previous late in a chapter")
            << QList<double>{0, 3, 20} << 26.0 << -1 << 20.0;
        QTest::newRow("previous in the first") << three << 1.0 << -1 << 0.0;
        // A position before the first start steps forward to that start.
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
        // Each parsed entry is written "track:sector" and joined with spaces; no entries gives "",
        // and a parse that throws gives "!".
        QTest::addColumn<QString>("parsed"); // "track:sector ..." or "!" for damaged
        QTest::newRow("Video CD") << entriesFile("ENTRYVCD", {"02000800", "02001124"})
                                  << "2:450 2:699";
        QTest::newRow("Super Video CD") << entriesFile("ENTRYSVD", {"03102141"}) << "3:46466";
        QTest::newRow("no entries") << entriesFile("ENTRYVCD", {}) << "";
        // The same layout with another id must be refused, not read as entries.
        QTest::newRow("other file") << entriesFile("INFO.VCD", {"02000800"}) << "!";
        QTest::newRow("fewer entries than counted")
            << entriesFile("ENTRYVCD", {"02000800"}, 2) << "!";
        QTest::newRow("not decimal") << entriesFile("ENTRYVCD", {"020A0800"}) << "!";
        QTest::newRow("sector 75 of a second") << entriesFile("ENTRYVCD", {"02000875"}) << "!";
        QTest::newRow("in the lead-in") << entriesFile("ENTRYVCD", {"02000100"}) << "!";
        // Just the id with nothing after it, so even the count is missing.
        QTest::newRow("short header") << QByteArray("ENTRYVCD") << "!";
    }
    void entryPoints() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, parsed);
        QString got;
        // Every row expects either a list or a Failure. A Failure is accepted only if its
        // description says "damaged", so an error thrown for any other reason still fails the row.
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

    // Seconds from each track's start, 75 sectors a second: the chapter disc's entries lie
    // a third of a second past its colours' changes, where the encoder put a new picture group.
    void chapterTimes_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("inside");
        QTest::addColumn<QList<double>>("times");
        // Expected times are sectors over 75: 249/75 ≈ 3.32 s and 473/75 ≈ 6.31 s from the track's
        // start.
        QTest::newRow("three entries")
            << "chapters.cue"
            << "MPEGAV/AVSEQ01.DAT" << QList<double>{0, 249 / 75.0, 473 / 75.0};
        QTest::newRow("letter case")
            << "chapters.cue"
            << "mpegav/avseq01.dat" << QList<double>{0, 249 / 75.0, 473 / 75.0};
        QTest::newRow("second track of three") << "vcd3.cue"
                                               << "MPEGAV/AVSEQ02.DAT" << QList<double>{0};
        QTest::newRow("Super Video CD") << "svcd2.cue"
                                        << "MPEG2/AVSEQ02.MPG" << QList<double>{0};
        // Files that are not a video track, or are not on the image at all, give an empty list,
        // not an error.
        QTest::newRow("not a track") << "vcd3.cue"
                                     << "VCD/INFO.VCD" << QList<double>{};
        QTest::newRow("no such file") << "vcd3.cue"
                                      << "MPEGAV/AVSEQ09.DAT" << QList<double>{};
    }
    void chapterTimes() {
        QFETCH(QString, image);
        QFETCH(QString, inside);
        QFETCH(QList<double>, times);
        const QList<double> got =
            entry_points::chapterTimes(kMedia + QLatin1Char('/') + image, inside);
        // The sizes are compared first, so the loop's at() calls stay within both lists.
        QCOMPARE(got.size(), times.size());
        for (qsizetype i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - times.at(i)) < 1e-9, qPrintable(QString::number(got.at(i))));
    }

    // --- on the real engine, with the user's keys ---

    // Paused, so that nothing but a key moves the picture to another colour.
    void pageKeysStepThroughADiscTrack() {
        playAndWait(QStringLiteral("chapters.cue"));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kRed, kWait);
        // Three entry points on this track give three chapters on the engine.
        QCOMPARE(engine->chapters().size(), 3);
        // Space pauses, so from here on only the Page keys change the position.
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));

        // Half a second of tolerance on the engine position, since a seek need not land exactly on
        // the entry point.
        const auto at = [&](double seconds) { return qAbs(engine->position() - seconds) < 0.5; };
        const double second = 249 / 75.0, third = 473 / 75.0;
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kGreen, kWait);
        QTRY_VERIFY(at(second));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kBlue, kWait);
        QTRY_VERIFY(at(third));
        QTest::keyClick(form.get(), Qt::Key_PageUp);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kGreen, kWait);
        QTRY_VERIFY(at(second));
        // Past the last chapter there is nowhere to go.
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kBlue, kWait);
        QTRY_VERIFY(at(third));
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        // Nothing is expected to happen, so there is no signal to wait for. The test gives the
        // engine 300 ms and then checks that both the position and the picture have stayed put.
        QTest::qWait(300);
        QVERIFY2(at(third), qPrintable(QString::number(engine->position())));
        QCOMPARE(onScreen(), kBlue);
    }

    // Playing: the key seeks (the picture would reach green by itself only later, and without
    // a seek).
    void pageDownWhilePlaying() {
        playAndWait(QStringLiteral("chapters.cue"));
        // The spy is connected before the key press, so the seek it causes cannot be missed.
        QSignalSpy seeks(engine, &MediaEngine::seeked);
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kRed, kWait);
        // Still within the first chapter, so green can only appear in time because of the seek.
        QVERIFY(engine->position() < 249 / 75.0);
        QTest::keyClick(form.get(), Qt::Key_PageDown);
        QTRY_COMPARE_WITH_TIMEOUT(seeks.size(), 1, kWait);
        // The seeked signal's first argument is where the seek landed. It may fall short of the
        // chapter start by at most chapters::kLandingSlack, the same slack stepTarget allows.
        QVERIFY2(seeks.at(0).at(0).toDouble() >= 249 / 75.0 - chapters::kLandingSlack,
                 qPrintable(seeks.at(0).at(0).toString()));
        QTRY_COMPARE_WITH_TIMEOUT(onScreen(), kGreen, kWait);
    }

    // A film's own chapters, through the Action menu opened on the menu bar.
    void menuStepsThroughAFilmsChapters() {
        playAndWait(QStringLiteral("chapters.mkv"));
        // The film's chapter starts as the engine reads them, all three including the one at 0.
        QCOMPARE(engine->chapters(), (QList<double>{0, 3, 6}));
        QTest::keyClick(form.get(), Qt::Key_Space);
        QTRY_COMPARE(engine->playState(), int(MediaEngine::Paused));
        // Opens Action by a click on its title in the menu bar, waits until it shows, and clicks
        // the item's centre. The item must be enabled, because a click on a disabled item closes
        // nothing and would only end in a timeout.
        const auto choose = [&](QAction* item) {
            QMenuBar* bar = form->menuBar();
            QMenu* action = form->menu.mnuAction;
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(action->menuAction()).center());
            QTRY_VERIFY(action->isVisible());
            QVERIFY(item->isEnabled());
            QTest::mouseClick(action, Qt::LeftButton, {}, action->actionGeometry(item).center());
            // The menu closes once the item is taken; waiting for that makes sure the click went
            // to the item.
            QTRY_VERIFY(!action->isVisible());
        };
        choose(form->menu.mnuNextChapter);
        // A tighter tolerance than for the disc track: each step is expected to land within 0.1 s
        // of the chapter start.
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
        QTest::newRow("disc track with entry points") << "chapters.cue" << true << true << 2;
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
        // Nothing plays yet, so Next Chapter must start disabled; otherwise the check after
        // playing would prove nothing.
        QVERIFY(!form->menu.mnuNextChapter->isEnabled());
        playAndWait(name);
        QCOMPARE(form->menu.mnuNextChapter->isEnabled(), next);
        QCOMPARE(form->menu.mnuPrevChapter->isEnabled(), previous);
        // Each mark is a short upright bar of the mark colour where its chapter begins.
        SeekBar* bar = seekBar();
        QVERIFY(bar);
        // The seek bar shows exactly the engine's chapter list, including the start at 0.
        QCOMPARE(bar->chapters(), engine->chapters());
        if (marks == 0) {
            QCOMPARE(markPixels(), 0);
        } else {
            const QImage img = bar->grab().toImage();
            // The loop starts at 1 because the first chapter begins at 0 and gets no mark. That is
            // why three chapters make 2 in the marks column.
            for (qsizetype i = 1; i < bar->chapters().size(); ++i) {
                const int x = bar->markX(bar->chapters().at(i));
                // Each later chapter's mark must cover the middle row of the bar at the x that
                // markX gives for its start time.
                QCOMPARE(img.pixelColor(x, bar->height() / 2), SeekBar::markColour());
            }
            // At least two pixels per mark, so each one is more than a stray pixel.
            QVERIFY(markPixels() >= marks * 2);
        }
        form->CloseCommand();
        // Closing the media must disable the command again and clear the marks from the seek bar.
        QTRY_VERIFY(!form->menu.mnuNextChapter->isEnabled());
        QCOMPARE(markPixels(), 0);
    }
};

// Creates the application object the widgets need and runs every private slot above as a test,
// with the *_data slots feeding the rows.
QTEST_MAIN(TestChapters)
#include "tst_chapters.moc"
