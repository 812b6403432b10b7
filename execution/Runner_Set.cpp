#include "execution/Runner_Set.h"

#include "app/Brastonwick_Application.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"

Runner_Set *Runner_Set::Instance()
{
    static Runner_Set set;
    return &set;
}

void Runner_Set::Create(Brastonwick_Application &app)
{
    Brastonwick_Application *owner = &app;
    app.My_BrastonwickShell = new Brastonwick_Shell([owner] { return owner->Quiting_Boolean; }, owner);
    app.My_ListShell = new List_Shell(owner);
    app.My_ListRegisteredVMShell = new ListRegisteredVM_Shell(owner);
}

bool Runner_Set::CommandsExecuting(const Brastonwick_Application &app) const
{
    return app.My_BrastonwickShell && app.My_BrastonwickShell->IsExecuting();
}

void Runner_Set::Close(Brastonwick_Application &app)
{
    if (app.My_ListRegisteredVMShell)
        app.My_ListRegisteredVMShell->Stop();
    if (app.My_ListShell)
        app.My_ListShell->Stop();
    if (app.My_BrastonwickShell)
        app.My_BrastonwickShell->CloseAll();
}
