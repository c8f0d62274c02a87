// The Audio and Subtitles menus follow the engine's tracks without being opened: disabled
// while nothing is loaded, rebuilt whenever the engine says its tracks changed.
#include "PlayerFixture.h"

#include <QTest>

// Registers QList<MediaTrack> with the meta-type system so that a whole track list can be a QTest
// data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QList<MediaTrack>)

namespace {

// Builds a MediaTrack from its fields in order: id, kind, language, title, selected and a last
// flag that is always false here. The title is read as UTF-8 and the rest as Latin-1.
MediaTrack track(int id, const char* kind, const char* language, const char* title,
                 bool selected = false) {
    return {id,
            QString::fromLatin1(kind),
            QString::fromLatin1(language),
            QString::fromUtf8(title),
            selected,
            false};
}

// Captions of the track items, "*" marking the checked one; Off and Load left out.
QStringList trackItems(const QMenu* menu, const MainMenu& m) {
    // Separators are skipped, and the Off and Load items are excluded by pointer identity, so the
    // same helper works for both the Audio and the Subtitles menu.
    QStringList out;
    for (const QAction* a : menu->actions())
        if (!a->isSeparator() && a != m.mnuSubOff && a != m.mnuSubLoad)
            out << a->text() + (a->isChecked() ? "*" : "");
    return out;
}

} // namespace

class TestTrackMenusScripted : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // An item's expected caption is the language name with the title in brackets, or the title or
    // language alone, or "Track N" when both are empty; for example, track(3, "audio", "fre", "")
    // gives "French". Subtitle 1 shares id 1 with audio track 1, so ids are only unique within a
    // kind. The "&" in "Rock & Roll" is expected doubled, because a QAction shows a single
    // ampersand only when its text holds "&&".
    void followTheEngine_data() {
        QTest::addColumn<int>("ready");
        QTest::addColumn<QList<MediaTrack>>("tracks");
        QTest::addColumn<QStringList>("audio");
        QTest::addColumn<QStringList>("subtitles");
        QTest::addColumn<bool>("subtitleOff");
        const QList<MediaTrack> film{track(1, "audio", "eng", "Commentary", true),
                                     track(2, "audio", "", ""), track(3, "audio", "fre", ""),
                                     track(1, "sub", "", "Rock & Roll", true)};
        QTest::newRow("nothing loaded") << int(MediaEngine::ReadyNone) << QList<MediaTrack>()
                                        << QStringList() << QStringList() << true;
        // Tracks are supplied, but the state is only ReadyLoading, so both menus are expected to
        // stay empty and Off stays checked.
        QTest::newRow("loading") << int(MediaEngine::ReadyLoading) << film << QStringList()
                                 << QStringList() << true;
        QTest::newRow("film") << int(MediaEngine::ReadyComplete) << film
                              << QStringList{"English (Commentary)*", "Track 2", "French"}
                              << QStringList{"Rock && Roll*"} << false;
        QTest::newRow("sound alone")
            << int(MediaEngine::ReadyComplete) << QList<MediaTrack>{track(1, "audio", "ger", "")}
            << QStringList{"German"} << QStringList() << true;
        // A subtitle track with no audio: the Audio menu must be disabled while Subtitles stays
        // enabled, because Subtitles follows readiness and not its item count.
        QTest::newRow("no sound") << int(MediaEngine::ReadyComplete)
                                  << QList<MediaTrack>{track(4, "sub", "", "")} << QStringList()
                                  << QStringList{"Track 4"} << true;
    }
    void followTheEngine() {
        QFETCH(int, ready);
        QFETCH(QList<MediaTrack>, tracks);
        QFETCH(QStringList, audio);
        QFETCH(QStringList, subtitles);
        QFETCH(bool, subtitleOff);
        PlayerFixture f;
        const MainMenu& m = f.form->menu;
        // Shown first: a different film, which the menus must let go of.
        f.engine->file = QStringLiteral("/film.mkv");
        f.engine->raiseReady(MediaEngine::ReadyComplete);
        f.engine->setTracks({track(7, "audio", "spa", "Old"), track(8, "sub", "ita", "Old")});
        QCOMPARE(trackItems(m.mnuAudio, m), QStringList{"Spanish (Old)"});

        // Readiness is raised before the tracks are set, the same order the first film used.
        f.engine->raiseReady(ready);
        f.engine->setTracks(tracks);
        QCOMPARE(trackItems(m.mnuAudio, m), audio);
        QCOMPARE(trackItems(m.mnuSubtitles, m), subtitles);
        QCOMPARE(m.mnuAudio->menuAction()->isEnabled(), !audio.isEmpty());
        // The two menus are enabled by different rules: Audio when it has items, Subtitles
        // whenever loading is complete. The "sound alone" row has an enabled Subtitles menu whose
        // only choices are Off and Load.
        QCOMPARE(m.mnuSubtitles->menuAction()->isEnabled(), ready == MediaEngine::ReadyComplete);
        // Off is expected to be checked exactly when no subtitle track is marked selected,
        // including every row that is not fully loaded.
        QCOMPARE(m.mnuSubOff->isChecked(), subtitleOff);
    }

    // An item chosen reaches the engine; the engine's answer moves the check mark.
    void choosingAnItem() {
        PlayerFixture f;
        const MainMenu& m = f.form->menu;
        f.engine->raiseReady(MediaEngine::ReadyComplete);
        f.engine->setTracks({track(1, "audio", "eng", "", true), track(2, "audio", "deu", ""),
                             track(1, "sub", "eng", "", true)});
        // Item 1 of the Audio menu is German ("deu"), the second audio track, so the engine is
        // asked for audio id 2.
        m.mnuAudio->actions().at(1)->trigger();
        m.mnuSubOff->trigger();
        // Choosing Off is sent as subtitle id 0.
        QCOMPARE(f.engine->calls.filter("track:"), QStringList({"track:audio=2", "track:sub=0"}));
        // The check moves to German only because the scripted engine reports the new selection
        // back; the menus show the engine's state and not the click.
        QCOMPARE(trackItems(m.mnuAudio, m), QStringList({"English", "German*"}));
        QCOMPARE(trackItems(m.mnuSubtitles, m), QStringList({"English"}));
        QVERIFY(m.mnuSubOff->isChecked());
        // A refusal leaves the marks where the engine has them and says why.
        f.engine->failing << QStringLiteral("selectTrack");
        m.mnuAudio->actions().at(0)->trigger();
        // After the refused choice of English, German keeps the check and the engine's failure
        // text is the only message shown.
        QCOMPARE(trackItems(m.mnuAudio, m), QStringList({"English", "German*"}));
        QCOMPARE(f.messages, QStringList{f.engine->failure});
    }
};

QTEST_MAIN(TestTrackMenusScripted)
#include "tst_track_menus_scripted.moc"
