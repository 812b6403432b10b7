#pragma once

#include "execution/VM_Listing.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class ChildProcess;
class HostDictionary;
class QTimer;

// The virtual machine status poller: finds which virtual machines run and which can no longer
// be found, and tells it by signal; the inventory sets the marks. A pass tests the local
// machines' files, then lists the running machines of the local host (when the inventory holds
// local rows) and, per remote host of the host dictionary in order, its running and its
// registered machines, one listing after the other. A listing still running at its time limit is
// closed and counts as an empty list; the next pass starts when the pause after the pass ends or
// when Run is called. Listings are read from standard output alone.
class List_Shell : public QObject
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    // The machine list as the poller reads it, row by row (read only).
    using RowsView = std::function<QList<VM_Row>()>;

    // tool: the quoted path of vmrun; hosts: the remote hosts to list, read at each pass (it must
    // outlive the poller); quitting: whether the application quits, from when on a listing's end
    // changes nothing and starts nothing.
    List_Shell(const QString &tool, const HostDictionary &hosts, std::function<bool()> quitting,
               QObject *parent = nullptr);

    void SetRows(RowsView rows);

    // Starts a pass; does nothing while a listing runs.
    void Run();
    bool IsRunning() const;             // a listing runs
    bool IsPausing() const;             // a pass has ended and the next one waits for the pause
    // Closes the listing that runs (its result counts for nothing) and ends the pass or the
    // pause: no further pass starts until Run.
    void Stop();

    void SetPauseMilliseconds(int milliseconds);
    int PauseMilliseconds() const;
    void SetTimeLimit(int milliseconds);  // of one listing
    int TimeLimit() const;

signals:
    void PassStarted();
    // The local rows whose not-found mark the file test changes, by their place in the rows
    // read as the pass started (told at once, before anything else can move them).
    void FilesTested(const QList<VM_Listing::RowMark> &notFound);
    // A listing of a host (empty: the local host) ended: the lines of an accepted listing, none
    // for any other.
    void Listed(const QString &host, VM_Listing::Kind kind, const QStringList &lines);
    void PassEnded();                   // the pause has begun

private:
    struct Listing {
        QString Host;                   // empty: the local host
        VM_Listing::Kind Kind = VM_Listing::Kind::Running;
    };

    void CheckFiles(const QList<VM_Row> &rows);
    void StartNext();
    void TimerAction();
    void Event_Completed();

    bool Quitting() const;

    QString vmRun_String;
    const HostDictionary &Host_Dictionary;
    std::function<bool()> Quitting_Check;
    ChildProcess *My_Process = nullptr;
    QTimer *My_Timer = nullptr;         // the pause between passes (single shot)
    RowsView Rows_View;
    QList<Listing> Pending_List;
    Listing Current_Listing;
    bool Stopped_Boolean = false;       // Stop came during the current listing
};
