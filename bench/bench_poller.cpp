// Times one pass of the status poller over 1,000 rows on 10 hosts (the local host and 9 remote
// hosts, 100 rows each; half of each host's machines running, one in ten gone), from Run to the
// pause armed: the program's own processor time (the tools' time excluded), median of 5, beside
// a shell loop that runs the same 19 listings of the fake vmrun one after the other.

#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "execution/List_Shell.h"
#include "inventory/VM_Row.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int RemoteHosts = 9;
constexpr int RowsPerHost = 100;
constexpr int Passes = 5;

double CpuMilliseconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

bool Write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString HostName(int h) { return QStringLiteral("esx%1.example").arg(h); }

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    const QString hosts = home.Path() + QStringLiteral("/hosts");
    const QString machines = home.Path() + QStringLiteral("/machines");
    QDir().mkpath(hosts);
    qputenv("FAKE_VMRUN_HOSTS", hosts.toLocal8Bit());

    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    const QString vmrun = QStringLiteral(FAKE_TOOLS_DIR "/vmrun");
    app.Event_Open({vmrun});
    List_Shell *poller = app.My_ListShell;
    if (!poller) {
        std::fprintf(stderr, "the fake vmrun was not found at %s\n", qPrintable(vmrun));
        return 1;
    }

    auto *window = new Brastonwick_Window;
    ListBox *list = MachineList(window);
    list->DeleteAllRows();

    // The local host: 100 machines, 10 of whose files are gone, 50 running.
    QByteArray running = "Total running VMs: " + QByteArray::number(RowsPerHost / 2) + "\n";
    for (int i = 0; i < RowsPerHost; ++i) {
        VM_Row vm;
        vm.Path = machines + QStringLiteral("/vm%1/vm%1.vmx").arg(i);
        vm.Name = QStringLiteral("vm%1.vmx").arg(i);
        vm.DisplayName = QStringLiteral("vm%1").arg(i);
        vm.DisplayPath = QStringLiteral("~/machines/vm%1").arg(i);
        if (i % 10 != 9 && !Write(vm.Path, "displayName = \"x\"\n"))
            return 1;
        if (i % 2 == 0)
            running += vm.Path.toUtf8() + "\n";
        vm.Append(*list);
    }
    Write(hosts + QStringLiteral("/local.list.txt"), running);

    // Nine remote hosts: 100 rows each, 90 of them registered, 50 running.
    for (int h = 1; h <= RemoteHosts; ++h) {
        const QString host = HostName(h);
        app.Host_Dictionary.SetValue(host, QStringList{QStringLiteral("-T esx"), QStringLiteral("-h ") + host,
                                                       QStringLiteral("-u root"), QStringLiteral("-p \"pw\"")}
                                               .join(QChar(31)));
        QByteArray registered = "Total registered VMs: " + QByteArray::number(RowsPerHost - RowsPerHost / 10) + "\n";
        QByteArray up = "Total running VMs: " + QByteArray::number(RowsPerHost / 2) + "\n";
        for (int i = 0; i < RowsPerHost; ++i) {
            const QString line = QStringLiteral("[datastore%1] folder %2/machine %2.vmx").arg(h).arg(i);
            VM_Row vm;
            vm.Host = host;
            vm.Path = line;
            vm.Name = QStringLiteral("machine %1.vmx").arg(i);
            vm.DisplayName = QStringLiteral("machine %1").arg(i);
            vm.DisplayPath = QStringLiteral("[datastore%1] folder %2").arg(h).arg(i);
            vm.Append(*list);
            if (i % 10 != 9)
                registered += line.toUtf8() + "\n";
            if (i % 2 == 0)
                up += line.toUtf8() + "\n";
        }
        Write(hosts + QLatin1Char('/') + host + QStringLiteral(".listregisteredvm.txt"), registered);
        Write(hosts + QLatin1Char('/') + host + QStringLiteral(".list.txt"), up);
    }
    std::printf("inventory: %d rows on %d hosts\n", list->ListCount(), RemoteHosts + 1);

    QList<double> cpu, wall, marksSet;
    for (int pass = 0; pass < Passes; ++pass) {
        // Every pass starts from rows without marks, so that each one sets them all.
        for (int row = 0; row < list->ListCount(); ++row) {
            VM_Row vm = VM_Row::Read(*list, row);
            vm.Running = vm.NotFound = false;
            vm.WriteMarks(*list, row);
        }
        QElapsedTimer clock;
        clock.start();
        const double before = CpuMilliseconds(RUSAGE_SELF);
        poller->Run();
        while (!poller->IsPausing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        cpu << CpuMilliseconds(RUSAGE_SELF) - before;
        wall << clock.nsecsElapsed() / 1e6;
        poller->Stop();

        int running = 0, missing = 0;
        for (int row = 0; row < list->ListCount(); ++row) {
            const VM_Row vm = VM_Row::Read(*list, row);
            running += vm.Running;
            missing += vm.NotFound;
        }
        marksSet << running + missing;
        if (running != 500 || missing != 100) {
            std::fprintf(stderr, "pass %d: %d running and %d missing marks, expected 500 and 100\n", pass, running,
                         missing);
            return 1;
        }
    }

    // The baseline: the same 19 listings from a shell loop, one after the other.
    QString script = QStringLiteral("\"$0\" list >/dev/null\n");
    for (int h = 1; h <= RemoteHosts; ++h)
        for (const char *command : {"list", "listregisteredvm"})
            script += QStringLiteral("\"$0\" -T esx -h %1 -u root -p pw %2 >/dev/null\n").arg(HostName(h), command);
    QList<double> shell;
    for (int run = 0; run < Passes; ++run) {
        QElapsedTimer clock;
        clock.start();
        QProcess loop;
        loop.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, vmrun});
        loop.waitForFinished(60000);
        shell << clock.nsecsElapsed() / 1e6;
    }

    const double passCpu = Median(cpu);
    const double passWall = Median(wall);
    const double loopWall = Median(shell);
    std::printf("one pass (19 listings, 600 marks set): %.1f ms processor time of the program itself "
                "(median of %d; target < 50 ms), %.1f ms wall\n",
                passCpu, Passes, passWall);
    std::printf("baseline, the same listings from a shell loop: %.1f ms wall\n", loopWall);
    // The program's own processor time has its own target; the pass is set beside the shell
    // loop by wall time only.
    const double ratio = passWall / loopWall;
    const bool cpuMet = passCpu < 50.0;
    const bool ratioMet = ratio <= 1.5;
    std::printf("ratio: pass wall / shell loop wall = %.2f (target <= 1.5)\n", ratio);
    std::printf("%s\n", cpuMet && ratioMet ? "targets met" : "TARGET MISSED");

    delete window;
    return cpuMet && ratioMet ? 0 : 1;
}
