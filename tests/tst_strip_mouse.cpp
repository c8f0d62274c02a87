// The strip under a real pointer: every event goes in through the window, as the window
// system delivers it, and reaches whichever widget is under the pointer.
#define QTEST_QPA_MOUSE_HANDLING
#include "PlayerFixture.h"
#include "tracks/Form2.h"

#include <QListWidget>
#include <QTest>
#include <QToolTip>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// A shown main window whose strip holds the tracks of `image`, the first one playing.
struct ShownStrip : PlayerFixture {
    explicit ShownStrip(const QString& image) {
        form->firstActivation();
        form->driveProbe().insertImage(kMedia + QLatin1Char('/') + image);
        form->RefreshTrackList();
        form->PlayFile(track(0));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    QPoint inWindow(QWidget* w, QPoint at = {}) const {
        return w->mapTo(form.get(), at.isNull() ? w->rect().center() : at);
    }
    QWindow* window() const { return form->windowHandle(); }

    // The pointer comes from the window's own surface below the strip onto slot i's label.
    void hover(int slot) {
        QTest::mouseMove(window(), inWindow(&form->client(), QPoint(4, strip().height() + 4)));
        QTest::mouseMove(window(), inWindow(strip().Lbl1(slot)));
    }
    void press(int slot, Qt::MouseButton button) {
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
            const Qt::MouseButton button = buttons[slot % 3];
            f.form->state.ExternalFile = true;
            f.engine->calls.clear();
            f.hover(slot);
            QVERIFY2(f.strip().Cmd1(slot)->isVisible(), qPrintable(QString::number(slot)));
            f.press(slot, button);
            QTRY_VERIFY2(f.engine->commands().contains(QStringLiteral("open:") + f.track(slot)),
                         qPrintable(f.engine->commands().join(QLatin1Char(' '))));
            QCOMPARE(f.bordered(), QList<int>{slot});
            QVERIFY(!f.form->state.ExternalFile);
            QVERIFY(!f.strip().Cmd1(slot)->isVisible());
        }
    }

    void eachSlotShowsItsOwnToolTip() {
        ShownStrip f(QStringLiteral("vcd3.cue"));
        for (int slot : {1, 2, 0}) {
            QToolTip::hideText();
            f.hover(slot);
            QTRY_COMPARE(QToolTip::text(), f.strip().Lbl1(slot)->toolTip());
            QVERIFY(QToolTip::text().contains(QStringLiteral("AVSEQ0%1.DAT").arg(slot + 1)));
        }
    }

    void slotNineOffersTheTracksFromTheTenthOn() {
        ShownStrip f(QStringLiteral("vcd12.cue"));
        QString caption;
        QStringList listed;
        whenModal([&](QWidget* w) {
            auto* dialog = qobject_cast<Form2*>(w);
            QVERIFY(dialog);
            caption = dialog->windowTitle();
            for (int i = 0; i < dialog->List1()->count(); ++i)
                listed << dialog->List1()->item(i)->text();
            // The second entry, chosen by a double-click as a person would.
            QListWidget* list = dialog->List1();
            const QPoint at = list->visualItemRect(list->item(1)).center();
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        });
        f.engine->calls.clear();
        f.hover(9);
        f.press(9, Qt::LeftButton);
        QTRY_COMPARE(caption, QStringLiteral("More Tracks Found : 3 "));
        QCOMPARE(listed, (QStringList{"AVSEQ10.DAT", "AVSEQ11.DAT", "AVSEQ12.DAT"}));
        QTRY_COMPARE(f.engine->commands(),
                     (QStringList{"stop", QStringLiteral("open:") + f.track(10)}));
        QCOMPARE(f.bordered(), QList<int>{9});
    }
};

QTEST_MAIN(TestStripMouse)
#include "tst_strip_mouse.moc"
