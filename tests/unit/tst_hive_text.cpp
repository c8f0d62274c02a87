// The hive's text as a user's file holds it: very many entries, comments, UTF-16 files, and
// values whose bytes are no valid text.
#include "registry/HiveTree.h"
#include "registry/Registry.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace winreg;

namespace {

// The root key's name that hive::parse and hive::write take with the text; every section header in
// these texts begins with it.
const QByteArray kRoot = "HKEY_CURRENT_USER";
// Header of the preferences key that touch and storedValue use, shared as the start of several
// test files.
const QByteArray kPrefs = "[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n";

// An empty array when the file cannot be opened, so a missing file reads like an empty one.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written; an existing file is cut to zero
// first.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Writes each code unit as two little-endian bytes without checking it, so lone surrogates can go
// into a test file: 0xDCE9 becomes E9 DC.
QByteArray units16(const QList<char16_t>& units) {
    QByteArray out;
    for (const char16_t u : units) {
        char b[2];
        qToLittleEndian(u, b);
        out.append(b, 2);
    }
    return out;
}

// Widens each byte to one code unit, so it suits ASCII only: "R" becomes 52 00.
QByteArray utf16le(const QByteArray& ascii) {
    QList<char16_t> units;
    for (const char c : ascii)
        units << char16_t(quint8(c));
    return units16(units);
}

// Stores one value under the preferences key, so that the hive is saved.
LONG touch() {
    HKEY key = 0;
    LONG rc = RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr);
    // The value is set only once the key exists, and rc keeps the first failing code; size 1
    // stores "1" with no terminating NUL.
    if (rc == ERROR_SUCCESS)
        rc = RegSetValueExA(key, "Touched", 0, REG_SZ, reinterpret_cast<const unsigned char*>("1"),
                            1);
    RegCloseKey(key);
    return rc;
}

// Reads into a 4096-byte buffer and keeps only the size the query reports; any failure gives
// "(missing)", which no expected value equals.
QByteArray storedValue(const QByteArray& name) {
    HKEY key = 0;
    RegOpenKeyExA(HKEY_CURRENT_USER, "Software\\Orvane Player\\Preferences", 0, KEY_READ, &key);
    QByteArray data(4096, '\0');
    DWORD size = DWORD(data.size());
    const LONG rc = RegQueryValueExA(key, name.constData(), nullptr, nullptr,
                                     reinterpret_cast<unsigned char*>(data.data()), &size);
    RegCloseKey(key);
    return rc == ERROR_SUCCESS ? data.left(size) : QByteArray("(missing)");
}

} // namespace

// Checks hive text both directly through hive::parse and hive::write and through the registry
// calls that load and save the user hive file.
class TstHiveText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void manyEntriesLoad_data();
    void manyEntriesLoad();
    void largeBinaryValueRoundTrips();
    void commentsSurviveASave();
    void utf16File_data();
    void utf16File();

private:
    QTemporaryDir dir_;
    QString hive_;
};

void TstHiveText::init() {
    QVERIFY(dir_.isValid());
    // The data tag without spaces gives each row its own file, e.g. "lone low surrogate" becomes
    // user-lonelowsurrogate.reg, so no row reads a file another row saved.
    hive_ = dir_.filePath(QStringLiteral("user-%1.reg").arg(QTest::currentDataTag()).remove(' '));
    setHivePaths(hive_, dir_.filePath(QStringLiteral("system.reg")));
}

void TstHiveText::cleanup() {
    useDefaultHivePaths();
}

void TstHiveText::manyEntriesLoad_data() {
    QTest::addColumn<int>("shape"); // 0 values, 1 subkeys, 2 top-level keys
    QTest::newRow("100,000 values") << 0;
    QTest::newRow("100,000 subkeys") << 1;
    QTest::newRow("100,000 top-level keys") << 2;
}

// Builds 100,000 entries as values of one key, as subkeys of Software\Many, or as keys right under
// the root, then parses the text and samples it.
void TstHiveText::manyEntriesLoad() {
    QFETCH(int, shape);
    constexpr int kCount = 100000;
    QByteArray text = "REGEDIT4\n\n";
    // Only the values shape needs a header before the loop, since values belong to the last opened
    // key; the other shapes open a section per entry.
    if (shape == 0) text += kPrefs;
    for (int i = 0; i < kCount; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (shape == 0)
            text += "\"Value" + n + "\"=\"text " + n + "\"\n";
        else if (shape == 1)
            text += "[HKEY_CURRENT_USER\\Software\\Many\\Key" + n + "]\n\"v\"=\"" + n + "\"\n";
        else
            text += "[HKEY_CURRENT_USER\\Key" + n + "]\n\"v\"=\"" + n + "\"\n";
    }
    const std::optional<hive::Key> tree = hive::parse(text, kRoot);
    QVERIFY(tree);
    // An empty path stands for the root itself, which holds the top-level keys.
    const QByteArrayList parent = shape == 0
                                      ? QByteArrayList{"Software", "Orvane Player", "Preferences"}
                                  : shape == 1 ? QByteArrayList{"Software", "Many"}
                                               : QByteArrayList{};
    const hive::Key* holder = tree->find(parent);
    QVERIFY(holder);
    QCOMPARE(qsizetype(shape == 0 ? holder->values().size() : holder->children().size()),
             qsizetype(kCount));
    // Each is found by its name in any letter case, and holds its own data, in file order.
    for (const int i : {0, 1, 4242, 99999}) {
        const QByteArray n = QByteArray::number(i);
        const hive::Value* v =
            shape == 0 ? holder->value("VALUE" + n) : holder->find({"key" + n})->value("V");
        QVERIFY(v);
        QCOMPARE(v->data, shape == 0 ? "text " + n : n);
        if (shape != 0) QCOMPARE(holder->children()[std::size_t(i)]->name(), "Key" + n);
    }
    // Writing the tree out and parsing that text again must give an equal tree.
    QVERIFY(*hive::parse(hive::write(*tree, kRoot), kRoot) == *tree);
}

void TstHiveText::largeBinaryValueRoundTrips() {
    QByteArray blob(4 * 1024 * 1024 + 7, '\0');
    // Each byte is i*7 + i/251 cut to 8 bits: for i = 300 that is 2100 + 1 = 2101, and 2101 mod
    // 256 = 53.
    for (qsizetype i = 0; i < blob.size(); ++i)
        blob[i] = char(i * 7 + i / 251);
    hive::Key root;
    root.make({"Software"}).setValue("Blob", REG_BINARY, blob);
    const QByteArray text = hive::write(root, kRoot);
    // Wrapped as regedit wraps it: 77 characters and the backslash at most.
    const QByteArrayList lines = text.split('\n');
    QVERIFY(std::all_of(lines.begin(), lines.end(),
                        [](const QByteArray& l) { return l.size() <= 78; }));
    const std::optional<hive::Key> again = hive::parse(text, kRoot);
    QVERIFY(again);
    // Asked in lower case although stored as "Blob".
    QCOMPARE(again->find({"Software"})->value("blob")->data, blob);
}

void TstHiveText::commentsSurviveASave() {
    const QByteArray original = "; written by hand\n"
                                "REGEDIT4\n"
                                "; above everything\n"
                                "\n" +
                                kPrefs +
                                "; loop after the end\n"
                                "\"LoopPlay\"=\"1\"\n"
                                "\"AutoPlay\"=\"0\"\n"
                                "; the end of the player's key\n"
                                "\n"
                                "[HKEY_CURRENT_USER\\Software\\Other]\n"
                                "; nothing here yet\n";
    // The hand-written file has a comment before its header line and comments inside and after
    // keys.
    QVERIFY(writeFile(hive_, original));
    // Storing one value makes the registry load this file and save it again.
    QCOMPARE(touch(), ERROR_SUCCESS);
    const QByteArray saved = readFile(hive_);
    // The header moves to the top with the comment from before it right under it, the new value
    // follows the key's last value but precedes the key's closing comment, and a blank line ends
    // the file.
    QCOMPARE(saved, "REGEDIT4\n"
                    "; written by hand\n"
                    "; above everything\n"
                    "\n" +
                        kPrefs +
                        "; loop after the end\n"
                        "\"LoopPlay\"=\"1\"\n"
                        "\"AutoPlay\"=\"0\"\n"
                        "\"Touched\"=\"1\"\n"
                        "; the end of the player's key\n"
                        "\n"
                        "[HKEY_CURRENT_USER\\Software\\Other]\n"
                        "; nothing here yet\n"
                        "\n");
}

void TstHiveText::utf16File_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("value"); // the bytes the player reads

    // FF FE opens a little-endian UTF-16 file; each row puts its own code units between head and
    // tail, inside the quotes of "Drive".
    const QByteArray head = "\xff\xfe" + utf16le("Windows Registry Editor Version 5.00\r\n\r\n" +
                                                 kPrefs + "\"Drive\"=\"");
    const QByteArray tail = utf16le("\"\r\n\"Volume\"=\"40\"\r\n");
    // A path the player holds with the escape of the byte 0xE9 (not UTF-8), which it
    // writes back as that byte.
    QTest::newRow("escaped byte") << head + units16({u'/', u'm', 0xDCE9}) + tail
                                  << QByteArray("/m\xe9");
    // An unpaired surrogate comes out as the three-byte UTF-8 pattern of its own number: 0xD800
    // gives ED A0 80.
    QTest::newRow("lone high surrogate") << head + units16({u'a', 0xD800, u'b'}) + tail
                                         << QByteArray("a\xed\xa0\x80"
                                                       "b");
    QTest::newRow("lone low surrogate")
        << head + units16({0xDFFF}) + tail << QByteArray("\xed\xbf\xbf");
    // The pair joins into one code point, (0xD83D - 0xD800) * 0x400 + (0xDE00 - 0xDC00) + 0x10000
    // = 0x1F600, which is F0 9F 98 80 in UTF-8.
    QTest::newRow("surrogate pair")
        << head + units16({0xD83D, 0xDE00}) + tail << QByteArray("\xf0\x9f\x98\x80");
    // A byte after the tail leaves the file with an odd length; the row expects it dropped while
    // both values still read.
    QTest::newRow("a stray last byte") << head + units16({u'D'}) + tail + "\x0a" << QByteArray("D");
}

void TstHiveText::utf16File() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, value);
    QVERIFY(writeFile(hive_, file));
    QCOMPARE(storedValue("Drive"), value);
    QCOMPARE(storedValue("Volume"), QByteArray("40"));
    // Saved in REGEDIT4, and read back the same.
    QCOMPARE(touch(), ERROR_SUCCESS);
    // The save turns the UTF-16 file into 8-bit text headed REGEDIT4.
    QVERIFY(readFile(hive_).startsWith("REGEDIT4\n"));
    // The same paths are set again, as at a fresh start, before the saved file is read.
    setHivePaths(hive_, dir_.filePath(QStringLiteral("system.reg")));
    QCOMPARE(storedValue("Drive"), value);
    QCOMPARE(storedValue("Volume"), QByteArray("40"));
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*corrupt*")}), QStringList());
}

QTEST_GUILESS_MAIN(TstHiveText)
#include "tst_hive_text.moc"
