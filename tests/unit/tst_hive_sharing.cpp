/*
 * Tests the user hive file when others share it. Edits by another program are seen and kept, and a
 * save renames a new file over the old one, leaving only user.reg and user.reg.lock. Two processes
 * writing together lose no value, and saves follow symbolic links to the real file and keep its
 * permissions. A hive path that is a FIFO, device, folder or dangling link is never replaced or
 * written, and a lock held elsewhere is waited for only briefly. main starts this same executable
 * again with --use-hive or --race-writer to play the second process.
 */
#include "HeldLock.h"
#include "RegistryCalls.h"
#include "TempHive.h"
#include "registry/HiveTree.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace winreg;

namespace {

const QByteArray kUserRoot = "HKEY_CURRENT_USER";
const char* const kRaceKey = "Software\\Orvane Player\\Race";
// Each of the two race writers sets this many values, one save each, so the key must end with 100.
constexpr int kRaceValues = 50;

// What a symbolic link holds, "" for anything else.
QByteArray linkText(const QString& path) {
    // readlink writes no terminating NUL; the returned length n bounds the text instead.
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, n);
}

// The kind of file at path itself (S_IFREG, S_IFLNK, ...), 0 when there is none.
mode_t kindAt(const QString& path) {
    struct stat st {};
    // lstat looks at the path itself, so a link reports S_IFLNK rather than its target's kind.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// stat follows links, so this gives the target's permission bits, setuid, setgid and sticky
// included; on failure st stays zeroed and the result is 0.
mode_t permissionsOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mode & 07777;
}

// Creates the link's folder first; the target is stored as given, not resolved.
bool makeLink(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

// Run as a second process by noRegularFileIsEverTouched, where a read could hang: reads a
// key, then tries to create one, and prints both result codes.
int useHive(const QString& userHive) {
    // The system hive is pointed at a ".none" path beside the user hive, so only the user hive is
    // exercised.
    setHivePaths(userHive, userHive + QStringLiteral(".none"));
    HKEY key = 0;
    const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key);
    LONG created = 0;
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Orvane Player", &created));
    // The parent expects "2 5": the read finds nothing (ERROR_FILE_NOT_FOUND) and the create is
    // refused (ERROR_ACCESS_DENIED).
    std::printf("%d %d\n", int(opened), int(created));
    return 0;
}

// Run as a second process by twoProcessesLoseNothing: waits for a byte on stdin so that
// both writers start together, then writes its values one save at a time.
int raceWriter(const QString& userHive, const QByteArray& prefix) {
    setHivePaths(userHive, userHive + QStringLiteral(".none"));
    char go = 0;
    // A separate exit code for each stage that can fail (2, 3, 4), so the parent's exitCode check
    // shows where a writer stopped.
    if (std::fread(&go, 1, 1, stdin) != 1) return 2;
    LONG rc = 0;
    const HKEY key = createKey(HKEY_CURRENT_USER, kRaceKey, &rc);
    if (rc != ERROR_SUCCESS) return 3;
    // Stops at the first failed save; its code decides the exit code below.
    for (int i = 0; i < kRaceValues && rc == ERROR_SUCCESS; ++i) {
        const QByteArray name = prefix + QByteArray::number(i);
        rc = setValue(key, name.constData(), REG_SZ, "value of " + name);
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? 0 : 4;
}

} // namespace

// The hive file shared: with other writers, through links, under another's lock.
class TstHiveSharing : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QVERIFY(hive_.setUp()); }
    void cleanup() { hive_.tearDown(); }

    void changesByOthersAreSeen();
    void saveReplacesTheHiveWhole();
    void twoProcessesLoseNothing();
    void savesGoWhereTheLinksLead_data();
    void savesGoWhereTheLinksLead();
    void noRegularFileIsEverTouched_data();
    void noRegularFileIsEverTouched();
    void heldLockIsWaitedForAWhile_data();
    void heldLockIsWaitedForAWhile();

private:
    TempHive hive_;
};

// An open handle must see the file as it is now, not as it was when the key was opened.
void TstHiveSharing::changesByOthersAreSeen() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "mine", REG_SZ, "1"), 0);
    QCOMPARE(readValue(key, "mine").data, QByteArray("1"));

    // Another program rewrites the file in place.
    QVERIFY(writeFile(hive_.user(), "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"mine\"=\"2\"\n"
                                    "\"theirs\"=\"x\"\n"));
    QCOMPARE(readValue(key, "mine").data, QByteArray("2"));
    QCOMPARE(readValue(key, "theirs").data, QByteArray("x"));

    // A save starts from the file as it is, so their value stays.
    QVERIFY(writeFile(hive_.user(), "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"theirs\"=\"y\"\n"));
    QCOMPARE(setValue(key, "mine", REG_SZ, "3"), 0);
    RegCloseKey(key);
    hive_.reread();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &again), 0);
    QCOMPARE(readValue(again, "theirs").data, QByteArray("y"));
    QCOMPARE(readValue(again, "mine").data, QByteArray("3"));
    RegCloseKey(again);
}

void TstHiveSharing::saveReplacesTheHiveWhole() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "a", REG_SZ, "first"), 0);
    const QByteArray before = readFile(hive_.user());

    // A reader that has the hive open keeps seeing one whole version of it: the save
    // writes a new file and renames it over the old one instead of rewriting it in place.
    QFile reader(hive_.user());
    // Opened before the save: because the save renames a new file over the old one, this handle
    // still reads the old bytes whole.
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(setValue(key, "a", REG_SZ, QByteArray(500, 'x')), 0);
    RegCloseKey(key);
    QCOMPARE(reader.readAll(), before);
    QVERIFY(readFile(hive_.user()).contains(QByteArray(500, 'x')));

    const QStringList left = QDir(QFileInfo(hive_.user()).absolutePath()).entryList(QDir::Files);
    // No temporary file is left behind, only the hive and its lock file.
    QCOMPARE(left, QStringList({"user.reg", "user.reg.lock"}));
}

void TstHiveSharing::twoProcessesLoseNothing() {
    QProcess writers[2];
    const QByteArray prefixes[2] = {"first-", "second-"};
    for (int i = 0; i < 2; ++i) {
        writers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The same executable, taken by main into raceWriter by the --race-writer argument.
        writers[i].start(QCoreApplication::applicationFilePath(),
                         {"--race-writer", hive_.user(), QString::fromLatin1(prefixes[i])});
        QVERIFY(writers[i].waitForStarted());
    }
    // Start both before waiting on either: a QProcess only sends what it is given while
    // one waits on it.
    for (QProcess& w : writers) {
        w.write("g");
        QVERIFY(w.waitForBytesWritten());
        w.closeWriteChannel();
    }
    for (QProcess& w : writers) {
        // Up to two minutes each: 50 saves per writer contend for the same lock.
        QVERIFY(w.waitForFinished(120000));
        QCOMPARE(w.exitStatus(), QProcess::NormalExit);
        QCOMPARE(w.exitCode(), 0);
    }

    hive_.reread();
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, kRaceKey, 0, KEY_READ, &key), 0);
    for (const QByteArray& prefix : prefixes) {
        for (int i = 0; i < kRaceValues; ++i) {
            const QByteArray name = prefix + QByteArray::number(i);
            QCOMPARE(readValue(key, name.constData()).data, "value of " + name);
        }
    }
    RegCloseKey(key);
    const auto saved = hive::parse(readFile(hive_.user()), kUserRoot);
    QVERIFY(saved);
    // Exactly 100 values: none lost to the other writer's save, none extra.
    QCOMPARE(saved->find(QByteArray(kRaceKey).split('\\'))->values().size(),
             std::size_t(2 * kRaceValues));
}

void TstHiveSharing::savesGoWhereTheLinksLead_data() {
    QTest::addColumn<int>("links"); // between the hive's path and the file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("expected");

    // links counts the links between the hive path and the real file; a read-only file must refuse
    // the save with ERROR_ACCESS_DENIED.
    QTest::newRow("link to a file") << 1 << false << int(ERROR_SUCCESS);
    QTest::newRow("chain of two links") << 2 << false << int(ERROR_SUCCESS);
    QTest::newRow("read-only file") << 0 << true << int(ERROR_ACCESS_DENIED);
    QTest::newRow("link to a read-only file") << 1 << true << int(ERROR_ACCESS_DENIED);
}

void TstHiveSharing::savesGoWhereTheLinksLead() {
    QFETCH(int, links);
    QFETCH(bool, readOnly);
    QFETCH(int, expected);
    // The file lives elsewhere, as dotfile managers keep it; links lead to it.
    const QString file =
        links == 0 ? hive_.user() : hive_.filePath(QStringLiteral("dotfiles/user.reg"));
    const QString middle = hive_.filePath(QStringLiteral("links/user.reg"));
    QVERIFY(writeFile(file,
                      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                      "\"AutoPlay\"=\"0\"\n"));
    if (links == 1) QVERIFY(makeLink(file, hive_.user()));
    if (links == 2) QVERIFY(makeLink(file, middle) && makeLink(middle, hive_.user()));
    // With write permission gone, a save that renamed a new file over this one would change its
    // stamp and permissions, which the checks below reject.
    if (readOnly) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = readFile(file);
    const Stamp stamp = stampOf(file);
    const mode_t permissions = permissionsOf(file);
    const QByteArray firstLink = linkText(hive_.user());

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    QCOMPARE(readValue(key, "AutoPlay").data, QByteArray("0"));
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), expected);
    RegCloseKey(key);

    // Every link stays a link to where it led.
    QCOMPARE(linkText(hive_.user()), firstLink);
    if (links == 2) QCOMPARE(linkText(middle), QFile::encodeName(file));
    // The target is still a regular file, and keeps its mode even though a save writes a new file
    // in its place.
    QCOMPARE(kindAt(file), mode_t(S_IFREG));
    QCOMPARE(permissionsOf(file), permissions);
    if (expected == ERROR_SUCCESS) {
        const QByteArray after = readFile(file);
        QVERIFY(after.contains("\"AutoPlay\"=\"0\""));
        QVERIFY(after.contains("\"LoopPlay\"=\"1\""));
    } else {
        QCOMPARE(readFile(file), before);
        QVERIFY(stampOf(file) == stamp);
    }
    // No "*.tmp-*" file is left beside the link, the target or the middle link; a folder that does
    // not exist lists as empty.
    for (const QString& path : {hive_.user(), file, middle}) {
        const QStringList left = QDir(QFileInfo(path).absolutePath())
                                     .entryList({QStringLiteral("*.tmp-*")}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
}

void TstHiveSharing::noRegularFileIsEverTouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "dangling link";
}

// Whatever the hive path is or leads to, the child's read must find nothing, its create must be
// refused, and no file anywhere may be created, replaced or removed.
void TstHiveSharing::noRegularFileIsEverTouched() {
    QFETCH(QString, kind);
    const QString elsewhere = hive_.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(QFileInfo(hive_.user()).absolutePath()));
    const auto fifo = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    QString target; // what the link leads to
    if (kind == QLatin1String("fifo")) {
        QVERIFY(fifo(hive_.user()));
    } else if (kind == QLatin1String("link to fifo")) {
        target = elsewhere + QStringLiteral("/pipe");
        QVERIFY(fifo(target));
    } else if (kind == QLatin1String("link to device")) {
        // A device like /dev/null of our own: a test gone wrong must not replace the real
        // one, which root could.
        target = elsewhere + QStringLiteral("/null");
        // Major 1, minor 3, as /dev/null. If this fails, usually for lack of privilege, the real
        // /dev/null is used, which such a process cannot replace; as root a failure skips, since
        // root could replace it.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            if (::geteuid() == 0) QSKIP("no device node can be made here");
            target = QStringLiteral("/dev/null"); // which we cannot replace
        }
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(hive_.user()));
    } else {
        target = elsewhere + QStringLiteral("/missing.reg");
    }
    if (!target.isEmpty()) QVERIFY(makeLink(target, hive_.user()));
    const mode_t hiveKind = kindAt(hive_.user());
    const mode_t targetKind = target.isEmpty() ? 0 : kindAt(target);
    // System entries are listed too, so the FIFO and the device node count in the before and after
    // comparison.
    const QStringList elsewhereBefore = QDir(elsewhere).entryList(QDir::AllEntries | QDir::System);

    // In a process of its own: a read that hangs must not hang the test.
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--use-hive"), hive_.user()});
    QVERIFY(child.waitForStarted());
    // Twenty seconds, then the child is killed so that a hang neither blocks the test nor outlives
    // it.
    const bool finished = child.waitForFinished(20000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(finished, "reading or writing the hive hung");
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("2 5"));

    QCOMPARE(kindAt(hive_.user()), hiveKind);
    if (!target.isEmpty()) {
        QCOMPARE(linkText(hive_.user()), QFile::encodeName(target));
        QCOMPARE(kindAt(target), targetKind);
    }
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System), elsewhereBefore);
    // Apart from the lock file only the hive's own entry remains: no temporary file and no
    // set-aside copy.
    QStringList beside = QDir(QFileInfo(hive_.user()).absolutePath())
                             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    beside.removeAll(QStringLiteral("user.reg.lock"));
    QCOMPARE(beside, QStringList{QStringLiteral("user.reg")});
}

void TstHiveSharing::heldLockIsWaitedForAWhile_data() {
    QTest::addColumn<QByteArray>("file");
    // The damaged row is set aside only under the lock, so while another holds it, the file must
    // stay in place.
    QTest::newRow("good hive") << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"old\"\n");
    // Set aside only under the lock: read while another holds it, it stays in place.
    QTest::newRow("damaged hive") << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:zz\n");
}

// With the lock held elsewhere, the create must fail with ERROR_LOCK_VIOLATION in well under 10
// seconds. Once it is released, the create succeeds and a damaged hive is set aside exactly once.
void TstHiveSharing::heldLockIsWaitedForAWhile() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(hive_.user(), file));
    const QDir folder(QFileInfo(hive_.user()).absolutePath());
    HeldLock lock(hive_.user() + QStringLiteral(".lock"));
    QVERIFY(lock.held());

    QElapsedTimer waited;
    waited.start();
    HKEY key = 0;
    // Its result is not checked: the read only has to finish without touching the file.
    RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &key);
    RegCloseKey(key);
    LONG rc = 0;
    createKey(HKEY_CURRENT_USER, "K\\New", &rc);
    QCOMPARE(rc, ERROR_LOCK_VIOLATION);
    QVERIFY2(waited.elapsed() < 10000, "the lock was waited for as long as it was held");
    QCOMPARE(readFile(hive_.user()), file);
    QVERIFY(folder.entryList({QStringLiteral("user.reg.corrupt-*")}, QDir::Files).isEmpty());

    lock.release();
    RegCloseKey(createKey(HKEY_CURRENT_USER, "K\\New", &rc));
    QCOMPARE(rc, ERROR_SUCCESS);
    const QStringList aside = folder.entryList({QStringLiteral("user.reg.corrupt-*")}, QDir::Files);
    // Whether the row is damaged is decided by parsing the same text, so the data needs no flag of
    // its own.
    const bool damaged = !hive::parse(file, kUserRoot);
    QCOMPARE(aside.size(), damaged ? 1 : 0);
    if (damaged) QCOMPARE(readFile(folder.filePath(aside[0])), file);
    hive_.reread();
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K\\New", 0, KEY_READ, &key), 0);
    RegCloseKey(key);
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &key), 0);
    // A set-aside hive is gone with its value, which then reads as empty data.
    QCOMPARE(readValue(key, "v").data, damaged ? QByteArray() : QByteArray("old"));
    RegCloseKey(key);
}

// The child modes are handled before QCoreApplication and QTest see the arguments; the exact
// argument counts keep ordinary test options out of them.
int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--use-hive") == 0)
        return useHive(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "--race-writer") == 0)
        return raceWriter(QString::fromLocal8Bit(argv[2]), argv[3]);
    QCoreApplication app(argc, argv);
    TstHiveSharing test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hive_sharing.moc"
