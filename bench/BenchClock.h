#pragma once

// What the benchmark programs share to time their work and their baselines.

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace BenchClock {

inline double Milliseconds(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

// A shell loop that prints as many lines of the same length: what writing the lines costs
// without any composing. -1 when the shell does not finish.
inline double ShellBaseline(int lines, int length)
{
    const QString script = QStringLiteral("i=0; l=$(printf '%") + QString::number(length) +
                           QStringLiteral("s' x); while [ $i -lt ") + QString::number(lines) +
                           QStringLiteral(" ]; do printf '%s %s\\n' \"$i\" \"$l\"; i=$((i+1)); done >/dev/null");
    QElapsedTimer clock;
    clock.start();
    QProcess shell;
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    if (!shell.waitForFinished(60000))
        return -1;
    return Milliseconds(clock);
}

} // namespace BenchClock
