#include "ScriptedEngine.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/RenderPath.h"

#include <QtTest>
#include <memory>

// The order of the engine's signals, which the player relies on, for both engines: each
// case runs on the libmpv engine with real media and on the scripted engine the player's
// tests use, so the scripted one cannot drift from the real one.

namespace {

constexpr int kWait = 10000; // ms; waits for playback, never measurements

QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

// The signals as text, in the order they came; "|" where an engine call returned, so what
// an engine sends before returning is told apart from what follows through the event loop.
class Trace : public QObject {
public:
    explicit Trace(MediaEngine& e) {
        connect(&e, &MediaEngine::playStateChanged, this,
                [this](int o, int n) { log << QStringLiteral("play %1>%2").arg(o).arg(n); });
        connect(&e, &MediaEngine::readyStateChanged, this,
                [this](int s) { log << QStringLiteral("ready %1").arg(s); });
        connect(&e, &MediaEngine::endOfStream, this,
                [this](int r) { log << QStringLiteral("end %1").arg(r); });
        connect(&e, &MediaEngine::error, this, [this] { log << QStringLiteral("error"); });
        connect(&e, &MediaEngine::displaySizeChanged, this,
                [this](int s) { log << QStringLiteral("size %1").arg(s); });
        connect(&e, &MediaEngine::followed, this, [this](const QString& path) {
            log << QStringLiteral("follow ") + QFileInfo(path).fileName();
        });
    }
    QStringList log;
};

std::unique_ptr<MediaEngine> makeEngine(const QString& kind) {
    if (kind == QLatin1String("libmpv")) return std::make_unique<MpvEngine>();
    auto scripted = std::make_unique<ScriptedEngine>();
    scripted->autoEvents = scripted->queued = true;
    scripted->unplayable << media(QStringLiteral("random.mpg"));
    return scripted;
}

// Runs one step: "open FILE", "from SECONDS" (startNextOpenAt), "follow FILE"
// (setFollowingMedia, "follow" alone for nothing), "play", "pause", "stop", "close"
// (setFileName("")), "size N" are engine calls; "loaded" waits until the file plays, "end"
// until the media ran out (the scripted engine is told to run out). Returns whether the step
// was an engine call.
bool runStep(MediaEngine& e, const QString& step) {
    const QString arg = step.section(QLatin1Char(' '), 1);
    if (step.startsWith(QLatin1String("open "))) {
        e.open(media(arg));
    } else if (step.startsWith(QLatin1String("from "))) {
        e.startNextOpenAt(arg.toDouble());
    } else if (step.startsWith(QLatin1String("follow"))) {
        e.setFollowingMedia(arg.isEmpty() ? QString() : media(arg));
    } else if (step == QLatin1String("play")) {
        e.play();
    } else if (step == QLatin1String("pause")) {
        e.pause();
    } else if (step == QLatin1String("stop")) {
        e.stop();
    } else if (step == QLatin1String("close")) {
        e.setFileName(QString());
    } else if (step.startsWith(QLatin1String("size "))) {
        e.setDisplaySize(arg.toInt());
    } else if (step == QLatin1String("loaded")) {
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(e.readyState() == MediaEngine::ReadyComplete &&
                                         e.playState() == MediaEngine::Playing,
                                     kWait);
        }();
        return false;
    } else if (step == QLatin1String("end")) {
        if (auto* scripted = qobject_cast<ScriptedEngine*>(&e)) scripted->playToEnd();
        return false;
    } else {
        qFatal("unknown step %s", qPrintable(step));
    }
    return true;
}

} // namespace

class TestEventOrder : public QObject {
    Q_OBJECT

public:
    // ORVANE_PLAYER_RENDER=opengl runs every case on the OpenGL path (ctest does so once).
    static void initMain() { render_path::prepareApplication(); }

private Q_SLOTS:
    void initTestCase() {
        qputenv("ORVANE_PLAYER_AO", "null");
        QCOMPARE(MpvEngine().drawsWithOpenGL(), qgetenv("ORVANE_PLAYER_RENDER") == "opengl");
    }

    void signalsComeInTheEnginesOrder_data() {
        QTest::addColumn<QString>("engine");
        QTest::addColumn<QStringList>("given");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("playState");
        QTest::addColumn<int>("readyState");
        const QStringList playing{"open clip.mpg", "loaded"};
        struct Case {
            const char* name;
            QStringList given, steps, expected;
            int playState, readyState;
        };
        const Case cases[] = {
            {"open with nothing loaded",
             {},
             {"open clip.mpg"},
             {"ready 1", "|", "ready 4", "play 6>2"},
             2,
             4},
            {"open while stopped",
             playing + QStringList{"stop"},
             {"open vcdclip.mpg"},
             {"ready 1", "|", "ready 4", "play 0>2"},
             2,
             4},
            // Loaded media stay until the new ones are ready: playing is reported again.
            {"open over playing media",
             playing,
             {"open vcdclip.mpg"},
             {"ready 1", "|", "ready 4", "play 2>2"},
             2,
             4},
            {"open over paused media",
             playing + QStringList{"pause"},
             {"open vcdclip.mpg"},
             {"ready 1", "|", "ready 4", "play 1>2"},
             2,
             4},
            {"stop", playing, {"stop"}, {"play 2>0", "|"}, 0, 4},
            {"stop, then pause", playing, {"stop", "pause"}, {"play 2>0", "|", "|"}, 0, 4},
            {"pause, play", playing, {"pause", "play"}, {"play 2>1", "|", "play 1>2", "|"}, 2, 4},
            {"pause twice", playing, {"pause", "pause"}, {"play 2>1", "|", "|"}, 1, 4},
            {"play while playing", playing, {"play"}, {"|"}, 2, 4},
            {"play to the end", playing, {"end"}, {"play 2>0", "end 0"}, 0, 4},
            {"play again after the end",
             playing + QStringList{"end"},
             {"play"},
             {"play 0>2", "|"},
             2,
             4},
            {"open from a start",
             {},
             {"from 1.5", "open long.mpg"},
             {"|", "ready 1", "|", "ready 4", "play 6>2"},
             2,
             4},
            {"open a broken file from a start",
             {},
             {"from 1.5", "open random.mpg"},
             {"|", "ready 1", "|", "ready 0", "error"},
             6,
             0},
            {"open a broken file",
             {},
             {"open random.mpg"},
             {"ready 1", "|", "ready 0", "error"},
             6,
             0},
            {"open a broken file over playing media",
             playing,
             {"open random.mpg"},
             {"ready 1", "|", "play 2>0", "play 0>6", "ready 0", "error"},
             6,
             0},
            // What follows takes over at the end without a stop.
            {"play to the end, another file following",
             playing + QStringList{"follow vcdclip.mpg"},
             {"end"},
             {"follow vcdclip.mpg", "ready 4", "play 2>2"},
             2,
             4},
            {"play to the end, the same file following",
             playing + QStringList{"follow clip.mpg"},
             {"end"},
             {"follow clip.mpg", "ready 4", "play 2>2"},
             2,
             4},
            {"play to the end, a broken file following",
             playing + QStringList{"follow random.mpg"},
             {"end"},
             {"follow random.mpg", "play 2>0", "play 0>6", "ready 0", "error"},
             6,
             0},
            {"play to the end, the following file taken back",
             playing + QStringList{"follow vcdclip.mpg", "follow"},
             {"end"},
             {"play 2>0", "end 0"},
             0,
             4},
            {"open drops what was to follow",
             playing + QStringList{"follow vcdclip.mpg", "open clip.mpg", "loaded"},
             {"end"},
             {"play 2>0", "end 0"},
             0,
             4},
            {"close", playing, {"close"}, {"play 2>6", "ready 0", "|"}, 6, 0},
            {"close while paused",
             playing + QStringList{"pause"},
             {"close"},
             {"play 1>6", "ready 0", "|"},
             6,
             0},
            {"close with nothing loaded", {}, {"close"}, {"|"}, 6, 0},
            {"double size, twice", playing, {"size 2", "size 2"}, {"size 2", "|", "|"}, 2, 4},
        };
        for (const char* engine : {"libmpv", "scripted"})
            for (const Case& c : cases)
                QTest::addRow("%s: %s", engine, c.name)
                    << QString::fromLatin1(engine) << c.given << c.steps << c.expected
                    << c.playState << c.readyState;
    }
    void signalsComeInTheEnginesOrder() {
        QFETCH(QString, engine);
        QFETCH(QStringList, given);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        QFETCH(int, playState);
        QFETCH(int, readyState);
        const std::unique_ptr<MediaEngine> e = makeEngine(engine);
        for (const QString& step : given) {
            runStep(*e, step);
            if (QTest::currentTestFailed()) return;
        }
        if (given.contains(QStringLiteral("end")))
            QTRY_COMPARE_WITH_TIMEOUT(e->playState(), int(MediaEngine::Stopped), kWait);
        Trace t(*e);
        for (const QString& step : steps)
            if (runStep(*e, step)) t.log << QStringLiteral("|");
        QTRY_COMPARE_WITH_TIMEOUT(t.log, expected, kWait);
        // Nothing more follows.
        QTest::qWait(300);
        QCOMPARE(t.log, expected);
        QCOMPARE(e->playState(), playState);
        QCOMPARE(e->readyState(), readyState);
    }

    // A start given before open() applies to that file alone: it is there when loading
    // completes, and the file opened after it starts at its beginning again.
    void openStartsWhereAsked_data() {
        QTest::addColumn<QString>("engine");
        QTest::newRow("libmpv") << "libmpv";
        QTest::newRow("scripted") << "scripted";
    }
    void openStartsWhereAsked() {
        QFETCH(QString, engine);
        const std::unique_ptr<MediaEngine> e = makeEngine(engine);
        QList<double> atComplete;
        connect(e.get(), &MediaEngine::readyStateChanged, this, [&](int ready) {
            if (ready == MediaEngine::ReadyComplete) atComplete << e->position();
        });
        e->startNextOpenAt(12);
        e->open(media(QStringLiteral("long.mpg")));
        QTRY_COMPARE_WITH_TIMEOUT(atComplete.size(), 1, kWait);
        QVERIFY2(qAbs(atComplete.at(0) - 12) < 0.1, qPrintable(QString::number(atComplete.at(0))));
        e->open(media(QStringLiteral("long.mpg")));
        QTRY_COMPARE_WITH_TIMEOUT(atComplete.size(), 2, kWait);
        QVERIFY2(atComplete.at(1) < 0.1, qPrintable(QString::number(atComplete.at(1))));
    }
};

QTEST_MAIN(TestEventOrder)
#include "tst_event_order.moc"
