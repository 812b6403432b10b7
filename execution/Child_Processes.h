#pragma once

#include <QString>
#include <functional>

class Brastonwick_Shell;
class HostDictionary;
class List_Shell;
class ListRegisteredVM_Shell;
class QObject;

// The run's child-process objects (the command runner, the status poller and the remote host
// import) as the application object deals with them: the open handler has them made when vmrun
// is found, and the quit routine asks whether commands still execute and has every tool closed.
// The code that knows them provides this, and main() hands it to the application object before
// the open handler runs, so that the application object needs none of their headers and they
// need nothing of the application object: what they read of its state they get here.
class Child_Processes
{
public:
    // What the objects are made with.
    struct Setting {
        QObject *Owner = nullptr;               // their parent
        QString Tool;                           // the quoted path of vmrun
        const HostDictionary *Hosts = nullptr;  // host name -> host connection text, for the run
        std::function<bool()> Quitting;         // the application is quitting
    };

    // The three objects, as the application's My_BrastonwickShell, My_ListShell and
    // My_ListRegisteredVMShell hold them (any may be null).
    struct Objects {
        Brastonwick_Shell *Runner = nullptr;
        List_Shell *Poller = nullptr;
        ListRegisteredVM_Shell *Import = nullptr;
    };

    virtual ~Child_Processes() = default;

    virtual Objects Create(const Setting &setting) = 0;
    // The runner executes or waits to execute an entry.
    virtual bool CommandsExecuting(const Objects &objects) const = 0;
    // Closes every running tool and switches the poller's pause off.
    virtual void Close(const Objects &objects) = 0;
};
