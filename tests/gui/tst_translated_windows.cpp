// Each language the player speaks, under its locale: the menus, the Options dialog, an error
// message, Qt's own buttons and the file dialog in that language (as its translation file,
// or Qt's, has them), and no
// text of the main window, its menus, the Options dialog, the About window or the
// more-tracks dialog cut short. The dialogs are opened as a user opens them.
#define QTEST_QPA_MOUSE_HANDLING
#include "PlayerFixture.h"
#include "about/frmAbout.h"
#include "core/Product.h"
#include "engine/mpv/StatusLine.h"
#include "shell/Translations.h"
#include "tracks/Form2.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

const QString kMedia = QStringLiteral(ORVANE_MEDIA_DIR);

// The texts of translations/<name>.ts, by context and English source.
class Catalogue {
public:
    explicit Catalogue(const QString& name) {
        QFile file(QStringLiteral(ORVANE_TRANSLATIONS_DIR "/%1.ts").arg(name));
        if (!file.open(QIODevice::ReadOnly)) return;
        QXmlStreamReader xml(&file);
        QString context, source;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                source = xml.readElementText();
            else if (xml.name() == u"translation")
                texts_.insert(key(context, source), xml.readElementText());
        }
    }
    QString operator()(const char* context, const QString& source) const {
        return texts_.value(key(QLatin1String(context), source));
    }
    // Every translation of a context.
    QStringList all(const char* context) const {
        QStringList found;
        const QString prefix = key(QLatin1String(context), QString());
        for (auto it = texts_.begin(); it != texts_.end(); ++it)
            if (it.key().startsWith(prefix)) found << it.value();
        return found;
    }
    qsizetype size() const { return texts_.size(); }

private:
    static QString key(const QString& context, const QString& source) {
        return context + QChar(4) + source;
    }
    QHash<QString, QString> texts_;
};

// A caption as it shows: "&&" is an ampersand, a lone "&" marks the access key.
QString shown(QString text) {
    text.replace(QLatin1String("&&"), QChar(1));
    text.remove(QLatin1Char('&'));
    return text.replace(QChar(1), QLatin1Char('&'));
}

QString describe(const QWidget* w, const QString& text, QSize need, QSize room) {
    return QStringLiteral("%1 \"%2\": needs %3x%4, has %5x%6")
        .arg(QLatin1String(w->metaObject()->className()), text)
        .arg(need.width())
        .arg(need.height())
        .arg(room.width())
        .arg(room.height());
}

// The texts in `window` that do not show whole: each label's, button's and check box's text
// against the room it has inside its widget and the window.
QStringList cutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window)) continue;
        QString text;
        QRect room;
        auto* label = qobject_cast<QLabel*>(w);
        if (label) {
            text = label->text();
            const int indent = label->indent() < 0 ? 0 : label->indent();
            room = label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                                  -label->margin(), -label->margin());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            text = shown(button->text());
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool box = qobject_cast<QCheckBox*>(w);
            room = w->style()->subElementRect(
                box ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option, w);
        }
        if (text.isEmpty() || qobject_cast<StatusLine*>(w)) continue;
        // What of the room lies inside the window.
        room = QRect(w->mapTo(window, room.topLeft()), room.size()).intersected(window->rect());
        const QFontMetrics metrics(w->font());
        QSize need;
        if (label && label->wordWrap()) {
            need = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text)
                       .size();
        } else {
            int width = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                width = std::max(width, metrics.horizontalAdvance(line));
            need = QSize(width, metrics.height() * int(text.count(QLatin1Char('\n')) + 1));
        }
        if (need.width() > room.width() || need.height() > room.height() + metrics.descent())
            cut << describe(w, text, need, room.size());
    }
    return cut;
}

// The menus of the bar and their submenus.
QList<QMenu*> menusOf(QMenuBar* bar) {
    QList<QMenu*> menus;
    for (QAction* a : bar->actions())
        if (a->menu()) menus << a->menu();
    for (qsizetype i = 0; i < menus.size(); ++i)
        for (QAction* a : menus[i]->actions())
            if (a->menu()) menus << a->menu();
    return menus;
}

// The menu bar's titles that do not show in it, and the items of its menus wider than their
// menu.
QStringList cutMenus(QMenuBar* bar) {
    QStringList cut;
    for (QAction* a : bar->actions()) {
        const QRect at = bar->actionGeometry(a);
        if (a->isVisible() && (at.isEmpty() || !bar->rect().contains(at)))
            cut << QStringLiteral("menu bar %1 wide: \"%2\" not shown")
                       .arg(bar->width())
                       .arg(a->text());
    }
    for (QMenu* menu : menusOf(bar)) {
        const QFontMetrics metrics(menu->font());
        const int width = menu->sizeHint().width();
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator()) continue;
            const QString key = a->shortcut().toString(QKeySequence::NativeText);
            const int need = metrics.horizontalAdvance(shown(a->text())) +
                             (key.isEmpty() ? 0 : metrics.horizontalAdvance(key));
            const int room =
                menu->actionGeometry(a).intersected(QRect(0, 0, width, 100000)).width();
            if (need > room) cut << describe(menu, a->text(), QSize(need, 0), QSize(room, 0));
        }
    }
    return cut;
}

QStringList texts(const QList<QAction*>& actions) {
    QStringList found;
    for (QAction* a : actions)
        if (a->isVisible() && !a->isSeparator()) found << a->text();
    return found;
}

// The main window shown and active, at its narrowest: no media, the engine at its design
// size.
struct ShownPlayer : PlayerFixture {
    explicit ShownPlayer(const QString& start) : PlayerFixture(start) {
        form->firstActivation();
        form->show();
        form->activateWindow();
    }
    // A twelve-track disc image in the strip, its first track playing.
    void insertDisc() {
        form->driveProbe().insertImage(kMedia + QStringLiteral("/vcd12.cue"));
        form->RefreshTrackList();
        form->PlayFile(track(0));
    }
    QPoint inWindow(QWidget* w) const { return w->mapTo(form.get(), w->rect().center()); }
    // Opens the menu of `title` by its access key and clicks `item` in it.
    bool choose(const QString& title, QAction* item) {
        // A dialog closed leaves no window active here until the main window asks again.
        for (int i = 0; i < 100 && QApplication::activeWindow() != form.get(); ++i) {
            form->activateWindow();
            QTest::qWait(10);
        }
        QTest::keySequence(form.get(), QKeySequence::mnemonic(title));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !menu->actions().contains(item)) return false;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return true;
    }
};

} // namespace

class TestTranslatedWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { translations::install(QLocale::c()); }

    void windowsInTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("catalogue"); // orvane_<catalogue>.ts
        QTest::addColumn<bool>("qtTranslates"); // Qt ships its own texts in the language
        // (where it does not, the program brings translations/qt/qtbase_<catalogue>.ts)
        using L = QLocale;
        QTest::newRow("de") << L(L::German, L::Germany) << "de" << true;
        QTest::newRow("zh_CN") << L(L::Chinese, L::China) << "zh_CN" << true;
        QTest::newRow("zh_TW") << L(L::Chinese, L::Taiwan) << "zh_TW" << true;
        QTest::newRow("zh_HK") << L(L::Chinese, L::HongKong) << "zh_TW" << true;
        QTest::newRow("vi") << L(L::Vietnamese, L::Vietnam) << "vi" << false;
        QTest::newRow("id") << L(L::Indonesian, L::Indonesia) << "id" << false;
        QTest::newRow("th") << L(L::Thai, L::Thailand) << "th" << false;
    }
    void windowsInTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, catalogue);
        QFETCH(bool, qtTranslates);
        const Catalogue tr(QStringLiteral("orvane_") + catalogue);
        QVERIFY2(tr.size() > 250, qPrintable(catalogue));
        translations::install(locale);

        const QString clip = QStringLiteral("/no/such/clip.mpg");
        ShownPlayer f(clip);
        QCOMPARE(f.messages, QStringList{tr("Form1", QStringLiteral("Could not find the file "
                                                                    "'%1' ...!"))
                                             .arg(clip)});
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));

        // The menus: the bar's titles, and every item one of the bar's texts; all of them shown
        // whole in the window at its narrowest.
        QMenuBar* bar = f.form->menuBar();
        QStringList titles;
        for (const char* title : {"&File", "&Action", "&Size", "&Context Menu", "&Help"})
            titles << tr("MenuBar", QLatin1String(title));
        QCOMPARE(texts(bar->actions()), titles);
        // (The drive probe names the Play Video CD item while no drive is there.)
        const QStringList items = tr.all("MenuBar") + tr.all("DriveProbe");
        for (QMenu* menu : menusOf(bar)) {
            for (const QString& text : texts(menu->actions()))
                QVERIFY2(items.contains(text), qPrintable(text));
        }
        QVERIFY2(cutTexts(f.form.get()).isEmpty(), qPrintable(cutTexts(f.form.get()).join(u'\n')));
        QVERIFY2(cutMenus(bar).isEmpty(), qPrintable(cutMenus(bar).join(u'\n')));

        // Options, from its item in the File menu.
        QStringList boxes, cut;
        QString title;
        whenModal([&](QWidget* dialog) {
            title = dialog->windowTitle();
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                boxes << box->text();
            cut = cutTexts(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(f.choose(titles[0], f.form->menu.mnuOptions));
        QCOMPARE(title, productName() + tr("frmOptions", QStringLiteral(" : Options")));
        QStringList expected;
        for (const char* box : {"&AutoPlay On Start", "&Continous Tracks/Fles Play", "&Play Loop",
                                "&Resume where playback was left"})
            expected << tr("frmOptions", QLatin1String(box));
        QCOMPARE(boxes, expected);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        // About, from the Help menu.
        boxes.clear();
        cut.clear();
        whenModal([&](QWidget* dialog) {
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                boxes << box->text();
            cut = cutTexts(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(f.choose(titles[4], f.form->menu.mnuAbout));
        QCOMPARE(boxes, QStringList{tr("frmAbout", QStringLiteral("&Don't show About window when "
                                                                  "Orvane starts."))});
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

        // Qt's own texts: from Qt's translation where the system has it, else from the
        // program's. The Open dialog (Qt's, from the File menu) labels its filter so.
        QTranslator system;
        const QString qtName = QStringLiteral("qtbase_") + catalogue;
        const bool installed =
            system.load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QVERIFY2(installed || !qtTranslates, qPrintable(qtName + QStringLiteral(".qm is missing")));
        const Catalogue own(QStringLiteral("qt/") + qtName);
        const auto qtText = [&](const char* context, const char* source) {
            return installed ? system.translate(context, source)
                             : own(context, QLatin1String(source));
        };
        const QString cancel = qtText("QPlatformTheme", "Cancel");
        QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), cancel);

        const QString filesOfType = qtText("QFileDialog", "Files of type:");
        QVERIFY2(!filesOfType.isEmpty() && filesOfType != QLatin1String("Files of type:"),
                 qPrintable(filesOfType));
        QString shownType;
        whenModal([&](QWidget* dialog) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("fileTypeLabel")))
                shownType = label->text();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QVERIFY(f.choose(titles[0], f.form->menu.mnuOpen));
        QCOMPARE(shownType, filesOfType);

        // The more-tracks dialog, from the strip's last slot of a disc.
        f.insertDisc();
        QVERIFY2(cutTexts(f.form.get()).isEmpty(), qPrintable(cutTexts(f.form.get()).join(u'\n')));
        QStringList buttons;
        cut.clear();
        whenModal([&](QWidget* dialog) {
            QVERIFY(qobject_cast<Form2*>(dialog));
            title = dialog->windowTitle();
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                buttons << button->text();
            cut = cutTexts(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        QWidget* slot = f.strip().Lbl1(TrackStrip::kSlots - 1);
        QTest::mouseMove(f.form->windowHandle(),
                         f.form->client().mapTo(f.form.get(), QPoint(4, f.strip().height() + 4)));
        QTest::mouseMove(f.form->windowHandle(), f.inWindow(slot));
        QTest::mouseClick(f.form->windowHandle(), Qt::LeftButton, {}, f.inWindow(slot));
        QTRY_COMPARE(title,
                     tr("StripInteraction", QStringLiteral("More Tracks Found : %1 ")).arg(3));
        QCOMPARE(buttons, (QStringList{tr("Form2", QStringLiteral("&Ok")),
                                       tr("Form2", QStringLiteral("&Cancel"))}));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    }

    // A status text wider than the line ends at a place a line may break, with "…".
    void statusLineEndsBetweenWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fits"); // the longest whole part that should show
        QTest::newRow("German") << "Die Datei 'film.mpg' konnte nicht abgespielt werden"
                                << "Die Datei 'film.mpg' konnte nicht";
        QTest::newRow("English") << "The file 'film.mpg' could not be played"
                                 << "The file 'film.mpg'";
        QTest::newRow("Chinese") << "无法播放文件：无法识别其格式"
                                 << "无法播放文件：无法";
        QTest::newRow("Thai") << "ไม่สามารถเล่นไฟล์ได้"
                              << "ไม่สามารถ";
    }
    void statusLineEndsBetweenWords() {
        QFETCH(QString, text);
        QFETCH(QString, fits);
        StatusLine line;
        const QFontMetrics metrics(line.font());
        const QString ellipsis(QChar(0x2026));
        // Room for `fits` and the ellipsis, and less than a word more.
        const int width = metrics.horizontalAdvance(fits) + metrics.horizontalAdvance(ellipsis) + 1;
        QCOMPARE(StatusLine::fitted(text, metrics, width), fits + ellipsis);
        QVERIFY(metrics.horizontalAdvance(fits + ellipsis) <= width);
        QCOMPARE(StatusLine::fitted(text, metrics, metrics.horizontalAdvance(text)), text);
        // On the line itself: the whole text stays its text, and its tool tip shows it.
        line.setText(text);
        line.resize(width + line.indent(), line.sizeHint().height());
        QCOMPARE(line.shownText(), fits + ellipsis);
        QCOMPARE(line.text(), text);
    }
};

QTEST_MAIN(TestTranslatedWindows)
#include "tst_translated_windows.moc"
