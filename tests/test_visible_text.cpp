#include "TestMain.h"

#include "platform/Alerts.h"
#include "platform/VisibleText.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <QTextDocument>

// How outside texts show: cells, text areas, captions and tool tips.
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
        QTest::newRow("right-to-left override") << QString::fromUtf8("Web \u202Eretsam") << QString::fromUtf8("Web \uFFFDretsam");
        QTest::newRow("a line break is one line") << "Web\nDb" << QString::fromUtf8("Web\u240ADb");
        QTest::newRow("tab and carriage return") << "a\tb\r" << QString::fromUtf8("a\u2409b\u240D");
        QTest::newRow("isolate and an ampersand") << QString::fromUtf8("\u2067R&D") << QString::fromUtf8("\uFFFDR&&D");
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
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup") << "<b>bold</b> <img src=x>" << "<b>bold</b> <img src=x>";
        QTest::newRow("entities") << "&amp; &lt; \"q\" 'a'" << "&amp; &lt; \"q\" 'a'";
        QTest::newRow("lines") << "Web\nDb\n" << "Web\nDb\n";
        QTest::newRow("blanks kept") << "a   b" << "a   b";
        QTest::newRow("plain") << "esx1" << "esx1";
        QTest::newRow("override ends with its name")
            << QString::fromUtf8("Web\u202E\nDb\nMail") << QString::fromUtf8("Web\uFFFD\nDb\nMail");
        QTest::newRow("isolates and embeddings") << QString::fromUtf8("\u2066a\u2069\n\u202Bb\u202C")
                                                 << QString::fromUtf8("\uFFFDa\uFFFD\n\uFFFDb\uFFFD");
        QTest::newRow("a carriage return is no line break") << "Web\r\nDb" << QString::fromUtf8("Web\u240D\nDb");
        QTest::newRow("tabs and separators") << QString("a\tb") + QChar(31) << QString::fromUtf8("a\u2409b\u241F");
        QTest::newRow("line separator") << QString::fromUtf8("a\u2028b") << QString::fromUtf8("a\uFFFDb");
    }

    void toolTip()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString tip = VisibleText::ToolTip(text);
        QVERIFY(Qt::mightBeRichText(tip));      // never left for Qt to guess
        QTextDocument document;
        document.setHtml(tip);
        // Every line is a paragraph of its own (a trailing line break gives an empty last one).
        QCOMPARE(document.blockCount(), int(text.count(QLatin1Char('\n'))) + 1);
        QCOMPARE(document.toPlainText(), shown);
        QCOMPARE(VisibleText::ToolTip(QString()), QString());
    }

    // A real alert shows its text as a text area does: its lines stay, no name reads reversed.
    void alertShowsItsTextAsAnAreaDoes()
    {
        const bool wasTestMode = Alerts::TestMode();
        Alerts::SetTestMode(false);
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            format = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        QTimer guard;                           // never left up, should the box not be found
        guard.callOnTimeout([] {
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(5000);
        Alerts::Show(QString::fromUtf8("'Web \u202Ebd' cannot be found.\r\nIt was\tmoved."), false);
        guard.stop();
        Alerts::SetTestMode(wasTestMode);
        QCOMPARE(shown, QString::fromUtf8("'Web \uFFFDbd' cannot be found.\nIt was\tmoved."));
        QCOMPARE(format, Qt::PlainText);
    }
};

BRASTONWICK_TEST_MAIN(TestVisibleText)
#include "test_visible_text.moc"
