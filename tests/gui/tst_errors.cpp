/*
 * Checks how the player reacts when its engine raises an error or a warning, using the fixture's
 * fake engine, form and recorded messages. Each test sets engine and form state, catches the
 * message box through a handler or a modal hook, then calls raiseError or emits warning. It then
 * checks the shown text, the engine calls made, the menus and Timer1. The cases cover leaving full
 * screen before the message, the one-shot SuppressError flag, plain-text boxes, warnings, and the
 * codec list that replaces the error box.
 */
#include "PlayerFixture.h"
#include "playback/frmCodecList.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class TestErrors : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Leaving full screen means the size:0 call, and both it and pause must already be recorded
    // when the message appears. Afterwards Open and Play VCD are enabled, Close is disabled and
    // Timer1 runs again.
    void errorLeavesFullScreenAndPausesBeforeTheMessage() {
        PlayerFixture f;
        f.engine->state = MediaEngine::Playing;
        f.engine->display = MediaEngine::SizeFullScreen;
        // What the decoder said goes under the box's details, not into its text.
        f.engine->details = QStringLiteral("mpv: unrecognized file format (-17)");
        QStringList callsAtMessage;
        QString details;
        // The handler copies engine->calls at the moment the box would show, so the checks below
        // test the order of calls, not only that they happened.
        msgbox::setHandler([&](QWidget*, const msgbox::Request& r) {
            f.messages << r.text;
            details = r.details;
            callsAtMessage = f.engine->calls;
            return msgbox::Answer::Ok;
        });
        // Close is enabled and Timer1 stopped first so the checks can see the error handling
        // change both.
        f.form->menu.mnuClose->setEnabled(true);
        f.form->Timer1.stop();
        f.engine->raiseError();
        QVERIFY(callsAtMessage.contains(QStringLiteral("size:0")));
        QVERIFY(callsAtMessage.contains(QStringLiteral("pause")));
        QCOMPARE(f.messages, QStringList{QStringLiteral("Error : E1\r\nBroken media.")});
        QCOMPARE(details, f.engine->details);
        const MainMenu& m = f.form->menu;
        QVERIFY(m.mnuOpen->isEnabled() && m.mnuPlayVCD->isEnabled() && !m.mnuClose->isEnabled());
        QVERIFY(f.form->Timer1.isActive());
    }

    // SuppressError swallows exactly one error and clears itself: no message, menus and timer
    // untouched, and the next raiseError yields one message.
    void suppressedErrorChangesNothingElse() {
        PlayerFixture f;
        f.form->state.SuppressError = true;
        f.form->menu.mnuClose->setEnabled(true);
        f.form->Timer1.stop();
        f.engine->raiseError();
        QVERIFY(!f.form->state.SuppressError);
        QVERIFY(f.messages.isEmpty());
        QVERIFY(f.form->menu.mnuClose->isEnabled());
        QVERIFY(!f.form->Timer1.isActive());
        f.engine->raiseError(); // the next one is shown
        QCOMPARE(f.messages.size(), 1);
    }

    // Close (Ctrl+W) arms the swallowing of its own stop's error, which this engine never
    // raises: the error of a broken file opened later must still be told.
    void errorOfAFileOpenedAfterCloseIsShown() {
        PlayerFixture f;
        f.form->firstActivation();
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.engine->state = MediaEngine::Playing;
        f.form->menu.mnuClose->setEnabled(true);
        QTest::keyClick(f.form.get(), Qt::Key_W, Qt::ControlModifier);
        QVERIFY(f.engine->commands().contains(QStringLiteral("fileName:")));
        QFile broken(f.dir.filePath(QStringLiteral("broken.mpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a film") > 0);
        broken.close();
        f.form->PlayOutsideFile(broken.fileName());
        f.engine->raiseError();
        QCOMPARE(f.messages, QStringList{QStringLiteral("Error : E1\r\nBroken media.")});
    }

    // File names end up in messages; one that looks like markup is shown as it is written.
    void messagesArePlainText() {
        // With the handler cleared, msgbox::show is expected to open a real QMessageBox, which
        // whenModal inspects and closes with Return.
        msgbox::setHandler({});
        const QString text = QStringLiteral("Error : cannot play '/tmp/<h1>Big</h1>.mpg'");
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        msgbox::show(nullptr, text);
        QCOMPARE(shown, text);
        QCOMPARE(format, Qt::PlainText);
    }

    // Warnings ignore SuppressError and leave it set, yet still pause the engine and re-enable
    // Open and Play VCD.
    void warningIsShownWhateverSuppressErrorSays() {
        PlayerFixture f;
        f.form->state.SuppressError = true;
        f.engine->state = MediaEngine::Playing;
        Q_EMIT f.engine->warning(1, 0, QStringLiteral("No sound device."));
        QCOMPARE(f.messages, QStringList{QStringLiteral("Warning : No sound device.")});
        QVERIFY(f.form->state.SuppressError);
        QVERIFY(f.engine->calls.contains(QStringLiteral("pause")));
        QVERIFY(f.form->menu.mnuOpen->isEnabled() && f.form->menu.mnuPlayVCD->isEnabled());
    }

    // Entries are "name|url". The dialog lists each as "name :: Download URL = url" followed by a
    // blank line. It is closed with Escape, shows no error box, and is released afterwards.
    void missingCodecsAreListed() {
        PlayerFixture f;
        f.engine->codecs << QStringLiteral("HEVC (H.265) video decoder|https://a.example/hevc")
                         << QStringLiteral("Opus audio decoder|https://a.example/opus");
        QString shown, title;
        bool closedByEsc = false;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<frmCodecList*>(w);
            QVERIFY(dialog);
            title = dialog->windowTitle();
            shown = dialog->list();
            QVERIFY(dialog->txtList()->isReadOnly());
            QTest::keyClick(dialog, Qt::Key_Escape);
            closedByEsc = true;
        });
        f.engine->raiseError();
        QVERIFY(closedByEsc);
        QCOMPARE(title, QStringLiteral("Orvane Player : Download Codec"));
        QCOMPARE(
            shown,
            QStringLiteral(
                "To play this file your system needs the following codecs to be installed : \r\n"
                "HEVC (H.265) video decoder :: Download URL = https://a.example/hevc\r\n\r\n"
                "Opus audio decoder :: Download URL = https://a.example/opus\r\n\r\n"));
        QVERIFY(f.messages.isEmpty());
        QVERIFY(!f.form->errors().codecDialog()); // released when closed
        QVERIFY(f.form->Timer1.isActive());
    }

    // Marking codecUrl:1 as failing makes the second entry unreadable, so the plain error message
    // is shown instead of the codec dialog.
    void aCodecEntryThatCannotBeReadShowsTheErrorInstead() {
        PlayerFixture f;
        f.engine->codecs << QStringLiteral("A|https://a") << QStringLiteral("B|https://b");
        f.engine->failing << QStringLiteral("codecUrl:1");
        f.engine->raiseError();
        QCOMPARE(f.messages, QStringList{QStringLiteral("Error : E1\r\nBroken media.")});
    }
};

QTEST_MAIN(TestErrors)
#include "tst_errors.moc"
