// The player speaks the user's language: German texts where the locale is German (menus,
// messages, the control bar, Qt's own buttons, the command line's help), the English
// source texts otherwise; the window caption and the file names in it stay as they are.
#include "PlayerFixture.h"
#include "playback/PlayStateMachine.h"
#include "shell/Translations.h"

#include <QMenuBar>
#include <QProcess>
#include <QtTest>

class TestTranslations : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { translations::install(QLocale::c()); }

    void windowInTheUsersLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("qtButton");
        const QStringList english{"&File", "&Action", "&Size", "&Context Menu", "&Help"};
        const QString missing = QStringLiteral("Could not find the file '/no/such/clip.mpg' ...!");
        QTest::newRow("no language (C)") << QLocale::c() << english << missing << "Cancel";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << english
                                 << missing << "Cancel";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany)
                                << QStringList{"&Datei", "&Aktion", "&Größe", "&Kontextmenü",
                                               "&Hilfe"}
                                << QStringLiteral(
                                       "Die Datei '/no/such/clip.mpg' wurde nicht gefunden ...!")
                                << "Abbrechen";
        QTest::newRow("Austrian German")
            << QLocale(QLocale::German, QLocale::Austria)
            << QStringList{"&Datei", "&Aktion", "&Größe", "&Kontextmenü", "&Hilfe"}
            << QStringLiteral("Die Datei '/no/such/clip.mpg' wurde nicht gefunden ...!")
            << "Abbrechen";
    }
    void windowInTheUsersLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, menus);
        QFETCH(QString, message);
        QFETCH(QString, qtButton);
        translations::install(locale);
        PlayerFixture f(QStringLiteral("/no/such/clip.mpg"));
        f.form->show();
        QStringList titles;
        for (QAction* a : f.form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, menus);
        // The caption is the product's name and version in every language.
        QCOMPARE(f.form->windowTitle(), PlayStateMachine::idleCaption());
        f.form->firstActivation();
        QCOMPARE(f.messages, QStringList{message});
        // Qt's own texts (the buttons of its dialogs) follow.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), qtButton);
    }

    // The language of the program as started: the system's, from the environment.
    void helpInTheSystemsLanguage_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("C") << "C"
                           << "Usage: orvane-player [--] [FILE | URL]...";
        QTest::newRow("English") << "en_US.UTF-8"
                                 << "Usage: orvane-player [--] [FILE | URL]...";
        QTest::newRow("German") << "de_DE.UTF-8"
                                << "Aufruf: orvane-player [--] [DATEI | URL]...";
    }
    void helpInTheSystemsLanguage() {
        QFETCH(QString, lang);
        QFETCH(QString, firstLine);
        QProcess player;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        player.setProcessEnvironment(env);
        player.start(QStringLiteral(ORVANE_BINARY), {QStringLiteral("--help")});
        QVERIFY(player.waitForFinished(30000));
        QCOMPARE(player.exitCode(), 0);
        const QString out = QString::fromUtf8(player.readAllStandardOutput());
        QCOMPARE(out.section(QLatin1Char('\n'), 0, 0), firstLine);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
