// Times the configuration save at quit and the reading of each saved table, on a configuration
// of 1,000 virtual machine rows and 10,000 log entries with 2 KB result texts: the raw reads of
// each table, then the program's own readers restoring the lists (the log as the program's start
// restores it: set up when the list opens, filled when the window is shown) and the result
// window's frame. Each restore stands beside the sqlcipher command-line tool reading the same
// tables whole from the same file, with the ratio and its target.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "execution/Runner_Set.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int VMRows = 1000;
constexpr int LogRows = 10000;
constexpr int Hosts = 20;
constexpr int ResultBytes = 2048;

volatile qsizetype sink = 0; // keeps the reads from being optimised away

using BenchClock::Milliseconds;

// A restore, which also fills the lists, takes at most 2.5 times the sqlcipher tool's reading of
// the same rows.
constexpr double Target = 2.5;

double Sqlcipher(const QByteArray &query)
{
    return BenchClock::SqlcipherQuery(Configuration_Database::FilePath(), Configuration_Database::Key(), query);
}

const QByteArray ReadHostAndVM = "Select * From Host; Select * From VM Order By Row;";
const QByteArray ReadLog = "Select * From Log Order By Row;";

void Fill(Brastonwick_Window *window)
{
    const QChar rs(30), us(31);
    for (int h = 0; h < Hosts; ++h)
        App()->Host_Dictionary.SetValue(QStringLiteral("esx%1.example").arg(h),
                                        QStringList{"-T", "esx", "-h", QStringLiteral("https://esx%1.example/sdk").arg(h),
                                                    "-u", "root", "-p", "it's secret"}.join(us));
    ListBox *vms = MachineList(window);
    for (int i = 0; i < VMRows; ++i) {
        const QString name = QStringLiteral("Machine %1").arg(i);
        const QString folder = QStringLiteral("/home/user/Virtual Machines/%1").arg(name);
        const int row = vms->AddRow({QString(), name, folder, i % 3 ? QString() : QStringLiteral("esx%1.example").arg(i % Hosts)});
        vms->SetCellTag(row, 1, name + QStringLiteral(".vmx"));
        vms->SetCellTag(row, 2, folder + QLatin1Char('/') + name + QStringLiteral(".vmx"));
        vms->SetRowTag(row, QStringLiteral("-vp 'pw%1'").arg(i) + rs + QStringLiteral("-gu user -gp 'pw'"));
    }
    ListBox *log = LogList(window);
    const QString line = QStringLiteral("Output line of a command, with some text to fill it.\n");
    const QString result = line.repeated(ResultBytes / line.size() + 1).left(ResultBytes);
    for (int i = 0; i < LogRows; ++i) {
        const int row = log->AddRow({QStringLiteral("2024-01-02 03:04:05"), QStringLiteral("2024-01-02 03:04:06"),
                                     QStringLiteral("2024-01-02 03:04:09"), QStringLiteral("Start"),
                                     i % 2 ? QStringLiteral("...") : QStringLiteral("Machine 1"),
                                     i % 2 ? QStringLiteral("...") : QStringLiteral("/home/user/Virtual Machines"),
                                     QString()});
        log->SetCellTag(row, 0, i);
        log->SetCellTag(row, 3, QStringLiteral("vmrun -T ws start '/home/user/a.vmx'") + us +
                                    QStringLiteral("vmrun -T ws start '/home/user/b.vmx'"));
        if (i % 2) {
            log->SetCellHelpTag(row, 4, QStringLiteral("Machine 1\nMachine 2"));
            log->SetCellHelpTag(row, 5, QStringLiteral("/home/user/a\n/home/user/b"));
        }
        log->SetRowTag(row, result);
    }
}

// Reads a table as its reader does: every row, every column by name.
double Read(const QString &query, const QList<const char *> &texts, const QList<const char *> &integers,
            int *rows)
{
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<Database> db = Configuration_Database::OpenForReading();
    if (!db) {
        std::fprintf(stderr, "cannot open the saved file\n");
        std::exit(1);
    }
    qsizetype characters = 0;
    *rows = 0;
    db->Select(query, [&](const DatabaseRow &row) {
        for (const char *column : texts)
            characters += row.Text(column).size();
        for (const char *column : integers)
            characters += row.Integer(column) >= 0 ? 1 : 0;
        ++*rows;
    });
    db->Close();
    sink = sink + characters;
    return Milliseconds(clock);
}

} // namespace

int main(int argc, char **argv)
{
    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    setenv("BRASTONWICK_DB_KEY", "", 1);

    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    app.Event_Open({});
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    Fill(window);

    std::printf("configuration: %d hosts, %d virtual machine rows, %d log entries with %d-byte results\n",
                Hosts, VMRows, LogRows, ResultBytes);
    for (const char *which : {"save (new file)", "save (replacing the file)"}) {
        QElapsedTimer clock;
        clock.start();
        App()->SaveConfiguration();
        std::printf("%-34s %9.1f ms\n", which, Milliseconds(clock));
        const QStringList alerts = Alerts::TakeTexts();
        if (!alerts.isEmpty()) {
            std::fprintf(stderr, "the save failed: %s\n", qPrintable(alerts.join(QLatin1Char(' '))));
            return 1;
        }
    }
    std::printf("%-34s %9.1f MB\n", "file size",
                QFileInfo(Configuration_Database::FilePath()).size() / 1e6);

    int rows = 0;
    double ms = Read(QStringLiteral("Select * From Host"), {"Host", "Connection"}, {}, &rows);
    std::printf("%-34s %9.1f ms (%d rows)\n", "read Host", ms, rows);
    ms = Read(QStringLiteral("Select * From VM Order By Row"),
              {"Host", "Path", "Name", "DisplayPath", "DisplayName", "EncryptionPassword", "GuestLogin"},
              {"Row"}, &rows);
    std::printf("%-34s %9.1f ms (%d rows)\n", "read VM", ms, rows);
    ms = Read(QStringLiteral("Select * From Log Order By Row"),
              {"Built", "Executed", "Completed", "Command", "VM", "Path", "Host", "Result"}, {"Row"}, &rows);
    std::printf("%-34s %9.1f ms (%d rows)\n", "read Log", ms, rows);
    for (const char *name : {"Brastonwick", "Result"}) {
        ms = Read(QStringLiteral("Select * From Window Where Name = '%1'").arg(QLatin1String(name)), {"Name"},
                  {"Left", "Top", "Width", "Height"}, &rows);
        std::printf("read Window '%-21s %9.1f ms (%d rows)\n", (QByteArray(name) + "'").constData(), ms, rows);
    }

    // The program's own readers: the lists of a new main window restore themselves, each over
    // its own connection, and the result window reads its frame when it is made.
    delete Result_Window::Existing();
    delete window;
    App()->Host_Dictionary.Clear();
    const double vmShell = Sqlcipher(ReadHostAndVM);
    const double logShell = Sqlcipher(ReadLog);
    const double bothShell = Sqlcipher(ReadHostAndVM + ' ' + ReadLog);
    // Each restore reads the file, as a new run of the program does, not what this run's save
    // kept of it.
    Configuration_Database::ForgetSaved();
    QElapsedTimer clock;
    clock.start();
    window = Brastonwick_Window::Instance();
    const double both = Milliseconds(clock);
    const auto restored = [](const char *what, int count, int wanted) {
        if (count != wanted) {
            std::fprintf(stderr, "%s: %d rows restored, %d saved\n", what, count, wanted);
            std::exit(1);
        }
    };
    restored("virtual machine list", MachineList(window)->ListCount(), VMRows);
    restored("log list", LogList(window)->ListCount(), LogRows);

    MachineList(window)->DeleteAllRows();
    App()->Host_Dictionary.Clear();
    Configuration_Database::ForgetSaved();
    clock.start();
    window->VM_Listbox_Open();
    const double vms = Milliseconds(clock);
    restored("virtual machine list", MachineList(window)->ListCount(), VMRows);
    restored("hosts", App()->Host_Dictionary.Count(), Hosts);

    // The log is restored once the list is open and the window shows, as at the program's start.
    LogList(window)->DeleteAllRows();
    Configuration_Database::ForgetSaved();
    clock.start();
    window->Log_Listbox_Open();
    window->FinishLogRestore();
    const double logs = Milliseconds(clock);
    restored("log list", LogList(window)->ListCount(), LogRows);

    bool met = BenchClock::Report("new main window (both lists) beside sqlcipher reading them", both, bothShell, Target);
    met = BenchClock::Report("restore virtual machine list beside sqlcipher reading Host and VM", vms, vmShell,
                             Target) && met;
    met = BenchClock::Report("restore log list beside sqlcipher reading Log", logs, logShell, Target) && met;

    clock.start();
    Result_Window::Instance();
    std::printf("%-34s %9.1f ms\n", "new result window (its frame)", Milliseconds(clock));
    if (!Alerts::TakeTexts().isEmpty()) {
        std::fprintf(stderr, "a reader reported a problem\n");
        return 1;
    }
    return met ? 0 : 1;
}
