// The Audio and Subtitles menus on the real engine, used as a person uses them: the Action
// menu opened with a click on the menu bar, the submenus with their access keys, items
// chosen with the mouse, and the subtitle file typed into the dialog.
#include "LoopWatch.h"
#include "PlayerFixture.h"
#include "RealPlayerFixture.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QtEndian>
#include <optional>
#include <sys/stat.h>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);
constexpr int kWait = 10000;

QString selectedTitle(const QList<MediaTrack>& tracks, const QString& kind) {
    for (const MediaTrack& t : tracks)
        if (t.kind == kind && t.selected) return t.title;
    return QStringLiteral("(none)");
}

// The frequency of a tone, from how often it crosses zero.
double toneHz(const QList<qint16>& samples, int rate) {
    int crossings = 0;
    for (qsizetype i = 1; i < samples.size(); ++i)
        crossings += (samples.at(i - 1) < 0) != (samples.at(i) < 0);
    return crossings / 2.0 / (double(samples.size()) / rate);
}

// The two channels of a 16-bit stereo WAV file, from `skipSeconds` in; empty when it is not one.
struct Channels {
    QList<qint16> left, right;
    int rate = 0;
};
Channels readWav(const QString& path, double skipSeconds) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = f.readAll();
    if (!bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return {};
    const auto u16 = [&](qsizetype at) {
        return qFromLittleEndian<quint16>(bytes.constData() + at);
    };
    const auto u32 = [&](qsizetype at) {
        return qFromLittleEndian<quint32>(bytes.constData() + at);
    };
    Channels out;
    int channels = 0, bits = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        qsizetype size = u32(at + 4);
        if (id == "fmt ") {
            channels = u16(at + 10);
            out.rate = int(u32(at + 12));
            bits = u16(at + 22);
        } else if (id == "data") {
            if (channels != 2 || bits != 16 || out.rate <= 0) return {};
            // A file still being written has no length in its header yet.
            if (size == 0 || at + 8 + size > bytes.size()) size = bytes.size() - at - 8;
            const qsizetype first = qsizetype(skipSeconds * out.rate);
            for (qsizetype frame = first; (frame + 1) * 4 <= size; ++frame) {
                const char* p = bytes.constData() + at + 8 + frame * 4;
                out.left << qFromLittleEndian<qint16>(p);
                out.right << qFromLittleEndian<qint16>(p + 2);
            }
            return out;
        }
        at += 8 + size + (size & 1);
    }
    return {};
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
        QTest::newRow("100 MB, more than any subtitle") << "huge.srt"
                                                        << "too large for a subtitle file";
        QTest::newRow("9 MB of noise, read after the call")
            << "noise.srt"
            << "holds no subtitles that can be read";
        QTest::newRow("one line of 2 MB") << "longline.srt"
                                          << "holds a line longer than 64 kB";
    }
    void loadSubtitleFile() {
        QFETCH(QString, file);
        QFETCH(QString, message);
        QString path = kMedia + QLatin1Char('/') + file;
        if (file == QLatin1String("pipe.srt")) {
            path = dir.filePath(file);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        if (file == QLatin1String("huge.srt")) {
            path = dir.filePath(file);
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100 * 1024 * 1024));
        }
        if (file == QLatin1String("noise.srt")) {
            path = dir.filePath(file);
            QFile noise(path);
            QVERIFY(noise.open(QIODevice::WriteOnly));
            QByteArray bytes(9 * 1024 * 1024, '\0');
            quint32 x = 2463534242u;
            for (char& b : bytes) { // xorshift: the same noise every run
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                b = char(x);
            }
            QCOMPARE(noise.write(bytes), bytes.size());
        }
        if (file == QLatin1String("longline.srt")) {
            path = dir.filePath(file);
            QFile longLine(path);
            QVERIFY(longLine.open(QIODevice::WriteOnly));
            longLine.write("1\n00:00:00,000 --> 00:00:05,000\n");
            longLine.write(QByteArray(2 * 1024 * 1024, 'x'));
            longLine.write("\n\n");
        }
        std::optional<LoopWatch> watch; // from the dialog's close on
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
            if (accepted) watch.emplace();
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
        // How long the window went without answering, for the bench.
        watch->report(QString::fromLatin1(QTest::currentDataTag()));
    }

    // A subtitle file beside the film that is larger than any subtitle is left out and
    // said so; the film plays.
    // A subtitle beside the film that no subtitle could be is left out, and said so once.
    void refusedSubtitleBesideIsLeftOut_data() {
        QTest::addColumn<bool>("longLine"); // else 100 MB of nothing
        QTest::addColumn<QString>("message");
        QTest::newRow("100 MB") << false << "too large for a subtitle file";
        QTest::newRow("a line of 2 MB") << true << "holds a line longer than 64 kB";
    }
    void refusedSubtitleBesideIsLeftOut() {
        QFETCH(bool, longLine);
        QFETCH(QString, message);
        QVERIFY(QFile::copy(kMedia + QStringLiteral("/clip.mpg"), dir.filePath("film.mpg")));
        QFile sub(dir.filePath(QStringLiteral("film.srt")));
        QVERIFY(sub.open(QIODevice::WriteOnly));
        if (longLine) {
            sub.write("1\n00:00:00,000 --> 00:00:05,000\n");
            sub.write(QByteArray(2 * 1024 * 1024, 'x'));
            sub.write("\n\n");
        } else {
            QVERIFY(sub.resize(100 * 1024 * 1024));
        }
        sub.close();
        const auto gone = qScopeGuard([&] {
            sub.remove();
            QFile::remove(dir.filePath("film.mpg"));
        });
        form->PlayOutsideFile(dir.filePath(QStringLiteral("film.mpg")));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        QTRY_COMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(message), qPrintable(messages.first()));
        for (const MediaTrack& t : engine->tracks())
            QVERIFY(t.kind != QLatin1String("sub"));
    }

    // The Audio Channel menu: one channel alone on both speakers, heard in what the engine
    // writes to a file while it plays a track with a tone of its own on each side.
    void audioChannel_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("leftHz");
        QTest::addColumn<int>("rightHz");
        QTest::addColumn<QString>("checked");
        QTest::newRow("stereo") << "&Stereo" << 440 << 1000 << "&Stereo*,&Left,&Right";
        QTest::newRow("left") << "&Left" << 440 << 440 << "&Stereo,&Left*,&Right";
        QTest::newRow("right") << "&Right" << 1000 << 1000 << "&Stereo,&Left,&Right*";
    }
    void audioChannel() {
        QFETCH(QString, item);
        QFETCH(int, leftHz);
        QFETCH(int, rightHz);
        QFETCH(QString, checked);
        // A window whose engine plays into a file.
        const QString wav = dir.filePath(QStringLiteral("heard.wav"));
        QFile::remove(wav);
        form.reset();
        qputenv("ORVANE_PLAYER_AO", "pcm");
        qputenv("ORVANE_PLAYER_AO_FILE", QFile::encodeName(wav));
        makeWindow();
        qputenv("ORVANE_PLAYER_AO", "null");
        qunsetenv("ORVANE_PLAYER_AO_FILE");
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));

        // Another channel first, so that every choice changes what plays.
        openSubmenu(form->menu.mnuChannel, Qt::Key_C);
        click(form->menu.mnuChannel,
              item == QLatin1String("&Left") ? QStringLiteral("&Right") : QStringLiteral("&Left"));
        QTRY_VERIFY(!form->menu.mnuAction->isVisible());
        openSubmenu(form->menu.mnuChannel, Qt::Key_C);
        click(form->menu.mnuChannel, item);
        QTRY_VERIFY(!form->menu.mnuAction->isVisible());
        openSubmenu(form->menu.mnuChannel, Qt::Key_C);
        QCOMPARE(items(form->menu.mnuChannel).join(QLatin1Char(',')), checked);
        closeMenus();

        form->PlayOutsideFile(kMedia + QStringLiteral("/karaoke.mpg"));
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Playing), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(engine->playState(), int(MediaEngine::Stopped), 20000);
        form.reset(); // the engine closes the file

        const Channels heard = readWav(wav, 0.5);
        QVERIFY2(
            heard.left.size() > heard.rate,
            qPrintable(QStringLiteral("%1 frames heard in %2").arg(heard.left.size()).arg(wav)));
        const double left = toneHz(heard.left, heard.rate);
        const double right = toneHz(heard.right, heard.rate);
        QVERIFY2(qAbs(left - leftHz) < leftHz * 0.05, qPrintable(QString::number(left)));
        QVERIFY2(qAbs(right - rightHz) < rightHz * 0.05, qPrintable(QString::number(right)));
    }
};

QTEST_MAIN(TestTrackMenus)
#include "tst_track_menus.moc"
