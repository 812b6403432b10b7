#include "execution/ListRegisteredVM_Shell.h"

#include "app/Brastonwick_Application.h"

#include <QTimer>

ListRegisteredVM_Shell::ListRegisteredVM_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    My_Timer->setInterval(PeriodMilliseconds);
    connect(My_Timer, &QTimer::timeout, this, &ListRegisteredVM_Shell::TimerAction);
    connect(this, &ChildProcess::Completed, this, &ListRegisteredVM_Shell::Event_Completed);
}

void ListRegisteredVM_Shell::Run(const QString &, const QString &) {}
void ListRegisteredVM_Shell::TimerAction() {}

void ListRegisteredVM_Shell::Event_Completed()
{
    My_Timer->stop();
    if (App()->Quiting_Boolean)
        return;
}
