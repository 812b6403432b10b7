// Times the command runner as users execute: the entry shown in the result window while it
// executes. A compiled stand-in for vmrun, printing one line and exiting, runs 200 lines with a
// 10 ms sleep, and 200 and 1,000 lines that end at once, each beside sh running a script of the
// same lines with the same stand-in in the same run; then 10 hosts of 20 lines each at once (with
// a 50 ms sleep) and 10 hosts of 100 lines each at once (without), beside 10 sh scripts side by
// side. Each figure is the median of 3 runs, from Run until the entry's end time is in its
// Completed cell and the result window shows its whole text.

#include "BenchEntry.h"
#include "platform/CommandLine.h"

#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 3;
constexpr int Hosts = 10;

using BenchEntry::Median;

QString Vmrun() { return App()->vmRun_String; }

QStringList Lines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(Vmrun() + QStringLiteral(" -T ws start ") +
                     CommandLine::Quote(QStringLiteral("/vm/Machine %1/Machine %1.vmx").arg(i), false));
    return lines;
}

struct Figure {
    QList<double> Runner, Shell;
    double Ratio() const { return Median(Runner) / Median(Shell); }
};

// The entry and the script of the same lines, taken in turns.
Figure Measure(Brastonwick_Window *window, const QStringList &lines, const QString &script)
{
    Figure figure;
    for (int run = 0; run < Runs; ++run) {
        const int row = BenchEntry::AddShown(window, lines);
        figure.Runner.append(BenchEntry::Execute(window, row, lines));
        figure.Shell.append(BenchEntry::RunScripts({script}));
    }
    return figure;
}

bool Report(const char *what, const Figure &figure, const char *baseline, double target)
{
    const double ratio = figure.Ratio();
    const bool met = ratio <= target;
    std::printf("%-44s runner %8.1f ms   %-16s %8.1f ms   ratio %.3f (target <= %.2f)%s\n", what,
                Median(figure.Runner), baseline, Median(figure.Shell), ratio, target, met ? "" : "   MISSED");
    std::printf("    runs: runner %s; %s %s\n", qPrintable(BenchEntry::Runs(figure.Runner)), baseline,
                qPrintable(BenchEntry::Runs(figure.Shell)));
    std::fflush(stdout);
    return met;
}

// The lines of each host of the last AtOnce, for the bare process loop.
QList<QStringList> HostLines;

// The floor of what one thread can do with Qt's processes: each host's lines started one after
// the other by a bare QProcess, the hosts side by side, with no runner, log or window; timed
// from the first start until the last line ended.
double BareProcesses(const QList<QStringList> &perHost)
{
    QEventLoop loop;
    QElapsedTimer clock;
    int running = int(perHost.size());
    QList<QProcess *> processes;
    QList<qsizetype> next(perHost.size(), 0);
    bool ok = true;
    const auto start = [&](int h) {
        const QStringList words = CommandLine::Split(perHost.at(h).at(next[h]++)).value();
        processes.at(h)->start(words.first(), words.mid(1));
    };
    for (qsizetype h = 0; h < perHost.size(); ++h) {
        auto *process = new QProcess;
        process->setStandardInputFile(QProcess::nullDevice());
        process->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(process, &QProcess::finished, &loop, [&, h, process](int code, QProcess::ExitStatus status) {
            process->readAll();
            ok = ok && code == 0 && status == QProcess::NormalExit;
            if (next[h] < perHost.at(h).size())
                start(int(h));
            else if (--running == 0)
                loop.quit();
        });
        processes.append(process);
    }
    clock.start();
    for (int h = 0; h < int(perHost.size()); ++h)
        start(h);
    loop.exec();
    const double elapsed = BenchClock::Milliseconds(clock);
    qDeleteAll(processes);
    if (!ok) {
        std::fprintf(stderr, "a bare process line failed\n");
        std::exit(1);
    }
    return elapsed;
}

} // namespace

// Each host's lines one after the other, the hosts side by side, beside 10 sh scripts side by
// side.
Figure AtOnce(Brastonwick_Window *window, const QTemporaryDir &folder, int linesPerHost)
{
    QStringList hostLines, hostNames;
    QList<QStringList> perHost(Hosts);
    for (int j = 0; j < linesPerHost; ++j) {
        for (int h = 0; h < Hosts; ++h) {
            hostNames.append(QStringLiteral("esx%1").arg(h));
            const QString line = Vmrun() + QStringLiteral(" -T esx -h esx%1 -u root -p secret start ").arg(h) +
                                 CommandLine::Quote(QStringLiteral("[ds] Machine %1-%2/m.vmx").arg(h).arg(j), false);
            hostLines.append(line);
            perHost[h].append(line);
        }
    }
    QStringList hostScripts;
    HostLines = perHost;
    for (int h = 0; h < Hosts; ++h)
        hostScripts.append(BenchEntry::Script(folder.filePath(QStringLiteral("host%1-%2.sh").arg(h).arg(linesPerHost)),
                                              perHost.at(h)));
    const QStringList parts = Execution_Queue::Parts(hostLines, hostNames.join(QLatin1Char('\n')), true);
    Figure hosts;
    for (int run = 0; run < Runs; ++run) {
        const int row = BenchEntry::AddShown(window, hostLines);
        hosts.Runner.append(BenchEntry::Execute(window, row, parts));
        hosts.Shell.append(BenchEntry::RunScripts(hostScripts));
    }
    return hosts;
}

int main(int argc, char **argv)
{
    BenchEntry::Program program(argc, argv, BenchEntry::LineVmrun());
    Brastonwick_Window *window = program.Window;
    QTemporaryDir folder;

    const QStringList few = Lines(200), many = Lines(1000);
    const QString fewScript = BenchEntry::Script(folder.filePath(QStringLiteral("200.sh")), few);
    const QString manyScript = BenchEntry::Script(folder.filePath(QStringLiteral("1000.sh")), many);

    std::printf("Command runner on the fake vmrun, the result window showing the entry (median of %d)\n", Runs);
    std::fflush(stdout);
    qputenv("FAKE_VMRUN_SLEEP", "0.01");
    bool met = Report("200 lines, sequential (sleep 0.01)", Measure(window, few, fewScript), "sh script", 1.10);
    qunsetenv("FAKE_VMRUN_SLEEP");
    const Figure manyQuick = Measure(window, many, manyScript);
    met = Report("1,000 lines, sequential (no sleep)", manyQuick, "sh script", 1.5) && met;
    const Figure quick = Measure(window, few, fewScript);
    Report("200 lines, sequential (no sleep)", quick, "sh script", 1.5);
    const double perFew = Median(quick.Runner) / 200, perMany = Median(manyQuick.Runner) / 1000;
    const double growth = perMany / perFew;
    const bool linear = growth <= 1.2;
    std::printf("%-44s %.3f ms a line at 1,000 lines   %.3f ms a line at 200 lines   ratio %.3f (target <= 1.20)%s\n",
                "cost per line", perMany, perFew, growth, linear ? "" : "   MISSED");
    met = linear && met;

    // At once across hosts: each host's lines one after the other, the hosts side by side.
    qputenv("FAKE_VMRUN_SLEEP", "0.05");
    met = Report("10 hosts x 20 lines, at once (sleep 0.05)", AtOnce(window, folder, 20), "10 sh side by side", 1.10) &&
          met;
    qunsetenv("FAKE_VMRUN_SLEEP");
    const Figure hundred = AtOnce(window, folder, 100);
    met = Report("10 hosts x 100 lines, at once (no sleep)", hundred, "10 sh side by side", 1.25) && met;
    // Where that target stands against what Qt's processes allow on one thread (no target).
    QList<double> bare;
    for (int run = 0; run < Runs; ++run)
        bare.append(BareProcesses(HostLines));
    std::printf("%-44s bare     %8.1f ms   ratio to sh %.3f; the runner %.3f of it (no target)\n",
                "the same lines, bare QProcess, 10 at once", Median(bare), Median(bare) / Median(hundred.Shell),
                Median(hundred.Runner) / Median(bare));
    std::printf("    runs: bare %s\n", qPrintable(BenchEntry::Runs(bare)));
    return met ? 0 : 1;
}
