// Times Build through the main window: Start for 1,000 selected machines (half of them on 10
// remote hosts) and Create Disk for 1,000 local machines, each from the Build call until the new
// entry shows in the result window, its sheet answered at once. The baseline, measured in the
// same run, is what a user would otherwise do: a bash loop that reads the same machines and
// quotes each path (and password) into the same command line with printf %q.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "commands/Command_Catalogue.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"
#include "platform/Sheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Machines = 1000;
constexpr int Hosts = 10;
const QChar US = QChar(31);

// At most this many times the shell loop's time.
constexpr double Target = 4.0;
// Each figure is the median of this many runs, the program's and the shell's alike.
constexpr int Runs = 3;

double Median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

using BenchClock::Milliseconds;
using BenchClock::ShellMachine;

// The machines as the shell loop reads them: the host's options as typed once, the password,
// the path and the display name.
QList<ShellMachine> ShellMachines(const ListBox *list, const QHash<QString, QString> &hostOptions)
{
    QList<ShellMachine> machines;
    for (int row = 0; row < list->ListCount(); ++row) {
        const VM_Row vm = VM_Row::Read(*list, row);
        machines.append({hostOptions.value(vm.Host), QStringLiteral("pw %1").arg(row), vm.Path, vm.DisplayName});
    }
    return machines;
}

void AddMachines(ListBox *list, bool remoteHalf)
{
    list->DeleteAllRows();
    for (int i = 0; i < Machines; ++i) {
        VM_Row vm;
        vm.DisplayName = QStringLiteral("Machine %1").arg(i);
        vm.DisplayPath = QStringLiteral("~/Virtual Machines");
        vm.Name = vm.DisplayName + QStringLiteral(".vmx");
        const bool remote = remoteHalf && i % 2;
        vm.Host = remote ? QStringLiteral("esx%1.example.com").arg(i % Hosts) : QString();
        vm.Path = remote ? QStringLiteral("[datastore1] ") + vm.DisplayName + QLatin1Char('/') + vm.Name
                         : QStringLiteral("/home/user/Virtual Machines/") + vm.DisplayName + QLatin1Char('/') + vm.Name;
        vm.EncryptionOption = QStringLiteral("-vp ") + CommandLine::Quote(QStringLiteral("pw %1").arg(i), true);
        vm.HasCredentials = true;
        vm.Append(*list);
    }
    for (int i = 0; i < Machines; ++i)
        list->SetSelected(i, true);
}

void SelectCommand(ListBox *list, const QString &caption)
{
    const Command_Catalogue::Command *command = Command_Catalogue::Find(caption);
    const QString group = Command_Catalogue::GroupCaption(command->CommandGroup);
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->RowIsFolder(row) && list->Cell(row, 0) == group) {
            list->SetExpanded(row, true);
            for (int child = row + 1; child < list->ListCount(); ++child)
                if (list->Cell(child, 0) == caption) {
                    list->SetListIndex(child);
                    return;
                }
        }
    }
    std::fprintf(stderr, "no command %s\n", qPrintable(caption));
    std::exit(1);
}

// One build, its sheet confirmed as soon as it shows; the time until Build returns.
double TimedBuild(Brastonwick_Window *window)
{
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&answer] {
        if (auto *sheet = qobject_cast<Sheet *>(QApplication::activeModalWidget())) {
            answer.stop();
            sheet->My_PushButton[0]->click();
        }
    });
    answer.start(0);
    const int before = LogList(window)->ListCount();
    QElapsedTimer clock;
    clock.start();
    window->Build();
    const double elapsed = Milliseconds(clock);
    if (LogList(window)->ListCount() != before + 1) {
        std::fprintf(stderr, "the build recorded nothing: %s\n", qPrintable(Alerts::TakeTexts().join('\n')));
        std::exit(1);
    }
    return elapsed;
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
    App()->VMsPath_String = QStringLiteral("/home/user/Virtual Machines");
    QHash<QString, QString> hostOptions;
    for (int h = 0; h < Hosts; ++h) {
        const QString host = QStringLiteral("esx%1.example.com").arg(h);
        const QStringList options{"-T esx", "-h " + host, "-P 902", "-u root",
                                  "-p " + CommandLine::Quote(QStringLiteral("secret %1").arg(h), true)};
        App()->Host_Dictionary.SetValue(host, options.join(US));
        hostOptions.insert(host, options.join(QLatin1Char(' ')));
    }
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    window->vDiskManager_String = CommandLine::Quote(QStringLiteral(FAKE_TOOLS_DIR "/vmware-vdiskmanager"), false);
    window->show();

    const QString vmrun = QStringLiteral(FAKE_TOOLS_DIR "/vmrun");
    const QString vdiskmanager = QStringLiteral(FAKE_TOOLS_DIR "/vmware-vdiskmanager");
    AddMachines(MachineList(window), true);
    const QList<ShellMachine> startMachines = ShellMachines(MachineList(window), hostOptions);
    SelectCommand(CatalogueList(window), QStringLiteral("Start"));
    QList<double> runs;
    for (int run = 0; run < Runs; ++run)
        runs.append(TimedBuild(window));
    const double firstStart = runs.first();
    const double start = Median(runs);
    const QString startText =
        LogList(window)->CellTag(LogList(window)->ListCount() - 1, Log_Entry::CommandColumn).toString();

    AddMachines(MachineList(window), false);
    const QList<ShellMachine> diskMachines = ShellMachines(MachineList(window), hostOptions);
    SelectCommand(CatalogueList(window), QStringLiteral("Create Disk"));
    runs.clear();
    for (int run = 0; run < Runs; ++run)
        runs.append(TimedBuild(window));
    const double firstCreate = runs.first();
    const double create = Median(runs);
    const QString createText =
        LogList(window)->CellTag(LogList(window)->ListCount() - 1, Log_Entry::CommandColumn).toString();

    // The same lines from the shell: Start with the host's options and the password, Create Disk
    // with the new disk beside each configuration file.
    int startLines = 0, diskLines = 0;
    QList<double> startRuns, diskRuns;
    for (int run = 0; run < Runs; ++run) {
        startRuns.append(BenchClock::QuotingLoop(startMachines, vmrun, QStringLiteral("%q%s -vp %q start %q"),
                                                              QStringLiteral("\"$tool\" \"$opts\" \"$pw\" \"$path\""),
                                                              &startLines));
        diskRuns.append(BenchClock::QuotingLoop(diskMachines, vdiskmanager,
                                                            QStringLiteral("%q -c -a lsilogic -s 8GB -t 0 %q"),
                                                            QStringLiteral("\"$tool\" \"${path%/*}/New $name.vmdk\""),
                                                            &diskLines));
    }
    const double startShell = Median(startRuns);
    const double diskShell = Median(diskRuns);
    const auto lines = [](const QString &text) { return int(text.count(US) + 1); };
    if (lines(startText) != Machines || lines(createText) != Machines || startLines != Machines ||
        diskLines != Machines) {
        std::fprintf(stderr, "a build or a shell loop made another count of lines\n");
        return 1;
    }
    std::printf("medians of %d runs; the first build of each took %.2f ms and %.2f ms\n", Runs, firstStart,
                firstCreate);
    bool met = BenchClock::Report("Build Start for 1,000 machines (500 on 10 hosts) beside the bash loop", start,
                                  startShell, Target);
    met = BenchClock::Report("Build Create Disk for 1,000 machines beside the bash loop", create, diskShell, Target) &&
          met;
    window->close();
    return met ? 0 : 1;
}
