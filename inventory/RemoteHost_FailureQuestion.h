#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class ListRegisteredVM_Shell;

// What the user is told when the remote host import fails on a host: with hosts still queued,
// whether to go on adding them ("No" drops them); after the last host, an alert that says why.
// The import waits for the answer.
class RemoteHost_FailureQuestion : public QObject
{
    Q_OBJECT

public:
    explicit RemoteHost_FailureQuestion(ListRegisteredVM_Shell *import, QObject *parent = nullptr);

private:
    void Ask(const QString &host, const QString &reason);

    QPointer<ListRegisteredVM_Shell> My_Import;
};
