// The command table against what tells the user about it: every key it binds is in the
// README's Keys table, on the row that names its command, and in the help page; and no key
// is bound twice, which would leave both commands silent.
#include "shell/Commands.h"

#include <QFile>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A key as the README and the help page spell it: the keypad's digits are told with the
// keyboard's.
QString spelled(const QKeySequence& key) {
    QString text = key.toString(QKeySequence::PortableText);
    text.remove(QStringLiteral("Num+"));
    text.replace(QStringLiteral("PgDown"), QStringLiteral("Page Down"));
    text.replace(QStringLiteral("PgUp"), QStringLiteral("Page Up"));
    return text;
}

// A caption as the README writes it: without the mnemonic's "&", the dialog's dots or the
// doubled "&" that stands for one.
QString plain(const char* caption) {
    QString text = QString::fromUtf8(caption);
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text.remove(QStringLiteral(" ...")).trimmed();
}

// "0 to 9" stands for every key from 0 to 9.
QStringList expanded(const QString& keys) {
    static const QRegularExpression range(QStringLiteral("^(\\S) to (\\S)( .*)?$"));
    const QRegularExpressionMatch m = range.match(keys);
    if (!m.hasMatch()) return {keys};
    QStringList all;
    for (QChar c = m.captured(1).at(0); c <= m.captured(2).at(0); c = QChar(c.unicode() + 1))
        all << QString(c);
    return all;
}

// Whether the help page names the key: in a <kbd> of its own, or within a range such as
// "<kbd>0</kbd> to <kbd>9</kbd>".
bool inHelp(const QString& help, const QString& key) {
    if (help.contains(QStringLiteral("<kbd>%1</kbd>").arg(key.toHtmlEscaped()))) return true;
    static const QRegularExpression range(QStringLiteral("<kbd>(\\S)</kbd> to <kbd>(\\S)</kbd>"));
    for (auto it = range.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (key.size() == 1 && m.captured(1).at(0) <= key.at(0) && key.at(0) <= m.captured(2).at(0))
            return true;
    }
    return false;
}

// The README's Keys table: each row's key column split into its keys, with the whole row.
QList<QPair<QStringList, QString>> readmeKeys(const QString& readme) {
    QList<QPair<QStringList, QString>> rows;
    const qsizetype from = readme.indexOf(QStringLiteral("\n## Keys\n"));
    if (from < 0) return rows;
    const qsizetype to = readme.indexOf(QStringLiteral("\n## "), from + 1);
    const QStringList lines = readme.mid(from, to - from).split(u'\n');
    static const QRegularExpression separators(QStringLiteral(" / |, or the desktop's |, or |, "));
    for (const QString& line : lines) {
        if (!line.startsWith(QStringLiteral("| ")) || line.startsWith(QStringLiteral("|---")))
            continue;
        const QString keyColumn = line.section(u'|', 1, 1).trimmed();
        QStringList keys;
        for (const QString& k : keyColumn.split(separators))
            keys += expanded(k);
        rows.append({keys, line});
    }
    return rows;
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyKeyIsInTheReadme() {
        const auto rows = readmeKeys(readText(QStringLiteral(ORVANE_SOURCE_DIR "/README.md")));
        QVERIFY2(!rows.isEmpty(), "the README has no Keys table");
        for (const commands::Row& row : commands::table()) {
            for (const QKeySequence& key : row.keys) {
                const QString name = spelled(key);
                const auto found = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
                    return r.first.contains(name);
                });
                QVERIFY2(found != rows.end(), qPrintable(name + " is not in the README's Keys"));
                if (row.kind == commands::Kind::Key) continue;
                // The row that has the key names its command, or says it is the same as one
                // that does ("F11 | Full Screen, as F8").
                QVERIFY2(found->second.contains(plain(row.caption), Qt::CaseInsensitive),
                         qPrintable(name + ": its README row does not name " + plain(row.caption)));
            }
        }
    }

    void everyKeyIsInTheHelp() {
        const QString help = readText(QStringLiteral(ORVANE_SOURCE_DIR "/data/OHelp.html"));
        QVERIFY(!help.isEmpty());
        for (const commands::Row& row : commands::table())
            for (const QKeySequence& key : row.keys)
                QVERIFY2(inHelp(help, spelled(key)),
                         qPrintable(spelled(key) + " is not in the help page"));
    }

    void noKeyIsBoundTwice() {
        QSet<QString> seen;
        for (const commands::Row& row : commands::table())
            for (const QKeySequence& key : row.keys) {
                const QString name = key.toString(QKeySequence::PortableText);
                QVERIFY2(!seen.contains(name), qPrintable(name + " is bound twice"));
                seen.insert(name);
            }
        QVERIFY(seen.size() > 20);
    }

    // Every item the table names is made, with its keys, and each remote ability has its item.
    void theMenuBarIsTheTable() {
        QMenuBar bar;
        MainMenu menu;
        commands::buildMenuBar(menu, &bar);
        for (const commands::Row& row : commands::table()) {
            if (row.kind == commands::Kind::Key || !row.run) continue;
            QAction* made = commands::itemOf(menu, row);
            QVERIFY(made);
            if (row.item) QCOMPARE(made, menu.*row.item);
            QCOMPARE(made->shortcuts(), row.keys);
        }
        using commands::Remote;
        for (Remote r : {Remote::Play, Remote::Pause, Remote::Stop, Remote::Next, Remote::Previous,
                         Remote::Quit, Remote::FullScreen})
            QVERIFY(commands::remoteItem(menu, r));
        QCOMPARE(commands::remoteItem(menu, Remote::Play), menu.mnuRun);
    }
};

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
