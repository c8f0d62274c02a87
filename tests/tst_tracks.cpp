/*
 * Checks how the track strip and the Video CD play command behave against drives simulated in two
 * ways: temporary folders given to the fixture as mount lines, which stand for hard disks, and cue
 * images inserted into the drive probe. Each test builds a PlayerFixture. Some first store a drive
 * in the preferences registry, because firstActivation uses the stored drive to set DriveIndex.
 * The tests then drive RefreshTrackList, PlayVideoCD or a slot press, and check the slots' colour,
 * tooltips and enabled state, the engine commands the fixture records, and the messages shown.
 * Modal dialogs are answered through whenModal, which must be registered before the press that
 * opens them.
 */
#include "PlayerFixture.h"
#include "platform/Twips.h"
#include "settings/frmOptions.h"
#include "settings/modRegistry.h"
#include "tracks/Form2.h"

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// Only the second field, the mount point, varies; the device, file system type and options are
// fixed, so each call puts one more disk into the fixture's mount list.
QString mountLine(const QString& point) {
    return QStringLiteral("/dev/sdz9 %1 ext4 rw 0 0").arg(point);
}

// A folder standing for a hard disk, with `tracks` files in `folder` (none: no folder).
QString makeDisk(const QString& at, int tracks, const QString& folder = QStringLiteral("Mpegav")) {
    // The root is created even when tracks is zero, so the disk exists but has no track folder.
    QDir().mkpath(at);
    if (tracks > 0) QDir().mkpath(at + QLatin1Char('/') + folder);
    for (int i = 1; i <= tracks; ++i) {
        // Names are zero-padded to two digits, e.g. i=2 gives AVSEQ02.DAT, and file i is sized i
        // MiB, so that file is 2097152 bytes.
        QFile f(
            QStringLiteral("%1/%2/AVSEQ%3.DAT").arg(at, folder).arg(i, 2, 10, QLatin1Char('0')));
        f.open(QIODevice::WriteOnly);
        f.resize(1024 * 1024 * i);
    }
    return at;
}

// The key is ensured before the write so that UseDrive lands under the preferences key of
// HKEY_CURRENT_USER as a string.
void storeDrive(const QString& root) {
    using namespace modRegistry;
    EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
    WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, QStringLiteral("UseDrive"), RegValue(root),
                  REG_SZ);
}

// A slot counts only when its label is enabled and painted yellow; labels that stay yellow but are
// disabled, as after a drive switch, do not count.
bool filled(const TrackStrip& s, int slot) {
    return s.Lbl1(slot)->isEnabled() &&
           s.Lbl1(slot)->palette().color(QPalette::Window) == TrackStrip::yellow();
}

} // namespace

class TestTracks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noCdRomDrive() {
        PlayerFixture f;
        f.form->firstActivation();
        QCOMPARE(f.form->menu.mnuPlayVCD->text(), QStringLiteral("No CD-Drive found..."));
        QVERIFY(!f.form->menu.mnuPlayVCD->isEnabled());
        // -1 is the DriveIndex for no chosen drive.
        QCOMPARE(f.form->values.DriveIndex, qint16(-1));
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
        // The gone row stores a path that is neither created nor mounted, so firstActivation
        // leaves DriveIndex at -1.
        storeDrive(present ? hd : disks.filePath(QStringLiteral("gone")));
        f.form->firstActivation();
        QCOMPARE(f.form->values.DriveIndex, qint16(present ? 0 : -1));
        // In both rows item 0 of the drive list carries 0, so the list is built from the mount
        // lines whatever value is stored.
        QCOMPARE(f.form->options().cbDrives()->itemData(0).toInt(), 0);
    }

    void hardDiskFolderIsListedAndPlayed() {
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 3);
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation(); // the start-up refresh lists the tracks
        for (int i = 0; i < 3; ++i)
            QVERIFY(filled(f.strip(), i));
        QVERIFY(!filled(f.strip(), 3));
        // Slot 1 holds the 2 MiB AVSEQ02.DAT, shown as 2.0 with the current locale's decimal
        // separator and padded with spaces.
        QCOMPARE(f.strip().Cmd1(1)->toolTip(),
                 QStringLiteral(" AVSEQ02.DAT  : %1 MB ").arg(QLocale().toString(2.0, 'f', 1)));
        QCOMPARE(f.form->state.TrackFolder, hd + QStringLiteral("/Mpegav"));

        // An unchanged disc costs the refresh no reread.
        const int rereads = f.form->File1().rereads();
        f.form->RefreshTrackList();
        f.form->RefreshTrackList();
        QCOMPARE(f.form->File1().rereads(), rereads);

        // Playing the disc opens the first track, which moves the border to slot 0.
        f.form->tracks().PlayVideoCD();
        QTRY_VERIFY(f.engine->calls.contains(QStringLiteral("open:") + hd +
                                             QStringLiteral("/Mpegav/AVSEQ01.DAT")));
        QCOMPARE(f.bordered(), QList<int>{0});
        QVERIFY(f.messages.isEmpty());
    }

    void folderWithoutTracks() {
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 0);
        // With zero tracks makeDisk makes no folder, so Mpegav is created here by hand: the folder
        // is present but empty.
        QDir().mkpath(hd + QStringLiteral("/Mpegav"));
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // Slot 2 is painted yellow by hand. Refreshing the empty folder leaves the paint alone,
        // and only the failed play resets it to the button face.
        f.strip().setSlotColour(2, TrackStrip::yellow());
        f.form->RefreshTrackList();
        QCOMPARE(f.strip().Lbl1(2)->palette().color(QPalette::Window), TrackStrip::yellow());
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("No files found to play at drive ") + hd +
                             QStringLiteral("/Mpegav, please click 'Open File' menu ...")});
        QCOMPARE(f.strip().Lbl1(2)->palette().color(QPalette::Window), TrackStrip::buttonFace());
    }

    void noTrackFolderAsksAboutAutoPlay_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stored");
        QTest::newRow("yes") << int(msgbox::Answer::Yes) << "0";
        QTest::newRow("no: nothing stored") << int(msgbox::Answer::No) << "";
    }
    // Here the disk has no track folder at all. A Yes answer clears check 0 and stores "0" under
    // AutoPlay; a No answer leaves the check at 1 and stores nothing, so the registry read returns
    // an empty string.
    void noTrackFolderAsksAboutAutoPlay() {
        QFETCH(int, answer);
        QFETCH(QString, stored);
        QTemporaryDir disks;
        const QString hd = makeDisk(disks.filePath(QStringLiteral("hd")), 0);
        PlayerFixture f(QString(), {mountLine(hd)});
        storeDrive(hd);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        // Check 0 is set only after firstActivation, so that the play command below adds the
        // AutoPlay question to its message.
        f.form->options().setChks(0, 1);
        f.answer = msgbox::Answer(answer);
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages,
                 QStringList{QStringLiteral("No files found to play at drive ") + hd +
                             QStringLiteral("/Mpegsav, please click 'Open File' menu ...\r\n"
                                            "Do you want to disable AutoPlay on Start ?")});
        QCOMPARE(f.form->options().chks(0), stored == QLatin1String("0") ? 0 : 1);
        QCOMPARE(modRegistry::ReadRegString(modRegistry::HKEY_CURRENT_USER,
                                            modRegistry::PreferencesKey,
                                            QStringLiteral("AutoPlay")),
                 stored);
    }

    // The first disk has eight tracks and the second has three.
    void threeTracksAfterEight() {
        QTemporaryDir disks;
        const QString eight = makeDisk(disks.filePath(QStringLiteral("eight")), 8);
        const QString three = makeDisk(disks.filePath(QStringLiteral("three")), 3);
        PlayerFixture f(QString(), {mountLine(eight), mountLine(three)});
        storeDrive(eight);
        f.form->firstActivation();
        const QString oldTip = f.strip().Lbl1(5)->toolTip();
        f.form->values.DriveIndex = 1; // changed in the Options dialog
        // A refresh after the switch leaves slots 3 to 7 filled with their old tooltips. Only
        // PlayVideoCD then disables them, and they still keep their yellow.
        f.form->RefreshTrackList();
        for (int i = 3; i < 8; ++i)
            QVERIFY(filled(f.strip(), i));
        QCOMPARE(f.strip().Lbl1(5)->toolTip(), oldTip);
        f.form->tracks().PlayVideoCD();
        for (int i = 3; i < 8; ++i) {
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
        // The engine reports Stopped when the disc goes.
        f.engine->state = MediaEngine::Stopped;
        f.form->drives().clearImage();
        // The second refresh adds no commands, so the close sequence of stop and fileName: is
        // recorded once.
        f.form->RefreshTrackList();
        f.form->RefreshTrackList();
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
        // The cue names a bin file that does not exist beside it, so the image cannot be read.
        cue.write("FILE \"missing.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n");
        cue.close();
        PlayerFixture f;
        f.form->driveProbe().insertImage(broken);
        f.engine->ready = MediaEngine::ReadyComplete;
        f.engine->state = MediaEngine::Stopped;
        f.form->RefreshTrackList();
        // The refresh closes the engine quietly, with no message; the error appears only when play
        // is asked for.
        QCOMPARE(f.engine->commands(), (QStringList{"stop", "fileName:"}));
        QVERIFY(f.messages.isEmpty());
        f.form->tracks().PlayVideoCD();
        QCOMPARE(f.messages.size(), 1);
        QVERIFY2(f.messages[0].startsWith(QStringLiteral("Error while accessing the drive ") +
                                          broken + QStringLiteral("!\r\n")),
                 qPrintable(f.messages[0]));
        // The fixed prefix is 32 characters and "!\r\n" adds 3, so the path plus 35 characters is
        // the minimum; requiring more than the path plus 40 characters demands at least six
        // characters of reason.
        QVERIFY(f.messages[0].size() > broken.size() + 40); // the reason follows
    }

    void twelveTracksOfferTheRestOnSlotNine() {
        PlayerFixture f;
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd12.cue"));
        f.form->RefreshTrackList();
        // Slot index 9, the tenth slot, advertises the list of the remaining tracks until the disc
        // is played.
        QCOMPARE(f.strip().Lbl1(9)->toolTip(), QStringLiteral(" More tracks list ..."));
        f.form->tracks().PlayVideoCD();
        QVERIFY(f.strip().Lbl1(9)->toolTip().startsWith(QStringLiteral(" AVSEQ10.DAT ")));

        QString caption;
        QStringList listed;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<Form2*>(w);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            for (int i = 0; i < dialog->List1()->count(); ++i)
                listed << dialog->List1()->item(i)->text();
            // The dialog's minimum height is given in twips and converted to pixels for the
            // comparison.
            QVERIFY(dialog->height() >= twips::toPixels(Form2::kMinHeight));
            // Row 1 is AVSEQ11.DAT, which is the file expected in the open command after stop.
            dialog->List1()->setCurrentRow(1);
            dialog->cmdOK()->click();
        });
        f.engine->calls.clear();
        f.form->stripInteraction().PressSlot(9);
        QCOMPARE(caption, QStringLiteral("More Tracks Found : 3 "));
        QCOMPARE(listed, (QStringList{"AVSEQ10.DAT", "AVSEQ11.DAT", "AVSEQ12.DAT"}));
        // The choice from the dialog also sets SuppressError.
        QVERIFY(f.form->state.SuppressError);
        QCOMPARE(f.engine->commands(),
                 (QStringList{"stop", QStringLiteral("open:") + f.form->state.TrackFolder +
                                          "/AVSEQ11.DAT"}));
        QCOMPARE(f.bordered(), QList<int>{9});
    }

    void cancellingTheMoreTracksDialogOpensNothing() {
        PlayerFixture f;
        // Ten tracks leave exactly one for the dialog, as its caption shows.
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd10.cue"));
        f.form->RefreshTrackList();
        whenModal([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("More Tracks Found : 1 "));
            qobject_cast<Form2*>(w)->cmdCancel()->click();
        });
        f.engine->calls.clear();
        f.form->stripInteraction().PressSlot(9);
        // Cancelling still stops the engine and moves the border to slot 9, but opens no file.
        QCOMPARE(f.engine->commands(), QStringList{"stop"});
        QCOMPARE(f.bordered(), QList<int>{9});
    }

    void pressingASlotPlaysItsTrack() {
        PlayerFixture f;
        f.form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd3.cue"));
        f.form->RefreshTrackList();
        f.form->PlayFile(f.track(2));
        f.form->state.ExternalFile = true;
        f.engine->calls.clear();
        // A right-button press on slot 1's button is enough to play it; it also clears
        // ExternalFile and moves the border.
        QTest::mousePress(f.strip().Cmd1(1), Qt::RightButton);
        QCOMPARE(f.bordered(), QList<int>{1});
        QVERIFY(!f.form->state.ExternalFile);
        QVERIFY(f.engine->commands().contains(QStringLiteral("open:") + f.track(1)));
    }

    void commandLineImageGoesIntoTheImageDrive() {
        const QString image = kMedia + QStringLiteral("/vcd3.cue");
        // The image path passed on the command line becomes the current entry in the drive list,
        // and DriveIndex follows that entry's index.
        PlayerFixture f(image);
        f.form->options().setChks(0, 0);
        f.form->firstActivation();
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.form->options().cbDrives()->currentText(), image);
        QCOMPARE(f.form->values.DriveIndex, qint16(f.form->options().cbDrives()->currentIndex()));
        // The track path is the image path followed by /Mpegav/AVSEQ01.DAT; the open arrives
        // later, so it is awaited.
        QTRY_VERIFY(f.engine->commands().contains(QStringLiteral("open:") + image +
                                                  QStringLiteral("/Mpegav/AVSEQ01.DAT")));
        QVERIFY(!f.form->state.ExternalFile);
    }
};

QTEST_MAIN(TestTracks)
#include "tst_tracks.moc"
