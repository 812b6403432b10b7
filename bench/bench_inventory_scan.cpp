// Times the inventory's scan and add of a folder tree of 1,000 and of 10,000 virtual machines
// (two folders per machine, with disks, logs and other files beside each configuration file),
// next to a baseline measured in the same run on the same tree: `find` listing the
// configuration files and `awk` reading each one's displayname line.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

// Scan and add within twice the time of find + awk on the same tree, and linear: the cost per
// machine at 10,000 within 1.5 times that at 1,000.
constexpr double RatioTarget = 2.0;
constexpr double LinearTarget = 1.5;

using BenchClock::Milliseconds;

bool Write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// Machines in groups of 100 folders; every other folder holds one machine.
bool MakeTree(const QString &root, int machines)
{
    const QByteArray filler = QByteArray("ethernet0.present = \"TRUE\"\n").repeated(40);
    for (int m = 0; m < machines; ++m) {
        const QString group = root + QStringLiteral("/Group %1").arg(m / 50);
        const QString empty = group + QStringLiteral("/Folder %1").arg(2 * (m % 50));
        const QString folder = group + QStringLiteral("/Folder %1").arg(2 * (m % 50) + 1);
        if (!QDir().mkpath(empty) || !QDir().mkpath(folder))
            return false;
        const QString name = QStringLiteral("Machine %1").arg(m);
        const QByteArray vmx = ".encoding = \"UTF-8\"\nconfig.version = \"8\"\nvirtualHW.version = \"19\"\n"
                               "displayName = \"" + name.toUtf8() + " Server\"\nguestOS = \"ubuntu-64\"\n" + filler;
        if (!Write(folder + QLatin1Char('/') + name + QStringLiteral(".vmx"), vmx) ||
            !Write(folder + QLatin1Char('/') + name + QStringLiteral(".vmdk"), "# Disk DescriptorFile\n") ||
            !Write(folder + QLatin1Char('/') + name + QStringLiteral(".nvram"), "x") ||
            !Write(folder + QStringLiteral("/vmware.log"), "log\n"))
            return false;
    }
    return true;
}

// find + awk over the tree; answers the milliseconds, -1 when the tools failed.
double Baseline(const QString &root, int machines)
{
    const QString script = QStringLiteral(
        "find \"$1\" -type d -iname '*.vmwarevm' -prune -o -type f \\( -iname '*.vmx' -o -iname '*.vmtm' \\) "
        "-print0 | xargs -0 awk 'tolower($0) ~ /^displayname[ \\t]*=/ {n++; nextfile} END {print n}' | awk '{s += $1} END {print s}'");
    QProcess shell;
    QElapsedTimer clock;
    clock.start();
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral("sh"), root});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        return -1;
    const double ms = Milliseconds(clock);
    return shell.readAllStandardOutput().trimmed().toInt() == machines ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    app.Event_Open({});
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    ListBox *list = MachineList(window);

    std::printf("%-34s %10s %10s %8s\n", "scan and add into an empty list", "Brastonwick", "find+awk", "ratio");
    double perMachine[2] = {0, 0};
    int index = 0;
    bool met = true;
    for (const int machines : {1000, 10000}) {
        const QString root = home.Path() + QStringLiteral("/tree%1").arg(machines);
        if (!MakeTree(root, machines)) {
            std::fprintf(stderr, "cannot build the tree under %s\n", qPrintable(root));
            return 1;
        }
        // The page cache warm for both sides: each walks the tree once before it is timed.
        Baseline(root, machines);
        window->AddVMs(root, true);
        list->DeleteAllRows();

        double best = 1e300, baseline = 1e300;
        for (int round = 0; round < 3; ++round) {
            QElapsedTimer clock;
            clock.start();
            window->AddVMs(root, true);
            best = std::min(best, Milliseconds(clock));
            if (list->ListCount() != machines) {
                std::fprintf(stderr, "%d rows added, %d machines\n", list->ListCount(), machines);
                return 1;
            }
            list->DeleteAllRows();
            const double b = Baseline(root, machines);
            if (b < 0) {
                std::fprintf(stderr, "the find + awk baseline failed\n");
                return 1;
            }
            baseline = std::min(baseline, b);
        }
        const bool sizeMet = best <= RatioTarget * baseline;
        met = met && sizeMet;
        std::printf("%-34s %8.0f ms %7.0f ms %7.2fx (target at most %.1fx: %s)\n",
                    qPrintable(QStringLiteral("%1 machines").arg(machines)), best, baseline, best / baseline,
                    RatioTarget, sizeMet ? "met" : "MISSED");
        perMachine[index++] = best / machines;
    }
    const bool linear = perMachine[1] <= LinearTarget * perMachine[0];
    met = met && linear;
    std::printf("%-34s %7.3f ms %-10s %7.2fx (1.00: linear; target at most %.1fx: %s)\n",
                "per machine, 10,000 against 1,000", perMachine[1], "", perMachine[1] / perMachine[0], LinearTarget,
                linear ? "met" : "MISSED");

    // A rescan of a listed tree adds nothing and stays as fast.
    const QString root = home.Path() + QStringLiteral("/tree10000");
    window->AddVMs(root, true);
    QElapsedTimer clock;
    clock.start();
    window->AddVMs(root, true);
    std::printf("%-34s %8.0f ms (%d rows, none added)\n", "rescan of the listed 10,000", Milliseconds(clock),
                list->ListCount());
    delete window;
    return met ? 0 : 1;
}
