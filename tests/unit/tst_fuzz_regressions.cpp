// The inputs on which the fuzzers in fuzz/ once found a fault, fed again to the same entry
// points. The damaged images are rebuilt here from a generated Video CD image, with the
// damage the fuzzer found written into it.
#include "../../fuzz/FuzzEntries.h"
#include "disc/DiscReader.h"
#include "platform/Failure.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QtEndian>

namespace {

QString media(const QString& name) {
    return QStringLiteral(ORVANE_MEDIA_DIR "/") + name;
}

constexpr qsizetype kIsoBlock = 2048;
constexpr qsizetype kRawSector = 2352;
constexpr qsizetype kRawDataAt = 24; // sync, header and subheader before a sector's data
// The first sectors of the generated Video CD: volume descriptors and every folder.
constexpr qsizetype kSectors = 40;

// Folder sectors of the generated disc (vcdimager lays them out the same for every disc).
constexpr int kVolumeDescriptor = 16;
constexpr int kRootFolder = 18;
constexpr int kVcdFolder = 21;

enum class Kind { Iso = 0, Bin = 1, Cue = 2, Toc = 3, Nrg = 4 };

enum class Damage {
    RootOf4GiB,     // the root folder's recorded size
    FolderOf3GB,    // MPEGAV's recorded size
    NameOverrun,    // a record whose name runs past the end of its folder
    RecordTooShort, // a record shorter than a record's fixed part
};

QByteArray head(const QString& name, qsizetype bytes) {
    QFile f(media(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.read(bytes);
}

// Where the user data of a sector lie in an image of this kind.
qsizetype dataAt(Kind kind, int sector) {
    return kind == Kind::Iso ? sector * kIsoBlock : sector * kRawSector + kRawDataAt;
}

// The offset of the record named `name` in a folder sector, or -1.
qsizetype recordOf(const QByteArray& image, qsizetype folder, const QByteArray& name) {
    for (qsizetype at = 0; at < kIsoBlock;) {
        const int len = quint8(image[folder + at]);
        if (len == 0) break;
        const int nameLen = quint8(image[folder + at + 32]);
        if (image.mid(folder + at + 33, nameLen) == name) return folder + at;
        at += len;
    }
    return -1;
}

// The offset just past the last record of a folder sector.
qsizetype endOfRecords(const QByteArray& image, qsizetype folder) {
    qsizetype at = 0;
    while (at < kIsoBlock && image[folder + at] != 0)
        at += quint8(image[folder + at]);
    return folder + at;
}

// Writes a both-endian 32-bit number (ISO 9660 7.3.3).
void putBothEndian(QByteArray& image, qsizetype at, quint32 n) {
    qToLittleEndian(n, image.data() + at);
    qToBigEndian(n, image.data() + at + 4);
}

QByteArray damaged(Kind kind, Damage damage) {
    QByteArray image = kind == Kind::Iso ? head(QStringLiteral("vcd3.iso"), kSectors * kIsoBlock)
                                         : head(QStringLiteral("vcd3.bin"), kSectors * kRawSector);
    if (image.isEmpty()) return {};
    const qsizetype vcd = dataAt(kind, kVcdFolder);
    switch (damage) {
    case Damage::RootOf4GiB:
        // The root's record sits at offset 156 of the volume descriptor; its size at 10.
        putBothEndian(image, dataAt(kind, kVolumeDescriptor) + 156 + 10, 0xFFFFFFFF);
        break;
    case Damage::FolderOf3GB: {
        const qsizetype record = recordOf(image, dataAt(kind, kRootFolder), "MPEGAV");
        if (record < 0) return {};
        putBothEndian(image, record + 10, 0xAF8F0000);
        break;
    }
    case Damage::NameOverrun: {
        // Plain records fill the sector up to a last one that ends with it and says its
        // name is 255 bytes long.
        qsizetype at = endOfRecords(image, vcd);
        while (vcd + kIsoBlock - at > 255) {
            image[at] = char(200);
            image[at + 32] = char(1);
            image[at + 33] = 'X';
            at += 200;
        }
        image[at] = char(vcd + kIsoBlock - at);
        image[at + 32] = char(255);
        for (qsizetype name = at + 33; name < vcd + kIsoBlock; ++name)
            image[name] = 'N';
        break;
    }
    case Damage::RecordTooShort:
        image[endOfRecords(image, vcd)] = char(20);
        break;
    }
    return QByteArray(1, char(kind)) + image;
}

QByteArray sheet(Kind kind, const QByteArray& text) {
    return QByteArray(1, char(kind)) + text;
}

QByteArray be32(quint32 n) {
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// A Nero image of nothing but a footer at its very start: an ETNF table of 300 tracks of
// 23360 bytes each, END! and NERO.
QByteArray nrgOf300Tracks() {
    QByteArray entries;
    for (int i = 0; i < 300; ++i)
        entries += be32(0) + be32(23360) + be32(3) + be32(0) + be32(0);
    return QByteArray(1, char(Kind::Nrg)) + "ETNF" + be32(quint32(entries.size())) + entries +
           "END!" + "NERO" + be32(0);
}

} // namespace

class TestFuzzRegressions : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void damagedDiscs_data();
    void damagedDiscs();
    void wildcardPatterns_data();
    void wildcardPatterns();
    void menuWalkSeeds_data();
    void menuWalkSeeds();
};

void TestFuzzRegressions::damagedDiscs_data() {
    QTest::addColumn<QByteArray>("input");
    // The folder that cannot be listed; a null string when the image does not open at all.
    QTest::addColumn<QString>("failing");
    // A folder that still lists; a null string when there is none.
    QTest::addColumn<QString>("intact");

    const QString root = QLatin1String("");
    const QString vcd = QStringLiteral("VCD");
    const QString mpegav = QStringLiteral("MPEGAV");
    for (const Kind kind : {Kind::Iso, Kind::Bin}) {
        const char* k = kind == Kind::Iso ? "iso" : "bin";
        // libcdio allocated what the folder's record says it holds before reading it.
        QTest::addRow("%s: root of 4 GiB", k)
            << damaged(kind, Damage::RootOf4GiB) << root << QString();
        QTest::addRow("%s: folder of 2.9 GB", k)
            << damaged(kind, Damage::FolderOf3GB) << mpegav << vcd;
        // libcdio copied the name from past the end of its buffer.
        QTest::addRow("%s: name past the folder's end", k)
            << damaged(kind, Damage::NameOverrun) << vcd << mpegav;
        // libcdio listed the record as a null entry, which the reader followed.
        QTest::addRow("%s: record shorter than its fixed part", k)
            << damaged(kind, Damage::RecordTooShort) << vcd << mpegav;
    }

    // libcdio kept the second data file of a track over the first without closing it.
    QTest::newRow("toc: two data files in one track")
        << sheet(Kind::Toc, "CD_ROM_XA\nTRACK MODE2_RAW\nDATAFILE \"disc.bin\"\n"
                            "DATAFILE \"disc.bin\" #0 00:10:00\n")
        << QString() << QString();

    // libcdio wrote 300 tracks into its table of 99, past the end of its handle.
    QTest::newRow("nrg: 300 tracks, footer at the start")
        << nrgOf300Tracks() << QString() << QString();
}

void TestFuzzRegressions::damagedDiscs() {
    QFETCH(QByteArray, input);
    QFETCH(QString, failing);
    QFETCH(QString, intact);
    QVERIFY2(input.size() > 1, "the generated Video CD image is missing");

    const QString problem = fuzzentry::disc(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QString source = fuzzentry::writeDiscImage(input);
    QVERIFY(!source.isEmpty());
    if (failing.isNull()) {
        QVERIFY_THROWS_EXCEPTION(Failure, DiscReader{source});
        return;
    }
    DiscReader reader(source);
    QVERIFY_THROWS_EXCEPTION(Failure, reader.list(failing));
    if (!intact.isNull()) QVERIFY(!reader.list(intact).isEmpty());
}

void TestFuzzRegressions::wildcardPatterns_data() {
    QTest::addColumn<QByteArray>("input"); // the pattern, then the file names, one a line
    // An unclosed "[" made the whole pattern match nothing.
    QTest::newRow("unclosed bracket") << QByteArray("**[\x01x\n.a\nopovx.ai.daUSI[\x01x\n");
    // "[!a]" was taken for a class of characters instead of the characters themselves.
    QTest::newRow("brackets") << QByteArray("[!a]*.d?t\nb.dat\na.dat\n[!a]x.dot\n");
    // A run of stars made the regular expression backtrack until PCRE2 gave up: no match.
    QTest::newRow("run of stars") << QByteArray(122, '*') + "?|abc\n" + QByteArray(34, '*') +
                                         "?|abc\n";
}

void TestFuzzRegressions::wildcardPatterns() {
    QFETCH(QByteArray, input);
    const QString problem = fuzzentry::wildcard(input);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The seeds of the menus' walk, among them stills whose lists come back to themselves with no
// wait: the walk must end them, as the fuzzer checks.
void TestFuzzRegressions::menuWalkSeeds_data() {
    QTest::addColumn<QString>("path");
    const QDir seeds(QStringLiteral(ORVANE_FUZZ_CORPUS "/fuzz_pbc"));
    const QStringList names = seeds.entryList(QDir::Files);
    QVERIFY(names.contains(QStringLiteral("still_self_loop")));
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << seeds.filePath(name);
}

void TestFuzzRegressions::menuWalkSeeds() {
    QFETCH(QString, path);
    QFile seed(path);
    QVERIFY(seed.open(QIODevice::ReadOnly));
    const QString problem = fuzzentry::pbc(seed.readAll());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

QTEST_GUILESS_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
