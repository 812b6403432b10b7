#include "inventory/RemoteHost_FailureQuestion.h"

#include "app/Brastonwick_Application.h"
#include "execution/ListRegisteredVM_Shell.h"

RemoteHost_FailureQuestion::RemoteHost_FailureQuestion(ListRegisteredVM_Shell *import, QObject *parent)
    : QObject(parent), My_Import(import)
{
    connect(import, &ListRegisteredVM_Shell::HostFailed, this, &RemoteHost_FailureQuestion::Ask);
}

void RemoteHost_FailureQuestion::Ask(const QString &host, const QString &reason)
{
    if (!My_Import)
        return;
    Brastonwick_Application *app = App();
    bool goOn = false;
    if (My_Import->Queued().size() > 1)
        goOn = app->MessageBoxQuestion(ListRegisteredVM_Shell::ContinueQuestion(host, reason));
    else
        app->MessageBox(ListRegisteredVM_Shell::FailureMessage(host, reason));
    // The question runs the event loop: the import may have gone or been stopped meanwhile.
    if (My_Import)
        My_Import->Answer(goOn);
}
