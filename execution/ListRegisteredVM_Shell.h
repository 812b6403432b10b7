#pragma once

#include "platform/ChildProcess.h"

#include <QStringList>

class QTimer;

// The import of the virtual machines registered on remote hosts.
class ListRegisteredVM_Shell : public ChildProcess
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    explicit ListRegisteredVM_Shell(QObject *parent = nullptr);

    // Starts importing the hosts of a host connection text list.
    void Run(const QString &vmrun, const QString &command);

    QTimer *My_Timer = nullptr;

    void TimerAction();
    void Event_Completed();
};
