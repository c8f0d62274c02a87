// The strip under a real pointer: every event goes in through the window, as the window
// system delivers it, and reaches whichever widget is under the pointer.
#define QTEST_QPA_MOUSE_HANDLING
#include "PlayerFixture.h"
#include "platform/Twips.h"
#include "tracks/Form2.h"

#include <QListWidget>
#include <QTest>
#include <QToolTip>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// A shown main window whose strip holds the tracks of `image`, the first one playing.
struct ShownStrip : PlayerFixture {
    // The steps run in this order: first activation, then the disc image inserted into the drive
    // probe, then the track list read into the strip, and then track 0 played so that slot 0 is
    // the current one. The window is shown last, and the fixture waits until it is exposed so that
    // pointer events have somewhere to land.
    explicit ShownStrip(const QString& image) {
        form->firstActivation();
        form->driveProbe().insertImage(kMedia + QLatin1Char('/') + image);
        form->RefreshTrackList();
        form->PlayFile(track(0));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    QPoint inWindow(QWidget* w, QPoint at = {}) const {
        // A null point, including an explicit QPoint(0, 0), stands for the widget's centre.
        return w->mapTo(form.get(), at.isNull() ? w->rect().center() : at);
    }
    // Events are sent to the QWindow rather than to a widget, so Qt itself picks the widget under
    // the pointer.
    QWindow* window() const { return form->windowHandle(); }

    // The pointer comes from the window's own surface below the strip onto slot i's label.
    void hover(int slot) {
        // Starting 4 px below the strip, on the client surface, makes the next move an entry onto
        // the label from outside, which hides any button shown before.
        QTest::mouseMove(window(), inWindow(&form->client(), QPoint(4, strip().height() + 4)));
        QTest::mouseMove(window(), inWindow(strip().Lbl1(slot)));
    }
    void press(int slot, Qt::MouseButton button) {
        // Press and release at the same point make one click on the label.
        QTest::mousePress(window(), button, {}, inWindow(strip().Lbl1(slot)));
        QTest::mouseRelease(window(), button, {}, inWindow(strip().Lbl1(slot)));
    }
    QList<int> shownButtons() const {
        QList<int> shown;
        for (int i = 0; i < TrackStrip::kSlots; ++i)
            if (strip().Cmd1(i)->isVisible()) shown << i;
        return shown;
    }
};

} // namespace

// Each test builds its own ShownStrip, which is destroyed at the end of that test, so there is no
// init or cleanup.
class TestStripMouse : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void hoverShowsTheSlotsButtonAndMovingOnHidesIt() {
        ShownStrip f(QStringLiteral("vcd3.cue"));
        f.hover(1);
        QCOMPARE(f.shownButtons(), QList<int>{1});
        // Across the frame between two slots, then onto the next one.
        const QPoint gap =
            f.inWindow(&f.strip(), QPoint(f.strip().Lbl1(2)->x() - 1,
                                          f.strip().Lbl1(2)->geometry().center().y()));
        QTest::mouseMove(f.window(), gap);
        QCOMPARE(f.shownButtons(), QList<int>{});
        QTest::mouseMove(f.window(), f.inWindow(f.strip().Lbl1(2)));
        QCOMPARE(f.shownButtons(), QList<int>{2});
        // The current track and the empty slots show none, and hide the one shown.
        f.hover(0);
        QCOMPARE(f.shownButtons(), QList<int>{});
        f.hover(5);
        QCOMPARE(f.shownButtons(), QList<int>{});
        // The window's own surface hides a shown button too.
        QTest::mouseMove(f.window(), f.inWindow(f.strip().Lbl1(1)));
        QCOMPARE(f.shownButtons(), QList<int>{1});
        QTest::mouseMove(f.window(), f.inWindow(&f.form->client(), QPoint(2, 200)));
        QCOMPARE(f.shownButtons(), QList<int>{});
    }

    // Slots 2 to 9 (indexes 1 to 8), with the three buttons in turn: hover, press, play.
    void everyButtonPressesTheSlotUnderThePointer() {
        ShownStrip f(QStringLiteral("vcd12.cue"));
        const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        for (int slot = 1; slot <= 8; ++slot) {
            // slot % 3 gives Right for slot 1, Middle for slot 2 and Left for slot 3, so each
            // button is used across the eight slots.
            const Qt::MouseButton button = buttons[slot % 3];
            // Setting the flag before every press shows that the press itself clears it.
            f.form->state.ExternalFile = true;
            f.engine->calls.clear();
            f.hover(slot);
            QVERIFY2(f.strip().Cmd1(slot)->isVisible(), qPrintable(QString::number(slot)));
            f.press(slot, button);
            // The open may only arrive through the event loop, so the test waits for it; on
            // failure it prints every engine command.
            QTRY_VERIFY2(f.engine->commands().contains(QStringLiteral("open:") + f.track(slot)),
                         qPrintable(f.engine->commands().join(QLatin1Char(' '))));
            QCOMPARE(f.bordered(), QList<int>{slot});
            QVERIFY(!f.form->state.ExternalFile);
            QVERIFY(!f.strip().Cmd1(slot)->isVisible());
        }
    }

    void eachSlotShowsItsOwnToolTip() {
        ShownStrip f(QStringLiteral("vcd3.cue"));
        // Ending on slot 0 shows that the current track still has a tooltip of its own.
        for (int slot : {1, 2, 0}) {
            // Hiding the previous tip makes the wait below match only the new slot's text.
            QToolTip::hideText();
            f.hover(slot);
            QTRY_COMPARE(QToolTip::text(), f.strip().Lbl1(slot)->toolTip());
            // Slot n names file AVSEQ0n+1.DAT; for example, slot 1 gives AVSEQ02.DAT.
            QVERIFY(QToolTip::text().contains(QStringLiteral("AVSEQ0%1.DAT").arg(slot + 1)));
        }
    }

    // Slot 9 stops playback and lists the tracks from the tenth on; what is chosen there
    // plays, and nothing else does.
    void slotNineOffersTheTracksFromTheTenthOn_data() {
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("choice"); // "double-click 1", "ok 2", "ok", "cancel", "close"
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QString>("played"); // "" none
        const QStringList three{"AVSEQ10.DAT", "AVSEQ11.DAT", "AVSEQ12.DAT"};
        QTest::newRow("double-click") << "vcd12.cue"
                                      << "double-click 1" << three << "AVSEQ11.DAT";
        QTest::newRow("select, Enter") << "vcd12.cue"
                                       << "enter 2" << three << "AVSEQ12.DAT";
        QTest::newRow("OK, none selected") << "vcd12.cue"
                                           << "ok" << three << "";
        QTest::newRow("ten tracks, Esc") << "vcd10.cue"
                                         << "esc" << QStringList{"AVSEQ10.DAT"} << "";
    }
    void slotNineOffersTheTracksFromTheTenthOn() {
        QFETCH(QString, image);
        QFETCH(QString, choice);
        QFETCH(QStringList, listed);
        QFETCH(QString, played);
        ShownStrip f(image);
        QString caption;
        QStringList shown;
        bool tallEnough = false;
        // The handler runs when slot 9's dialog opens. It records the dialog's caption, list and
        // height before acting on `choice`.
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<Form2*>(w);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            tallEnough = dialog->height() >= twips::toPixels(Form2::kMinHeight);
            QListWidget* list = dialog->List1();
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            // The row is the second word of `choice`; a choice of only one word, such as "ok",
            // gives 0.
            const int row = choice.section(QLatin1Char(' '), 1).toInt();
            const QPoint at =
                list->count() > row ? list->visualItemRect(list->item(row)).center() : QPoint();
            if (choice.startsWith(QLatin1String("double-click"))) {
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            } else if (choice.startsWith(QLatin1String("enter"))) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
                QTest::keyClick(list, Qt::Key_Return);
            } else if (choice == QLatin1String("ok")) {
                QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
            } else {
                // Every choice that does not match the cases above presses Escape.
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        f.engine->calls.clear();
        f.hover(9);
        f.press(9, Qt::LeftButton);
        // The caption ends in a space and counts the listed tracks; for example, vcd12 lists
        // tracks 10 to 12 and gives 3.
        QTRY_COMPARE(caption, QStringLiteral("More Tracks Found : %1 ").arg(listed.size()));
        QCOMPARE(shown, listed);
        QVERIFY(tallEnough);
        // The stop comes first in every case; an open follows only when a track was chosen.
        QStringList expected{"stop"};
        if (!played.isEmpty())
            expected << QStringLiteral("open:") + f.form->state.TrackFolder + QLatin1Char('/') +
                            played;
        QTRY_COMPARE(f.engine->commands(), expected);
        // The border stays on slot 9 even when the dialog plays nothing.
        QCOMPARE(f.bordered(), QList<int>{9});
    }
};

QTEST_MAIN(TestStripMouse)
#include "tst_strip_mouse.moc"
