#pragma once

#include "execution/Result_Text.h"
#include "platform/ChildProcess.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QStringList>

class ListBox;

class QTimer;

// The command runner: executes the command parts of the queued log entries, oldest entry first,
// either one line after the other in its own child process or, for an entry queued for all hosts
// at once, with one child process per host (the lines of one host one after the other). It
// writes the entry's start time, progress, result text and end time into the entry's log row,
// refreshes the result window while that shows the entry, and closes a line that runs longer
// than the time limit. Every line runs through ChildProcess: no shell, stdin closed.
class Brastonwick_Shell : public ChildProcess
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeLimitMilliseconds = 360000;    // per command line
    static constexpr int DefaultTickMilliseconds = 1000;           // progress period

    explicit Brastonwick_Shell(QObject *parent = nullptr);

    // Starts the head entry of the queue unless an entry executes already (it then waits).
    void Run();
    // Closes the head entry's running lines; the entry then ends with "Error: Canceled".
    void Cancel();

    QTimer *My_Timer = nullptr;                 // progress timer
    QStringList Host_String;                    // hosts of the simultaneous execution in progress
    QList<ChildProcess *> Host_Shell;           // one child process per such host
    QList<int> Id_Integer;                      // log entry id of each queued command part
    QStringList Command_String;                 // the queued command parts, oldest first
    int LastId_Integer = -1;                    // log entry id of the entry queued last
    bool Cancel_Boolean = false;                // a cancel of the executing entry is under way

    void TimerAction();
    void Event_Completed();
    void ShellCompleted(ChildProcess *shell);

    // The time limit of one command line and the progress period; tests shorten them.
    void SetTimeLimit(int milliseconds);
    int TimeLimit() const { return TimeLimit_Milliseconds; }
    void SetTickInterval(int milliseconds);

    // The log whose rows the runner stamps and whose entries' result texts it writes.
    void SetLogList(ListBox *list);

private:
    // One command line on one child process: when and how it started, and whether the runner
    // closed it.
    struct LineRun {
        QString StartTime;
        QElapsedTimer Clock;
        Result_Text::Closing Closing = Result_Text::Closing::None;
    };

    void StartLine(ChildProcess *process, LineRun &run, const QString &line, const QString &time);
    void CloseLine(ChildProcess *process, LineRun &run, Result_Text::Closing why);
    int EntryRow() const;                       // the executing entry's row, -1 when gone
    int RemainingEntryParts() const;
    void DropRemainingParts();
    void AppendResult(const QString &text);
    void WriteResult();
    void EndEntry();

    int Entry_Id = -1;                          // the executing entry
    int EntryLines_Integer = 0;                 // its number of command lines
    QElapsedTimer Entry_Clock;                  // since its start
    QString Result_String;                      // its result text so far
    LineRun Own_Run;                            // the line of the own child process
    QList<LineRun> Host_Run;                    // parallel to Host_Shell
    int TimeLimit_Milliseconds = DefaultTimeLimitMilliseconds;
    QPointer<ListBox> Log_List;
};
