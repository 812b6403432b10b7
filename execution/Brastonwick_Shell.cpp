#include "execution/Brastonwick_Shell.h"

#include "app/Brastonwick_Application.h"

#include <QTimer>

Brastonwick_Shell::Brastonwick_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    connect(My_Timer, &QTimer::timeout, this, &Brastonwick_Shell::TimerAction);
    connect(this, &ChildProcess::Completed, this, &Brastonwick_Shell::Event_Completed);
}

void Brastonwick_Shell::Run() {}
void Brastonwick_Shell::Cancel() {}
void Brastonwick_Shell::TimerAction() {}

void Brastonwick_Shell::Event_Completed()
{
    My_Timer->stop();
    if (App()->Quiting_Boolean)
        return;
}

void Brastonwick_Shell::ShellCompleted(ChildProcess *)
{
    if (App()->Quiting_Boolean) {
        My_Timer->stop();
        return;
    }
}
