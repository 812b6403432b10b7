// Times the start of the built program (a new process each time, running what main() runs: the
// application's open handler, the main window made as main() makes it, and the window's own
// opening) until its main window is first exposed and drawn, and until the log list holds every
// entry, on stores of 1,000 machines and 10,000 and 100,000 log entries with 2 KB results of
// varied tool output. The log's filling stands beside an empty start until shown plus the
// sqlcipher command-line tool reading the same tables with the same key and settings, measured
// in the same run. Also: the longest wait of a posted event while the log fills, the idle
// resident memory per log entry beside the store's bytes per entry (each less an empty
// store's), and the quit's save with nothing changed (printed, no target: it rewrites every
// table).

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
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace {

using BenchClock::Milliseconds;

struct Start {
    double Shown = 0;       // from the launch until the main window was exposed and drawn
    double Restored = 0;    // from the launch until the log list held every entry
    double LongestWait = 0; // the longest wait of a posted event from the showing until then
    double ResidentKB = 0;  // the resident memory once idle after that
    double QuitSave = 0;    // the quit's save, nothing changed
};

// Reads the child's next line "<what> <machines> <entries> [figures]"; exits on anything else.
QList<QByteArray> NextLine(QProcess &child, const char *what)
{
    while (!child.canReadLine() && child.state() == QProcess::Running)
        child.waitForReadyRead(10000);
    const QList<QByteArray> words = child.readLine().trimmed().split(' ');
    if (words.size() < 3 || words[0] != what) {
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
    const QList<QByteArray> restored = NextLine(child, "restored");
    start.Restored = Milliseconds(clock);
    Expect(restored, wantMachines, wantEntries);
    start.LongestWait = restored.value(3).toDouble();
    const QList<QByteArray> idle = NextLine(child, "idle");
    start.ResidentKB = idle.value(3).toDouble();
    start.QuitSave = idle.value(4).toDouble();
    child.waitForFinished(60000);
    return start;
}

Start Best(const QString &self, int rounds, int wantMachines, int wantEntries)
{
    Start best{1e300, 1e300, 1e300, 1e300, 1e300};
    for (int round = 0; round < rounds; ++round) {
        const Start start = StartUp(self, wantMachines, wantEntries);
        best.Shown = std::min(best.Shown, start.Shown);
        best.Restored = std::min(best.Restored, start.Restored);
        best.LongestWait = std::min(best.LongestWait, start.LongestWait);
        best.ResidentKB = std::min(best.ResidentKB, start.ResidentKB);
        best.QuitSave = std::min(best.QuitSave, start.QuitSave);
    }
    return best;
}

// How long posted events wait: a timer asks to run every 5 ms, and the longest gap between its
// runs less those 5 ms is the longest wait.
class WaitWatch : public QObject
{
public:
    WaitWatch()
    {
        connect(&Timer, &QTimer::timeout, this, [this] {
            const double now = Milliseconds(Clock);
            Longest = std::max(Longest, now - Last - 5);
            Last = now;
        });
    }
    void Start()
    {
        Clock.start();
        Last = 0;
        Timer.start(5);
    }
    double Stop()
    {
        Timer.stop();
        return std::max(Longest, Milliseconds(Clock) - Last - 5);
    }

private:
    QTimer Timer;
    QElapsedTimer Clock;
    double Last = 0;
    double Longest = 0;
};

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
                [this, window] {
                    std::printf("shown %d %d\n", MachineList(window)->ListCount(), LogList(window)->ListCount());
                    std::fflush(stdout);
                    Waits.Start();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
    bool Printed = false;
    WaitWatch Waits;
};

// The child: what main() runs, with alerts recorded, the download offer declined and the update
// check sent nowhere; the splash is closed once the log is there and the idle figures are taken.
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
    QObject::connect(window, &Brastonwick_Window::LogRestored, window, [window, &watch] {
        std::printf("restored %d %d %.1f\n", MachineList(window)->ListCount(), LogList(window)->ListCount(),
                    watch.Waits.Stop());
        std::fflush(stdout);
        // Idle for a moment, then the memory and the quit's save with nothing changed.
        QTimer::singleShot(300, window, [window] {
            const double resident = BenchClock::ResidentKB();
            QElapsedTimer clock;
            clock.start();
            App()->SaveConfiguration();
            std::printf("idle %d %d %.0f %.1f\n", MachineList(window)->ListCount(), LogList(window)->ListCount(),
                        resident, Milliseconds(clock));
            std::fflush(stdout);
            if (About_Window *splash = About_Window::Existing())
                splash->close();
        });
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


struct Store {
    int Entries = 0;
    Start Figures;
    double Bytes = 0;       // the store's size
    double Reading = 0;     // the sqlcipher tool reading every table whole
};

// The sqlcipher tool reading the store whole (every text of every table), with the program's key
// and cipher settings.
double ReadWhole(int rounds)
{
    return BenchClock::SqlcipherQuery(
        Configuration_Database::FilePath(), Configuration_Database::Key(),
        "Select sum(length(Host) + length(Connection)) From Host; Select sum(length(Path) + "
        "length(Name) + length(DisplayPath) + length(DisplayName) + length(EncryptionPassword) "
        "+ length(GuestLogin) + Row) From VM; Select sum(length(Built) + length(Executed) + "
        "length(Completed) + length(Command) + length(VM) + length(Path) + length(Host) + "
        "length(Result) + Row) From Log; Select * From Window;",
        rounds);
}

Store Measure(const QString &self, int machines, int entries, int rounds)
{
    SaveLists(machines, entries);
    Store store;
    store.Entries = entries;
    store.Bytes = QFileInfo(Configuration_Database::FilePath()).size();
    store.Figures = Best(self, rounds, machines, entries);
    store.Reading = ReadWhole(rounds);     // the best of as many rounds as the starts
    return store;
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

    const Store empty = Measure(self, 0, 0, 5);
    const Store medium = Measure(self, 1000, 10000, 3);
    const Store large = Measure(self, 1000, 100000, 3);
    delete Brastonwick_Window::Existing();
    QFile::remove(Configuration_Database::FilePath());

    std::printf("%-46s %9.1f ms (log filled %.1f ms, resident %.1f MB, store %.2f MB)\n",
                "empty store: start until shown", empty.Figures.Shown, empty.Figures.Restored,
                empty.Figures.ResidentKB / 1024, empty.Bytes / 1e6);
    bool met = true;
    for (const Store *store : {&medium, &large}) {
        const Start &f = store->Figures;
        std::printf("%d entries, 1,000 machines, store %.1f MB\n", store->Entries, store->Bytes / 1e6);
        std::printf("  %-44s %9.1f ms (%.2fx the empty start)\n", "start until shown", f.Shown,
                    f.Shown / empty.Figures.Shown);
        const double floor = empty.Figures.Shown + store->Reading;
        std::printf("  the log list holds every entry; baseline: an empty start until shown + sqlcipher reading "
                    "the store whole (%.1f ms)\n",
                    store->Reading);
        met = BenchClock::Report("  log list filled", f.Restored, floor, 1.3) && met;
        const bool answers = f.LongestWait <= 100;
        std::printf("  %-44s %9.1f ms (target at most 100 ms: %s)\n", "longest wait of a posted event meanwhile",
                    f.LongestWait, answers ? "met" : "MISSED");
        met = answers && met;
        const double memory = (f.ResidentKB - empty.Figures.ResidentKB) * 1024 / store->Entries;
        const double disk = (store->Bytes - empty.Bytes) / store->Entries;
        const bool light = memory <= 1.5 * disk;
        std::printf("  %-44s %9.0f bytes; on disk %.0f bytes; ratio %.2fx; target at most 1.50x: %s\n",
                    "idle resident memory per entry", memory, disk, memory / disk, light ? "met" : "MISSED");
        met = light && met;
        std::printf("  %-44s %9.1f ms (no target: the save rewrites every table)\n", "quit with nothing changed",
                    f.QuitSave);
    }
    // Linear: an entry costs the same to fill at 100,000 as at 10,000.
    const double perMedium = (medium.Figures.Restored - empty.Figures.Shown) / medium.Entries;
    const double perLarge = (large.Figures.Restored - empty.Figures.Shown) / large.Entries;
    const bool linear = perLarge <= 1.2 * perMedium;
    std::printf("%-46s %.4f ms an entry at 100,000; %.4f ms at 10,000; ratio %.2fx; target at most 1.20x: %s\n",
                "filling the log, linear", perLarge, perMedium, perLarge / perMedium, linear ? "met" : "MISSED");
    met = linear && met;
    return met ? 0 : 1;
}
