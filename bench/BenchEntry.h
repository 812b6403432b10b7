#pragma once

// What the runner benchmarks share: the program opened on the fake vmrun with its main window,
// log entries executed as users execute them (the entry shown in the result window), and shell
// scripts of the same lines as baselines.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/Execution_Queue.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"
#include "platform/TextFeed.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace BenchEntry {

inline double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

inline QString Runs(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts.append(QString::number(value, 'f', 1));
    return texts.join(QStringLiteral(", "));
}

inline QString FakeVmrun() { return QStringLiteral(FAKE_TOOLS_DIR "/vmrun"); }
// The compiled stand-in that prints one line and exits.
inline QString LineVmrun() { return QStringLiteral(VMRUN_LINE); }

// The application on a stand-in for vmrun (the fake vmrun unless told), its main window open;
// the program ends when there is no runner.
inline Brastonwick_Window *Open(Brastonwick_Application &app, const QString &fake = FakeVmrun())
{
    Alerts::SetTestMode(true);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    app.Event_Open({fake});
    if (!app.My_BrastonwickShell) {
        std::fprintf(stderr, "no fake vmrun at %s\n", qPrintable(fake));
        std::exit(1);
    }
    for (const char *name : {"FAKE_VMRUN_HOSTS", "FAKE_VMRUN_ARGS_FILE", "FAKE_VMRUN_EVENTS", "FAKE_VMRUN_HANG",
                             "FAKE_VMRUN_HANG_HOSTS", "FAKE_VMRUN_CRASH", "FAKE_VMRUN_EXIT", "FAKE_VMRUN_OUTPUT",
                             "FAKE_VMRUN_SLEEP"})
        qunsetenv(name);
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    window->show();
    return window;
}

// The program as the benchmarks run it: a home of its own, the application on a stand-in for
// vmrun (the fake vmrun unless told) and its main window, all gone at the end.
struct Program {
    TemporaryHome Home{QStringLiteral("brastonwick-bench")};
    Brastonwick_Application Application;
    Brastonwick_Window *Window;
    Program(int &argc, char **argv, const QString &tool = FakeVmrun())
        : Application(argc, argv), Window(Open(Application, tool))
    {
    }
    ~Program()
    {
        delete Result_Window::Existing();
        delete Window;
    }
};

// A new entry of the lines, selected and shown in the result window, as a user has it before
// Execute. Answers its row.
inline int AddShown(Brastonwick_Window *window, const QStringList &lines)
{
    Log_Entry::Row entry;
    entry.Cells = QStringList{QStringLiteral("2026-01-01 10:00:00"), QString(), QString(), QStringLiteral("Start"),
                              QString(), QString(), QString()};
    entry.CommandText = lines.join(Log_Entry::UnitSeparator);
    const int row = window->LogViewer()->AppendEntry(entry);
    window->LogViewer()->ShowEntry(row);
    return row;
}

inline bool Ended(const ListBox *log, int row)
{
    const QString completed = log->Cell(row, Log_Entry::CompletedColumn);
    return !completed.isEmpty() && completed.at(0).isDigit();
}

// Executes the shown entry's parts, timed from Run until its Completed cell holds its end time
// and the result window shows all of its text. A failed entry ends the program.
inline double Execute(Brastonwick_Window *window, int row, const QStringList &parts, bool mayFail = false)
{
    Brastonwick_Shell *runner = App()->My_BrastonwickShell;
    const ListBox *log = LogList(window);
    const int id = window->LogViewer()->EntryId(row);
    const TextFeed *feed = Result_Window::Instance()->ResultFeed();
    runner->Enqueue(id, parts);
    QElapsedTimer clock;
    clock.start();
    runner->Run();
    while (!Ended(log, row) || feed->Pending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = BenchClock::Milliseconds(clock);
    if (!mayFail && Log_Entry::IsFailed(log->RowTag(row).toString())) {
        std::fprintf(stderr, "the entry failed:\n%s\n", qPrintable(log->RowTag(row).toString().left(2000)));
        std::exit(1);
    }
    return elapsed;
}

// Writes a shell script of the lines, one a line.
inline QString Script(const QString &path, const QStringList &lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    return path;
}

// sh running each script, all side by side, timed from their start until the last one ended.
inline double RunScripts(const QStringList &scripts)
{
    QList<QProcess *> shells;
    QElapsedTimer clock;
    clock.start();
    for (const QString &script : scripts) {
        auto *shell = new QProcess;
        shell->setStandardOutputFile(QProcess::nullDevice());
        shell->setStandardInputFile(QProcess::nullDevice());
        shell->start(QStringLiteral("sh"), {script});
        shells.append(shell);
    }
    bool ok = true;
    for (QProcess *shell : shells) {
        ok = shell->waitForFinished(-1) && shell->exitStatus() == QProcess::NormalExit && shell->exitCode() == 0 && ok;
    }
    const double elapsed = BenchClock::Milliseconds(clock);
    qDeleteAll(shells);
    if (!ok) {
        std::fprintf(stderr, "a shell baseline failed\n");
        std::exit(1);
    }
    return elapsed;
}

} // namespace BenchEntry
