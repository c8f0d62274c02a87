// Files opened through the desktop's remote control: addresses, bursts of them, long ones
// and relative names.
#include "LoopWatch.h"
#include "MprisFixture.h"

#include "core/Preferences.h"
#include "disc/FileList.h"
#include "platform/Paths.h"
#include "shell/CommandLine.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QScopeGuard>
#include <QUrl>

class TestMprisOpen : public MprisFixture {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { setUpCase(); }
    void init() { setUpTest(); }
    void cleanup() { tearDownTest(); }

    // A local file from outside plays, and a disc's track at the address the remote
    // control gives it (inside its image, which goes into the image drive); other
    // addresses are refused.
    void openUri_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("plays");
        QTest::addColumn<QString>("title"); // a disc's track's; "" for a file
        QTest::newRow("file")
            << QUrl::fromLocalFile(kMedia + QStringLiteral("/clip.mpg")).toString() << true
            << QString();
        QTest::newRow("disc track")
            << QUrl::fromLocalFile(kMedia + QStringLiteral("/timed4.cue/MPEGAV/AVSEQ02.DAT"))
                   .toString()
            << true << QStringLiteral("Track 2");
        QTest::newRow("web") << QStringLiteral("http://127.0.0.1:9/clip.mpg") << false << QString();
    }
    void openUri() {
        QFETCH(QString, uri);
        QFETCH(bool, plays);
        QFETCH(QString, title);
        const QDBusMessage reply = call(QStringLiteral("OpenUri"), {uri});
        QCOMPARE(reply.type() == QDBusMessage::ReplyMessage, plays);
        if (!plays) {
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
            QCoreApplication::processEvents();
            QCOMPARE(engine->fileName(), QString());
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), QUrl(uri).toLocalFile(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(get(QStringLiteral("PlaybackStatus")).toString(),
                                  QStringLiteral("Playing"), kWait);
        if (title.isEmpty()) {
            QVERIFY(form->state.ExternalFile);
            return;
        }
        // Played as the strip plays it: its slot marked, the address the same again.
        QVERIFY(form->state.PlayingFromList);
        QCOMPARE(form->currentTrack.index(), 1);
        QCOMPARE(metadata().value(QStringLiteral("xesam:url")).toString(), uri);
        QCOMPARE(metadata().value(QStringLiteral("xesam:title")).toString(), title);
    }

    // A burst of requests, as any program of the user's may send: the player opens the last
    // one once, nothing inside anything else, answers meanwhile, and shows the burst's
    // error once however long its message stays up.
    void openUriBurst() {
        int shown = 0;
        const auto restore = qScopeGuard([this] { setUpEngine(); });
        msgbox::setHandler([&](QWidget*, const msgbox::Request& r) {
            messages << r.text;
            ++shown;
            // A message box stays up while it is read, and the calls go on arriving.
            QTest::qWait(300);
            return msgbox::Answer::Ok;
        });
        const auto send = [&](const QString& name, int times) {
            QDBusMessage m = QDBusMessage::createMethodCall(service(), kPath, kPlayer,
                                                            QStringLiteral("OpenUri"));
            m.setArguments({QUrl::fromLocalFile(kMedia + QLatin1Char('/') + name).toString()});
            for (int i = 0; i < times; ++i)
                QVERIFY(client.send(m));
        };
        send(QStringLiteral("random.mpg"), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(shown, 1, kWait);
        send(QStringLiteral("random.mpg"), 20);
        QVERIFY(get(QStringLiteral("PlaybackStatus")).isValid());
        send(QStringLiteral("clip.mpg"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(engine->fileName(), kMedia + QStringLiteral("/clip.mpg"), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(get(QStringLiteral("PlaybackStatus")).toString(),
                                  QStringLiteral("Playing"), kWait);
        QVERIFY2(shown <= 2, qPrintable(messages.join(QLatin1Char('|'))));
        messages.clear();
    }

    // Addresses of megabytes: the error reply repeats a little of one; a message about one
    // cuts it in the middle and holds the whole in its details, and the window goes on
    // answering meanwhile (a real message box, laid out by Qt).
    void longAddress_data() {
        QTest::addColumn<QString>("uri");
        QTest::addColumn<bool>("local");
        const QString name(10 * 1024 * 1024, QLatin1Char('a'));
        QTest::newRow("10 MB file address") << QStringLiteral("file:///") + name << true;
        QTest::newRow("10 MB without a scheme") << name << false;
    }
    void longAddress() {
        QFETCH(QString, uri);
        QFETCH(bool, local);
        msgbox::setHandler({}); // the real message box
        const auto restore = qScopeGuard([this] { setUpEngine(); });
        QString text, details;
        QTimer closer;
        closer.setInterval(20);
        connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                text = box->text();
                details = box->detailedText();
                box->done(0);
            }
        });
        closer.start();
        const QDBusMessage reply = call(QStringLiteral("OpenUri"), {uri});
        // The file is opened after the answer, and the message shown.
        LoopWatch watch;
        if (!local) {
            QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.NotSupported"));
            QVERIFY(reply.errorMessage().startsWith(QStringLiteral("Only local files")));
            QVERIFY2(reply.errorMessage().size() < 400, qPrintable(reply.errorMessage().left(500)));
            return;
        }
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
        QTRY_VERIFY_WITH_TIMEOUT(!text.isEmpty(), kWait);
        watch.report(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY2(text.size() < 400, qPrintable(text.left(500)));
        QVERIFY(text.contains(QChar(0x2026)));
        QVERIFY(details.contains(QUrl(uri).toLocalFile()));
    }

    // A relative file address, or a name from the command line, is told as an absolute one.
    void relativeNamesAreToldAbsolute_data() {
        QTest::addColumn<bool>("remote");
        QTest::newRow("file: address") << true;
        QTest::newRow("command-line name") << false;
    }
    void relativeNamesAreToldAbsolute() {
        QFETCH(bool, remote);
        const QString before = QDir::currentPath();
        const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
        QVERIFY(QDir::setCurrent(kMedia));
        if (remote)
            QCOMPARE(call(QStringLiteral("OpenUri"), {QStringLiteral("file:clip.mpg")}).type(),
                     QDBusMessage::ReplyMessage);
        else
            form->PlayOutsideFile(CommandLine({QStringLiteral("clip.mpg")}).file());
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        QCOMPARE(metadata().value(QStringLiteral("xesam:url")).toString(),
                 QUrl::fromLocalFile(kMedia + QStringLiteral("/clip.mpg")).toString());
    }
};

QTEST_MAIN(TestMprisOpen)
#include "tst_mpris_open.moc"
