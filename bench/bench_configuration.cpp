// Times the configuration save at quit and the reading of each saved table, on a configuration
// of 1,000 virtual machine rows and 10,000 log entries with 2 KB result texts: the raw reads of
// each table, then the program's own readers restoring the lists and the result window's frame.

#include "BenchClock.h"
#include "TemporaryHome.h"
#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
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

void Fill(Brastonwick_Window *window)
{
    const QChar rs(30), us(31);
    for (int h = 0; h < Hosts; ++h)
        App()->Host_Dictionary.SetValue(QStringLiteral("esx%1.example").arg(h),
                                        QStringList{"-T", "esx", "-h", QStringLiteral("https://esx%1.example/sdk").arg(h),
                                                    "-u", "root", "-p", "it's secret"}.join(us));
    ListBox *vms = window->VM_Listbox;
    for (int i = 0; i < VMRows; ++i) {
        const QString name = QStringLiteral("Machine %1").arg(i);
        const QString folder = QStringLiteral("/home/user/Virtual Machines/%1").arg(name);
        const int row = vms->AddRow({QString(), name, folder, i % 3 ? QString() : QStringLiteral("esx%1.example").arg(i % Hosts)});
        vms->SetCellTag(row, 1, name + QStringLiteral(".vmx"));
        vms->SetCellTag(row, 2, folder + QLatin1Char('/') + name + QStringLiteral(".vmx"));
        vms->SetRowTag(row, QStringLiteral("-vp 'pw%1'").arg(i) + rs + QStringLiteral("-gu user -gp 'pw'"));
    }
    ListBox *log = window->Log_Listbox;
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
    QElapsedTimer clock;
    clock.start();
    window = Brastonwick_Window::Instance();
    std::printf("%-34s %9.1f ms\n", "new main window (both lists)", Milliseconds(clock));
    const auto restored = [](const char *what, int count, int wanted) {
        if (count != wanted) {
            std::fprintf(stderr, "%s: %d rows restored, %d saved\n", what, count, wanted);
            std::exit(1);
        }
    };
    restored("virtual machine list", window->VM_Listbox->ListCount(), VMRows);
    restored("log list", window->Log_Listbox->ListCount(), LogRows);

    window->VM_Listbox->DeleteAllRows();
    App()->Host_Dictionary.Clear();
    clock.start();
    window->VM_Listbox_Open();
    std::printf("%-34s %9.1f ms (%d rows)\n", "restore virtual machine list", Milliseconds(clock),
                window->VM_Listbox->ListCount());
    restored("virtual machine list", window->VM_Listbox->ListCount(), VMRows);
    restored("hosts", App()->Host_Dictionary.Count(), Hosts);

    window->Log_Listbox->DeleteAllRows();
    clock.start();
    window->Log_Listbox_Open();
    std::printf("%-34s %9.1f ms (%d rows)\n", "restore log list", Milliseconds(clock),
                window->Log_Listbox->ListCount());
    restored("log list", window->Log_Listbox->ListCount(), LogRows);

    clock.start();
    Result_Window::Instance();
    std::printf("%-34s %9.1f ms\n", "new result window (its frame)", Milliseconds(clock));
    if (!Alerts::TakeTexts().isEmpty()) {
        std::fprintf(stderr, "a reader reported a problem\n");
        return 1;
    }
    return 0;
}
