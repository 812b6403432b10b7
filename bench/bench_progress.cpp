// The progress of a long entry as the Completed cell shows it: 300 lines of 0.2 s each (the fake
// vmrun sleeping), executed with the result window showing the entry. Every change of the cell
// is taken as it happens; the figure is the longest time between two advances of the count of
// lines done, and of the seconds, beside a second, and every whole second of the run must see
// both advance.

#include "BenchEntry.h"

#include <QRegularExpression>
#include <QTreeWidgetItem>

namespace {

constexpr int Lines = 300;

struct Advances {
    QList<qint64> Count, Seconds;               // ms from the start at which each advanced
};

// The longest stretch between advances, from the start to the end, and the whole seconds
// after the first one in which nothing advanced.
void Judge(const QList<qint64> &times, qint64 end, qint64 *longest, int *missed)
{
    qint64 previous = 0;
    *longest = 0;
    for (qint64 time : times) {
        *longest = std::max(*longest, time - previous);
        previous = time;
    }
    *missed = 0;
    for (qint64 second = 1; (second + 1) * 1000 <= end; ++second) {
        const bool advanced = std::any_of(times.cbegin(), times.cend(), [second](qint64 time) {
            return time >= second * 1000 && time < (second + 1) * 1000;
        });
        if (!advanced)
            ++*missed;
    }
}

} // namespace

int main(int argc, char **argv)
{
    BenchEntry::Program program(argc, argv);
    Brastonwick_Window *window = program.Window;
    qputenv("FAKE_VMRUN_SLEEP", "0.2");

    QStringList lines;
    for (int i = 0; i < Lines; ++i)
        lines.append(App()->vmRun_String + QStringLiteral(" -T ws start \"/vm/Machine %1/Machine %1.vmx\"").arg(i));
    const int row = BenchEntry::AddShown(window, lines);
    ListBox *log = LogList(window);

    QElapsedTimer clock;
    Advances advances;
    int lastCount = 0, lastSeconds = 0;
    const QRegularExpression progress(QStringLiteral("^Executing: (\\d+) of \\d+ done, (\\d+) s$"));
    QObject::connect(log, &QTreeWidget::itemChanged, log, [&](QTreeWidgetItem *item, int column) {
        if (column != Log_Entry::CompletedColumn || log->RowOf(item) != row || !clock.isValid())
            return;
        const QRegularExpressionMatch match = progress.match(item->text(column));
        if (!match.hasMatch())
            return;
        const int count = match.captured(1).toInt(), seconds = match.captured(2).toInt();
        if (count > lastCount)
            advances.Count.append(clock.elapsed());
        if (seconds > lastSeconds)
            advances.Seconds.append(clock.elapsed());
        lastCount = std::max(lastCount, count);
        lastSeconds = std::max(lastSeconds, seconds);
    });
    clock.start();
    const double elapsed = BenchEntry::Execute(window, row, lines);

    qint64 countLongest = 0, secondsLongest = 0;
    int countMissed = 0, secondsMissed = 0;
    Judge(advances.Count, qint64(elapsed), &countLongest, &countMissed);
    Judge(advances.Seconds, qint64(elapsed), &secondsLongest, &secondsMissed);
    std::printf("Progress of %d lines of 0.2 s, the result window showing the entry (%.1f s)\n", Lines, elapsed / 1000);
    const auto report = [](const char *what, qint64 longest, int missed, int advanced) {
        const bool met = missed == 0 && advanced > 0;
        std::printf("%-34s longest %6lld ms between advances   a second %6d ms   ratio %.3f   %d advances, "
                    "%d whole seconds without one (target: every second advances)%s\n",
                    what, static_cast<long long>(longest), 1000, longest / 1000.0, advanced, missed,
                    met ? "" : "   MISSED");
        return met;
    };
    bool met = report("lines done in the Completed cell", countLongest, countMissed, int(advances.Count.size()));
    met = report("seconds in the Completed cell", secondsLongest, secondsMissed, int(advances.Seconds.size())) && met;
    return met ? 0 : 1;
}
