#pragma once

#include "app/Configuration_Database.h"

#include <QStringList>

class Configuration_Source;
class HostDictionary;
class QWidget;

// Writes the configuration database at quit from the records the parts hand over. All four
// tables are written in one transaction into a new file, which then replaces the old one in a
// single rename; the first statement that fails rolls it back and the new file is dropped, so
// the old file keeps the previous save whole. A file in place that cannot be opened (another
// key, or damaged) is never written over: it is moved aside first, under a name of its own.
class Configuration_Save
{
public:
    // Writes the given hosts and what the source hands over (the lists' records and the frames
    // of the windows made this run; the result window's saved frame when it was not made), and
    // answers the alerts to show of what went wrong (none when all went well); never raises.
    static QStringList Save(const HostDictionary &hosts, Configuration_Source *source);

    // A window's frame as it reports it; all four -1 in full-screen mode.
    static Configuration_Database::Frame FrameOf(const QString &name, const QWidget *window);

    // Writes the given contents; answers the alerts to show (none when all went well). Needs
    // no window.
    static QStringList Write(const Configuration_Database::Contents &contents);

    // How many statements the last save executed, up to and including "Commit".
    static int StatementCount();

    // Whether the last save wrote the file (an alert of a file moved aside may come with it).
    static bool LastWritten();

    // The alerts; the system's reason for the failure, when known, follows on a line of its own.
    static QString CannotCreateFile(const QString &reason = {});
    static QString CannotCreateFolder(const QString &reason = {});
    static QString MovedAside(const QString &path);
};
