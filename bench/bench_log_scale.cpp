// Times what a user waits for in a large log: the View of an entry (until the result window
// shows its whole text), a heading click's sort, the Delete of one entry, Execute's cost per
// line (the compiled stand-in for vmrun, the result window showing the entry) and the quit's
// save, on a log of 100,000 entries with 2 KB results of varied tool output, each beside the
// same work on a log of 1,000 entries in the same run. Each figure also stands beside the one
// the log had on this machine before its rows were held compactly, scaled by how this run's
// 1,000-entry figure compares with that run's (the machine is shared, and its speed varies from
// run to run by more than the target's margin); the target is at most 1.1x of that figure.

#include "BenchEntry.h"
#include "BenchFill.h"
#include "platform/CommandLine.h"
#include "support/MainWindowFixture.h"

#include <QElapsedTimer>

namespace {

using BenchClock::Milliseconds;
using BenchEntry::Median;

constexpr int Large = 100000;
constexpr int Small = 1000;
constexpr int LinesPerEntry = 200;

struct Figures {
    double View = 0, Sort = 0, Delete = 0, PerLine = 0, Save = 0;
};

// The figures at 100,000 and at 1,000 entries before the log's rows were held compactly (this
// machine, RelWithDebInfo, other builds running beside it; the means of three runs).
constexpr Figures Before{0.42, 1160, 13.3, 1.02, 3285};
constexpr Figures BeforeSmall{0.41, 1.26, 0.033, 1.04, 67.1};

Log_Viewer *Log(Brastonwick_Window *window) { return window->LogViewer(); }

void Fill(Brastonwick_Window *window, int entries)
{
    LogList(window)->DeleteAllRows();
    BenchFill::Log(LogList(window), entries, 2048);
    QCoreApplication::processEvents();
}

// From the View (the result window hidden, as after a double-click on another entry) until the
// result window has inserted the whole text.
double View(Brastonwick_Window *window, int row)
{
    Result_Window::Instance()->hide();
    Log(window)->SelectRow(row);
    const TextFeed *feed = Result_Window::Instance()->ResultFeed();
    QElapsedTimer clock;
    clock.start();
    Log(window)->View(true);
    while (feed->Pending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return Milliseconds(clock);
}

double Sort(Brastonwick_Window *window, int column)
{
    QElapsedTimer clock;
    clock.start();
    LogList(window)->PressHeading(column);
    return Milliseconds(clock);
}

double DeleteOne(Brastonwick_Window *window, int row)
{
    Log(window)->SelectRow(row);
    Alerts::QueueAnswer(true);
    QElapsedTimer clock;
    clock.start();
    Log(window)->Delete();
    const double elapsed = Milliseconds(clock);
    Alerts::TakeTexts();
    return elapsed;
}

QStringList Lines()
{
    QStringList lines;
    for (int i = 0; i < LinesPerEntry; ++i)
        lines.append(App()->vmRun_String + QStringLiteral(" -T ws start ") +
                     CommandLine::Quote(QStringLiteral("/vm/Machine %1/Machine %1.vmx").arg(i), false));
    return lines;
}

double Save()
{
    QElapsedTimer clock;
    clock.start();
    App()->SaveConfiguration();
    const double elapsed = Milliseconds(clock);
    if (!Alerts::TakeTexts().isEmpty()) {
        std::fprintf(stderr, "the save failed\n");
        std::exit(1);
    }
    return elapsed;
}

Figures Measure(Brastonwick_Window *window, int entries)
{
    Fill(window, entries);
    Figures figures;
    QList<double> views, sorts, deletes, perLine;
    for (int i = 0; i < 15; ++i)
        views.append(View(window, entries / 17 * (i + 1)));
    Result_Window::Instance()->hide();
    // The caption, then back to the order of building, as a user sorts and sorts back.
    for (int i = 0; i < 2; ++i) {
        sorts.append(Sort(window, Log_Entry::CommandColumn));
        sorts.append(Sort(window, Log_Entry::BuiltColumn));
    }
    for (int i = 0; i < 3; ++i)
        deletes.append(DeleteOne(window, entries / 3 + i * 11));
    const QStringList lines = Lines();
    for (int i = 0; i < 5; ++i) {
        const int row = BenchEntry::AddShown(window, lines);
        perLine.append(BenchEntry::Execute(window, row, lines) / LinesPerEntry);
    }
    Result_Window::Instance()->hide();
    figures.View = Median(views);
    figures.Sort = Median(sorts);
    figures.Delete = Median(deletes);
    figures.PerLine = Median(perLine);
    figures.Save = std::min(Save(), Save());
    return figures;
}

bool Report(const char *what, double large, double small, double before, double beforeSmall)
{
    std::printf("%-30s %10.3f ms at 100,000 entries; %9.3f ms at 1,000 (ratio %.2fx)", what, large, small,
                small > 0 ? large / small : 0.0);
    if (before <= 0) {
        std::printf("\n");
        return true;
    }
    const double scaled = before * small / beforeSmall;
    const bool met = large <= 1.1 * scaled;
    std::printf("; before %.3f ms (%.3f ms scaled to this run), ratio %.2fx, target at most 1.10x: %s\n", before,
                scaled, large / scaled, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char **argv)
{
    BenchEntry::Program program(argc, argv, BenchEntry::LineVmrun());
    Brastonwick_Window *window = program.Window;

    const Figures small = Measure(window, Small);
    const Figures large = Measure(window, Large);
    LogList(window)->DeleteAllRows();

    std::printf("Log of varied 2 KB results (median of several; the save the better of 2)\n");
    bool met = Report("View of an entry", large.View, small.View, Before.View, BeforeSmall.View);
    met = Report("heading click's sort", large.Sort, small.Sort, Before.Sort, BeforeSmall.Sort) && met;
    met = Report("Delete of one entry", large.Delete, small.Delete, Before.Delete, BeforeSmall.Delete) && met;
    met = Report("Execute, a line", large.PerLine, small.PerLine, Before.PerLine, BeforeSmall.PerLine) && met;
    met = Report("quit's save", large.Save, small.Save, Before.Save, BeforeSmall.Save) && met;
    return met ? 0 : 1;
}
