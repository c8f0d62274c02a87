// The note over the picture as mpv's subtitle renderer reads it: any text is shown as it
// stands, whatever braces, backslashes or line breaks it holds, and the fade changes its
// transparency alone.
#include "engine/mpv/PictureNote.h"

#include <QTest>

class TestPictureNote : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textIsTakenLiterally_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown"); // after the style block
        QTest::newRow("plain") << "Volume 95 %"
                               << "Volume 95 %";
        QTest::newRow("override braces") << "film {\\b1}.mpg"
                                         << "film \\{\\\u2060b1\\}.mpg";
        QTest::newRow("escape sequence") << "a\\Nb"
                                         << "a\\\u2060Nb";
        QTest::newRow("line break") << "Chapter 2 / 3\n0:30"
                                    << "Chapter 2 / 3\\N0:30";
        QTest::newRow("other scripts") << "音轨 1 / 12"
                                       << "音轨 1 / 12";
    }
    void textIsTakenLiterally() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString event = QString::fromUtf8(PictureNote::assEvent(text, 0));
        QVERIFY2(event.startsWith(u'{'), qPrintable(event));
        QCOMPARE(event.mid(event.indexOf(u'}') + 1), shown);
    }

    void fadeSetsTheTransparency_data() {
        QTest::addColumn<int>("alpha");
        QTest::addColumn<QString>("tag");
        QTest::newRow("opaque") << 0 << "\\alpha&H00&";
        QTest::newRow("half") << 127 << "\\alpha&H7F&";
        QTest::newRow("clear") << 255 << "\\alpha&HFF&";
    }
    void fadeSetsTheTransparency() {
        QFETCH(int, alpha);
        QFETCH(QString, tag);
        const QString event = QString::fromUtf8(PictureNote::assEvent(QStringLiteral("x"), alpha));
        QVERIFY2(event.contains(tag), qPrintable(event));
        QVERIFY2(event.contains(QStringLiteral("\\an7")), qPrintable(event));
    }
};

QTEST_MAIN(TestPictureNote)
#include "tst_picture_note.moc"
