// Times the command runner on the fake vmrun: 200 command lines as one sequential entry against
// sh running a script of the same lines, and 10 hosts of 20 lines each executed at once against
// the same lines through xargs with 10 processes at a time. Each figure is the median of 3 runs,
// from Run to the entry's Completed cell holding its end time.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/Execution_Queue.h"
#include "log/Log_Entry.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SequentialLines = 200;
constexpr int Hosts = 10;
constexpr int LinesPerHost = 20;
constexpr int Runs = 3;

using BenchClock::Milliseconds;

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

QString Vmrun() { return App()->vmRun_String; }

// One entry executed by the runner, timed from Run to its end time in the Completed cell.
double RunEntry(ListBox *log, const QStringList &lines, const QString &hosts, bool simultaneous)
{
    Brastonwick_Shell *runner = App()->My_BrastonwickShell;
    const int id = log->ListCount();
    const int row = log->AddRow({"2026-01-01 10:00:00", "...", "", "Start", "...", "...", "..."});
    log->SetCellTag(row, Log_Entry::BuiltColumn, id);
    log->SetCellTag(row, Log_Entry::CommandColumn, lines.join(Log_Entry::UnitSeparator));
    log->SetListIndex(row);
    runner->Enqueue(id, Execution_Queue::Parts(lines, hosts, simultaneous));

    QElapsedTimer clock;
    clock.start();
    runner->Run();
    const auto stamped = [log, row] {
        const QString completed = log->Cell(row, Log_Entry::CompletedColumn);
        return !completed.isEmpty() && completed.at(0).isDigit();
    };
    while (!stamped())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double elapsed = Milliseconds(clock);
    if (Log_Entry::IsFailed(log->RowTag(row).toString())) {
        std::fprintf(stderr, "the entry failed:\n%s\n", qPrintable(log->RowTag(row).toString()));
        std::exit(1);
    }
    return elapsed;
}

// A program with its arguments and standard input, timed from its start to its end.
double RunBaseline(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        std::exit(1);
    }
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double elapsed = Milliseconds(clock);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed\n", qPrintable(program));
        std::exit(1);
    }
    return elapsed;
}

void Report(const char *what, const QList<double> &ours, const char *baseline, const QList<double> &theirs)
{
    const double a = Median(ours), b = Median(theirs);
    std::printf("%-44s runner %8.1f ms   %-26s %8.1f ms   ratio %.3f (target <= 1.10)\n", what, a, baseline, b,
                a / b);
    const auto runs = [](const QList<double> &values) {
        QStringList texts;
        for (double value : values)
            texts.append(QString::number(value, 'f', 1));
        return texts.join(QStringLiteral(", "));
    };
    std::printf("    runs: runner %s; %s %s\n", qPrintable(runs(ours)), baseline, qPrintable(runs(theirs)));
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    Brastonwick_Application app(argc, argv);
    Alerts::SetTestMode(true);
    const QString fake = QStringLiteral(FAKE_TOOLS_DIR "/vmrun");
    app.Event_Open({fake});
    if (!app.My_BrastonwickShell) {
        std::fprintf(stderr, "no fake vmrun at %s\n", qPrintable(fake));
        return 1;
    }
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    ListBox *log = window->Log_Listbox;
    for (const char *name : {"FAKE_VMRUN_HOSTS", "FAKE_VMRUN_ARGS_FILE", "FAKE_VMRUN_EVENTS", "FAKE_VMRUN_HANG",
                             "FAKE_VMRUN_HANG_HOSTS", "FAKE_VMRUN_CRASH", "FAKE_VMRUN_EXIT", "FAKE_VMRUN_OUTPUT"})
        qunsetenv(name);
    QTemporaryDir folder;

    // Sequential: one line after the other.
    QStringList lines;
    for (int i = 0; i < SequentialLines; ++i)
        lines.append(Vmrun() + QStringLiteral(" -T ws start ") +
                     CommandLine::Quote(QStringLiteral("/vm/Machine %1/Machine %1.vmx").arg(i), false));
    const QString script = folder.filePath(QStringLiteral("lines.sh"));
    {
        QFile file(script);
        if (!file.open(QIODevice::WriteOnly))
            return 1;
        file.write(lines.join(QLatin1Char('\n')).toUtf8() + "\n");
    }
    qputenv("FAKE_VMRUN_SLEEP", "0.01");
    QList<double> sequential, shell;
    for (int run = 0; run < Runs; ++run) {
        sequential.append(RunEntry(log, lines, QString(), false));
        shell.append(RunBaseline(QStringLiteral("sh"), {script}));
    }

    // At once across hosts: each host's lines one after the other, the hosts side by side.
    QStringList hostLines, hostNames;
    for (int j = 0; j < LinesPerHost; ++j) {
        for (int h = 0; h < Hosts; ++h) {
            hostNames.append(QStringLiteral("esx%1").arg(h));
            hostLines.append(Vmrun() + QStringLiteral(" -T esx -h esx%1 -u root -p secret start ").arg(h) +
                             CommandLine::Quote(QStringLiteral("[ds] Machine %1-%2/m.vmx").arg(h).arg(j), false));
        }
    }
    const QByteArray input = hostLines.join(QChar(0)).toUtf8();
    qputenv("FAKE_VMRUN_SLEEP", "0.05");
    QList<double> simultaneous, xargs;
    for (int run = 0; run < Runs; ++run) {
        simultaneous.append(RunEntry(log, hostLines, hostNames.join(QLatin1Char('\n')), true));
        xargs.append(RunBaseline(QStringLiteral("xargs"), {"-0", "-P", QString::number(Hosts), "-n", "1", "sh", "-c"},
                                 input));
    }

    std::printf("Command runner on the fake vmrun (median of %d)\n", Runs);
    Report("200 lines, sequential (sleep 0.01)", sequential, "sh script", shell);
    Report("10 hosts x 20 lines, at once (sleep 0.05)", simultaneous, "xargs -0 -P 10 -n 1 sh -c", xargs);
    delete window;
    return 0;
}
