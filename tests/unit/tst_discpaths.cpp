/*
 * Tests DiscPaths, which lets paths reach inside disc images registered as disc roots: such a path
 * is split into image and inner path, looked up without regard to case, sized and listed like an
 * ordinary path. The same file tests FileList, a pattern-filtered folder listing that rereads only
 * when told to. It checks that reads of unchanged images are cached, using the open and sector
 * counters DiscReader keeps. It also checks that PlaybackControl and the listings refuse FIFOs in
 * copied discs. init() restores the default disc roots before every test, because several slots
 * replace them.
 */
#include "IsoImage.h"
#include "PbcBytes.h"
#include "disc/DiscFile.h"
#include "disc/DiscPaths.h"
#include "disc/DiscReader.h"
#include "disc/FileList.h"
#include "disc/PlaybackControl.h"
#include "platform/Failure.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// ORVANE_MEDIA_DIR is a string literal joined to "/" at compile time.
QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

// Succeeds only if the file opens and every byte is written. By default it writes the single byte
// "x".
bool touch(const QString& path, const QByteArray& bytes = "x") {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A folder standing for a track folder on a hard disk, with what a listing must leave out.
struct Folder {
    // The names mix cases and extensions. .hidden.dat is hidden, and folder.dat is a folder whose
    // name still matches *.dat; the pattern rows show that both are left out.
    QTemporaryDir dir;
    Folder() {
        for (const char* name : {"AVSEQ01.DAT", "avseq02.dat", "clip.MPG", "movie.mpeg",
                                 "notes.txt", "README", "x.mp4", ".hidden.dat"})
            touch(dir.filePath(QString::fromLatin1(name)));
        QDir(dir.path()).mkdir(QStringLiteral("folder.dat"));
    }
    QString path() const { return dir.path(); }
};

} // namespace

class TestDiscPaths : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void splitsPathsBelowDiscRoots_data();
    void splitsPathsBelowDiscRoots();
    void looksUp_data();
    void looksUp();
    void lookupOfMountPointGivesItsFirstEntry();
    void lookupOfUnreadableDriveFails_data();
    void lookupOfUnreadableDriveFails();
    void tellsFilesFromFolders_data();
    void tellsFilesFromFolders();
    void sizesFiles();
    void sizeOfMissingFileFails_data();
    void sizeOfMissingFileFails();
    void listsFiles_data();
    void listsFiles();

    void fileListMatchesPatterns_data();
    void fileListMatchesPatterns();
    void fileListReadsDiscFolders();
    void fileListFolderReadsBackAsSet();
    void fileListRereadsOnlyWhenTold();
    void fileListKeepsFolderWhenItCannotBeRead();
    void unchangedImageIsNotReadAgain();
    void copiedDiscRefusesAnythingButFiles_data();
    void copiedDiscRefusesAnythingButFiles();
    void menusOfAnUnchangedImageAreNotReadAgain();
};

void TestDiscPaths::init() {
    // vcd12.cue is registered with a trailing slash, and the "root given with slash" row expects
    // the slash to be dropped from the reported root.
    DiscPaths::setDiscRoots({media("vcd3.cue"), media("vcd12.cue") + QLatin1Char('/')});
}

void TestDiscPaths::splitsPathsBelowDiscRoots_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("onDisc");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("inside");
    QTest::newRow("root") << media("vcd3.cue") << true << media("vcd3.cue") << "";
    // A trailing slash after the root leaves the inner path empty.
    QTest::newRow("root with slash") << media("vcd3.cue/") << true << media("vcd3.cue") << "";
    QTest::newRow("file") << media("vcd3.cue/mpegav/avseq01.dat") << true << media("vcd3.cue")
                          << "mpegav/avseq01.dat";
    QTest::newRow("root given with slash")
        << media("vcd12.cue/MPEGAV") << true << media("vcd12.cue") << "MPEGAV";
    // vcd3.cue2 begins with a root's text but is not below it: a root matches only as a whole path
    // component.
    QTest::newRow("similar name") << media("vcd3.cue2/MPEGAV") << false << ""
                                  << "";
    QTest::newRow("ordinary") << media("hd/Mpegav") << false << ""
                              << "";
}

void TestDiscPaths::splitsPathsBelowDiscRoots() {
    QFETCH(QString, path);
    QFETCH(bool, onDisc);
    QFETCH(QString, root);
    QFETCH(QString, inside);
    // An empty optional means the path lies under no registered root.
    const std::optional<DiscPaths::DiscPath> p = DiscPaths::splitDiscPath(path);
    QCOMPARE(p.has_value(), onDisc);
    if (!p) return;
    QCOMPARE(p->root, root);
    QCOMPARE(p->inside, inside);
}

void TestDiscPaths::looksUp_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("found");
    // Lookups return the name as stored on the disc. For example, "Mpegav" gives "MPEGAV", while a
    // missing entry gives an empty string.
    QTest::newRow("disc folder, other case") << media("vcd3.cue/Mpegav") << "MPEGAV";
    QTest::newRow("disc file, other case") << media("vcd3.cue/Mpegav/avseq03.dat") << "AVSEQ03.DAT";
    QTest::newRow("disc file, 12 tracks") << media("vcd12.cue/mpegav/avseq12.dat") << "AVSEQ12.DAT";
    QTest::newRow("missing disc folder") << media("vcd3.cue/Mpegsav") << "";
    // The bare root is answered with its first entry, here EXT.
    QTest::newRow("bare disc root: its first entry") << media("vcd3.cue") << "EXT";
    QTest::newRow("ordinary folder") << media("hd/Mpegav") << "Mpegav";
    // On an ordinary disk case counts: "Mpegav" exists and "MPEGAV" does not.
    QTest::newRow("ordinary names keep their case") << media("hd/MPEGAV") << "";
    QTest::newRow("ordinary file") << media("hd/Mpegav/AVSEQ02.DAT") << "AVSEQ02.DAT";
    QTest::newRow("below an ordinary file") << media("hd/Mpegav/AVSEQ02.DAT/x") << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDiscPaths::looksUp() {
    QFETCH(QString, path);
    QFETCH(QString, found);
    QCOMPARE(DiscPaths::lookup(path), found);
}

void TestDiscPaths::lookupOfMountPointGivesItsFirstEntry() {
    // "/" is a mount point: it is found by what it holds, not by its own name.
    const QString first = DiscPaths::lookup(QStringLiteral("/"));
    QVERIFY(!first.isEmpty());
    QVERIFY(!first.startsWith(QLatin1Char('.')));
    QVERIFY(QFileInfo::exists(QLatin1Char('/') + first));
    // A folder that is no mount point is found by its name, empty or not.
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Empty"));
    // Even an empty folder is found by its own name.
    QCOMPARE(DiscPaths::lookup(dir.filePath(QStringLiteral("Empty"))), QStringLiteral("Empty"));
}

void TestDiscPaths::lookupOfUnreadableDriveFails_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("image cut before its file system") << "cut";
    QTest::newRow("drive without a device") << "device";
}

void TestDiscPaths::lookupOfUnreadableDriveFails() {
    QFETCH(QString, what);
    QTemporaryDir dir;
    // A device path that is not expected to exist is made a disc root. The "cut" row replaces it
    // with a cue whose bin keeps only 20000 bytes.
    QString root = QStringLiteral("/dev/sr97");
    if (what == QLatin1String("cut")) {
        QFile bin(media("vcd3.bin"));
        QVERIFY(bin.open(QIODevice::ReadOnly));
        QVERIFY(touch(dir.filePath(QStringLiteral("vcd3.bin")), bin.read(20000)));
        QVERIFY(QFile::copy(media("vcd3.cue"), dir.filePath(QStringLiteral("vcd3.cue"))));
        root = dir.filePath(QStringLiteral("vcd3.cue"));
    }
    DiscPaths::setDiscRoots({root});
    // Lookups and listings of an unreadable root throw, while isFolder only answers false.
    QVERIFY_THROWS_EXCEPTION(Failure, DiscPaths::lookup(root + QStringLiteral("/Mpegav")));
    QVERIFY_THROWS_EXCEPTION(Failure, DiscPaths::lookup(root));
    QVERIFY_THROWS_EXCEPTION(Failure, DiscPaths::listFiles(root + QStringLiteral("/Mpegav")));
    QVERIFY(!DiscPaths::isFolder(root));
}

void TestDiscPaths::tellsFilesFromFolders_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("folder");
    QTest::newRow("disc root") << media("vcd3.cue") << false << true;
    QTest::newRow("disc folder") << media("vcd3.cue/mpegav") << false << true;
    QTest::newRow("disc file") << media("vcd3.cue/mpegav/avseq01.dat") << true << false;
    QTest::newRow("missing on disc") << media("vcd3.cue/mpegav/avseq09.dat") << false << false;
    QTest::newRow("ordinary folder") << media("hd/Mpegav") << false << true;
    QTest::newRow("ordinary file") << media("hd/Mpegav/AVSEQ01.DAT") << true << false;
    // vcd10.cue is not registered as a root, so it counts as an ordinary file.
    QTest::newRow("image that is no disc root") << media("vcd10.cue") << true << false;
}

void TestDiscPaths::tellsFilesFromFolders() {
    QFETCH(QString, path);
    QFETCH(bool, file);
    QFETCH(bool, folder);
    QCOMPARE(DiscPaths::isFile(path), file);
    QCOMPARE(DiscPaths::isFolder(path), folder);
}

void TestDiscPaths::sizesFiles() {
    // A disc file's size is what can be read of it.
    const QString track = media("vcd3.cue/Mpegav/Avseq01.dat");
    DiscFile file(media("vcd3.cue"), QStringLiteral("MPEGAV/AVSEQ01.DAT"));
    // The buffer is 5000 bytes larger than the reported size, so read() returns what can actually
    // be read rather than filling the buffer. fileSize must equal that count.
    QByteArray buf(int(file.size()) + 5000, '\0');
    QCOMPARE(DiscPaths::fileSize(track), file.read(0, buf.data(), buf.size()));
    // On an ordinary disk the size is simply the file's size, here the same as vcdclip.mpg.
    QCOMPARE(DiscPaths::fileSize(media("hd/Mpegav/AVSEQ01.DAT")),
             QFileInfo(media("vcdclip.mpg")).size());
}

void TestDiscPaths::sizeOfMissingFileFails_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("missing on disc") << media("vcd3.cue/MPEGAV/AVSEQ04.DAT");
    // Folders and roots have no size and throw like missing files.
    QTest::newRow("disc folder") << media("vcd3.cue/MPEGAV");
    QTest::newRow("disc root") << media("vcd3.cue");
    QTest::newRow("missing ordinary file") << media("hd/Mpegav/AVSEQ04.DAT");
    QTest::newRow("ordinary folder") << media("hd/Mpegav");
}

void TestDiscPaths::sizeOfMissingFileFails() {
    QFETCH(QString, path);
    QVERIFY_THROWS_EXCEPTION(Failure, DiscPaths::fileSize(path));
}

void TestDiscPaths::listsFiles_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("files");
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve << QStringLiteral("AVSEQ%1.DAT").arg(i, 2, 10, QLatin1Char('0'));
    QTest::newRow("disc track folder") << media("vcd12.cue/mpegav") << twelve;
    // Files are listed, not folders, so a root holding only folders gives an empty list.
    QTest::newRow("disc root holds folders only") << media("vcd3.cue") << QStringList();
    QTest::newRow("ordinary track folder")
        << media("hd/Mpegav") << QStringList{"AVSEQ01.DAT", "AVSEQ02.DAT", "AVSEQ03.DAT"};
}

void TestDiscPaths::listsFiles() {
    QFETCH(QString, folder);
    QFETCH(QStringList, files);
    QCOMPARE(DiscPaths::listFiles(folder), files);
}

void TestDiscPaths::fileListMatchesPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("entries");
    // Matching ignores case, and entries come back sorted without regard to case; hidden files and
    // folders never appear.
    QTest::newRow("refresh pattern")
        << "*.dat;*.mpg;*.mpeg"
        << QStringList{"AVSEQ01.DAT", "avseq02.dat", "clip.MPG", "movie.mpeg"};
    QTest::newRow("play pattern") << "*.dat;*.avi;*.mp*"
                                  << QStringList{"AVSEQ01.DAT", "avseq02.dat", "clip.MPG",
                                                 "movie.mpeg", "x.mp4"};
    QTest::newRow("question mark") << "AVSEQ0?.DAT" << QStringList{"AVSEQ01.DAT", "avseq02.dat"};
    QTest::newRow("spaces around wildcards")
        << " *.txt ; readme " << QStringList{"notes.txt", "README"};
    // README has no dot yet is still listed, so "*.*" takes every file.
    QTest::newRow("star dot star takes all")
        << "*.*" << QStringList{"AVSEQ01.DAT", "avseq02.dat", "clip.MPG", "movie.mpeg",
                                "notes.txt",   "README",      "x.mp4"};
    QTest::newRow("no match") << "*.avi" << QStringList();
}

void TestDiscPaths::fileListMatchesPatterns() {
    QFETCH(QString, pattern);
    QFETCH(QStringList, entries);
    Folder folder;
    FileList list;
    list.setPattern(pattern);
    list.setFolder(folder.path());
    QCOMPARE(list.entries(), entries);
    QCOMPARE(list.count(), int(entries.size()));
}

void TestDiscPaths::fileListReadsDiscFolders() {
    FileList list;
    list.setPattern(QStringLiteral("*.dat;*.mpg;*.mpeg"));
    // A disc folder can be given in any case.
    list.setFolder(media("vcd3.cue/Mpegav"));
    QCOMPARE(list.entries(), QStringList({"AVSEQ01.DAT", "AVSEQ02.DAT", "AVSEQ03.DAT"}));
}

void TestDiscPaths::fileListFolderReadsBackAsSet() {
    FileList list;
    const QString disc = media("vcd3.cue/Mpegav");
    list.setFolder(disc);
    QCOMPARE(list.folder(), disc); // not the disc's MPEGAV
    const QString withSlash = media("hd/Mpegav/");
    list.setFolder(withSlash);
    QCOMPARE(list.folder(), withSlash);
}

void TestDiscPaths::fileListRereadsOnlyWhenTold() {
    Folder folder;
    FileList list;
    list.setPattern(QStringLiteral("*.dat"));
    // Whatever setPattern costs is taken as the baseline.
    const int afterPattern = list.rereads();
    list.setFolder(folder.path());
    // setFolder reads the folder exactly once.
    QCOMPARE(list.rereads(), afterPattern + 1);
    const QStringList before = list.entries();

    // A new file is not seen by reading the list or its folder, which cost nothing.
    QVERIFY(touch(folder.dir.filePath(QStringLiteral("AVSEQ03.DAT"))));
    // Reading the list, its count or its folder never rereads, so the file made just before stays
    // unseen.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(list.folder(), folder.path());
        QCOMPARE(list.entries(), before);
        QCOMPARE(list.count(), 2);
    }
    QCOMPARE(list.rereads(), afterPattern + 1);

    list.refresh();
    QCOMPARE(list.rereads(), afterPattern + 2);
    // After refresh() the new file appears, placed in case-insensitive order.
    QCOMPARE(list.entries(), QStringList({"AVSEQ01.DAT", "avseq02.dat", "AVSEQ03.DAT"}));

    // Setting the same folder or pattern again still rereads.
    list.setFolder(folder.path());
    list.setPattern(QStringLiteral("*.dat"));
    // +4 means one reread each for refresh, setFolder and setPattern, even though setFolder and
    // setPattern repeat the current values.
    QCOMPARE(list.rereads(), afterPattern + 4);
}

void TestDiscPaths::fileListKeepsFolderWhenItCannotBeRead() {
    Folder folder;
    FileList list;
    list.setPattern(QStringLiteral("*.dat"));
    list.setFolder(folder.path());
    const QStringList before = list.entries();
    // A setFolder that fails throws and leaves the previous folder and entries in place.
    QVERIFY_THROWS_EXCEPTION(Failure, list.setFolder(folder.dir.filePath(QStringLiteral("gone"))));
    QCOMPARE(list.folder(), folder.path());
    QCOMPARE(list.entries(), before);
    // The same holds for a disc path whose folder does not exist.
    QVERIFY_THROWS_EXCEPTION(Failure, list.setFolder(media("vcd3.cue/Mpegsav")));
    QCOMPARE(list.folder(), folder.path());
}

// Look-ups on an image are answered from what was read while its files stay the same; an
// image rewritten in place (same size, same file) is read afresh.
void TestDiscPaths::unchangedImageIsNotReadAgain() {
    QTemporaryDir dir;
    const QString iso = dir.filePath(QStringLiteral("disc.iso"));
    // Opens the image read-write without truncating, so each call overwrites the file in place.
    // MPEGAV and VIDEOS have the same length, so only the content and the file time change.
    const auto write = [&](const QByteArray& folder) {
        QFile f(iso);
        const QByteArray bytes =
            isoimage::make({isoimage::folder(folder, {isoimage::file("AVSEQ01.DAT", 2048)})});
        return f.open(QIODevice::ReadWrite) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write("MPEGAV"));
    DiscPaths::setDiscRoots({iso});
    QCOMPARE(DiscPaths::lookup(iso + QStringLiteral("/Mpegav")), QStringLiteral("MPEGAV"));
    QCOMPARE(DiscPaths::lookup(iso), QStringLiteral("MPEGAV"));
    // Baseline taken after the first lookups have read the image's folders.
    const qint64 read = DiscReader::folderSectorsRead();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(DiscPaths::lookup(iso + QStringLiteral("/mpegav")), QStringLiteral("MPEGAV"));
        QCOMPARE(DiscPaths::lookup(iso), QStringLiteral("MPEGAV"));
        QVERIFY(DiscPaths::isFolder(iso + QStringLiteral("/MPEGAV")));
    }
    // The repeated lookups and isFolder calls read no sector.
    QCOMPARE(DiscReader::folderSectorsRead(), read);

    QVERIFY(write("VIDEOS"));
    QFile touched(iso);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    // Moves the modification time 10 seconds ahead, so it differs from the time seen at the first
    // read even where file times are coarse.
    QVERIFY(touched.setFileTime(QDateTime::currentDateTime().addSecs(10),
                                QFileDevice::FileModificationTime));
    touched.close();
    // The old folder is gone, which shows the image was read afresh.
    QCOMPARE(DiscPaths::lookup(iso + QStringLiteral("/Mpegav")), QString());
    QCOMPARE(DiscPaths::lookup(iso + QStringLiteral("/Videos")), QStringLiteral("VIDEOS"));
    QCOMPARE(DiscPaths::lookup(iso), QStringLiteral("VIDEOS"));
}

// A disc copied to a folder (or a drive mounted there) whose menu files or tracks are FIFOs,
// or links to one: opening one to read would wait for a writer for ever. Each is refused as
// what it is (a missing entry-point list only costs the entry points), or left out of the
// track listing.
void TestDiscPaths::copiedDiscRefusesAnythingButFiles_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("link");
    QTest::addColumn<QString>("refusal"); // part of load()'s message; "" loads
    // Every file appears twice: once as a FIFO and once as a link to a FIFO.
    for (const bool link : {false, true}) {
        const char* how = link ? "link to a FIFO" : "FIFO";
        const auto row = [&](const char* file, const char* refusal) {
            QTest::addRow("%s as %s", file, how)
                << QString::fromLatin1(file) << link << QString::fromLatin1(refusal);
        };
        row("VCD/INFO.VCD", "VCD/INFO.VCD is not a regular file");
        row("VCD/LOT.VCD", "VCD/LOT.VCD is not a regular file");
        row("VCD/PSD.VCD", "VCD/PSD.VCD is not a regular file");
        // Refusing the entry-point list still loads the disc, just with no entry points.
        row("VCD/ENTRIES.VCD", "");
        row("SVCD/INFO.SVD", "The disc has no VCD/INFO.VCD");
        row("SVCD/LOT.SVD", "SVCD/LOT.SVD is not a regular file");
        row("SVCD/PSD.SVD", "SVCD/PSD.SVD is not a regular file");
        row("SVCD/ENTRIES.SVD", "");
        row("MPEGAV/AVSEQ02.DAT", "");
        row("MPEG2/AVSEQ02.MPG", "");
    }
}

void TestDiscPaths::copiedDiscRefusesAnythingButFiles() {
    QFETCH(QString, file);
    QFETCH(bool, link);
    QFETCH(QString, refusal);
    using namespace pbcbytes;
    // SVCD/ and MPEG2/ rows build a Super Video CD layout; all other rows build a Video CD layout.
    const bool super =
        file.startsWith(QLatin1String("SVCD")) || file.startsWith(QLatin1String("MPEG2"));
    const QString set = super ? QStringLiteral("SVCD/%1.SVD") : QStringLiteral("VCD/%1.VCD");
    const QString tracks =
        super ? QStringLiteral("MPEG2/AVSEQ0%1.MPG") : QStringLiteral("MPEGAV/AVSEQ0%1.DAT");
    QByteArray infoBytes = info(1);
    // Super discs get "SUPERVCD" over the first 8 bytes of the info file.
    if (super) infoBytes.replace(0, 8, "SUPERVCD");
    QTemporaryDir disc;
    writeFiles(disc.path(), {{set.arg("INFO"), infoBytes},
                             {set.arg("LOT"), lot({0})},
                             {set.arg("PSD"), playList(1, kOff, kOff, kOff, 0, 0, {2})},
                             {set.arg("ENTRIES"), QByteArray("ENTRYVCD\x02\x00\x00\x00", 12)},
                             {tracks.arg(1), "1"},
                             {tracks.arg(2), "2"}});
    const QString path = disc.filePath(file);
    // The regular file is removed, and a FIFO, or a link to the FIFO "pipe", takes its place under
    // the same name.
    QVERIFY(QFile::remove(path));
    const QString fifo = link ? disc.filePath(QStringLiteral("pipe")) : path;
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link target is the FIFO's full path, so the link resolves from any working folder.
    if (link) QCOMPARE(::symlink(QFile::encodeName(fifo).constData(), QFile::encodeName(path)), 0);

    const QString folder = QFileInfo(path).path();
    // Track rows: the listing leaves out the FIFO track, isFile answers false, and the menus are
    // still found.
    if (file.startsWith(QLatin1String("MPEG"))) {
        QCOMPARE(DiscPaths::listFiles(folder), QStringList{QFileInfo(tracks.arg(1)).fileName()});
        QVERIFY(!DiscPaths::isFile(path));
        QVERIFY(pbc::PlaybackControl::present(disc.path()));
        return;
    }
    // present() must answer true exactly for the rows whose load succeeds.
    QCOMPARE(pbc::PlaybackControl::present(disc.path()), refusal.isEmpty());
    try {
        const pbc::PlaybackControl control = pbc::PlaybackControl::load(disc.path());
        QVERIFY2(refusal.isEmpty(), "loaded");
        // Reached only by the rows without a refusal, which are the entry-list rows, so no entry
        // points were read.
        QCOMPARE(control.entryCount(), 0);
    } catch (const Failure& f) {
        // A load that throws must belong to a row with a refusal, and its message must contain
        // that refusal.
        QVERIFY2(!refusal.isEmpty() && f.description().contains(refusal),
                 qPrintable(f.description()));
    }
}

// The menus' files of an image are read once while the image stays the same: the player
// asks whether the disc has menus at every change of what plays and every opening of the
// Action menu, a still in a loop many times a second.
void TestDiscPaths::menusOfAnUnchangedImageAreNotReadAgain() {
    QTemporaryDir dir;
    const QString cue = dir.filePath(QStringLiteral("menu.cue"));
    QVERIFY(QFile::copy(media("menu.cue"), cue));
    QVERIFY(QFile::copy(media("menu.bin"), dir.filePath(QStringLiteral("menu.bin"))));
    DiscPaths::setDiscRoots({cue});
    QVERIFY(pbc::PlaybackControl::present(cue));
    // Baseline taken after the first present() has read the menus.
    const qint64 opens = DiscReader::opensMade();
    // Twenty rounds of present() and load() must be answered without opening the image again.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(pbc::PlaybackControl::present(cue));
        QCOMPARE(pbc::PlaybackControl::load(cue).listOfId(1).kind, pbc::List::Selection);
    }
    QCOMPARE(DiscReader::opensMade(), opens);

    // Another disc in the same files is read afresh: a sheet that names no disc has no menus.
    QFile sheet(cue);
    QVERIFY(sheet.open(QIODevice::WriteOnly | QIODevice::Truncate));
    sheet.write("REM nothing\n");
    sheet.close();
    QVERIFY(!pbc::PlaybackControl::present(cue));
    // More opens after the change show the sheet was read again rather than answered from the
    // cache.
    QVERIFY(DiscReader::opensMade() > opens);
}

// The tests need no GUI application object.
QTEST_GUILESS_MAIN(TestDiscPaths)
#include "tst_discpaths.moc"
