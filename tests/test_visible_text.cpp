#include "TestMain.h"

#include "platform/VisibleText.h"

#include <QTextDocument>

// How outside texts show: cells, captions and tool tips.
class TestVisibleText : public QObject
{
    Q_OBJECT

private slots:
    void cell_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "Ubuntu 64-bit" << "Ubuntu 64-bit";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Zoë 東京 العربية") << QString::fromUtf8("Zoë 東京 العربية");
        QTest::newRow("line feed") << "a\nb" << QString::fromUtf8("a\u240Ab");
        QTest::newRow("carriage return") << "a\rb" << QString::fromUtf8("a\u240Db");
        QTest::newRow("tab") << "a\tb" << QString::fromUtf8("a\u2409b");
        QTest::newRow("separators") << QString("a") + QChar(30) + "b" + QChar(31) << QString::fromUtf8("a\u241Eb\u241F");
        QTest::newRow("nul") << QString(QChar(0)) << QString::fromUtf8("\u2400");
        QTest::newRow("delete") << "a\x7f" << QString::fromUtf8("a\u2421");
        QTest::newRow("C1 next line") << QString::fromUtf8("a\u0085b") << QString::fromUtf8("a\uFFFDb");
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << QString::fromUtf8("a\uFFFDb");
        QTest::newRow("right-to-left override") << QString::fromUtf8("x\u202Egpj.exe") << QString::fromUtf8("x\uFFFDgpj.exe");
        QTest::newRow("embeddings and pop") << QString::fromUtf8("\u202A\u202B\u202C\u202D") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD");
        QTest::newRow("isolates") << QString::fromUtf8("\u2066\u2067\u2068\u2069") << QString::fromUtf8("\uFFFD\uFFFD\uFFFD\uFFFD");
        QTest::newRow("marks stay") << QString::fromUtf8("a\u200Fb") << QString::fromUtf8("a\u200Fb");
        QTest::newRow("empty") << "" << "";
    }

    void cell()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText::Cell(text), shown);
    }

    void area_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lines and tabs stay") << "a\tb\nc\n" << "a\tb\nc\n";
        QTest::newRow("CR LF ends a line once") << "a\r\nb\r" << "a\nb";
        QTest::newRow("separators") << QString("a") + QChar(30) + "b" + QChar(31) << QString::fromUtf8("a\u241Eb\u241F");
        QTest::newRow("escape") << "\x1b[31mred" << QString::fromUtf8("\u241B[31mred");
        QTest::newRow("right-to-left override") << QString::fromUtf8("x\u202Egpj.exe\n") << QString::fromUtf8("x\uFFFDgpj.exe\n");
        QTest::newRow("isolates") << QString::fromUtf8("\u2066\u2069") << QString::fromUtf8("\uFFFD\uFFFD");
        QTest::newRow("line separator breaks the line") << QString::fromUtf8("a\u2028b") << "a\nb";
        QTest::newRow("plain") << QString::fromUtf8("Zoë") << QString::fromUtf8("Zoë");
    }

    void area()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText::Area(text), shown);
        // Shown in pieces, the text shows as the whole does.
        QString pieces;
        for (qsizetype i = 0; i < text.size(); ++i)
            pieces += VisibleText::Area(text.mid(i, 1));
        QCOMPARE(pieces, shown);
    }

    void caption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << "Ubuntu" << "Ubuntu";
        QTest::newRow("one") << "R&D" << "R&&D";
        QTest::newRow("doubled already") << "a&&b" << "a&&&&b";
        QTest::newRow("at the end") << "Tom &" << "Tom &&";
    }

    void caption()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(VisibleText::Caption(text), shown);
    }

    void toolTip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << "<b>bold</b> <img src=x>";
        QTest::newRow("entities") << "&amp; &lt; \"q\" 'a'";
        QTest::newRow("lines") << "Web\nDb\n";
        QTest::newRow("blanks kept") << "a   b";
        QTest::newRow("plain") << "esx1";
    }

    void toolTip()
    {
        QFETCH(QString, text);
        const QString tip = VisibleText::ToolTip(text);
        QVERIFY(Qt::mightBeRichText(tip));      // never left for Qt to guess
        QTextDocument document;
        document.setHtml(tip);
        QString plain = document.toPlainText();
        QString expected = text;
        // A trailing line break is shown as an empty last line.
        QCOMPARE(plain.replace(QChar::LineSeparator, QLatin1Char('\n')), expected);
        QCOMPARE(VisibleText::ToolTip(QString()), QString());
    }
};

BRASTONWICK_TEST_MAIN(TestVisibleText)
#include "test_visible_text.moc"
