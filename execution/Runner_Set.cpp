#include "execution/Runner_Set.h"

#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"

Runner_Set *Runner_Set::Instance()
{
    static Runner_Set set;
    return &set;
}

Child_Processes::Objects Runner_Set::Create(const Setting &setting)
{
    Objects made;
    made.Runner = new Brastonwick_Shell(setting.Quitting, setting.Owner);
    made.Poller = new List_Shell(setting.Tool, *setting.Hosts, setting.Quitting, setting.Owner);
    made.Import = new ListRegisteredVM_Shell(setting.Tool, *setting.Hosts, setting.Quitting, setting.Owner);
    return made;
}

bool Runner_Set::CommandsExecuting(const Objects &objects) const
{
    return objects.Runner && objects.Runner->IsExecuting();
}

void Runner_Set::Close(const Objects &objects)
{
    if (objects.Import)
        objects.Import->Stop();
    if (objects.Poller)
        objects.Poller->Stop();
    if (objects.Runner)
        objects.Runner->CloseAll();
}
