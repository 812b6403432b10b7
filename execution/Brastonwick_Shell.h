#pragma once

#include "execution/Result_Text.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class ChildProcess;
class QTimer;

// The command runner: executes the command parts of the queued log entries, oldest entry first,
// either one line after the other in its own child process or, for an entry queued for all hosts
// at once, with one child process per host (the lines of one host one after the other). It tells
// what happens by its signals: an entry's start, its progress every tick, each piece of its
// result text as it is written, each line's end and the entry's end; whoever keeps the log
// writes them down. A line that runs longer than the time limit is closed. Every line runs
// through ChildProcess: no shell, stdin closed.
class Brastonwick_Shell : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultTimeLimitMilliseconds = 360000;    // per command line
    static constexpr int DefaultTickMilliseconds = 1000;           // progress period

    // quitting tells whether the application is quitting: from then on a line's end changes
    // nothing and starts nothing.
    explicit Brastonwick_Shell(std::function<bool()> quitting = {}, QObject *parent = nullptr);
    ~Brastonwick_Shell() override;

    // Whether a log entry still has its row; an entry without one is dropped when its turn
    // comes. Without a check every entry counts as present.
    void SetEntryCheck(std::function<bool(int id)> exists);

    // Appends an entry's command parts to the queue (each a command line, or for all hosts at
    // once the host, the unit separator and the line); the entry is the one queued last.
    void Enqueue(int id, const QStringList &parts);
    bool IsQueued(int id) const;
    bool HasQueuedEntries() const;
    // The entry at the head of the queue (the one executing once started), -1 when none.
    int HeadId() const;
    // A cancel of the executing entry is under way.
    bool CancelPending() const;
    // A line runs in the own child process or an execution across hosts is in progress.
    bool IsExecuting() const;

    // Starts the head entry of the queue unless an entry executes already (it then waits).
    void Run();
    // Closes the head entry's running lines; the entry then ends with "Error: Canceled".
    void Cancel();
    // For the quit: kills every tool still running. The queue stays as it is.
    void CloseAll();

    // The time limit of one command line and the progress period; tests shorten them.
    void SetTimeLimit(int milliseconds);
    int TimeLimit() const { return TimeLimit_Milliseconds; }
    void SetTickInterval(int milliseconds);
    int TickInterval() const;

    // What the runner holds at this moment, for a look from outside.
    struct State {
        QList<int> Ids;                         // the log entry id of each queued part
        QStringList Parts;                      // the queued command parts, oldest first
        int LastId = -1;                        // the entry queued last
        QStringList Hosts;                      // of the execution across hosts in progress
        QStringList Output;                     // what each running line printed so far (own first)
        bool Ticking = false;                   // the progress timer runs
    };
    State Snapshot() const;

signals:
    void EntryStarted(int id, const QString &time);
    void ProgressChanged(int id, const QString &progress);
    // A piece of the entry's result text, to be appended to what came before; the first piece
    // of an entry starts its result text anew.
    void OutputAppended(int id, const QString &text);
    void LineFinished(int id);
    void EntryFinished(int id, const QString &time, bool failed);

private:
    // One command line on one child process: when it started, and whether a cancel closed it.
    struct LineRun {
        QString StartTime;
        bool Canceled = false;
    };

    // What a line left when it ended, taken before its process runs the next line.
    struct LineEnd {
        QString Output;
        Result_Text::Closing Closing = Result_Text::Closing::None;
        int ExitCode = 0;
        QString ErrorText;
        QString CommandLine;
        QString Tail() const;
    };

    ChildProcess *NewProcess();
    void StartLine(ChildProcess *process, LineRun &run, const QString &line, const QString &time);
    static void CancelLine(ChildProcess *process, LineRun &run);
    static LineEnd EndOf(const ChildProcess *process, const LineRun &run);
    void TimerAction();
    void Event_Completed();
    void ShellCompleted(ChildProcess *shell);
    bool Quitting() const;
    int RemainingEntryParts() const;
    void DropRemainingParts();
    void AppendResult(const QString &text);
    void EndEntry();

    ChildProcess *My_ChildProcess = nullptr;    // the lines of a sequential entry
    QTimer *My_Timer = nullptr;                 // progress timer, from an entry's start to its end
    QStringList Host_String;                    // hosts of the simultaneous execution in progress
    QList<ChildProcess *> Host_Shell;           // one child process per such host
    QList<int> Id_Integer;                      // log entry id of each queued command part
    QStringList Command_String;                 // the queued command parts, oldest first
    int LastId_Integer = -1;                    // log entry id of the entry queued last
    bool Cancel_Boolean = false;                // a cancel of the executing entry is under way

    std::function<bool()> Quitting_Check;
    std::function<bool(int)> Entry_Check;
    int Entry_Id = -1;                          // the executing entry
    int EntryLines_Integer = 0;                 // its number of command lines
    QElapsedTimer Entry_Clock;                  // since its start
    bool Failed_Boolean = false;                // its result text holds a marker
    QString ResultEnd_String;                   // the last characters of its result text so far
    LineRun Own_Run;                            // the line of the own child process
    QList<LineRun> Host_Run;                    // parallel to Host_Shell
    int TimeLimit_Milliseconds = DefaultTimeLimitMilliseconds;
};
