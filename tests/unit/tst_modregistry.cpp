/*
 * Tests the modRegistry helpers that read, write, create and remove registry values and keys,
 * against a user hive and a system hive in temporary files that TempHive sets up before each test
 * and removes after it. Values are planted and inspected with the raw winreg calls through
 * storeRaw and readRaw, so each helper's conversion between stored bytes and RegValue or QString
 * is checked on its own. The system hive holds Software\Tools with one Path value, and every
 * attempt to change it must fail and leave its file unchanged. Return codes are compared as plain
 * numbers taken from each case.
 */
#include "TempHive.h"
#include "registry/Registry.h"
#include "settings/modRegistry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace modRegistry;
using winreg::DWORD;
using winreg::REG_BINARY;
using winreg::REG_EXPAND_SZ;

namespace modRegistry {
// QTest finds this overload through RegValue's namespace for failure messages; it prints the kind
// and the text with each NUL shown as \0, so text "ab" plus a NUL prints as text ab\0.
char* toString(const RegValue& v) {
    const QString kind = v.isEmpty() ? "empty" : v.isText() ? "text" : "number";
    return QTest::toString(kind + ' ' + v.toText().replace(QChar(u'\0'), QStringLiteral("\\0")));
}
} // namespace modRegistry

// Lets RegValue serve as a column type in addColumn and QFETCH.
Q_DECLARE_METATYPE(modRegistry::RegValue)

namespace {

const char* const kKey = "Software\\Orvane Player\\Preferences";

// Four little-endian bytes, as a REG_DWORD is stored: -25 gives E7 FF FF FF.
QByteArray dword(qint32 n) {
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
}

// Stores a value with the platform calls themselves, whatever its type and bytes.
void storeRaw(const char* name, DWORD type, const QByteArray& data) {
    HKEY key = 0;
    QCOMPARE(winreg::RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, 0, 0x3F, nullptr, &key,
                                     nullptr),
             0);
    QCOMPARE(winreg::RegSetValueExA(key, name, 0, type,
                                    reinterpret_cast<const unsigned char*>(data.data()),
                                    DWORD(data.size())),
             0);
    winreg::RegCloseKey(key);
}

// What one read of a value gave: the query's code, the stored type and the bytes.
struct Raw {
    long rc = 0;
    DWORD type = 0;
    QByteArray data;
};

// Asks once with no buffer to learn the type and the size, then again into a buffer of exactly
// that size; when the first call fails, data stays empty and rc keeps its code.
Raw readRaw(const char* name) {
    Raw r;
    HKEY key = 0;
    winreg::RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, winreg::KEY_READ, &key);
    DWORD size = 0;
    r.rc = winreg::RegQueryValueExA(key, name, nullptr, &r.type, nullptr, &size);
    if (r.rc == 0) {
        r.data = QByteArray(qsizetype(size), '\0');
        r.rc = winreg::RegQueryValueExA(key, name, nullptr, nullptr,
                                        reinterpret_cast<unsigned char*>(r.data.data()), &size);
    }
    winreg::RegCloseKey(key);
    return r;
}

} // namespace

// Checks each modRegistry helper, mostly through data rows, against values planted or read with
// the raw calls.
class TstModRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void readRegString_data();
    void readRegString();
    void readWhereNothingIs_data();
    void readWhereNothingIs();
    void queryRegValue_data();
    void queryRegValue();
    void writeRegValue_data();
    void writeRegValue();
    void writeNeedsAnExistingKey();
    void ensureLeavesAnExistingKeyAlone();
    void systemHiveIsReadOnly();
    void removeRegValue_data();
    void removeRegValue();
    void removeRegKey_data();
    void removeRegKey();
    void preferencesInTheHiveFile();

private:
    // Made anew for each test by init and removed by cleanup.
    TempHive hive_;
};

void TstModRegistry::init() {
    // The doubled backslashes in this file text read as single ones, so Path holds
    // C:\Tools\info.exe; the two hives sit in separate subdirectories.
    QVERIFY(hive_.setUp("REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Tools]\n"
                        "\"Path\"=\"C:\\\\Tools\\\\info.exe\"\n",
                        QStringLiteral("user/user.reg"), QStringLiteral("system/system.reg")));
}

void TstModRegistry::cleanup() {
    hive_.tearDown();
}

void TstModRegistry::readRegString_data() {
    QTest::addColumn<DWORD>("type");
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");

    const DWORD sz = REG_SZ, num = REG_DWORD;
    QTest::newRow("text with its terminating NUL") << sz << QByteArray("12\0", 3) << "12";
    QTest::newRow("text without one") << sz << QByteArray("12") << "12";
    // Every NUL is dropped, not only the last one, so "1", NUL, "2" reads as 12.
    QTest::newRow("NUL between two digits") << sz << QByteArray("1") + '\0' + "2"
                                            << "12";
    QTest::newRow("nothing but NULs") << sz << QByteArray("\0\0", 2) << "";
    QTest::newRow("empty text") << sz << QByteArray("") << "";
    QTest::newRow("drive root") << sz << QByteArray("D:\\") << "D:\\";
    QTest::newRow("UTF-8 text") << sz << QByteArray("Gr\xc3\xbc\xc3\x9f") << "Grüß";
    // A file name's bytes that are not UTF-8 are kept, each as its own escape unit.
    QTest::newRow("path not valid UTF-8")
        << sz << QByteArray("/m/Cl\xffip-\xc3.cue")
        << QStringLiteral("/m/Cl") + QChar(0xDCFF) + QStringLiteral("ip-") + QChar(0xDCC3) +
               QStringLiteral(".cue");
    // Numbers come back as their decimal text.
    QTest::newRow("number 1") << num << dword(1) << "1";
    QTest::newRow("number 0") << num << dword(0) << "0";
    QTest::newRow("negative number") << num << dword(-25) << "-25";
    // A 2-byte number still reads as 5, while the 8-byte one below gives empty text.
    QTest::newRow("number of 2 bytes") << num << QByteArray("\x05\x00", 2) << "5";
    QTest::newRow("number of 8 bytes") << num << QByteArray(8, '\x01') << "";
    // Types other than text and number read as empty text, whatever their bytes.
    QTest::newRow("expandable string") << DWORD(2) << QByteArray("1") << "";
    QTest::newRow("raw bytes") << DWORD(3) << QByteArray("1") << "";
    QTest::newRow("multi string") << DWORD(7) << QByteArray("1\0\0", 3) << "";
}

void TstModRegistry::readRegString() {
    QFETCH(DWORD, type);
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    storeRaw("Value", type, stored);
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Value"), expected);
    // The path in capitals and the name in lower case must give the same text.
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, QString(kKey).toUpper(), "value"), expected);
}

void TstModRegistry::readWhereNothingIs_data() {
    QTest::addColumn<HKEY>("root");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("missing value") << HKEY_CURRENT_USER << kKey << "Missing";
    QTest::newRow("missing key") << HKEY_CURRENT_USER << "Software\\Nobody"
                                 << "Value";
    QTest::newRow("missing parent") << HKEY_CURRENT_USER << "Nowhere\\Preferences"
                                    << "Value";
    // A leading backslash makes the path find nothing.
    QTest::newRow("bad path") << HKEY_CURRENT_USER << "\\Software\\Orvane Player"
                              << "Value";
    // HKEY_USERS finds nothing though the value sits under the current user.
    QTest::newRow("other root") << HKEY(winreg::HKEY_USERS) << kKey << "Value";
    QTest::newRow("no root") << HKEY(0) << kKey << "Value";
}

void TstModRegistry::readWhereNothingIs() {
    QFETCH(HKEY, root);
    QFETCH(QString, path);
    QFETCH(QString, name);
    // The value exists, so only the root, path or name of each case can make it missing.
    storeRaw("Value", REG_SZ, "here");
    QCOMPARE(ReadRegString(root, path, name), QString(""));
}

void TstModRegistry::queryRegValue_data() {
    QTest::addColumn<bool>("openKey");
    QTest::addColumn<DWORD>("type"); // 0: nothing stored
    QTest::addColumn<QByteArray>("stored");
    // On every failing row after equals before, so a failed query leaves the holder as it was.
    QTest::addColumn<RegValue>("before");
    QTest::addColumn<long>("rc");
    QTest::addColumn<RegValue>("after");

    const RegValue keep(QStringLiteral("keep"));
    // A number in the holder is replaced by text when the stored type is text.
    QTest::newRow("text") << true << DWORD(REG_SZ) << QByteArray("ab") << RegValue(7) << 0L
                          << RegValue(QStringLiteral("ab"));
    // Unlike ReadRegString, the query keeps the stored NUL in the text.
    QTest::newRow("text keeps its NUL")
        << true << DWORD(REG_SZ) << QByteArray("ab\0", 3) << RegValue() << 0L
        << RegValue(QString::fromLatin1("ab\0", 3));
    QTest::newRow("number") << true << DWORD(REG_DWORD) << dword(5) << keep << 0L << RegValue(5);
    QTest::newRow("missing value") << true << DWORD(0) << QByteArray() << keep << 2L << keep;
    QTest::newRow("missing value, number held")
        << true << DWORD(0) << QByteArray() << RegValue(3) << 2L << RegValue(3);
    QTest::newRow("no open key") << false << DWORD(REG_SZ) << QByteArray("ab") << keep << 6L
                                 << keep;
    // Expandable strings and raw bytes are refused with -1 and leave the holder alone.
    QTest::newRow("expandable string")
        << true << DWORD(REG_EXPAND_SZ) << QByteArray("x") << keep << -1L << keep;
    QTest::newRow("raw bytes") << true << DWORD(REG_BINARY) << QByteArray("x") << keep << -1L
                               << keep;
    // Eight bytes under REG_DWORD give 234 rather than a cut-down number.
    QTest::newRow("number too long for 4 bytes")
        << true << DWORD(REG_DWORD) << QByteArray(8, '\0') << keep << 234L << keep;
}

void TstModRegistry::queryRegValue() {
    QFETCH(bool, openKey);
    QFETCH(DWORD, type);
    QFETCH(QByteArray, stored);
    QFETCH(RegValue, before);
    QFETCH(long, rc);
    QFETCH(RegValue, after);
    // "Other" keeps the key in existence for rows that store no "Value".
    storeRaw("Other", REG_SZ, "x");
    if (type != 0) storeRaw("Value", type, stored);

    HKEY key = 0;
    // Rows without an open key pass the zero handle, which gives 6.
    if (openKey) QCOMPARE(winreg::RegOpenKeyExA(HKEY_CURRENT_USER, kKey, 0, ReadRights, &key), 0);
    RegValue holder = before;
    QCOMPARE(QueryRegValue(key, "Value", holder), rc);
    QCOMPARE(holder, after);
    // Closes even when the handle is still 0.
    winreg::RegCloseKey(key);
}

void TstModRegistry::writeRegValue_data() {
    QTest::addColumn<RegValue>("value");
    // An int, so that types with no named constant here, such as 0, 2 and 3, can be passed.
    QTest::addColumn<int>("type");
    QTest::addColumn<long>("rc");
    QTest::addColumn<DWORD>("storedType"); // 0: nothing stored
    QTest::addColumn<QByteArray>("stored");

    const int sz = REG_SZ, num = REG_DWORD;
    const auto text = [](const char* s) { return RegValue(QString::fromUtf8(s)); };
    QTest::newRow("text, no NUL") << text("1") << sz << 0L << DWORD(sz) << QByteArray("1");
    // Numbers written as REG_SZ go in as their decimal digits with no terminating NUL.
    QTest::newRow("check box value") << RegValue(1) << sz << 0L << DWORD(sz) << QByteArray("1");
    QTest::newRow("zero") << RegValue(0) << sz << 0L << DWORD(sz) << QByteArray("0");
    QTest::newRow("drive root") << text("D:\\") << sz << 0L << DWORD(sz) << QByteArray("D:\\");
    QTest::newRow("empty text") << text("") << sz << 0L << DWORD(sz) << QByteArray("");
    // An empty holder writes empty text.
    QTest::newRow("empty holder") << RegValue() << sz << 0L << DWORD(sz) << QByteArray("");
    QTest::newRow("UTF-8") << text("Gr\xc3\xbc\xc3\x9f") << sz << 0L << DWORD(sz)
                           << QByteArray("Gr\xc3\xbc\xc3\x9f");
    // The escape units 0xDCFF and 0xDCFE go back as the lone bytes FF and FE, while é is written
    // as its UTF-8 bytes C3 A9.
    QTest::newRow("path not valid UTF-8")
        << RegValue(QStringLiteral("/m/clip-") + QChar(0xDCFF) + QChar(0xDCFE) +
                    QStringLiteral("-\u00e9.mpg"))
        << sz << 0L << DWORD(sz) << QByteArray("/m/clip-\xff\xfe-\xc3\xa9.mpg");
    QTest::newRow("number") << RegValue(7) << num << 0L << DWORD(num) << dword(7);
    QTest::newRow("negative number") << RegValue(-1) << num << 0L << DWORD(num) << dword(-1);
    // Text written as a number is trimmed of spaces and converted: " 42 " gives 42.
    QTest::newRow("digits as number") << text(" 42 ") << num << 0L << DWORD(num) << dword(42);
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    QTest::newRow("half rounds to even") << text("2.5") << num << 0L << DWORD(num) << dword(2);
    QTest::newRow("other half rounds up") << text("3.5") << num << 0L << DWORD(num) << dword(4);
    // An empty holder written as a number stores 0.
    QTest::newRow("empty holder as number") << RegValue() << num << 0L << DWORD(num) << dword(0);
    // Text that is no number, like 2147483648 below, one past 2147483647, gives 87 and stores
    // nothing.
    QTest::newRow("word as number") << text("abc") << num << 87L << DWORD(0) << QByteArray();
    QTest::newRow("beyond 32 bits") << text("2147483648") << num << 87L << DWORD(0) << QByteArray();
    // Types 2, 3 and 0 return 0 yet store nothing.
    QTest::newRow("expandable string") << text("x") << 2 << 0L << DWORD(0) << QByteArray();
    QTest::newRow("raw bytes") << text("x") << 3 << 0L << DWORD(0) << QByteArray();
    QTest::newRow("type 0") << RegValue(1) << 0 << 0L << DWORD(0) << QByteArray();
}

void TstModRegistry::writeRegValue() {
    QFETCH(RegValue, value);
    QFETCH(int, type);
    QFETCH(long, rc);
    QFETCH(DWORD, storedType);
    QFETCH(QByteArray, stored);
    // Each write needs an existing key, so the key is made first.
    EnsureRegKey(HKEY_CURRENT_USER, kKey);

    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, kKey, "Value", value, type), rc);
    const Raw raw = readRaw("Value");
    // Rows that store nothing expect the later lookup to give 2.
    if (storedType == 0) {
        QCOMPARE(raw.rc, 2L);
        return;
    }
    QCOMPARE(raw.rc, 0L);
    QCOMPARE(raw.type, storedType);
    QCOMPARE(raw.data, stored);
    // Text values must also read back through ReadRegString as the holder's text form.
    if (storedType == REG_SZ)
        QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Value"), value.toText());
}

void TstModRegistry::writeNeedsAnExistingKey() {
    // Without the key the write fails and no user hive file appears on disk.
    QVERIFY(WriteRegValue(HKEY_CURRENT_USER, kKey, "AutoPlay", RegValue(1), REG_SZ) != 0);
    QVERIFY(!QFileInfo::exists(hive_.user()));
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "AutoPlay"), QString(""));

    // EnsureRegKey makes the whole path, after which the same write succeeds.
    EnsureRegKey(HKEY_CURRENT_USER, kKey);
    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, kKey, "AutoPlay", RegValue(1), REG_SZ), 0L);
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "AutoPlay"), QString("1"));
    // Its parents were made with it.
    HKEY key = 0;
    QCOMPARE(
        winreg::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player", 0, ReadRights, &key),
        0);
    winreg::RegCloseKey(key);
}

void TstModRegistry::ensureLeavesAnExistingKeyAlone() {
    // Made with a subkey so the key already has a child when EnsureRegKey meets it again.
    EnsureRegKey(HKEY_CURRENT_USER, QString(kKey) + "\\Sub");
    storeRaw("AutoPlay", REG_SZ, "0");
    storeRaw("Count", REG_DWORD, dword(9));
    // The file's bytes after the two stores, to compare with after the calls on the existing key.
    const QByteArray before = readFile(hive_.user());

    EnsureRegKey(HKEY_CURRENT_USER, kKey);
    // Calls on the existing key, in its own spelling and in lower case, must leave the saved file
    // byte for byte as it was.
    EnsureRegKey(HKEY_CURRENT_USER, QString(kKey).toLower());
    QCOMPARE(readFile(hive_.user()), before);
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "AutoPlay"), QString("0"));
    // The REG_DWORD 9 reads back as the text 9.
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Count"), QString("9"));
}

void TstModRegistry::systemHiveIsReadOnly() {
    // Reading asks for read rights only, which the read-only hive grants.
    QCOMPARE(ReadRegString(HKEY_LOCAL_MACHINE, "Software\\Tools", "Path"),
             QString("C:\\Tools\\info.exe"));

    const QByteArray before = readFile(hive_.system());
    // Every change to the system hive must fail: a write, a key creation checked only through the
    // file, a value removal, and a key removal that gives 5.
    QVERIFY(WriteRegValue(HKEY_LOCAL_MACHINE, "Software\\Tools", "Path", RegValue(1), REG_SZ) != 0);
    EnsureRegKey(HKEY_LOCAL_MACHINE, "Software\\New");
    QVERIFY(RemoveRegValue(HKEY_LOCAL_MACHINE, "Software\\Tools", "Path") != 0);
    QCOMPARE(RemoveRegKey(HKEY_LOCAL_MACHINE, "Software\\Tools"), 5L);
    QCOMPARE(readFile(hive_.system()), before);
    // Only system.reg may be in its directory, so no new file was written beside it either.
    QCOMPARE(QDir(QFileInfo(hive_.system()).absolutePath()).entryList(QDir::Files),
             QStringList({"system.reg"}));
}

void TstModRegistry::removeRegValue_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");
    QTest::addColumn<long>("rc");
    QTest::addColumn<bool>("gone");

    QTest::newRow("existing") << kKey << "Value" << 0L << true;
    // A path and value name in other letter case still find the value.
    QTest::newRow("other letter case") << QString(kKey).toUpper() << "VALUE" << 0L << true;
    QTest::newRow("missing value") << kKey << "Nope" << 2L << false;
    // A missing key gives 6, while a missing value in an existing key gives 2.
    QTest::newRow("missing key") << "Software\\Nope"
                                 << "Value" << 6L << false;
}

void TstModRegistry::removeRegValue() {
    QFETCH(QString, path);
    QFETCH(QString, name);
    QFETCH(long, rc);
    QFETCH(bool, gone);
    // Two values, so each row can also check that the other one survives.
    storeRaw("Value", REG_SZ, "v");
    storeRaw("Other", REG_SZ, "o");

    QCOMPARE(RemoveRegValue(HKEY_CURRENT_USER, path, name), rc);
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Value"), gone ? QString("") : "v");
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Other"), QString("o"));
}

void TstModRegistry::removeRegKey_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<long>("rc");

    QTest::newRow("key without subkeys") << kKey << 0L;
    // A key with subkeys is not removed and gives 5; its values stay readable.
    QTest::newRow("key with subkeys") << "Software\\Orvane Player" << 5L;
    QTest::newRow("missing key") << "Software\\Nope" << 2L;
}

void TstModRegistry::removeRegKey() {
    QFETCH(QString, path);
    QFETCH(long, rc);
    storeRaw("Value", REG_SZ, "v");

    QCOMPARE(RemoveRegKey(HKEY_CURRENT_USER, path), rc);
    // The value is gone only when the removal returned 0.
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, kKey, "Value"), rc == 0 ? QString("") : "v");
    HKEY key = 0;
    // The parent must open in every row, so removing the preferences key leaves its parent in
    // place.
    QCOMPARE(
        winreg::RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player", 0, ReadRights, &key),
        0);
    winreg::RegCloseKey(key);
}

void TstModRegistry::preferencesInTheHiveFile() {
    // The helpers' PreferencesKey must be the same path this test uses as kKey.
    QCOMPARE(PreferencesKey, QString(kKey));
    EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, "UseDrive",
                           RegValue(QStringLiteral("D:\\")), REG_SZ),
             0L);
    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, "AutoPlay", RegValue(0), REG_SZ), 0L);
    QCOMPARE(readFile(hive_.user()), QByteArray("REGEDIT4\n\n"
                                                "[HKEY_CURRENT_USER\\Software\\Orvane Player\\"
                                                "Preferences]\n"
                                                "\"UseDrive\"=\"D:\\\\\"\n"
                                                "\"AutoPlay\"=\"0\"\n"
                                                "\n"));

    // A path whose bytes are not UTF-8 goes into the file as those bytes (in hex, so that
    // the file stays UTF-8 text) and reads back as the same text, as at the next start.
    const QString image = QStringLiteral("/m/Film-") + QChar(0xDCFF) + QStringLiteral(".cue");
    // Writing the same name again replaces its value.
    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, "UseDrive", RegValue(image), REG_SZ),
             0L);
    // The escape unit 0xDCFF shows as the single byte ff in the hex(1) list.
    QVERIFY(readFile(hive_.user())
                .contains("\"UseDrive\"=hex(1):2f,6d,2f,46,69,6c,6d,2d,ff,2e,63,75,65\n"));
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, PreferencesKey, "UseDrive"), image);

    // The user edits the file by hand; the next start reads the edit.
    QVERIFY(writeFile(hive_.user(), "REGEDIT4\n"
                                    "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                    "\"UseDrive\"=\"E:\\\\\"\n"
                                    "\"AutoPlay\"=\"1\"\n"
                                    "\"LoopPlay\"=dword:00000001\n"));
    // This hand-made file has no blank line after the header; its values are read as written, and
    // the dword LoopPlay reads as the text 1.
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, PreferencesKey, "UseDrive"), QString("E:\\"));
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, PreferencesKey, "AutoPlay"), QString("1"));
    QCOMPARE(ReadRegString(HKEY_CURRENT_USER, PreferencesKey, "LoopPlay"), QString("1"));
}

QTEST_GUILESS_MAIN(TstModRegistry)
#include "tst_modregistry.moc"
