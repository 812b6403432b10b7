#pragma once

#include "platform/ChildProcess.h"

#include <QList>
#include <QStringList>

class QTimer;

// The command runner: executes the command lines of queued log entries, one after the other or
// at the same time with one child process per host.
class Brastonwick_Shell : public ChildProcess
{
    Q_OBJECT

public:
    explicit Brastonwick_Shell(QObject *parent = nullptr);

    void Run();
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
};
