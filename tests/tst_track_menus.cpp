// The Audio and Subtitles menus on the real engine, used as a person uses them: the Action
// menu opened with a click on the menu bar, the submenus with their access keys, items
// chosen with the mouse, and the subtitle file typed into the dialog.
#include "PlayerFixture.h"
#include "RealPlayerFixture.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <sys/stat.h>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

QString selectedTitle(const QList<MediaTrack>& tracks, const QString& kind) {
    for (const MediaTrack& t : tracks)
        if (t.kind == kind && t.selected) return t.title;
    return QStringLiteral("(none)");
}

} // namespace

class TestTrackMenus : public QObject, RealPlayerFixture {
    Q_OBJECT

    void playTracks() {
        form->PlayOutsideFile(kMedia + QStringLiteral("/tracks.mkv"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        QTRY_VERIFY(!engine->tracks().isEmpty());
    }

    // Action menu by a click on its title, then the submenu by its access key.
    QMenu* openSubmenu(QMenu* sub, Qt::Key accessKey) {
        QMenuBar* bar = form->menuBar();
        QMenu* action = form->menu.mnuAction;
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(action->menuAction()).center());
        [&] { QTRY_VERIFY(action->isVisible()); }();
        QTest::keyClick(action, accessKey);
        [&] { QTRY_VERIFY(sub->isVisible()); }();
        return sub;
    }

    // The submenu's items as "caption" or "caption*" when checked, separators as "-".
    static QStringList items(const QMenu* menu) {
        QStringList out;
        for (const QAction* a : menu->actions())
            out << (a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + (a->isChecked() ? "*" : ""));
        return out;
    }

    void click(QMenu* menu, const QString& caption) {
        for (QAction* a : menu->actions())
            if (a->text() == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                return;
            }
        QFAIL(qPrintable(QStringLiteral("no item '%1' in %2").arg(caption, items(menu).join(','))));
    }

    void closeMenus() {
        QTest::keyClick(form->menu.mnuAction, Qt::Key_Escape);
        QTest::keyClick(form->menu.mnuAction, Qt::Key_Escape);
        QTRY_VERIFY(!form->menu.mnuAction->isVisible());
    }

private Q_SLOTS:
    void initTestCase() { setUpEngine(); }
    void init() {
        makeWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanup() { form.reset(); }

    void audioTracksByLanguageAndTitle() {
        playTracks();
        QMenu* audio = openSubmenu(form->menu.mnuAudio, Qt::Key_A);
        QCOMPARE(items(audio), QStringList({"English (Commentary)*", "German (Dubbed)"}));
        click(audio, QStringLiteral("German (Dubbed)"));
        QTRY_COMPARE(selectedTitle(engine->tracks(), "audio"), QStringLiteral("Dubbed"));
        QTRY_VERIFY(!form->menu.mnuAction->isVisible());
        openSubmenu(form->menu.mnuAudio, Qt::Key_A);
        QCOMPARE(items(audio), QStringList({"English (Commentary)", "German (Dubbed)*"}));
        closeMenus();
    }

    // Off and the embedded track, each chosen from the other.
    void subtitleChoice_data() {
        QTest::addColumn<int>("before"); // subtitle id set first through the engine
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("selected");
        QTest::newRow("off") << -1 << "&Off"
                             << "(none)";
        QTest::newRow("embedded track") << 0 << "English (Lyrics)"
                                        << "Lyrics";
    }
    void subtitleChoice() {
        QFETCH(int, before);
        QFETCH(QString, item);
        QFETCH(QString, selected);
        playTracks();
        if (before >= 0) engine->selectTrack(QStringLiteral("sub"), before);
        QMenu* subs = openSubmenu(form->menu.mnuSubtitles, Qt::Key_B);
        const bool on = before < 0;
        QCOMPARE(items(subs),
                 QStringList({on ? "&Off" : "&Off*", on ? "English (Lyrics)*" : "English (Lyrics)",
                              "-", "&Load Subtitle File ..."}));
        click(subs, item);
        QTRY_COMPARE(selectedTitle(engine->tracks(), "sub"), selected);
        openSubmenu(form->menu.mnuSubtitles, Qt::Key_B);
        for (const QAction* a : subs->actions())
            if (a->text() == item) QVERIFY(a->isChecked());
        closeMenus();
    }

    // The path typed into the dialog and Enter: a subtitle file is added and shown; a pipe
    // is refused with a message and nothing is added.
    void loadSubtitleFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        QTest::newRow("subtitle file") << "loadable.srt"
                                       << "";
        QTest::newRow("pipe") << "pipe.srt"
                              << "is not an ordinary file";
    }
    void loadSubtitleFile() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QString path = kMedia + QLatin1Char('/') + file;
        if (file == QLatin1String("pipe.srt")) {
            path = dir.filePath(file);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        playTracks();
        const QList<MediaTrack> before = engine->tracks();
        bool accepted = false;
        whenModal([&](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            QPushButton* open = buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
            // Typed only once the dialog is active with the cursor in its name field, as a
            // person sees it: before that the dialog rewrites the name from its own list.
            if (name && open && QTest::qWaitForWindowActive(dialog) &&
                QTest::qWaitFor([&] { return name->hasFocus(); }, kWait)) {
                QTest::keyClicks(name, path);
                // The dialog looks the typed name up in the background before it offers Open.
                (void)QTest::qWaitFor([&] { return open->isEnabled(); }, kWait);
                // Enter may first take the completion the dialog offers.
                for (int i = 0; i < 2 && dialog->isVisible(); ++i) {
                    QTest::keyClick(name, Qt::Key_Return);
                    (void)QTest::qWaitFor([&] { return !dialog->isVisible(); }, 1000);
                }
            }
            accepted = !dialog->isVisible();
            // Never left waiting: a dialog that stays open fails the test below.
            if (!accepted) static_cast<QDialog*>(dialog)->reject();
        });
        QMenu* subs = openSubmenu(form->menu.mnuSubtitles, Qt::Key_B);
        QTest::keyClick(subs, Qt::Key_L);
        QVERIFY(accepted);
        if (message.isEmpty()) {
            QTRY_COMPARE(engine->tracks().size(), before.size() + 1);
            const MediaTrack added = engine->tracks().constLast();
            QVERIFY(added.external && added.selected && added.kind == QLatin1String("sub"));
            QCOMPARE(messages, QStringList());
            openSubmenu(form->menu.mnuSubtitles, Qt::Key_B);
            QVERIFY2(items(subs).at(2) == TrackMenus::caption(added) + "*",
                     qPrintable(items(subs).join(QLatin1Char(','))));
            closeMenus();
        } else {
            QTRY_COMPARE(messages.size(), 1);
            QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
            QCOMPARE(engine->tracks(), before);
        }
    }
};

QTEST_MAIN(TestTrackMenus)
#include "tst_track_menus.moc"
