#include "TestMain.h"

#include "platform/MessageText.h"

// Messages with placeholders are filled in one pass: what a value holds is never filled again.
class TestMessageText : public QObject
{
    Q_OBJECT

private slots:
    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("one value") << "'^1' is not a Virtual Machine." << QStringList{"a.txt"}
                                   << "'a.txt' is not a Virtual Machine.";
        QTest::newRow("two values, in any order") << "^2 of ^1" << QStringList{"10", "3"} << "3 of 10";
        QTest::newRow("a value holding the next placeholder")
            << "'^1' on '^2'" << QStringList{"x^2y", "host"} << "'x^2y' on 'host'";
        QTest::newRow("a value holding its own placeholder") << "^1 and ^1" << QStringList{"^1"} << "^1 and ^1";
        QTest::newRow("no value for a placeholder") << "^1 ^3" << QStringList{"a"} << "a ^3";
        QTest::newRow("a caret alone, at the end") << "5^ ^" << QStringList{"a"} << "5^ ^";
        QTest::newRow("^0 is no placeholder") << "^0^1" << QStringList{"a"} << "^0a";
        QTest::newRow("an empty value") << "[^1]" << QStringList{""} << "[]";
        QTest::newRow("a value shows on one line, as a cell does")
            << "'^1' is not a Virtual Machine.\nTry again." << QStringList{QString::fromUtf8("Web\nDb\u202E.txt")}
            << QString::fromUtf8("'Web\u240ADb\uFFFD.txt' is not a Virtual Machine.\nTry again.");
    }

    void fill()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        QCOMPARE(MessageText::Fill(text, values), filled);
    }
};

BRASTONWICK_TEST_MAIN(TestMessageText)
#include "test_message_text.moc"
