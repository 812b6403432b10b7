// A line that prints 50 MB, executed as users execute it (the entry shown in the result window),
// followed by a line that ends at once; afterwards the entry is shown once more after another
// one. Throughout, a thread of its own posts a ping to the main window every 10 ms and samples
// the program's resident memory. Figures: the longest wait of a ping (beside the same while the
// program is idle), the time from the first line's end to the second line's start (beside sh
// running the same two lines), and the resident memory above the idle figure.

#include "BenchEntry.h"

#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Steady = std::chrono::steady_clock;

constexpr double PingTarget = 100;              // ms
constexpr double GapTarget = 100;               // ms
constexpr double MemoryTarget = 150;            // MB above idle

// The resident memory of this program, in MB.
double ResidentMegabytes() { return BenchClock::ResidentKB() / 1024.0; }

// A ping carries the moment it was posted.
class Ping : public QEvent
{
public:
    static QEvent::Type Kind() { static const int kind = QEvent::registerEventType(); return QEvent::Type(kind); }
    Ping() : QEvent(Kind()), Posted(Steady::now()) {}
    Steady::time_point Posted;
};

// Receives the pings at the main window and keeps the longest wait.
class PingWatch : public QObject
{
public:
    std::atomic<double> Longest{0};
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == Ping::Kind()) {
            const double waited =
                std::chrono::duration<double, std::milli>(Steady::now() - static_cast<Ping *>(event)->Posted).count();
            if (waited > Longest)
                Longest = waited;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Posts pings and samples memory from a thread of its own until stopped.
class Sampler
{
public:
    explicit Sampler(QObject *target) : Target(target) {}
    void Start()
    {
        Stop_Flag = false;
        Thread = std::thread([this] {
            while (!Stop_Flag) {
                QCoreApplication::postEvent(Target, new Ping);
                const double resident = ResidentMegabytes();
                if (resident > Peak)
                    Peak = resident;
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    void Stop()
    {
        Stop_Flag = true;
        Thread.join();
    }
    std::atomic<double> Peak{0};

private:
    QObject *Target;
    std::atomic<bool> Stop_Flag{false};
    std::thread Thread;
};

// Lets the event loop run for a while.
void Settle(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

qint64 ReadNanoseconds(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : -1;
}

bool Report(const char *what, double figure, const char *unit, const char *baseline, double base, const char *target,
            bool met)
{
    std::printf("%-40s %9.1f %s   %-26s %9.1f %s   ratio %6.2f   target %s%s\n", what, figure, unit, baseline, base,
                unit, base > 0 ? figure / base : 0.0, target, met ? "" : "   MISSED");
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    BenchEntry::Program program(argc, argv);
    Brastonwick_Window *window = program.Window;
    QTemporaryDir folder;
    const QString endFile = folder.filePath(QStringLiteral("end")), startFile = folder.filePath(QStringLiteral("start"));

    // 50 MB of 100-character lines, then the time it ended; the next line notes when it started.
    const QString print = QStringLiteral("/bin/sh -c 'yes 0123456789012345678901234567890123456789012345678901234567890"
                                         "12345678901234567890123456789012345678 | head -c 52428800; date +%s%N > ") +
                          endFile + QLatin1Char('\'');
    const QString next = QStringLiteral("/bin/sh -c 'date +%s%N > ") + startFile + QLatin1Char('\'');

    PingWatch watch;
    window->installEventFilter(&watch);
    Sampler sampler(window);

    // Idle: the window shows an entry, nothing executes.
    const int other = BenchEntry::AddShown(window, {next});
    Settle(500);
    const double idleMemory = ResidentMegabytes();
    sampler.Start();
    Settle(1000);
    sampler.Stop();
    const double idlePing = watch.Longest;

    // The line, the result window showing its entry, then that entry shown anew after another.
    watch.Longest = 0;
    sampler.Peak = 0;
    sampler.Start();
    const int row = BenchEntry::AddShown(window, {print, next});
    const double elapsed = BenchEntry::Execute(window, row, {print, next}, true);
    const qint64 gapNanoseconds = ReadNanoseconds(startFile) - ReadNanoseconds(endFile);
    window->LogViewer()->SelectRow(other);
    window->LogViewer()->SelectRow(row);
    while (Result_Window::Instance()->ResultFeed()->Pending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    Settle(300);
    sampler.Stop();
    const double runPing = watch.Longest;
    const double peakMemory = sampler.Peak;

    // sh running the same two lines.
    QFile::remove(endFile);
    QFile::remove(startFile);
    const QString script = BenchEntry::Script(folder.filePath(QStringLiteral("lines.sh")),
                                              {print.mid(QStringLiteral("/bin/sh -c ").size()).chopped(1).mid(1),
                                               next.mid(QStringLiteral("/bin/sh -c ").size()).chopped(1).mid(1)});
    BenchEntry::RunScripts({script});
    const qint64 shellGap = ReadNanoseconds(startFile) - ReadNanoseconds(endFile);

    const QString result = LogList(window)->RowTag(row).toString();
    const bool bounded = result.contains(QStringLiteral(" bytes of output left out]")) && result.size() < 9 * 1024 * 1024;
    std::printf("A line that prints 50 MB, the result window showing it (%.1f s until shown whole; result text %.1f MB%s)\n",
                elapsed / 1000, result.size() / 1048576.0, bounded ? ", both ends kept" : ", NOT BOUNDED");
    bool met = bounded;
    met = Report("longest wait of a ping to the window", runPing, "ms", "idle", idlePing, "<= 100 ms",
                 runPing <= PingTarget) && met;
    met = Report("next line's start after the line's end", gapNanoseconds / 1e6, "ms", "sh, the same two lines",
                 shellGap / 1e6, "<= 100 ms", gapNanoseconds >= 0 && gapNanoseconds / 1e6 <= GapTarget) && met;
    met = Report("resident memory above idle", peakMemory - idleMemory, "MB", "idle resident memory", idleMemory,
                 "< 150 MB above idle", peakMemory - idleMemory < MemoryTarget) && met;
    window->removeEventFilter(&watch);
    return met ? 0 : 1;
}
