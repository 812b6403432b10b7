#pragma once

class Brastonwick_Application;

// The run's child-process objects (the command runner, the status poller and the remote host
// import) as the application object deals with them: the open handler has them made when vmrun
// is found, and the quit routine asks whether commands still execute and has every tool closed.
// The code that knows them provides this, and main() hands it to the application object before
// the open handler runs, so that the application object needs none of their headers.
class Child_Processes
{
public:
    virtual ~Child_Processes() = default;

    // Makes the three objects into the application's My_BrastonwickShell, My_ListShell and
    // My_ListRegisteredVMShell.
    virtual void Create(Brastonwick_Application &app) = 0;
    // The runner executes or waits to execute an entry.
    virtual bool CommandsExecuting(const Brastonwick_Application &app) const = 0;
    // Closes every running tool and switches the poller's pause off.
    virtual void Close(Brastonwick_Application &app) = 0;
};
