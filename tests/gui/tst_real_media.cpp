// The main window on the real engine: every kind of broken input ends in one clear message
// or in playback, and a good file plays afterwards.
#include "RealPlayerFixture.h"
#include "disc/DiscPaths.h"
#include "settings/frmOptions.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
// The media folder's path is set as a macro at build time.
const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// Copies the first `bytes` bytes of `from`, or the whole file if `bytes` is negative. A failed
// QVERIFY here returns from this helper only; the failure is still recorded for the test.
void copyPart(const QString& from, const QString& to, qint64 bytes) {
    QFile in(from);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QFile out(to);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes < 0 ? in.readAll() : in.read(bytes));
}
} // namespace

// RealPlayerFixture is a private base. QObject comes first, as moc requires.
class TestRealMedia : public QObject, RealPlayerFixture {
    Q_OBJECT

    // The file opened last plays: what played before stays Playing while it loads.
    bool playing() const {
        return engine->readyState() == MediaEngine::ReadyComplete &&
               engine->playState() == MediaEngine::Playing;
    }

private Q_SLOTS:
    // The real engine is set up once for the whole class, while each test gets a new window that
    // cleanup destroys.
    void initTestCase() { setUpEngine(); }
    void init() {
        makeWindow();
        // Check 2, which the play-state tests use for loop, starts off in every test.
        form->options().setChks(2, 0);
    }
    void cleanup() { form.reset(); }

    void brokenInputThenAGoodFile_data() {
        QTest::addColumn<QString>("name");
        // Besides a file name in the media folder, "folder" and "text" are special values that
        // make a folder or a small text file.
        QTest::addColumn<QString>("source"); // "" makes an empty file
        QTest::addColumn<qint64>("bytes");   // -1 copies it whole
        QTest::addColumn<bool>("mayPlay");   // a truncated file may still play its start
        QTest::newRow("empty file") << "empty.mpg"
                                    << "" << qint64(0) << false;
        QTest::newRow("random bytes") << "random.mpg"
                                      << "random.mpg" << qint64(-1) << false;
        QTest::newRow("truncated MPEG") << "cut.mpg"
                                        << "clip.mpg" << qint64(30000) << true;
        QTest::newRow("text named .avi") << "notes.avi"
                                         << "text" << qint64(-1) << false;
        QTest::newRow("a folder") << "Folder.mpg"
                                  << "folder" << qint64(-1) << false;
        QTest::newRow("spaces and non-ASCII") << "Fête à la Plage.mpg"
                                              << "clip.mpg" << qint64(-1) << true;
    }
    void brokenInputThenAGoodFile() {
        QFETCH(QString, name);
        QFETCH(QString, source);
        QFETCH(qint64, bytes);
        QFETCH(bool, mayPlay);
        // Every input is made under the fixture's dir, with the name from the row.
        const QString path = dir.filePath(name);
        if (source == QLatin1String("folder")) {
            QDir().mkpath(path);
        } else if (source == QLatin1String("text")) {
            QFile t(path);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("This is a shopping list, not a film.\n");
        } else if (source.isEmpty()) {
            QFile e(path);
            // Opening the file for writing and writing nothing leaves it empty.
            QVERIFY(e.open(QIODevice::WriteOnly));
        } else {
            copyPart(kMedia + QLatin1Char('/') + source, path, bytes);
        }

        form->PlayOutsideFile(path);
        // Waits up to 15 s for either a message or playback, whichever comes first.
        QTRY_VERIFY_WITH_TIMEOUT(!messages.isEmpty() || playing(), 15000);
        if (!mayPlay) {
            QCOMPARE(messages.size(), 1);
            QVERIFY2(messages[0].startsWith(QStringLiteral("Error : ")), qPrintable(messages[0]));
            // "Error : " is 8 characters, so a size above 12 needs at least 5 characters of text
            // after it.
            QVERIFY(messages[0].size() > 12);
        }
        // Waits a little longer so that a late second message would be caught by the check below.
        QTest::qWait(300);
        QVERIFY(messages.size() <= 1);
        // Logs which message each input produced.
        if (!messages.isEmpty()) qInfo().noquote() << name << "->" << messages[0];

        // Clears the messages so the good file's run starts from none.
        messages.clear();
        const QString good = kMedia + QStringLiteral("/clip.mpg");
        form->PlayOutsideFile(good);
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 15000);
        QCOMPARE(form->windowTitle(), QStringLiteral("Orvane Player : ") + good.toLower());
        QVERIFY(messages.isEmpty());
    }

    void unknownCodecIsListed() {
        QString list;
        QTimer poll;
        // Polls every 20 ms for the codec dialog. A timer also fires inside a modal dialog's own
        // event loop, so the list can be read and the dialog rejected from here.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* d = form->errors().codecDialog()) {
                list = d->list();
                d->reject();
            }
        });
        poll.start(20);
        form->PlayOutsideFile(kMedia + QStringLiteral("/unknown.avi"));
        QTRY_VERIFY_WITH_TIMEOUT(!list.isEmpty(), 15000);
        // The list must name the codec the file uses and give a download line for it.
        QVERIFY2(list.contains(QStringLiteral("XVQZ")), qPrintable(list));
        QVERIFY(list.contains(QStringLiteral(" :: Download URL = http")));
        // The codec dialog replaces the error message: none is shown.
        QVERIFY(messages.isEmpty());
        form->PlayOutsideFile(kMedia + QStringLiteral("/clip.mpg"));
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 15000);
    }

    // Tracks of a disc in the image drive are opened as MPEG program streams without
    // probing; anything else is probed.
    void knownContainers_data() {
        // The path is taken below the disc image; "-" means a folder of the same name under the
        // fixture's dir instead.
        QTest::addColumn<QString>("inside"); // below the image; "-" for an ordinary path
        QTest::addColumn<QByteArray>("container");
        // Only AVSEQ files directly in MPEGAV or MPEG2 at the image's root, in any letter case,
        // get "mpeg"; every other row expects an empty container.
        QTest::newRow("Video CD track") << "/MPEGAV/AVSEQ01.DAT" << QByteArray("mpeg");
        QTest::newRow("any letter case") << "/mpegav/avseq02.dat" << QByteArray("mpeg");
        QTest::newRow("Super Video CD track") << "/MPEG2/AVSEQ01.MPG" << QByteArray("mpeg");
        QTest::newRow("other file on the disc") << "/VCD/INFO.VCD" << QByteArray();
        QTest::newRow("track name in another folder") << "/EXT/AVSEQ01.DAT" << QByteArray();
        QTest::newRow("deeper folder") << "/A/MPEGAV/AVSEQ01.DAT" << QByteArray();
        QTest::newRow("ordinary folder of that name") << "-" << QByteArray();
    }
    void knownContainers() {
        QFETCH(QString, inside);
        QFETCH(QByteArray, container);
        const QString image = kMedia + QStringLiteral("/vcd3.cue");
        // Saves the disc roots and puts them back before QCOMPARE, because a failing QCOMPARE
        // returns at once and would leave the image registered for later tests.
        const QStringList saved = DiscPaths::discRoots();
        DiscPaths::setDiscRoots({image});
        const QString path = inside == QLatin1String("-")
                                 ? dir.filePath(QStringLiteral("MPEGAV/AVSEQ01.DAT"))
                                 : image + inside;
        const QByteArray got = discstream::containerFor(path);
        DiscPaths::setDiscRoots(saved);
        QCOMPARE(got, container);
    }

    void videoCdTrackPlaysFromTheImage() {
        // Opening the cue image plays its first track, whose path below the image shows in the
        // caption.
        form->PlayOutsideFile(kMedia + QStringLiteral("/vcd3.cue"));
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 15000);
        QCOMPARE(form->windowTitle(),
                 QStringLiteral("Orvane Player : ") +
                     (kMedia + QStringLiteral("/vcd3.cue/mpegav/avseq01.dat")).toLower());
        QVERIFY(messages.isEmpty());
        // The track's container is set for the track alone: files opened after it are probed.
        for (const char* name : {"clip.mp4", "clip.avi"}) {
            form->PlayOutsideFile(kMedia + QLatin1Char('/') + QLatin1String(name));
            // Waits for the caption first, because the previous file stays Playing while the new
            // one loads and playing() alone could pass too early.
            QTRY_COMPARE_WITH_TIMEOUT(
                form->windowTitle(),
                QStringLiteral("Orvane Player : ") +
                    (kMedia + QLatin1Char('/') + QLatin1String(name)).toLower(),
                15000);
            QTRY_VERIFY_WITH_TIMEOUT(playing(), 15000);
        }
        // None of the three files produced a message.
        QVERIFY(messages.isEmpty());
    }
};

QTEST_MAIN(TestRealMedia)
#include "tst_real_media.moc"
