#pragma once

#include "commands/Command_Line.h"

#include <optional>

// The vmrun command lines. A line is the tool path and its body: the remote host's connection
// text, the machine's encryption option, for a guest command its guest login option, the vmrun
// command, the machine's path, and the command's parameters (for Capture Screen the picture
// file, for Clone the copy's file and its options). Values from rows, hosts and sheets reach the
// line through the shell-safe quoting; the options and the parameter text carry their own.
class vmRun_Line
{
public:
    // Whether a command's lines carry the guest login option: the vmrun command names the guest,
    // or is "capturescreen", or reads or writes a variable of the guest's environment.
    static bool IsGuestCommand(const QString &toolCommand, const QString &parameters);

    // The line of one virtual machine. hostEntry is the connection text kept for the machine's
    // remote host (nothing when there is none). Refused for a machine whose path, name or host
    // holds a separator, for a remote machine without a host entry, and for a guest command when
    // the machine has no guest login (ask for one, then compose again).
    static Command_Line::Result Compose(const Command_Line::Request &request,
                                        const VM_Row &machine,
                                        const std::optional<QString> &hostEntry);

    // The single line of List and List Registered VM: the parameter text is the host sheet's
    // answer, a host connection text or empty for this computer.
    static QString List(const Command_Line::Request &request);
    // The single line of Register: the host part (a connection text, or empty), the record
    // separator and the quoted file.
    static QString Register(const Command_Line::Request &request);
    // The host a single line addresses (empty for this computer): what the log row's Remote Host
    // cell shows.
    static QString ListHost(const QString &parameters);
    static QString RegisterHost(const QString &parameters);

    // The picture file of Capture Screen for a machine (before quoting): the folder, for a remote
    // machine its host and "_", the display name and ".png".
    static QString PictureFile(const QString &folder, const VM_Row &machine);
};
