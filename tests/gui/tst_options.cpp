/*
 * Drives the Options dialog and the stored preferences through a PlayerFixture. It covers design
 * defaults and stored values at first activation, OK and Cancel, the drive choice and long drive
 * roots, and the sound kept between runs. It also covers saves that wait on a lock, fail, or run
 * long in the background. Each dialog test arms whenModal with what to do once the modal dialog is
 * up, then triggers the Options menu item, so the checks after trigger see the dialog already
 * closed. Stored values are read back through stored(), and the user.reg hive in the fixture's
 * folder is read or written directly with readHive and writeHive.
 */
#include "HeldLock.h"
#include "PlayerFixture.h"
#include "platform/Twips.h"
#include "settings/DriveList.h"
#include "settings/PreferenceSaver.h"
#include "settings/frmOptions.h"
#include "settings/modRegistry.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolTip>

namespace {

// Waits up to ten seconds for PreferenceSaver to have nothing pending, then reads one value under
// the preferences key. A value never written reads back empty, which the Cancel and no-drive tests
// check for. The wait's result is dropped, so a save still pending after that shows the older
// value.
QString stored(const QString& name) {
    // Saves are written in the background: what was stored is read once they are done.
    (void)QTest::qWaitFor([] { return !PreferenceSaver::instance().waiting(); }, 10000);
    return modRegistry::ReadRegString(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey,
                                      name);
}

// Returns an empty array when the file can't be opened.
QByteArray readHive(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces the hive before firstActivation reads it; a failed open is not reported.
void writeHive(const QString& path, const QByteArray& text) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(text);
}

} // namespace

class TestOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // With nothing stored, first activation keeps the dialog's design: boxes 0 and 1 checked, box
    // 2 clear. The OK test below shows that box 0 is stored as AutoPlay, box 1 as ContinousPlay
    // and box 2 as LoopPlay.
    void designDefaultsWithoutStoredValues() {
        PlayerFixture f;
        f.form->firstActivation();
        QCOMPARE(f.form->options().chks(0), 1);
        QCOMPARE(f.form->options().chks(1), 1);
        QCOMPARE(f.form->options().chks(2), 0);
    }

    // A stored LoopPlay text gives box 2 its leading number, taken after spaces and an optional
    // sign, and rounded: "1.4" and ".6" both give 1. Values other than 0 and 1, such as "2" or "",
    // keep the design. The design of box 2 is 0, so rows that read 0 and rows that keep the design
    // expect the same number.
    void storedValuesLoadAtStart_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("loop");
        QTest::newRow("1") << QByteArray("1") << 1;
        QTest::newRow("0") << QByteArray("0") << 0;
        QTest::newRow("a word reads as 0") << QByteArray("yes") << 0;
        QTest::newRow("1.4 rounds to 1") << QByteArray("1.4") << 1;
        QTest::newRow("leading number of a text") << QByteArray("  1 time") << 1;
        QTest::newRow(".6 rounds to 1") << QByteArray(".6") << 1;
        QTest::newRow("signed") << QByteArray("+1") << 1;
        QTest::newRow("a sign alone reads as 0") << QByteArray("+") << 0;
        QTest::newRow("2 keeps the design") << QByteArray("2") << 0;
        QTest::newRow("empty keeps the design") << QByteArray("") << 0;
    }
    void storedValuesLoadAtStart() {
        QFETCH(QByteArray, value);
        QFETCH(int, loop);
        PlayerFixture f;
        // A hand-written REGEDIT4 hive: AutoPlay "0" shows a stored value overriding the design's
        // 1 for box 0, while ContinousPlay, absent, keeps its design 1.
        writeHive(f.dir.filePath(QStringLiteral("user.reg")),
                  "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n"
                  "\"LoopPlay\"=\"" +
                      value + "\"\n\"AutoPlay\"=\"0\"\n\"ShowAboutWindow\"=\"1\"\n");
        f.form->firstActivation();
        QCOMPARE(f.form->options().chks(2), loop);
        QCOMPARE(f.form->options().chks(0), 0);
        QCOMPARE(f.form->options().chks(1), 1);
    }

    void cancelTakesEffectButStoresNothing() {
        PlayerFixture f;
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        frmOptions& o = f.form->options();
        // The callback runs once the modal dialog is up; it changes two boxes and leaves with
        // Escape, so trigger below returns with the dialog closed.
        whenModal([&](QWidget*) {
            o.chksBox(2)->setChecked(true);
            o.chksBox(1)->setChecked(false);
            QTest::keyClick(&o, Qt::Key_Escape);
        });
        f.form->menu.mnuOptions->trigger();
        QVERIFY(!o.isVisible());
        QCOMPARE(o.chks(2), 1); // in force for the rest of the run
        QCOMPARE(o.chks(1), 0);
        // Cancel leaves the new values in force for the run but writes neither of them.
        QVERIFY(stored(QStringLiteral("LoopPlay")).isEmpty());
        QVERIFY(stored(QStringLiteral("ContinousPlay")).isEmpty());
    }

    void okStoresAllFourValuesAndChoosesTheDrive() {
        QTemporaryDir disks;
        // twoFolderDrives gives the list two drive roots under disks; index 1 is the one stored as
        // disks/b.
        PlayerFixture f(QString(), PlayerFixture::twoFolderDrives(disks));
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        frmOptions& o = f.form->options();
        QCOMPARE(o.cbDrives()->count(), 2);
        QCOMPARE(f.form->driveList.chosen(), qint16(-1)); // no CD-ROM drive, nothing stored
        whenModal([&](QWidget*) {
            o.chksBox(0)->setChecked(false);
            o.chksBox(2)->setChecked(true);
            o.cbDrives()->setCurrentIndex(1);
            // Return is OK: all four values are stored, UseDrive as the chosen root's path, and
            // driveList.chosen follows the list index.
            QTest::keyClick(&o, Qt::Key_Return);
        });
        f.form->menu.mnuOptions->trigger();
        QVERIFY(!o.isVisible());
        QCOMPARE(stored(QStringLiteral("UseDrive")), disks.filePath(QStringLiteral("b")));
        QCOMPARE(stored(QStringLiteral("AutoPlay")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("ContinousPlay")), QStringLiteral("1"));
        QCOMPARE(stored(QStringLiteral("LoopPlay")), QStringLiteral("1"));
        QCOMPARE(f.form->driveList.chosen(), qint16(1));
    }

    // A mount line escapes spaces in its path as \040, so the list must unescape the long root.
    // The dialog must then keep that root's list, popup and shown text within its bounds.
    void longDriveRootsStayInsideTheDialog() {
        QTemporaryDir disks;
        const QString shortRoot = disks.filePath(QStringLiteral("d"));
        const QString longRoot = disks.filePath(
            QStringLiteral("media/someone/A USB stick with a rather long volume label/and a "
                           "folder mounted deep below it"));
        QDir().mkpath(shortRoot);
        QDir().mkpath(longRoot);
        QString mountLongRoot = longRoot;
        mountLongRoot.replace(QLatin1Char(' '), QLatin1String("\\040"));
        PlayerFixture f(QString(), {QStringLiteral("/dev/sdz1 %1 ext4 rw 0 0").arg(shortRoot),
                                    QStringLiteral("/dev/sdz2 %1 ext4 rw 0 0").arg(mountLongRoot)});
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        frmOptions& o = f.form->options();
        QComboBox* list = o.cbDrives();
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), longRoot); // what the player reads stays the whole root

        QString shownTip;
        QStringList popupTips;
        bool popupInside = false;
        // Checks that need the open dialog run inside the callback. What they find is carried out
        // in captured variables and compared after trigger returns, because a failed QVERIFY in
        // the lambda only returns from the lambda.
        whenModal([&](QWidget*) {
            // A failed check leaves the dialog through Cancel, so the test goes on to fail.
            const auto leave = qScopeGuard([&] {
                if (o.isVisible()) QTest::keyClick(&o, Qt::Key_Escape);
            });
            // The list and its arrow lie inside the dialog.
            const QRect inDialog(list->mapTo(&o, QPoint(0, 0)), list->size());
            QVERIFY2(o.rect().contains(inDialog),
                     qPrintable(QStringLiteral("list %1,%2 %3x%4 in dialog %5x%6")
                                    .arg(inDialog.x())
                                    .arg(inDialog.y())
                                    .arg(inDialog.width())
                                    .arg(inDialog.height())
                                    .arg(o.width())
                                    .arg(o.height())));
            // The dialog may widen for a long root, but to no more than one and a half times its
            // 5010-twip design width.
            QVERIFY(o.width() <= twips::toPixels(5010) * 3 / 2);

            // Opened with the mouse, the long root chosen with the keys.
            QTest::mouseClick(list, Qt::LeftButton);
            // The popup appears asynchronously, hence QTRY; its window geometry is then compared
            // with the dialog's rectangle in global coordinates.
            QTRY_VERIFY(list->view()->isVisible());
            const QRect popup(list->view()->window()->geometry());
            popupInside = QRect(o.mapToGlobal(QPoint(0, 0)), o.size()).contains(popup);
            // Each item's tooltip holds its whole root, even while the item's text is cut.
            for (int i = 0; i < list->count(); ++i)
                popupTips << list->view()->model()->index(i, 0).data(Qt::ToolTipRole).toString();
            // End picks the last item, the long root, and Return closes the popup with it chosen.
            QTest::keyClick(list->view(), Qt::Key_End);
            QTest::keyClick(list->view(), Qt::Key_Return);
            QTRY_VERIFY(!list->view()->isVisible());
            // shownText is what the closed list paints: the root's first and last four characters
            // around a U+2026 ellipsis, so the cut falls in the middle.
            const QString shown = static_cast<DriveList*>(list)->shownText();
            QVERIFY2(shown.startsWith(longRoot.left(4)) && shown.endsWith(longRoot.right(4)) &&
                         shown.contains(QChar(0x2026)),
                     qPrintable(shown));

            // The chosen root, shown elided in the middle, is whole in the list's tooltip.
            QHelpEvent tip(QEvent::ToolTip, list->rect().center(),
                           list->mapToGlobal(list->rect().center()));
            // A synthetic ToolTip help event at the list's centre makes the list show its tooltip,
            // whose text is then read back from QToolTip.
            QCoreApplication::sendEvent(list, &tip);
            shownTip = QToolTip::text();
            // OK, so the long root is stored as UseDrive.
            QTest::keyClick(&o, Qt::Key_Return);
        });
        f.form->menu.mnuOptions->trigger();
        QCOMPARE(shownTip, longRoot);
        QCOMPARE(popupTips, (QStringList{shortRoot, longRoot}));
        QVERIFY(popupInside);
        QCOMPARE(stored(QStringLiteral("UseDrive")), longRoot);
        QCOMPARE(f.form->driveList.chosen(), qint16(1));
    }

    // Another program holds the preferences file's lock: OK closes the dialog at once, the
    // window keeps answering while the save waits, and the save either goes through when
    // the lock is let go in time, or is given up with a notice in the status line.
    void okWhileAnotherProgramLocksThePreferences_data() {
        QTest::addColumn<int>("releaseAfterMs"); // -1: held until the save gives up
        QTest::newRow("held throughout") << -1;
        // 300 ms lies within the ten seconds waited below, which the held row shows is also enough
        // for the saver to give up.
        QTest::newRow("let go in time") << 300;
    }
    void okWhileAnotherProgramLocksThePreferences() {
        QFETCH(int, releaseAfterMs);
        PlayerFixture f;
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        frmOptions& o = f.form->options();
        const QString hive = f.dir.filePath(QStringLiteral("user.reg"));
        const QByteArray before = readHive(hive);
        // Takes the lock file beside user.reg as another program would, so the save started by OK
        // cannot write.
        HeldLock lock(hive + QStringLiteral(".lock"));
        QVERIFY(lock.held());
        whenModal([&](QWidget*) {
            o.chksBox(2)->setChecked(true);
            QTest::keyClick(&o, Qt::Key_Return);
        });
        f.form->menu.mnuOptions->trigger();
        QVERIFY(!o.isVisible());
        QCOMPARE(o.chks(2), 1); // in force whatever becomes of the save
        // Back from OK with the save still pending and the hive untouched.
        QVERIFY(PreferenceSaver::instance().waiting());
        QCOMPARE(readHive(hive), before);

        // The window answers meanwhile: Ctrl+O brings up the open dialog while the save waits.
        bool dialogShown = false;
        bool waitedMeanwhile = false;
        // Arms the next modal dialog, the one Ctrl+O opens, to note whether the save was still
        // pending while it was shown.
        whenModal([&](QWidget* dialog) {
            dialogShown = true;
            waitedMeanwhile = PreferenceSaver::instance().waiting();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        // The form must be the active window for the Ctrl+O key click to reach it.
        f.form->show();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_O, Qt::ControlModifier);
        QTRY_VERIFY(dialogShown);
        QVERIFY(waitedMeanwhile);

        // The timer fires only while QTRY below spins the event loop; in the held row the lock
        // stays taken until the saver gives up.
        if (releaseAfterMs >= 0) QTimer::singleShot(releaseAfterMs, [&] { lock.release(); });
        QTRY_VERIFY_WITH_TIMEOUT(!PreferenceSaver::instance().waiting(), 10000);
        // Neither outcome brings up a message box; a save given up is told as one engine notice
        // instead.
        QVERIFY(f.messages.isEmpty());
        if (releaseAfterMs >= 0) {
            QCOMPARE(stored(QStringLiteral("LoopPlay")), QStringLiteral("1"));
            QVERIFY(f.engine->notices.isEmpty());
            return;
        }
        QCOMPARE(readHive(hive), before);
        QCOMPARE(f.engine->notices.size(), 1);
        QVERIFY2(f.engine->notices[0].contains(QStringLiteral("could not be saved")),
                 qPrintable(f.engine->notices[0]));

        // Nothing lost: OK again, with the lock let go, stores the values in force.
        lock.release();
        // Update_Values, as a second OK, stores the values still in force; no second notice
        // follows.
        o.Update_Values();
        QCOMPARE(stored(QStringLiteral("LoopPlay")), QStringLiteral("1"));
        QCOMPARE(f.engine->notices.size(), 1);
    }

    // The volume and mute of the last run come back at start; what is no volume leaves
    // the engine's own.
    void soundOfTheLastRunAtStart_data() {
        // Volume is trimmed of spaces, so 40 and 35 are taken, while 140, -5 and a word leave the
        // engine's 100. Mute is on only for "1" among these rows, so "2", "yes" and an empty text
        // leave it off.
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("mute");
        QTest::addColumn<int>("expectedVolume");
        QTest::addColumn<bool>("expectedMute");
        QTest::newRow("stored") << "40"
                                << "1" << 40 << true;
        QTest::newRow("spaces around") << " 35 "
                                       << "0" << 35 << false;
        QTest::newRow("none stored") << ""
                                     << "" << 100 << false;
        QTest::newRow("a word") << "loud"
                                << "yes" << 100 << false;
        QTest::newRow("past the top") << "140"
                                      << "2" << 100 << false;
        QTest::newRow("below nothing") << "-5"
                                       << "1" << 100 << true;
    }
    void soundOfTheLastRunAtStart() {
        QFETCH(QString, volume);
        QFETCH(QString, mute);
        QFETCH(int, expectedVolume);
        QFETCH(bool, expectedMute);
        PlayerFixture f;
        using namespace modRegistry;
        EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
        WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, QStringLiteral("Volume"), RegValue(volume),
                      REG_SZ);
        WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, QStringLiteral("Mute"), RegValue(mute),
                      REG_SZ);
        // A second Form1 on the same fixture folder starts from what is stored there; its fresh
        // ScriptedEngine shows what that start applied.
        auto* engine = new ScriptedEngine;
        Form1 next(engine, {}, PlayerFixture::noDrives(f.dir.path()));
        QCOMPARE(engine->volume(), expectedVolume);
        QCOMPARE(engine->muted(), expectedMute);
        QCOMPARE(stored(QStringLiteral("Volume")), volume); // starting stores nothing
    }

    // Keys change the sound; it is stored a moment later and the next run starts with it.
    void soundIsKeptForTheNextRun() {
        PlayerFixture f;
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->show();
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // From the engine's starting 100, each Down lowers the volume by 5, so two give 90; M then
        // turns mute on.
        QTest::keyClick(f.form.get(), Qt::Key_Down);
        QTest::keyClick(f.form.get(), Qt::Key_Down);
        QTest::keyClick(f.form.get(), Qt::Key_M);
        QCOMPARE(f.engine->volume(), 90);
        // The sound is stored a moment after the keys, so QTRY waits for it; Mute is read after
        // that wait.
        QTRY_COMPARE(stored(QStringLiteral("Volume")), QStringLiteral("90"));
        QCOMPARE(stored(QStringLiteral("Mute")), QStringLiteral("1"));
        // The next run's engine starts at 90 and muted.
        auto* engine = new ScriptedEngine;
        Form1 next(engine, {}, PlayerFixture::noDrives(f.dir.path()));
        QCOMPARE(engine->volume(), 90);
        QVERIFY(engine->muted());
    }

    // With no drives listed, Update_Values stores an empty UseDrive beside the design's AutoPlay
    // 1, and no drive index is chosen.
    void noDriveStoresAnEmptyDrive() {
        PlayerFixture f;
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        f.form->options().Update_Values();
        QCOMPARE(stored(QStringLiteral("AutoPlay")), QStringLiteral("1"));
        QVERIFY(stored(QStringLiteral("UseDrive")).isEmpty());
        QCOMPARE(f.form->driveList.chosen(), qint16(-1));
    }

    void garbageHiveStartsWithDefaultsAndIsKept() {
        PlayerFixture f;
        // Control bytes and broken brackets make a file that is not a hive, though it contains a
        // LoopPlay line that must not take effect.
        const QByteArray garbage("\x01\x02 this is not a hive [[[ \"LoopPlay\"=\"1\"\n", 42);
        writeHive(f.dir.filePath(QStringLiteral("user.reg")), garbage);
        // Nothing can be read, so the About window shows as on a first start.
        bool about = false;
        // The About window comes up modally on this start; the callback notes it and closes it so
        // firstActivation returns.
        whenModal([&](QWidget* w) {
            about = true;
            w->close();
        });
        f.form->firstActivation();
        QVERIFY(about);
        QVERIFY(f.messages.isEmpty());
        // The LoopPlay line inside the garbage is not taken: box 2 keeps its design 0.
        QCOMPARE(f.form->options().chks(2), 0);
        QCOMPARE(f.form->options().chks(0), 1);
        QTRY_VERIFY(!PreferenceSaver::instance().waiting()); // its temporary file gone
        // The unreadable file is kept aside under a user.reg. name. Apart from the lock file
        // exactly one such file remains, and it holds the garbage byte for byte.
        QStringList kept =
            QDir(f.dir.path()).entryList({QStringLiteral("user.reg.*")}, QDir::Files);
        kept.removeAll(QStringLiteral("user.reg.lock"));
        QCOMPARE(kept.size(), 1);
        QFile keptFile(f.dir.filePath(kept.first()));
        QVERIFY(keptFile.open(QIODevice::ReadOnly));
        QCOMPARE(keptFile.readAll(), garbage);
    }
    // A save that fails (a disk full or read-only, a file made read-only) is told on the
    // status line, as the lock given up is; the choices stay in force.
    void failedSaveIsTold() {
        PlayerFixture f;
        modRegistry::EnsureRegKey(modRegistry::HKEY_CURRENT_USER, modRegistry::PreferencesKey);
        f.form->firstActivation();
        const QString hive = f.dir.filePath(QStringLiteral("user.reg"));
        const QByteArray before = readHive(hive);
        // A read-only hive makes the background write fail.
        QVERIFY(QFile::setPermissions(hive, QFile::ReadOwner | QFile::ReadGroup));
        f.form->options().setChks(2, 1);
        f.form->options().Update_Values();
        // The failure arrives as one engine notice after the save has run, so QTRY waits for it.
        QTRY_COMPARE(f.engine->notices.size(), 1);
        QVERIFY2(f.engine->notices[0].contains(QStringLiteral("could not be saved")),
                 qPrintable(f.engine->notices[0]));
        QCOMPARE(readHive(hive), before);
        QCOMPARE(f.form->options().chks(2), 1);
        QVERIFY(f.messages.isEmpty());
    }

    // A large preferences file is written while the window goes on answering.
    void largeFileIsSavedInTheBackground() {
        PlayerFixture f;
        const QString hive = f.dir.filePath(QStringLiteral("user.reg"));
        // Builds a hex value of 8,388,608 "ab," entries with a continued line after every 25th,
        // REGEDIT4 style. That is over 25 MB, so the save is still pending when OK returns.
        QByteArray text = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane "
                          "Player\\Preferences]\n\"ShowAboutWindow\"=\"1\"\n\"Blob\"=hex:";
        for (int i = 0; i < 8 * 1024 * 1024; ++i)
            text += i % 25 == 24 ? "ab,\\\n  " : "ab,";
        writeHive(hive, text + "ab\n");
        f.form->firstActivation();
        f.form->options().setChks(2, 1);
        f.form->options().Update_Values();
        // Back from OK while the file is still being written; the window answers meanwhile.
        QVERIFY(PreferenceSaver::instance().waiting());
        bool answered = false;
        bool answeredWhileSaving = false;
        // A queued call runs only when the event loop gets control; that it runs while waiting()
        // is still true shows the window answering during the save.
        QMetaObject::invokeMethod(
            f.form.get(),
            [&] {
                answered = true;
                answeredWhileSaving = PreferenceSaver::instance().waiting();
            },
            Qt::QueuedConnection);
        QTRY_VERIFY(answered);
        QVERIFY(answeredWhileSaving);
        // stored waits for the save to finish, after which LoopPlay reads 1 and no notice has
        // come.
        QCOMPARE(stored(QStringLiteral("LoopPlay")), QStringLiteral("1"));
        QVERIFY(f.engine->notices.isEmpty());
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
