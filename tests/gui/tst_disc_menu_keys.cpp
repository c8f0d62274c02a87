// A disc menu's Enter by real key events on the window: the selection's default choice, by
// the chapter on screen where the disc gives the multi-default, from the keyboard and the
// keypad, and Default Choice offered only where the list has a default; Stop by its key.
#include "PbcBytes.h"
#include "ScriptedEngine.h"
#include "core/CurrentTrack.h"
#include "core/MainMenu.h"
#include "core/Operations.h"
#include "core/PlayerState.h"
#include "disc/FileList.h"
#include "discmenu/DiscMenuPlayer.h"
#include "shell/Commands.h"
#include "shell/TrackCommands.h"
#include "tracks/TrackSteps.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <functional>

using namespace pbcbytes;

namespace {

// Operations for a menu that never reaches the track list: the disc it reads, what it
// plays and the Stop command are the test's.
struct DiscOperations : PlayerOperations {
    std::function<QString()> root = [] { return QString(); };
    std::function<void(const QString&)> play = [](const QString&) {};
    std::function<void()> stop = [] {};

    void PlayFile(const QString& path) override { play(path); }
    void PlayOutsideFile(const QString&) override {}
    bool InsertImageHolding(const QString&) override { return false; }
    void RefreshTrackList() override {}
    bool CheckCdMedia(bool) override { return false; }
    void AddRecentFile(const QString&) override {}
    void FitWindowToPlayer(bool) override {}
    void ReassertPlayerOptions(std::initializer_list<int>) override {}
    void RunSizeCommand(SizeCommand) override {}
    void StopCommand() override { stop(); }
    void CloseCommand() override {}
    bool isMinimized() const override { return false; }
    QString ChosenDriveRoot() override { return root(); }
    bool ChosenIsCdRom() override { return false; }
    void UpdateValues() override {}
    void PressSlot(int) override {}
};

// The player's menu bar on `window`, as the window builds it from its command table, with
// the disc menu's items on `player` as the window wires them.
MainMenu menuBarOn(QWidget& window) {
    MainMenu menu;
    commands::buildMenuBar(menu, new QMenuBar(&window));
    return menu;
}
void wireDiscItems(const MainMenu& menu, DiscMenuPlayer& player) {
    QObject::connect(menu.mnuDiscMenu, &QAction::triggered, &player, &DiscMenuPlayer::DiscMenu);
    QObject::connect(menu.mnuReturn, &QAction::triggered, &player, &DiscMenuPlayer::Return);
    QObject::connect(menu.mnuDefaultChoice, &QAction::triggered, &player,
                     &DiscMenuPlayer::DefaultChoice);
}

} // namespace

class TestDiscMenuKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterTakesTheDefault_data() {
        QTest::addColumn<int>("def");
        QTest::addColumn<QList<double>>("chapters"); // of the menu's track, in seconds
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("played"); // the track file Enter plays; "" none
        const QList<double> three = {0, 3, 6};
        QTest::newRow("default list") << 8 << three << 0.5 << false << "AVSEQ03.MPG";
        QTest::newRow("keypad Enter") << 8 << three << 0.5 << true << "AVSEQ03.MPG";
        QTest::newRow("no default") << kOff << three << 0.5 << false << "";
        QTest::newRow("multi-default, first chapter")
            << 0xfffe << three << 0.5 << false << "AVSEQ01.MPG";
        QTest::newRow("multi-default, second chapter")
            << 0xfffe << three << 4.0 << false << "AVSEQ02.MPG";
        QTest::newRow("multi-default, on the third's first picture")
            << 0xfffe << three << 5.9 << true << "AVSEQ03.MPG";
        QTest::newRow("multi-default, a track without chapters")
            << 0xfffe << QList<double>{} << 7.0 << false << "AVSEQ01.MPG";
        QTest::newRow("multi-default without numbers, third chapter")
            << 0xfffd << three << 8.0 << false << "AVSEQ03.MPG";
    }
    void enterTakesTheDefault() {
        QFETCH(int, def);
        QFETCH(QList<double>, chapters);
        QFETCH(double, position);
        QFETCH(bool, keypad);
        QFETCH(QString, played);
        // A Super Video CD copied to a folder: its menu files and its three tracks.
        QTemporaryDir disc;
        QByteArray superInfo = info(4);
        superInfo.replace(0, 8, "SUPERVCD");
        writeFiles(disc.path(), {{"SVCD/INFO.SVD", superInfo},
                                 {"SVCD/LOT.SVD", choicesLot()},
                                 {"SVCD/PSD.SVD", choicesPsd(def)},
                                 {"MPEG2/AVSEQ01.MPG", "1"},
                                 {"MPEG2/AVSEQ02.MPG", "2"},
                                 {"MPEG2/AVSEQ03.MPG", "3"}});

        QWidget window;
        auto* engine = new ScriptedEngine(&window);
        engine->autoEvents = true;
        const MainMenu menu = menuBarOn(window);
        PlayerState state;
        QStringList files;
        DiscOperations ops;
        ops.root = [&] { return disc.path(); };
        ops.play = [&](const QString& path) {
            files << QFileInfo(path).fileName();
            engine->open(path);
        };
        DiscMenuPlayer player(&window, state, *engine, menu, ops);
        wireDiscItems(menu, player);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(menu.mnuAction->actions().contains(menu.mnuDefaultChoice));

        player.refresh();
        QVERIFY(menu.mnuDiscMenu->isEnabled());
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(files, QStringList{"AVSEQ01.MPG"}); // the menu's own item
        QCOMPARE(menu.mnuDefaultChoice->isEnabled(), def != kOff);
        engine->chapterList = chapters;
        engine->at = position;

        QTest::keyClick(&window, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(files.size(), played.isEmpty() ? 1 : 2);
        if (!played.isEmpty()) {
            QCOMPARE(files.last(), played);
            QVERIFY(!menu.mnuDefaultChoice->isEnabled()); // a play list has no default
        }
    }

    // Stop, by its key, ends the menus whatever their walk is doing: while a still waits
    // (the engine stopped, the play state's handling having taken Stop away) and while the
    // engine is being handed the next item (a key handled in a yield there).
    void stopEndsTheMenus_data() {
        QTest::addColumn<bool>("whileStarting");
        QTest::newRow("a still waiting") << false;
        QTest::newRow("an item starting") << true;
    }
    void stopEndsTheMenus() {
        QFETCH(bool, whileStarting);
        // A still whose list comes back to itself after a second's wait.
        QTemporaryDir disc;
        writeFiles(disc.path(), {{"VCD/INFO.VCD", info(1)},
                                 {"VCD/LOT.VCD", lot({0})},
                                 {"VCD/PSD.VCD", playList(1, kOff, 0, kOff, 1, 0, {1000})},
                                 {"SEGMENT/ITEM0001.DAT", "still"}});
        QWidget window;
        auto* engine = new ScriptedEngine(&window);
        engine->autoEvents = true;
        const MainMenu menu = menuBarOn(window);
        QAction* stop = menu.mnuStop;
        QVERIFY(!stop->isEnabled()); // nothing plays yet
        PlayerState state;
        int opened = 0;
        int stops = 0;
        const auto stopCommand = [&] {
            stop->setEnabled(false); // as the play-state machine does
            ++stops;
            engine->stop();
        };
        DiscOperations ops;
        ops.root = [&] { return disc.path(); };
        ops.play = [&](const QString& path) {
            if (++opened == 2 && whileStarting)
                QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
            engine->open(path);
        };
        ops.stop = stopCommand;
        DiscMenuPlayer player(&window, state, *engine, menu, ops);
        wireDiscItems(menu, player);
        connect(stop, &QAction::triggered, &window, stopCommand);
        connect(stop, &QAction::triggered, &player, &DiscMenuPlayer::stopped);
        player.offerStop(stop);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        player.refresh();
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QVERIFY(player.active());
        QCOMPARE(opened, 1);
        QVERIFY(stop->isEnabled());
        stop->setEnabled(false); // the still has stopped at its end
        QVERIFY(stop->isEnabled());
        if (whileStarting) {
            QTRY_COMPARE(opened, 2); // the wait is over: the still again, and Stop meanwhile
            QVERIFY(!player.active());
            QCOMPARE(stops, 2); // the key's, then the item's that had started
            QCOMPARE(engine->state, int(MediaEngine::Stopped));
        } else {
            QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!player.active());
            QCOMPARE(stops, 1);
        }
        QVERIFY(!stop->isEnabled()); // nothing plays
        QTest::qWait(1500);          // past the list's wait, which leads nowhere now
        QCOMPARE(opened, whileStarting ? 2 : 1);
    }

    // A menu of twelve choices: two digits typed in a row choose 10 to 12; a digit that no
    // second one could follow chooses at once.
    void twoDigitsChooseFromALongMenu_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("played"); // the track file the choice plays; "" none
        QTest::newRow("1, 2: choice 12") << "12"
                                         << "AVSEQ12.DAT";
        QTest::newRow("1, 0: choice 10") << "10"
                                         << "AVSEQ10.DAT";
        QTest::newRow("3 at once") << "3"
                                   << "AVSEQ03.DAT";
        QTest::newRow("1, 5: no such choice") << "15"
                                              << "";
    }
    void twoDigitsChooseFromALongMenu() {
        QFETCH(QString, keys);
        QFETCH(QString, played);
        // Choice n plays list n + 1, which plays track n (AVSEQnn.DAT).
        Selection menu;
        QList<std::pair<QString, QByteArray>> files;
        QList<int> units{0};
        QByteArray lists;
        for (int n = 1; n <= 12; ++n) {
            const int unit = 8 + 2 * (n - 1);
            menu.choices << unit;
            units << unit;
            lists += playList(n + 1, kOff, kOff, 0, 255, 0, {n + 1});
            files.append(
                {QStringLiteral("MPEGAV/AVSEQ%1.DAT").arg(n, 2, 10, QLatin1Char('0')), "t"});
        }
        menu.item = 2;
        QByteArray psd = selectionList(menu);
        psd.resize(64, '\0');
        files.append({QStringLiteral("VCD/INFO.VCD"), info(13)});
        files.append({QStringLiteral("VCD/LOT.VCD"), lot(units)});
        files.append({QStringLiteral("VCD/PSD.VCD"), psd + lists});
        QTemporaryDir disc;
        writeFiles(disc.path(), files);

        QWidget window;
        auto* engine = new ScriptedEngine(&window);
        engine->autoEvents = true;
        MainMenu items = menuBarOn(window);
        PlayerState state;
        QStringList opened;
        DiscOperations ops;
        ops.root = [&] { return disc.path(); };
        ops.play = [&](const QString& path) {
            opened << QFileInfo(path).fileName();
            engine->open(path);
        };
        DiscMenuPlayer player(&window, state, *engine, items, ops);
        wireDiscItems(items, player);
        FileList noTracks;
        CurrentTrack current;
        TrackSteps steps(state, noTracks, current, ops);
        TrackCommands commands(&window, items, *engine, player, steps);
        // The number keys as the window wires them.
        for (int d = 0; d <= 9; ++d)
            new QShortcut(QKeySequence(Qt::Key_0 + d), &window,
                          [&commands, d] { commands.digit(d); });
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        player.refresh();
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(opened, QStringList{"AVSEQ01.DAT"}); // the menu's own item
        for (const QChar k : keys)
            QTest::keyClick(&window, Qt::Key(Qt::Key_0 + k.digitValue()));
        // A lone first digit would wait for a second; none of these does.
        QTRY_COMPARE(opened.size(), played.isEmpty() ? 1 : 2);
        QTest::qWait(TrackCommands::kDigitMilliseconds + 200);
        QCOMPARE(opened.size(), played.isEmpty() ? 1 : 2);
        if (!played.isEmpty()) QCOMPARE(opened.last(), played);
    }
};

QTEST_MAIN(TestDiscMenuKeys)
#include "tst_disc_menu_keys.moc"
