// The engine opens local files and discs only: text under a media name never makes it
// fetch anything, pipes and devices are refused, and no name is read as a protocol.
#include "engine/mpv/LocalMedia.h"
#include "engine/mpv/MpvEngine.h"
#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWait = 10000;

QString media(const char* name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const Failure& f) {
        return f.description();
    }
    return {};
}

// Plays a good clip to the end of its first second: the engine is still usable.
void playsAClip(MpvEngine& e) {
    e.open(media("clip.mpg"));
    QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
    QTRY_VERIFY_WITH_TIMEOUT(e.position() > 0.2, kWait);
}

} // namespace

class TestLocalMedia : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase() { qputenv("ORVANE_PLAYER_AO", "null"); }

    // Every playlist, reference and index form, pointing at a server of the test's own: the
    // file is reported, no connection arrives, and the engine plays on.
    void textUnderAMediaNameFetchesNothing_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain list") << QByteArray("http://127.0.0.1:PORT/a.mpg\n");
        QTest::newRow("M3U") << QByteArray("#EXTM3U\n#EXTINF:10,a\nhttp://127.0.0.1:PORT/a.mpg\n");
        QTest::newRow("PLS") << QByteArray(
            "[playlist]\nFile1=http://127.0.0.1:PORT/a.mpg\nNumberOfEntries=1\n");
        QTest::newRow("reference") << QByteArray("[Reference]\nRef1=http://127.0.0.1:PORT/a.asf\n");
        QTest::newRow("EDL") << QByteArray("# mpv EDL v0\nhttp://127.0.0.1:PORT/a.mpg,0,10\n");
        QTest::newRow("HLS") << QByteArray("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n"
                                           "#EXTINF:10.0,\nhttp://127.0.0.1:PORT/a.ts\n"
                                           "#EXT-X-ENDLIST\n");
        QTest::newRow("concat") << QByteArray(
            "ffconcat version 1.0\nfile 'http://127.0.0.1:PORT/a.mpg'\n");
        QTest::newRow("XSPF") << QByteArray("<?xml version=\"1.0\"?><playlist version=\"1\" "
                                            "xmlns=\"http://xspf.org/ns/0/\"><trackList><track>"
                                            "<location>http://127.0.0.1:PORT/a.mpg</location>"
                                            "</track></trackList></playlist>\n");
    }
    void textUnderAMediaNameFetchesNothing() {
        QFETCH(QByteArray, text);
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                ++connections;
                s->close();
            }
        });
        const QString path = dir.filePath(QStringLiteral("list.mpg"));
        write(path, text.replace("PORT", QByteArray::number(server.serverPort())));

        MpvEngine e;
        QSignalSpy errors(&e, &MediaEngine::error);
        e.open(path);
        QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
        QCOMPARE(e.playState(), int(MediaEngine::Closed));
        QVERIFY(!e.errorDescription().isEmpty());
        QTest::qWait(300); // a late request would show now
        QCOMPARE(connections, 0);
        playsAClip(e);
    }

    // Names that would read as addresses name files here.
    void namesLikeProtocolsOpenTheLocalFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::newRow("http:") << QStringLiteral("http:/x.mpg");
        QTest::newRow("av://") << QStringLiteral("av://y.mpg");
        QTest::newRow("a dash") << QStringLiteral("-");
    }
    void namesLikeProtocolsOpenTheLocalFile() {
        QFETCH(QString, relative);
        const QString here = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        const QString local = dir.filePath(relative);
        QDir().mkpath(QFileInfo(local).path());
        QFile::remove(local);
        QVERIFY(QFile::copy(media("clip.mpg"), local));
        MpvEngine e;
        e.open(relative);
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(e.position() > 0.2, kWait);
        QDir::setCurrent(here);
    }

    // A pipe under a media name would hold the engine at "Opening..." for ever.
    void aPipeIsRefused() {
        const QString pipe = dir.filePath(QStringLiteral("pipe.mpg"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        MpvEngine e;
        QVERIFY(failureOf([&] { e.open(pipe); }).contains(QStringLiteral("not an ordinary file")));
        QCOMPARE(e.readyState(), int(MediaEngine::ReadyNone));
        playsAClip(e);
    }

    // A pipe named like the clip's subtitles is not opened; a real subtitle file beside it is
    // found, in any letter case of its extension, and one in a Subs folder beside it after
    // it; the first is shown.
    void subtitlesBesideAreRegularFilesOnly() {
        QTemporaryDir here;
        const QString clip = here.filePath(QStringLiteral("clip.mpg"));
        QVERIFY(QFile::copy(media("clip.mpg"), clip));
        QVERIFY(mkfifo(QFile::encodeName(here.filePath(QStringLiteral("clip.srt"))).constData(),
                       0600) == 0);
        write(here.filePath(QStringLiteral("clip.ASS")), "[Script Info]\n");
        write(here.filePath(QStringLiteral("other.srt")), "1\n");
        QDir(here.path()).mkpath(QStringLiteral("Subs"));
        QDir(here.path()).mkpath(QStringLiteral("other"));
        write(here.filePath(QStringLiteral("Subs/clip.srt")),
              "1\n00:00:00,000 --> 00:00:05,000\nBeside\n");
        write(here.filePath(QStringLiteral("other/clip.srt")), "1\n");
        QCOMPARE(localmedia::subtitlesBeside(clip),
                 (QStringList{here.filePath(QStringLiteral("clip.ASS")),
                              here.filePath(QStringLiteral("Subs/clip.srt"))}));
        MpvEngine e;
        playsAClip(e);
        e.open(clip);
        QTRY_COMPARE_WITH_TIMEOUT(e.playState(), int(MediaEngine::Playing), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(e.position() > 0.2, kWait);
        QStringList shown;
        for (const MediaTrack& t : e.tracks())
            if (t.kind == QLatin1String("sub") && t.external && t.selected) shown << t.title;
        QCOMPARE(shown.size(), 1);
    }

    // Whatever does not finish opening in time ends in the error, and the engine is free.
    void openingThatNeverEndsIsAnError() {
        const QString pipe = dir.filePath(QStringLiteral("stuck"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        // A device that never answers, as mpv meets it: the path is handed over unchecked.
        EngineHooks hooks;
        hooks.urlForPath = [pipe](const QString& path) {
            return path == QLatin1String("/dev/never") ? pipe : path;
        };
        {
            MpvEngine e(hooks);
            e.setOpenTimeout(1500);
            QSignalSpy errors(&e, &MediaEngine::error);
            e.open(QStringLiteral("/dev/never"));
            QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, kWait);
            QVERIFY(e.errorDescription().contains(QStringLiteral("did not open")));
            QCOMPARE(e.playState(), int(MediaEngine::Closed));
            QCOMPARE(e.readyState(), int(MediaEngine::ReadyNone));
            // The device answers at last (end of data); mpv is free again.
            const int fd = ::open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            playsAClip(e);
        }
    }
};

QTEST_MAIN(TestLocalMedia)
#include "tst_local_media.moc"
