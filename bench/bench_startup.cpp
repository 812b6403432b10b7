// Times the start of the built program (a new process each time, running what main() runs: the
// application's open handler, the main window made as main() makes it, and the window's own
// opening) until its main window is first exposed and drawn, and until the log list is restored
// behind the splash, on a store of 1,000 machines and 10,000 log entries with 2 KB results,
// next to the same start on an empty store, measured in the same run, with the ratio.

#include "BenchClock.h"
#include "BenchFill.h"
#include "TemporaryHome.h"
#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/Runner_Set.h"
#include "log/Result_Window.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "main_window/UpdateCheck.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

using BenchClock::Milliseconds;

struct Start {
    double Shown = 0;       // from the launch until the main window was exposed and drawn
    double Restored = 0;    // from the launch until the log was restored
};

// Reads the child's next line "<what> <machines> <entries>"; exits on anything else.
QList<QByteArray> NextLine(QProcess &child, const char *what)
{
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(10000);
    const QList<QByteArray> words = child.readLine().trimmed().split(' ');
    if (words.size() != 3 || words[0] != what) {
        std::fprintf(stderr, "the start did not report '%s' (%s)\n", what, words.join(' ').constData());
        std::exit(1);
    }
    return words;
}

void Expect(const QList<QByteArray> &words, int machines, int entries)
{
    if (words[1].toInt() != machines || words[2].toInt() != entries) {
        std::fprintf(stderr, "the start reported '%s', wanted %d machines and %d entries\n",
                     words.join(' ').constData(), machines, entries);
        std::exit(1);
    }
}

// One start of the program in a new process, as main() starts it.
Start StartUp(const QString &self, int wantMachines, int wantEntries)
{
    QProcess child;
    QElapsedTimer clock;
    clock.start();
    child.start(self, {QStringLiteral("--child")});
    if (!child.waitForStarted(10000))
        std::exit(1);
    Start start;
    // The window shows its machines first; the log follows behind the splash.
    Expect(NextLine(child, "shown"), wantMachines, 0);
    start.Shown = Milliseconds(clock);
    Expect(NextLine(child, "restored"), wantMachines, wantEntries);
    start.Restored = Milliseconds(clock);
    child.waitForFinished(20000);
    return start;
}

Start Best(const QString &self, int rounds, int wantMachines, int wantEntries)
{
    Start best{1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        const Start start = StartUp(self, wantMachines, wantEntries);
        best.Shown = std::min(best.Shown, start.Shown);
        best.Restored = std::min(best.Restored, start.Restored);
    }
    return best;
}

// Prints what the lists hold when the main window has first been exposed (and so drawn).
class ExposureWatch : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        Brastonwick_Window *window = Brastonwick_Window::Existing();
        if (!Printed && event->type() == QEvent::Expose && window && watched == window->windowHandle() &&
            window->windowHandle()->isExposed()) {
            Printed = true;
            // Once the exposure has been handled, ahead of what the window does after it.
            QMetaObject::invokeMethod(
                window,
                [window] {
                    std::printf("shown %d %d\n", MachineList(window)->ListCount(), LogList(window)->ListCount());
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    bool Printed = false;
};

// The child: what main() runs, with alerts recorded, the download offer declined and the update
// check sent nowhere; the splash is closed once the log is there.
int Child(int argc, char **argv)
{
    Brastonwick_Application app(argc, argv);
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    Alerts::QueueAnswer(false);
    UpdateCheck::SetEndpoint(QUrl(QStringLiteral("http://127.0.0.1:1/")));
    About_Window::SetSplashMilliseconds(30000);
    ExposureWatch watch;
    app.installEventFilter(&watch);

    app.RunOpenHandler([&] { app.Event_Open({}); });
    if (app.QuitRequested())
        return 1;
    Brastonwick_Window *window = Brastonwick_Window::Instance(Brastonwick_Window::LogRestore::AfterShown);
    QObject::connect(window, &Brastonwick_Window::LogRestored, window, [window] {
        std::printf("restored %d %d\n", MachineList(window)->ListCount(), LogList(window)->ListCount());
        std::fflush(stdout);
        if (About_Window *splash = About_Window::Existing())
            splash->close();
    });
    app.RunOpenHandler([&] { window->Event_Open({}); });
    return app.QuitRequested() ? 1 : 0;
}

void SaveLists(int machines, int entries)
{
    Brastonwick_Window *window = Brastonwick_Window::Instance();
    MachineList(window)->DeleteAllRows();
    LogList(window)->DeleteAllRows();
    App()->Host_Dictionary.Clear();
    BenchFill::Machines(MachineList(window), machines, 20);
    BenchFill::Log(LogList(window), entries, 2048);
    App()->SaveConfiguration();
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
    Brastonwick_Application::SetChildProcesses(Runner_Set::Instance());
    Alerts::SetTestMode(true);
    Choosers::SetTestMode(true);
    const QString self = QCoreApplication::applicationFilePath();

    // Warm up the libraries and the file cache.
    SaveLists(0, 0);
    Best(self, 2, 0, 0);

    SaveLists(0, 0);
    const Start empty = Best(self, 5, 0, 0);
    SaveLists(1000, 10000);
    const Start large = Best(self, 5, 1000, 10000);

    // The floor under the difference: the sqlcipher command-line tool reading the same store
    // whole (every text of every table), against the same tool only opening it.
    const auto cli = [](const QByteArray &query) {
        return BenchClock::SqlcipherQuery(Configuration_Database::FilePath(), Configuration_Database::Key(), query);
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
    std::printf("%-40s %9.1f ms (log restored %.1f ms)\n", "program start until shown, empty store", empty.Shown,
                empty.Restored);
    std::printf("%-40s %9.1f ms (log restored %.1f ms)\n", "program start until shown, large store", large.Shown,
                large.Restored);
    const bool met = large.Shown > 0 && empty.Shown > 0 && large.Shown <= 1.5 * empty.Shown;
    std::printf("%-40s %9.2fx (target at most 1.5x: %s)\n", "ratio until shown", large.Shown / empty.Shown,
                met ? "met" : "MISSED");
    std::printf("%-40s %9.2fx\n", "ratio until the log is restored", large.Restored / empty.Restored);
    std::printf("%-40s %9.1f ms (sqlcipher reading it whole %.1f ms, only opening it %.1f ms)\n",
                "the large store's own reading, at least", whole - open, whole, open);
    std::printf("%-40s %9.1f ms (sqlcipher reading all but the log's result texts and Row %.1f ms)\n",
                "  the same without the log's results", withoutResults - open, withoutResults);
    return met ? 0 : 1;
}
