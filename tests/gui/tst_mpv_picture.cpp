// The libmpv engine on screen: its size, the picture, full screen, options, the bars and
// what is shown on them.
#include "EngineTestSupport.h"
#include "TestPicture.h"
#include "engine/mpv/ControlBar.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/RenderPath.h"
#include "engine/mpv/SeekBar.h"
#include "platform/EventLoop.h"
#include "platform/Failure.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QThread>
#include <QToolButton>
#include <QtTest>
#include <algorithm>
#include <cstdlib>

extern "C" {
#include <libavutil/avutil.h>
}

using namespace engine_test;

namespace {

// Counts the colours on a grid of about 100 x 100 points of an image: plenty to tell a
// picture from a plain fill, and cheap enough to repeat while waiting.
int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    const int stepX = std::max(1, img.width() / 100), stepY = std::max(1, img.height() / 100);
    for (int y = 0; y < img.height(); y += stepY)
        for (int x = 0; x < img.width(); x += stepX)
            colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
}

} // namespace

class TestMpvPicture : public QObject {
    Q_OBJECT

public:
    // ORVANE_PLAYER_RENDER=opengl runs every case on the OpenGL path (ctest does so once).
    static void initMain() { render_path::prepareApplication(); }

private Q_SLOTS:
    void initTestCase() { qputenv("ORVANE_PLAYER_AO", "null"); }
    void sizesItselfToPictureAndDisplaySize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("normal");
        QTest::addColumn<int>("displaySize");
        QTest::addColumn<QSize>("picture");
        QTest::newRow("default") << "clip.mpg" << QSize(320, 240) << 0 << QSize(320, 240);
        QTest::newRow("half") << "clip.mpg" << QSize(320, 240) << 1 << QSize(160, 120);
        QTest::newRow("double") << "clip.mpg" << QSize(320, 240) << 2 << QSize(640, 480);
        QTest::newRow("wide half") << "wide.mpg" << QSize(640, 360) << 1 << QSize(320, 180);
        // A Video CD's stills in its two resolutions show the same size, as on a television.
        QTest::newRow("Video CD still")
            << "stilllow.mpg" << QSize(352, 240) << 2 << QSize(704, 480);
        QTest::newRow("Video CD still, high resolution")
            << "stillhigh.mpg" << QSize(352, 240) << 2 << QSize(704, 480);
    }
    void sizesItselfToPictureAndDisplaySize() {
        QFETCH(QString, file);
        QFETCH(QSize, normal);
        QFETCH(int, displaySize);
        QFETCH(QSize, picture);
        MpvEngine e;
        QCOMPARE(e.geometry().size(), designSize());
        const int bars = e.height() - e.pictureRect().height();
        QVERIFY(bars > 0);

        e.open(media(file.toUtf8().constData()));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        QCOMPARE(e.geometry().size(), normal + QSize(0, bars));
        e.setDisplaySize(displaySize);
        yieldToEventLoop();
        QCOMPARE(e.displaySize(), displaySize);
        QCOMPARE(e.pictureRect().size(), picture);
        // Never narrower than designed (the bars need the room); a smaller picture is centred.
        const int width = std::max(picture.width(), designSize().width());
        QCOMPARE(e.geometry().size(), QSize(width, picture.height() + bars));
        QVERIFY(qAbs(e.pictureRect().center().x() - e.rect().center().x()) <= 1);

        e.setDisplaySize(MediaEngine::SizeDefault);
        yieldToEventLoop();
        QCOMPARE(e.pictureRect().size(), normal);
    }
    // The room given is never exceeded, whatever the size asked for, and the picture keeps
    // its shape.
    void staysWithinTheRoomGiven_data() {
        QTest::addColumn<int>("displaySize");
        QTest::addColumn<QSize>("room");
        QTest::newRow("double, too wide") << 2 << QSize(900, 2000);
        QTest::newRow("double, too high") << 2 << QSize(2000, 500);
        QTest::newRow("default, too small") << 0 << QSize(400, 300);
    }
    void staysWithinTheRoomGiven() {
        QFETCH(int, displaySize);
        QFETCH(QSize, room);
        MpvEngine e;
        e.setSizeLimit(room);
        e.open(media("wide.mpg")); // 640 x 360
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        e.setDisplaySize(displaySize);
        yieldToEventLoop();
        QVERIFY2(e.width() <= room.width() && e.height() <= room.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(e.width()).arg(e.height())));
        const QSize picture = e.pictureRect().size();
        QVERIFY(qAbs(picture.width() * 360 - picture.height() * 640) <= 640);
        QVERIFY(e.width() == room.width() || e.height() == room.height());
    }
    void displaySizeOutOfRangeFails_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("negative") << -1;
        QTest::newRow("past full screen") << 4;
    }
    void displaySizeOutOfRangeFails() {
        QFETCH(int, size);
        MpvEngine e;
        QVERIFY(!failureOf([&] { e.setDisplaySize(size); }).isEmpty());
        QCOMPARE(e.displaySize(), 0);
    }
    void rendersThePicture() {
        MpvEngine e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(distinctColours(e.grab(e.pictureRect()).toImage()), 1); // black before media
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(distinctColours(e.grab(e.pictureRect()).toImage()) > 16, kWait);
        QCOMPARE(e.drawsWithOpenGL(), qgetenv("ORVANE_PLAYER_RENDER") == "opengl");
        // The clip's own picture, the right way round, and moving.
        const QImage first = e.grab(e.pictureRect()).toImage();
        const QString wrong = test_picture::testsrcMismatch(first);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QTRY_VERIFY_WITH_TIMEOUT(e.grab(e.pictureRect()).toImage() != first, kWait);
    }
    // At 100 % the picture is the film's own, as the window holds it and as a grab of the
    // engine shows it: flat colours as ffmpeg's exact decode has them (a wrong matrix or
    // range moves them by ten or more), ramps following it column by column, and the grey
    // ramp with as many steps (a conversion at fewer bits would band it). The colour ramp's
    // steps are not counted: the film keeps colour at half width, and taking each colour
    // sample for its two pixels, as a fast converter does, is within the tolerance.
    void pictureAtFullSizeMatchesTheSource_data() {
        QTest::addColumn<bool>("fromWindow");
        QTest::newRow("window pixels") << true;
        QTest::newRow("grab") << false;
    }
    void pictureAtFullSizeMatchesTheSource() {
        QFETCH(bool, fromWindow);
        const QImage want = QImage(media("colours.ppm")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!want.isNull());
        MpvEngine e;
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.open(media("colours.mp4"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        const QRect r = e.pictureRect();
        QCOMPARE(r.size(), want.size());
        const auto shot = [&] {
            const QPixmap p =
                fromWindow ? e.screen()->grabWindow(e.winId(), r.x(), r.y(), r.width(), r.height())
                           : e.grab(r);
            return p.toImage().convertToFormat(QImage::Format_RGB32);
        };
        QImage got;
        QTRY_VERIFY_WITH_TIMEOUT(distinctColours(got = shot()) > 16, kWait);
        QCOMPARE(got.size(), want.size());

        constexpr int kTolerance = 6; // rounding of a fast converter is 2 or 3 at most
        const auto check = [&](int x, int y) {
            const QRgb g = got.pixel(x, y), w = want.pixel(x, y);
            const int off = std::max({std::abs(qRed(g) - qRed(w)), std::abs(qGreen(g) - qGreen(w)),
                                      std::abs(qBlue(g) - qBlue(w))});
            if (off > kTolerance)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, the film has %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(g & 0xffffff, 6, 16, QChar('0'))
                                     .arg(w & 0xffffff, 6, 16, QChar('0'))));
        };
        // The bars, away from their edges (4:2:0 colour blurs across those).
        for (int bar = 0; bar < 8; ++bar)
            for (int y : {20, 60, 100})
                for (int dx : {-8, 0, 8})
                    check(bar * 40 + 20 + dx, y);
        // The ramps, every column: grey (150), red to blue (210).
        for (int y : {150, 210})
            for (int x = 2; x < want.width() - 2; ++x)
                check(x, y);
        QSet<QRgb> stepsGot, stepsWant;
        for (int x = 0; x < want.width(); ++x) {
            stepsGot.insert(got.pixel(x, 150));
            stepsWant.insert(want.pixel(x, 150));
        }
        QVERIFY2(stepsGot.size() * 10 >= stepsWant.size() * 9,
                 qPrintable(QStringLiteral("the grey ramp has %1 steps, the film's %2")
                                .arg(stepsGot.size())
                                .arg(stepsWant.size())));
    }
    void fullScreenIsAWindowOfItsOwn_data() {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("entered by setter, left by Esc") << true;
        QTest::newRow("entered and left by double click") << false;
    }
    void fullScreenIsAWindowOfItsOwn() {
        QFETCH(bool, byEscape);
        MpvEngine e;
        e.show();
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        const QSize normal = e.size();
        if (byEscape)
            e.setDisplaySize(MediaEngine::SizeFullScreen);
        else
            QTest::mouseDClick(e.childAt(e.pictureRect().center()), Qt::LeftButton);
        yieldToEventLoop();
        QCOMPARE(e.displaySize(), int(MediaEngine::SizeFullScreen));
        QWidget* full = fullScreenWindow(&e);
        QVERIFY(full);
        QCOMPARE(e.size(), normal);
        QTRY_VERIFY_WITH_TIMEOUT(distinctColours(full->grab().toImage()) > 16, kWait);

        if (byEscape)
            QTest::keyClick(full, Qt::Key_Escape);
        else
            QTest::mouseDClick(full, Qt::LeftButton);
        yieldToEventLoop();
        QCOMPARE(e.displaySize(), int(MediaEngine::SizeDefault));
        QVERIFY(!fullScreenWindow(&e));
    }
    void keyboardOnThePicture_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("afterSpace");
        QTest::newRow("on") << true << 1;
        QTest::newRow("off") << false << 2;
    }
    void keyboardOnThePicture() {
        QFETCH(bool, keyboard);
        QFETCH(int, afterSpace);
        MpvEngine e;
        e.setBoolOption(MediaEngine::OptKeyboard, keyboard);
        e.show();
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QWidget* picture = e.childAt(e.pictureRect().center());
        QVERIFY(picture);
        QTest::keyClick(picture, Qt::Key_Space);
        yieldToEventLoop();
        QCOMPARE(e.playState(), afterSpace);
        QTest::keyClick(picture, Qt::Key_Space);
        yieldToEventLoop();
        QCOMPARE(e.playState(), 2);
    }
    void withoutAutoSizeKeepsTheSizeItIsGiven() {
        MpvEngine e;
        const int bars = e.height() - e.pictureRect().height();
        e.setBoolOption(MediaEngine::OptAutoSize, false);
        e.resize(500, 400);
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        e.setDisplaySize(MediaEngine::SizeDouble);
        yieldToEventLoop();
        QCOMPARE(e.size(), QSize(500, 400));
        QCOMPARE(e.pictureRect().size(), QSize(500, 400 - bars));
    }
    void hidingBarsShrinksHeightNotPicture_data() {
        QTest::addColumn<int>("option");
        QTest::newRow("control bar") << int(MediaEngine::OptControlBar);
        QTest::newRow("status line") << int(MediaEngine::OptStatusLine);
    }
    void hidingBarsShrinksHeightNotPicture() {
        QFETCH(int, option);
        MpvEngine e;
        e.setBoolOption(option, false); // without media the design size holds
        QCOMPARE(e.size(), designSize());
        e.setBoolOption(option, true);
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        const QSize shown = e.size();
        e.setBoolOption(option, false);
        yieldToEventLoop();
        QVERIFY(!e.boolOption(option));
        QCOMPARE(e.pictureRect().size(), QSize(320, 240));
        QCOMPARE(e.width(), shown.width());
        QVERIFY(e.height() < shown.height());
        e.setBoolOption(option, true);
        QCOMPARE(e.size(), shown);
    }
    void videoBorderSurroundsPicture() {
        MpvEngine e;
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        const QSize plain = e.size();
        e.setLongOption(MediaEngine::OptVideoBorder, 6);
        QCOMPARE(e.size(), plain + QSize(12, 12));
        QCOMPARE(e.pictureRect(), QRect(6, 6, 320, 240));
    }
    void otherOptionsAreStored() {
        // Ids the engine gives no meaning, as another program's settings may hold.
        constexpr int kUnlisted = 4242, kNeverSet = 4243;
        MpvEngine e;
        QVERIFY(e.boolOption(MediaEngine::OptAutoStart));
        e.setBoolOption(MediaEngine::OptAutoStart, false);
        e.setBoolOption(kUnlisted, true);
        QVERIFY(!e.boolOption(MediaEngine::OptAutoStart));
        QVERIFY(e.boolOption(kUnlisted));
        QVERIFY(!e.boolOption(kNeverSet));
    }
    void pointerMovesAreSentOnlyWhenAsked_data() {
        QTest::addColumn<bool>("send");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void pointerMovesAreSentOnlyWhenAsked() {
        QFETCH(bool, send);
        MpvEngine e;
        e.setBoolOption(MediaEngine::OptSendMouseMove, send);
        e.show();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QSignalSpy moved(&e, &MediaEngine::mouseMoved);
        QWidget* picture = e.childAt(e.pictureRect().center());
        QVERIFY(picture);
        QTest::mouseMove(e.windowHandle(), picture->mapTo(&e, QPoint(30, 40)));
        yieldToEventLoop();
        QCOMPARE(moved.isEmpty(), !send);
        if (send) QCOMPARE(moved.last().mid(2), QVariantList({30, 40}));
    }
    void contextMenuChangesDisplaySize() {
        MpvEngine e;
        e.show();
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        e.showDialog(MediaEngine::DialogContextMenu);
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QAction* half = nullptr;
        for (QAction* a : menu->actions())
            if (a->text().remove('&') == QLatin1String("Half Size")) half = a;
        QVERIFY(half);
        half->trigger();
        menu->close();
        yieldToEventLoop();
        QCOMPARE(e.displaySize(), int(MediaEngine::SizeHalf));
        QCOMPARE(e.pictureRect().size(), QSize(160, 120));
        QVERIFY(!failureOf([&] { e.showDialog(7); }).isEmpty());
    }
    // A notice takes the status line, with its details as the tooltip, until the state
    // changes.
    void noticeShowsUntilTheStateChanges() {
        MpvEngine e;
        e.show();
        QLabel* line = nullptr;
        for (QLabel* l : e.findChildren<QLabel*>())
            if (l->text() == QLatin1String("Ready")) line = l;
        QVERIFY(line);
        e.showNotice(QStringLiteral("<b>Not saved</b>"), QStringLiteral("The details."));
        QCOMPARE(line->text(), QStringLiteral("<b>Not saved</b>"));
        QCOMPARE(line->textFormat(), Qt::PlainText);
        QCOMPARE(line->toolTip(), QStringLiteral("The details."));
        e.open(media("clip.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(line->text(), QStringLiteral("Playing"), kWait);
        QVERIFY(line->toolTip().isEmpty());
    }
    // The engine's own dialogs are the program's message boxes, so they can be read here.
    // A screen reader finds the controls by name and role, and the play button says what it
    // does now.
    void controlsHaveAccessibleNames() {
        MpvEngine e;
        e.show();
        const auto named = [&] {
            QStringList found;
            std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
                for (int i = 0; node && i < node->childCount(); ++i) {
                    QAccessibleInterface* child = node->child(i);
                    if (!child) continue;
                    const QString name = child->text(QAccessible::Name);
                    if (!name.isEmpty() && child->state().invisible == 0)
                        found << QStringLiteral("%1:%2").arg(int(child->role())).arg(name);
                    walk(child);
                }
            };
            walk(QAccessible::queryAccessibleInterface(&e));
            return found;
        };
        const QString button = QString::number(int(QAccessible::Button));
        const QString slider = QString::number(int(QAccessible::Slider));
        e.open(media("long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QStringList found = named();
        for (const QString& want :
             {button + ":Pause", button + ":Stop", slider + ":Position", slider + ":Volume"})
            QVERIFY2(found.contains(want), qPrintable(found.join(QLatin1Char(' '))));
        e.pause();
        QTRY_VERIFY2(named().contains(button + ":Play"), qPrintable(named().join(' ')));
    }
    // Each replay turns the play button to pause and back: to the same two icons every
    // time, not new ones, whose pixmaps would pile up in Qt's pixmap cache.
    void playButtonKeepsItsIcons() {
        ControlBar bar;
        const auto icon = [&](const QString& name) {
            for (const QToolButton* b : bar.findChildren<QToolButton*>())
                if (b->accessibleName() == name) return b->icon().cacheKey();
            return qint64(-1);
        };
        bar.setPlaying(true);
        const qint64 pause = icon(QStringLiteral("Pause"));
        bar.setPlaying(false);
        const qint64 play = icon(QStringLiteral("Play"));
        QVERIFY(pause != -1 && play != -1 && pause != play);
        for (int i = 0; i < 2; ++i) {
            bar.setPlaying(true);
            QCOMPARE(icon(QStringLiteral("Pause")), pause);
            bar.setPlaying(false);
            QCOMPARE(icon(QStringLiteral("Play")), play);
        }
    }
    // While it plays, the clock and the seek bar go on with it, and stand still with it when
    // paused; after a seek they show where it went.
    void clockAndSeekBarFollowPlayback() {
        MpvEngine e;
        e.show();
        e.open(media("long.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QLabel* clock = nullptr;
        for (QLabel* l : e.findChildren<QLabel*>())
            if (l->isVisible() && l->text().contains(QStringLiteral(" / "))) clock = l;
        QVERIFY(clock);
        auto* seek = e.findChild<SeekBar*>();
        QVERIFY(seek);
        QTRY_COMPARE_WITH_TIMEOUT(clock->text(), QStringLiteral("0:01 / 0:30"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(clock->text(), QStringLiteral("0:02 / 0:30"), kWait);
        const int playing = seek->value();
        QTRY_VERIFY_WITH_TIMEOUT(seek->value() > playing, kWait);
        e.pause();
        QTest::qWait(300);
        const int paused = seek->value();
        const QString pausedAt = clock->text();
        QTest::qWait(1200);
        QCOMPARE(seek->value(), paused);
        QCOMPARE(clock->text(), pausedAt);
        QVERIFY(qAbs(qRound(e.position() * 10) - paused) <= 1);
        e.seekTo(20.2);
        QTRY_VERIFY_WITH_TIMEOUT(e.position() > 19, kWait);
        QTRY_VERIFY2_WITH_TIMEOUT(qAbs(seek->value() - qRound(e.position() * 10)) <= 1,
                                  qPrintable(QString::number(seek->value())), kWait);
        QVERIFY2(clock->text().startsWith(QStringLiteral("0:2")), qPrintable(clock->text()));
    }
    // The volume is the engine's, whoever sets it: the slider shows a volume set elsewhere
    // and a drag on the slider sets the engine's, each told once.
    void volumeFromCallsAndTheSlider() {
        MpvEngine e;
        e.show();
        QSlider* slider = nullptr;
        for (QSlider* s : e.findChildren<QSlider*>())
            if (s->toolTip() == QLatin1String("Volume")) slider = s;
        QVERIFY(slider);
        QSignalSpy told(&e, &MediaEngine::volumeChanged);
        e.setVolume(40);
        QCOMPARE(slider->value(), 40);
        e.setMuted(true);
        QCOMPARE(slider->toolTip(), QStringLiteral("Volume (muted)"));
        e.setVolume(140);
        QCOMPARE(e.volume(), 100);
        QCOMPARE(told.size(), 3);
        QCOMPARE(told.at(0), (QVariantList{40, false}));
        QCOMPARE(told.at(1), (QVariantList{40, true}));
        QCOMPARE(told.at(2), (QVariantList{100, true}));
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(e.volume(), slider->value());
        QVERIFY(e.volume() < 100);
        QCOMPARE(told.size(), 4);
    }
};

QTEST_MAIN(TestMpvPicture)
#include "tst_mpv_picture.moc"
