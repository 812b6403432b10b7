#pragma once

#include "execution/Child_Processes.h"

// The command runner, the status poller and the remote host import as the application object
// makes, asks and closes them.
class Runner_Set final : public Child_Processes
{
public:
    static Runner_Set *Instance();

    Objects Create(const Setting &setting) override;
    bool CommandsExecuting(const Objects &objects) const override;
    void Close(const Objects &objects) override;
};
