#pragma once

#include "platform/ChildProcess.h"

class QTimer;

// The virtual machine status poller: marks which virtual machines run and which can no longer
// be found, host by host, a pass every 10 seconds.
class List_Shell : public ChildProcess
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    explicit List_Shell(QObject *parent = nullptr);

    void Run();

    QTimer *My_Timer = nullptr;

    void TimerAction();
    void Event_Completed();
};
