// A disc steered by keys as with a disc player's remote: Next and Previous Track, the number
// keys, the chapter keys going on to the tracks, and the strip reached by Tab. Every key goes
// in through the window, as the window system delivers it, to the widget with the focus.
#include "PlayerFixture.h"

#include <QAccessible>
#include <QTest>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// An active main window whose strip holds the tracks of a twelve-track disc, the first
// one playing.
struct KeyedPlayer : PlayerFixture {
    KeyedPlayer() {
        // The engine tells of its loading and playing through the event loop, as libmpv does.
        engine->autoEvents = true;
        engine->queued = true;
        form->firstActivation();
        form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd12.cue"));
        form->RefreshTrackList();
        form->PlayFile(track(0));
        form->show();
        form->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(form.get())); }();
    }

    // Keys as typed: "n", "p", "1", "pgdown", "pgup", "tab", "right", "enter", "space".
    void type(const QString& keys) {
        static const QHash<QString, Qt::Key> named{
            {"n", Qt::Key_N},         {"p", Qt::Key_P},          {"pgdown", Qt::Key_PageDown},
            {"pgup", Qt::Key_PageUp}, {"tab", Qt::Key_Tab},      {"right", Qt::Key_Right},
            {"left", Qt::Key_Left},   {"enter", Qt::Key_Return}, {"space", Qt::Key_Space}};
        for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const Qt::Key key = k.size() == 1 && k.at(0).isDigit()
                                    ? Qt::Key(Qt::Key_0 + k.toInt())
                                    : named.value(k, Qt::Key_unknown);
            QVERIFY2(key != Qt::Key_unknown, qPrintable(k));
            QTest::keyClick(form->windowHandle(), key);
        }
    }

    // The tracks opened since the calls were cleared, 1 for the first.
    QList<int> opened() const {
        QList<int> numbers;
        for (const QString& c : engine->commands())
            for (int i = 0; i < form->File1().count(); ++i)
                if (c == QStringLiteral("open:") + track(i)) numbers << i + 1;
        return numbers;
    }
};

} // namespace

class TestTrackKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // N and P step along the list; at either end the item is greyed and its key does nothing.
    void nextAndPreviousTrack() {
        KeyedPlayer f;
        const MainMenu& m = f.form->menu;
        QTRY_VERIFY(m.mnuNextTrack->isEnabled());
        QVERIFY(!m.mnuPrevTrack->isEnabled());
        f.engine->calls.clear();
        // Each key once the track before it plays, as a person sees it change.
        f.type(QStringLiteral("p n"));
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
        f.type(QStringLiteral("n"));
        QTRY_COMPARE(f.engine->playState(), int(MediaEngine::Playing));
        f.type(QStringLiteral("p"));
        QTRY_COMPARE(f.opened(), (QList<int>{2, 3, 2}));
        QCOMPARE(f.bordered(), QList<int>{1});
        QVERIFY(!f.form->state.ExternalFile);
        f.form->PlayFile(f.track(11));
        QTRY_VERIFY(m.mnuPrevTrack->isEnabled() && !m.mnuNextTrack->isEnabled());
        f.engine->calls.clear();
        f.type(QStringLiteral("n"));
        QCOMPARE(f.opened(), QList<int>{});
        // A closed file has no track beside it.
        m.mnuClose->trigger();
        QTRY_VERIFY(!m.mnuPrevTrack->isEnabled());
    }

    // One digit plays at once when no second could follow it; two typed within a second make
    // one number; a first digit alone plays once the second has not come.
    void numberKeys_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("waitMs");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("3 at once") << "3" << 0 << QList<int>{3};
        QTest::newRow("1 then 2: track 12") << "1 2" << 0 << QList<int>{12};
        QTest::newRow("1 then 0: track 10") << "1 0" << 0 << QList<int>{10};
        QTest::newRow("1 alone, after the wait") << "1" << 1500 << QList<int>{1};
        QTest::newRow("1 alone, before the wait") << "1" << 0 << QList<int>{};
        QTest::newRow("15: no such track") << "1 5" << 1500 << QList<int>{};
        QTest::newRow("0 alone") << "0" << 1500 << QList<int>{};
        QTest::newRow("2 then 0: track 2, 0 ignored") << "2 0" << 1500 << QList<int>{2};
    }
    void numberKeys() {
        QFETCH(QString, keys);
        QFETCH(int, waitMs);
        QFETCH(QList<int>, played);
        KeyedPlayer f;
        f.engine->calls.clear();
        f.type(keys);
        if (waitMs > 0) QTest::qWait(waitMs);
        QCOMPARE(f.opened(), played);
        if (!played.isEmpty())
            QCOMPARE(f.bordered(), QList<int>{TrackStrip::slotOfTrack(played.last() - 1)});
    }

    // Page Down goes through the chapters and past the last to the next track; Page Up back
    // from early in the first goes to the previous track.
    void chapterKeysGoOnToTheTracks_data() {
        QTest::addColumn<QList<double>>("chapters");
        QTest::addColumn<double>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected"); // "track N" or "seek S"
        const QList<double> two{0, 2};
        QTest::newRow("no chapters, Page Down") << QList<double>{} << 1.0 << "pgdown"
                                                << "track 3";
        QTest::newRow("no chapters, Page Up") << QList<double>{} << 1.0 << "pgup"
                                              << "track 1";
        QTest::newRow("to the next chapter") << two << 0.5 << "pgdown"
                                             << "seek 2";
        QTest::newRow("past the last chapter") << two << 2.5 << "pgdown"
                                               << "track 3";
        QTest::newRow("back to the first chapter") << two << 2.5 << "pgup"
                                                   << "seek 0";
        QTest::newRow("back from the first chapter") << two << 0.5 << "pgup"
                                                     << "track 1";
        QTest::newRow("back to a long chapter's start") << two << 9.0 << "pgup"
                                                        << "seek 2";
    }
    void chapterKeysGoOnToTheTracks() {
        QFETCH(QList<double>, chapters);
        QFETCH(double, position);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        KeyedPlayer f;
        f.form->PlayFile(f.track(1));
        f.engine->chapterList = chapters;
        f.engine->at = position;
        f.form->menu.mnuAction->aboutToShow(); // the items follow the chapters just set
        f.engine->calls.clear();
        f.type(key);
        if (expected.startsWith(QLatin1String("track"))) {
            QCOMPARE(f.opened(), QList<int>{expected.section(QLatin1Char(' '), 1).toInt()});
        } else {
            QCOMPARE(f.opened(), QList<int>{});
            QCOMPARE(f.engine->at, expected.section(QLatin1Char(' '), 1).toDouble());
        }
    }

    // Tab reaches the strip's filled slots, Left and Right go along them, Enter and Space
    // press the slot as a click does; a screen reader hears each slot's track and size.
    void stripByKeyboard() {
        KeyedPlayer f;
        // Wherever the window put the focus by itself, the arrows still seek.
        f.engine->length = 60;
        f.type(QStringLiteral("right"));
        QCOMPARE(f.engine->at, 5.0);
        f.type(QStringLiteral("left"));
        QCOMPARE(f.engine->at, 0.0);
        int tabs = 0;
        do {
            f.type(QStringLiteral("tab"));
        } while (QApplication::focusWidget() != f.strip().Lbl1(0) && ++tabs < 20);
        QCOMPARE(QApplication::focusWidget(), f.strip().Lbl1(0));
        f.engine->calls.clear();
        f.type(QStringLiteral("right enter right space"));
        QCOMPARE(f.opened(), (QList<int>{2, 3}));
        QCOMPARE(QApplication::focusWidget(), f.strip().Lbl1(2));
        QCOMPARE(f.bordered(), QList<int>{2});
        // Space and Left on a slot are the slot's, not play/pause and seek.
        QVERIFY(!f.engine->commands().contains(QStringLiteral("pause")));
        f.type(QStringLiteral("left left left"));
        QCOMPARE(QApplication::focusWidget(), f.strip().Lbl1(0));
        QVERIFY(f.engine->at == 0);
        const QRegularExpression name(QStringLiteral("^Track 3, \\d+\\.\\d MB$"));
        QVERIFY2(name.match(f.strip().Lbl1(2)->accessibleName()).hasMatch(),
                 qPrintable(f.strip().Lbl1(2)->accessibleName()));
        QCOMPARE(f.strip().Lbl1(9)->accessibleName(), QStringLiteral("More tracks"));
        QVERIFY(QAccessible::queryAccessibleInterface(f.strip().Lbl1(2))->state().focusable);
    }
};

QTEST_MAIN(TestTrackKeys)
#include "tst_track_keys.moc"
