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
        // What the player starts with: a path, or a file of `content` made in a new folder.
        QTest::addColumn<QString>("start");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message"); // %1: the started path
        QTest::addColumn<QString>("qtButton");
        const QStringList english{"&File", "&Action", "&Size", "&Context Menu", "&Help"};
        const QStringList german{"&Datei", "&Aktion", "&Größe", "&Kontextmenü", "&Hilfe"};
        const QString clip = QStringLiteral("/no/such/clip.mpg");
        const QString missing = QStringLiteral("Could not find the file '%1' ...!");
        const QString fehlt = QStringLiteral("Die Datei '%1' wurde nicht gefunden ...!");
        QTest::newRow("no language (C)")
            << QLocale::c() << english << clip << QByteArray() << missing << "Cancel";
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedKingdom) << english
                                 << clip << QByteArray() << missing << "Cancel";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << german << clip
                                << QByteArray() << fehlt << "Abbrechen";
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << german
                                         << clip << QByteArray() << fehlt << "Abbrechen";
        // The disc layer's refusal of an image, its parts put together in German.
        QTest::newRow("German, a disc image without its data")
            << QLocale(QLocale::German, QLocale::Germany) << german << "x.cue"
            << QByteArray("FILE \"x.bin\" BINARY\n  TRACK 01 MODE2/2352\n    INDEX 01 00:00:00\n")
            << QStringLiteral("Fehler : Die in %1 genannte Datei „x.bin“ fehlt.") << "Abbrechen";
    }
    void windowInTheUsersLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, menus);
        QFETCH(QString, start);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, qtButton);
        QTemporaryDir folder;
        if (!content.isEmpty()) {
            start = folder.filePath(start);
            QFile file(start);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        translations::install(locale);
        PlayerFixture f(start);
        f.form->show();
        QStringList titles;
        for (QAction* a : f.form->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles, menus);
        // The caption is the product's name and version in every language.
        QCOMPARE(f.form->windowTitle(), PlayStateMachine::idleCaption());
        f.form->firstActivation();
        QCOMPARE(f.messages, QStringList{message.arg(start)});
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
        QTest::newRow("Chinese, mainland") << "zh_CN.UTF-8"
                                           << "用法：orvane-player [--] [文件 | URL]...";
        // Hong Kong reads the Traditional Chinese written for Taiwan.
        QTest::newRow("Chinese, Hong Kong") << "zh_HK.UTF-8"
                                            << "用法：orvane-player [--] [檔案 | URL]...";
        QTest::newRow("Thai") << "th_TH.UTF-8"
                              << "วิธีใช้: orvane-player [--] [ไฟล์ | URL]...";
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
