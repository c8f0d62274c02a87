#include "PlayerFixture.h"
#include "platform/Paths.h"
#include "sources/Module1.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Collects only the visible recent items, in menu order, so hidden slots are not counted.
QStringList menuCaptions(const Form1& form) {
    QStringList out;
    for (QAction* a : form.menu.mnuRecent)
        if (a->isVisible()) out << a->text();
    return out;
}

// Opening for writing creates the file, or empties it if it exists. The path comes back unchanged,
// so a call can sit inline where the path is needed.
QString touch(const QString& path) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    return path;
}

// Sends drag-enter and then drop at the same point with a copy action. sendEvent delivers each
// event at once, so their effect is already visible when this returns.
void drop(QWidget* target, QMimeData* data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropEvent);
}

} // namespace

class TestSources : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Captions show the path in lower case after its access-key number. After A to E the items
    // read a to e. Each further add goes to the top and pushes out the last item, so F drops e and
    // G drops d.
    void recentListKeepsTheLastFive() {
        PlayerFixture f;
        RecentFiles& r = f.form->recentFiles();
        for (const char* name : {"A", "B", "C", "D", "E"})
            r.AddRecentFile(QStringLiteral("/M/%1.mpg").arg(QLatin1String(name)));
        QCOMPARE(menuCaptions(*f.form), (QStringList{"&1: /m/a.mpg", "&2: /m/b.mpg", "&3: /m/c.mpg",
                                                     "&4: /m/d.mpg", "&5: /m/e.mpg"}));
        // mnuD02 becomes visible once the list holds items.
        QVERIFY(f.form->menu.mnuD02->isVisible());
        r.AddRecentFile(QStringLiteral("/M/F.mpg"));
        QCOMPARE(menuCaptions(*f.form), (QStringList{"&1: /m/f.mpg", "&2: /m/a.mpg", "&3: /m/b.mpg",
                                                     "&4: /m/c.mpg", "&5: /m/d.mpg"}));
        r.AddRecentFile(QStringLiteral("/M/G.mpg"));
        QCOMPARE(menuCaptions(*f.form), (QStringList{"&1: /m/g.mpg", "&2: /m/f.mpg", "&3: /m/a.mpg",
                                                     "&4: /m/b.mpg", "&5: /m/c.mpg"}));
        // The real letter case is what an item keeps and opens.
        QCOMPARE(r.pathOf(0), QStringLiteral("/M/G.mpg"));
    }

    // A repeat is ignored only when it matches exactly. Surrounding spaces or a different case
    // count as another file and add a third item, while a blank entry adds nothing.
    void aFileAlreadyListedChangesNothing_data() {
        QTest::addColumn<QString>("again");
        QTest::addColumn<int>("items");
        QTest::newRow("same path") << "/M/A.mpg" << 2;
        QTest::newRow("surrounding spaces name another file") << "  /M/A.mpg " << 3;
        QTest::newRow("other case is another file") << "/m/a.mpg" << 3;
        QTest::newRow("empty") << "   " << 2;
    }
    void aFileAlreadyListedChangesNothing() {
        QFETCH(QString, again);
        QFETCH(int, items);
        PlayerFixture f;
        f.form->recentFiles().AddRecentFile(QStringLiteral("/M/A.mpg"));
        f.form->recentFiles().AddRecentFile(QStringLiteral("/M/B.mpg"));
        f.form->recentFiles().AddRecentFile(again);
        QCOMPARE(menuCaptions(*f.form).size(), items);
        // The first caption stays a in every row, so the entry added third never lands at the top
        // here.
        QCOMPARE(menuCaptions(*f.form).first(), QStringLiteral("&1: /m/a.mpg"));
    }

    // The file name mixes cases. The caption shows it in lower case, but triggering the item opens
    // the path as it was added and marks it as an outside file.
    void choosingAnItemOpensItsRealPath() {
        PlayerFixture f;
        const QString path = touch(f.dir.filePath(QStringLiteral("Mixed Case.MPG")));
        f.form->recentFiles().AddRecentFile(path);
        f.form->menu.mnuRecent[0]->trigger();
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + path));
        QVERIFY(f.form->state.ExternalFile);
    }

    // A space at the end belongs to the name: the item opens that file, not its neighbour.
    void aNameEndingInASpaceIsKept() {
        // Two files differ only by a trailing space. Item 1 is chosen with its access key from the
        // popped-up File menu, the route a user takes, and QTRY waits for the popup to open and
        // then close.
        PlayerFixture f;
        touch(f.dir.filePath(QStringLiteral("Clip.mpg")));
        const QString spaced = touch(f.dir.filePath(QStringLiteral("Clip.mpg ")));
        f.form->recentFiles().AddRecentFile(spaced);
        QMenu* file = f.form->menu.mnuFile;
        file->popup(QPoint(0, 0));
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_1);
        QTRY_VERIFY(!file->isVisible());
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.engine->commands(), QStringList{QStringLiteral("open:") + spaced});
    }

    // The message quotes the path in lower case, nothing is sent to the engine, and the item stays
    // visible in the menu.
    void choosingAGoneFileSaysSoAndKeepsTheItem() {
        PlayerFixture f;
        const QString path = f.dir.filePath(QStringLiteral("Gone.mpg"));
        f.form->recentFiles().AddRecentFile(path);
        f.form->menu.mnuRecent[0]->trigger();
        QCOMPARE(f.messages, QStringList{QStringLiteral("The file '") + path.toLower() +
                                         QStringLiteral("' could not be found ...!")});
        QVERIFY(f.engine->commands().isEmpty());
        QVERIFY(f.form->menu.mnuRecent[0]->isVisible());
    }

    // Each recent entry names a track path inside a cue image. Rows play when the image exists and
    // holds the track, whatever is in the drive. The empty-drive row also spells the folder and
    // file in other cases. A missing track, a missing image, or a first part that is not an image
    // all fail.
    void recentTrackOfAnotherImage_data() {
        QTest::addColumn<QString>("inDrive");
        QTest::addColumn<QString>("recent");
        QTest::addColumn<bool>("plays");
        QTest::newRow("another image in the drive") << "vcd12.cue"
                                                    << "vcd3.cue/MPEGAV/AVSEQ02.DAT" << true;
        QTest::newRow("empty image drive") << ""
                                           << "vcd3.cue/Mpegav/avseq02.dat" << true;
        QTest::newRow("no such track on the image") << "vcd12.cue"
                                                    << "vcd3.cue/MPEGAV/AVSEQ09.DAT" << false;
        QTest::newRow("no such image") << "vcd12.cue"
                                       << "gone.cue/MPEGAV/AVSEQ02.DAT" << false;
        QTest::newRow("not an image") << "vcd12.cue"
                                      << "clip.mpg/MPEGAV/AVSEQ02.DAT" << false;
    }
    void recentTrackOfAnotherImage() {
        QFETCH(QString, inDrive);
        QFETCH(QString, recent);
        QFETCH(bool, plays);
        // The folder from ORVANE_MEDIA_DIR, with a trailing slash so names can be appended.
        const QString media = QStringLiteral(ORVANE_MEDIA_DIR "/");
        PlayerFixture f;
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // An empty inDrive leaves the drive as first activation set it.
        if (!inDrive.isEmpty()) f.form->PlayOutsideFile(media + inDrive);
        // The drive text is kept so the failing rows can show it is left unchanged.
        const QString drive = f.form->options().cbDrives()->currentText();
        f.form->recentFiles().AddRecentFile(media + recent);
        // Calls made up to here are cleared, so only what choosing the item causes is checked.
        f.engine->calls.clear();

        // Chosen from the File menu with its access key, as a user would.
        QMenu* file = f.form->menu.mnuFile;
        file->popup(QPoint(0, 0));
        QTRY_VERIFY(file->isVisible());
        QTest::keyClick(file, Qt::Key_1);
        QTRY_VERIFY(!file->isVisible());

        // On success the drive switches to vcd3.cue and the track opens under the path exactly as
        // stored. It also becomes index 1 of the image's list, with slot 1 of the strip bordered.
        if (plays) {
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join(QLatin1Char('\n'))));
            QCOMPARE(f.form->options().cbDrives()->currentText(),
                     media + QStringLiteral("vcd3.cue"));
            QCOMPARE(f.engine->commands().filter(QStringLiteral("open:")),
                     QStringList{QStringLiteral("open:") + media + recent});
            // The track plays as a track of the image's list.
            QCOMPARE(f.form->currentTrack.index(), qint16(1));
            QVERIFY(f.form->state.PlayingFromList);
            QVERIFY(f.strip().border(1));
        } else {
            // On failure the message quotes the whole path in lower case. Nothing opens and the
            // drive keeps its earlier text.
            QCOMPARE(f.messages,
                     QStringList{QStringLiteral("The file '") + (media + recent).toLower() +
                                 QStringLiteral("' could not be found ...!")});
            QVERIFY(f.engine->commands().filter(QStringLiteral("open:")).isEmpty());
            QCOMPARE(f.form->options().cbDrives()->currentText(), drive);
        }
    }

    // Of three dropped URLs only the first opens. A drop that carries plain text and no URLs opens
    // nothing, so the command count stays at 1.
    void droppedFilesPlayTheFirst() {
        PlayerFixture f;
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(QStringLiteral("/m/one.mpg")),
                       QUrl::fromLocalFile(QStringLiteral("/m/two.mpg")),
                       QUrl::fromLocalFile(QStringLiteral("/m/three.mpg"))});
        drop(f.form.get(), &files);
        QCOMPARE(f.engine->commands(), QStringList{QStringLiteral("open:/m/one.mpg")});
        QVERIFY(f.form->state.ExternalFile);

        QMimeData text;
        text.setText(QStringLiteral("/m/four.mpg"));
        drop(f.form.get(), &text);
        QCOMPARE(f.engine->commands().size(), 1);
    }

    // A folder, or a file of a kind the player does not play, is refused while dragged,
    // and what plays goes on; a film or a disc image in any letter case is taken.
    void dropsOfWhatDoesNotPlayAreRefused_data() {
        // folder chooses a directory over a file, and taken is whether the drag-enter is accepted.
        // A directory named like a film is still refused, and endings match in any case.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folder");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a folder") << "films" << true << false;
        QTest::newRow("a folder named like a film") << "old.mpg" << true << false;
        QTest::newRow("a text") << "notes.txt" << false << false;
        QTest::newRow("no ending") << "README" << false << false;
        QTest::newRow("MPEG") << "film.mpg" << false << true;
        QTest::newRow("MKV in capitals") << "FILM.MKV" << false << true;
        QTest::newRow("disc image") << "disc.iso" << false << true;
    }
    void dropsOfWhatDoesNotPlayAreRefused() {
        QFETCH(QString, name);
        QFETCH(bool, folder);
        QFETCH(bool, taken);
        PlayerFixture f;
        const QString path = f.dir.filePath(name);
        // Creates the directory or the empty file. touch returns its path, so a non-empty result
        // counts as done.
        QVERIFY(folder ? QDir().mkpath(path) : !touch(path).isEmpty());
        // Something is playing first, so a refused drop can be shown to leave its commands as they
        // were.
        f.form->PlayOutsideFile(QStringLiteral("/m/playing.mpg"));
        const QStringList playing = f.engine->commands();
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.form.get(), &enter);
        QCOMPARE(enter.isAccepted(), taken);
        // Accepted kinds end here. Only refused kinds go on to the drop.
        if (taken) return;
        // The drop is sent even though the drag-enter was refused. It must add no command and show
        // no message.
        QDropEvent dropEvent(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(f.form.get(), &dropEvent);
        QCOMPARE(f.engine->commands(), playing);
        QVERIFY(f.messages.isEmpty());
    }

    // The first filter shows what the player plays, disc images and all; the program's own
    // six follow it.
    void filtersComeInOrderAndIgnoreLetterCase() {
        // Seven filters: the broad one first, then six more. Each must begin with its description
        // followed by " (".
        const QStringList filters = Module1::qtNameFilters(Module1::mediaFilter());
        QCOMPARE(filters.size(), 7);
        const QStringList descriptions{"Everything Orvane Player plays, disc images included",
                                       "All Media files (*.dat;*.avi;*.qt;*.mpeg;*.mpg)",
                                       "Video CD/Movie files (*.dat)",
                                       "MPEG files (*.mpg;*.mpeg;*.mp3)",
                                       "AVI files (*.avi)",
                                       "QuickTime files (*.qt)",
                                       "All files (*.*)"};
        for (int i = 0; i < 7; ++i)
            QVERIFY2(filters[i].startsWith(descriptions[i] + " ("), qPrintable(filters[i]));
        // Matches a name against a filter's patterns: the text after its last '(', minus the
        // closing ')', split at spaces, with each piece made into a wildcard expression. A filter
        // ending "(*.a *.b)" gives the patterns "*.a" and "*.b".
        const auto shows = [&](int filter, const QString& name) {
            const QString patterns = filters[filter].section(QLatin1Char('('), -1).chopped(1);
            for (const QString& p : patterns.split(QLatin1Char(' ')))
                if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p))
                        .match(name)
                        .hasMatch())
                    return true;
            return false;
        };
        // The later filters take more than their descriptions list: .mp4 falls under All Media and
        // MPEG but not AVI, and .qtx falls under QuickTime.
        QVERIFY(shows(1, "clip.mp4") && shows(3, "clip.mp4") && !shows(4, "clip.mp4"));
        QVERIFY(shows(1, "movie.qtx") && shows(5, "movie.qtx"));
        // Upper-case names such as AVSEQ01.DAT and Film.AVI still match the lower-case endings.
        QVERIFY(shows(1, "AVSEQ01.DAT") && shows(2, "AVSEQ01.DAT") && shows(4, "Film.AVI"));
        // A text file shows only under the last filter, All files.
        QVERIFY(!shows(1, "notes.txt") && shows(6, "notes.txt"));
        // The first shows exactly what the player takes from a drop or the command line.
        for (const QString name : {"Film.MKV", "clip.mov", "song.wav", "disc.cue", "DISC.BIN",
                                   "disc.nrg", "disc.toc", "disc.iso", "clip.webm", "AVSEQ01.DAT",
                                   "clip.mp4", "movie.qtx", "notes.txt", "cover.jpg", "noending"})
            QVERIFY2(shows(0, name) == Module1::isMediaName(name), qPrintable(name));
        // Spot checks that the loop above compares real outcomes: the broad filter takes a cue
        // image and an MKV but not a text file.
        QVERIFY(shows(0, "disc.cue") && shows(0, "Film.MKV") && !shows(0, "notes.txt"));
    }

    // The dialog must open in LastFolder. After a file is chosen, LastFolder becomes that file's
    // folder with a trailing '/'.
    void openDialogStartsInLastFolderAndRemembersTheChoice() {
        PlayerFixture f;
        QDir().mkpath(f.dir.filePath(QStringLiteral("Movies")));
        const QString film = touch(f.dir.filePath(QStringLiteral("Movies/film.avi")));
        f.form->values.LastFolder = f.dir.path();
        QString startFolder, title, selectedFilter;
        // The callback gets the dialog that OpenFileCommand opens. It records the start folder,
        // title and selected filter, then types the full path into the name field and presses
        // Return.
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            QVERIFY(dialog);
            startFolder = dialog->directory().absolutePath();
            title = dialog->windowTitle();
            selectedFilter = dialog->selectedNameFilter();
            // Typed in as a user would, and confirmed with Enter.
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            edit->setText(film);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        f.form->OpenFileCommand();
        QCOMPARE(startFolder, f.dir.path());
        QCOMPARE(title, QStringLiteral("Select a media file ..."));
        QVERIFY(selectedFilter.startsWith(QStringLiteral("Everything Orvane Player plays")));
        QCOMPARE(f.form->values.LastFolder, f.dir.filePath(QStringLiteral("Movies/")));
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + film));
        QVERIFY(f.form->state.ExternalFile);
    }

    // Qt's dialog cannot list a name that is not valid UTF-8 (its model looks the name up
    // as Qt decoded it, with U+FFFD, and finds nothing), but the name typed or pasted as it
    // is shown elsewhere, U+FFFD and all, opens the one file on disk that reads so.
    void openDialogTakesANameThatIsNotUtf8() {
        PlayerFixture f;
        const QByteArray native = QFile::encodeName(f.dir.path()) + "/Clip-\xff.mpg";
        // The file is created from raw bytes with ::open. The 0xff byte in the name keeps it from
        // being valid UTF-8.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        f.form->values.LastFolder = f.dir.path();
        whenModal([&](QWidget* w) {
            auto* edit = w->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(edit);
            // The typed name carries U+FFFD in place of that byte.
            edit->setText(QStringLiteral("Clip-\uFFFD.mpg"));
            QTest::keyClick(edit, Qt::Key_Return);
        });
        f.form->OpenFileCommand();
        ::unlink(native.constData());
        // The engine must get the path built from the native bytes by paths::fromNative.
        // LastFolder becomes the folder with a trailing '/'.
        QCOMPARE(f.engine->commands(),
                 QStringList{QStringLiteral("open:") + paths::fromNative(native)});
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.form->values.LastFolder, f.dir.path() + QLatin1Char('/'));
    }

    // Closing the dialog cancels it: nothing opens, and ExternalFile is cleared even though it was
    // set before. LastFolder keeps its value without a trailing '/'.
    void cancellingTheDialogOpensNothing() {
        PlayerFixture f;
        f.form->state.ExternalFile = true;
        f.form->values.LastFolder = f.dir.path();
        whenModal([](QWidget* w) { w->close(); });
        f.form->OpenFileCommand();
        QVERIFY(f.engine->commands().isEmpty());
        QVERIFY(!f.form->state.ExternalFile);
        QCOMPARE(f.form->values.LastFolder, f.dir.path());
    }

    // A dropped cue image plays as a disc. QTRY waits until the engine opens the first track file
    // inside the image, under Mpegav/AVSEQ01.DAT, and it must not be marked as an outside file.
    void droppedVideoCdImagePlaysAsADisc() {
        PlayerFixture f;
        QMimeData files;
        const QString image = QStringLiteral(ORVANE_MEDIA_DIR "/vcd3.cue");
        files.setUrls({QUrl::fromLocalFile(image)});
        drop(f.form.get(), &files);
        QTRY_VERIFY(
            f.engine->commands().contains(QStringLiteral("open:") + image + "/Mpegav/AVSEQ01.DAT"));
        QVERIFY(!f.form->state.ExternalFile);
    }
};

QTEST_MAIN(TestSources)
#include "tst_sources.moc"
