#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QByteArray>

// One asynchronous child process started from a command line: the line is split into words by
// CommandLine::Split and the first word runs with the rest as its arguments, stdin closed and
// stdout and stderr merged into one accumulated output (or kept apart, when asked). Of a run's
// output at most the first and the last OutputKeptBytes are kept, with a line between them that
// says how many bytes were left out, so that a runaway tool cannot exhaust memory. A run that
// is still going when its time limit (when set) runs out is closed and completes as a failure
// that says so. Completed is emitted exactly once per
// Execute, whatever happens: a normal exit, a program that cannot be started (exit code 127),
// a crash or a Close (a failure with a non-zero exit code, never 0). Completed always arrives
// from the event loop, never from inside Execute or Close, and IsRunning stays true until then.
// A line that cannot be split or holds no word also completes as a failure with exit code 127.
class QTimer;

class ChildProcess : public QObject
{
    Q_OBJECT

public:
    static constexpr int CannotStartExitCode = 127;
    static constexpr int CrashedExitCode = -1;
    static constexpr qint64 DefaultOutputKeptBytes = 4 * 1024 * 1024;  // at each end of the output

    explicit ChildProcess(QObject *parent = nullptr);
    ~ChildProcess() override;

    // Starts a command line. While a previous one is still running the call is ignored: the
    // caller waits for Completed (or calls Close and waits) before executing the next line.
    void Execute(const QString &commandLine);
    bool IsRunning() const;
    // Kills the running tool; Completed follows as a failure. True when it killed one: false when
    // idle, when the current run has ended already (its Completed is on its way) and when a
    // Close of the current run came before.
    bool Close();
    QString Result() const;             // all output so far (standard output only when kept apart)
    // Standard error, when kept apart from standard output (else empty).
    QString ErrorOutput() const;
    int ExitCode() const;
    QString ErrorText() const;          // why it failed to start or ended abnormally; else empty
    QString CommandLineText() const;

    // The time a run may take from its start, in milliseconds (0, the default: no limit). Applies
    // from the next Execute on.
    void SetTimeLimit(int milliseconds);
    int TimeLimit() const { return TimeLimit_Milliseconds; }
    // The last run was closed by its time limit (its ErrorText says so).
    bool TimedOut() const { return TimedOut_Boolean; }
    // Keeps standard error apart from standard output (ErrorOutput) from the next Execute on.
    void SetErrorOutputApart(bool apart) { ErrorApart_Boolean = apart; }
    // How much of a run's output is kept at each end; tests make it small.
    void SetOutputKeptBytes(qint64 bytes) { OutputKept_Bytes = bytes; }
    // The line that stands for the bytes left out of the middle of a run's output.
    static QString LeftOutLine(qint64 bytes);

signals:
    void Completed();
    void DataAvailable();

private:
    void Finish(int exitCode, const QString &errorText);
    void ReadOutput();
    void ProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void ProcessError(QProcess::ProcessError error);
    void LimitReached();

    // One channel's output: the head, decoded as it arrives, and once the head is full, the last
    // bytes only, with the count of those left out between the two.
    struct Output {
        QString Head;
        qint64 HeadBytes = 0;
        QByteArray Pending;             // the start of a UTF-8 sequence still to come (head)
        QByteArray Tail;                // raw bytes after the head, the last ones kept
        qint64 TailDropped = 0;
        bool HeadFull = false;
        void Clear();
        // Takes new bytes; true when the head grew.
        bool Append(const QByteArray &bytes, qint64 kept);
        // The whole kept text once the run ended.
        QString Finished(qint64 kept);
    };

    QProcess *My_Process = nullptr;
    QString CommandLine_String;
    QString Result_String;
    QString Error_String;
    int ExitCode_Integer = 0;
    bool Running_Boolean = false;
    bool Closing_Boolean = false;       // Close was asked for the current run
    bool Finishing_Boolean = false;     // the current run's Completed is on its way
    QString Program_String;             // the first word of the current line
    Output Standard_Output;
    Output Error_Output;
    QString ErrorOutput_String;
    QTimer *Limit_Timer = nullptr;
    int TimeLimit_Milliseconds = 0;
    bool TimedOut_Boolean = false;
    bool ErrorApart_Boolean = false;
    qint64 OutputKept_Bytes = DefaultOutputKeptBytes;
};
