#pragma once

#include <QString>

// Hides the passwords of command lines wherever a command text is shown or copied: the values of
// vmrun's -p (host password), -gp (guest password) and -vp (encryption password) become
// "********". The stored command text keeps them, since execution needs them.
//
// A vmrun line reads: the tool, its authentication options with their values, the command, the
// command's parameters. Only those options count, so a "-p" among a guest program's arguments or
// a vmware-vdiskmanager line (whose -p is the Prepare Disk switch and carries no password) is
// left as it is.
class CommandText_Mask
{
public:
    static const QString Mask;                      // "********"

    // One command line, words split by the shell rules of the command lines.
    static QString Line(const QString &line);
    // A command text: command lines joined by the unit separator, each masked, separators kept.
    static QString Text(const QString &commandText);
    // A command text for display or the clipboard: masked, one command line per line.
    static QString Lines(const QString &commandText);
};
