#include "execution/List_Shell.h"

#include "app/Brastonwick_Application.h"

#include <QTimer>

List_Shell::List_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    My_Timer->setInterval(PeriodMilliseconds);
    connect(My_Timer, &QTimer::timeout, this, &List_Shell::TimerAction);
    connect(this, &ChildProcess::Completed, this, &List_Shell::Event_Completed);
}

void List_Shell::Run()
{
    if (IsRunning())
        return;
    My_Timer->stop();
}

void List_Shell::TimerAction() { Run(); }

void List_Shell::Event_Completed()
{
    My_Timer->stop();
    if (App()->Quiting_Boolean)
        return;
}
