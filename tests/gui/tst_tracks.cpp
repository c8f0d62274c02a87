/*
 * Drives track discovery and the ten-slot track strip through PlayerFixture. Mount-table lines and
 * a stored UseDrive preference decide which folders count as drives; disc images are put into an
 * image drive by a probe, a drag-and-drop, or the command line. Each test then calls
 * firstActivation, RefreshTrackList or PlayVideoCD, and checks slot colours and tooltips, the
 * chosen drive, the commands the scripted engine received, and the messages shown. Several tests
 * also read rereads() and DiscReader::folderSectorsRead() to show that a refresh of an unchanged
 * drive does not read the disc again.
 */
#include "IsoImage.h"
#include "PlayerFixture.h"
#include "disc/DiscReader.h"
#include "platform/Twips.h"
#include "settings/frmOptions.h"
#include "settings/modRegistry.h"
#include "tracks/Form2.h"

#include <QComboBox>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QtEndian>
#include <sys/stat.h>

namespace {

// Folder of prepared disc images such as vcd3.cue and vcd12.cue, taken from a build-time
// definition.
const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// Produces a line in /proc/mounts layout (device, mount point, filesystem, options, two numbers);
// the fixture is given these lines and treats each mount point as a drive.
QString mountLine(const QString& point) {
    return QStringLiteral("/dev/sdz9 %1 ext4 rw 0 0").arg(point);
}

// A folder standing for a hard disk, with `tracks` files in `folder` (none: no folder).
QString makeDisk(const QString& at, int tracks, const QString& folder = QStringLiteral("Mpegav")) {
    QDir().mkpath(at);
    // With zero tracks no folder is made, which lets a test create the folder itself, with its own
    // spelling or contents.
    if (tracks > 0) QDir().mkpath(at + QLatin1Char('/') + folder);
    for (int i = 1; i <= tracks; ++i) {
        QFile f(
            QStringLiteral("%1/%2/AVSEQ%3.DAT").arg(at, folder).arg(i, 2, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        // Track i is i MB, so AVSEQ02.DAT is 2 MB; the tooltip check in
        // hardDiskFolderIsListedAndPlayed expects exactly that.
        f.resize(1024 * 1024 * i);
    }
    return at;
}

// Writes the drive root as the UseDrive preference under the current user's preferences key,
// creating the key first; firstActivation then picks that drive when it is mounted.
void storeDrive(const QString& root) {
    using namespace modRegistry;
    EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
    WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, QStringLiteral("UseDrive"), RegValue(root),
                  REG_SZ);
}

// A slot counts as filled only if its label is both enabled and yellow. After playback,
// threeTracksAfterEight expects stale labels that are still yellow but disabled, so colour alone
// is not enough.
bool filled(const TrackStrip& s, int slot) {
    return s.Lbl1(slot)->isEnabled() &&
           s.Lbl1(slot)->palette().color(QPalette::Window) == TrackStrip::yellow();
}

// The number is taken modulo 100 and padded to two digits: cueTrack(7, "AUDIO") yields "  TRACK 07
// AUDIO", and track 100 is written as "TRACK 00". Each track gets a single INDEX 01 at 00:00:00.
QByteArray cueTrack(int number, const char* mode) {
    return QStringLiteral("  TRACK %1 %2\n    INDEX 01 00:00:00\n")
        .arg(number % 100, 2, 10, QLatin1Char('0'))
        .arg(QLatin1String(mode))
        .toLatin1();
}

QByteArray be32(quint32 n) {
    QByteArray b(4, '\0');
    qToBigEndian(n, b.data());
    return b;
}

// A root of `others` empty files around two 4 KB tracks, in MPEGAV or at the root.
QByteArray discWithLargeRoot(int others, bool trackFolder) {
    QList<isoimage::Entry> root;
    for (int i = 0; i < others; ++i)
        root << isoimage::file(
            QStringLiteral("FILE%1.TXT").arg(i, 5, 10, QLatin1Char('0')).toLatin1(), 0);
    const QList<isoimage::Entry> tracks = {isoimage::file("AVSEQ01.DAT", 4096),
                                           isoimage::file("AVSEQ02.DAT", 4096)};
    if (trackFolder)
        root << isoimage::folder("MPEGAV", tracks);
    else
        root = tracks + root;
    return isoimage::make(root);
}

} // namespace

class TestTracks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noCdRomDrive() {
        PlayerFixture f;
        // The fixture has no mount lines, so firstActivation finds no drive: the Play Video CD
        // item is disabled and the chosen index is -1.
        f.form->firstActivation();
        QCOMPARE(f.form->menu.mnuPlayVCD->text(), QStringLiteral("No CD-Drive found..."));
        QVERIFY(!f.form->menu.mnuPlayVCD->isEnabled());
        QCOMPARE(f.form->driveList.chosen(), qint16(-1));
        QVERIFY(f.form->values.LastFolder.isEmpty());
        QVERIFY(f.messages.isEmpty());
        // With no drive chosen the command says so, and the quiet refresh empties the strip.
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages, QStringList{QStringLiteral("No Drive Selected to play ...!")});
        f.form->RefreshTrackList();
        QVERIFY(!f.form->state.CdPresent);
        // An empty drive costs later refreshes no reread either.
        const int rereads = f.form->File1().rereads();
        f.form->RefreshTrackList();
        f.form->RefreshTrackList();
        QCOMPARE(f.form->File1().rereads(), rereads);
    }

    void storedDriveIsChosenWhenPresent_data() {
        QTest::addColumn<bool>("present");
        QTest::newRow("present") << true;
        QTest::newRow("gone") << false;
    }
    void storedDriveIsChosenWhenPresent() {
        QFETCH(bool, present);
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 3);
        PlayerFixture f(QString(), {mountLine(hd)});
        // The "gone" row stores a path that is not mounted, so nothing is chosen, yet the mounted
        // disk is still listed in the Options combo at index 0 with data 0.
        storeDrive(present ? hd : disks.filePath(QStringLiteral("gone")));
        f.form->firstActivation();
        QCOMPARE(f.form->driveList.chosen(), qint16(present ? 0 : -1));
        QCOMPARE(f.form->options().cbDrives()->itemData(0).toInt(), 0);
    }

    void hardDiskFolderIsListedAndPlayed() {
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 3);
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        // Clears check 0, the option that noTrackFolderAsksAboutAutoPlay ties to the stored
        // AutoPlay value.
        f.form->options().setChks(0, 0);
        f.form->firstActivation(); // the start-up refresh lists the tracks
        for (int i = 0; i < 3; ++i)
            QVERIFY(filled(f.strip(), i));
        QVERIFY(!filled(f.strip(), 3));
        // AVSEQ02.DAT is 2 MB (from makeDisk), formatted with one decimal place in the default
        // locale.
        QCOMPARE(f.strip().Cmd1(1)->toolTip(),
                 QStringLiteral(" AVSEQ02.DAT  : %1 MB ").arg(QLocale().toString(2.0, 'f', 1)));
        // The track folder is the mount point followed by the folder as it is spelled on the disk.
        QCOMPARE(f.form->state.TrackFolder, hd + QStringLiteral("/Mpegav"));

        // An unchanged disc costs the refresh no reread.
        const int rereads = f.form->File1().rereads();
        f.form->RefreshTrackList();
        f.form->RefreshTrackList();
        QCOMPARE(f.form->File1().rereads(), rereads);

        f.form->tracks().PlayVideoCD();
        // QTRY_VERIFY keeps the event loop running until the open command arrives.
        QTRY_VERIFY(f.engine->calls.contains(QStringLiteral("open:") + hd +
                                             QStringLiteral("/Mpegav/AVSEQ01.DAT")));
        // bordered() lists the slots marked as playing; here only the first one.
        QCOMPARE(f.bordered(), QList<int>{0});
        QVERIFY(f.messages.isEmpty());
    }

    void trackFolderInAnyLetterCase_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("track");
        QTest::newRow("copied disc") << "MPEGAV"
                                     << "AVSEQ02.DAT";
        QTest::newRow("lower case") << "mpegav"
                                    << "avseq02.dat";
        QTest::newRow("super video CD") << "MPEGSAV"
                                        << "AVSEQ02.DAT";
    }
    void trackFolderInAnyLetterCase() {
        QFETCH(QString, folder);
        QFETCH(QString, track);
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 0);
        const QString real = hd + QLatin1Char('/') + folder;
        QDir().mkpath(real);
        // The second name replaces character 6 with '1': "AVSEQ02.DAT" becomes "AVSEQ01.DAT" and
        // "avseq02.dat" becomes "avseq01.dat". This gives two empty tracks, so slots 0 and 1 fill
        // and slot 2 does not.
        for (const QString& name : {track, track.left(6) + QLatin1Char('1') + track.mid(7)}) {
            QFile file(real + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation(); // the start-up refresh lists the tracks
        QCOMPARE(f.form->state.TrackFolder, real);
        QVERIFY(filled(f.strip(), 0) && filled(f.strip(), 1) && !filled(f.strip(), 2));
        // The size part appears even for zero-byte files.
        QVERIFY2(f.strip().Cmd1(1)->toolTip().contains(QStringLiteral(" MB ")),
                 qPrintable(f.strip().Cmd1(1)->toolTip()));

        // The second slot's button, pressed with the mouse, opens the file as it is spelled.
        QTest::mousePress(f.strip().Cmd1(1), Qt::LeftButton);
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + real + QLatin1Char('/') +
                                              track));
        QCOMPARE(f.bordered(), QList<int>{1});
        // Starting a track from its slot sets PlayingFromList.
        QVERIFY(f.form->state.PlayingFromList);

        f.form->tracks().PlayVideoCD();
        // PlayVideoCD opens the first entry of the list as the list spells it, whichever of the
        // two names that is.
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + real + QLatin1Char('/') +
                                              f.form->File1().entries().at(0)));
        QCOMPARE(f.bordered(), QList<int>{0});
        QVERIFY(f.messages.isEmpty());
    }

    void trackSizesHaveNoThousandsSeparator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("size");
        // German uses "," for decimals and "." between thousands, so the expected "1200,0" shows
        // the decimal comma without any grouping.
        QTest::newRow("German") << QLocale(QLocale::German) << "1200,0";
        QTest::newRow("US English") << QLocale(QLocale::English, QLocale::UnitedStates) << "1200.0";
        QTest::newRow("C") << QLocale::c() << "1200.0";
    }
    void trackSizesHaveNoThousandsSeparator() {
        QFETCH(QLocale, locale);
        QFETCH(QString, size);
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 1);
        QFile big(hd + QStringLiteral("/Mpegav/AVSEQ01.DAT"));
        // 1200 × 1024 × 1024 bytes, which is 1200 MB by the 1024 × 1024 divisor the tooltip uses.
        QVERIFY(big.open(QIODevice::ReadWrite) && big.resize(qint64(1200) * 1024 * 1024));
        big.close();
        const QLocale before;
        // The default locale is set before the fixture is built so the form formats sizes with it.
        // It is restored right after activation so that later rows and tests are unaffected.
        QLocale::setDefault(locale);
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        QLocale::setDefault(before);
        QCOMPARE(f.strip().Lbl1(0)->toolTip(),
                 QStringLiteral(" AVSEQ01.DAT  : ") + size + QStringLiteral(" MB "));
    }

    void folderWithoutTracks() {
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 0);
        QDir().mkpath(hd + QStringLiteral("/Mpegav"));
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // Slot 2 is painted yellow by hand. The refresh below must leave it alone, because the
        // empty folder has not changed.
        f.strip().setSlotColour(2, TrackStrip::yellow());
        f.form->RefreshTrackList();
        QCOMPARE(f.strip().Lbl1(2)->palette().color(QPalette::Window), TrackStrip::yellow());
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("No files found to play at drive ") + hd +
                             QStringLiteral("/Mpegav, please click 'Open File' menu ...")});
        // Only the failed PlayVideoCD resets the slot to the plain button colour.
        QCOMPARE(f.strip().Lbl1(2)->palette().color(QPalette::Window), TrackStrip::buttonFace());
    }

    void noTrackFolderAsksAboutAutoPlay_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << int(msgbox::Answer::Yes) << "0";
        QTest::newRow("no: nothing stored") << int(msgbox::Answer::No) << "";
    }
    void noTrackFolderAsksAboutAutoPlay() {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 0);
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // AutoPlay is turned on only after activation, so the question comes from the explicit
        // PlayVideoCD and not from start-up.
        f.form->options().setChks(0, 1);
        f.answer = msgbox::Answer(answer);
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("No files found to play at drive ") + hd +
                             QStringLiteral("/Mpegsav, please click 'Open File' menu ...\r\n"
                                            "Do you want to disable AutoPlay on Start ?")});
        // Answering Yes clears check 0; answering No leaves it set and writes nothing.
        QCOMPARE(f.form->options().chks(0), stored == QLatin1String("0") ? 0 : 1);
        // The preference is saved in the background, so the registry is read only once the saver
        // has no write waiting.
        QTRY_VERIFY(!PreferenceSaver::instance().waiting()); // written in the background
        QCOMPARE(modRegistry::ReadRegString(modRegistry::HKEY_CURRENT_USER,
                                            modRegistry::PreferencesKey,
                                            QStringLiteral("AutoPlay")),
                 stored);
    }

    void threeTracksAfterEight() {
        QTemporaryDir disks;
        const QString eight = makeDisk(disks.filePath(QStringLiteral("eight")), 8);
        const QString three = makeDisk(disks.filePath(QStringLiteral("three")), 3);
        PlayerFixture f(QString(), {mountLine(eight), mountLine(three)});
        storeDrive(eight);
        f.form->firstActivation();
        const QString oldTip = f.strip().Lbl1(5)->toolTip();
        // Switches to the three-track disk without restarting, as the Options dialog would.
        f.form->driveList.choose(1); // changed in the Options dialog
        f.form->RefreshTrackList();
        for (int i = 3; i < 8; ++i)
            QVERIFY(filled(f.strip(), i));
        // Refreshing alone keeps the eight-track disk's slots 3–7 and their tooltips.
        QCOMPARE(f.strip().Lbl1(5)->toolTip(), oldTip);
        f.form->tracks().PlayVideoCD();
        for (int i = 3; i < 8; ++i) {
            // Playback disables the slots the new disk does not fill, but leaves them yellow with
            // their old tooltips.
            QVERIFY(!f.strip().Lbl1(i)->isEnabled());
            QCOMPARE(f.strip().Lbl1(i)->palette().color(QPalette::Window), TrackStrip::yellow());
        }
        QCOMPARE(f.strip().Lbl1(5)->toolTip(), oldTip);
    }

    void discTakenOutWhileStopped() {
        PlayerFixture f;
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd3.cue"));
        f.form->RefreshTrackList();
        QVERIFY(f.form->state.CdPresent);
        QVERIFY(filled(f.strip(), 2));
        // The engine is stopped, so removing the disc may close the current file.
        f.engine->state = MediaEngine::Stopped;
        f.form->drives().clearImage();
        f.form->RefreshTrackList();
        f.form->RefreshTrackList();
        // The second refresh adds no commands, so the close ("stop", then an empty file name) ran
        // once.
        QCOMPARE(f.engine->commands(), (QStringList{"stop", "fileName:"})); // Close ran once
        for (int i = 0; i < TrackStrip::kSlots; ++i) {
            QVERIFY(!f.strip().Lbl1(i)->isEnabled());
            QVERIFY(f.strip().Lbl1(i)->toolTip().isEmpty());
        }
    }

    void unreadableImageDrive() {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("broken.cue"));
        QFile cue(broken);
        QVERIFY(cue.open(QIODevice::WriteOnly));
        // The sheet names a bin file that does not exist beside it.
        cue.write("FILE \"missing.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
        cue.close();
        PlayerFixture f;
        f.form->driveProbe().insertImage(broken);
        f.engine->ready = MediaEngine::ReadyComplete;
        f.engine->state = MediaEngine::Stopped;
        f.form->RefreshTrackList();
        // A quiet refresh closes whatever was open but shows nothing.
        QCOMPARE(f.engine->commands(), (QStringList{"stop", "fileName:"}));
        QVERIFY(f.messages.isEmpty());
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("Error while accessing the drive ") +
                                          broken + QStringLiteral("!\r\n")),
                 qPrintable(f.messages[0]));
        // The message must run well past its fixed opening and the path, so it carries the reason.
        QVERIFY(f.messages[0].size() > broken.size() + 40); // the reason follows
    }

    // Slot 9 stands for the tracks from the tenth on; its tip names the tenth once playing.
    void slotNineToolTipNamesTheTenthTrack() {
        PlayerFixture f;
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd12.cue"));
        f.form->RefreshTrackList();
        // Before playback, slot 9 only offers the list of further tracks.
        QCOMPARE(f.strip().Lbl1(9)->toolTip(), QStringLiteral(" More tracks list ..."));
        f.form->tracks().PlayVideoCD();
        QVERIFY(f.strip().Lbl1(9)->toolTip().startsWith(QStringLiteral(" AVSEQ10.DAT ")));
    }

    void pressingASlotPlaysItsTrack() {
        PlayerFixture f;
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd3.cue"));
        f.form->RefreshTrackList();
        // A track is played and ExternalFile is then set by hand, so the slot press below is shown
        // to clear it.
        f.form->PlayFile(f.track(2));
        f.form->state.ExternalFile = true;
        f.engine->calls.clear();
        // The right mouse button plays the slot's track too.
        QTest::mousePress(f.strip().Cmd1(1), Qt::RightButton);
        QCOMPARE(f.bordered(), QList<int>{1});
        QVERIFY(!f.form->state.ExternalFile);
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + f.track(1)));
    }

    void imageDriveIsACdRomDrive() {
        QTemporaryDir disks;
        QDir().mkpath(disks.filePath(QStringLiteral("hd")));
        PlayerFixture f(QString(), {mountLine(disks.filePath(QStringLiteral("hd")))});
        f.form->options().setChks(0, 0);
        // The only mount is an empty folder, so there is still no CD drive.
        f.form->firstActivation();
        QCOMPARE(f.form->menu.mnuPlayVCD->text(), QStringLiteral("No CD-Drive found..."));

        QComboBox* drives = f.form->options().cbDrives();
        // The second image replaces the first in the image drive: the combo keeps two entries, and
        // the chosen one switches to the new image.
        for (const char* name : {"vcd12.cue", "vcd3.cue"}) {
            const QString image = kMedia + QLatin1Char('/') + QLatin1String(name);
            f.engine->calls.clear();
            QMimeData files;
            files.setUrls({QUrl::fromLocalFile(image)});
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton,
                                  Qt::NoModifier);
            // An enter event goes to the form before the drop, in the same order a real drag would
            // send them.
            QCoreApplication::sendEvent(f.form.get(), &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.form.get(), &drop);
            QTRY_VERIFY(f.engine->commands().contains(QStringLiteral("open:") +
                                                      f.form->state.TrackFolder +
                                                      QStringLiteral("/AVSEQ01.DAT")));
            QCOMPARE(f.form->menu.mnuPlayVCD->text(), QStringLiteral("&Play Video CD"));
            // One entry for the disk and one for the image drive, which is the chosen drive.
            QCOMPARE(drives->count(), 2);
            QCOMPARE(drives->currentText(), image);
            QCOMPARE(drives->currentData().toInt(), 1);
            QCOMPARE(f.form->driveList.chosen(), qint16(drives->currentIndex()));
        }

        // Stopped, the File menu offers Play Video CD, which plays the image again.
        f.engine->state = MediaEngine::Stopped;
        QMenu* file = f.form->menu.mnuFile;
        // The File menu is actually shown, so that anything that runs when it opens can update
        // Play Video CD before its enabled state is checked.
        file->popup(QPoint(0, 0));
        QTRY_VERIFY(file->isVisible());
        QVERIFY(f.form->menu.mnuPlayVCD->isEnabled());
        file->hide();
        f.engine->calls.clear();
        f.form->menu.mnuPlayVCD->trigger();
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + f.form->state.TrackFolder +
                                              QStringLiteral("/AVSEQ01.DAT")));
        QVERIFY(f.messages.isEmpty());
    }

    // A disc image our checks refuse is reported with the reason, and the engine never
    // opens it as a file (it would read the sheet with a parser of its own).
    void refusedImagesAreNotPlayedAsFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        // 2352 × 20 = 47040 bytes, which is twenty raw 2352-byte sectors. The one-sector row gives
        // only 2352 bytes and expects a refusal.
        QTest::addColumn<int>("binBytes"); // of x.bin beside it
        QTest::addColumn<QString>("said");
        const QByteArray file = "FILE \"x.bin\" BINARY\n";
        QByteArray hundred = file;
        // Tracks 1–100 are written; the hundredth comes out as "TRACK 00", and the row expects the
        // refusal for having more than 99 tracks.
        for (int i = 1; i <= 100; ++i)
            hundred += cueTrack(i, "MODE2/2352");
        QTest::newRow("100 tracks") << "x.cue" << hundred << 2352 * 20 << "more than 99 tracks";
        QTest::newRow("MODE2/2048 track")
            << "x.cue" << file + cueTrack(1, "MODE2/2048") << 2352 * 20 << "MODE2/2048";
        QTest::newRow("audio tracks")
            << "x.cue" << file + cueTrack(1, "AUDIO") + cueTrack(2, "AUDIO") << 2352 * 20
            << "cannot be read";
        QTest::newRow("one-sector bin")
            << "x.cue" << file + cueTrack(1, "MODE2/2352") << 2352 << "cannot be read";
        const QString sheet = QString::fromLatin1(file + cueTrack(1, "MODE2/2352"));
        // The sheet's UTF-16 code units are written after the FF FE byte-order mark.
        QByteArray utf16("\xFF\xFE");
        utf16.append(reinterpret_cast<const char*>(sheet.utf16()), sheet.size() * 2);
        QTest::newRow("UTF-16 sheet") << "x.cue" << utf16 << 2352 * 20 << "is not a cue sheet";
        QByteArray large = file + cueTrack(1, "MODE2/2352");
        // Remark lines are added until the sheet is larger than 256 × 1024 = 262144 bytes.
        while (large.size() <= 256 * 1024)
            large += "REM a remark that makes the sheet long\n";
        QTest::newRow("sheet over 256 KB") << "x.cue" << large << 2352 * 20 << "is not a cue sheet";
        QTest::newRow("cue naming a FIFO")
            << "x.cue" << QByteArray("FILE \"pipe.bin\" BINARY\n") + cueTrack(1, "MODE2/2352") << 0
            << "is not a regular file";
        QTest::newRow("BIN without a sheet")
            << "y.bin" << QByteArray(2352 * 20, '\0') << 0 << "no cue sheet beside";
        QTest::newRow("TOC with a MODE2 track")
            << "x.toc" << QByteArray("CD_ROM_XA\nTRACK MODE2\nDATAFILE \"x.bin\"\n") << 2352 * 20
            << "MODE2";
        QByteArray nero;
        // 300 records of five 32-bit words, 20 bytes each, make 6000 bytes, the length the ETNF
        // header announces just before them.
        for (int i = 0; i < 300; ++i)
            nero += be32(0) + be32(23360) + be32(3) + be32(0) + be32(0);
        QTest::newRow("damaged Nero image")
            << "x.nrg" << QByteArray("ETNF") + be32(6000) + nero + "END!NERO" + be32(0) << 0
            << "damaged Nero image";
        // A sound image that just is no Video CD.
        QTest::newRow("data disc")
            << "data.iso" << isoimage::make({isoimage::file("README.TXT", 100)}) << 0
            << "holds no Video CD";
    }

    void refusedImagesAreNotPlayedAsFiles() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, binBytes);
        QFETCH(QString, said);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile image(path);
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(content) == content.size());
        image.close();
        if (binBytes > 0) {
            QFile bin(dir.filePath(QStringLiteral("x.bin")));
            QVERIFY(bin.open(QIODevice::WriteOnly) && bin.resize(binBytes));
        }
        // pipe.bin is made as a FIFO in every row; only the FIFO row's sheet names it.
        QCOMPARE(
            ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.bin"))).constData(), 0600),
            0);

        PlayerFixture f;
        f.form->PlayOutsideFile(path);
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("Error : ")) &&
                     f.messages[0].contains(said),
                 qPrintable(f.messages[0]));
        // No row may send an open command, whatever the image is.
        for (const QString& call : std::as_const(f.engine->calls))
            QVERIFY2(!call.startsWith(QStringLiteral("open:")), qPrintable(call));
        // A refused image must not be added to the drive list either.
        QCOMPARE(f.form->options().cbDrives()->findText(path), -1);
    }

    // The quiet refresh runs once a second while stopped: an unchanged disc costs it no
    // folder read, however large the disc's root.
    void quietRefreshReadsAnUnchangedDiscOnce_data() {
        QTest::addColumn<bool>("trackFolder");
        QTest::newRow("Video CD, root of 3000 entries") << true;
        QTest::newRow("data disc, tracks among 3000 at the root") << false;
    }

    void quietRefreshReadsAnUnchangedDiscOnce() {
        QFETCH(bool, trackFolder);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("large.iso"));
        QFile image(path);
        // 3000 empty files, plus the MPEGAV folder or the two tracks at the root.
        const QByteArray bytes = discWithLargeRoot(3000, trackFolder);
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(bytes) == bytes.size());
        image.close();

        PlayerFixture f;
        f.form->driveProbe().insertImage(path);
        f.form->RefreshTrackList();
        // Both layouts give exactly two tracks, so slot 1 fills and slot 2 stays empty.
        QVERIFY(filled(f.strip(), 1));
        QVERIFY(!filled(f.strip(), 2));
        // A counter of directory sectors read by DiscReader, shared across the process, so it is
        // measured as a difference.
        const qint64 sectors = DiscReader::folderSectorsRead();
        const int rereads = f.form->File1().rereads();
        for (int i = 0; i < 5; ++i)
            f.form->RefreshTrackList();
        // Five more refreshes must read no directory sectors and cause no reread.
        QCOMPARE(DiscReader::folderSectorsRead() - sectors, qint64(0));
        QCOMPARE(f.form->File1().rereads(), rereads);
        QVERIFY(filled(f.strip(), 1));
        QVERIFY(f.messages.isEmpty());
    }

    void commandLineImageGoesIntoTheImageDrive() {
        const QString image = kMedia + QStringLiteral("/vcd3.cue");
        // The image path is given as the command-line file.
        PlayerFixture f(image);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.form->options().cbDrives()->currentText(), image);
        QCOMPARE(f.form->driveList.chosen(), qint16(f.form->options().cbDrives()->currentIndex()));
        // Even with check 0 cleared, the image is opened from its own Mpegav folder, as a disc in
        // the image drive.
        QTRY_VERIFY(f.engine->commands().contains(QStringLiteral("open:") + image +
                                                  QStringLiteral("/Mpegav/AVSEQ01.DAT")));
        // Played as a disc, the image does not count as an external file.
        QVERIFY(!f.form->state.ExternalFile);
    }
};

QTEST_MAIN(TestTracks)
#include "tst_tracks.moc"
