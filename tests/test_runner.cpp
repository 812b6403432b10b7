#include "TestMain.h"
#include "support/RunnerQueue.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/Result_Text.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/ChildProcess.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/TextFeed.h"

#include <QAction>
#include <QFile>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

const QString US = QString(QChar(31));
const QString T = QStringLiteral("2026-01-02 03:04:05");
const QString Note = QStringLiteral("Errors occured while executing this Command.");
const QString ExecuteQuestion = QStringLiteral("Execute the 'Start' Command?");
// Short, so that a hung line ends soon, yet long enough for a line of the fake tool under load.
constexpr int Limit = 1500;
constexpr int Tick = 50;

QStringList ReadLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Calls a check every few milliseconds while a test waits, and remembers the first failure.
class Watch : public QObject
{
public:
    explicit Watch(std::function<QString()> check) : Check(std::move(check))
    {
        connect(&Timer, &QTimer::timeout, this, [this] { Sample(); });
        Timer.start(5);
    }
    void Sample()
    {
        if (Failure.isEmpty())
            Failure = Check();
        ++Samples;
    }
    QString Failure;
    int Samples = 0;

private:
    std::function<QString()> Check;
    QTimer Timer;
};

} // namespace

// The command runner driven through the real log rows and the result window, with the fake
// vmrun: what each way a line ends writes into the entry, the queue of entries, execution across
// hosts at once, the time limit, cancelling, and command lines that reach the tool as written.
class TestRunner : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    QTemporaryDir Folder;
    QString ArgsFile, EventsFile, HostsFolder;

    static Brastonwick_Shell *Runner() { return App()->My_BrastonwickShell; }
    ListBox *List() const { return LogList(Window); }
    static Result_Window *Result() { return Result_Window::Instance(); }
    static QString Tool() { return App()->vmRun_String; }
    static QString FakePath() { return QStringLiteral(FAKE_TOOLS_DIR "/vmrun"); }

    // A fake vmrun line for a host (its answers come from the host's files).
    static QString Line(const QString &host, const QString &command = QStringLiteral("start /vm/a.vmx"))
    {
        return Tool() + QStringLiteral(" -T esx -h ") + host + QStringLiteral(" -u root -p pw ") + command;
    }
    static QString Masked(const QString &line)
    {
        return QString(line).replace(QStringLiteral(" -p pw "), QStringLiteral(" -p ******** "));
    }

    void HostFile(const QString &host, const QString &kind, const QByteArray &content = {})
    {
        QFile file(HostsFolder + QLatin1Char('/') + host + QLatin1Char('.') + kind);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    int NextId() const
    {
        int next = 0;
        for (int row = 0; row < List()->ListCount(); ++row)
            next = std::max(next, List()->CellTag(row, 0).toInt() + 1);
        return next;
    }

    // A built, never executed entry; hosts is the Remote Host cell's help tag.
    int AddEntry(const QStringList &lines, const QString &hosts = QString(), const QString &caption = "Start")
    {
        const int id = NextId();
        const int row = List()->AddRow({"2026-01-01 10:00:00", "", "", caption, "Machine", "/vm",
                                        hosts.isEmpty() ? QString() : QStringLiteral("...")});
        List()->SetCellTag(row, 0, id);
        List()->SetCellTag(row, 3, lines.join(US));
        List()->SetCellHelpTag(row, 6, hosts);
        return row;
    }

    int RowOf(int id) const
    {
        for (int row = 0; row < List()->ListCount(); ++row)
            if (List()->CellTag(row, 0).toInt() == id)
                return row;
        return -1;
    }
    int IdOf(int row) const { return List()->CellTag(row, 0).toInt(); }
    QString ResultOf(int row) const { return List()->RowTag(row).toString(); }

    // Shows the row in the result window and presses Execute there, answering its questions.
    void Execute(int row, bool simultaneous = false)
    {
        List()->SetListIndex(row);
        Window->View(true);
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
        Alerts::QueueAnswer(true);
        if (!List()->CellHelpTag(row, 6).isEmpty())
            Alerts::QueueAnswer(simultaneous);
        Result()->ToolButton("Execute")->trigger();
        QCOMPARE(Alerts::PendingAnswers(), 0);
    }

    static bool Idle()
    {
        return RunnerQueue::Idle(Runner());
    }

    static QList<QStringList> Calls(const QString &argsFile)
    {
        QList<QStringList> calls;
        QStringList call;
        for (const QString &line : ReadLines(argsFile)) {
            if (line == "--") {
                calls.append(call);
                call.clear();
            } else {
                call.append(line);
            }
        }
        return calls;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        QVERIFY(QDir::setCurrent(Folder.path()));
        Alerts::SetTestMode(true);
        App()->Event_Open({FakePath()});
        QVERIFY(Runner());
        QCOMPARE(Runner()->TimeLimit(), 360000);
        QCOMPARE(Runner()->TickInterval(), 1000);
        Runner()->SetTimeLimit(Limit);
        Runner()->SetTickInterval(Tick);
        Window = new Brastonwick_Window;
        Window->resize(800, 600);
        Clock::SetNowForTests([] { return QDateTime::fromString(T, "yyyy-MM-dd HH:mm:ss"); });

        ArgsFile = Folder.filePath("args");
        EventsFile = Folder.filePath("events");
        HostsFolder = Folder.filePath("hosts");
        QVERIFY(QDir().mkpath(HostsFolder));
        HostFile("ok", "output", "started\n");
        HostFile("fail", "output", "Error: x\n");
        HostFile("fail", "exit", "3");
        HostFile("crash", "crash");
        HostFile("hang", "hang");
        HostFile("good", "output", "fine\r\n\n");
        HostFile("slow", "sleep", "0.15");     // well within the limit
        qputenv("FAKE_VMRUN_HOSTS", HostsFolder.toLocal8Bit());
        qputenv("FAKE_VMRUN_ARGS_FILE", ArgsFile.toLocal8Bit());
        qputenv("FAKE_VMRUN_EVENTS", EventsFile.toLocal8Bit());
    }

    void init()
    {
        QVERIFY(Idle());
        List()->DeleteAllRows();
        QFile::remove(ArgsFile);
        QFile::remove(EventsFile);
        qunsetenv("FAKE_VMRUN_SLEEP");
        qunsetenv("FAKE_VMRUN_HANG_HOSTS");
        Alerts::TakeRecords();
    }

    void cleanup()
    {
        // A failed test leaves nothing running for the next one.
        if (!Idle()) {
            Runner()->Cancel();
            QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        }
        if (Result_Window::Existing())
            Result_Window::Existing()->hide();
        qunsetenv("FAKE_VMRUN_SLEEP");
        qunsetenv("FAKE_VMRUN_HANG_HOSTS");
    }

    void cleanupTestCase()
    {
        Clock::SetNowForTests({});
        delete Result_Window::Existing();
        delete Window;
    }

    // ---- Sequential execution -----------------------------------------------------------------

    void sequentialOutcomes_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("result");        // "%U": the text of the tool that cannot start
        QTest::addColumn<bool>("failed");

        const QString ok = Line("ok"), fail = Line("fail"), crash = Line("crash"), hang = Line("hang"),
                      good = Line("good");
        // Passes the tool-path test, yet is not there.
        const QString missing = Tool() + QStringLiteral("-missing -T ws start /vm/a.vmx");
        QTest::newRow("ok") << QStringList{ok} << T + "\n" + Masked(ok) + "\nstarted" << false;
        QTest::newRow("exit 3 with its output")
            << QStringList{fail} << T + "\n" + Masked(fail) + "\nError: x\n\nErrorCode: 3" << true;
        QTest::newRow("tool that cannot start")
            << QStringList{missing} << T + "\n" + missing + "\n%U\n\nErrorCode: 127" << true;
        QTest::newRow("crash")
            << QStringList{crash} << T + "\n" + Masked(crash) + "\n'" + FakePath() + "' crashed\n\nErrorCode: -1" << true;
        QTest::newRow("hang past the limit, then a good line")
            << QStringList{hang, good}
            << T + "\n" + Masked(hang) + "\n\nError: Unresponsive\n\n" + T + "\n" + Masked(good) + "\nfine" << true;
        QTest::newRow("a failure does not stop the entry")
            << QStringList{fail, ok, missing}
            << T + "\n" + Masked(fail) + "\nError: x\n\nErrorCode: 3\n\n" + T + "\n" + Masked(ok) + "\nstarted\n\n" +
                   T + "\n" + missing + "\n%U\n\nErrorCode: 127"
            << true;
    }
    void sequentialOutcomes()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, result);
        QFETCH(bool, failed);

        // The layer's own words for a tool that cannot start.
        ChildProcess probe;
        QSignalSpy probed(&probe, &ChildProcess::Completed);
        probe.Execute(Tool() + "-missing");
        QVERIFY(probed.wait(3000));
        QVERIFY(probe.ErrorText().startsWith("Unable to start '" + FakePath() + "-missing'"));
        result.replace("%U", probe.ErrorText());

        const int row = AddEntry(lines);
        const int id = IdOf(row);
        Execute(row);
        QCOMPARE(List()->Cell(row, 1), T);
        QVERIFY(List()->Cell(row, 2).startsWith("Executing: 0 of " + QString::number(lines.size()) + " done"));
        QVERIFY(!Result()->ToolButtonEnabled("Execute"));
        QVERIFY(Result()->ToolButtonEnabled("Cancel"));

        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(RowOf(id), row);
        QCOMPARE(ResultOf(row), result);
        QCOMPARE(Result()->Result_TextArea->toPlainText(), result);
        QCOMPARE(List()->Cell(row, 1), T);
        QCOMPARE(List()->Cell(row, 2), T);
        QCOMPARE(List()->CellHelpTag(row, 2), failed ? Note : QString());
        QVERIFY(Runner()->Snapshot().Parts.isEmpty());
        QVERIFY(!Runner()->CancelPending());
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));

        // The fake tool saw each line's words, in the order of the lines.
        QList<QStringList> expected;
        for (const QString &line : lines)
            if (line.startsWith(Tool() + " "))
                expected.append(CommandLine::Split(line)->mid(1));
        QCOMPARE(Calls(ArgsFile), expected);
    }

    // While one entry executes the next waits with "..."; the buttons change only for the entry
    // shown when it ends.
    void entriesWaitTheirTurn()
    {
        const int first = AddEntry({Line("slow")});
        const int second = AddEntry({Line("ok")});
        const int firstId = IdOf(first), secondId = IdOf(second);
        Execute(first);
        QCOMPARE(Runner()->Snapshot().LastId, firstId);

        // The waiting entry can be neither executed again nor cancelled.
        Execute(second);
        QCOMPARE(Runner()->Snapshot().LastId, secondId);
        QCOMPARE(List()->Cell(second, 1), QString("..."));
        QVERIFY(!Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
        QCOMPARE(Runner()->Snapshot().Ids, (QList<int>{firstId, secondId}));
        Alerts::QueueAnswer(true);
        Result()->Cancel();                          // not offered by the buttons: no effect
        QVERIFY(!Runner()->CancelPending());
        QCOMPARE(Runner()->Snapshot().Ids, (QList<int>{firstId, secondId}));

        List()->SetListIndex(first);                 // the visible window follows the selection
        QVERIFY(Result()->ToolButtonEnabled("Cancel"));
        Watch waiting([&] {
            if (Runner()->HeadId() == firstId && List()->Cell(second, 1) != "...")
                return QString("the second entry started before the first ended");
            return QString();
        });
        QTRY_COMPARE_WITH_TIMEOUT(List()->Cell(first, 2), T, 3000);
        QVERIFY2(waiting.Failure.isEmpty(), qPrintable(waiting.Failure));
        QVERIFY(waiting.Samples > 3);

        // The entry shown ended: Execute again, no Cancel; the next one's start leaves them.
        QCOMPARE(List()->Cell(first, 2), T);
        QCOMPARE(ResultOf(first), T + "\n" + Masked(Line("slow")));
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
        QCOMPARE(List()->Cell(second, 1), T);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
        QCOMPARE(Result()->Result_TextArea->toPlainText(), ResultOf(first));
        QCOMPARE(ResultOf(second), T + "\n" + Masked(Line("ok")) + "\nstarted");

        // An entry shown while it waits keeps both buttons disabled once it has started, until
        // the window shows it anew; at its end Execute comes back.
        const int third = AddEntry({Line("slow")});
        const int fourth = AddEntry({Line("slow")});
        Execute(third);
        Execute(fourth);
        QTRY_COMPARE_WITH_TIMEOUT(List()->Cell(third, 2), T, 3000);
        QCOMPARE(Runner()->HeadId(), IdOf(fourth));
        QVERIFY(!Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
    }

    // The progress text, never a time stamp while the entry runs, counts the lines that ended.
    void progressWhileExecuting()
    {
        qputenv("FAKE_VMRUN_SLEEP", "0.12");
        const int row = AddEntry({Line("a"), Line("b"), Line("c")});
        Execute(row);
        QStringList seen;
        Watch cell([&] {
            const QString completed = List()->Cell(row, 2);
            if (!seen.contains(completed))
                seen.append(completed);
            if (!Idle() && !completed.isEmpty() && completed.at(0).isDigit())
                return QString("a time stamp while executing: ") + completed;
            return QString();
        });
        connect(Runner(), &Brastonwick_Shell::ProgressChanged, &cell, [&cell] { cell.Sample(); });
        cell.Sample();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        cell.Sample();
        QVERIFY2(cell.Failure.isEmpty(), qPrintable(cell.Failure));
        QCOMPARE(seen.first(), QString("Executing: 0 of 3 done, 0 s"));
        QVERIFY2(seen.contains("Executing: 1 of 3 done, 0 s"), qPrintable(seen.join('|')));
        QVERIFY2(seen.contains("Executing: 2 of 3 done, 0 s"), qPrintable(seen.join('|')));
        QCOMPARE(seen.last(), T);
        QCOMPARE(List()->CellHelpTag(row, 2), QString());
    }

    // The tick runs from the entry's start to its end, also when every line is shorter than
    // the tick: the count of lines done advances on the ticks.
    void progressTicksOverLinesShorterThanTheTick()
    {
        qputenv("FAKE_VMRUN_SLEEP", "0.02");
        QStringList lines;
        for (int i = 0; i < 16; ++i)
            lines << Line(QStringLiteral("h%1").arg(i));
        const int row = AddEntry(lines);
        const int id = IdOf(row);
        QStringList ticks;
        QObject watching;
        connect(Runner(), &Brastonwick_Shell::ProgressChanged, &watching,
                [&ticks](int, const QString &progress) { ticks << progress; });
        Execute(row);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 10000);
        QCOMPARE(ticks.value(0), QString("Executing: 0 of 16 done, 0 s"));
        // Ticks came while lines ended in between, each counting the lines done so far.
        QStringList advancing;
        for (const QString &tick : std::as_const(ticks))
            if (!tick.startsWith("Executing: 0 of") && !advancing.contains(tick))
                advancing << tick;
        QVERIFY2(advancing.size() >= 2, qPrintable(ticks.join('|')));
        QCOMPARE(List()->Cell(RowOf(id), 2), T);
    }

    // The time limit is each line's own: lines that each end well within it run to the entry's
    // end though together they take longer. The seconds of the progress count from the entry's
    // start, so they pass lines that each take less than a second.
    void theLimitIsEachLinesAndTheSecondsTheEntrys()
    {
        qputenv("FAKE_VMRUN_SLEEP", "0.4");
        const int count = 5;                         // 2 s together, beyond the 1.5 s limit
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines << Line("ok");
        const int row = AddEntry(lines);
        const int id = IdOf(row);
        int most = -1;
        QObject watching;
        connect(Runner(), &Brastonwick_Shell::ProgressChanged, &watching, [&most](int, const QString &progress) {
            most = std::max(most, progress.section(QStringLiteral(", "), -1).chopped(2).toInt());
        });
        QElapsedTimer clock;
        clock.start();
        Execute(row);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), count * Limit + 10000);
        QVERIFY(clock.elapsed() > Limit);
        const QString result = ResultOf(RowOf(id));
        QVERIFY2(!result.contains(QStringLiteral("Unresponsive")), qPrintable(result));
        QCOMPARE(result.count(QStringLiteral("\nstarted")), count);
        QCOMPARE(List()->CellHelpTag(RowOf(id), 2), QString());
        QVERIFY2(most >= 1, qPrintable(QString::number(most)));
    }

    // While the result window shows a running entry, it only appends what is new; it follows the
    // end while the view is there and stays where the user scrolled otherwise; another entry
    // shown fills the text once, whole.
    void theResultViewStreams()
    {
        QByteArray many;
        for (int i = 0; i < 120; ++i)
            many += "output line " + QByteArray::number(i) + "\n";
        HostFile("many", "output", many);
        HostFile("many", "sleep", "0.1");
        const int other = AddEntry({Line("ok")});
        List()->SetRowTag(other, "an earlier result");
        const int row = AddEntry({Line("many"), Line("many"), Line("many"), Line("many")});
        const int id = IdOf(row);

        QTextDocument *document = Result()->Result_TextArea->document();
        QList<QList<int>> changes;                   // position, removed, added, length before
        int length = 0;
        QObject watching;
        connect(document, &QTextDocument::contentsChange, &watching, [&](int position, int removed, int added) {
            changes.append({position, removed, added, length});
            length = document->characterCount() - 1;
        });
        // Watched from the entry's start on, which starts its text anew.
        connect(Runner(), &Brastonwick_Shell::EntryStarted, &watching, [&] {
            changes.clear();
            length = document->characterCount() - 1;
        });
        Execute(row);
        QScrollBar *bar = Result()->Result_TextArea->verticalScrollBar();
        QTRY_VERIFY_WITH_TIMEOUT(ResultOf(RowOf(id)).count("output line 119") == 1, 5000);
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value(), bar->maximum());      // followed the end

        // Only appends at the end, once the entry started on an empty text.
        for (const QList<int> &change : std::as_const(changes)) {
            QVERIFY2(change.at(1) == 0 && change.at(0) == change.at(3),
                     qPrintable(QString("change at %1, %2 removed, %3 added, %4 before")
                                    .arg(change.at(0)).arg(change.at(1)).arg(change.at(2)).arg(change.at(3))));
        }

        // Scrolled up, the view stays while the rest comes.
        bar->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!Result()->ResultFeed()->Pending(), 5000);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(Result()->Result_TextArea->toPlainText(), ResultOf(RowOf(id)));
        QCOMPARE(ResultOf(RowOf(id)).count("output line 119"), 4);

        // Another entry: its whole text at once, replacing what was there.
        changes.clear();
        List()->SetListIndex(RowOf(IdOf(other)));
        QCOMPARE(Result()->Result_TextArea->toPlainText(), QString("an earlier result"));
        QVERIFY(!changes.isEmpty() && changes.first().at(1) > 0);
        List()->SetListIndex(RowOf(id));
        QTRY_VERIFY_WITH_TIMEOUT(!Result()->ResultFeed()->Pending(), 5000);
        QCOMPARE(Result()->Result_TextArea->toPlainText(), ResultOf(RowOf(id)));
    }

    // A line that prints more than the runner keeps: the first and the last 4 MiB of its output
    // with a line between them that counts what was left out, then its exit code as always; the
    // window shows it in slices, and the store holds the bounded text.
    void aRunawayLineKeepsBothEnds()
    {
        // Reading that much output takes longer than the short limit the other tests use.
        Runner()->SetTimeLimit(60000);
        const auto restore = qScopeGuard([] { Runner()->SetTimeLimit(Limit); });
        QByteArray content;
        const QByteArray line = QByteArray(100, 'x') + '\n';
        int number = 0;
        while (content.size() < 9600 * 1024)
            content += QByteArray::number(number++) + line;
        HostFile("big", "output", content);
        HostFile("big", "exit", "3");
        const int row = AddEntry({Line("big"), Line("ok")});
        const int id = IdOf(row);
        Execute(row);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 30000);

        // The first and the last 4 MiB, whatever the program's constant says.
        const qint64 kept = 4 * 1024 * 1024;
        QVERIFY(content.size() > 2 * kept);
        QString output = QString::fromLatin1(content.left(kept));
        if (!output.endsWith('\n'))
            output += '\n';
        output += ChildProcess::LeftOutLine(content.size() - 2 * kept) + '\n' +
                  QString::fromLatin1(content.right(kept)).chopped(1);
        const QString expected = T + "\n" + Masked(Line("big")) + "\n" + output + "\n\nErrorCode: 3\n\n" + T +
                                 "\n" + Masked(Line("ok")) + "\nstarted";
        QCOMPARE(ResultOf(RowOf(id)), expected);
        QCOMPARE(List()->CellHelpTag(RowOf(id), 2), Note);
        QTRY_VERIFY_WITH_TIMEOUT(!Result()->ResultFeed()->Pending(), 30000);
        QVERIFY(Result()->Result_TextArea->toPlainText() == expected);

        Alerts::TakeRecords();
        App()->SaveConfiguration();
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        std::unique_ptr<Database> db = Configuration_Database::OpenForReading();
        QVERIFY(db);
        QStringList saved;
        db->Select(QStringLiteral("Select * From Log Order By Row"),
                   [&saved](const DatabaseRow &r) { saved.append(r.Text("Result")); });
        db->Close();
        QVERIFY(saved.contains(expected));
    }

    // The user may sort the log while an entry executes: the runner finds the entry's row anew.
    void sortingWhileExecutingKeepsTheRow()
    {
        const int executing = AddEntry({Line("slow"), Line("ok")});
        const int other = AddEntry({Line("ok")});
        List()->SetCell(other, 0, "2025-12-31 23:59:59");
        List()->SetRowTag(other, "an earlier result");
        const int id = IdOf(executing), otherId = IdOf(other);
        Execute(executing);
        List()->SortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(RowOf(id), 1);
        List()->SetListIndex(RowOf(otherId));        // nor is the selected row taken for it
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(ResultOf(RowOf(id)), T + "\n" + Masked(Line("slow")) + "\n\n" + T + "\n" + Masked(Line("ok")) +
                                          "\nstarted");
        QCOMPARE(List()->Cell(RowOf(id), 2), T);
        QCOMPARE(ResultOf(RowOf(otherId)), QString("an earlier result"));
        QCOMPARE(List()->Cell(RowOf(otherId), 1), QString());
        QCOMPARE(List()->Cell(RowOf(otherId), 2), QString());
        // The window shows the other entry, untouched by the runner.
        QCOMPARE(Result()->Result_TextArea->toPlainText(), QString("an earlier result"));
    }

    // An executed entry runs again in a copy of its row; the source keeps everything.
    void executingAnExecutedEntryRunsACopy()
    {
        const int source = AddEntry({Line("ok"), Line("good")}, QString(), "Start");
        List()->SetCell(source, 4, "...");
        List()->SetCellHelpTag(source, 4, "a\nb");
        List()->SetCellHelpTag(source, 5, "/vm/a.vmx\n/vm/b.vmx");
        const int other = AddEntry({Line("ok")});
        List()->SetCellTag(other, 0, 41);            // the largest id of the log
        Execute(source);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        const QString sourceResult = ResultOf(source);
        const QStringList sourceCells = {List()->Cell(source, 0), List()->Cell(source, 1), List()->Cell(source, 2)};

        // No: nothing changes.
        List()->SetListIndex(source);
        Alerts::QueueAnswer(false);
        Result()->ToolButton("Execute")->trigger();
        QCOMPARE(List()->ListCount(), 2);
        QVERIFY(Idle());

        Execute(source);
        QCOMPARE(List()->ListCount(), 3);
        const int copy = 2;
        QCOMPARE(List()->ListIndex(), copy);
        QCOMPARE(IdOf(copy), 42);
        for (int column : {0, 3, 4, 5, 6})
            QCOMPARE(List()->Cell(copy, column), List()->Cell(source, column));
        for (int column : {4, 5, 6})
            QCOMPARE(List()->CellHelpTag(copy, column), List()->CellHelpTag(source, column));
        QCOMPARE(List()->CellTag(copy, 3), List()->CellTag(source, 3));
        QCOMPARE(Runner()->HeadId(), 42);
        QCOMPARE(Result()->windowTitle(), QString("Brastonwick - Start"));
        QVERIFY(Result()->ToolButtonEnabled("Cancel"));
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(ResultOf(copy), sourceResult);
        QCOMPARE(Result()->Result_TextArea->toPlainText(), sourceResult);
        QCOMPARE(ResultOf(source), sourceResult);
        QCOMPARE(QStringList({List()->Cell(source, 0), List()->Cell(source, 1), List()->Cell(source, 2)}), sourceCells);
        QCOMPARE(Alerts::TakeTexts(), QStringList({ExecuteQuestion, ExecuteQuestion, ExecuteQuestion}));
    }

    // A waiting entry whose row went away is dropped whole; the queue goes on.
    void aWaitingEntryWithoutItsRowIsDropped()
    {
        const int first = AddEntry({Line("slow")});
        const int gone = AddEntry({Line("ok"), Line("ok")});
        const int last = AddEntry({Line("good")});
        Execute(first);
        Execute(gone);
        const int lastId = IdOf(last);
        Execute(last);
        List()->RemoveRow(gone);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        const int row = RowOf(lastId);
        QCOMPARE(ResultOf(row), T + "\n" + Masked(Line("good")) + "\nfine");
        QCOMPARE(Calls(ArgsFile).size(), 2);
    }

    // ---- Execution across hosts at once ------------------------------------------------------

    void simultaneousAcrossHosts()
    {
        qputenv("FAKE_VMRUN_SLEEP", "0.15");
        const QStringList lines = {Line("A", "start /vm/1.vmx"), Line("a", "start /vm/2.vmx"),
                                   Line("B", "start /vm/3.vmx"), Tool() + " -T ws start /vm/4.vmx",
                                   Line("B", "start /vm/5.vmx")};
        const int row = AddEntry(lines, "A\na\nB\n\nB");

        // No to the question: one line after the other.
        Execute(row, false);
        QCOMPARE(Runner()->Snapshot().Parts, lines);
        QVERIFY(Runner()->Snapshot().Hosts.isEmpty());
        Runner()->Cancel();
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QFile::remove(EventsFile);

        const int copy = AddEntry(lines, "A\na\nB\n\nB");
        Execute(copy, true);
        QCOMPARE(Alerts::TakeRecords().last().Text,
                 QString("Execute across all hosts simultaneously?\n\nSimultaneous execution is fast and the "
                         "Virtual Machine sequence will be followed but only within each Host.  If the Virtual "
                         "Machine sequence must be followed, regardless of the Host, then do not choose "
                         "simultaneous execution but be prepared for a longer runtime, especially if there are "
                         "many Hosts."));
        QCOMPARE(Runner()->Snapshot().Parts.first(), "A" + US + lines.first());
        QCOMPARE(Runner()->Snapshot().Parts.at(3), US + lines.at(3));
        QCOMPARE(Runner()->Snapshot().Hosts, (QStringList{"A", "B", ""}));
        QCOMPARE(Runner()->Snapshot().Output.size(), 3);    // the hosts run, the own process not
        const QString header = T + "\nSimultaneous execution across all hosts is in progress . . .";
        QCOMPARE(ResultOf(copy), header);
        Watch hosts([&] {
            return Runner()->Snapshot().Ids.isEmpty() || Runner()->Snapshot().Hosts == QStringList{"A", "B", ""}
                       ? QString()
                       : QString("hosts during the execution: ") + Runner()->Snapshot().Hosts.join(',');
        });
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QVERIFY2(hosts.Failure.isEmpty(), qPrintable(hosts.Failure));
        QVERIFY(Runner()->Snapshot().Hosts.isEmpty());
        QVERIFY(Runner()->Snapshot().Output.isEmpty());

        // Processes overlap across hosts, never within one (letter case ignored), and keep the
        // order of the lines within a host.
        QHash<QString, int> running;
        int most = 0, current = 0;
        QStringList order;
        for (const QString &event : ReadLines(EventsFile)) {
            const QStringList words = event.split(' ');
            const QString host = words.at(1).toLower();
            if (words.at(0) == "begin") {
                QVERIFY2(running.value(host) == 0, qPrintable("two lines at once on " + host));
                ++running[host];
                most = std::max(most, ++current);
                order.append(host + ":" + event.section('/', -1));
            } else {
                --running[host];
                --current;
            }
        }
        QVERIFY2(most >= 2, "the hosts did not run at once");
        QCOMPARE(order.size(), 5);
        QVERIFY(order.indexOf("a:1.vmx") < order.indexOf("a:2.vmx"));
        QVERIFY(order.indexOf("b:3.vmx") < order.indexOf("b:5.vmx"));

        // One block per line, each with its start time and masked line, after the header.
        QString result = ResultOf(copy);
        QVERIFY(result.startsWith(header));
        QStringList blocks = result.mid(header.size()).split("\n\n" + T + "\n", Qt::SkipEmptyParts);
        blocks.sort();
        QStringList expected;
        for (const QString &line : lines)
            expected.append(Masked(line));
        expected.sort();
        QCOMPARE(blocks, expected);
        QCOMPARE(List()->Cell(copy, 2), T);
        QCOMPARE(List()->CellHelpTag(copy, 2), QString());
        QVERIFY(Result()->ToolButtonEnabled("Execute"));
    }

    // A host whose lines hang loses each to the limit in turn; the other hosts are not held up.
    void aHangingHostDoesNotHoldTheOthers()
    {
        qputenv("FAKE_VMRUN_HANG_HOSTS", "H");
        const QStringList lines = {Line("H", "start /vm/1.vmx"), Line("K", "start /vm/2.vmx"),
                                   Line("H", "start /vm/3.vmx"), Line("K", "start /vm/4.vmx")};
        const int row = AddEntry(lines, "H\nK\nH\nK");
        Execute(row, true);
        QTRY_VERIFY_WITH_TIMEOUT(Runner()->Snapshot().Parts.size() == 2, 1000);
        // Both of K's lines ended while H's first still runs.
        QCOMPARE(Runner()->Snapshot().Parts, (QStringList{"H" + US + lines.at(0), "H" + US + lines.at(2)}));
        // H's lines end at the limit each, one after the other: the guard leaves room beyond both.
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 2 * Limit + 10000);
        const QString header = T + "\nSimultaneous execution across all hosts is in progress . . .";
        const QString block = "\n\n" + T + "\n";
        QCOMPARE(ResultOf(row), header + block + Masked(lines.at(1)) + block + Masked(lines.at(3)) + block +
                                    Masked(lines.at(0)) + "\n\nError: Unresponsive" + block + Masked(lines.at(2)) +
                                    "\n\nError: Unresponsive");
        QCOMPARE(List()->CellHelpTag(row, 2), Note);
    }

    // ---- Cancel ------------------------------------------------------------------------------

    void cancelSequential()
    {
        const QString hanging = "/bin/sh -c 'echo partial; exec sleep 100'";
        const int row = AddEntry({hanging, Line("ok", "start /vm/dropped.vmx")});
        const int next = AddEntry({Line("good")});
        Execute(row);
        Execute(next);
        List()->SetListIndex(row);
        QTRY_COMPARE_WITH_TIMEOUT(Runner()->Snapshot().Output, QStringList{"partial\n"}, 3000);

        Alerts::QueueAnswer(false);                  // No: it goes on
        Result()->ToolButton("Cancel")->trigger();
        QVERIFY(!Runner()->CancelPending());
        QVERIFY(Runner()->IsExecuting());

        Alerts::QueueAnswer(true);
        Result()->ToolButton("Cancel")->trigger();
        QCOMPARE(Alerts::TakeTexts().mid(2), QStringList({"Cancel Execution of the 'Start' Command?",
                                                          "Cancel Execution of the 'Start' Command?"}));
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));
        QVERIFY(Runner()->CancelPending());
        List()->SetListIndex(next);
        List()->SetListIndex(row);
        QVERIFY(!Result()->ToolButtonEnabled("Cancel"));   // not twice

        QTRY_COMPARE_WITH_TIMEOUT(List()->Cell(row, 2), T, 3000);
        QCOMPARE(ResultOf(row), T + "\n" + hanging + "\npartial\n\nError: Canceled");
        QCOMPARE(List()->CellHelpTag(row, 2), Note);
        QVERIFY(!Runner()->CancelPending());
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(ResultOf(next), T + "\n" + Masked(Line("good")) + "\nfine");
        QCOMPARE(List()->CellHelpTag(next, 2), QString());
        // The dropped line never ran.
        QCOMPARE(Calls(ArgsFile), QList<QStringList>({CommandLine::Split(Line("good"))->mid(1)}));
    }

    void cancelSimultaneous()
    {
        const QString p = "/bin/sh -c 'echo p1; exec sleep 100'", q = "/bin/sh -c 'echo q1; exec sleep 100'";
        const int row = AddEntry({p, q, Line("P", "start /vm/dropped.vmx"), Line("Q", "start /vm/dropped.vmx")},
                                 "P\nQ\nP\nQ");
        const int next = AddEntry({Line("ok")});
        Execute(row, true);
        Execute(next);
        List()->SetListIndex(row);
        QVERIFY(Result()->ToolButtonEnabled("Cancel"));
        QTRY_COMPARE_WITH_TIMEOUT(Runner()->Snapshot().Output, (QStringList{"p1\n", "q1\n"}), 3000);
        Alerts::QueueAnswer(true);
        Result()->ToolButton("Cancel")->trigger();
        QVERIFY(Runner()->CancelPending());
        QTRY_COMPARE_WITH_TIMEOUT(List()->Cell(row, 2), T, 3000);
        QVERIFY(Runner()->Snapshot().Hosts.isEmpty());
        QVERIFY(!Runner()->CancelPending());

        const QString header = T + "\nSimultaneous execution across all hosts is in progress . . .";
        const QString blockP = "\n\n" + T + "\n" + p + "\np1", blockQ = "\n\n" + T + "\n" + q + "\nq1";
        const QString result = ResultOf(row);
        QVERIFY2(result == header + blockP + blockQ + "\n\nError: Canceled" ||
                     result == header + blockQ + blockP + "\n\nError: Canceled",
                 qPrintable(result));
        QCOMPARE(result.count("Error:"), 1);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(ResultOf(next), T + "\n" + Masked(Line("ok")) + "\nstarted");
        QCOMPARE(Calls(ArgsFile).size(), 1);
    }

    // ---- Command lines reach the tool as written ----------------------------------------------

    void wordsReachTheToolLiterally()
    {
        const QString path = "[ds] $(touch x)/a b.vmx";
        const QString password = "p\"$w\\";
        const QString line = Tool() + " -T esx -h q -u root -p " + CommandLine::Quote(password, false) +
                             " start " + CommandLine::Quote(path, false);
        const int row = AddEntry({line});
        Execute(row);
        QTRY_VERIFY_WITH_TIMEOUT(Idle(), 3000);
        QCOMPARE(Calls(ArgsFile), QList<QStringList>({{"-T", "esx", "-h", "q", "-u", "root", "-p", password,
                                                       "start", path}}));
        QVERIFY(!QFile::exists(Folder.filePath("x")));
        QVERIFY(!QFile::exists(Folder.filePath("x)")));
        const QString result = ResultOf(row);
        QVERIFY2(result.contains(" -p ******** start "), qPrintable(result));
        QVERIFY(!result.contains("$w"));
        QVERIFY(!Result()->Result_TextArea->toPlainText().contains("$w"));
        // The stored command text keeps the password for the next execution.
        QCOMPARE(List()->CellTag(row, 3).toString(), line);
    }
};

BRASTONWICK_TEST_MAIN(TestRunner)
#include "test_runner.moc"
