// Times Build through the main window: Start for 1,000 selected machines (half of them on 10
// remote hosts) and Create Disk for 1,000 local machines, each from the Build call until the new
// entry shows in the result window, its sheet answered at once. The baseline is a shell loop
// printing as many lines of the same length, measured in the same run.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "commands/Command_Catalogue.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"
#include "platform/Sheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int Machines = 1000;
constexpr int Hosts = 10;
const QChar US = QChar(31);

using BenchClock::Milliseconds;
using BenchClock::ShellBaseline;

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
    const int before = window->Log_Listbox->ListCount();
    QElapsedTimer clock;
    clock.start();
    window->Build();
    const double elapsed = Milliseconds(clock);
    if (window->Log_Listbox->ListCount() != before + 1) {
        std::fprintf(stderr, "the build recorded nothing: %s\n", qPrintable(Alerts::TakeTexts().join('\n')));
        std::exit(1);
    }
    return elapsed;
}

void Report(const char *what, double ms, const QString &commandText, double baseline)
{
    std::printf("%s: %.2f ms (%lld lines, %lld characters); shell loop printing as many lines: %.2f ms; "
                "ratio %.3f\n",
                what, ms, static_cast<long long>(commandText.count(US) + 1),
                static_cast<long long>(commandText.size()), baseline, baseline > 0 ? ms / baseline : 0.0);
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    Brastonwick_Application app(argc, argv);
    Alerts::SetTestMode(true);
    App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
    App()->VMsPath_String = QStringLiteral("/home/user/Virtual Machines");
    for (int h = 0; h < Hosts; ++h) {
        const QString host = QStringLiteral("esx%1.example.com").arg(h);
        App()->Host_Dictionary.SetValue(host, QStringList{"-T esx", "-h " + host, "-P 902", "-u root",
                                                          "-p " + CommandLine::Quote(QStringLiteral("secret %1").arg(h), true)}
                                                  .join(US));
    }
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    window->vDiskManager_String = CommandLine::Quote(QStringLiteral(FAKE_TOOLS_DIR "/vmware-vdiskmanager"), false);
    window->show();

    AddMachines(window->VM_Listbox, true);
    SelectCommand(window->Command_Listbox, QStringLiteral("Start"));
    const double start = TimedBuild(window);
    const QString startText =
        window->Log_Listbox->CellTag(window->Log_Listbox->ListCount() - 1, Log_Entry::CommandColumn).toString();

    AddMachines(window->VM_Listbox, false);
    SelectCommand(window->Command_Listbox, QStringLiteral("Create Disk"));
    const double create = TimedBuild(window);
    const QString createText =
        window->Log_Listbox->CellTag(window->Log_Listbox->ListCount() - 1, Log_Entry::CommandColumn).toString();

    const auto average = [](const QString &text) { return int(text.size() / (text.count(US) + 1)); };
    Report("Build Start for 1,000 machines (500 on 10 hosts)", start, startText,
           ShellBaseline(Machines, average(startText)));
    Report("Build Create Disk for 1,000 machines", create, createText, ShellBaseline(Machines, average(createText)));
    window->close();
    return 0;
}
