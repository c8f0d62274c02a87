// Where media were left: which places are kept, how many, how they survive being stored,
// and what a file or a Video CD track is known by (its disc, wherever that is read from).
#include "disc/DiscFile.h"
#include "disc/DiscPaths.h"
#include "playback/ResumePlaces.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QString media(const char* name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + QLatin1String(name);
}

void write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray infoOf(const QString& image) {
    DiscFile info(image, QStringLiteral("VCD/INFO.VCD"));
    QByteArray bytes(int(info.size()), '\0');
    bytes.resize(int(info.read(0, bytes.data(), bytes.size())));
    return bytes;
}

} // namespace

class TestResumePlaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { DiscPaths::setDiscRoots({}); }

    void whatIsKept_data() {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<double>("length");
        QTest::addColumn<bool>("kept");
        QTest::newRow("part-way") << 42.0 << 100.0 << true;
        QTest::newRow("at 10 s") << 10.0 << 100.0 << true;
        QTest::newRow("before 10 s") << 9.9 << 100.0 << false;
        QTest::newRow("just before the last 5 %") << 94.9 << 100.0 << true;
        QTest::newRow("in the last 5 %") << 95.0 << 100.0 << false;
        QTest::newRow("length unknown") << 600.0 << 0.0 << true;
        QTest::newRow("no number") << qQNaN() << 100.0 << false;
    }
    void whatIsKept() {
        QFETCH(double, seconds);
        QFETCH(double, length);
        QFETCH(bool, kept);
        ResumePlaces places;
        places.remember(QStringLiteral("film"), 30, 100);
        places.remember(QStringLiteral("film"), seconds, length);
        // A place not kept forgets the earlier one: the film was watched on past it.
        QCOMPARE(places.placeOf(QStringLiteral("film")),
                 kept ? std::optional(seconds) : std::nullopt);
    }

    void theOldestGoesPastTheLimit() {
        ResumePlaces places;
        for (int i = 0; i <= ResumePlaces::kMaxPlaces; ++i)
            places.remember(QString::number(i), 20 + i, 0);
        // Taken up again: the first is the newest now, and the second the oldest.
        places.remember(QStringLiteral("0"), 15, 0);
        places.remember(QStringLiteral("new"), 11, 0);
        QCOMPARE(places.size(), qsizetype(ResumePlaces::kMaxPlaces));
        QCOMPARE(places.placeOf(QStringLiteral("0")), std::optional(15.0));
        QVERIFY(!places.placeOf(QStringLiteral("1")));
        QVERIFY(!places.placeOf(QStringLiteral("2")));
        QCOMPARE(places.placeOf(QStringLiteral("3")), std::optional(23.0));
        QCOMPARE(places.placeOf(QStringLiteral("new")), std::optional(11.0));
    }

    // Any path survives the store; what is not a place is passed over, the rest kept.
    void storedAndReadBack() {
        const QStringList identities = {QStringLiteral("file:12:/home/ü/Фильм;1=2 %41.mkv"),
                                        QStringLiteral("disc:abc:MPEGAV/AVSEQ01.DAT")};
        ResumePlaces places;
        places.remember(identities[0], 12.25, 0);
        places.remember(identities[1], 3600.5, 7200);
        const QString text = places.toText();
        QVERIFY(text.size() < 200);
        for (const QChar c : text)
            QVERIFY2(c.unicode() < 128, qPrintable(text));
        const ResumePlaces back = ResumePlaces::fromText(text);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back.placeOf(identities[0]), std::optional(12.25));
        QCOMPARE(back.placeOf(identities[1]), std::optional(3600.5));

        const ResumePlaces mixed = ResumePlaces::fromText(
            QStringLiteral(";;x=a;=b;12=;-5=c;nan=d;15.5=e%3Bf;20=g;") + text);
        QCOMPARE(mixed.size(), 4);
        QCOMPARE(mixed.placeOf(QStringLiteral("e;f")), std::optional(15.5));
        QCOMPARE(mixed.placeOf(QStringLiteral("g")), std::optional(20.0));
    }

    // A file by its path and size; a missing one by nothing.
    void aFileIsKnownByItsPathAndSize() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("film.mkv"));
        write(path, "1234");
        const QString first = ResumePlaces::identityOf(path);
        QVERIFY(first.startsWith(QStringLiteral("file:")));
        QCOMPARE(ResumePlaces::identityOf(dir.filePath(QStringLiteral("./film.mkv"))), first);
        write(path, "12345");
        QVERIFY(ResumePlaces::identityOf(path) != first);
        QCOMPARE(ResumePlaces::identityOf(dir.filePath(QStringLiteral("none.mkv"))), QString());
    }

    // A Video CD track by its disc and its place on it: the same in the image and in a copy
    // of the disc in any folder, in any letter case; another disc's track is another.
    void aDiscTrackIsKnownByItsDisc() {
        const QString image = media("vcd12.cue");
        DiscPaths::setDiscRoots({image});
        const QString inImage =
            ResumePlaces::identityOf(image + QStringLiteral("/MPEGAV/AVSEQ03.DAT"));
        QVERIFY2(inImage.startsWith(QStringLiteral("disc:")), qPrintable(inImage));
        QVERIFY(inImage.endsWith(QStringLiteral(":MPEGAV/AVSEQ03.DAT")));
        QVERIFY(ResumePlaces::identityOf(image + QStringLiteral("/MPEGAV/AVSEQ04.DAT")) != inImage);

        QTemporaryDir copies;
        const QByteArray info = infoOf(image);
        QVERIFY(!info.isEmpty());
        for (const char* folder : {"one", "two/deeper"}) {
            const QString root = copies.filePath(QLatin1String(folder));
            write(root + QStringLiteral("/vcd/info.vcd"), info);
            write(root + QStringLiteral("/mpegav/avseq03.dat"), "track");
            QCOMPARE(ResumePlaces::identityOf(root + QStringLiteral("/mpegav/avseq03.dat")),
                     inImage);
        }
        const QString other = copies.filePath(QStringLiteral("other"));
        write(other + QStringLiteral("/VCD/INFO.VCD"), QByteArray(info).replace(8, 8, "ANOTHER!"));
        write(other + QStringLiteral("/MPEGAV/AVSEQ03.DAT"), "track");
        const QString another =
            ResumePlaces::identityOf(other + QStringLiteral("/MPEGAV/AVSEQ03.DAT"));
        QVERIFY(another.startsWith(QStringLiteral("disc:")));
        QVERIFY(another != inImage);
    }

    // A copy whose INFO file is a FIFO (nothing ever writes to it) or a folder: not read, and
    // its tracks known as the files they are.
    void anInfoFileThatIsNoFileIsNotRead_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a FIFO") << true;
        QTest::newRow("a folder") << false;
    }
    void anInfoFileThatIsNoFileIsNotRead() {
        QFETCH(bool, fifo);
        QTemporaryDir copy;
        QDir().mkpath(copy.filePath(QStringLiteral("VCD")));
        const QString info = copy.filePath(QStringLiteral("VCD/INFO.VCD"));
        if (fifo)
            QCOMPARE(mkfifo(QFile::encodeName(info).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(info));
        const QString track = copy.filePath(QStringLiteral("MPEGAV/AVSEQ01.DAT"));
        write(track, "track");
        QVERIFY(ResumePlaces::identityOf(track).startsWith(QStringLiteral("file:")));
    }
};

QTEST_MAIN(TestResumePlaces)
#include "tst_resume_places.moc"
