#pragma once

// What the benchmark programs share to time their work and their baselines.

#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <QString>
#include <QStringList>

namespace BenchClock {

inline double Milliseconds(const QElapsedTimer &clock) { return clock.nsecsElapsed() / 1e6; }

// The resident memory of this process, in KB.
inline double ResidentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// What a user does without the program: a bash loop that reads the machines (one a line: the
// remote host's options as typed once, empty for a local machine, then the encryption password,
// the path and the display name, separated by the unit separator) into $opts (with a leading
// blank when set), $pw, $path and $name, and prints one command line each with printf, quoting
// the values with %q. The arguments are the shell words handed to printf after the format;
// $tool holds the tool's path.
struct ShellMachine {
    QString HostOptions, Password, Path, DisplayName;
};

inline QString ShellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// The milliseconds of the loop, -1 when it fails; *lines gets how many lines it printed, and
// *inside the milliseconds of the loop alone as the shell itself timed them (its start and the
// reading of its script left out).
inline double QuotingLoop(const QList<ShellMachine> &machines, const QString &tool, const QString &format,
                          const QString &arguments, int *lines = nullptr, double *inside = nullptr)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("machines.tsv")));
    if (!file.open(QIODevice::WriteOnly))
        return -1;
    for (const ShellMachine &m : machines)
        file.write(QStringList{m.HostOptions, m.Password, m.Path, m.DisplayName}.join(QChar(31)).toUtf8() + '\n');
    file.close();
    const QString script = QStringLiteral("tool=") + ShellQuoted(tool) +
                           QStringLiteral("; start=$EPOCHREALTIME; while IFS=$'\\x1f' read -r opts pw path name; do"
                                          " [ -n \"$opts\" ] && opts=\" $opts\";"
                                          " printf ") + ShellQuoted(format + QStringLiteral("\\n")) +
                           QLatin1Char(' ') + arguments + QStringLiteral("; done < ") + ShellQuoted(file.fileName()) +
                           QStringLiteral(" > ") + ShellQuoted(dir.filePath(QStringLiteral("lines.txt"))) +
                           QStringLiteral("; printf '%s %s' \"$start\" \"$EPOCHREALTIME\" >&2");
    QElapsedTimer clock;
    clock.start();
    QProcess shell;
    shell.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    if (!shell.waitForFinished(60000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    const double elapsed = Milliseconds(clock);
    if (inside) {
        // Seconds with a decimal point (or comma) and microseconds.
        const QList<QByteArray> times = shell.readAllStandardError().trimmed().replace(',', '.').split(' ');
        *inside = times.size() == 2 ? (times[1].toDouble() - times[0].toDouble()) * 1000 : -1;
        if (*inside <= 0)
            return -1;
    }
    if (lines) {
        QFile out(dir.filePath(QStringLiteral("lines.txt")));
        *lines = out.open(QIODevice::ReadOnly) ? int(out.readAll().count('\n')) : 0;
    }
    return elapsed;
}

// The sqlcipher command-line tool running a script on a store: its milliseconds, -1 when the
// tool fails or says anything on its standard error.
inline double Sqlcipher(const QString &file, const QByteArray &script)
{
    QProcess tool;
    QElapsedTimer clock;
    clock.start();
    tool.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), file});
    if (!tool.waitForStarted(10000))
        return -1;
    tool.write(script);
    tool.closeWriteChannel();
    if (!tool.waitForFinished(600000) || tool.exitCode() != 0 || !tool.readAllStandardError().isEmpty())
        return -1;
    return Milliseconds(clock);
}

// The same tool running the query on the store with its key: the best of the given rounds.
inline double SqlcipherQuery(const QString &file, QByteArray key, const QByteArray &query, int rounds = 3)
{
    const QByteArray script = "PRAGMA key = '" + key.replace("'", "''") +
                              "';\nPRAGMA cipher_page_size = 1024;\nPRAGMA kdf_iter = 64000;\n" + query + "\n";
    double best = -1;
    for (int round = 0; round < rounds; ++round) {
        const double ms = Sqlcipher(file, script);
        if (ms < 0)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

// Prints a figure beside its baseline with the ratio and the target (at most that ratio);
// answers whether the target is met.
inline bool Report(const char *what, double ms, double baseline, double target)
{
    const bool met = baseline > 0 && ms <= target * baseline;
    std::printf("%s: %.2f ms; baseline %.2f ms; ratio %.2fx; target at most %.2fx: %s\n", what, ms, baseline,
                baseline > 0 ? ms / baseline : 0.0, target, met ? "met" : "MISSED");
    return met;
}

} // namespace BenchClock
