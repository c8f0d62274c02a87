/*
 * Tests the About window and the help commands around it. init points the registry at hive files
 * in a temporary folder and captures every message box, and cleanup undoes both. The rows cover:
 * reading and writing the show-at-start value, storing the checkbox on each way the window closes,
 * looks and placement, the drawn icon, dragging, the link that opens only web addresses, finding
 * the system information tool, and the flow from one start to the next through HelpCommands.
 */
#include "ScriptedEngine.h"
#include "about/AppIcon.h"
#include "about/HelpCommands.h"
#include "about/frmAbout.h"
#include "core/PlayerState.h"
#include "platform/MessageBox.h"
#include "platform/Twips.h"
#include "registry/Registry.h"
#include "settings/PreferenceSaver.h"
#include "settings/modRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace modRegistry;

namespace {

// Name of the value under PreferencesKey that holds the show-at-start flag.
const QString kValue = QStringLiteral("ShowAboutWindow");
const QString kUnavailable = QStringLiteral("System Information Is Unavailable At This Time");

void storeShowValue(const QString& text) {
    // A null string leaves the value absent, which is the first-start case. An empty but non-null
    // string is still written as an empty value.
    if (text.isNull()) return; // null: no value at all
    EnsureRegKey(HKEY_CURRENT_USER, PreferencesKey);
    QCOMPARE(WriteRegValue(HKEY_CURRENT_USER, PreferencesKey, kValue, RegValue(text), REG_SZ), 0L);
}

QString storedShowValue() {
    // Saves are written in the background: what was stored is read once they are done.
    (void)QTest::qWaitFor([] { return !PreferenceSaver::instance().waiting(); }, 10000);
    return ReadRegString(HKEY_CURRENT_USER, PreferencesKey, kValue);
}

bool preferencesKeyExists() {
    winreg::HKEY key = 0;
    // The key is only opened for reading, to learn whether it exists. The handle is closed only
    // when the open succeeded.
    if (winreg::RegOpenKeyExA(HKEY_CURRENT_USER, PreferencesKey.toUtf8().constData(), 0,
                              winreg::KEY_READ, &key) != winreg::ERROR_SUCCESS)
        return false;
    winreg::RegCloseKey(key);
    return true;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    // Parent folders are made first, so a file can go straight into a folder that does not exist
    // yet.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // True only when the open succeeded and every byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QString readFile(const QString& path) {
    QFile f(path);
    // Gives a null string while the file cannot be opened. A marker that the tool has not written
    // yet therefore never equals a path.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Acts on each modal dialog that shows while it lives, and counts them.
class ModalWatch {
public:
    // Polls the active modal widget every 10 ms. The modal dialog runs its own event loop, and
    // this timer still fires inside it. last_ is a QPointer, so each dialog is acted on only once.
    // A deleted dialog clears last_, so a new dialog at the same address still counts.
    explicit ModalWatch(std::function<void(QDialog*)> act) : act_(std::move(act)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || dialog == last_) return;
            last_ = dialog;
            ++shown;
            act_(dialog);
        });
        timer_.start(10);
    }
    // The number of distinct dialogs the watch has acted on.
    int shown = 0;

private:
    std::function<void(QDialog*)> act_;
    QPointer<QDialog> last_;
    QTimer timer_;
};

} // namespace

class TestAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each test gets its own user hive in dir_, and the system hive sits beside it. Message boxes
    // are not shown: their texts and icons are kept and the answer is always Ok.
    void init() {
        QVERIFY(dir_.isValid());
        winreg::setHivePaths(dir_.filePath(QStringLiteral("user.reg")), systemHive());
        messages_.clear();
        icons_.clear();
        msgbox::setHandler([this](QWidget*, const msgbox::Request& r) {
            messages_ << r.text;
            icons_ << r.icon;
            return msgbox::Answer::Ok;
        });
    }
    // Pending preference saves are flushed while the test hive is still the one in use. Only after
    // that are the default hive paths restored. Removing both hive files means the next test
    // starts with an empty registry.
    void cleanup() {
        msgbox::setHandler({});
        frmAbout::setLinkOpener({});
        PreferenceSaver::instance().flush();
        winreg::useDefaultHivePaths();
        QFile::remove(dir_.filePath(QStringLiteral("user.reg")));
        QFile::remove(systemHive());
    }

    void showAtStart_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("show");
        // Only the exact string "1" turns the window off. "0", any other word, and "1" with a
        // leading space all leave it showing.
        QTest::newRow("first start") << QString() << true;
        QTest::newRow("switched off") << QStringLiteral("1") << false;
        QTest::newRow("switched on") << QStringLiteral("0") << true;
        QTest::newRow("a word") << QStringLiteral("never") << true;
        QTest::newRow("1 with a space") << QStringLiteral(" 1") << true;
    }
    void showAtStart() {
        QFETCH(QString, stored);
        QFETCH(bool, show);
        storeShowValue(stored);
        QCOMPARE(frmAbout::shouldShowAtStart(), show);
    }

    void loadReadsAndCloseStoresTheBox_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("afterClose");
        // The box is unchecked only for a stored "0". Closing writes the box back as "1" or "0",
        // so any other stored text comes back as "1".
        QTest::newRow("no value") << QString() << true << QStringLiteral("1");
        QTest::newRow("0") << QStringLiteral("0") << false << QStringLiteral("0");
        QTest::newRow("1") << QStringLiteral("1") << true << QStringLiteral("1");
        QTest::newRow("a word") << QStringLiteral("yes") << true << QStringLiteral("1");
    }
    void loadReadsAndCloseStoresTheBox() {
        QFETCH(QString, stored);
        QFETCH(bool, checked);
        QFETCH(QString, afterClose);
        storeShowValue(stored);
        frmAbout about(nullptr);
        QCOMPARE(about.chkShow()->isChecked(), checked);
        // The preferences key exists once the window is built, even in the row where nothing was
        // stored.
        QVERIFY(preferencesKeyExists());
        about.cmdOK()->click();
        QCOMPARE(storedShowValue(), afterClose);
    }

    // Every way the window goes stores the box: here the user unchecked it.
    void everyCloseStoresTheBox_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << QStringLiteral("ok");
        QTest::newRow("Enter") << QStringLiteral("enter");
        QTest::newRow("Esc") << QStringLiteral("esc");
        QTest::newRow("window closed") << QStringLiteral("close");
        QTest::newRow("owner released") << QStringLiteral("owner");
    }
    void everyCloseStoresTheBox() {
        QFETCH(QString, way);
        // The owner is held in a unique_ptr so that the "owner" row can destroy it, which deletes
        // the About window as its child. The QPointer then becomes null, which is why the
        // visibility check below is guarded.
        auto owner = std::make_unique<QWidget>();
        QPointer<frmAbout> about = new frmAbout(owner.get());
        about->show();
        // The box starts checked because nothing is stored, so one click leaves it unchecked.
        // Every way of closing must then store "0".
        QTest::mouseClick(about->chkShow(), Qt::LeftButton);
        QVERIFY(!about->chkShow()->isChecked());
        if (way == QLatin1String("ok"))
            QTest::mouseClick(about->cmdOK(), Qt::LeftButton);
        else if (way == QLatin1String("enter"))
            QTest::keyClick(about, Qt::Key_Return);
        else if (way == QLatin1String("esc"))
            QTest::keyClick(about, Qt::Key_Escape);
        else if (way == QLatin1String("close"))
            about->close();
        else
            owner.reset();
        if (about) QVERIFY(!about->isVisible());
        QCOMPARE(storedShowValue(), QStringLiteral("0"));
    }

    void showsTheProductAndVersion() {
        frmAbout about(nullptr);
        QCOMPARE(about.lblVersion()->text(), QStringLiteral("Version 3.4.0"));
        QCOMPARE(about.lblTitle()->text(), QStringLiteral("Orvane Player"));
        QCOMPARE(about.windowTitle(), QStringLiteral("Orvane Player"));
        QVERIFY(about.lblTitle()->font().bold());
        QCOMPARE(about.lblTitle()->font().pointSizeF(), 18.0);
        QVERIFY(!about.windowIcon().isNull());
        QVERIFY(!about.picIcon()->pixmap().isNull());
        // None of these title-bar hints may be set, so the window has no close, system menu,
        // minimise or maximise buttons.
        QVERIFY(
            !(about.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(about.cmdOK()->isDefault());
        QCOMPARE(about.cmdSysInfo()->text(), QStringLiteral("&System Info..."));
        // The size is given in twips and converted by the same helper the window uses.
        QCOMPARE(about.size(), twips::size(5700, 3450));
        QCOMPARE(about.lblEmail()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(about.lblEmail()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    // The icon is drawn at whatever size is asked for, centred in a rectangle that is not
    // square: transparent outside the disc, the white of the hub at the centre, the disc's
    // silver between them.
    void iconIsDrawnAtTheSizeAskedFor_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("window list") << QSize(32, 32);
        QTest::newRow("about") << QSize(36, 36);
        QTest::newRow("large") << QSize(256, 256);
        QTest::newRow("wide") << QSize(120, 60);
        QTest::newRow("tall") << QSize(60, 120);
    }
    void iconIsDrawnAtTheSizeAskedFor() {
        QFETCH(QSize, size);
        // The pixmap is asked for at a device pixel ratio of 1, so the image has exactly the
        // requested size in pixels.
        const QImage image =
            appIcon().pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), size);
        const int side = qMin(size.width(), size.height());
        const QPoint centre(size.width() / 2, size.height() / 2);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(size.width() - 1, 0)), 0);
        const QRgb hub = image.pixel(centre);
        QVERIFY2(qRed(hub) > 0xC8 && qGreen(hub) > 0xC8 && qBlue(hub) > 0xC8,
                 qPrintable(QString::number(hub, 16)));
        // Up and left of the hub, a quarter of the way out: the disc, opaque and bluish grey.
        const QRgb silver = image.pixel(centre - QPoint(side / 4, side / 4));
        QCOMPARE(qAlpha(silver), 255);
        QVERIFY2(qBlue(silver) > qRed(silver) && qRed(silver) > 0x90,
                 qPrintable(QString::number(silver, 16)));
    }

    void opensBesideTheOwner_data() {
        QTest::addColumn<QPoint>("ownerAt");
        QTest::newRow("top left") << QPoint(0, 0);
        QTest::newRow("middle") << QPoint(300, 200);
        QTest::newRow("far") << QPoint(1100, 700);
    }
    void opensBesideTheOwner() {
        QFETCH(QPoint, ownerAt);
        QWidget owner;
        owner.move(ownerAt);
        owner.show();
        frmAbout about(&owner);
        about.show();
        // The window opens 440 twips right of and below the owner's position, whatever that
        // position is.
        const int step = twips::toPixels(440);
        QCOMPARE(about.pos(), owner.pos() + QPoint(step, step));
    }

    void dragByTheBackground_data() {
        QTest::addColumn<bool>("onBackground");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left button") << true << Qt::LeftButton << true;
        QTest::newRow("right button") << true << Qt::RightButton << false;
        QTest::newRow("middle button") << true << Qt::MiddleButton << false;
        QTest::newRow("left button on a label") << false << Qt::LeftButton << false;
    }
    void dragByTheBackground() {
        QFETCH(bool, onBackground);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, moves);
        frmAbout about(nullptr);
        about.move(200, 150);
        about.show();
        QWidget* target = onBackground ? static_cast<QWidget*>(&about) : about.lblDisclaimer();
        const QPoint at = onBackground ? QPoint(4, 4) : about.lblDisclaimer()->rect().center();
        // (4,4) must hit no child widget, so the press really lands on the window's own
        // background.
        if (onBackground) QVERIFY(!about.childAt(at));
        const QPoint start = about.pos();

        QTest::mousePress(target, button, {}, at);
        // The move cursor shows only while a press on the background is held.
        QCOMPARE(about.cursor().shape() == Qt::SizeAllCursor, onBackground);
        QTest::mouseMove(target, at + QPoint(30, 20));
        // Only the left button on the background drags, and the window moves by exactly the
        // pointer's offset of (30,20).
        QCOMPARE(about.pos(), moves ? start + QPoint(30, 20) : start);
        QTest::mouseRelease(target, button, {}, at + QPoint(30, 20));
        QCOMPARE(about.cursor().shape(), Qt::ArrowCursor);
        QVERIFY(about.isVisible());
    }

    void webLinkOpensOnlyWebAddresses_data() {
        QTest::addColumn<QString>("text"); // null: the address as designed
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("opened");
        QTest::newRow("designed address") << QString() << Qt::LeftButton << true;
        QTest::newRow("http") << QStringLiteral("http://example.org/a b") << Qt::LeftButton << true;
        QTest::newRow("upper-case https")
            << QStringLiteral("HTTPS://Example.org/") << Qt::LeftButton << true;
        QTest::newRow("right button") << QString() << Qt::RightButton << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << Qt::LeftButton << false;
        QTest::newRow("javascript")
            << QStringLiteral("javascript:alert(1)") << Qt::LeftButton << false;
        QTest::newRow("mail") << QStringLiteral("mailto:me@example.org") << Qt::LeftButton << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/") << Qt::LeftButton << false;
        QTest::newRow("no scheme") << QStringLiteral("example.org") << Qt::LeftButton << false;
        QTest::newRow("a program") << QStringLiteral("/usr/bin/xterm") << Qt::LeftButton << false;
    }
    void webLinkOpensOnlyWebAddresses() {
        QFETCH(QString, text);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, opened);
        QList<QUrl> urls;
        // The opener is replaced, so nothing really opens. Each call is just recorded.
        frmAbout::setLinkOpener([&urls](const QUrl& url) { urls << url; });
        frmAbout about(nullptr);
        if (!text.isNull()) about.lblEmail()->setText(text);
        about.show();
        QTest::mouseClick(about.lblEmail(), button);
        // Only http and https addresses open, in any letter case, and only with the left button.
        // Every other scheme, a bare host or a path opens nothing.
        QCOMPARE(urls.size(), opened ? 1 : 0);
        if (opened) QCOMPARE(urls.first(), QUrl(about.lblEmail()->text()));
        // A refused link shows no message either.
        QVERIFY(messages_.isEmpty());
    }

    // The tools live in a folder whose path holds spaces; each writes its own path into a
    // marker file when it runs.
    void systemInformation_data() {
        QTest::addColumn<QString>("hive"); // %1: the tools' folder; empty: no system hive
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QString>("runs"); // empty: the message instead
        // The first hive entry names the program itself. The second names a folder in which the
        // tool's fixed file name is looked for.
        const QString path = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                            "Tools\\MSINFO]\n\"PATH\"=\"%1/sys info.sh\"\n");
        const QString folder = QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                                              "Tools Location]\n\"MSINFO\"=\"%1\"\n");
        const QStringList both = {QStringLiteral("sys info.sh"), QStringLiteral("MSINFO32.EXE")};
        QTest::newRow("no system hive") << QString() << QStringList() << QString();
        QTest::newRow("program named") << path << both << QStringLiteral("sys info.sh");
        QTest::newRow("folder holds the tool")
            << folder << QStringList{QStringLiteral("MSINFO32.EXE")}
            << QStringLiteral("MSINFO32.EXE");
        // When both entries are present, the named program is run and the folder entry is ignored.
        QTest::newRow("named program wins")
            << path + folder << both << QStringLiteral("sys info.sh");
        QTest::newRow("folder without the tool") << folder << QStringList() << QString();
        // A trailing slash makes a folder with the tool's name instead of a file, and that must
        // not be run.
        QTest::newRow("tool is a folder")
            << folder << QStringList{QStringLiteral("MSINFO32.EXE/")} << QString();
        QTest::newRow("empty values")
            << QStringLiteral("[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared "
                              "Tools\\MSINFO]\n\"PATH\"=\"\"\n"
                              "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools "
                              "Location]\n\"MSINFO\"=\"\"\n")
            << both << QString();
    }
    void systemInformation() {
        QFETCH(QString, hive);
        QFETCH(QStringList, tools);
        QFETCH(QString, runs);
        QTemporaryDir work;
        const QString folder = work.filePath(QStringLiteral("System Tools"));
        const QString marker = work.filePath(QStringLiteral("ran"));
        for (const QString& tool : tools) {
            const QString file = folder + QLatin1Char('/') + tool;
            if (tool.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(file));
                continue;
            }
            // Each tool is a shell script that writes its own path ($0) into the marker, so the
            // marker tells which file ran.
            QVERIFY(writeFile(file, "#!/bin/sh\nprintf '%s' \"$0\" > '" + marker.toUtf8() + "'\n"));
            QVERIFY(QFile::setPermissions(file,
                                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        // %1 in the hive text becomes the tools' folder, and the text is preceded by the REGEDIT4
        // header.
        if (!hive.isEmpty())
            QVERIFY(writeFile(systemHive(),
                              "REGEDIT4\n\n" +
                                  QString(hive).replace(QStringLiteral("%1"), folder).toUtf8()));

        frmAbout about(nullptr);
        about.cmdSysInfo()->click();
        // When no tool is found, exactly one message appears, with no icon.
        if (runs.isEmpty()) {
            QCOMPARE(messages_, QStringList{kUnavailable});
            QCOMPARE(icons_, QList<msgbox::Icon>{msgbox::Icon::None});
        } else {
            // The tool runs as a separate process, so the marker is polled until it holds the
            // expected path.
            QTRY_COMPARE(readFile(marker), folder + QLatin1Char('/') + runs);
            QVERIFY(messages_.isEmpty());
        }
    }

    // The preference from one start to the next, through the About-at-start step and the
    // About command.
    void aboutAtStartFollowsThePreference() {
        ScriptedEngine engine;
        QWidget owner;
        owner.show();
        const PlayerState state;
        HelpCommands help(&owner, engine, state);
        QList<bool> checkedWhenShown;
        bool uncheck = false;
        bool overOwner = true;
        // Any dialog other than About is rejected. For About, the watch records the box, unchecks
        // it when asked to, and presses OK. It also checks that the dialog is modal, belongs to
        // the owner, and is the one aboutWindow reports while it is shown.
        ModalWatch watch([&](QDialog* dialog) {
            auto* about = qobject_cast<frmAbout*>(dialog);
            if (!about) return dialog->reject();
            overOwner = overOwner && about->parentWidget() == &owner && about->isModal() &&
                        help.aboutWindow() == about;
            checkedWhenShown << about->chkShow()->isChecked();
            if (uncheck) about->chkShow()->setChecked(false);
            about->cmdOK()->click();
        });

        // The checks right after each call rely on the call returning only once the watch has
        // pressed OK.
        help.AboutAtStart(); // first start: shown, box checked, closing stores "1"
        QCOMPARE(checkedWhenShown, QList<bool>{true});
        QCOMPARE(storedShowValue(), QStringLiteral("1"));
        QVERIFY(!help.aboutWindow());

        // The stored "1" keeps the window from showing at start, so the count stays at 1.
        help.AboutAtStart(); // switched off
        QCOMPARE(watch.shown, 1);

        uncheck = true;
        // The Help menu shows the window whatever is stored. The box shows the stored "1" as
        // checked, and unchecking it stores "0".
        help.About(); // from the Help menu: box checked, the user unchecks it
        QCOMPARE(storedShowValue(), QStringLiteral("0"));

        uncheck = false;
        // The stored "0" shows the window at start again, this time with its box unchecked.
        help.AboutAtStart(); // shown again, box unchecked
        QCOMPARE(watch.shown, 3);
        QCOMPARE(checkedWhenShown, (QList<bool>{true, true, false}));
        QCOMPARE(storedShowValue(), QStringLiteral("0"));
        QVERIFY(overOwner);
    }

    // The main window's close request closes a shown About window, which stores the box.
    void closingTheOwnerClosesAbout() {
        ScriptedEngine engine;
        QWidget owner;
        owner.show();
        const PlayerState state;
        HelpCommands help(&owner, engine, state);
        bool closed = false;
        ModalWatch watch([&](QDialog* dialog) {
            if (auto* about = qobject_cast<frmAbout*>(dialog)) about->chkShow()->setChecked(false);
            // closeAbout is called while the dialog is shown and must hide it. The reject below
            // only keeps the test from hanging if it does not.
            help.closeAbout();
            closed = !dialog->isVisible();
            if (!closed) dialog->reject(); // the test must not wait for ever
        });
        help.About();
        QCOMPARE(watch.shown, 1);
        QVERIFY(closed);
        QCOMPARE(storedShowValue(), QStringLiteral("0"));
        QVERIFY(!help.aboutWindow());
        // A second call with no window shown must do nothing and must not fail.
        help.closeAbout(); // nothing shown: nothing to do
    }

private:
    // Lives beside the user hive in dir_, so that cleanup can remove both files.
    QString systemHive() const { return dir_.filePath(QStringLiteral("system.reg")); }

    QTemporaryDir dir_;
    QStringList messages_;
    QList<msgbox::Icon> icons_;
};

// QTEST_MAIN creates the QApplication that the widgets, timers and event filters need.
QTEST_MAIN(TestAbout)
#include "tst_about.moc"
