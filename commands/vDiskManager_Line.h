#pragma once

#include "commands/Command_Line.h"

#include <optional>

// The vmware-vdiskmanager command lines. The disk sheet's parameter text holds the options and
// the disk paths in double quotes, where "<vmName>" stands for a machine's display name,
// "<vmPath>" for its folder and, in a conversion to or from a remote host, "<vmHost>" for the
// host options. A leading "-q" (Disable Logging) moves in front of the switch.
class vDiskManager_Line
{
public:
    static const QString NamePlaceholder;       // "<vmName>"
    static const QString PathPlaceholder;       // "<vmPath>"
    static const QString HostPlaceholder;       // "<vmHost>"

    // The switch of a tool command: "-c" of "\-c" (or of "-c").
    static QString Switch(const QString &toolCommand);

    // What "<vmPath>" stands for on a local machine: a bundle is itself, a .vmx or .vmtm file
    // its folder (without a trailing separator; empty at the root).
    static QString MachineFolder(const VM_Row &machine);

    // The host options of a remote disk: the connection text without its "-T" fragment and its
    // password fragment, then "-f " and the password file's path quoted; fragments joined by the
    // unit separator.
    static QString HostOptions(const QString &connectionText, const QString &passwordFile);

    // The line of one virtual machine. A parameter text with "<vmHost>" makes a remote line,
    // which needs a remote machine whose host has a connection text and a password file in
    // passwordFolder; "<vmPath>" of a remote line is vmsPath, the default virtual machine folder.
    // Refused, too, for a machine, or a folder of a remote line, that holds a separator.
    static Command_Line::Result Compose(const Command_Line::Request &request,
                                        const VM_Row &machine,
                                        const std::optional<QString> &hostEntry,
                                        const QString &vmsPath, const QString &passwordFolder);

    // The single line of Prepare Disk: the parameter text is the mount point.
    static QString PrepareDisk(const Command_Line::Request &request);
};
