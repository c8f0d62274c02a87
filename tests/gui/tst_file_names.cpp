// File names that are not valid UTF-8: held as text without losing a byte, and opened and
// played from a drop and from the recent-files menu on the real engine.
#include "RealPlayerFixture.h"
#include "platform/NativeFiles.h"
#include "platform/Paths.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTest>
#include <QUrl>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
const QChar kReplacement(QChar::ReplacementCharacter);

QString units(std::initializer_list<char16_t> list) {
    QString s;
    for (const char16_t u : list)
        s += QChar(u);
    return s;
}

// Copies `source` to the path of exactly these bytes, made without Qt's name encoding.
bool copyTo(const QString& source, const QByteArray& native) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    QFile out;
    if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) return false;
    return out.write(in.readAll()) == in.size();
}

// Removes a folder and what it holds by the names' bytes: QTemporaryDir's own removal goes
// through Qt's name encoding and leaves such names behind.
void removeTree(const QString& path) {
    if (nativefiles::status(path).isFolder) {
        for (const QString& name : nativefiles::names(path).value_or(QStringList()))
            removeTree(paths::join(path, name));
        ::rmdir(paths::toNative(path).constData());
    } else {
        ::unlink(paths::toNative(path).constData());
    }
}

void drop(QWidget* target, const QUrl& url) {
    QMimeData data;
    data.setUrls({url});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropEvent);
}

} // namespace

class TestFileNames : public QObject, RealPlayerFixture {
    Q_OBJECT

    bool playing() const { return engine->playState() == MediaEngine::Playing; }

    // Playing, and the position moving on.
    void expectPlayback() {
        QTRY_VERIFY_WITH_TIMEOUT(playing(), 15000);
        const double from = engine->position();
        QTRY_VERIFY_WITH_TIMEOUT(engine->position() > from + 0.2, 10000);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    }

private Q_SLOTS:
    void initTestCase() { setUpEngine(); }
    void cleanup() { form.reset(); }
    void cleanupTestCase() { removeTree(dir.path()); }

    // Bytes as a name holds them, and the text they are held as.
    void decodesAndEncodesLosslessly_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("/m/Clip 1.mpg") << "/m/Clip 1.mpg";
        QTest::newRow("valid UTF-8 of 2, 3 and 4 bytes")
            << QByteArray("F\xc3\xaate \xe2\x82\xac \xf0\x9f\x8e\xac")
            << QStringLiteral("F\u00eate \u20ac ") + units({0xD83C, 0xDFAC});
        QTest::newRow("invalid bytes")
            << QByteArray("clip-\xff\xfe.mpg") << "clip-" + units({0xDCFF, 0xDCFE}) + ".mpg";
        QTest::newRow("mixed") << QByteArray("\xc3\xa9\xff\xc3\xa9") << units({0xE9, 0xDCFF, 0xE9});
        QTest::newRow("sequence cut short")
            << QByteArray("a\xe2\x82") << units({'a', 0xDCE2, 0xDC82});
        QTest::newRow("sequence cut by ASCII")
            << QByteArray("\xe2\x82z") << units({0xDCE2, 0xDC82, 'z'});
        QTest::newRow("overlong form") << QByteArray("\xc0\xaf") << units({0xDCC0, 0xDCAF});
        QTest::newRow("encoded surrogate")
            << QByteArray("\xed\xa0\x80") << units({0xDCED, 0xDCA0, 0xDC80});
        QTest::newRow("past U+10FFFF")
            << QByteArray("\xf4\x90\x80\x80") << units({0xDCF4, 0xDC90, 0xDC80, 0xDC80});
        QTest::newRow("lone continuation byte") << QByteArray("\x80") << units({0xDC80});
        // U+1F480's low half lies among the escapes; as a pair it is the character.
        QTest::newRow("pair whose low half looks like an escape")
            << QByteArray("\xf0\x9f\x92\x80") << units({0xD83D, 0xDC80});
        QTest::newRow("escape after a pair")
            << QByteArray("\xf0\x9f\x92\x80\x80") << units({0xD83D, 0xDC80, 0xDC80});
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decodesAndEncodesLosslessly() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(paths::fromNative(bytes), text);
        QCOMPARE(paths::toNative(text), bytes);
        // Valid UTF-8 reads and writes as Qt's own encoding does.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            QCOMPARE(text, QString::fromUtf8(bytes));
            QCOMPARE(paths::toNative(text), QFile::encodeName(text));
        }
    }

    // Text holding a lone surrogate that no byte stands for: written as Qt writes it.
    void loneSurrogatesThatWereNeverBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("lone high surrogate") << units({'a', 0xD800, 'b'})
                                             << QByteArray("a\xef\xbf\xbd"
                                                           "b");
        QTest::newRow("high surrogate at the end")
            << units({'a', 0xD83D}) << QByteArray("a\xef\xbf\xbd");
        QTest::newRow("low surrogate of an ASCII byte")
            << units({0xDC41}) << QByteArray("\xef\xbf\xbd");
        QTest::newRow("low surrogate past the escapes")
            << units({0xDD00}) << QByteArray("\xef\xbf\xbd");
    }
    void loneSurrogatesThatWereNeverBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(paths::toNative(text), bytes);
        QCOMPARE(paths::toNative(text), QFile::encodeName(text));
    }

    // Whatever the bytes, they come back: every single byte, and many short random names
    // drawn mostly from the bytes UTF-8 is made of.
    void anyBytesRoundTrip() {
        for (int b = 0; b < 256; ++b) {
            const QByteArray one(1, char(b));
            QCOMPARE(paths::toNative(paths::fromNative(one)), one);
        }
        QRandomGenerator random(20240611);
        static const char pool[] = "a/.\x80\x8f\x90\x9f\xa0\xbf\xc0\xc2\xc3\xdf\xe0\xe2\xed\xef"
                                   "\xf0\xf4\xf5\xfe\xff";
        for (int n = 0; n < 20000; ++n) {
            QByteArray bytes;
            const int length = random.bounded(9);
            for (int i = 0; i < length; ++i)
                bytes += pool[random.bounded(int(sizeof pool) - 1)];
            const QString text = paths::fromNative(bytes);
            QVERIFY2(paths::toNative(text) == bytes, bytes.toHex(' ').constData());
            QVERIFY(text.size() >= QString::fromUtf8(bytes).size() || bytes.isEmpty());
        }
    }

    void urlsCarryTheBytes() {
        const QString bad = "/m/clip-" + units({0xDCFF, 0xDCFE}) + ".mpg";
        QCOMPARE(paths::fromLocalUrl(QUrl(QStringLiteral("file:///m/clip-%FF%FE.mpg"))), bad);
        QCOMPARE(paths::toLocalUrl(bad).toEncoded(), QByteArray("file:///m/clip-%FF%FE.mpg"));
        const QString good = QStringLiteral("/m/F\u00eate \u00e0 la plage #1.mpg");
        QCOMPARE(paths::fromLocalUrl(QUrl::fromLocalFile(good)), good);
        QCOMPARE(paths::toLocalUrl(good), QUrl::fromLocalFile(good));
        QCOMPARE(paths::fromLocalUrl(QUrl(QStringLiteral("http://host/clip.mpg"))), QString());
    }

    void shownWithTheReplacementCharacter() {
        const QString bad = "/M/Clip-" + units({0xDCFF, 0xD83D, 0xDC80});
        QCOMPARE(paths::shownForm(bad), "/M/Clip-" + units({0xFFFD, 0xD83D, 0xDC80}));
        QCOMPARE(paths::displayForm(bad), "/m/clip-" + units({0xFFFD, 0xD83D, 0xDC80}));
    }

    // What Qt's widgets hand back with U+FFFD in place of the bytes names the file on disk
    // when only one name there reads so.
    void recoversWhatQtDecodedLossily() {
        const QByteArray folder = QFile::encodeName(dir.path()) + "/f\xff";
        QCOMPARE(::mkdir(folder.constData(), 0755), 0);
        QVERIFY(copyTo(kMedia + "/clip.mpg", folder + "/clip-\xfe.mpg"));
        QVERIFY(copyTo(kMedia + "/clip.mpg", folder + "/two-\xfe.mpg"));
        QVERIFY(copyTo(kMedia + "/clip.mpg", folder + "/two-\xfd.mpg"));
        const QString lossy = dir.path() + "/f" + kReplacement + "/clip-" + kReplacement + ".mpg";
        QCOMPARE(nativefiles::recover(lossy), paths::fromNative(folder + "/clip-\xfe.mpg"));
        // Two names read the same: no guess.
        const QString ambiguous =
            dir.path() + "/f" + kReplacement + "/two-" + kReplacement + ".mpg";
        QCOMPARE(nativefiles::recover(ambiguous), ambiguous);
        const QString plain = kMedia + "/clip.mpg";
        QCOMPARE(nativefiles::recover(plain), plain);
    }

    // Dropped as a file manager drops it: a file URL with the name's bytes percent-encoded.
    void droppedFilePlays_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("caption"); // after "Orvane Player : " and the folder
        QTest::newRow("clip") << QByteArray("clip-\xff\xfe.mpg")
                              << "/clip-" + QString(2, kReplacement) + ".mpg";
        QTest::newRow("Video CD image") << QByteArray("Film-\xe9t\xe9.cue")
                                        << QStringLiteral("/film-") + kReplacement + "t" +
                                               kReplacement + ".cue/mpegav/avseq01.dat";
    }
    void droppedFilePlays() {
        QFETCH(QByteArray, name);
        QFETCH(QString, caption);
        makeWindow();
        const QByteArray native = QFile::encodeName(dir.path()) + '/' + name;
        if (name.endsWith(".cue")) {
            // The sheet names its data file "vcd3.bin".
            QVERIFY(copyTo(kMedia + "/vcd3.cue", native));
            QVERIFY(QFile::copy(kMedia + "/vcd3.bin", dir.filePath("vcd3.bin")));
        } else {
            QVERIFY(copyTo(kMedia + "/clip.mpg", native));
        }
        drop(form.get(), QUrl::fromEncoded("file://" + native.toPercentEncoding("/")));
        expectPlayback();
        QCOMPARE(form->windowTitle(), "Orvane Player : " + dir.path().toLower() + caption);
    }

    // The recent-files menu keeps the name's bytes: its item opens the file again after
    // another has played.
    void recentItemPlaysAgain() {
        makeWindow();
        const QByteArray native = QFile::encodeName(dir.path()) + "/Again-\xff.mpg";
        QVERIFY(copyTo(kMedia + "/clip.mpg", native));
        const QString path = paths::fromNative(native);
        form->PlayOutsideFile(path);
        expectPlayback();
        form->PlayOutsideFile(kMedia + "/clip.avi");
        expectPlayback();
        QCOMPARE(form->menu.mnuRecent[0]->text(),
                 "&1: " + dir.path().toLower() + "/again-" + kReplacement + ".mpg");

        QMenu* file = form->menu.mnuFile;
        file->popup(QPoint(0, 0));
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_1);
        QTRY_VERIFY(!file->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(
            form->windowTitle(),
            "Orvane Player : " + dir.path().toLower() + "/again-" + kReplacement + ".mpg", 15000);
        QCOMPARE(engine->fileName(), path);
        expectPlayback();
    }
};

QTEST_MAIN(TestFileNames)
#include "tst_file_names.moc"
