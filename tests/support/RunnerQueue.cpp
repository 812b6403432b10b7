#include "support/RunnerQueue.h"

#include "execution/Brastonwick_Shell.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

bool RunnerQueue::StartHanging(Brastonwick_Shell *runner, int id, bool acrossHosts)
{
    const QString line = QStringLiteral("/bin/sh -c 'exec sleep 100'");
    runner->Enqueue(id, {acrossHosts ? QStringLiteral("esx1") + QChar(31) + line : line});
    runner->Run();
    return runner->IsExecuting() && runner->HeadId() == id;
}

bool RunnerQueue::Idle(const Brastonwick_Shell *runner)
{
    return !runner->HasQueuedEntries() && !runner->IsExecuting() && !runner->Snapshot().Ticking;
}

bool RunnerQueue::Drain(Brastonwick_Shell *runner, int limitMilliseconds)
{
    const QDeadlineTimer deadline(limitMilliseconds);
    while (!Idle(runner)) {
        if (deadline.hasExpired())
            return false;
        if (runner->IsExecuting()) {
            if (!runner->CancelPending())
                runner->Cancel();
        } else {
            runner->Run();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
