#pragma once

#include "app/Configuration_Database.h"

#include <QString>

// What the quit's save writes besides the hosts, gathered by whoever made the lists and the
// windows (the main window registers itself with the application object when it is made).
class Configuration_Source
{
public:
    virtual ~Configuration_Source() = default;

    // Reads now whatever is still to be read from the store (a log whose restore was deferred),
    // so that nothing of it is lost; a store found unreadable by that is treated as such.
    virtual void FinishRestore() = 0;
    // Adds the machine list's rows, the log's rows (an entry still executing ends at the quit
    // time) and the frames of the windows made this run to the contents.
    virtual void GatherConfiguration(const QString &quitTime, Configuration_Database::Contents *contents) = 0;
};
