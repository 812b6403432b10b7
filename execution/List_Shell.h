#pragma once

#include "execution/VM_Listing.h"
#include "platform/ChildProcess.h"

#include <QList>
#include <QPointer>
#include <QString>

class ListBox;
class QTimer;

// The virtual machine status poller: marks which virtual machines run and which can no longer
// be found. A pass tests the local machines' files, then lists the running machines of the local
// host (when the inventory holds local rows) and, per remote host of the host dictionary in
// order, its running and its registered machines, one listing after the other. A listing that is
// still running when Limit_Timer fires is closed and counts as an empty list; the next pass
// starts when My_Timer fires after the pass (the pause) or when Run is called.
class List_Shell : public ChildProcess
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    explicit List_Shell(QObject *parent = nullptr);

    // The machine list whose rows the poller marks.
    void SetList(ListBox *list);

    // Starts a pass; does nothing while a listing runs.
    void Run();

    QTimer *My_Timer = nullptr;         // the pause between passes (single shot)
    QTimer *Limit_Timer = nullptr;      // the time a listing may take (single shot)

    void TimerAction();
    void Event_Completed();

private:
    struct Listing {
        QString Host;                   // empty: the local host
        VM_Listing::Kind Kind = VM_Listing::Kind::Running;
    };

    void CheckFiles();
    void StartNext();
    void LimitAction();
    void Mark(const Listing &listing, const QStringList &lines);

    QPointer<ListBox> My_List;
    QList<Listing> Pending_List;
    Listing Current_Listing;
    bool Closed_Boolean = false;        // the current listing was closed by the poller
};
