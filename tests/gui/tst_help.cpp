/*
 * Checks the help commands: starting a viewer on the help file after a wait that keeps the event
 * loop running, the wait ending when the main window unloads or is deleted, one message when
 * nothing shows the file, the lookup of the help file below a program folder, and the engine's own
 * dialogs. Each test's message boxes go to a handler set in init that stores their text and
 * answers Ok. A recorder script written into a temporary folder stands as the viewer and writes
 * the count and text of its arguments into a record file, which readLines parses.
 */
#include "ScriptedEngine.h"
#include "about/HelpCommands.h"
#include "core/PlayerState.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <memory>

namespace {

// Makes the parent folders first; true only when the file opened and every byte was written.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Empty when the file cannot be read or the record lacks its closing line; one argument "/a
// b/OHelp.html" gives "1\n/a b/OHelp.html\nend\n", which becomes {"1", "/a b/OHelp.html"}.
QStringList readLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    // The recorder ends its record with a last line of its own: only a whole record counts.
    if (!text.endsWith(QStringLiteral("end\n"))) return {};
    // Drops the four characters of "end\n"; SkipEmptyParts then drops the empty piece after the
    // last newline.
    text.chop(4);
    return text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A viewer in `dir` that writes its arguments into `record`; returns its path.
QString makeRecorder(const QTemporaryDir& dir, const QString& record) {
    const QString viewer = dir.filePath(QStringLiteral("viewer.sh"));
    // printf writes the argument count, each argument on a line of its own, then "end"; the record
    // path is single-quoted so a path with spaces stays whole.
    if (!writeFile(viewer,
                   "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" end > '" + record.toUtf8() + "'\n") ||
        !QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return {};
    return viewer;
}

} // namespace

class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        messages_.clear();
        // Messages never block: each one's text is stored and Ok is returned at once; cleanup puts
        // an empty handler back.
        msgbox::setHandler([this](QWidget*, const msgbox::Request& r) {
            messages_ << r.text;
            return msgbox::Answer::Ok;
        });
    }
    void cleanup() { msgbox::setHandler({}); }

    // The viewer gets the path as one argument, spaces and all, and only after the wait;
    // the help file need not exist.
    void helpContentsStartsTheViewerAfterTheWait() {
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("viewer args"));
        const QString viewer = makeRecorder(dir, record);
        QVERIFY(!viewer.isEmpty());
        PlayerState state;
        state.HelpPath = dir.filePath(QStringLiteral("My Programs/Orvane Player/OHelp.html"));
        ScriptedEngine engine;
        // The fourth argument sets the viewer program that is run.
        HelpCommands help(nullptr, engine, state, viewer);

        bool eventsRan = false;
        bool startedEarly = false;
        // The zero timer only fires if the event loop turns during the wait; the 200 ms one looks
        // for the record before the wait is over.
        QTimer::singleShot(0, [&] { eventsRan = true; });
        QTimer::singleShot(200, [&] { startedEarly = QFile::exists(record); });
        QElapsedTimer clock;
        clock.start();
        help.HelpContents();
        // HelpContents returns only after at least 250 ms.
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(eventsRan);
        QVERIFY(!startedEarly);
        // The "1" is the argument count: the path with its spaces comes as a single argument.
        QTRY_COMPARE(readLines(record), (QStringList{QStringLiteral("1"), state.HelpPath}));
        QVERIFY(messages_.isEmpty());
    }

    // The main window closing during the wait, or gone with its state: the wait ends there
    // and no viewer starts.
    void helpContentsEndsWithTheWindow_data() {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("closing") << false;
        QTest::newRow("deleted") << true;
    }
    void helpContentsEndsWithTheWindow() {
        QFETCH(bool, deleted);
        QTemporaryDir dir;
        const QString record = dir.filePath(QStringLiteral("viewer args"));
        const QString viewer = makeRecorder(dir, record);
        QVERIFY(!viewer.isEmpty());
        // Made with new because the "deleted" row frees them inside the timer and the other row
        // frees them at the end.
        auto* owner = new QWidget;
        auto state = std::make_unique<PlayerState>();
        state->HelpPath = dir.filePath(QStringLiteral("OHelp.html"));
        ScriptedEngine engine;
        auto* help = new HelpCommands(owner, engine, *state, viewer);
        // Set well before the rest of the wait is over: a wait that ends there never sees it.
        bool waitedOn = false;
        QTimer::singleShot(50, [&] {
            QTimer::singleShot(150, [&waitedOn] { waitedOn = true; });
            if (!deleted) {
                // Unloading set on the state is what ends the wait in the "closing" row.
                state->Unloading = true;
                return;
            }
            // The window takes its state and its help commands along.
            delete help;
            delete owner;
            // reset() leaves the pointer null, which the comparison below checks.
            state.reset();
        });
        help->HelpContents();
        QVERIFY(!waitedOn);
        QCOMPARE(state == nullptr, deleted);
        // Half a second gives a viewer that was started late time to write its record.
        QTest::qWait(500);
        QVERIFY(!QFile::exists(record));
        if (!deleted) {
            delete help;
            delete owner;
        }
    }

    // No viewer (xdg-open missing), or one that finds nothing to show the file with (xdg-open
    // without a web browser ends with 3): one message that names the file, and nothing more.
    void aHelpFileNothingShowsIsTold_data() {
        QTest::addColumn<QByteArray>("script"); // empty: no viewer program at all
        QTest::newRow("no viewer") << QByteArray();
        QTest::newRow("no web browser") << QByteArray("#!/bin/sh\nexit 3\n");
        QTest::newRow("viewer killed") << QByteArray("#!/bin/sh\nkill -9 $$\n");
    }
    void aHelpFileNothingShowsIsTold() {
        QFETCH(QByteArray, script);
        QTemporaryDir dir;
        const QString viewer = dir.filePath(QStringLiteral("viewer.sh"));
        // Without a script the viewer path names no file at all.
        if (!script.isEmpty()) {
            QVERIFY(writeFile(viewer, script));
            // Read and execute alone are enough to run the script.
            QVERIFY(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::ExeOwner));
        }
        PlayerState state;
        state.HelpPath = QStringLiteral("/nowhere/OHelp.html");
        ScriptedEngine engine;
        HelpCommands help(nullptr, engine, state, viewer);
        help.HelpContents();
        QTRY_COMPARE(messages_.size(), 1);
        QVERIFY2(messages_.first().contains(state.HelpPath), qPrintable(messages_.first()));
        // A later second message would show up here; the engine is never called.
        QTest::qWait(200);
        QCOMPARE(messages_.size(), 1);
        QVERIFY(engine.calls.isEmpty());
    }

    // Paths below a <prefix>/bin/ folder holding the program.
    void helpFileLookup_data() {
        // Folders are made with the help file's name, so the lookup must pass over a folder of
        // that name: "a folder beside" gives the installed file, and "a folder installed", like
        // "nowhere", falls back to the path beside the program.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("expected");
        const QString beside = QStringLiteral("bin/OHelp.html");
        const QString installed = QStringLiteral("share/orvane-player/OHelp.html");
        QTest::newRow("beside the program")
            << QStringList{beside, installed} << QStringList() << beside;
        QTest::newRow("installed") << QStringList{installed} << QStringList() << installed;
        QTest::newRow("nowhere") << QStringList() << QStringList() << beside;
        QTest::newRow("a folder beside")
            << QStringList{installed} << QStringList{beside} << installed;
        QTest::newRow("a folder installed") << QStringList() << QStringList{installed} << beside;
    }
    void helpFileLookup() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QString, expected);
        QTemporaryDir prefix;
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
        for (const QString& f : files)
            QVERIFY(writeFile(prefix.filePath(f), "<html/>"));
        for (const QString& f : folders)
            QVERIFY(QDir().mkpath(prefix.filePath(f)));
        // The argument is the prefix's bin folder with its trailing slash.
        QCOMPARE(helpFilePath(prefix.filePath(QStringLiteral("bin/"))), prefix.filePath(expected));
    }

    // Help asks the engine for dialog 0 and the context menu for dialog 3; a refused dialog is
    // still one call and shows no message.
    void engineDialogs_data() {
        QTest::addColumn<bool>("contextMenu");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QString>("call");
        QTest::newRow("media player help") << false << false << QStringLiteral("dialog:0");
        QTest::newRow("context menu") << true << false << QStringLiteral("dialog:3");
        QTest::newRow("help refused") << false << true << QStringLiteral("dialog:0");
        QTest::newRow("context menu refused") << true << true << QStringLiteral("dialog:3");
    }
    void engineDialogs() {
        QFETCH(bool, contextMenu);
        QFETCH(bool, refused);
        QFETCH(QString, call);
        ScriptedEngine engine;
        if (refused) engine.failing << QStringLiteral("showDialog");
        // Constructed without a viewer, as these commands only call the engine.
        const PlayerState state;
        HelpCommands help(nullptr, engine, state);
        if (contextMenu)
            help.ContextMenu();
        else
            help.MediaPlayerHelp();
        // Exactly the one dialog call, refused or not.
        QCOMPARE(engine.calls, QStringList{call});
        QVERIFY(messages_.isEmpty());
    }

private:
    QStringList messages_;
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
