/*
 * Tests that the disc reader lists, finds and reads the files of a Video CD image given as a cue
 * sheet, raw BIN, NRG, TOC or plain ISO. Results are checked against bytes cut straight from the
 * BIN file and against ffprobe's frame count of the clip that was put on the disc. Each test opens
 * its own DiscReader or DiscFile from an image path, so rows share no state. The exception is the
 * disc roots that albumOfTheDisc sets, which a scope guard clears again. media(), names(),
 * readWhole() and writeFile() come from the included test header.
 */
#include "DiscImages.h"
#include "disc/DiscFile.h"
#include "disc/DiscIdentity.h"
#include "disc/DiscPaths.h"
#include "disc/DiscReader.h"
#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QtEndian>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The user data of track `track` read straight from the BIN file, using the sector numbers
// of the cue sheet: from the track's INDEX 01 to the next track's INDEX 00 (or the end).
QByteArray form2DataFromBin(const QString& cuePath, const QString& binPath, int track) {
    QFile cue(cuePath);
    if (!cue.open(QIODevice::ReadOnly)) return {};
    const QString text = QString::fromLatin1(cue.readAll());
    // Each match is either a TRACK line, filling group 1, or an INDEX line, filling groups 2 to 5
    // with the index number and its minutes, seconds and frames.
    const QRegularExpression indexLine(
        QStringLiteral(R"(TRACK (\d+)|INDEX (\d+) (\d+):(\d+):(\d+))"));
    int current = 0;
    qint64 start = -1, end = -1;
    for (auto it = indexLine.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        // A TRACK line only changes which track the following INDEX lines belong to.
        if (!m.captured(1).isEmpty()) {
            current = m.captured(1).toInt();
            continue;
        }
        // Minutes, seconds and frames become a sector number at 75 sectors a second, e.g. 00:06:00
        // gives (0*60+6)*75+0 = 450.
        const qint64 lsn =
            (m.captured(3).toInt() * 60 + m.captured(4).toInt()) * 75 + m.captured(5).toInt();
        if (current == track && m.captured(2).toInt() == 1) start = lsn;
        // The next track's INDEX 00 starts its pregap, so the gap is left out of this track's
        // data.
        if (current == track + 1 && m.captured(2).toInt() == 0) end = lsn;
    }
    QFile bin(binPath);
    // An empty result means the sheet had no INDEX 01 for the track or the BIN could not be
    // opened; callers check for it.
    if (start < 0 || !bin.open(QIODevice::ReadOnly)) return {};
    // With no following track, the data runs to the last whole 2352-byte sector of the file.
    if (end < 0) end = bin.size() / 2352;
    QByteArray out;
    for (qint64 s = start; s < end; ++s) {
        // Each raw sector is 2352 bytes; the first 24 hold sync, header and subheader, and the
        // next 2324 are Form 2 user data. Sector 450, for example, is read from byte 450*2352+24 =
        // 1058424.
        bin.seek(s * 2352 + 24);
        out += bin.read(2324);
    }
    return out;
}

// Counts the decoded frames of the first video stream with ffprobe. It returns -1 if the process
// times out after 60 seconds, exits with an error, or prints no number.
int videoFrames(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("ffprobe"),
            {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
             "stream=nb_read_frames", "-of", "csv=p=0", path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    bool ok = false;
    const int n = QString::fromLatin1(p.readAllStandardOutput()).trimmed().toInt(&ok);
    return ok ? n : -1;
}

} // namespace

class TestDiscReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsTheVideoCdTree_data();
    void listsTheVideoCdTree();
    void findsNamesWithoutRegardToCase_data();
    void findsNamesWithoutRegardToCase();
    void readsTrackDataAsOnTheDisc_data();
    void readsTrackDataAsOnTheDisc();
    void trackDecodesLikeItsSource_data();
    void trackDecodesLikeItsSource();
    void readsAtAnyOffset_data();
    void readsAtAnyOffset();
    void plainIsoReadsItsFiles();
    void cueNamingAnotherFileOpens_data();
    void cueNamingAnotherFileOpens();
    void readsOnAnotherThreadAtTheSameTime();
    void albumOfTheDisc_data();
    void albumOfTheDisc();
};

void TestDiscReader::listsTheVideoCdTree_data() {
    QTest::addColumn<QString>("image");
    // The same disc through every image format the reader accepts, including the raw BIN without
    // its sheet.
    QTest::newRow("cue") << media("vcd3.cue");
    QTest::newRow("bin") << media("vcd3.bin");
    QTest::newRow("nrg") << media("vcd3.nrg");
    QTest::newRow("toc") << media("vcd3.toc");
}
void TestDiscReader::listsTheVideoCdTree() {
    QFETCH(QString, image);
    DiscReader reader(image);
    const QList<DiscEntry> root = reader.list(QString());
    const QStringList rootNames = names(root);
    QVERIFY2(rootNames.contains("MPEGAV") && rootNames.contains("VCD"),
             qPrintable(rootNames.join(',')));
    // The directory records for the folder itself and its parent must not show up as entries.
    QVERIFY(!rootNames.contains(".") && !rootNames.contains(".."));
    QVERIFY(root.at(rootNames.indexOf("MPEGAV")).folder);

    const QList<DiscEntry> tracks = reader.list(QStringLiteral("MPEGAV"));
    QCOMPARE(names(tracks), QStringList({"AVSEQ01.DAT", "AVSEQ02.DAT", "AVSEQ03.DAT"}));
    for (const DiscEntry& e : tracks) {
        QVERIFY(!e.folder);
        // Form 2 data: whole sectors of 2324 bytes, more than the clip put on the disc.
        QCOMPARE(e.size % 2324, 0);
        QVERIFY(e.size > QFileInfo(media("vcdclip.mpg")).size());
    }
}
void TestDiscReader::findsNamesWithoutRegardToCase_data() {
    QTest::addColumn<QString>("path");
    // A null QString means the lookup must fail, while the empty string in the root row expects
    // the root itself to be found with an empty name.
    QTest::addColumn<QString>("found"); // empty: nothing
    QTest::addColumn<bool>("folder");
    QTest::newRow("lower case") << "mpegav/avseq02.dat"
                                << "AVSEQ02.DAT" << false;
    QTest::newRow("as on disc") << "MPEGAV/AVSEQ02.DAT"
                                << "AVSEQ02.DAT" << false;
    // Leading, trailing and doubled slashes are ignored, and a trailing slash after a file name
    // still finds the file.
    QTest::newRow("mixed, extra slashes") << "/Mpegav//Avseq02.Dat/"
                                          << "AVSEQ02.DAT" << false;
    QTest::newRow("folder") << "Mpegav"
                            << "MPEGAV" << true;
    QTest::newRow("other folder") << "vcd/info.vcd"
                                  << "INFO.VCD" << false;
    QTest::newRow("root") << ""
                          << "" << true;
    QTest::newRow("missing track") << "mpegav/avseq04.dat" << QString() << false;
    QTest::newRow("track not at root") << "avseq01.dat" << QString() << false;
    QTest::newRow("below a file") << "mpegav/avseq01.dat/x" << QString() << false;
    QTest::newRow("missing folder") << "mpegsav" << QString() << false;
}
void TestDiscReader::findsNamesWithoutRegardToCase() {
    QFETCH(QString, path);
    QFETCH(QString, found);
    QFETCH(bool, folder);
    DiscReader reader(media("vcd3.cue"));
    const std::optional<DiscEntry> e = reader.find(path);
    // isNull rather than isEmpty, so that the root row, whose expected name is "", counts as
    // found.
    const bool expectFound = !found.isNull();
    QCOMPARE(e.has_value(), expectFound);
    if (!e) return;
    QCOMPARE(e->name, found);
    QCOMPARE(e->folder, folder);
}
void TestDiscReader::readsTrackDataAsOnTheDisc_data() {
    QTest::addColumn<QString>("image"); // both read vcd3.bin
    QTest::newRow("cue") << media("vcd3.cue");
    QTest::newRow("toc") << media("vcd3.toc");
}
void TestDiscReader::readsTrackDataAsOnTheDisc() {
    QFETCH(QString, image);
    // The last track is followed by a gap the sheet does not mark, so the first two only.
    for (int track = 1; track <= 2; ++track) {
        DiscFile file(image, QStringLiteral("mpegav/avseq0%1.dat").arg(track));
        // AVSEQ0n is compared with cue track n+1, so the sheet's first track holds none of the
        // clips.
        const QByteArray expected =
            form2DataFromBin(media("vcd3.cue"), media("vcd3.bin"), track + 1);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(file.size(), qint64(expected.size()));
        QVERIFY(readWhole(file, 100000) == expected);
    }
}
void TestDiscReader::trackDecodesLikeItsSource_data() {
    QTest::addColumn<QString>("image");
    QTest::newRow("cue") << media("vcd3.cue");
    QTest::newRow("nrg") << media("vcd3.nrg");
    QTest::newRow("toc") << media("vcd3.toc");
}
void TestDiscReader::trackDecodesLikeItsSource() {
    QFETCH(QString, image);
    DiscFile file(image, QStringLiteral("MPEGAV/AVSEQ02.DAT"));
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("track.mpg"));
    // The whole track is read in chunks of an odd size before being written out as an MPEG file.
    QVERIFY(writeFile(out, readWhole(file, 65536 + 17)));
    const int source = videoFrames(media("vcdclip.mpg"));
    // Without this check, a missing ffprobe would make both counts -1 and the comparison pass.
    QVERIFY(source > 0);
    QCOMPARE(videoFrames(out), source);
}
void TestDiscReader::readsAtAnyOffset_data() {
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<qint64>("length");
    QTest::newRow("first byte") << qint64(0) << qint64(1);
    QTest::newRow("rest of the first sector") << qint64(1) << qint64(2323);
    QTest::newRow("across a sector edge") << qint64(2323) << qint64(2);
    QTest::newRow("one whole sector") << qint64(2324) << qint64(2324);
    QTest::newRow("across several reads") << qint64(5001) << qint64(100003);
    // Negative offsets are turned into offsets from the file's end below: -10 with length 100 must
    // yield only the last 10 bytes.
    QTest::newRow("past the end") << qint64(-10) << qint64(100); // -10: from the end
    QTest::newRow("at the end") << qint64(-1) << qint64(10);     // -1: at the end
}
void TestDiscReader::readsAtAnyOffset() {
    QFETCH(qint64, offset);
    QFETCH(qint64, length);
    DiscFile whole(media("vcd3.cue"), QStringLiteral("MPEGAV/AVSEQ01.DAT"));
    const QByteArray all = readWhole(whole, whole.size());
    QCOMPARE(qint64(all.size()), whole.size());
    // -1 puts the offset exactly at the end, where the read must return 0 bytes.
    if (offset == -1)
        offset = whole.size();
    else if (offset < 0)
        offset += whole.size();

    // A second DiscFile, opened by a lower-case path, so that the read under test starts with
    // fresh state rather than after a read of the whole file.
    DiscFile file(media("vcd3.cue"), QStringLiteral("mpegav/avseq01.dat"));
    // The buffer is prefilled so that bytes the read did not write would differ from the expected
    // data; only the first n bytes are compared.
    QByteArray buf(int(length), '\x5a');
    const qint64 n = file.read(offset, buf.data(), length);
    // mid() clips at the end of the data, which gives the short or empty expectation for the rows
    // past and at the end.
    const QByteArray expected = all.mid(int(offset), int(length));
    QCOMPARE(n, qint64(expected.size()));
    QVERIFY(buf.left(int(n)) == expected);
}
void TestDiscReader::plainIsoReadsItsFiles() {
    DiscReader iso(media("vcd3.iso"));
    QVERIFY(names(iso.list(QString())).contains("MPEGAV"));
    DiscFile fromIso(media("vcd3.iso"), QStringLiteral("vcd/info.vcd"));
    DiscFile fromCue(media("vcd3.cue"), QStringLiteral("VCD/INFO.VCD"));
    // In the ISO the INFO file takes one 2048-byte sector, and the same bytes must come back
    // through the cue sheet of the Form 2 image.
    QCOMPARE(fromIso.size(), qint64(2048));
    const QByteArray info = readWhole(fromIso, 1000);
    QVERIFY(info.startsWith("VIDEO_CD"));
    QVERIFY(info == readWhole(fromCue, 2048));
}
void TestDiscReader::cueNamingAnotherFileOpens_data() {
    QTest::addColumn<QString>("cueName");
    QTest::addColumn<QString>("binName");
    QTest::addColumn<QString>("fileLine");
    // Each row makes the FILE line differ from the sheet's own name, either by base name or by
    // letter case only, and the reader must still open the BIN it names.
    QTest::newRow("other base name") << "film.cue"
                                     << "vcd3.bin"
                                     << "vcd3.bin";
    QTest::newRow("other letter case") << "film.cue"
                                       << "film.bin"
                                       << "FILM.BIN";
    QTest::newRow("upper-case sheet") << "FILM.CUE"
                                      << "FILM.BIN"
                                      << "FILM.BIN";
}
void TestDiscReader::cueNamingAnotherFileOpens() {
    QFETCH(QString, cueName);
    QFETCH(QString, binName);
    QFETCH(QString, fileLine);
    QTemporaryDir dir;
    // A symbolic link gives the BIN the row's name without copying the image.
    QVERIFY(QFile::link(media("vcd3.bin"), dir.filePath(binName)));
    QVERIFY(writeFile(
        dir.filePath(cueName),
        QStringLiteral("FILE \"%1\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n"
                       "  TRACK 02 MODE2/2352\n    INDEX 01 00:06:00\n")
            .arg(fileLine)
            .toUtf8()));
    DiscReader reader(dir.filePath(cueName));
    QCOMPARE(names(reader.list(QStringLiteral("mpegav"))).size(), 3);
}
void TestDiscReader::readsOnAnotherThreadAtTheSameTime() {
    const QString cue = media("vcd3.cue");
    QByteArray reference;
    {
        DiscFile f(cue, QStringLiteral("MPEGAV/AVSEQ03.DAT"));
        reference = readWhole(f, f.size());
    }
    QVERIFY(!reference.isEmpty());

    // The worker and the main thread each read the same track whole, several times, through their
    // own DiscFile, with read sizes that differ per round and per thread, and each read must match
    // the reference.
    constexpr int rounds = 8;
    int workerMatches = 0;
    QString workerError;
    // The lambda captures by reference; everything it uses lives until wait() returns below.
    QThread* worker = QThread::create([&] {
        // A Failure escaping the thread's function would end the process, so it is caught and
        // reported through workerError instead.
        try {
            DiscFile f(cue, QStringLiteral("mpegav/avseq03.dat"));
            for (int i = 0; i < rounds; ++i)
                if (readWhole(f, 3001 + i) == reference) ++workerMatches;
        } catch (const Failure& e) {
            workerError = e.description();
        }
    });
    worker->start();
    int mainMatches = 0;
    DiscFile mine(cue, QStringLiteral("MPEGAV/AVSEQ03.DAT"));
    for (int i = 0; i < rounds; ++i)
        if (readWhole(mine, 4999 + i) == reference) ++mainMatches;
    // wait() also makes the worker's writes to workerMatches and workerError visible before they
    // are checked.
    QVERIFY(worker->wait());
    delete worker;
    QVERIFY2(workerError.isEmpty(), qPrintable(workerError));
    QCOMPARE(workerMatches, rounds);
    QCOMPARE(mainMatches, rounds);
}

// The album's name in the INFO file, else the volume's label (vcdimager's own "VIDEOCD").
void TestDiscReader::albumOfTheDisc_data() {
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("album");
    QTest::newRow("album named") << media("album2.cue") << QStringLiteral("SUMMER TRIP");
    QTest::newRow("label alone") << media("colour3.cue") << QStringLiteral("VIDEOCD");
    // A file that is no disc image yields a null album.
    QTest::newRow("no disc") << media("clip.mpg") << QString();
}

void TestDiscReader::albumOfTheDisc() {
    QFETCH(QString, image);
    QFETCH(QString, album);
    // The image must be among the disc roots for albumOf to look at it; the guard empties the list
    // again even when QCOMPARE returns early.
    DiscPaths::setDiscRoots({image});
    const auto restore = qScopeGuard([] { DiscPaths::setDiscRoots({}); });
    QCOMPARE(disc_identity::albumOf(image), album);
}

QTEST_GUILESS_MAIN(TestDiscReader)

#include "tst_discreader.moc"
