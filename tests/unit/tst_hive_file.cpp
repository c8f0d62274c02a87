/*
 * Tests the registry calls against the text hive file behind them. Hand-written files in REGEDIT4
 * and version 5 form, including UTF-16 with CRLF, are read back through RegOpenKeyExA and
 * readValue. Values set with setValue are reread from the file, and the saved text is compared
 * byte for byte. Damaged user hives are moved aside while the system hive is refused for writing
 * and left alone. Default paths follow HOME and XDG_CONFIG_HOME, and a tree 100000 keys deep is
 * saved whole. hive::parse and hive::write build expected trees and text to compare the saved file
 * against.
 */
#include "RegistryCalls.h"
#include "TempHive.h"
#include "registry/HiveTree.h"

#include <QtTest>

using namespace winreg;

namespace {

const QByteArray kUserRoot = "HKEY_CURRENT_USER";

// REG_DWORD data as the registry stores it, least significant byte first: dword(10) gives 0a 00 00
// 00.
QByteArray dword(quint32 n) {
    QByteArray b(4, '\0');
    qToLittleEndian(n, b.data());
    return b;
}

// The comma-separated hex that hex: lines hold, e.g. "a\0" becomes "61,00".
QByteArray hexList(const QByteArray& bytes) {
    return bytes.toHex(',');
}

// UTF-8 to UTF-16 little endian, low byte of each 16-bit unit first; "ü" (U+00FC) becomes fc 00.
// Each QChar is one UTF-16 unit, so a character beyond U+FFFF comes out as its two surrogate
// units.
QByteArray utf16le(const QByteArray& utf8) {
    const QString s = QString::fromUtf8(utf8);
    QByteArray out;
    for (QChar c : s) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

} // namespace

// The hive file behind the registry: the text it holds, damage, the system hive, deep trees.
class TstHiveFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test starts from a freshly set up hive; if setUp fails the test fails before doing
    // anything.
    void init() { QVERIFY(hive_.setUp()); }
    void cleanup() { hive_.tearDown(); }

    void handEditedHive_data();
    void handEditedHive();
    void valuesSurviveTheFile_data();
    void valuesSurviveTheFile();
    void savedHiveIsPlainText();
    void writeKeepsEverythingElse();
    void damagedHive_data();
    void damagedHive();
    void damagedSystemHiveIsLeftAlone();
    void systemHiveIsReadOnly_data();
    void systemHiveIsReadOnly();
    void defaultHivePaths_data();
    void defaultHivePaths();
    void deepHiveIsSaved();

private:
    // Owns the temporary user() and system() hive files that init and cleanup set up and remove.
    TempHive hive_;
};

// One body of keys and values, written as a REGEDIT4 file, a version 5 file with CRLF, and a
// version 5 file in UTF-16 with a byte order mark.
void TstHiveFile::handEditedHive_data() {
    QTest::addColumn<QByteArray>("file");

    const QByteArray path = "%HOME%\\x";
    // REG_MULTI_SZ data: "a" and "b", each ending in NUL, then the empty string that ends the
    // list, 5 bytes in all.
    const QByteArray list = QByteArray("a\0b\0\0", 5);
    // Covers comment lines, indented comments, blank lines, an escaped backslash and quotes,
    // spaces around "=", UTF-8 text, "@" for the default value, uppercase dword hex, a hex line
    // continued with a trailing backslash, empty hex data and hex(b), type 11.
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
    // REGEDIT4 keeps hex(2) and hex(7) strings as single bytes, version 5 as UTF-16LE: the path
    // with its NUL is 9 bytes in the first form and 18 in the second. Both must read back as the
    // same 9 narrow bytes.
    const auto make = [&](const QByteArray& header, bool utf16Strings) {
        QByteArray text = header + "\n" + body;
        text.replace("@PATH@", hexList(utf16Strings ? utf16le(path + '\0') : path + '\0'));
        text.replace("@LIST@", hexList(utf16Strings ? utf16le(list) : list));
        return text;
    };
    QTest::newRow("REGEDIT4") << make("REGEDIT4", false);
    const QByteArray v5 = make("Windows Registry Editor Version 5.00", true);
    QTest::newRow("version 5, UTF-8, CRLF") << QByteArray(v5).replace("\n", "\r\n");
    // The byte order mark ff fe, then the whole CRLF text, header included, in UTF-16LE.
    QTest::newRow("version 5, UTF-16 as Windows saves it")
        << "\xff\xfe" + utf16le(QByteArray(v5).replace("\n", "\r\n"));
}

void TstHiveFile::handEditedHive() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(hive_.user(), file));

    struct Expected {
        const char* key;
        const char* name;
        DWORD type;
        QByteArray data;
    };
    // The default value appears twice: both the name "" and nullptr must address it.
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
        // Lowercase on purpose: the lookup must match "Software\\Orvane Player" regardless of
        // case.
        const QByteArray path = QByteArray("software\\orvane player\\") + e.key;
        HKEY key = 0;
        QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, path.constData(), 0, KEY_READ, &key), 0);
        const Read r = readValue(key, e.name);
        RegCloseKey(key);
        QCOMPARE(r.rc, 0);
        QCOMPARE(r.type, e.type);
        QCOMPARE(r.data, e.data);
    }
    // A well-formed file stays in place; damaged ones are renamed aside, as damagedHive checks.
    QVERIFY(QFileInfo::exists(hive_.user())); // read, not set aside
}

// Each row is set, saved, reread from the file and must come back with the same type and bytes.
void TstHiveFile::valuesSurviveTheFile_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<DWORD>("type");
    QTest::addColumn<QByteArray>("data");

    // 300 bytes; char(i) wraps, so every byte value 0 to 255 occurs and 0 to 43 occur twice.
    QByteArray all;
    for (int i = 0; i < 300; ++i)
        all.append(char(i));
    QTest::newRow("quotes and backslashes")
        << QByteArray("a \"b\" \\c\\") << REG_SZ << QByteArray("x \"y\" \\z\\\\");
    QTest::newRow("default value") << QByteArray() << REG_SZ << QByteArray("d");
    QTest::newRow("a value named @") << QByteArray("@") << REG_SZ << QByteArray("at");
    // Text with its terminating NUL, against the next row's NUL in the middle: both must keep
    // their exact length.
    QTest::newRow("text with its NUL") << QByteArray("t") << REG_SZ << QByteArray("12\0", 3);
    QTest::newRow("NUL inside text") << QByteArray("t") << REG_SZ << QByteArray("1") + '\0' + "2";
    QTest::newRow("empty text") << QByteArray("t") << REG_SZ << QByteArray("");
    QTest::newRow("line breaks") << QByteArray("t") << REG_SZ << QByteArray("a\r\nb\n");
    QTest::newRow("not UTF-8") << QByteArray("t") << REG_SZ << QByteArray("\xff\xfe");
    QTest::newRow("UTF-8") << QByteArray("t") << REG_SZ << QByteArray("Gr\xc3\xbc\xc3\x9f");
    QTest::newRow("dword") << QByteArray("n") << REG_DWORD << dword(0xfffffffe);
    // REG_DWORD data that is not 4 bytes long must still come back unchanged, not padded or cut.
    QTest::newRow("dword of 2 bytes") << QByteArray("n") << REG_DWORD << QByteArray("\x01\x02");
    QTest::newRow("long binary") << QByteArray("b") << REG_BINARY << all;
    QTest::newRow("expandable") << QByteArray("e") << REG_EXPAND_SZ << QByteArray("%PATH%");
    QTest::newRow("no type") << QByteArray("z") << REG_NONE << QByteArray();
    QTest::newRow("unknown type") << QByteArray("u") << DWORD(0x12345678) << QByteArray("u");
}

// Writes "next" after the tested value, so data that broke the file's syntax would also lose or
// damage the value that follows it, which the last check catches.
void TstHiveFile::valuesSurviveTheFile() {
    QFETCH(QByteArray, name);
    QFETCH(DWORD, type);
    QFETCH(QByteArray, data);
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player\\Kept");
    QCOMPARE(setValue(key, name.isNull() ? nullptr : name.constData(), type, data), 0);
    QCOMPARE(setValue(key, "next", REG_SZ, "after"), 0);
    RegCloseKey(key);

    // Drops what the process holds in memory, so the reads below come from the file.
    hive_.reread();
    HKEY again = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Kept", 0, KEY_READ, &again),
             0);
    // For the default-value row the name is a null QByteArray, whose constData() is "" rather than
    // nullptr, while it was set through nullptr: both must reach the same value.
    const Read r = readValue(again, name.constData());
    QCOMPARE(r.rc, 0);
    QCOMPARE(r.type, type);
    QCOMPARE(r.data, data);
    QCOMPARE(readValue(again, "next").data, QByteArray("after"));
    RegCloseKey(again);
}

// The exact text of a save: header, blank line, the key with its original case, values in the
// order set, dword as 8 lowercase hex digits, the default value as "@" with binary as hex:, and a
// blank line after the section.
void TstHiveFile::savedHiveIsPlainText() {
    const HKEY key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences");
    QCOMPARE(setValue(key, "UseDrive", REG_SZ, "D:\\"), 0);
    QCOMPARE(setValue(key, "Count", REG_DWORD, dword(10)), 0);
    QCOMPARE(setValue(key, nullptr, REG_BINARY, "\x01\x02"), 0);
    RegCloseKey(key);

    const QByteArray expected = "REGEDIT4\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                "\"UseDrive\"=\"D:\\\\\"\n"
                                "\"Count\"=dword:0000000a\n"
                                "@=hex:01,02\n"
                                "\n";
    QCOMPARE(readFile(hive_.user()), expected);
}

// A save must keep every key and value it did not change, including a key with no values, a deeper
// key elsewhere and values on the root itself.
void TstHiveFile::writeKeepsEverythingElse() {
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
    QVERIFY(writeFile(hive_.user(), original));
    // The expected tree is this text parsed, then changed in memory the same way as through the
    // registry below; the check compares trees, not text.
    std::optional<hive::Key> expected = hive::parse(original, kUserRoot);
    QVERIFY(expected);

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), 0);
    // UseDrive does not exist yet, so this also checks that a new value is added to an existing
    // key.
    QCOMPARE(setValue(key, "UseDrive", REG_SZ, "E:\\"), 0);
    RegCloseKey(key);
    hive::Key* prefs = expected->find({"Software", "Orvane Player", "Preferences"});
    prefs->setValue("LoopPlay", REG_SZ, "1");
    prefs->setValue("UseDrive", REG_SZ, "E:\\");

    const std::optional<hive::Key> saved = hive::parse(readFile(hive_.user()), kUserRoot);
    QVERIFY(saved);
    QVERIFY(*saved == *expected);
}

// Each file here must be refused. "unterminated text" ends its string with \" so the backslash
// escapes the closing quote, "dword too long" has 9 hex digits, and "another root" names a root
// other than the user's.
void TstHiveFile::damagedHive_data() {
    QTest::addColumn<QByteArray>("file");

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

// A damaged user hive reads as empty and is renamed to exactly one user.reg.corrupt-* file holding
// the same bytes.
void TstHiveFile::damagedHive() {
    QFETCH(QByteArray, file);
    QVERIFY(writeFile(hive_.user(), file));
    const QDir folder(QFileInfo(hive_.user()).absolutePath());

    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    const QStringList aside = folder.entryList({"user.reg.corrupt-*"}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    QCOMPARE(readFile(folder.filePath(aside[0])), file);

    // The next save starts a new hive beside the damaged one.
    key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);
    // The save writes a new user.reg and leaves the copy set aside, by name and content,
    // untouched.
    QCOMPARE(folder.entryList({"user.reg.corrupt-*"}, QDir::Files), aside);
    QCOMPARE(readFile(folder.filePath(aside[0])), file);
    hive_.reread();
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player", 0, KEY_READ, &key), 0);
    QCOMPARE(readValue(key, "AutoPlay").data, QByteArray("1"));
    RegCloseKey(key);

    // A second damaged hive goes aside too, next to the first.
    QVERIFY(writeFile(hive_.user(), file));
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
    QCOMPARE(folder.entryList({"user.reg.corrupt-*"}, QDir::Files).size(), 2);
}

// A damaged system hive reads as empty too, but it is neither renamed nor rewritten, and nothing
// is added beside it.
void TstHiveFile::damagedSystemHiveIsLeftAlone() {
    const QByteArray garbage = "REGEDIT4\n[HKEY_LOCAL_MACHINE\\Software]\n\"x\"=hex:zz\n";
    QVERIFY(writeFile(hive_.system(), garbage));
    const QDir folder(QFileInfo(hive_.system()).absolutePath());
    HKEY key = 0;
    QCOMPARE(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software", 0, KEY_READ, &key),
             ERROR_FILE_NOT_FOUND);
    QCOMPARE(readFile(hive_.system()), garbage);
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"system.reg"}));
}

void TstHiveFile::systemHiveIsReadOnly_data() {
    // Codes for the switch in systemHiveIsReadOnly.
    QTest::addColumn<int>("op");
    QTest::newRow("open for writing") << 0;
    QTest::newRow("create a key") << 1;
    QTest::newRow("set on the root") << 2;
    QTest::newRow("set through a read handle") << 3;
    QTest::newRow("delete a value") << 4;
    QTest::newRow("delete a key") << 5;
}

// Every write to the system hive must fail with ERROR_ACCESS_DENIED and leave its content, its
// stamp and its folder as they were.
void TstHiveFile::systemHiveIsReadOnly() {
    QFETCH(int, op);
    const QByteArray before = readFile(hive_.system());
    // The stamp catches a rewrite with identical bytes, which comparing content alone would miss.
    const Stamp stamp = stampOf(hive_.system());

    HKEY key = 0;
    LONG rc = 0;
    switch (op) {
    case 0:
        rc = RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\Test", 0, 0x3F, &key);
        break;
    case 1:
        // The failure comes back through rc; the returned handle is not used.
        createKey(HKEY_LOCAL_MACHINE, "Software\\New", &rc);
        break;
    case 2:
        rc = setValue(HKEY_LOCAL_MACHINE, "v", REG_SZ, "x");
        break;
    case 3:
        // Opening for reading succeeds, so the refusal must come from setValue itself.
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
    QCOMPARE(readFile(hive_.system()), before);
    QVERIFY(stampOf(hive_.system()) == stamp);
    const QDir folder(QFileInfo(hive_.system()).absolutePath());
    QCOMPARE(folder.entryList(QDir::Files), QStringList({"system.reg"}));
}

void TstHiveFile::defaultHivePaths_data() {
    // A value starting with "/" is made absolute under the test folder before use; one without it
    // stays relative and must be ignored.
    QTest::addColumn<QByteArray>("xdgConfigHome"); // relative to the test folder
    QTest::addColumn<QString>("expected");

    QTest::newRow("XDG_CONFIG_HOME") << QByteArray("/xdg") << "xdg/orvane-player/user.reg";
    QTest::newRow("unset") << QByteArray() << "home/.config/orvane-player/user.reg";
    QTest::newRow("relative is ignored")
        << QByteArray("xdg") << "home/.config/orvane-player/user.reg";
}

void TstHiveFile::defaultHivePaths() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);
    const QByteArray home = hive_.filePath("home").toLocal8Bit();
    QByteArray xdg = xdgConfigHome;
    if (xdg.startsWith('/')) xdg = hive_.path().toLocal8Bit() + xdg;
    // Saves HOME and XDG_CONFIG_HOME, and whether XDG_CONFIG_HOME was set at all, so the guard
    // below restores them even when a failed check returns early.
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
    // Takes the paths from the environment as it is now, so the variables must be set first.
    useDefaultHivePaths();

    const QString hive = hive_.filePath(expected);
    QCOMPARE(userHivePath(), hive);
    QCOMPARE(systemHivePath(), QStringLiteral("/etc/orvane-player/system.reg"));
    HKEY key = 0;
    // 2 is the ERROR_FILE_NOT_FOUND code damagedHive checks by name: a missing hive reads as
    // empty.
    QCOMPARE(RegOpenKeyExA(HKEY_CURRENT_USER, "Software", 0, KEY_READ, &key), 2);
    // Reading must not create the hive's folder; only the save below does.
    QVERIFY(!QFileInfo::exists(QFileInfo(hive).absolutePath())); // reading creates nothing

    key = createKey(HKEY_CURRENT_USER, "Software\\Orvane Player");
    QCOMPARE(setValue(key, "AutoPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);
    QVERIFY(readFile(hive).contains("\"AutoPlay\"=\"1\""));
}

// The bottom value, a change elsewhere in the file, and a save that equals hive::write of the
// parsed tree must all survive a nesting this deep.
void TstHiveFile::deepHiveIsSaved() {
    // Keys nested far deeper than a recursion over them could go, a value at the bottom.
    constexpr int kDepth = 100000;
    QByteArray deep = kUserRoot;
    for (int i = 0; i < kDepth; ++i)
        deep += "\\k";
    QVERIFY(
        writeFile(hive_.user(), "REGEDIT4\n\n[" + deep +
                                    "]\n\"bottom\"=\"kept\"\n\n"
                                    "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                                    "\"AutoPlay\"=\"0\"\n"));

    HKEY key = 0;
    QCOMPARE(
        RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, 0x3F, &key), 0);
    QCOMPARE(setValue(key, "LoopPlay", REG_SZ, "1"), 0);
    RegCloseKey(key);

    const std::optional<hive::Key> saved = hive::parse(readFile(hive_.user()), kUserRoot);
    QVERIFY(saved);
    // The path to the bottom key: kDepth components, each "k".
    const hive::Key* bottom = saved->find(QByteArrayList(kDepth, QByteArray("k")));
    QVERIFY(bottom && bottom->value("bottom"));
    QCOMPARE(bottom->value("bottom")->data, QByteArray("kept"));
    const hive::Key* prefs = saved->find({"Software", "Orvane Player", "Preferences"});
    QVERIFY(prefs && prefs->value("AutoPlay") && prefs->value("LoopPlay"));
    QCOMPARE(prefs->value("AutoPlay")->data, QByteArray("0"));
    QCOMPARE(prefs->value("LoopPlay")->data, QByteArray("1"));
    // The saved text must be exactly what writing its own parsed tree gives.
    QCOMPARE(hive::write(*saved, kUserRoot), readFile(hive_.user()));
}

QTEST_GUILESS_MAIN(TstHiveFile)

#include "tst_hive_file.moc"
