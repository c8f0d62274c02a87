// What the desktop's remote control tells of the media playing, read over the bus as any
// client reads it: a file's tags and cover, a file without tags, a disc's track (its number,
// its disc's album and an address that opens it again), and a later cover announced.
#include "PlayerFixture.h"

#include "desktop/MprisService.h"
#include "shell/Translations.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QTest>
#include <QUrl>

// Registering MediaTags as a metatype lets it travel in a QVariant, which
// QTest::addColumn<MediaTags> and QFETCH need for the data-driven rows.
Q_DECLARE_METATYPE(MediaTags)

namespace {

const QString kPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// Timeout in milliseconds shared by every qWaitFor and QTRY wait below.
constexpr int kWait = 10000;

// A map read off the bus arrives as a QDBusArgument unless it was already demarshalled; qdbus_cast
// turns it into a QVariantMap using the type registered in initTestCase, and any other variant is
// taken as a map directly.
QVariantMap asMap(const QVariant& v) {
    return v.canConvert<QDBusArgument>() ? qdbus_cast<QVariantMap>(v.value<QDBusArgument>())
                                         : v.toMap();
}

QString url(const QString& path) {
    return QUrl::fromLocalFile(path).toString();
}

// A Video CD's INFO file whose album's name is `album` (16 characters, space-padded).
QByteArray infoVcd(const QByteArray& album) {
    // "VIDEO_CD", two fixed bytes, then the album padded with spaces to 16 characters; the test
    // passes "  SUMMER TRIP" and expects "SUMMER TRIP" back, so the padding and leading spaces
    // must be dropped when the album is read.
    QByteArray info = "VIDEO_CD" + QByteArray("\x02\x00", 2) + album.leftJustified(16, ' ');
    // The whole record is padded with NUL bytes to 2048 bytes.
    return info.leftJustified(2048, '\0');
}

} // namespace

// Talks to the player's service over a second, separately named bus connection, so requests and
// signals go out over the bus and back as they would for an outside client; the propertiesChanged
// slot fills announced and changes, which each case clears before the step it checks.
class TestMprisMetadata : public QObject {
    Q_OBJECT
    QDBusConnection client{QString()};
    QList<QVariantMap> announced; // Metadata of each PropertiesChanged that carried it
    // Entries are comma-joined keys in QVariantMap's sorted order, e.g. "Volume" or
    // "Metadata,PlaybackStatus".
    QStringList changes;          // the properties each PropertiesChanged carried

    // The player runs in this test's own process, so its service name ends in this process's pid.
    QString service() const {
        return QString::fromLatin1(MprisService::kNamePrefix) +
               QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    }
    // The Get call is asynchronous and waited on with qWaitFor, which keeps the event loop running
    // while it waits; on timeout an empty map comes back, so callers inside QTRY simply try again.
    // The reply's first argument is a QDBusVariant wrapping the map.
    QVariantMap metadata() {
        QDBusMessage m =
            QDBusMessage::createMethodCall(service(), kPath, kProperties, QStringLiteral("Get"));
        m.setArguments({kPlayer, QStringLiteral("Metadata")});
        QDBusPendingCall pending = client.asyncCall(m);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, kWait)) return {};
        return asMap(pending.reply().arguments().value(0).value<QDBusVariant>().variant());
    }

    // The file played as the command line, a drop or the remote control opens it.
    static void play(PlayerFixture& f, const QString& path) {
        f.engine->autoEvents = true;
        f.engine->length = 2;
        f.form->PlayOutsideFile(path);
        QCOMPARE(f.engine->fileName(), path);
        QCOMPARE(f.engine->readyState(), int(MediaEngine::ReadyComplete));
    }

public Q_SLOTS:
    // Connected with an empty service name, so it sees every PropertiesChanged on the MPRIS path,
    // from any sender.
    void propertiesChanged(const QString&, const QVariantMap& changed, const QStringList&) {
        changes << QStringList(changed.keys()).join(QLatin1Char(','));
        if (changed.contains(QStringLiteral("Metadata")))
            announced << asMap(changed.value(QStringLiteral("Metadata")));
    }

private Q_SLOTS:
    void initTestCase() {
        // Must come before any qdbus_cast<QVariantMap> and before the slot with a QVariantMap
        // parameter is connected.
        qDBusRegisterMetaType<QVariantMap>();
        if (!QDBusConnection::sessionBus().isConnected()) QSKIP("needs a session bus");
        // A named connection separate from sessionBus(), so the client is not the player's own
        // connection.
        client = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                               QStringLiteral("remote client"));
        QVERIFY(client.isConnected());
        QVERIFY(client.connect(QString(), kPath, kProperties, QStringLiteral("PropertiesChanged"),
                               this, SLOT(propertiesChanged(QString, QVariantMap, QStringList))));
    }

    // The whole map but the track id, for each kind of media.
    void tellsWhatPlays_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("language");
        QTest::addColumn<MediaTags>("tags");
        QTest::addColumn<QVariantMap>("expected"); // "<path>" stands for the file's path
        // "<dir>" is a placeholder: the engine's art path gets the fixture's folder, and the
        // expected value gets that folder's URL.
        const MediaTags song{QStringLiteral("Evening Song"),
                             {QStringLiteral("The Band")},
                             QStringLiteral("Live Album"),
                             4,
                             QStringLiteral("<dir>/cover.png")};
        // Expected for the fixture's third track (f.track(2)): number 3 and a translated "Track 3"
        // title; the album appears only when an INFO file exists.
        const QVariantMap disc{{"xesam:title", "Track 3"},
                               {"xesam:trackNumber", 3},
                               {"mpris:length", 2000000},
                               {"xesam:url", "<path>"}};
        QVariantMap album = disc;
        album.insert("xesam:album", "SUMMER TRIP");
        QVariantMap german = disc;
        german.insert("xesam:title", "Titel 3");
        QTest::newRow("tagged file") << "file"
                                     << "en" << song
                                     << QVariantMap{{"xesam:title", "Evening Song"},
                                                    {"xesam:artist", QStringList{"The Band"}},
                                                    {"xesam:album", "Live Album"},
                                                    {"xesam:trackNumber", 4},
                                                    {"mpris:artUrl", "<dir>/cover.png"},
                                                    {"mpris:length", 2000000},
                                                    {"xesam:url", "<path>"}};
        // Without tags the title falls back to the file's name, and no artist, album, number or
        // cover key appears.
        QTest::newRow("untagged file")
            << "file"
            << "en" << MediaTags()
            << QVariantMap{
                   {"xesam:title", "Song.mkv"}, {"mpris:length", 2000000}, {"xesam:url", "<path>"}};
        // The disc's own: its number as on the strip and its album, whatever the stream says.
        QTest::newRow("disc track")
            << "disc"
            << "en" << MediaTags{QStringLiteral("AVSEQ03"), {}, QStringLiteral("Other"), 9, {}}
            << album;
        // "bare disc" writes tracks but no VCD/INFO.VCD, so no album key.
        QTest::newRow("disc track without an album") << "bare disc"
                                                     << "en" << MediaTags() << disc;
        QTest::newRow("disc track in German") << "bare disc"
                                              << "de" << MediaTags() << german;
    }
    void tellsWhatPlays() {
        QFETCH(QString, kind);
        QFETCH(QString, language);
        QFETCH(MediaTags, tags);
        QFETCH(QVariantMap, expected);
        translations::install(QLocale(language));
        // Restores English even when a QCOMPARE below returns early, so later rows and cases start
        // in English.
        const auto english = qScopeGuard([] { translations::install(QLocale(QLocale::English)); });
        PlayerFixture f;
        QString path = paths::join(f.dir.path(), QStringLiteral("Song.mkv"));
        if (kind == QLatin1String("file")) {
            // An empty file is enough; the engine reports the tags set on it below.
            QFile(path).open(QIODevice::WriteOnly);
        } else {
            f.makeTracks(3, 1024);
            path = f.track(2);
            // Only "disc" writes the INFO file next to the tracks; "bare disc" shares the track
            // setup without it.
            if (kind == QLatin1String("disc")) {
                QDir().mkpath(f.dir.filePath(QStringLiteral("VCD")));
                QFile info(f.dir.filePath(QStringLiteral("VCD/INFO.VCD")));
                QVERIFY(info.open(QIODevice::WriteOnly));
                info.write(infoVcd("  SUMMER TRIP"));
            }
        }
        tags.artFile.replace(QStringLiteral("<dir>"), f.dir.path());
        f.engine->mediaTags = tags;
        // Drops announcements from earlier rows so lastAlbum sees only this play's.
        announced.clear();
        play(f, path);

        // A disc's album is read in the background, and announced once read.
        expected.insert(QStringLiteral("mpris:trackid"), QString());
        // QVariantMap keys come sorted, so comparing key lists compares key sets; the track id was
        // added only so its presence is required, and it is removed next because its value is not
        // checked.
        QTRY_COMPARE_WITH_TIMEOUT(metadata().keys(), expected.keys(), kWait);
        QVariantMap got = metadata();
        expected.remove(QStringLiteral("mpris:trackid"));
        got.remove(QStringLiteral("mpris:trackid"));
        const auto lastAlbum = [&] {
            return announced.isEmpty()
                       ? QString()
                       : announced.last().value(QStringLiteral("xesam:album")).toString();
        };
        // Only rows that expect an album wait for it to be announced, since a disc's album can
        // arrive after the first map.
        if (expected.contains(QStringLiteral("xesam:album")))
            QTRY_COMPARE_WITH_TIMEOUT(
                lastAlbum(), expected.value(QStringLiteral("xesam:album")).toString(), kWait);
        // Values are compared as strings with placeholders turned into URLs, so ints and longs
        // match alike (3 gives "3", 2000000 gives "2000000"); string lists are compared as lists
        // without placeholders.
        for (auto it = expected.begin(); it != expected.end(); ++it) {
            QString want = it.value().toString();
            want.replace(QStringLiteral("<path>"), url(path))
                .replace(QStringLiteral("<dir>"), url(f.dir.path()));
            if (it.value().typeId() == QMetaType::QStringList)
                QCOMPARE(got.value(it.key()).toStringList(), it.value().toStringList());
            else
                QCOMPARE(got.value(it.key()).toString(), want);
        }
    }

    // Tags and a cover that come after the file opened are announced with the whole map.
    void laterTagsAreAnnounced() {
        PlayerFixture f;
        const QString path = paths::join(f.dir.path(), QStringLiteral("film.mp4"));
        QFile(path).open(QIODevice::WriteOnly);
        play(f, path);
        // Waits out the opening's own announcement and clears it, so only the one caused by the
        // new tags is checked next.
        QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty(), kWait);
        announced.clear();
        const QString cover = f.dir.filePath(QStringLiteral("still.jpg"));
        // The later announcement must carry the whole map, the file's URL included, not just the
        // fields that changed.
        f.engine->setTags({QStringLiteral("A Film"), {}, {}, 0, cover});
        QTRY_VERIFY_WITH_TIMEOUT(!announced.isEmpty(), kWait);
        QCOMPARE(announced.last().value(QStringLiteral("xesam:title")).toString(),
                 QStringLiteral("A Film"));
        QCOMPARE(announced.last().value(QStringLiteral("mpris:artUrl")).toString(), url(cover));
        QCOMPARE(announced.last().value(QStringLiteral("xesam:url")).toString(), url(path));
        // The same again is no change: the next announcement tells the volume alone.
        changes.clear();
        // Setting identical tags must emit nothing; the volume change then gives the first signal,
        // and since signals arrive in order, any Metadata change from the tags would have been
        // recorded ahead of it.
        f.engine->setTags(f.engine->mediaTags);
        f.engine->setVolume(40);
        QTRY_VERIFY_WITH_TIMEOUT(!changes.isEmpty(), kWait);
        QCOMPARE(changes, QStringList{QStringLiteral("Volume")});
    }
};

QTEST_MAIN(TestMprisMetadata)
#include "tst_mpris_metadata.moc"
