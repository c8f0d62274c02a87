/*
 * Checks the registry calls of winreg against a temporary hive that init sets up before every test
 * function and data row and cleanup takes down after it, so no row sees another's keys. Each test
 * makes keys and values through the calls or the createKey and setValue helpers, then reads them
 * back through fresh handles. Some reads come after hive_.reread(), so they see what the hive
 * holds once read again, and some look into the user hive's file itself. Expected return codes are
 * Win32's, written by name or as bare numbers: 0 success, 2 not found, 5 access denied, 87 invalid
 * parameter, 161 bad path name and 234 more data.
 */
#include "RegistryCalls.h"
#include "TempHive.h"

#include <QtTest>

using namespace winreg;

// The registry calls: keys, values, names, buffers, rights and handles.
class TstRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A failed setup stops the test before any registry call is made.
    void init() { QVERIFY(hive_.setUp()); }
    void cleanup() { hive_.tearDown(); }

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

private:
    // The hive under test; hive_.user() is the path of the user hive's file, which several tests
    // read directly.
    TempHive hive_;
};

// 0x3F is the six specific key rights together, from query value to create link; the disposition
// tells a key made new from one merely opened.
void TstRegistry::createMakesMissingParents() {
    HKEY key = 0;
    DWORD disposition = 0;
    QCOMPARE(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B\\C", 0, nullptr, 0, 0x3F, nullptr, &key,
                             &disposition),
             ERROR_SUCCESS);
    QCOMPARE(disposition, REG_CREATED_NEW_KEY);
    QVERIFY(key != 0);
    QCOMPARE(RegCloseKey(key), ERROR_SUCCESS);
    // Creating a key is enough to write the user hive's file.
    QVERIFY(QFileInfo::exists(hive_.user()));

    // Each level in between was made, not only the last one named.
    for (const char* path : {"A", "A\\B", "A\\B\\C"}) {
        HKEY k = 0;
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_READ, &k), ERROR_SUCCESS);
        RegCloseKey(k);
    }

    // Opening an existing key this way changes nothing, not even the file.
    const QByteArray before = readFile(hive_.user());
    // The file's stamp is compared as well as its bytes, so rewriting the same contents would
    // still fail the check.
    const Stamp stamp = stampOf(hive_.user());
    QCOMPARE(RegCreateKeyExA(HKEY_CURRENT_USER, "A\\B", 0, nullptr, 0, 0x3F, nullptr, &key,
                             &disposition),
             ERROR_SUCCESS);
    QCOMPARE(disposition, REG_OPENED_EXISTING_KEY);
    RegCloseKey(key);
    QCOMPARE(readFile(hive_.user()), before);
    QVERIFY(stampOf(hive_.user()) == stamp);
}

void TstRegistry::pathRules_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<LONG>("openRc");
    QTest::addColumn<LONG>("createRc");

    QTest::newRow("existing") << QByteArray("Software\\Test") << 0 << 0;
    QTest::newRow("trailing backslash") << QByteArray("Software\\Test\\") << 0 << 0;
    // Open answers 2 for a missing key or a missing parent, while create makes both.
    QTest::newRow("missing") << QByteArray("Software\\Nope") << 2 << 0;
    QTest::newRow("missing parent") << QByteArray("Nope\\Test") << 2 << 0;
    // An empty name, at the start of a path or between two backslashes, is refused with 161 by
    // both calls.
    QTest::newRow("leading backslash") << QByteArray("\\Software\\Test") << 161 << 161;
    QTest::newRow("empty name inside") << QByteArray("Software\\\\Test") << 161 << 161;
    // With a line break, open just finds no such key (2), but create refuses to make a name
    // holding one (87).
    QTest::newRow("line break in name") << QByteArray("Software\\a\nb") << 2 << 87;
}

void TstRegistry::pathRules() {
    QFETCH(QByteArray, path);
    QFETCH(LONG, openRc);
    QFETCH(LONG, createRc);
    // Every row starts with Software\Test existing; its handle is closed at once.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "Software\\Test"));

    // Starts non-zero so that the next check proves a failed open writes 0 into it.
    HKEY key = 0x55;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), openRc);
    QCOMPARE(key != 0, openRc == 0);
    RegCloseKey(key);
    LONG rc = 0;
    RegCloseKey(createKey(HKEY_CURRENT_USER, path.constData(), &rc));
    QCOMPARE(rc, createRc);
    // A create that succeeded must leave a key that open can then find.
    if (createRc == 0) {
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), 0);
        RegCloseKey(key);
    }
}

void TstRegistry::namesIgnoreAsciiCase() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "0"), 0);
    // This name differs only in ASCII case, so it sets the same value, "1" over "0".
    QCOMPARE(setValue(key, "autoplay", REG_SZ, "1"), 0);
    QCOMPARE(setValue(key, "\xc3\x84", REG_SZ, "upper"), 0); // Ä
    QCOMPARE(setValue(key, "\xc3\xa4", REG_SZ, "lower"), 0); // ä: not an ASCII letter
    RegCloseKey(key);

    // The reads below run on the hive as read again.
    hive_.reread();
    HKEY other = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\orvane PLAYER", 0, KEY_READ, &other), 0);
    QCOMPARE(readValue(other, "AUTOPLAY").data, QByteArray("1"));
    // Each of the two non-ASCII names reads back its own data.
    QCOMPARE(readValue(other, "\xc3\x84").data, QByteArray("upper"));
    QCOMPARE(readValue(other, "\xc3\xa4").data, QByteArray("lower"));
    RegCloseKey(other);
    // One value, under the name it was first given.
    const QByteArray file = readFile(hive_.user());
    // The pattern drops the first letter but keeps the capital P, so it counts entries spelt
    // AutoPlay.
    QCOMPARE(file.count("utoPlay\"="), 1);
    QVERIFY(file.contains("\"AutoPlay\"=\"1\""));
    // The key keeps the spelling it was created with, not the upper case used to open it.
    QVERIFY(!file.contains("[HKEY_CURRENT_USER\\SOFTWARE"));
}

void TstRegistry::queryBuffer_data() {
    QTest::addColumn<bool>("withBuffer");
    QTest::addColumn<DWORD>("bufferSize");
    QTest::addColumn<LONG>("rc");
    QTest::addColumn<DWORD>("reportedSize");
    QTest::addColumn<QByteArray>("bufferAfter");

    // With no buffer the call succeeds and only reports the size: 5, the letters of "hello" with
    // no terminator.
    QTest::newRow("no buffer: size only") << false << 0u << 0 << 5u << QByteArray();
    // Five bytes are written; the three dots after them show nothing past the data is touched.
    QTest::newRow("exact buffer") << true << 5u << 0 << 5u << QByteArray("hello...");
    QTest::newRow("larger buffer") << true << 8u << 0 << 5u << QByteArray("hello...");
    // One byte short, or a buffer with size 0: both answer 234 and still report the 5 bytes
    // needed.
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

    // Eight dots, so the bytes the call leaves alone stay visible as dots.
    QByteArray buffer(8, '.');
    DWORD type = 0;
    // In: the room in the buffer; out: the size of the data.
    DWORD size = bufferSize;
    QCOMPARE(RegQueryValueExA(
                 key, "v", nullptr, &type,
                 withBuffer ? reinterpret_cast<unsigned char*>(buffer.data()) : nullptr, &size),
             rc);
    QCOMPARE(size, reportedSize);
    // The type comes back whatever the buffer, even when the call answers 234.
    QCOMPARE(type, REG_EXPAND_SZ);
    // An empty expectation skips the buffer check, as in the rows where the call fails or gets no
    // buffer.
    if (!bufferAfter.isEmpty()) QCOMPARE(buffer, bufferAfter);
    RegCloseKey(key);
}

// Carried through the data table as int and turned back into Op at the switch in rights().
enum class Op { None, Query, Set, DeleteValue };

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
    // KEY_READ opens and reads, but setting or deleting a value through it is refused with 5.
    QTest::newRow("KEY_READ cannot set") << cu << KEY_READ << 0 << set << 5;
    QTest::newRow("KEY_READ cannot delete a value") << cu << KEY_READ << 0 << del << 5;
    QTest::newRow("0x3F queries") << cu << REGSAM(0x3F) << 0 << query << 0;
    QTest::newRow("0x3F sets") << cu << REGSAM(0x3F) << 0 << set << 0;
    QTest::newRow("0x3F deletes a value") << cu << REGSAM(0x3F) << 0 << del << 0;
    // Rights are checked per operation: set value alone cannot query, and query value alone cannot
    // set.
    QTest::newRow("set right alone cannot query") << cu << KEY_SET_VALUE << 0 << query << 5;
    QTest::newRow("query right alone cannot set") << cu << KEY_QUERY_VALUE << 0 << set << 5;
    // A zero mask still opens the key; only the first operation is refused.
    QTest::newRow("no rights") << cu << REGSAM(0) << 0 << query << 5;
    QTest::newRow("generic read queries") << cu << GENERIC_READ << 0 << query << 0;
    QTest::newRow("generic write sets") << cu << GENERIC_WRITE << 0 << set << 0;
    QTest::newRow("system: KEY_READ queries") << lm << KEY_READ << 0 << query << 0;
    // Under HKEY_LOCAL_MACHINE a write right refuses the open itself; the op and opRc of 0 in
    // these rows are never reached.
    QTest::newRow("system: 0x3F is denied") << lm << REGSAM(0x3F) << 5 << 0 << 0;
    QTest::newRow("system: set right is denied") << lm << KEY_SET_VALUE << 5 << 0 << 0;
    // MAXIMUM_ALLOWED opens the system key but grants reading only, so setting is refused.
    QTest::newRow("system: maximum allowed reads only") << lm << MAXIMUM_ALLOWED << 0 << set << 5;
}

void TstRegistry::rights() {
    QFETCH(HKEY, root);
    QFETCH(REGSAM, mask);
    QFETCH(LONG, openRc);
    QFETCH(int, op);
    QFETCH(LONG, opRc);
    // Every row first stores v under the user's Software\Test; the system rows open the same path
    // under their own root.
    const HKEY made = createKey(HKEY_CURRENT_USER, "Software\\Test");
    QCOMPARE(setValue(made, "v", REG_SZ, "user"), 0);
    RegCloseKey(made);

    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(root, "Software\\Test", 0, mask, &key), openRc);
    // A refused open must leave the handle 0, and nothing further is tried.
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
    // The handle closes with 0 whatever the operation returned.
    QCOMPARE(RegCloseKey(key), 0);
}

void TstRegistry::badHandles_data() {
    QTest::addColumn<int>("kind");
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
        // A value that no open returned.
        key = 0x4321;
        break;
    case 2:
        // A real handle, closed before it is used.
        key = createKey(HKEY_CURRENT_USER, "K");
        QCOMPARE(RegCloseKey(key), 0);
        break;
    case 3:
        // A predefined root that these calls do not serve.
        key = HKEY_USERS;
        break;
    }
    HKEY sub = 0;
    // Every call on the bad handle answers ERROR_INVALID_HANDLE, opening with an empty path among
    // them.
    QCOMPARE(RegOpenKeyExA(key, "", 0, KEY_READ, &sub), ERROR_INVALID_HANDLE);
    QCOMPARE(readValue(key, "v").rc, ERROR_INVALID_HANDLE);
    QCOMPARE(setValue(key, "v", REG_SZ, "x"), ERROR_INVALID_HANDLE);
    QCOMPARE(RegDeleteValueA(key, "v"), ERROR_INVALID_HANDLE);
    // Closing is checked only for the handles that are not a root.
    if (kind != 3) QCOMPARE(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

void TstRegistry::deleteKey_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<LONG>("rc");
    QTest::addColumn<bool>("gone");

    QTest::newRow("leaf") << QByteArray("A\\B\\Leaf") << 0 << true;
    // Key names match in any ASCII case, as value names do.
    QTest::newRow("other letter case") << QByteArray("a\\b\\LEAF") << 0 << true;
    // A\B still holds Leaf and Other, so deleting it is refused with 5 and Leaf survives.
    QTest::newRow("with subkeys") << QByteArray("A\\B") << 5 << false;
    QTest::newRow("missing") << QByteArray("A\\Nope") << 2 << false;
    // An empty path names the root itself, which cannot be deleted.
    QTest::newRow("root") << QByteArray("") << 5 << false;
}

void TstRegistry::deleteKey() {
    QFETCH(QByteArray, path);
    QFETCH(LONG, rc);
    QFETCH(bool, gone);
    // Leaf is the target in most rows; its sibling Other must outlast every row.
    RegCloseKey(createKey(HKEY_CURRENT_USER, "A\\B\\Leaf"));
    RegCloseKey(createKey(HKEY_CURRENT_USER, "A\\B\\Other"));

    QCOMPARE(RegDeleteKeyA(HKEY_CURRENT_USER, path.constData()), rc);
    // The outcome is checked on the hive as read again.
    hive_.reread();
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B\\Leaf", 0, KEY_READ, &key),
             gone ? ERROR_FILE_NOT_FOUND : ERROR_SUCCESS);
    RegCloseKey(key);
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B\\Other", 0, KEY_READ, &key), 0);
    RegCloseKey(key);
}

void TstRegistry::deleteValue() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "K");
    QCOMPARE(setValue(key, "a", REG_SZ, "1"), 0);
    QCOMPARE(setValue(key, "b", REG_SZ, "2"), 0);
    // Deleting "A" removes "a", since value names ignore ASCII case.
    QCOMPARE(RegDeleteValueA(key, "A"), 0);
    // A second delete finds nothing and answers 2.
    QCOMPARE(RegDeleteValueA(key, "a"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);

    hive_.reread();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "K", 0, KEY_READ, &again), 0);
    QCOMPARE(readValue(again, "a").rc, ERROR_FILE_NOT_FOUND);
    // The other value is untouched.
    QCOMPARE(readValue(again, "b").data, QByteArray("2"));
    RegCloseKey(again);
}

// The handle outlives its key: every use of it answers ERROR_KEY_DELETED, yet closing it still
// succeeds.
void TstRegistry::handleOfDeletedKey() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "A\\B");
    QCOMPARE(setValue(key, "v", REG_SZ, "1"), 0);
    QCOMPARE(RegDeleteKeyA(HKEY_CURRENT_USER, "A\\B"), 0);

    QCOMPARE(readValue(key, "v").rc, ERROR_KEY_DELETED);
    QCOMPARE(setValue(key, "v", REG_SZ, "2"), ERROR_KEY_DELETED);
    LONG rc = 0;
    // Making a subkey through the handle of the deleted key is refused as well.
    createKey(key, "C", &rc);
    QCOMPARE(rc, ERROR_KEY_DELETED);
    QCOMPARE(RegCloseKey(key), 0);
    // Nothing brought the key back.
    HKEY probe = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &probe), ERROR_FILE_NOT_FOUND);
}

// Runs on a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TstRegistry)

#include "tst_registry.moc"
