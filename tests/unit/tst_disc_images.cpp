/*
 * Feeds the disc reader damaged, malformed or non-regular images and checks that each one ends in
 * a Failure whose description names the fault, instead of a crash, a hang or a read that succeeds.
 * The data-driven slots build each image inside a QTemporaryDir: cue and cdrdao sheets as text,
 * Nero images from chunk helpers, and seeded noise. The image's path then goes to DiscReader or
 * DiscFile. FIFO cases run the open on a worker thread, so an open that blocks is detected and
 * then released. Two further slots check that staging folders left by a killed process are
 * removed, and that opening a noise image writes nothing to stderr.
 */
#include "DiscImages.h"
#include "disc/DiscFile.h"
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

// The bytes are random but deterministic: the same size and seed give the same content on every
// run, so a failing row can be reproduced. Each row passes its own seed, so no two rows share
// their bytes.
QByteArray noise(int size, quint32 seed) {
    QRandomGenerator gen(seed);
    QByteArray b(size, '\0');
    for (char& c : b)
        c = char(gen.bounded(256));
    return b;
}

// Stores n most significant byte first. For example, 1 << 40 becomes 00 00 01 00 00 00 00 00. The
// NER5 footer row needs this 8-byte form.
QByteArray be64(quint64 n) {
    QByteArray b(8, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// One ETNF entry: where the track's bytes start, how many, the mode and the first sector.
QByteArray etnfEntry(quint32 start, quint32 length, quint32 mode, quint32 lsn) {
    // The fifth field is always zero. A table whose length is not a whole number of these entries
    // is refused, as the "ETNF of partial entries" row shows by adding a single stray byte.
    return be32(start) + be32(length) + be32(mode) + be32(lsn) + be32(0);
}

// Describes one mode-2 track that starts at byte 0 and at sector 0 and covers kNrgData bytes. Rows
// combine it with the chunks under test.
QByteArray oneTrack() {
    return chunk("ETNF", etnfEntry(0, kNrgData, kMode2, 0));
}

// The image that crashed the player: 300 tracks, their table 6000 bytes long, and a footer
// at the very start of the file.
QByteArray nrgOf300Tracks() {
    // Every entry describes the same track. The footer is built by hand, without the nrg() helper,
    // so that its offset can be 0.
    QByteArray entries;
    for (int i = 0; i < 300; ++i)
        entries += etnfEntry(0, 23360, kMode2, 0);
    return chunk("ETNF", entries) + "END!" + "NERO" + be32(0);
}

// Runs `open` on a thread of its own and says whether it came back. One that blocks opening
// a FIFO is let go by opening the FIFO's other end.
bool returnsWithoutBlocking(const std::function<void()>& open, const QStringList& fifos) {
    // QThread::create wraps the callable. wait(10000) gives the open ten seconds before it counts
    // as blocked.
    QThread* worker = QThread::create(open);
    worker->start();
    const bool returned = worker->wait(10000);
    if (!returned) {
        // Opening the write end with O_NONBLOCK releases a reader waiting in open() on that FIFO.
        // If no reader is waiting, POSIX makes the open fail, which is harmless here, so a
        // negative descriptor is simply skipped.
        for (const QString& fifo : fifos) {
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
        }
        // Waits without a limit once the FIFOs are released, because a QThread must not be deleted
        // while it still runs.
        worker->wait();
    }
    delete worker;
    return returned;
}

// Returns only subfolder names, sorted by name, with "." and ".." left out, so the result can be
// compared directly against a sorted list.
QStringList stagingFolders(const QString& temp) {
    return QDir(temp).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Images and drives that are broken, odd or hostile: each fails with a message, never a hang.
class TestDiscImages : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brokenImagesFail_data();
    void brokenImagesFail();
    void truncatedTrackFailsOnRead();
    void nrgFootersAreChecked_data();
    void nrgFootersAreChecked();
    void nonRegularFilesAreRefused_data();
    void nonRegularFilesAreRefused();
    void stagingOfAKilledProcessIsRemoved();
    void libcdioWritesNothingToStderr();
};

// "@bin:N" in the column note is not used by any row: the test function writes the cut x.bin for
// every row.
void TestDiscImages::brokenImagesFail_data() {
    QTest::addColumn<QString>("image");   // file made in the test's folder
    QTest::addColumn<QByteArray>("text"); // its content; "@bin:N" = the first N bytes of vcd3.bin
    QTest::addColumn<QString>("said");    // part of the description
    // A single mode-2 raw track starting at 00:00:00. Sheets append it after their FILE line.
    const QByteArray track = "  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n";
    QTest::newRow("garbage cue") << "x.cue" << QByteArray("hello world\nthis is no sheet\n")
                                 << "not a cue sheet";
    QTest::newRow("binary cue") << "x.cue" << noise(4000, 1) << "not a cue sheet";
    QTest::newRow("MODE2/2048 track")
        << "x.cue"
        << QByteArray("FILE \"x.bin\" BINARY\n  TRACK 01 MODE2/2048\n    INDEX 01 00:00:00\n")
        << "MODE2/2048";
    // The sheet is well formed but names a file that is never written, so the description must
    // carry that file's name.
    QTest::newRow("missing data file")
        << "x.cue" << QByteArray("FILE \"gone.bin\" BINARY\n") + track << "gone.bin";
    QTest::newRow("two data files")
        << "x.cue" << QByteArray("FILE \"x.bin\" BINARY\n") + track + "FILE \"x.bin\" BINARY\n"
        << "one data file";
    QTest::newRow("no tracks") << "x.cue" << QByteArray("FILE \"x.bin\" BINARY\n")
                               << "not a cue sheet";
    QTest::newRow("cdrdao MODE2 track")
        << "x.toc" << QByteArray("CD_ROM_XA\nTRACK MODE2\nDATAFILE \"x.bin\"\n") << "MODE2";
    QTest::newRow("cdrdao missing data file")
        << "x.toc" << QByteArray("CD_ROM_XA\nTRACK MODE2_RAW\nDATAFILE \"gone.img\"\n")
        << "gone.img";
    QTest::newRow("cdrdao with two data files")
        << "x.toc"
        << QByteArray("CD_ROM_XA\nTRACK MODE2_RAW\nDATAFILE \"x.bin\"\nTRACK MODE2_RAW\n"
                      "DATAFILE \"x.toc\"\n")
        << "more than one data file";
    // The sheet itself is valid. The failure has to come from x.bin, which holds only the first
    // 20000 bytes of the real image and so cannot contain the disc's file system.
    QTest::newRow("cue, bin cut before the file system")
        << "x.cue" << QByteArray("FILE \"x.bin\" BINARY\n") + track << "cannot be read";
    // 300000 bytes of noise, large enough that failing to parse it cannot be put down to the file
    // being too short.
    QTest::newRow("garbage nrg") << "x.nrg" << noise(300000, 2) << "cannot be read";
    QTest::newRow("garbage iso") << "x.iso" << noise(300000, 3) << "cannot be read";
    // 23520 bytes is 10 raw sectors of 2352 bytes. No y.cue lies beside the file, so the reader
    // has no sheet to go by.
    QTest::newRow("bin without sheet") << "y.bin" << noise(23520, 4) << "no cue sheet";
    QTest::newRow("not an image") << "x.txt" << QByteArray("text") << "neither";
}
void TestDiscImages::brokenImagesFail() {
    QFETCH(QString, image);
    QFETCH(QByteArray, text);
    QFETCH(QString, said);
    QTemporaryDir dir;
    // The same cut x.bin is written for every row, even rows whose sheet names another file or
    // that are no sheet at all.
    QFile bin(media("vcd3.bin"));
    QVERIFY(bin.open(QIODevice::ReadOnly));
    // The data file the sheets name: only the first 20000 bytes of a real image.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("x.bin")), bin.read(20000)));
    QVERIFY(writeFile(dir.filePath(image), text));

    QString description;
    try {
        DiscReader reader(dir.filePath(image));
        // The image is listed first and then a track file is looked up, so a fault that surfaces
        // only while reading the file system or the track also throws.
        reader.list(QString());
        reader.find(QStringLiteral("mpegav/avseq01.dat"));
        // QFAIL records the failure and returns. It does not throw, so the catch below cannot
        // swallow it.
        QFAIL("the broken image was read");
    } catch (const Failure& f) {
        description = f.description();
    }
    // The comparison ignores case, so a row's phrase may be written in a different case from the
    // message.
    QVERIFY2(description.contains(said, Qt::CaseInsensitive), qPrintable(description));
}
void TestDiscImages::truncatedTrackFailsOnRead() {
    QTemporaryDir dir;
    QFile bin(media("vcd3.bin"));
    QVERIFY(bin.open(QIODevice::ReadOnly));
    // The file system and the first track survive; the last track is cut off.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("vcd3.bin")), bin.read(700 * 2352)));
    QVERIFY(QFile::copy(media("vcd3.cue"), dir.filePath(QStringLiteral("vcd3.cue"))));
    const QString cue = dir.filePath(QStringLiteral("vcd3.cue"));

    DiscFile first(cue, QStringLiteral("MPEGAV/AVSEQ01.DAT"));
    // The bytes read back must equal the size the file reports, which shows the first track is
    // whole despite the cut.
    QCOMPARE(qint64(readWhole(first, 50000).size()), first.size());
    DiscFile last(cue, QStringLiteral("MPEGAV/AVSEQ03.DAT"));
    QByteArray buf(4096, '\0');
    // Opening AVSEQ03.DAT succeeded, so the cut is reported only when its data is read.
    QVERIFY_THROWS_EXCEPTION(Failure, last.read(0, buf.data(), buf.size()));
}
void TestDiscImages::nrgFootersAreChecked_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QString>("said"); // part of the description; "" when the image opens
    const QByteArray track = oneTrack();
    const QByteArray sinf = chunk("SINF", be32(1));
    // The only row expected to open, which shows the helpers build a valid image to begin with.
    QTest::newRow("sound, one track") << nrg(track + sinf) << QString();
    QTest::newRow("300 tracks, footer at the start") << nrgOf300Tracks() << "at most 4096";
    QByteArray hundred;
    for (int i = 0; i < 100; ++i)
        hundred += etnfEntry(0, 2336, kMode2, 0);
    QTest::newRow("100 tracks") << nrg(chunk("ETNF", hundred)) << "100 tracks";
    // A hand-built SINF chunk declares 5000 bytes but carries only 4, so its stated end runs past
    // the footer.
    QTest::newRow("chunk past the footer")
        << nrg(track + QByteArray("SINF") + be32(5000) + be32(1)) << "runs past the footer";
    QTest::newRow("footer past the end")
        << QByteArray(nrgData() + track + "END!" + be32(0) + "NERO" + be32(0x7FFFFFFF))
        << "points past the end";
    QTest::newRow("NER5 footer past the end")
        << QByteArray(nrgData() + track + "END!" + be32(0) + "NER5" + be64(quint64(1) << 40))
        << "points past the end";
    QTest::newRow("no footer") << QByteArray(nrgData() + track) << "no NERO or NER5 footer";
    // The table is 21 bytes: one 20-byte entry plus a stray byte.
    QTest::newRow("ETNF of partial entries")
        << nrg(chunk("ETNF", etnfEntry(0, kNrgData, kMode2, 0) + "x")) << "20-byte entries";
    // 40 bytes is not a multiple of 32.
    QTest::newRow("ETN2 of partial entries")
        << nrg(chunk("ETN2", QByteArray(40, '\0'))) << "32-byte entries";
    QTest::newRow("track past the data")
        << nrg(chunk("ETNF", etnfEntry(0, kNrgData + 2336, kMode2, 0)))
        << "past the end of the data";
    QTest::newRow("track not of whole sectors")
        << nrg(chunk("ETNF", etnfEntry(0, kNrgData - 1, kMode2, 0))) << "whole sectors";
    QTest::newRow("track of an unknown mode")
        << nrg(chunk("ETNF", etnfEntry(0, kNrgData, 9, 0))) << "unknown mode 9";
    QTest::newRow("two track tables") << nrg(track + track) << "more than one track table";
    QTest::newRow("empty track table") << nrg(chunk("ETNF", {})) << "holds no track";
    QTest::newRow("no track table") << nrg(sinf) << "no track table";
    QTest::newRow("no END!") << QByteArray(nrgData() + track + "NERO" + be32(kNrgData))
                             << "without END!";
    // Chunk contents are 30 zero bytes, which the reader judges too short for one track.
    QTest::newRow("DAOI shorter than its tracks")
        << nrg(track + chunk("DAOI", QByteArray(30, '\0'))) << "shorter than its 1 tracks";
    QTest::newRow("empty CUES table") << nrg(chunk("CUES", {})) << "holds no track";
    QTest::newRow("CUEX of an odd count")
        << nrg(chunk("CUEX", QByteArray(24, '\0'))) << "odd number";
    QTest::newRow("CD-TEXT") << nrg(track + chunk("CDTX", QByteArray(18, '\0'))) << "CD-TEXT";
    // What libcdio checks by an assertion of its own ends the open too.
    QTest::newRow("SINF of 8 bytes")
        << nrg(track + chunk("SINF", be32(1) + be32(1))) << "inconsistent";
}
void TestDiscImages::nrgFootersAreChecked() {
    QFETCH(QByteArray, image);
    QFETCH(QString, said);
    // Guards against a helper that returned nothing, which would otherwise turn every row into a
    // trivial read failure.
    QVERIFY2(image.size() > 100, "the generated Nero image is missing");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.nrg"));
    QVERIFY(writeFile(path, image));
    // A row with an empty expected phrase must open, and its root must list the MPEGAV folder.
    if (said.isEmpty()) {
        DiscReader reader(path);
        QVERIFY(names(reader.list(QString())).contains(QStringLiteral("MPEGAV")));
        return;
    }
    QString description;
    try {
        DiscReader reader(path);
        reader.list(QStringLiteral("MPEGAV"));
        QFAIL("the damaged image was read");
    } catch (const Failure& f) {
        description = f.description();
    }
    // Every refusal has the same opening, "The disc image <path> cannot be read", followed
    // somewhere by the row's own phrase.
    QVERIFY2(description.startsWith(QStringLiteral("The disc image ") + path + " cannot be read"),
             qPrintable(description));
    QVERIFY2(description.contains(said), qPrintable(description));
}
void TestDiscImages::nonRegularFilesAreRefused_data() {
    QTest::addColumn<QString>("image");     // opened from the test's folder
    QTest::addColumn<QByteArray>("sheet");  // written as `image` unless empty
    QTest::addColumn<QStringList>("fifos"); // made in the folder
    QTest::addColumn<QStringList>("links"); // "name>target" links made in the folder
    const QByteArray track = "  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n";
    QTest::newRow("cue naming a FIFO")
        << "x.cue" << QByteArray("FILE \"pipe.bin\" BINARY\n") + track << QStringList{"pipe.bin"}
        << QStringList();
    // Found in another letter case, through a link.
    QTest::newRow("cue naming a link to a FIFO")
        << "x.cue" << QByteArray("FILE \"LINK.BIN\" BINARY\n") + track << QStringList{"pipe"}
        << QStringList{"link.bin>pipe"};
    // The target "/" marks a folder to make, not a link, so "sub>/" creates the folder sub.
    QTest::newRow("cue naming a folder") << "x.cue" << QByteArray("FILE \"sub\" BINARY\n") + track
                                         << QStringList() << QStringList{"sub>/"};
    QTest::newRow("toc naming a FIFO")
        << "x.toc" << QByteArray("CD_ROM_XA\nTRACK MODE2_RAW\nDATAFILE \"pipe.bin\"\n")
        << QStringList{"pipe.bin"} << QStringList();
    // The sheet column is empty, so nothing is written over the FIFO: the image itself is the
    // FIFO.
    QTest::newRow("cue that is a FIFO")
        << "y.cue" << QByteArray() << QStringList{"y.cue"} << QStringList();
    QTest::newRow("nrg that is a FIFO")
        << "y.nrg" << QByteArray() << QStringList{"y.nrg"} << QStringList();
    QTest::newRow("iso that is a FIFO")
        << "y.iso" << QByteArray() << QStringList{"y.iso"} << QStringList();
    // The sheet beside a BIN file is found by its name.
    QTest::newRow("bin beside a link to a FIFO")
        << "z.bin" << QByteArray() << QStringList{"pipe"} << QStringList{"z.cue>pipe"};
}
void TestDiscImages::nonRegularFilesAreRefused() {
    QFETCH(QString, image);
    QFETCH(QByteArray, sheet);
    QFETCH(QStringList, fifos);
    QFETCH(QStringList, links);
    QTemporaryDir dir;
    QStringList fifoPaths;
    for (const QString& name : fifos) {
        fifoPaths << dir.filePath(name);
        // A FIFO with owner-only access. Opening it to read blocks until a writer appears.
        QCOMPARE(::mkfifo(QFile::encodeName(fifoPaths.last()).constData(), 0600), 0);
    }
    for (const QString& link : links) {
        // Each entry splits at the first '>' into the name to create and what it points to.
        // Relative targets are resolved inside the test's folder.
        const QString name = link.section(QLatin1Char('>'), 0, 0);
        const QString target = link.section(QLatin1Char('>'), 1);
        if (target == QLatin1String("/"))
            QVERIFY(QDir(dir.path()).mkdir(name));
        else
            QVERIFY(QFile::link(dir.filePath(target), dir.filePath(name)));
    }
    // The sheet is written before the .bin check below, and the noise goes only to .bin images.
    if (!sheet.isEmpty()) QVERIFY(writeFile(dir.filePath(image), sheet));
    if (image.endsWith(QLatin1String(".bin")))
        QVERIFY(writeFile(dir.filePath(image), noise(23520, 6)));

    QString description;
    // The lambda captures description by reference. It is written on the worker thread and read
    // here only after wait() has returned.
    const bool returned = returnsWithoutBlocking(
        [&] {
            try {
                DiscReader reader(dir.filePath(image));
                reader.list(QString());
            } catch (const Failure& f) {
                description = f.description();
            }
        },
        fifoPaths);
    QVERIFY2(returned, "the reader blocked opening a FIFO");
    // An open that returned without throwing would leave description empty, so the row fails here
    // as well.
    QVERIFY2(description.contains(QStringLiteral("is not a regular file")),
             qPrintable(description));
}
void TestDiscImages::stagingOfAKilledProcessIsRemoved() {
    QTemporaryDir temp;
    const QByteArray savedTemp = qgetenv("TMPDIR");
    // Points TMPDIR at a fresh folder, so the staging folders made here are the only ones in it.
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    // The guard restores TMPDIR on every exit, including an early return from a failed QVERIFY.
    const auto restore = qScopeGuard([&] {
        if (savedTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", savedTemp);
    });

    // A process that stages a sheet and is killed outright leaves its folder behind.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // In the child, opening the cue stages the sheet. SIGKILL then ends the process before any
    // destructor can remove the staging folder.
    if (child == 0) {
        try {
            DiscReader reader(media("vcd3.cue"));
            ::kill(::getpid(), SIGKILL);
        } catch (...) {
        }
        ::_exit(1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // The child must have died of SIGKILL, not of the _exit path.
    QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    const QStringList left = stagingFolders(temp.path());
    QCOMPARE(left.size(), 1);
    // The staging folder's name carries the creating process's id between dashes.
    QVERIFY2(left.first().contains(QStringLiteral("-%1-").arg(child)), qPrintable(left.first()));

    // Folders of live processes and folders of others stay.
    QProcess alive;
    alive.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(alive.waitForStarted());
    // Drops the last two dash-separated fields. For example, "prefix-1234-abcdef" gives "prefix",
    // and any dashes inside the prefix stay.
    const QString prefix = left.first().section(QLatin1Char('-'), 0, -3);
    // Three folders that must survive: one under this test's live pid, one under the running
    // sleep's pid, and one under the dead child's pid but with a different prefix.
    const QStringList kept = {QStringLiteral("%1-%2-aaaaaa").arg(prefix).arg(::getpid()),
                              QStringLiteral("%1-%2-bbbbbb").arg(prefix).arg(alive.processId()),
                              QStringLiteral("other-%1-cccccc").arg(child)};
    for (const QString& name : kept)
        QVERIFY(QDir(temp.path()).mkdir(name));

    // Only the killed child's own folder matches both the prefix and a dead pid.
    DiscReader::removeStaleStaging();
    QStringList expected = kept;
    // Sorted so it matches stagingFolders' order by name.
    expected.sort();
    QCOMPARE(stagingFolders(temp.path()), expected);
    alive.kill();
    alive.waitForFinished();
}
void TestDiscImages::libcdioWritesNothingToStderr() {
    QTemporaryDir dir;
    const QString nrg = dir.filePath(QStringLiteral("noise.nrg"));
    QVERIFY(writeFile(nrg, noise(100000, 5)));
    const QString log = dir.filePath(QStringLiteral("stderr.txt"));
    // Flushes first, so output buffered before the redirection does not land in the log.
    std::fflush(stderr);
    // Keeps a copy of the original stderr, so it can be put back once the open is done.
    const int saved = ::dup(2);
    const int fd = ::open(QFile::encodeName(log).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QVERIFY(saved >= 0 && fd >= 0);
    ::dup2(fd, 2);
    ::close(fd);
    bool failed = false;
    try {
        DiscReader reader(nrg); // libcdio complains about such a file when it may
    } catch (const Failure&) {
        failed = true;
    }
    // Flushes what stdio buffered into the log before stderr is restored.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    // The noise image must be refused, or the empty log would prove nothing.
    QVERIFY(failed);
    QCOMPARE(QFileInfo(log).size(), qint64(0));
}

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestDiscImages)

#include "tst_disc_images.moc"
