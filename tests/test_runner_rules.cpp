#include "TestMain.h"

#include "execution/Execution_Queue.h"
#include "execution/Result_Text.h"

namespace {
const QString US = QString(QChar(31));
using Closing = Result_Text::Closing;
} // namespace

Q_DECLARE_METATYPE(Result_Text::Closing)

// The runner's pure rules: the parts of the execution queue and how they group by entry and
// host, and the result text of every way a command line can end.
class TestRunnerRules : public QObject
{
    Q_OBJECT

private slots:
    void parts_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("hosts");
        QTest::addColumn<bool>("simultaneous");
        QTest::addColumn<QStringList>("parts");

        const QStringList three = {"vmrun start a", "vmrun start b", "vmrun start c"};
        QTest::newRow("sequential: the lines") << three << "esx1\n\nesx2" << false << three;
        QTest::newRow("sequential, one host") << three << "" << false << three;
        QTest::newRow("simultaneous: host, separator, line")
            << three << "esx1\n\nesx2" << true
            << QStringList{"esx1" + US + "vmrun start a", US + "vmrun start b", "esx2" + US + "vmrun start c"};
        QTest::newRow("simultaneous, help tag too short: local host")
            << three << "esx1" << true
            << QStringList{"esx1" + US + "vmrun start a", US + "vmrun start b", US + "vmrun start c"};
    }
    void parts()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, hosts);
        QFETCH(bool, simultaneous);
        QFETCH(QStringList, parts);
        QCOMPARE(Execution_Queue::Parts(lines, hosts, simultaneous), parts);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            QCOMPARE(Execution_Queue::IsSimultaneous(parts.at(i)), simultaneous);
            QCOMPARE(Execution_Queue::Line(parts.at(i)), lines.at(i));
        }
    }

    void partOfALineWithTheSeparatorOnlySplitsAtTheFirst()
    {
        const QString part = "esx1" + US + "vmrun a" + US + "b";
        QCOMPARE(Execution_Queue::Host(part), QString("esx1"));
        QCOMPARE(Execution_Queue::Line(part), "vmrun a" + US + "b");
        QCOMPARE(Execution_Queue::Host("vmrun start a"), QString());
        QCOMPARE(Execution_Queue::Line("vmrun start a"), QString("vmrun start a"));
    }

    void entryAndHosts_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<int>("entryParts");
        QTest::addColumn<QStringList>("hosts");

        QTest::newRow("empty queue") << QList<int>{} << QStringList{} << 0 << QStringList{};
        QTest::newRow("one entry") << QList<int>{4, 4, 4} << QStringList{"a", "b", "c"} << 3 << QStringList{""};
        QTest::newRow("the head entry only")
            << QList<int>{4, 4, 7, 4} << QStringList{"A" + US + "1", "B" + US + "2", "C" + US + "3", "D" + US + "4"}
            << 2 << QStringList{"A", "B"};
        QTest::newRow("letter case ignored, first spelling kept, local host")
            << QList<int>{1, 1, 1, 1, 1}
            << QStringList{"Esx1" + US + "1", US + "2", "ESX1" + US + "3", "esx2" + US + "4", "esx1" + US + "5"}
            << 5 << QStringList{"Esx1", "", "esx2"};
    }
    void entryAndHosts()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QStringList, parts);
        QFETCH(int, entryParts);
        QFETCH(QStringList, hosts);
        QCOMPARE(Execution_Queue::EntryPartCount(ids), entryParts);
        QCOMPARE(Execution_Queue::EntryHosts(ids, parts), hosts);
    }

    void linesOfAHostRunInOrder()
    {
        QList<int> ids = {1, 1, 1, 1, 2, 2};
        QStringList parts = {"A" + US + "a1", "B" + US + "b1", "a" + US + "a2", US + "l1", "A" + US + "x", "B" + US + "y"};
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, "a"), 0);
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, ""), 3);
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, "C"), -1);

        Execution_Queue::RemovePart(ids, parts, Execution_Queue::FirstPartOfHost(ids, parts, "A"));
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, "A"), 1);
        QCOMPARE(Execution_Queue::Line(parts.at(1)), QString("a2"));
        Execution_Queue::RemovePart(ids, parts, 1);
        // The next entry's parts never count as this entry's.
        Execution_Queue::RemovePart(ids, parts, Execution_Queue::FirstPartOfHost(ids, parts, "B"));
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, "B"), -1);
        QCOMPARE(Execution_Queue::FirstPartOfHost(ids, parts, "A"), -1);

        Execution_Queue::DropEntry(ids, parts);
        QCOMPARE(ids, (QList<int>{2, 2}));
        QCOMPARE(parts, (QStringList{"A" + US + "x", "B" + US + "y"}));
        Execution_Queue::DropEntry(ids, parts);
        QVERIFY(ids.isEmpty() && parts.isEmpty());
        Execution_Queue::DropEntry(ids, parts);       // an empty queue stays empty
        QVERIFY(ids.isEmpty());
    }

    void appendKeepsWhatIsQueued()
    {
        QList<int> ids = {3};
        QStringList parts = {"vmrun a"};
        Execution_Queue::Append(ids, parts, 5, {"vmrun b", "vmrun c"});
        QCOMPARE(ids, (QList<int>{3, 5, 5}));
        QCOMPARE(parts, (QStringList{"vmrun a", "vmrun b", "vmrun c"}));
    }

    void tail_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("tail");

        QTest::newRow("success, no output") << "" << Closing::None << 0 << "" << "";
        QTest::newRow("success, output without its line breaks")
            << "Total running VMs: 0\r\n\n" << Closing::None << 0 << "" << "\nTotal running VMs: 0";
        QTest::newRow("inner line breaks stay") << "a\n\nb\n" << Closing::None << 0 << "" << "\na\n\nb";
        QTest::newRow("only line breaks") << "\n\r\n" << Closing::None << 0 << "" << "";
        QTest::newRow("exit code with output")
            << "Error: x\n" << Closing::None << 3 << "" << "\nError: x\n\nErrorCode: 3";
        QTest::newRow("exit code without output") << "" << Closing::None << 255 << "" << "\n\nErrorCode: 255";
        QTest::newRow("cannot start")
            << "" << Closing::None << 127 << "Unable to start '/x/vmrun': No such file"
            << "\nUnable to start '/x/vmrun': No such file\n\nErrorCode: 127";
        QTest::newRow("crashed")
            << "half\n" << Closing::None << -1 << "'/x/vmrun' crashed" << "\nhalf\n'/x/vmrun' crashed\n\nErrorCode: -1";
        QTest::newRow("closed by a cancel: output, no marker")
            << "half\n" << Closing::Canceled << -1 << "'/x/vmrun' was closed before it finished" << "\nhalf";
        QTest::newRow("closed by the limit: one marker, no exit code")
            << "half\n" << Closing::Unresponsive << -1 << "'/x/vmrun' was closed before it finished"
            << "\nhalf\n\nError: Unresponsive";
        QTest::newRow("closed by the limit, silent") << "" << Closing::Unresponsive << -1 << "closed"
                                                     << "\n\nError: Unresponsive";
    }
    void tail()
    {
        QFETCH(QString, output);
        QFETCH(Closing, closing);
        QFETCH(int, exitCode);
        QFETCH(QString, errorText);
        QFETCH(QString, tail);
        QCOMPARE(Result_Text::Tail(output, closing, exitCode, errorText), tail);
    }

    void headersMaskPasswords()
    {
        const QString line = "vmrun -T esx -h esx1 -u root -p 'p\"$w\\' -gu admin -gp secret start x.vmx";
        const QString masked = "vmrun -T esx -h esx1 -u root -p ******** -gu admin -gp ******** start x.vmx";
        QCOMPARE(Result_Text::Header("2026-01-02 03:04:05", line), "2026-01-02 03:04:05\n" + masked);
        QCOMPARE(Result_Text::NextLine("2026-01-02 03:04:06", line), "\n\n2026-01-02 03:04:06\n" + masked);
        QCOMPARE(Result_Text::SimultaneousHeader("2026-01-02 03:04:05"),
                 QString("2026-01-02 03:04:05\nSimultaneous execution across all hosts is in progress . . ."));
        QCOMPARE(Result_Text::Canceled(), QString("\n\nError: Canceled"));
    }

    void progress_data()
    {
        QTest::addColumn<int>("done");
        QTest::addColumn<int>("total");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("start") << 0 << 1 << qint64(0) << "Executing: 0 of 1 done, 0 s";
        QTest::newRow("later") << 12 << 200 << qint64(75) << "Executing: 12 of 200 done, 75 s";
    }
    void progress()
    {
        QFETCH(int, done);
        QFETCH(int, total);
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Result_Text::Progress(done, total, seconds), text);
        // Never taken for a time stamp by the save: it does not begin with a digit.
        QVERIFY(!text.at(0).isDigit());
    }

    void markers()
    {
        QVERIFY(Result_Text::HasMarker(QString("x") + Result_Text::Tail("", Closing::None, 1, "")));
        QVERIFY(Result_Text::HasMarker(Result_Text::Tail("", Closing::Unresponsive, -1, "")));
        QVERIFY(Result_Text::HasMarker(Result_Text::Canceled()));
        QVERIFY(!Result_Text::HasMarker(Result_Text::Tail("fine", Closing::Canceled, -1, "closed")));
        QCOMPARE(Result_Text::ErrorNote, QString("Errors occured while executing this Command."));
    }
};

BRASTONWICK_TEST_MAIN(TestRunnerRules)
#include "test_runner_rules.moc"
