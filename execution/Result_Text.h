#pragma once

#include <QString>

// The building blocks of a log entry's result text as the command runner writes it, and its progress
// text. A sequential entry reads: its start time and first (masked) command line, that line's
// output and failure, then for each further line an empty line, its start time, the line, its
// output and failure. An entry executed across all hosts at once starts with its start time and
// a note that the execution is in progress, and gets one such block per line as each line ends.
// A cancelled entry ends with "Error: Canceled".
class Result_Text
{
public:
    // How the runner ended a line itself, when it did.
    enum class Closing { None, Canceled, Unresponsive };

    static const QString LineEnding;
    static const QString ErrorNote;                     // the help tag of a failed entry's Completed cell

    // Start time, line ending, the masked line.
    static QString Header(const QString &time, const QString &line);
    // Start time, line ending, the note of an execution across all hosts.
    static QString SimultaneousHeader(const QString &time);
    // An empty line, then the header of the next line.
    static QString NextLine(const QString &time, const QString &line);
    // What follows a line once it ended: its output (without trailing line breaks) on a line of
    // its own, then "Error: Unresponsive" after an empty line when the time limit closed it, or,
    // for a line that ended with a non-zero exit code by itself, the reason on a line of its own
    // (when there is one) and "ErrorCode: " with the code after an empty line. A line closed by a
    // cancel gets no marker of its own.
    static QString Tail(const QString &output, Closing closing, int exitCode, const QString &errorText);
    // An empty line and "Error: Canceled".
    static QString Canceled();
    // "Executing: d of n done, s s".
    static QString Progress(int done, int total, qint64 seconds);
    // The result text holds one of the markers that make an entry failed.
    static bool HasMarker(const QString &resultText);
};
