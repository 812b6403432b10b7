// Times the start of the built program until its main window is shown (a new process each time:
// the application's opening, the main window with its lists restored from the store, its frame,
// the window drawn) on a store of 1,000 machines and 10,000 log entries with 2 KB results, next
// to the same start on an empty store, measured in the same run, with the ratio.

#include "BenchFill.h"
#include "TemporaryHome.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/FrameFitting.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

double Milliseconds(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

// One start of the program in a new process, as main() starts it, until the main window is
// shown; answers the milliseconds from the process's launch.
double StartUp(const QString &self, int wantMachines, int wantEntries)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child")});
    if (!child.waitForStarted(10000))
        return -1;
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(10000);
    const double ms = Milliseconds(clock);
    const QList<QByteArray> counts = child.readLine().trimmed().split(' ');
    child.waitForFinished(10000);
    if (counts.size() != 2 || counts[0].toInt() != wantMachines || counts[1].toInt() != wantEntries) {
        std::fprintf(stderr, "the start restored %s, wanted %d machines and %d entries\n",
                     counts.join(' ').constData(), wantMachines, wantEntries);
        std::exit(1);
    }
    return ms;
}

double Best(const QString &self, int rounds, int wantMachines, int wantEntries)
{
    double best = 1e300;
    for (int round = 0; round < rounds; ++round)
        best = std::min(best, StartUp(self, wantMachines, wantEntries));
    return best;
}

// The child: the program's own start, up to the shown main window; prints what it restored.
int Child(int argc, char **argv)
{
    Brastonwick_Application app(argc, argv);
    Alerts::SetTestMode(true);
    app.Event_Open({});
    if (app.QuitRequested())
        return 1;
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    window->RestoreSavedFrame(FrameFitting::Screens());
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 10000))
        return 1;
    QCoreApplication::processEvents();
    std::printf("%d %d\n", window->VM_Listbox->ListCount(), window->Log_Listbox->ListCount());
    std::fflush(stdout);
    return 0;
}

void SaveLists(int machines, int entries)
{
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    window->VM_Listbox->DeleteAllRows();
    window->Log_Listbox->DeleteAllRows();
    App()->Host_Dictionary.Clear();
    BenchFill::Machines(window->VM_Listbox, machines, 20);
    BenchFill::Log(window->Log_Listbox, entries, 2048);
    Configuration_Save::Save();
    if (!Alerts::TakeTexts().isEmpty()) {
        std::fprintf(stderr, "the save failed\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0)
        return Child(argc, argv);

    TemporaryHome home(QStringLiteral("brastonwick-bench"));
    setenv("BRASTONWICK_DB_KEY", "", 1);
    Brastonwick_Application app(argc, argv);
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    const QString self = QCoreApplication::applicationFilePath();

    // Warm up the libraries and the file cache.
    SaveLists(0, 0);
    Best(self, 2, 0, 0);

    SaveLists(0, 0);
    const double empty = Best(self, 5, 0, 0);
    SaveLists(1000, 10000);
    const double large = Best(self, 5, 1000, 10000);

    // The floor under the difference: the sqlcipher command-line tool reading the same store
    // whole (every text of every table), against the same tool only opening it.
    const auto cli = [](const QByteArray &query) {
        const QByteArray script = "PRAGMA key = '" + Configuration_Database::Key().replace("'", "''") +
                                  "';\nPRAGMA cipher_page_size = 1024;\nPRAGMA kdf_iter = 64000;\n" + query + "\n";
        double best = 1e300;
        for (int round = 0; round < 3; ++round) {
            QProcess tool;
            QElapsedTimer clock;
            clock.start();
            tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), Configuration_Database::FilePath()});
            if (!tool.waitForStarted(10000))
                return -1.0;
            tool.write(script);
            tool.closeWriteChannel();
            if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
                return -1.0;
            best = std::min(best, Milliseconds(clock));
        }
        return best;
    };
    const double open = cli("Select count(*) From sqlite_master;");
    const double whole = cli("Select sum(length(Host) + length(Connection)) From Host; Select sum(length(Path) + "
                             "length(Name) + length(DisplayPath) + length(DisplayName) + length(EncryptionPassword) "
                             "+ length(GuestLogin)) From VM; Select sum(length(Built) + length(Executed) + "
                             "length(Completed) + length(Command) + length(VM) + length(Path) + length(Host) + "
                             "length(Result) + Row) From Log;");
    // What a start that left the log's result texts for later would still read: every table but
    // those texts and the log's Row (which the table holds after them), in the table's own order.
    const double withoutResults =
        cli("Select sum(length(Host) + length(Connection)) From Host; Select sum(length(Path) + "
            "length(Name) + length(DisplayPath) + length(DisplayName) + length(EncryptionPassword) "
            "+ length(GuestLogin) + Row) From VM; Select sum(length(Built) + length(Executed) + "
            "length(Completed) + length(Command) + length(VM) + length(Path) + length(Host)) From Log;");
    delete Brastonwick_Window::Existing();
    std::printf("store: %.1f MB with 1,000 machines and 10,000 log entries (2 KB results)\n",
                QFileInfo(Configuration_Database::FilePath()).size() / 1e6);
    std::printf("%-40s %9.1f ms\n", "program start until shown, empty store", empty);
    std::printf("%-40s %9.1f ms\n", "program start until shown, large store", large);
    std::printf("%-40s %9.2fx (target 1.5x)\n", "ratio", large / empty);
    std::printf("%-40s %9.1f ms (sqlcipher reading it whole %.1f ms, only opening it %.1f ms)\n",
                "the large store's own reading, at least", whole - open, whole, open);
    std::printf("%-40s %9.1f ms (sqlcipher reading all but the log's result texts and Row %.1f ms)\n",
                "  the same without the log's results", withoutResults - open, withoutResults);
    return 0;
}
