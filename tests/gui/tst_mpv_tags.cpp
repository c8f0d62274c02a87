// The libmpv engine's tags and picture file of real media: the tags a file holds, its
// embedded cover written once into the cache folder, a still of a film without one, and
// nothing for sound alone.
#include "EngineTestSupport.h"
#include "engine/mpv/CoverArt.h"
#include "engine/mpv/MpvEngine.h"
#include "engine/mpv/MpvTags.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using engine_test::kWait;
using engine_test::media;

Q_DECLARE_METATYPE(MediaTags)

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestMpvTags : public QObject {
    Q_OBJECT
    QTemporaryDir cache;

private Q_SLOTS:
    void initTestCase() {
        qputenv("ORVANE_PLAYER_AO", "null");
        // A cache folder of the test's own.
        QVERIFY(cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
        QVERIFY(cover_art::folder().startsWith(cache.path()));
    }

    // mpv's keys come in the container's letter case; a track may count the whole.
    void fromMetadata_data() {
        QTest::addColumn<QVariantMap>("metadata");
        QTest::addColumn<MediaTags>("tags");
        QTest::newRow("lower case")
            << QVariantMap{{"title", "A"}, {"artist", "B"}, {"album", "C"}, {"track", "3/12"}}
            << MediaTags{"A", {"B"}, "C", 3, {}};
        QTest::newRow("upper case, padded")
            << QVariantMap{{"TITLE", " A "}, {"Artist", "B"}, {"TRACK", "07"}}
            << MediaTags{"A", {"B"}, {}, 7, {}};
        QTest::newRow("no number")
            << QVariantMap{{"track", "side A"}, {"encoder", "x"}} << MediaTags{};
        QTest::newRow("none") << QVariantMap{} << MediaTags{};
    }
    void fromMetadata() {
        QFETCH(QVariantMap, metadata);
        QFETCH(MediaTags, tags);
        QCOMPARE(MpvTags::fromMetadata(metadata), tags);
    }

    void tagsAndPicture_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<MediaTags>("tags"); // artFile: "cover", "still" or ""
        const QStringList band{QStringLiteral("The Band")};
        QTest::newRow("film with a cover")
            << "tagged.mp4" << MediaTags{"Evening Song", band, "Live Album", 3, "cover"};
        QTest::newRow("song with a cover")
            << "tagged.mp3" << MediaTags{"Morning Song", band, "Live Album", 3, "cover"};
        QTest::newRow("film without") << "clip.mpg" << MediaTags{{}, {}, {}, 0, "still"};
    }
    void tagsAndPicture() {
        QFETCH(QString, file);
        QFETCH(MediaTags, tags);
        MpvEngine e;
        QSignalSpy came(&e, &MediaEngine::tagsChanged);
        e.open(media(file.toLatin1().constData()));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(!e.tags().artFile.isEmpty(), kWait);
        QCOMPARE(came.count(), 1);
        MediaTags got = e.tags();
        const QString picture = got.artFile;
        got.artFile = tags.artFile;
        QCOMPARE(got, tags);

        // In the cache folder, under the file's own name, and a picture.
        const QFileInfo info(picture);
        QCOMPARE(info.absolutePath(), QDir(cover_art::folder()).absolutePath());
        QVERIFY(info.fileName().startsWith(cover_art::keyOf(media(file.toLatin1().constData()))));
        QImage image(picture);
        QVERIFY2(!image.isNull(), qPrintable(picture));
        if (tags.artFile == QLatin1String("cover")) {
            // The picture as embedded: the same pixels as the cover it was made of.
            const QImage cover(media("cover.png"));
            QCOMPARE(image.size(), cover.size());
            const QColor shown = image.pixelColor(32, 32), want = cover.pixelColor(32, 32);
            // A JPEG cover is near the original.
            QVERIFY2(std::abs(shown.red() - want.red()) + std::abs(shown.green() - want.green()) +
                             std::abs(shown.blue() - want.blue()) <=
                         6,
                     qPrintable(shown.name() + " " + want.name()));
        } else {
            QCOMPARE(image.size(), QSize(320, 240));
        }

        // Kept: the same file again finds it and writes nothing.
        const QDateTime written = info.lastModified();
        const QByteArray bytes = bytesOf(picture);
        e.stop();
        e.open(media(file.toLatin1().constData()));
        QTRY_COMPARE_WITH_TIMEOUT(e.tags().artFile, picture, kWait);
        QCOMPARE(QFileInfo(picture).lastModified(), written);
        QCOMPARE(bytesOf(picture), bytes);
        QCOMPARE(QDir(cover_art::folder())
                     .entryList({cover_art::keyOf(media(file.toLatin1().constData())) + "*"})
                     .size(),
                 1);
        e.setFileName(QString());
        QCOMPARE(e.tags(), MediaTags());
    }

    // Sound alone without a cover has no picture: by its end none has come.
    void soundAloneHasNone() {
        MpvEngine e;
        QSignalSpy ended(&e, &MediaEngine::endOfStream);
        e.open(media("clip.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(e.readyState(), int(MediaEngine::ReadyComplete), kWait);
        QVERIFY(ended.wait(kWait));
        QCOMPARE(e.tags(), MediaTags());
        QVERIFY(QDir(cover_art::folder())
                    .entryList({cover_art::keyOf(media("clip.wav")) + "*"})
                    .isEmpty());
    }
};

QTEST_MAIN(TestMpvTags)
#include "tst_mpv_tags.moc"
