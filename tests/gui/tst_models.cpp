#include "PlayerFixture.h"
#include "core/DriveListModel.h"
#include "core/Preferences.h"
#include "core/RecentFilesModel.h"
#include "settings/PreferenceStore.h"
#include "settings/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>

namespace {

// Clicks a check box where the user does: on its box.
void clickBox(QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

} // namespace

class TestModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The start-up load of one stored value; the other two keep their design values, and a
    // change, and only a change, is announced.
    void preferencesLoadFromTheHive_data() {
        QTest::addColumn<int>("name");
        QTest::addColumn<QByteArray>("stored"); // written as is; a null array writes nothing
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("changes");
        const int autoPlay = Preferences::AutoPlay;
        const int continuous = Preferences::ContinousPlay;
        const int loop = Preferences::LoopPlay;
        QTest::newRow("AutoPlay missing") << autoPlay << QByteArray() << 1 << 0;
        QTest::newRow("AutoPlay 0") << autoPlay << QByteArray("\"0\"") << 0 << 1;
        QTest::newRow("AutoPlay 1, as designed") << autoPlay << QByteArray("\"1\"") << 1 << 0;
        QTest::newRow("AutoPlay -1 keeps the design") << autoPlay << QByteArray("\"-1\"") << 1 << 0;
        QTest::newRow("ContinousPlay a word") << continuous << QByteArray("\"off\"") << 0 << 1;
        QTest::newRow("ContinousPlay 0.4") << continuous << QByteArray("\"0.4\"") << 0 << 1;
        QTest::newRow("ContinousPlay empty") << continuous << QByteArray("\"\"") << 1 << 0;
        QTest::newRow("LoopPlay missing") << loop << QByteArray() << 0 << 0;
        QTest::newRow("LoopPlay 1") << loop << QByteArray("\"1\"") << 1 << 1;
        QTest::newRow("LoopPlay 0.5 rounds up") << loop << QByteArray("\"0.5\"") << 1 << 1;
        QTest::newRow("LoopPlay 2 keeps the design") << loop << QByteArray("\"2\"") << 0 << 0;
        QTest::newRow("LoopPlay a number as a 32-bit value")
            << loop << QByteArray("dword:00000001") << 1 << 1;
    }
    void preferencesLoadFromTheHive() {
        QFETCH(int, name);
        QFETCH(QByteArray, stored);
        QFETCH(int, value);
        QFETCH(int, changes);
        QTemporaryDir dir;
        const QString hive = dir.filePath(QStringLiteral("user.reg"));
        winreg::setHivePaths(hive, dir.filePath(QStringLiteral("system.reg")));
        const auto restore = qScopeGuard([] { winreg::useDefaultHivePaths(); });
        QFile file(hive);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Orvane Player\\Preferences]\n");
        if (!stored.isNull())
            file.write("\"" + Preferences::storedName(Preferences::Name(name)).toLatin1() +
                       "\"=" + stored + "\n");
        file.close();

        Preferences p;
        QSignalSpy spy(&p, &Preferences::valueChanged);
        PreferenceStore::load(p);
        for (const Preferences::Entry& e : Preferences::table()) {
            if (e.kind != Preferences::Kind::CheckBox) continue;
            QCOMPARE(p.value(e.name), e.name == name ? value : e.design);
        }
        QCOMPARE(spy.count(), changes);
        if (changes) {
            QCOMPARE(spy.at(0).at(0).value<Preferences::Name>(), Preferences::Name(name));
            QCOMPARE(spy.at(0).at(1).toInt(), value);
        }
    }

    void recentFilesOrder_data() {
        QTest::addColumn<QStringList>("played");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("changes");
        QTest::newRow("up to five, in the order played")
            << QStringList{"/a", "/b", "/c"} << QStringList{"/a", "/b", "/c"} << 3;
        QTest::newRow("a sixth goes on top, the fifth is dropped")
            << QStringList{"/a", "/b", "/c", "/d", "/e", "/f"}
            << QStringList{"/f", "/a", "/b", "/c", "/d"} << 6;
        QTest::newRow("and a seventh on top of it")
            << QStringList{"/a", "/b", "/c", "/d", "/e", "/f", "/g"}
            << QStringList{"/g", "/f", "/a", "/b", "/c"} << 7;
        QTest::newRow("a file listed keeps its place")
            << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"} << 2;
        QTest::newRow("also in a full list") << QStringList{"/a", "/b", "/c", "/d", "/e", "/c"}
                                             << QStringList{"/a", "/b", "/c", "/d", "/e"} << 5;
        QTest::newRow("a blank name adds nothing")
            << QStringList{"", "  ", "/a"} << QStringList{"/a"} << 1;
        QTest::newRow("spaces at the ends belong to the name")
            << QStringList{"/a", " /a "} << QStringList{"/a", " /a "} << 2;
    }
    void recentFilesOrder() {
        QFETCH(QStringList, played);
        QFETCH(QStringList, listed);
        QFETCH(int, changes);
        RecentFilesModel recent;
        QSignalSpy spy(&recent, &RecentFilesModel::changed);
        for (const QString& path : played)
            recent.add(path);
        QCOMPARE(recent.paths(), listed);
        QCOMPARE(spy.count(), changes);
    }

    // The dialog's boxes are the preferences as the player reads them, from the click on;
    // the drive picked in the list is the chosen one only after OK.
    void optionsDialogEditsTheModelsAtOnce_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void optionsDialogEditsTheModelsAtOnce() {
        QFETCH(bool, ok);
        QTemporaryDir disks;
        PlayerFixture f(QString(), PlayerFixture::twoFolderDrives(disks));
        f.form->firstActivation();
        frmOptions& o = f.form->options();
        Preferences& p = f.form->preferences;
        DriveListModel& drives = f.form->driveList;
        QCOMPARE(drives.count(), 2);
        QCOMPARE(drives.selected(), -1);
        QSignalSpy chosen(&drives, &DriveListModel::chosenChanged);

        int continuousWhileOpen = -1;
        int loopWhileOpen = -1;
        int selectedWhileOpen = -2;
        int chosenWhileOpen = -2;
        whenModal([&](QWidget*) {
            clickBox(o.chksBox(1));
            clickBox(o.chksBox(2));
            continuousWhileOpen = p.value(Preferences::ContinousPlay);
            loopWhileOpen = p.value(Preferences::LoopPlay);
            o.cbDrives()->setFocus();
            QTest::keyClick(o.cbDrives(), Qt::Key_Down);
            selectedWhileOpen = drives.selected();
            chosenWhileOpen = drives.chosen();
            QTest::keyClick(&o, ok ? Qt::Key_Return : Qt::Key_Escape);
        });
        f.form->menu.mnuOptions->trigger();
        QVERIFY(!o.isVisible());
        QCOMPARE(continuousWhileOpen, 0);
        QCOMPARE(loopWhileOpen, 1);
        QCOMPARE(selectedWhileOpen, 0);
        QCOMPARE(chosenWhileOpen, -1);
        // In force either way, and shown again the next time.
        QCOMPARE(p.value(Preferences::ContinousPlay), 0);
        QCOMPARE(p.value(Preferences::LoopPlay), 1);
        QCOMPARE(o.cbDrives()->currentIndex(), 0);
        QCOMPARE(drives.chosen(), qint16(ok ? 0 : -1));
        QCOMPARE(chosen.count(), ok ? 1 : 0);

        // What the player changes shows in the dialog.
        p.setValue(Preferences::AutoPlay, 0);
        QVERIFY(!o.chksBox(0)->isChecked());
    }
};

QTEST_MAIN(TestModels)
#include "tst_models.moc"
