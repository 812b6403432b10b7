#pragma once

#include "execution/VM_Listing.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class ChildProcess;
class HostDictionary;

// The import of the virtual machines registered on remote hosts, one queued host after the
// other, told by signal: the inventory adds the rows, keeps the host and switches the toolbar's
// buttons. A failed host is reported, and the import then waits for the answer whether to go on
// with the hosts left (whoever starts imports tells the user and answers). A listing still
// running at its time limit is closed and fails. Listings are read from standard output alone;
// standard error only helps to tell why a listing failed.
class ListRegisteredVM_Shell : public QObject
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    // tool: the quoted path of vmrun; hosts: the host dictionary, whose spelling of a host the
    // import keeps (it must outlive the import); quitting: whether the application quits, from
    // when on a listing's end changes nothing and starts nothing.
    ListRegisteredVM_Shell(const QString &tool, const HostDictionary &hosts, std::function<bool()> quitting,
                           QObject *parent = nullptr);

    // Queues hosts to import after those queued already; answers the host that is listed first.
    QString Enqueue(const QStringList &hosts);
    QStringList Queued() const;         // the hosts still to import; the first is being listed

    // Lists the registered machines of the first queued host with its host connection text, then
    // those of each further host with the same text pointed at it.
    void Run(const QString &connection);
    bool IsRunning() const;
    // Closes the listing that runs and drops the queued hosts; the listing's end adds nothing.
    // While an answer is awaited, the import ends instead (Finished, unless quitting).
    void Stop();

    // After HostFailed: whether to go on with the hosts queued after the failed one (false drops
    // them). The import waits for it; with no host left the answer only ends the import.
    void Answer(bool goOn);
    bool AwaitsAnswer() const { return Awaiting_Boolean; }

    void SetTimeLimit(int milliseconds);  // of one listing
    int TimeLimit() const;

    static QString FailureMessage(const QString &host, const QString &reason);
    static QString ContinueQuestion(const QString &host, const QString &reason);

signals:
    // An accepted listing of a host: its connection text and a row for each listed machine.
    void HostListed(const QString &host, const QString &connection, const QList<VM_Row> &rows);
    // A host whose listing failed; Queued() still starts with it. Answer is awaited.
    void HostFailed(const QString &host, const QString &reason);
    void Finished();                    // no host is left

private:
    void Start();
    void Event_Completed();
    void Proceed();
    bool Quitting() const;
    QString KeySpelling(const QString &host) const;

    QString vmRun_String;
    const HostDictionary &Host_Dictionary;
    std::function<bool()> Quitting_Check;
    ChildProcess *My_Process = nullptr;
    QStringList Host_String;            // the hosts still to import; the first is being listed
    QString Parameters_String;          // the host connection text of the host being listed
    bool Stopped_Boolean = false;       // Stop came during the current listing
    bool Awaiting_Boolean = false;      // a failed host waits for Answer
};
