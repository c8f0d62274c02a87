/*
 * Tests Drives, which builds the list of drives from files shaped like /proc/sys/dev/cdrom/info,
 * /sys/block and /proc/mounts, and Mci, which answers command strings about the CD drive that
 * Drives reports. FakeSystem writes these files into a temporary directory and points a
 * Drives::Sources at them, so each test runs against a known system rather than the machine's own.
 * The tests cover list order, optical drive detection, drive types, disc roots, and the open,
 * status and close commands, including what Mci does once an image has been set.
 */
#include "disc/Drives.h"
#include "disc/Mci.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// ORVANE_MEDIA_DIR comes from the build.
QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

// True only if the file was opened and every byte was written; parent folders are created first.
bool write(const QString& path, const QByteArray& text) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

// A system as /proc and /sys describe it: an sr0 drive, a fixed disk, a USB stick with a
// partition, a network share, virtual file systems and the mounted CD.
struct FakeSystem {
    QTemporaryDir dir;
    Drives::Sources sources;

    // A null cdromInfo writes no info file, as on a system without the CD-ROM driver's report.
    explicit FakeSystem(const QByteArray& cdromInfo = "CD-ROM information, Id: cdrom.c 3.20\n\n"
                                                      "drive name:\t\tsr0\ndrive speed:\t\t24\n") {
        sources.cdromInfo = dir.filePath(QStringLiteral("cdrom_info"));
        sources.blockDevices = dir.filePath(QStringLiteral("block"));
        sources.mounts = dir.filePath(QStringLiteral("mounts"));
        if (!cdromInfo.isNull()) write(sources.cdromInfo, cdromInfo);
        write(sources.mounts, "/dev/vda / ext4 rw,relatime 0 0\n"
                              "proc /proc proc rw,relatime 0 0\n"
                              "sysfs /sys sysfs rw 0 0\n"
                              "tmpfs /run tmpfs rw 0 0\n"
                              "/dev/sdb1 /media/u/STICK vfat rw 0 0\n"
                              "server:/export /mnt/net nfs rw 0 0\n"
                              "/dev/sr0 /media/u/VIDEOCD iso9660 ro 0 0\n"
                              "/dev/sda2 /media/u/My\\040Disk ext4 rw 0 0\n");
        const QString block = sources.blockDevices;
        write(block + "/vda/removable", "0\n");
        write(block + "/sda/removable", "0\n");
        // Partitions sit inside their disk's folder and are reached through a top-level link, as
        // in sysfs; the removable flag is kept on the parent disk only.
        write(block + "/sda/sda2/partition", "2\n");
        QFile::link(block + "/sda/sda2", block + "/sda2");
        write(block + "/sdb/removable", "1\n");
        write(block + "/sdb/sdb1/partition", "1\n");
        QFile::link(block + "/sdb/sdb1", block + "/sdb1");
        write(block + "/sr0/removable", "1\n");
    }
};

// Renders each drive as root=type with the type as an integer, so lists can be compared as one
// string.
QString describe(const QList<Drive>& drives) {
    QStringList out;
    for (const Drive& d : drives)
        out << QStringLiteral("%1=%2").arg(d.root).arg(d.type);
    return out.join(QLatin1Char(' '));
}

} // namespace

class TestDrives : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listsDrivesInOrder();
    void listsTheImageDriveAfterOpticalDrives();
    void findsOpticalDrives_data();
    void findsOpticalDrives();
    void reportsDriveTypes_data();
    void reportsDriveTypes();
    void discRootsAreDevicesAndImage();

    void mciOpensTheFirstCdRomDrive_data();
    void mciOpensTheFirstCdRomDrive();
    void mciAnswersOnlyAnOpenAlias();
};

void TestDrives::listsDrivesInOrder() {
    FakeSystem sys;
    const Drives drives(sys.sources);
    // Optical devices come first, then mounts in file order. Virtual and memory file systems and
    // the mount of the CD itself are left out, and the escaped space in the last root is decoded.
    QCOMPARE(describe(drives.list()),
             QStringLiteral("/dev/sr0=5 /=3 /media/u/STICK=2 /mnt/net=4 /media/u/My Disk=3"));
}

void TestDrives::listsTheImageDriveAfterOpticalDrives() {
    FakeSystem sys;
    Drives drives(sys.sources);
    drives.setImage(media("vcd3.cue"));
    const QList<Drive> list = drives.list();
    QVERIFY(list.size() >= 3);
    QCOMPARE(list.at(0).root, QStringLiteral("/dev/sr0"));
    // The image set with setImage is listed straight after the optical drives, as a CD-ROM, and
    // clearImage removes exactly that one entry.
    QCOMPARE(list.at(1).root, media("vcd3.cue"));
    QCOMPARE(list.at(1).type, int(DriveCdRom));
    QCOMPARE(list.at(2).root, QStringLiteral("/"));
    drives.clearImage();
    QCOMPARE(drives.list().size(), list.size() - 1);
}

void TestDrives::findsOpticalDrives_data() {
    QTest::addColumn<QByteArray>("info"); // null: no info file
    QTest::addColumn<QStringList>("blockSr");
    QTest::addColumn<QStringList>("devices");
    // The info file lists sr1 before sr0, yet the result must be sorted by name.
    QTest::newRow("info lists newest first")
        << QByteArray("drive name:\t\tsr1\tsr0\n") << QStringList()
        << QStringList{"/dev/sr0", "/dev/sr1"};
    QTest::newRow("no info file, sysfs only")
        << QByteArray() << QStringList{"sr2"} << QStringList{"/dev/sr2"};
    // A drive named both in the info file and under /sys/block must appear once.
    QTest::newRow("both agree") << QByteArray("drive name:\tsr0\n") << QStringList{"sr0"}
                                << QStringList{"/dev/sr0"};
    QTest::newRow("no drive") << QByteArray() << QStringList() << QStringList();
}

void TestDrives::findsOpticalDrives() {
    QFETCH(QByteArray, info);
    QFETCH(QStringList, blockSr);
    QFETCH(QStringList, devices);
    QTemporaryDir dir;
    Drives::Sources s;
    s.cdromInfo = dir.filePath(QStringLiteral("info"));
    s.blockDevices = dir.filePath(QStringLiteral("block"));
    s.mounts = dir.filePath(QStringLiteral("mounts"));
    if (!info.isNull()) QVERIFY(write(s.cdromInfo, info));
    for (const QString& sr : blockSr)
        QVERIFY(write(s.blockDevices + "/" + sr + "/removable", "1\n"));
    QVERIFY(write(s.mounts, "/dev/vda / ext4 rw 0 0\n"));
    const Drives drives(s);
    QCOMPARE(drives.opticalDevices(), devices);
    QList<Drive> expected;
    for (const QString& d : devices)
        expected << Drive{d, DriveCdRom};
    expected << Drive{QStringLiteral("/"), DriveFixed};
    QCOMPARE(describe(drives.list()), describe(expected));
}

void TestDrives::reportsDriveTypes_data() {
    QTest::addColumn<QString>("root");
    QTest::addColumn<int>("type");
    QTest::newRow("optical drive") << "/dev/sr0" << int(DriveCdRom);
    QTest::newRow("image drive") << media("vcd3.cue") << int(DriveCdRom);
    QTest::newRow("fixed") << "/" << int(DriveFixed);
    QTest::newRow("removable") << "/media/u/STICK" << int(DriveRemovable);
    // A trailing slash does not stop the root from matching its mount point.
    QTest::newRow("removable, trailing slash") << "/media/u/STICK/" << int(DriveRemovable);
    QTest::newRow("network") << "/mnt/net" << int(DriveRemote);
    QTest::newRow("memory") << "/run" << int(DriveRamDisk);
    QTest::newRow("virtual") << "/proc" << int(DriveUnknown);
    QTest::newRow("mounted CD") << "/media/u/VIDEOCD" << int(DriveCdRom);
    // A folder that is not itself a mount point has no type, even though "/" is mounted above it.
    QTest::newRow("no mount there") << "/home" << int(DriveNoRootDir);
    // Only the image that was set counts as a drive; any other image path is unknown.
    QTest::newRow("other image") << media("vcd10.cue") << int(DriveNoRootDir);
}

void TestDrives::reportsDriveTypes() {
    QFETCH(QString, root);
    QFETCH(int, type);
    FakeSystem sys;
    Drives drives(sys.sources);
    drives.setImage(media("vcd3.cue"));
    QCOMPARE(drives.driveType(root), type);
}

void TestDrives::discRootsAreDevicesAndImage() {
    FakeSystem sys;
    Drives drives(sys.sources);
    // Disc roots are the optical devices, followed by the image once one is set.
    QCOMPARE(drives.discRoots(), QStringList{"/dev/sr0"});
    drives.setImage(media("vcd3.cue"));
    QCOMPARE(drives.discRoots(), QStringList({"/dev/sr0", media("vcd3.cue")}));
}

void TestDrives::mciOpensTheFirstCdRomDrive_data() {
    QTest::addColumn<bool>("opticalDrive");
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("openCode");
    QTest::addColumn<QString>("present"); // reply to the status query when open
    QTest::newRow("no CD-ROM drive") << false << false << int(Mci::DeviceNotFound) << "";
    QTest::newRow("image drive only") << false << true << 0 << "true";
    QTest::newRow("empty optical drive") << true << false << 0 << "false";
    // An image the user put in is the disc that counts, even beside an optical drive.
    QTest::newRow("optical drive and image") << true << true << 0 << "true";
}

void TestDrives::mciOpensTheFirstCdRomDrive() {
    QFETCH(bool, opticalDrive);
    QFETCH(bool, image);
    QFETCH(int, openCode);
    QFETCH(QString, present);
    // The info file names sr0 only when the row wants an optical drive; otherwise the block folder
    // is removed as well, so no drive can be found.
    FakeSystem sys(opticalDrive ? QByteArray("drive name:\tsr0\n") : QByteArray());
    if (!opticalDrive) QVERIFY(QDir(sys.sources.blockDevices).removeRecursively());
    // The drive's device node is a path where nothing is, as when no disc can be read.
    sys.sources.devices = sys.dir.filePath(QStringLiteral("dev"));
    Drives drives(sys.sources);
    if (image) drives.setImage(media("vcd3.cue"));
    Mci mci(drives);

    QString reply;
    // The open must succeed whenever any CD-ROM drive exists, and it fails with DeviceNotFound
    // otherwise.
    const int code = mci.sendString(QStringLiteral("open cdaudio alias cd wait shareable"), &reply);
    QCOMPARE(code, openCode);
    const int status = mci.sendString(QStringLiteral("status cd media present"), &reply);
    // After a failed open the alias is unknown, so the status query is refused with
    // InvalidDeviceName, a code the open itself must not have given.
    if (openCode != 0) {
        QVERIFY(code != Mci::InvalidDeviceName);
        QCOMPARE(status, int(Mci::InvalidDeviceName));
        return;
    }
    QCOMPARE(status, 0);
    QCOMPARE(reply, present);
}

void TestDrives::mciAnswersOnlyAnOpenAlias() {
    // A null QByteArray writes no info file and the block folder is removed next, so the image is
    // the only CD-ROM drive.
    FakeSystem sys{QByteArray()};
    QVERIFY(QDir(sys.sources.blockDevices).removeRecursively());
    Drives drives(sys.sources);
    drives.setImage(media("vcd3.cue"));
    Mci mci(drives);
    QString reply = QStringLiteral("untouched");

    // Before the alias is opened, the query fails and leaves the reply string as it was.
    QCOMPARE(mci.sendString(QStringLiteral("status cd media present"), &reply), 263);
    QCOMPARE(reply, QStringLiteral("untouched"));
    QCOMPARE(mci.sendString(QStringLiteral("open cdaudio alias cd wait shareable"), &reply), 0);
    QCOMPARE(mci.sendString(QStringLiteral("status other media present"), &reply), 263);
    // Commands and aliases are matched without regard to case.
    QCOMPARE(mci.sendString(QStringLiteral("STATUS CD MEDIA PRESENT"), &reply), 0);
    QCOMPARE(reply, QStringLiteral("true"));
    // Commands other than the ones shown succeeding here are refused with a nonzero code.
    QVERIFY(mci.sendString(QStringLiteral("play cd"), &reply) != 0);
    QVERIFY(mci.sendString(QStringLiteral("status cd mode"), &reply) != 0);
    QCOMPARE(mci.sendString(QStringLiteral("close all"), &reply), 0);
    // "close all" drops the alias, so the query fails again as before the open.
    QCOMPARE(mci.sendString(QStringLiteral("status cd media present"), &reply), 263);
}

QTEST_GUILESS_MAIN(TestDrives)
#include "tst_drives.moc"
