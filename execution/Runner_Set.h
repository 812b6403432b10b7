#pragma once

#include "app/Child_Processes.h"

// The command runner, the status poller and the remote host import as the application object
// makes, asks and closes them.
class Runner_Set final : public Child_Processes
{
public:
    static Runner_Set *Instance();

    void Create(Brastonwick_Application &app) override;
    bool CommandsExecuting(const Brastonwick_Application &app) const override;
    void Close(Brastonwick_Application &app) override;
};
