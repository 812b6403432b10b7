#include "TestMain.h"
#include "support/ScenarioProcess.h"

#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

const char ScenarioVariable[] = "BRASTONWICK_RUNNER_QUIT_SCENARIO";
const QString US = QString(QChar(31));
const QString T = QStringLiteral("2026-01-02 03:04:05");
const QString StillExecuting = QStringLiteral("Commands are still executing.  Quit Brastonwick?");
const QString Hanging = QStringLiteral("/bin/sh -c 'echo partial; exec sleep 100'");

bool InScenarioProcess() { return ScenarioProcess::InScenario(ScenarioVariable); }

// Everything of a log row that the runner writes.
QStringList Snapshot(const ListBox *list)
{
    QStringList cells;
    for (int row = 0; row < list->ListCount(); ++row)
        cells << list->Cell(row, 1) << list->Cell(row, 2) << list->CellHelpTag(row, 2)
              << list->RowTag(row).toString();
    return cells;
}

struct SavedLog {
    QString Executed, Completed, Result;
};

QList<SavedLog> SavedLogRows()
{
    QList<SavedLog> rows;
    std::unique_ptr<Database> db = Configuration_Database::OpenForReading();
    if (!db)
        return rows;
    db->Select(QStringLiteral("Select * From Log Order By Row"), [&rows](const DatabaseRow &r) {
        rows.append({r.Text("Executed"), r.Text("Completed"), r.Text("Result")});
    });
    db->Close();
    return rows;
}

} // namespace

// Quitting while entries execute or wait: the quit asks first, closes the runner's processes,
// and saves what the log shows at that moment; what the closed processes report afterwards
// changes nothing. A quit is final for a process, so each scenario runs in a process of its own.
class TestRunnerQuit : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    static Brastonwick_Shell *Runner() { return App()->My_BrastonwickShell; }
    ListBox *List() const { return LogList(Window); }

    void Open()
    {
        Alerts::SetTestMode(true);
        Clock::SetNowForTests([] { return QDateTime::fromString(T, "yyyy-MM-dd HH:mm:ss"); });
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        QVERIFY(Runner());
        Runner()->SetTickInterval(20);
        Window = Brastonwick_Window::Instance();
    }

    int AddEntry(int id, const QStringList &lines, const QString &hosts = QString())
    {
        const int row = List()->AddRow({"2026-01-01 10:00:00", "", "", "Start", "", "", hosts.isEmpty() ? "" : "..."});
        List()->SetCellTag(row, 0, id);
        List()->SetCellTag(row, 3, lines.join(US));
        List()->SetCellHelpTag(row, 6, hosts);
        return row;
    }

    void Execute(int row, bool simultaneous)
    {
        List()->SetListIndex(row);
        Window->View(true);
        Alerts::QueueAnswer(true);
        if (!List()->CellHelpTag(row, 6).isEmpty())
            Alerts::QueueAnswer(simultaneous);
        Result_Window::Instance()->ToolButton("Execute")->trigger();
    }

    // Quits with Yes to the question, then checks that the closed processes change nothing.
    void QuitAndCheckNothingMoves()
    {
        Alerts::TakeRecords();
        Alerts::QueueAnswer(true);
        QVERIFY(!App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList{StillExecuting});
        QVERIFY(App()->Quiting_Boolean);

        const QStringList rows = Snapshot(List());
        const Brastonwick_Shell::State before = Runner()->Snapshot();
        const QString shown = Result_Window::Instance()->Result_TextArea->toPlainText();
        // The closed tools have ended: nothing runs any more.
        QTRY_VERIFY_WITH_TIMEOUT(Runner()->Snapshot().Output.isEmpty(), 3000);
        QTest::qWait(150);                          // ticks and completions would have come by now
        const Brastonwick_Shell::State after = Runner()->Snapshot();
        QVERIFY(!after.Ticking);
        QCOMPARE(Snapshot(List()), rows);
        QCOMPARE(after.Ids, before.Ids);
        QCOMPARE(after.Parts, before.Parts);
        QCOMPARE(Result_Window::Instance()->Result_TextArea->toPlainText(), shown);
    }

private slots:
    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");
        for (const char *name : {"quitWhileSequential", "quitWhileSimultaneous"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void scenarios()
    {
        if (InScenarioProcess())
            QSKIP("this process runs one scenario");
        QFETCH(QString, scenario);
        ScenarioProcess::RunAndVerify(ScenarioVariable, "TestRunnerQuit", scenario, 20000);
    }

    // ---- The scenarios, each in its own process ---------------------------------------------

    void quitWhileSequential()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Open();
        const int executing = AddEntry(0, {Hanging, App()->vmRun_String + " -T ws start /vm/b.vmx"});
        const int waiting = AddEntry(1, {App()->vmRun_String + " -T ws start /vm/c.vmx"});
        Execute(executing, false);
        Execute(waiting, false);
        QTRY_COMPARE_WITH_TIMEOUT(Runner()->Snapshot().Output, QStringList{"partial\n"}, 3000);

        // No: nothing changes and the execution goes on.
        Alerts::TakeRecords();
        Alerts::QueueAnswer(false);
        QVERIFY(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList{StillExecuting});
        QVERIFY(!App()->Quiting_Boolean);
        QVERIFY(Runner()->IsExecuting());

        QuitAndCheckNothingMoves();
        const QList<SavedLog> saved = SavedLogRows();
        QCOMPARE(saved.size(), 2);
        QCOMPARE(saved.at(0).Executed, T);
        QVERIFY2(!saved.at(0).Completed.isEmpty() && saved.at(0).Completed.at(0).isDigit(), qPrintable(saved.at(0).Completed));
        QCOMPARE(saved.at(0).Result, T + "\n" + Hanging + "\n\nError: Canceled while Quitting");
        // The waiting entry comes back as never executed.
        QCOMPARE(saved.at(1).Executed, QString());
        QCOMPARE(saved.at(1).Completed, QString());
        QCOMPARE(saved.at(1).Result, QString());
        QCOMPARE(List()->Cell(waiting, 1), QString("..."));
    }

    // The question comes although the runner's own process is idle: its hosts are executing.
    void quitWhileSimultaneous()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Open();
        const QString other = "/bin/sh -c 'echo other; exec sleep 100'";
        const int executing = AddEntry(0, {Hanging, other, App()->vmRun_String + " -T ws start /vm/b.vmx"},
                                       "P\nQ\nP");
        Execute(executing, true);
        QCOMPARE(Runner()->Snapshot().Hosts, (QStringList{"P", "Q"}));
        // Only the hosts' processes run; the own one is idle.
        QTRY_COMPARE_WITH_TIMEOUT(Runner()->Snapshot().Output, (QStringList{"partial\n", "other\n"}), 3000);
        QuitAndCheckNothingMoves();
        const QList<SavedLog> saved = SavedLogRows();
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved.at(0).Executed, T);
        QCOMPARE(saved.at(0).Result, T + "\nSimultaneous execution across all hosts is in progress . . ."
                                         "\n\nError: Canceled while Quitting");
    }
};

BRASTONWICK_TEST_MAIN(TestRunnerQuit)
#include "test_runner_quit.moc"
