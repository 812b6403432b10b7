#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QByteArray>

// One asynchronous child process started from a command line: the line is split into words by
// CommandLine::Split and the first word runs with the rest as its arguments, stdin closed and
// stdout and stderr merged into one accumulated output. Completed is emitted exactly once per
// Execute, whatever happens: a normal exit, a program that cannot be started (exit code 127),
// a crash or a Close (a failure with a non-zero exit code, never 0). Completed always arrives
// from the event loop, never from inside Execute or Close, and IsRunning stays true until then.
// A line that cannot be split or holds no word also completes as a failure with exit code 127.
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    static constexpr int CannotStartExitCode = 127;
    static constexpr int CrashedExitCode = -1;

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
    QString Result() const;             // all output so far
    int ExitCode() const;
    QString ErrorText() const;          // why it failed to start or ended abnormally; else empty
    QString CommandLineText() const;

signals:
    void Completed();
    void DataAvailable();

private:
    void Finish(int exitCode, const QString &errorText);
    void ReadOutput();
    void ProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void ProcessError(QProcess::ProcessError error);

    QProcess *My_Process = nullptr;
    QString CommandLine_String;
    QString Result_String;
    QString Error_String;
    int ExitCode_Integer = 0;
    bool Running_Boolean = false;
    bool Closing_Boolean = false;       // Close was asked for the current run
    bool Finishing_Boolean = false;     // the current run's Completed is on its way
    QString Program_String;             // the first word of the current line
    QByteArray Pending_Bytes;           // the start of a UTF-8 sequence still to come
};
