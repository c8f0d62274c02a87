/*
 * Tests a Windows-style registry API that keeps HKEY_CURRENT_USER in a user hive file and
 * HKEY_LOCAL_MACHINE in a system hive the API refuses to write, both stored as .reg text at paths
 * chosen with setHivePaths. The API in question is RegCreateKeyExA, RegOpenKeyExA,
 * RegQueryValueExA, RegSetValueExA, RegDeleteKeyA and RegDeleteValueA. Each test gets a fresh
 * temporary directory and a small system hive from init. It drives the API, then checks the
 * outcome two ways: through the API after rereadHives, and by inspecting the files, their stamps,
 * links and folder listings directly. hive::parse, hive::write and hive::Key serve as a separate
 * model of what a hive file holds. The executable doubles as its own helper: main runs useHive or
 * raceWriter when given their flags, and the cross-process tests start it that way with QProcess.
 */
#include "HeldLock.h"
#include "platform/registry/HiveTree.h"
#include "platform/registry/Registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace winreg;

namespace {

// Root name handed to hive::parse and hive::write; section headers in the user hive begin with it.
const QByteArray kUserRoot = "HKEY_CURRENT_USER";
// Key that both race writers fill. It is split on backslashes at the end of
// twoProcessesLoseNothing to find it in the parsed tree.
const char* const kRaceKey = "Software\\Orvane Player\\Race";
// Values written by each race writer, so the race key must end up holding exactly twice this many,
// 100.
constexpr int kRaceValues = 50;

// Returns an empty array when the file cannot be opened, so a missing file and an empty file
// compare equal here.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the parent folders first, because the hive folders do not exist until init or a test
// writes into them. It reports failure on a short write as well as on a failed open.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Identity plus nanosecond modification time of a file. A rename over the path changes the inode
// and an in-place rewrite changes the time, so an equal stamp means the file was not written
// either way.
struct Stamp {
    ino_t inode = 0;
    timespec mtime{};
    bool operator==(const Stamp& o) const {
        return inode == o.inode && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

// Uses stat, which follows links, so for a link this is the stamp of the file it leads to.
Stamp stampOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return Stamp{st.st_ino, st.st_mtim};
}

// The handle starts at 0 and is returned as the call leaves it. The result code goes to rc only
// when a pointer is given, so callers that pass none ignore failures.
HKEY createKey(HKEY root, const char* path, LONG* rc = nullptr) {
    HKEY key = 0;
    const LONG r = RegCreateKeyExA(root, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr);
    if (rc) *rc = r;
    return key;
}

// The stored size is the array size, so no terminating NUL is added. The "text with its NUL" row
// shows that a NUL is kept only when it is part of the data given.
LONG setValue(HKEY key, const char* name, DWORD type, const QByteArray& data) {
    return RegSetValueExA(key, name, 0, type, reinterpret_cast<const unsigned char*>(data.data()),
                          DWORD(data.size()));
}

// Type and data of a value, read the way callers do: size first, then the data.
struct Read {
    // Result of the last call made. A failing size query stops readValue there, leaving data
    // empty.
    LONG rc = 0;
    DWORD type = 0;
    QByteArray data;
};

// The first call passes no buffer and learns the type and the size. The second passes a buffer of
// exactly that size and a null type pointer, so the type reported is the one from the first call.
Read readValue(HKEY key, const char* name) {
    Read r;
    DWORD size = 0;
    r.rc = RegQueryValueExA(key, name, nullptr, &r.type, nullptr, &size);
    if (r.rc != ERROR_SUCCESS) return r;
    // Sized to what the first call reported, so a zero-length value yields an empty array.
    r.data = QByteArray(qsizetype(size), '\0');
    r.rc = RegQueryValueExA(key, name, nullptr, nullptr,
                            reinterpret_cast<unsigned char*>(r.data.data()), &size);
    return r;
}

// Four bytes, low byte first, as REG_DWORD data is laid out; 10 becomes 0a 00 00 00.
QByteArray dword(quint32 n) {
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
}

// Lower-case hex pairs joined by commas, the form .reg files use after hex: — for example bytes de
// ad become "de,ad".
QByteArray hexList(const QByteArray& bytes) {
    return bytes.toHex(',');
}

// Emits each UTF-16 unit of the decoded text low byte first. "a" followed by a NUL becomes 61 00
// 00 00. Characters outside the basic plane come out as two surrogate units, because QString
// iterates in UTF-16.
QByteArray utf16le(const QByteArray& utf8) {
    const QString s = QString::fromUtf8(utf8);
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// What a symbolic link holds, "" for anything else.
QByteArray linkText(const QString& path) {
    char buffer[4096];
    // readlink adds no terminating NUL, so the length it returns bounds the copy. It fails for
    // anything that is not a link, which gives the empty result.
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof buffer);
    return n < 0 ? QByteArray() : QByteArray(buffer, n);
}

// The kind of file at path itself (S_IFREG, S_IFLNK, ...), 0 when there is none.
mode_t kindAt(const QString& path) {
    struct stat st {};
    // lstat does not follow links, so a link reports S_IFLNK here while stampOf and permissionsOf
    // describe its target.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

mode_t permissionsOf(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    // Keeps the permission bits together with setuid, setgid and sticky, dropping the file kind.
    return st.st_mode & 07777;
}

// Creates the link's folder first. The target text is stored exactly as given, which is what
// linkText later compares against.
bool makeLink(const QString& target, const QString& link) {
    QDir().mkpath(QFileInfo(link).absolutePath());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()) ==
           0;
}

// Run as a second process by noRegularFileIsEverTouched, where a read could hang: reads a
// key, then tries to create one, and prints both result codes.
int useHive(const QString& userHive) {
    // Points the system hive at a sibling name that no test creates, so only the user hive under
    // test is in play.
    setHivePaths(userHive, userHive + QStringLiteral(".none"));
    HKEY key = 0;
    const LONG opened = RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key);
    LONG created = 0;
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Orvane Player", &created));
    // The parent compares this line with "2 5".
    std::printf("%d %d\n", int(opened), int(created));
    return 0;
}

// Run as a second process by twoProcessesLoseNothing: waits for a byte on stdin so that
// both writers start together, then writes its values one save at a time.
int raceWriter(const QString& userHive, const QByteArray& prefix) {
    // The system hive again points at a name no test creates.
    setHivePaths(userHive, userHive + QStringLiteral(".none"));
    char go = 0;
    // Blocks until the parent sends its byte, so both writers begin their saves at about the same
    // time. The exit codes 2, 3 and 4 tell apart the stage that failed; the parent only checks for
    // 0.
    if (std::fread(&go, 1, 1, stdin) != 1) return 2;
    LONG rc = 0;
    const HKEY key = createKey(HKEY_CURRENT_USER, kRaceKey, &rc);
    if (rc != ERROR_SUCCESS) return 3;
    // Each setValue is a separate save, so the two processes' 50 saves interleave. The loop stops
    // at the first failure and reports it through the exit code.
    for (int i = 0; i < kRaceValues && rc == ERROR_SUCCESS; ++i) {
        const QByteArray name = prefix + QByteArray::number(i);
        rc = setValue(key, name.constData(), REG_SZ, "value of " + name);
    }
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? 0 : 4;
}

} // namespace

// QtTest object. Each private slot is one test, run between init and cleanup, and each _data slot
// supplies the rows for the test of the same name.
class TstRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void createMakesMissingParents();
    void pathRules_data();
    void pathRules();
    void namesIgnoreAsciiCase();
    void queryBuffer_data();
    void queryBuffer();
    void rights_data();
    void rights();
    void badHandles_data();
    void badHandles();
    void deleteKey_data();
    void deleteKey();
    void deleteValue();
    void handleOfDeletedKey();

    void handEditedHive_data();
    void handEditedHive();
    void valuesSurviveTheFile_data();
    void valuesSurviveTheFile();
    void savedHiveIsPlainText();
    void writeKeepsEverythingElse();
    void changesByOthersAreSeen();
    void saveReplacesTheHiveWhole();
    void damagedHive_data();
    void damagedHive();
    void damagedSystemHiveIsLeftAlone();
    void systemHiveIsReadOnly_data();
    void systemHiveIsReadOnly();
    void defaultHivePaths_data();
    void defaultHivePaths();
    void twoProcessesLoseNothing();
    void savesGoWhereTheLinksLead_data();
    void savesGoWhereTheLinksLead();
    void noRegularFileIsEverTouched_data();
    void noRegularFileIsEverTouched();
    void deepHiveIsSaved();
    void heldLockIsWaitedForAWhile_data();
    void heldLockIsWaitedForAWhile();

private:
    // Drops the hives read so far, so the next call reads the files afresh.
    void rereadHives() { setHivePaths(userHive_, systemHive_); }

    // Fresh temporary folder per test, made in init and removed in cleanup, so no hive or link
    // from one test reaches the next.
    std::unique_ptr<QTemporaryDir> dir_;
    // Paths inside dir_. Neither file exists until written, apart from the system hive init
    // writes.
    QString userHive_, systemHive_;
};

// Writes the system hive before setHivePaths so the first read already finds
// HKEY_LOCAL_MACHINE\Software\Test with value v set to "system". The rights and read-only tests
// rely on that key.
void TstRegistry::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    userHive_ = dir_->filePath(QStringLiteral("config/orvane-player/user.reg"));
    systemHive_ = dir_->filePath(QStringLiteral("etc/orvane-player/system.reg"));
    QVERIFY(writeFile(systemHive_, "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Test]\n"
                                   "\"v\"=\"system\"\n"));
    setHivePaths(userHive_, systemHive_);
}

// Clears the hive paths before the folder is deleted, so the registry drops what it read from
// files about to vanish.
void TstRegistry::cleanup() {
    setHivePaths(QString(), QString());
    dir_.reset();
}

void TstRegistry::createMakesMissingParents() {
    HKEY key = 0;
    DWORD disposition = 0;
    // Asks for create with the 0x3F access mask and no options. The disposition reports whether
    // the key was new.
    QCOMPARE(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B\\C", 0, nullptr, 0, 0x3F, nullptr, &key,
                             &disposition),
             ERROR_SUCCESS);
    QCOMPARE(disposition, REG_CREATED_NEW_KEY);
    QVERIFY(key != 0);
    QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
    // Creating a key alone, with no value set, already writes the user hive file.
    QVERIFY(QFileInfo::exists(userHive_));

    for (const char* path : {"A", "A\\B", "A\\B\\C"}) {
        HKEY k = 0;
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &k), ERROR_SUCCESS);
        RegCloseKey(k);
    }

    // Opening an existing key this way changes nothing, not even the file.
    const QByteArray before = readFile(userHive_);
    // The stamp catches even a rewrite with identical bytes, which the byte comparison below would
    // miss.
    const Stamp stamp = stampOf(userHive_);
    QCOMPARE(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, 0x3F, nullptr, &key,
                             &disposition),
             ERROR_SUCCESS);
    QCOMPARE(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    QCOMPARE(readFile(userHive_), before);
    QVERIFY(stampOf(userHive_) == stamp);
}

// Expected codes for opening and for creating one path under HKEY_CURRENT_USER. A trailing
// backslash is accepted; a leading one or an empty name between two backslashes is refused by both
// calls with the same code. A line break lets open report the key as absent while create refuses
// the name.
void TstRegistry::pathRules_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<LONG>("openRc");
    QTest::addColumn<LONG>("createRc");

    QTest::newRow("existing") << QByteArray("Software\\Test") << 0 << 0;
    QTest::newRow("trailing backslash") << QByteArray("Software\\Test\\") << 0 << 0;
    QTest::newRow("missing") << QByteArray("Software\\Nope") << 2 << 0;
    QTest::newRow("missing parent") << QByteArray("Nope\\Test") << 2 << 0;
    QTest::newRow("leading backslash") << QByteArray("\\Software\\Test") << 161 << 161;
    QTest::newRow("empty name inside") << QByteArray("Software\\\\Test") << 161 << 161;
    QTest::newRow("line break in name") << QByteArray("Software\\a\nb") << 2 << 87;
}

void TstRegistry::pathRules() {
    QFETCH(QByteArray, path);
    QFETCH(LONG, openRc);
    QFETCH(LONG, createRc);
    // Makes Software\Test exist for the "existing" rows. The parent of "Nope\Test" stays absent,
    // so that create must make both levels.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Test"));

    // Starts non-zero so the next check proves a failed open sets the handle to 0 rather than
    // leaving it alone.
    HKEY key = 0x55;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), openRc);
    QCOMPARE(key != 0, openRc == 0);
    RegCloseKey(key);
    LONG rc = 0;
    RegCloseKey(createKey(HKEY_CURRENT_USER, path.constData(), &rc));
    QCOMPARE(rc, createRc);
    // A key that create accepted must open again under the very same path text, trailing backslash
    // included.
    if (createRc == 0) {
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), 0);
        RegCloseKey(key);
    }
}

void TstRegistry::namesIgnoreAsciiCase() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "0"), 0);
    // Replaces the value set just before, since the names match when ASCII case is ignored; only
    // one value results.
    QCOMPARE(setValue(key, "autoplay", REG_SZ, "1"), 0);
    QCOMPARE(setValue(key, "\xc3\x84", REG_SZ, "upper"), 0); // Ä
    QCOMPARE(setValue(key, "\xc3\xa4", REG_SZ, "lower"), 0); // ä: not an ASCII letter
    RegCloseKey(key);

    // Drops the cached hives so the reads below come from the saved file.
    rereadHives();
    HKEY other = 0;
    // Key path, value name and both letters differ in case from how they were written, and still
    // match.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\orvane PLAYER", 0, KEY_READ, &other), 0);
    QCOMPARE(readValue(other, "AUTOPLAY").data, QByteArray("1"));
    QCOMPARE(readValue(other, "\xc3\x84").data, QByteArray("upper"));
    QCOMPARE(readValue(other, "\xc3\xa4").data, QByteArray("lower"));
    RegCloseKey(other);
    // One value, under the name it was first given.
    const QByteArray file = readFile(userHive_);
    // The pattern leaves out the first letter so it counts both spellings. A single match means
    // the second set did not add a second line.
    QCOMPARE(file.count("utoPlay\"="), 1);
    QVERIFY(file.contains("\"AutoPlay\"=\"1\""));
    // Opening under another spelling does not rename the key in the file.
    QVERIFY(!file.contains("[HKEY_CURRENT_USER\\SOFTWARE"));
}

// The value "hello" is stored as 5 bytes with no NUL, so every row reports size 5. A successful
// read fills the first 5 of the 8 dots, leaving "hello...". A too-small buffer fails with its own
// code while still reporting 5. An empty bufferAfter skips the buffer check.
void TstRegistry::queryBuffer_data() {
    QTest::addColumn<bool>("withBuffer");
    QTest::addColumn<DWORD>("bufferSize");
    QTest::addColumn<LONG>("rc");
    QTest::addColumn<DWORD>("reportedSize");
    QTest::addColumn<QByteArray>("bufferAfter");

    QTest::newRow("no buffer: size only") << false << 0u << 0 << 5u << QByteArray();
    QTest::newRow("exact buffer") << true << 5u << 0 << 5u << QByteArray("hello...");
    QTest::newRow("larger buffer") << true << 8u << 0 << 5u << QByteArray("hello...");
    QTest::newRow("short buffer") << true << 4u << 234 << 5u << QByteArray();
    QTest::newRow("no room at all") << true << 0u << 234 << 5u << QByteArray();
}

void TstRegistry::queryBuffer() {
    QFETCH(bool, withBuffer);
    QFETCH(DWORD, bufferSize);
    QFETCH(LONG, rc);
    QFETCH(DWORD, reportedSize);
    QFETCH(QByteArray, bufferAfter);
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "v", REG_EXPAND_SZ, "hello"), 0);

    QByteArray buffer(8, '.');
    DWORD type = 0;
    // size goes in as the buffer length and comes back as the value's length, in failing rows too.
    DWORD size = bufferSize;
    QCOMPARE(RegQueryValueExA(
                 key, "v", nullptr, &type,
                 withBuffer ? reinterpret_cast<unsigned char*>(buffer.data()) : nullptr, &size),
             rc);
    QCOMPARE(size, reportedSize);
    // The type is reported in every row, including the ones whose buffer is too small.
    QCOMPARE(type, REG_EXPAND_SZ);
    if (!bufferAfter.isEmpty()) QCOMPARE(buffer, bufferAfter);
    RegCloseKey(key);
}

// Kept as int in the data table and cast back in rights. None marks rows whose open already fails.
enum class Op { None, Query, Set, DeleteValue };

// Each row opens Software\Test under a root with one access mask, then tries one operation.
// HKEY_CURRENT_USER rows show that each right allows only its own operation and that the generic
// rights map onto them. HKEY_LOCAL_MACHINE rows show that asking for any write right fails at
// open, while MAXIMUM_ALLOWED opens but cannot set.
void TstRegistry::rights_data() {
    QTest::addColumn<HKEY>("root");
    QTest::addColumn<REGSAM>("mask");
    QTest::addColumn<LONG>("openRc");
    QTest::addColumn<int>("op");
    QTest::addColumn<LONG>("opRc");

    const HKEY cu = HKEY_CURRENT_USER;
    const HKEY lm = HKEY_LOCAL_MACHINE;
    const int query = int(Op::Query), set = int(Op::Set), del = int(Op::DeleteValue);
    QTest::newRow("KEY_READ queries") << cu << KEY_READ << 0 << query << 0;
    QTest::newRow("KEY_READ cannot set") << cu << KEY_READ << 0 << set << 5;
    QTest::newRow("KEY_READ cannot delete a value") << cu << KEY_READ << 0 << del << 5;
    QTest::newRow("0x3F queries") << cu << REGSAM(0x3F) << 0 << query << 0;
    QTest::newRow("0x3F sets") << cu << REGSAM(0x3F) << 0 << set << 0;
    QTest::newRow("0x3F deletes a value") << cu << REGSAM(0x3F) << 0 << del << 0;
    QTest::newRow("set right alone cannot query") << cu << KEY_SET_VALUE << 0 << query << 5;
    QTest::newRow("query right alone cannot set") << cu << KEY_QUERY_VALUE << 0 << set << 5;
    QTest::newRow("no rights") << cu << REGSAM(0) << 0 << query << 5;
    QTest::newRow("generic read queries") << cu << GENERIC_READ << 0 << query << 0;
    QTest::newRow("generic write sets") << cu << GENERIC_WRITE << 0 << set << 0;
    QTest::newRow("system: KEY_READ queries") << lm << KEY_READ << 0 << query << 0;
    QTest::newRow("system: 0x3F is denied") << lm << REGSAM(0x3F) << 5 << 0 << 0;
    QTest::newRow("system: set right is denied") << lm << KEY_SET_VALUE << 5 << 0 << 0;
    QTest::newRow("system: maximum allowed reads only") << lm << MAXIMUM_ALLOWED << 0 << set << 5;
}

void TstRegistry::rights() {
    QFETCH(HKEY, root);
    QFETCH(REGSAM, mask);
    QFETCH(LONG, openRc);
    QFETCH(int, op);
    QFETCH(LONG, opRc);
    // Creates the user-side key. The machine-side rows use the Software\Test written by init
    // instead.
    const HKEY made = createKey(HKEY_CURRENT_USER, "Software\\Test");
    QCOMPARE(setValue(made, "v", REG_SZ, "user"), 0);
    RegCloseKey(made);

    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(root, "Software\\Test", 0, mask, &key), openRc);
    // A refused open must leave the handle at 0 and skip the operation.
    if (openRc != 0) {
        QCOMPARE(key, HKEY(0));
        return;
    }
    switch (Op(op)) {
    case Op::Query:
        QCOMPARE(readValue(key, "v").rc, opRc);
        break;
    case Op::Set:
        QCOMPARE(setValue(key, "w", REG_SZ, "x"), opRc);
        break;
    case Op::DeleteValue:
        QCOMPARE(RegDeleteValueA(key, "v"), opRc);
        break;
    case Op::None:
        break;
    }
    // Closing succeeds even after the operation was denied.
    QCOMPARE(RegCloseKey(key), 0);
}

void TstRegistry::badHandles_data() {
    QTest::addColumn<int>("kind");
    // Rows: a zero handle, a number no open returned, a handle already closed, and a predefined
    // root the registry does not serve.
    QTest::newRow("zero") << 0;
    QTest::newRow("never opened") << 1;
    QTest::newRow("closed") << 2;
    QTest::newRow("unsupported root") << 3;
}

void TstRegistry::badHandles() {
    QFETCH(int, kind);
    HKEY key = 0;
    switch (kind) {
    case 1:
        key = 0x4321;
        break;
    case 2:
        key = createKey(HKEY_CURRENT_USER, "K");
        QCOMPARE(RegCloseKey(key), 0);
        break;
    case 3:
        key = HKEY_USERS;
        break;
    }
    HKEY sub = 0;
    // The empty subkey path leaves the handle as the only thing the call can reject.
    QCOMPARE(RegOpenKeyExA(key, "", 0, KEY_READ, &sub), ERROR_INVALID_HANDLE);
    QCOMPARE(readValue(key, "v").rc, ERROR_INVALID_HANDLE);
    QCOMPARE(setValue(key, "v", REG_SZ, "x"), ERROR_INVALID_HANDLE);
    QCOMPARE(RegDeleteValueA(key, "v"), ERROR_INVALID_HANDLE);
    // Closing is checked only for the three non-root kinds.
    if (kind != 3) QCOMPARE(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

void TstRegistry::deleteKey_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<LONG>("rc");
    QTest::addColumn<bool>("gone");

    // Leaf and Other both sit under A\B, so deleting A\B must be refused, as must deleting the
    // root with an empty path. Deletion matches names ignoring case.
    QTest::newRow("leaf") << QByteArray("A\\B\\Leaf") << 0 << true;
    QTest::newRow("other letter case") << QByteArray("a\\b\\LEAF") << 0 << true;
    QTest::newRow("with subkeys") << QByteArray("A\\B") << 5 << false;
    QTest::newRow("missing") << QByteArray("A\\Nope") << 2 << false;
    QTest::newRow("root") << QByteArray("") << 5 << false;
}

void TstRegistry::deleteKey() {
    QFETCH(QByteArray, path);
    QFETCH(LONG, rc);
    QFETCH(bool, gone);
    RegCloseKey(createKey(HKEY_CURRENT_USER, "A\\B\\Leaf"));
    RegCloseKey(createKey(HKEY_CURRENT_USER, "A\\B\\Other"));

    QCOMPARE(RegDeleteKeyA(HKEY_CURRENT_USER, path.constData()), rc);
    // Checks against the saved file rather than against what is held in memory.
    rereadHives();
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B\\Leaf", 0, KEY_READ, &key),
             gone ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS);
    RegCloseKey(key);
    // Other survives in every row.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B\\Other", 0, KEY_READ, &key), 0);
    RegCloseKey(key);
}

void TstRegistry::deleteValue() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "a", REG_SZ, "1"), 0);
    QCOMPARE(setValue(key, "b", REG_SZ, "2"), 0);
    // Deletes "a" through a different case. The second delete then finds nothing.
    QCOMPARE(RegDeleteValueA(key, "A"), 0);
    QCOMPARE(RegDeleteValueA(key, "a"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    // Deletion must reach the file: after rereading, only "b" remains.
    rereadHives();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &again), 0);
    QCOMPARE(readValue(again, "a").rc, ERROR_FILE_NOT_FOUND);
    QCOMPARE(readValue(again, "b").data, QByteArray("2"));
    RegCloseKey(again);
}

void TstRegistry::handleOfDeletedKey() {
    // The handle stays open while its key is deleted through the root.
    const HKEY key = createKey(HKEY_CURRENT_USER, "A\\B");
    QCOMPARE(setValue(key, "v", REG_SZ, "1"), 0);
    QCOMPARE(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B"), 0);

    QCOMPARE(readValue(key, "v").rc, ERROR_KEY_DELETED);
    QCOMPARE(setValue(key, "v", REG_SZ, "2"), ERROR_KEY_DELETED);
    LONG rc = 0;
    // Creating a subkey under the deleted key also fails with ERROR_KEY_DELETED.
    createKey(key, "C", &rc);
    QCOMPARE(rc, ERROR_KEY_DELETED);
    // The handle can still be closed, and none of the refused calls recreated A\B.
    QCOMPARE(RegCloseKey(key), 0);
    // Nothing brought the key back.
    HKEY probe = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &probe), ERROR_FILE_NOT_FOUND);
}

// One hand-written hive in three encodings. The body covers escaped backslashes and quotes, spaces
// around "=", the @ default value, upper-case dword hex, an indented comment, a hex list continued
// onto a second line with a backslash, an empty hex list and a hex(b) value.
void TstRegistry::handEditedHive_data() {
    QTest::addColumn<QByteArray>("file");

    const QByteArray path = "%HOME%\\x";
    const QByteArray list = QByteArray("a\0b\0\0", 5);
    const QByteArray body = "; the player's preferences, edited by hand\n"
                            "\n"
                            "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                            "\"AutoPlay\"=\"1\"\n"
                            "\"UseDrive\"=\"D:\\\\\"\n"
                            "\"Quote\" = \"say \\\"hi\\\"\"\n"
                            "\"Name\"=\"M\xc3\xbcller\"\n"
                            "@=\"default text\"\n"
                            "\"Count\"=dword:0000000A\n"
                            "\n"
                            "   ; an indented comment\n"
                            "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Other]\n"
                            "\"Path\"=hex(2):@PATH@\n"
                            "\"List\"=hex(7):@LIST@\n"
                            "\"Blob\"=hex:de,ad,\\\n"
                            "  be,ef\n"
                            "\"Empty\"=hex:\n"
                            "\"Wide\"=hex(b):01,00,00,00,00,00,00,80\n";
    // Fills in the hex(2) and hex(7) data. REGEDIT4 lists the raw bytes, while version 5 lists
    // them as UTF-16LE. The path is 8 characters plus its NUL, 9 bytes, so version 5 lists 18
    // bytes; both must read back as the same 9 bytes.
    const auto make = [&](const QByteArray& header, bool utf16Strings) {
        QByteArray text = header + "\n" + body;
        text.replace("@PATH@", hexList(utf16Strings ? utf16le(path + '\0') : path + '\0'));
        text.replace("@LIST@", hexList(utf16Strings ? utf16le(list) : list));
        return text;
    };
    QTest::newRow("REGEDIT4") << make("REGEDIT4", false);
    const QByteArray v5 = make("Windows Registry Editor Version 5.00", true);
    // Version 5 text with CRLF line ends, kept in UTF-8.
    QTest::newRow("version 5, UTF-8, CRLF") << QByteArray(v5).replace("\n", "\r\n");
    // The whole CRLF text as UTF-16LE preceded by the FF FE byte order mark.
    QTest::newRow("version 5, UTF-16 as Windows saves it")
        << "\xff\xfe" + utf16le(QByteArray(v5).replace("\n", "\r\n"));
}

void TstRegistry::handEditedHive() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(userHive_, file));

    struct Expected {
        const char* key;
        const char* name;
        DWORD type;
        QByteArray data;
    };
    // Both "" and a null name must reach the @ default value. The hex(b) value has no named type
    // here and is compared as type 11 with its 8 bytes unchanged.
    const Expected expected[] = {
        {"Preferences", "AutoPlay", REG_SZ, "1"},
        {"Preferences", "UseDrive", REG_SZ, "D:\\"},
        {"Preferences", "Quote", REG_SZ, "say \"hi\""},
        {"Preferences", "Name", REG_SZ, "M\xc3\xbcller"},
        {"Preferences", "", REG_SZ, "default text"},
        {"Preferences", nullptr, REG_SZ, "default text"},
        {"Preferences", "Count", REG_DWORD, dword(10)},
        {"Other", "Path", REG_EXPAND_SZ, QByteArray("%HOME%\\x\0", 9)},
        {"Other", "List", REG_MULTI_SZ, QByteArray("a\0b\0\0", 5)},
        {"Other", "Blob", REG_BINARY, QByteArray::fromHex("deadbeef")},
        {"Other", "Empty", REG_BINARY, QByteArray()},
        {"Other", "Wide", 11, QByteArray::fromHex("0100000000000080")},
    };
    for (const Expected& e : expected) {
        // Lower case throughout, so every open also exercises case-insensitive lookup of the keys
        // written in mixed case.
        const QByteArray path = QByteArray("software\\orvane player\\") + e.key;
        HKEY key = 0;
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), 0);
        const Read r = readValue(key, e.name);
        RegCloseKey(key);
        QCOMPARE(r.rc, 0);
        QCOMPARE(r.type, e.type);
        QCOMPARE(r.data, e.data);
    }
    QVERIFY(QFileInfo::exists(userHive_)); // read, not set aside
}

// Rows each store one value of one type and read it back from the file. The 300-byte binary covers
// every byte value, since char(i) wraps after 255. The 2-byte dword must stay 2 bytes, without
// padding. The data of text values is kept exactly, including NULs, line breaks and bytes that are
// not UTF-8.
void TstRegistry::valuesSurviveTheFile_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<DWORD>("type");
    QTest::addColumn<QByteArray>("data");

    QByteArray all;
    for (int i = 0; i < 300; ++i)
        all.append(char(i));
    QTest::newRow("quotes and backslashes")
        << QByteArray("a \"b\" \\c\\") << REG_SZ << QByteArray("x \"y\" \\z\\\\");
    QTest::newRow("default value") << QByteArray() << REG_SZ << QByteArray("d");
    QTest::newRow("a value named @") << QByteArray("@") << REG_SZ << QByteArray("at");
    QTest::newRow("text with its NUL") << QByteArray("t") << REG_SZ << QByteArray("12\0", 3);
    QTest::newRow("NUL inside text") << QByteArray("t") << REG_SZ << QByteArray("1") + '\0' + "2";
    QTest::newRow("empty text") << QByteArray("t") << REG_SZ << QByteArray("");
    QTest::newRow("line breaks") << QByteArray("t") << REG_SZ << QByteArray("a\r\nb\n");
    QTest::newRow("not UTF-8") << QByteArray("t") << REG_SZ << QByteArray("\xff\xfe");
    QTest::newRow("UTF-8") << QByteArray("t") << REG_SZ << QByteArray("Gr\xc3\xbc\xc3\x9f");
    QTest::newRow("dword") << QByteArray("n") << REG_DWORD << dword(0xfffffffe);
    QTest::newRow("dword of 2 bytes") << QByteArray("n") << REG_DWORD << QByteArray("\x01\x02");
    QTest::newRow("long binary") << QByteArray("b") << REG_BINARY << all;
    QTest::newRow("expandable") << QByteArray("e") << REG_EXPAND_SZ << QByteArray("%PATH%");
    QTest::newRow("no type") << QByteArray("z") << REG_NONE << QByteArray();
    QTest::newRow("unknown type") << QByteArray("u") << DWORD(0x12345678) << QByteArray("u");
}

void TstRegistry::valuesSurviveTheFile() {
    QFETCH(QByteArray, name);
    QFETCH(DWORD, type);
    QFETCH(QByteArray, data);
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player\\Kept");
    // A null name means the default value. The read below passes constData(), which for the null
    // row is an empty name; handEditedHive shows that this reaches the same value.
    QCOMPARE(setValue(key, name.isNull() ? nullptr : name.constData(), type, data), 0);
    // A value written after the one under test must also survive, so the first value's encoding
    // cannot run into the next line.
    QCOMPARE(setValue(key, "next", REG_SZ, "after"), 0);
    RegCloseKey(key);

    // Everything checked below comes from the file, not from memory.
    rereadHives();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Kept", 0, KEY_READ, &again),
             0);
    const Read r = readValue(again, name.constData());
    QCOMPARE(r.rc, 0);
    QCOMPARE(r.type, type);
    QCOMPARE(r.data, data);
    QCOMPARE(readValue(again, "next").data, QByteArray("after"));
    RegCloseKey(again);
}

void TstRegistry::savedHiveIsPlainText() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences");
    QCOMPARE(setValue(key, "UseDrive", REG_SZ, "D:\\"), 0);
    QCOMPARE(setValue(key, "Count", REG_DWORD, dword(10)), 0);
    QCOMPARE(setValue(key, nullptr, REG_BINARY, "\x01\x02"), 0);
    RegCloseKey(key);

    // Exact layout of a save: the REGEDIT4 header, a blank line, the section, the values in the
    // order they were set, the dword as 8 lower-case hex digits, the default value as @, and a
    // blank line after the section.
    const QByteArray expected = "REGEDIT4\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                "\"UseDrive\"=\"D:\\\\\"\n"
                                "\"Count\"=dword:0000000a\n"
                                "@=hex:01,02\n"
                                "\n";
    QCOMPARE(readFile(userHive_), expected);
}

// Starts from a hand-written version 5 hive with an empty key and a value directly on the root.
// The expected tree is that file parsed, with the same two sets applied through hive::Key. The
// comparison is between parsed trees, so layout and comments are outside it.
void TstRegistry::writeKeepsEverythingElse() {
    const QByteArray original = "Windows Registry Editor Version 5.00\n"
                                "; kept by hand\n"
                                "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                "\"AutoPlay\"=\"1\"\n"
                                "\"LoopPlay\"=\"0\"\n"
                                "[HKEY_CURRENT_USER\\Software\\Elsewhere\\Deep]\n"
                                "\"Blob\"=hex:00,ff\n"
                                "[HKEY_CURRENT_USER\\Software\\Empty]\n"
                                "[HKEY_CURRENT_USER]\n"
                                "\"Top\"=dword:00000001\n";
    QVERIFY(writeFile(userHive_, original));
    std::optional<hive::Key> expected = hive::parse(original, kUserRoot);
    QVERIFY(expected);

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    // LoopPlay changes an existing value; UseDrive adds a new one.
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), 0);
    QCOMPARE(setValue(key, "UseDrive", REG_SZ, "E:\\"), 0);
    RegCloseKey(key);
    hive::Key* prefs = expected->find({"Software", "Orvane Player", "Preferences"});
    prefs->setValue("LoopPlay", REG_SZ, "1");
    prefs->setValue("UseDrive", REG_SZ, "E:\\");

    const std::optional<hive::Key> saved = hive::parse(readFile(userHive_), kUserRoot);
    QVERIFY(saved);
    QVERIFY(*saved == *expected);
}

void TstRegistry::changesByOthersAreSeen() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "mine", REG_SZ, "1"), 0);
    QCOMPARE(readValue(key, "mine").data, QByteArray("1"));

    // Another program rewrites the file in place.
    QVERIFY(writeFile(userHive_, "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"mine\"=\"2\"\n"
                                 "\"theirs\"=\"x\"\n"));
    // The same open handle sees the rewritten file, with no reopen and no rereadHives.
    QCOMPARE(readValue(key, "mine").data, QByteArray("2"));
    QCOMPARE(readValue(key, "theirs").data, QByteArray("x"));

    // A save starts from the file as it is, so their value stays.
    QVERIFY(writeFile(userHive_, "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"theirs\"=\"y\"\n"));
    QCOMPARE(setValue(key, "mine", REG_SZ, "3"), 0);
    RegCloseKey(key);
    rereadHives();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &again), 0);
    QCOMPARE(readValue(again, "theirs").data, QByteArray("y"));
    QCOMPARE(readValue(again, "mine").data, QByteArray("3"));
    RegCloseKey(again);
}

void TstRegistry::saveReplacesTheHiveWhole() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "a", REG_SZ, "first"), 0);
    const QByteArray before = readFile(userHive_);

    // A reader that has the hive open keeps seeing one whole version of it: the save
    // writes a new file and renames it over the old one instead of rewriting it in place.
    QFile reader(userHive_);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    QCOMPARE(setValue(key, "a", REG_SZ, QByteArray(500, 'x')), 0);
    RegCloseKey(key);
    QCOMPARE(reader.readAll(), before);
    QVERIFY(readFile(userHive_).contains(QByteArray(500, 'x')));

    const QStringList left = QDir(QFileInfo(userHive_).absolutePath()).entryList(QDir::Files);
    // Only the hive and its lock file remain: the save leaves no temporary file, and the lock file
    // stays after the save.
    QCOMPARE(left, QStringList({"user.reg", "user.reg.lock"}));
}

void TstRegistry::damagedHive_data() {
    QTest::addColumn<QByteArray>("file");

    // Each row breaks the hive one way. "dword too long" has 9 hex digits, and "another root" puts
    // a HKEY_LOCAL_MACHINE section in the user hive.
    const QByteArray h = "REGEDIT4\n";
    QTest::newRow("binary garbage") << QByteArray::fromHex("7f454c46020100ff") + " garbage";
    QTest::newRow("no header") << QByteArray("[HKEY_CURRENT_USER\\Software]\n\"a\"=\"b\"\n");
    QTest::newRow("unterminated text")
        << h + "[HKEY_CURRENT_USER\\Software]\n\"UseDrive\"=\"D:\\\"\n";
    QTest::newRow("bad hex") << h + "[HKEY_CURRENT_USER\\Software]\n\"x\"=hex:zz\n";
    QTest::newRow("dword too long") << h + "[HKEY_CURRENT_USER\\Software]\n\"x\"=dword:123456789\n";
    QTest::newRow("value outside a section") << h + "\"a\"=\"b\"\n";
    QTest::newRow("another root") << h + "[HKEY_LOCAL_MACHINE\\Software]\n";
    QTest::newRow("unclosed section") << h + "[HKEY_CURRENT_USER\\Software\n";
    QTest::newRow("continuation at the end")
        << h + "[HKEY_CURRENT_USER\\Software]\n\"x\"=hex:01,\\\n";
    QTest::newRow("stray text") << h + "[HKEY_CURRENT_USER\\Software]\nAutoPlay=1\n";
}

void TstRegistry::damagedHive() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(userHive_, file));
    const QDir folder(QFileInfo(userHive_).absolutePath());

    HKEY key = 0;
    // A damaged hive reads as empty, and the open reports the key as absent.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    // Exactly one copy is set aside under user.reg.corrupt- plus a suffix, holding the damaged
    // bytes unchanged.
    const QStringList aside = folder.entryList({"user.reg.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(folder.filePath(aside[0])), file);

    // The next save starts a new hive beside the damaged one.
    key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);
    // The save neither moves the set-aside copy again nor alters it.
    QCOMPARE(folder.entryList({"user.reg.corrupt-*"}, QDir::Files), aside);
    QCOMPARE(readFile(folder.filePath(aside[0])), file);
    rereadHives();
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player", 0, KEY_READ, &key), 0);
    QCOMPARE(readValue(key, "AutoPlay").data, QByteArray("1"));
    RegCloseKey(key);

    // A second damaged hive goes aside too, next to the first.
    QVERIFY(writeFile(userHive_, file));
    // The same damage a second time produces a second set-aside file with another name, so the
    // first copy is not overwritten.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    QCOMPARE(folder.entryList({"user.reg.corrupt-*"}, QDir::Files).size(), 2);
}

// The damaged system hive also reads as empty, but unlike the user hive it is neither renamed nor
// rewritten: the folder still holds only system.reg.
void TstRegistry::damagedSystemHiveIsLeftAlone() {
    const QByteArray garbage = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n\"x\"=hex:zz\n";
    QVERIFY(writeFile(systemHive_, garbage));
    const QDir folder(QFileInfo(systemHive_).absolutePath());
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key),
             ERROR_FILE_NOT_FOUND);
    QCOMPARE(readFile(systemHive_), garbage);
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"system.reg"}));
}

void TstRegistry::systemHiveIsReadOnly_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("open for writing") << 0;
    QTest::newRow("create a key") << 1;
    QTest::newRow("set on the root") << 2;
    QTest::newRow("set through a read handle") << 3;
    QTest::newRow("delete a value") << 4;
    QTest::newRow("delete a key") << 5;
}

// Each row attempts one write on HKEY_LOCAL_MACHINE and must get ERROR_ACCESS_DENIED. Unchanged
// bytes, stamp and folder listing show that no save, lock file or temporary file was made beside
// the system hive. Rows 2 and 4 act on the root handle itself.
void TstRegistry::systemHiveIsReadOnly() {
    QFETCH(int, op);
    const QByteArray before = readFile(systemHive_);
    const Stamp stamp = stampOf(systemHive_);

    HKEY key = 0;
    LONG rc = 0;
    switch (op) {
    case 0:
        rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, 0x3F, &key);
        break;
    case 1:
        createKey(HKEY_LOCAL_MACHINE, "Software\\New", &rc);
        break;
    case 2:
        rc = setValue(HKEY_LOCAL_MACHINE, "v", REG_SZ, "x");
        break;
    case 3:
        QCOMPARE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, KEY_READ, &key), 0);
        rc = setValue(key, "v", REG_SZ, "x");
        RegCloseKey(key);
        break;
    case 4:
        rc = RegDeleteValueA(HKEY_LOCAL_MACHINE, "v");
        break;
    case 5:
        rc = RegDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\Test");
        break;
    }
    QCOMPARE(rc, ERROR_ACCESS_DENIED);
    QCOMPARE(readFile(systemHive_), before);
    QVERIFY(stampOf(systemHive_) == stamp);
    const QDir folder(QFileInfo(systemHive_).absolutePath());
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"system.reg"}));
}

void TstRegistry::defaultHivePaths_data() {
    QTest::addColumn<QByteArray>("xdgConfigHome"); // relative to the test folder
    QTest::addColumn<QString>("expected");

    // defaultHivePaths prefixes "/xdg" with the test folder to make it absolute. The relative
    // "xdg" is passed as it is and must be ignored in favour of HOME/.config.
    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/xdg") << "xdg/orvane-player/user.reg";
    QTest::newRow("unset") << QByteArray() << "home/.config/orvane-player/user.reg";
    QTest::newRow("relative is ignored")
        << QByteArray("xdg") << "home/.config/orvane-player/user.reg";
}

void TstRegistry::defaultHivePaths() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);
    const QByteArray home = dir_->filePath("home").toLocal8Bit();
    QByteArray xdg = xdgConfigHome;
    if (xdg.startsWith('/')) xdg = dir_->path().toLocal8Bit() + xdg;
    // hadXdg tells an unset variable from an empty one, so the guard restores exactly what was
    // there. The guard also runs when a failed check returns early.
    const QByteArray oldHome = qgetenv("HOME"), oldXdg = qgetenv("XDG_CONFIG_HOME");
    const bool hadXdg = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        if (hadXdg)
            qputenv("XDG_CONFIG_HOME", oldXdg);
        else
            qunsetenv("XDG_CONFIG_HOME");
    });
    qputenv("HOME", home);
    if (xdg.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
    // Chooses the paths from HOME and XDG_CONFIG_HOME as they are set at this moment.
    useDefaultHivePaths();

    const QString hive = dir_->filePath(expected);
    QCOMPARE(userHivePath(), hive);
    // The system hive path does not depend on the environment.
    QCOMPARE(systemHivePath(), QStringLiteral("/etc/orvane-player/system.reg"));
    HKEY key = 0;
    // The same open code as for any absent key. Reading does not even create the hive's folder.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), 2);
    QVERIFY(!QFileInfo::exists(QFileInfo(hive).absolutePath())); // reading creates nothing

    // The first save creates the missing folders and the file.
    key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);
    QVERIFY(readFile(hive).contains("\"AutoPlay\"=\"1\""));
}

void TstRegistry::twoProcessesLoseNothing() {
    QProcess writers[2];
    const QByteArray prefixes[2] = {"first-", "second-"};
    for (int i = 0; i < 2; ++i) {
        // The children's error output goes straight to the test's own, while their standard output
        // stays unread.
        writers[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Starts this same executable with --race-writer, which main handles before any test
        // setup.
        writers[i].start(QCoreApplication::applicationFilePath(),
                         {"--race-writer", userHive_, QString::fromLatin1(prefixes[i])});
        QVERIFY(writers[i].waitForStarted());
    }
    // Start both before waiting on either: a QProcess only sends what it is given while
    // one waits on it.
    for (QProcess& w : writers) {
        // One byte releases each writer's fread. Closing the channel afterwards gives it end of
        // input.
        w.write("g");
        QVERIFY(w.waitForBytesWritten());
        w.closeWriteChannel();
    }
    for (QProcess& w : writers) {
        // Two minutes for 50 saves each, since each save has to wait for the lock while the other
        // process saves.
        QVERIFY(w.waitForFinished(120000));
        QCOMPARE(w.exitStatus(), QProcess::NormalExit);
        QCOMPARE(w.exitCode(), 0);
    }

    rereadHives();
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, kRaceKey, 0, KEY_READ, &key), 0);
    for (const QByteArray& prefix : prefixes) {
        for (int i = 0; i < kRaceValues; ++i) {
            const QByteArray name = prefix + QByteArray::number(i);
            QCOMPARE(readValue(key, name.constData()).data, "value of " + name);
        }
    }
    RegCloseKey(key);
    // The parsed file holds exactly 100 values under the race key, so neither process's saves
    // dropped the other's values or added extra ones.
    const auto saved = hive::parse(readFile(userHive_), kUserRoot);
    QVERIFY(saved);
    QCOMPARE(saved->find(QByteArray(kRaceKey).split('\\'))->values().size(),
             std::size_t(2 * kRaceValues));
}

void TstRegistry::savesGoWhereTheLinksLead_data() {
    QTest::addColumn<int>("links"); // between the hive's path and the file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<int>("expected");

    // links counts the links between the hive path and the real file; 0 puts the real file at the
    // hive path. The result code is kept as int.
    QTest::newRow("link to a file") << 1 << false << int(ERROR_SUCCESS);
    QTest::newRow("chain of two links") << 2 << false << int(ERROR_SUCCESS);
    QTest::newRow("read-only file") << 0 << true << int(ERROR_ACCESS_DENIED);
    QTest::newRow("link to a read-only file") << 1 << true << int(ERROR_ACCESS_DENIED);
}

void TstRegistry::savesGoWhereTheLinksLead() {
    QFETCH(int, links);
    QFETCH(bool, readOnly);
    QFETCH(int, expected);
    // The file lives elsewhere, as dotfile managers keep it; links lead to it.
    const QString file =
        links == 0 ? userHive_ : dir_->filePath(QStringLiteral("dotfiles/user.reg"));
    const QString middle = dir_->filePath(QStringLiteral("links/user.reg"));
    QVERIFY(writeFile(file,
                      "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                      "\"AutoPlay\"=\"0\"\n"));
    if (links == 1) QVERIFY(makeLink(file, userHive_));
    if (links == 2) QVERIFY(makeLink(file, middle) && makeLink(middle, userHive_));
    // Leaves read permission only for owner and group, so the file cannot be written.
    if (readOnly) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup));
    const QByteArray before = readFile(file);
    const Stamp stamp = stampOf(file);
    const mode_t permissions = permissionsOf(file);
    // Empty when links is 0, since userHive_ is then a regular file.
    const QByteArray firstLink = linkText(userHive_);

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    QCOMPARE(readValue(key, "AutoPlay").data, QByteArray("0"));
    // The read works either way; the set is denied when the real file is read-only.
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), expected);
    RegCloseKey(key);

    // Every link stays a link to where it led.
    QCOMPARE(linkText(userHive_), firstLink);
    if (links == 2) QCOMPARE(linkText(middle), QFile::encodeName(file));
    // The real file is still a regular file with the permissions it had, on success and on denial
    // alike.
    QCOMPARE(kindAt(file), mode_t(S_IFREG));
    QCOMPARE(permissionsOf(file), permissions);
    if (expected == ERROR_SUCCESS) {
        const QByteArray after = readFile(file);
        QVERIFY(after.contains("\"AutoPlay\"=\"0\""));
        QVERIFY(after.contains("\"LoopPlay\"=\"1\""));
    } else {
        // On denial not even the stamp of the real file changed.
        QCOMPARE(readFile(file), before);
        QVERIFY(stampOf(file) == stamp);
    }
    // No *.tmp-* file is left in any of the three folders. A folder that was never made lists as
    // empty.
    for (const QString& path : {userHive_, file, middle}) {
        const QStringList left = QDir(QFileInfo(path).absolutePath())
                                     .entryList({QStringLiteral("*.tmp-*")}, QDir::Files);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
}

// Each row puts something other than a regular file at the hive path, either directly or behind a
// link.
void TstRegistry::noRegularFileIsEverTouched_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link to fifo";
    QTest::newRow("link to a device") << "link to device";
    QTest::newRow("folder") << "folder";
    QTest::newRow("dangling link") << "dangling link";
}

void TstRegistry::noRegularFileIsEverTouched() {
    QFETCH(QString, kind);
    const QString elsewhere = dir_->filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(elsewhere));
    QVERIFY(QDir().mkpath(QFileInfo(userHive_).absolutePath()));
    // Creates a FIFO, which blocks a reader that opens it until a writer appears.
    const auto fifo = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    QString target; // what the link leads to
    if (kind == QLatin1String("fifo")) {
        QVERIFY(fifo(userHive_));
    } else if (kind == QLatin1String("link to fifo")) {
        target = elsewhere + QStringLiteral("/pipe");
        QVERIFY(fifo(target));
    } else if (kind == QLatin1String("link to device")) {
        // A device like /dev/null of our own: a test gone wrong must not replace the real
        // one, which root could.
        target = elsewhere + QStringLiteral("/null");
        // Major 1, minor 3 with mode 0666. If this fails and the test runs as root, it skips.
        // Otherwise it links to the system /dev/null, which a non-root process cannot replace.
        if (::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            if (::geteuid() == 0) QSKIP("no device node can be made here");
            target = QStringLiteral("/dev/null"); // which we cannot replace
        }
    } else if (kind == QLatin1String("folder")) {
        // A folder stands where the hive file would be.
        QVERIFY(QDir().mkpath(userHive_));
    } else {
        // The link target is never created, so the link dangles.
        target = elsewhere + QStringLiteral("/missing.reg");
    }
    if (!target.isEmpty()) QVERIFY(makeLink(target, userHive_));
    const mode_t hiveKind = kindAt(userHive_);
    const mode_t targetKind = target.isEmpty() ? 0 : kindAt(target);
    // System entries are included so FIFOs and device nodes show in the listing.
    const QStringList elsewhereBefore = QDir(elsewhere).entryList(QDir::AllEntries | QDir::System);

    // In a process of its own: a read that hangs must not hang the test.
    QProcess child;
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // The child runs useHive on this path and prints its two result codes.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--use-hive"), userHive_});
    QVERIFY(child.waitForStarted());
    // Twenty seconds; a child still running is killed and reaped before the test fails.
    const bool finished = child.waitForFinished(20000);
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY2(finished, "reading or writing the hive hung");
    // The open and create codes must be exactly those in "2 5"; the open code is the one
    // defaultHivePaths expects for a hive that does not exist yet.
    QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("2 5"));

    // The entry at the hive path is still of the same kind, any link still holds its target text,
    // and the target is unchanged in kind.
    QCOMPARE(kindAt(userHive_), hiveKind);
    if (!target.isEmpty()) {
        QCOMPARE(linkText(userHive_), QFile::encodeName(target));
        QCOMPARE(kindAt(target), targetKind);
    }
    QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::System), elsewhereBefore);
    QStringList beside = QDir(QFileInfo(userHive_).absolutePath())
                             .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    // A lock file may appear beside the hive; anything else, such as a temporary file or a
    // set-aside copy, fails the comparison.
    beside.removeAll(QStringLiteral("user.reg.lock"));
    QCOMPARE(beside, QStringList{QStringLiteral("user.reg")});
}

void TstRegistry::deepHiveIsSaved() {
    // Keys nested far deeper than a recursion over them could go, a value at the bottom.
    constexpr int kDepth = 100000;
    // A single section header 100000 levels deep, "HKEY_CURRENT_USER\k\k...", with one value at
    // the bottom.
    QByteArray deep = kUserRoot;
    for (int i = 0; i < kDepth; ++i)
        deep += "\\k";
    QVERIFY(writeFile(userHive_, "REGEDIT4\n\n[" + deep +
                                     "]\n\"bottom\"=\"kept\"\n\n"
                                     "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                     "\"AutoPlay\"=\"0\"\n"));

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    // A save with this depth in the file must complete and keep the deep key.
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);

    const std::optional<hive::Key> saved = hive::parse(readFile(userHive_), kUserRoot);
    QVERIFY(saved);
    // The path is 100000 copies of "k", matching the header written above.
    const hive::Key* bottom = saved->find(QByteArrayList(kDepth, QByteArray("k")));
    QVERIFY(bottom && bottom->value("bottom"));
    QCOMPARE(bottom->value("bottom")->data, QByteArray("kept"));
    const hive::Key* prefs = saved->find({"Software", "Orvane Player", "Preferences"});
    QVERIFY(prefs && prefs->value("AutoPlay") && prefs->value("LoopPlay"));
    QCOMPARE(prefs->value("AutoPlay")->data, QByteArray("0"));
    QCOMPARE(prefs->value("LoopPlay")->data, QByteArray("1"));
    // Writing the parsed tree gives the saved bytes back exactly, so the save produced what
    // hive::write produces.
    QCOMPARE(hive::write(*saved, kUserRoot), readFile(userHive_));
}

void TstRegistry::heldLockIsWaitedForAWhile_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("good hive") << QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"v\"=\"old\"\n");
    // Set aside only under the lock: read while another holds it, it stays in place.
    QTest::newRow("damaged hive") << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"v\"=hex:zz\n");
}

void TstRegistry::heldLockIsWaitedForAWhile() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(userHive_, file));
    const QDir folder(QFileInfo(userHive_).absolutePath());
    // Holds the lock file beside the hive, the same name saveReplacesTheHiveWhole finds after a
    // save.
    HeldLock lock(userHive_ + QStringLiteral(".lock"));
    QVERIFY(lock.held());

    QElapsedTimer waited;
    waited.start();
    HKEY key = 0;
    // The result of the read is not checked. The read only has to run while the lock is held, and
    // the timer covers it.
    RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &key);
    RegCloseKey(key);
    LONG rc = 0;
    createKey(HKEY_CURRENT_USER, "K\\New", &rc);
    // The save gives up with ERROR_LOCK_VIOLATION instead of waiting. Together with the read, it
    // must take under 10 s.
    QCOMPARE(rc, ERROR_LOCK_VIOLATION);
    QVERIFY2(waited.elapsed() < 10000, "the lock was waited for as long as it was held");
    // While the lock is held the file stays as written and no copy is set aside, damaged or not.
    QCOMPARE(readFile(userHive_), file);
    QVERIFY(folder.entryList({QStringLiteral("user.reg.corrupt-*")}, QDir::Files).isEmpty());

    lock.release();
    // With the lock released, the same create succeeds; the damaged row now gets its set-aside
    // copy.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "K\\New", &rc));
    QCOMPARE(rc, ERROR_SUCCESS);
    const QStringList aside = folder.entryList({QStringLiteral("user.reg.corrupt-*")}, QDir::Files);
    // Damage is judged by hive::parse, so the expectation follows the row's contents rather than
    // its name.
    const bool damaged = !hive::parse(file, kUserRoot);
    QCOMPARE(aside.size(), damaged ? 1 : 0);
    if (damaged) QCOMPARE(readFile(folder.filePath(aside[0])), file);
    rereadHives();
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K\\New", 0, KEY_READ, &key), 0);
    RegCloseKey(key);
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &key), 0);
    // After a damaged hive the save started from an empty one, so "v" is gone and reads as empty
    // data.
    QCOMPARE(readValue(key, "v").data, damaged ? QByteArray() : QByteArray("old"));
    RegCloseKey(key);
}

int main(int argc, char** argv) {
    // Helper modes are checked before QCoreApplication and QTest run. The children execute only
    // useHive or raceWriter, and the exact argument counts keep ordinary test runs out of them.
    if (argc == 3 && qstrcmp(argv[1], "--use-hive") == 0)
        return useHive(QString::fromLocal8Bit(argv[2]));
    if (argc == 4 && qstrcmp(argv[1], "--race-writer") == 0)
        return raceWriter(QString::fromLocal8Bit(argv[2]), argv[3]);
    QCoreApplication app(argc, argv);
    TstRegistry test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_registry.moc"
