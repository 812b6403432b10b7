#pragma once

#include "inventory/VM_Row.h"

#include <QList>
#include <QString>
#include <optional>

// What the vmrun and vmware-vdiskmanager lines share: the answer of a composition (a line, or a
// refusal with its message), the tool paths, the command text, and the filling of placeholders
// such as "<vmName>" that keeps the inserted value one literal part of the word it lands in. A
// line takes the values of one virtual machine as its row of the machine list holds them (a
// VM_Row).
//
// Inside a line body the fragments of a parameter text, a host connection text or a guest login
// option are joined by the unit separator; each becomes one blank in the line.
class Command_Line
{
public:
    enum class Refusal {
        None,
        GuestLoginMissing,      // a guest command for a machine without a guest login: ask first
        UnknownHost,            // a remote machine whose host has no connection text
        HostOnLocalMachine,     // "<vmHost>" in the parameter text of a local machine
        NoPasswordFile,         // the host's name cannot name a password file
        Uncarried               // a value holds a separator, which a command text cannot carry
    };

    struct Result {
        QString Line;           // the tool path, a blank and the body with blanks for separators
        QString Body;           // the line body, its unit separators kept
        Refusal Refused = Refusal::None;
        QString Message;        // what to tell the user when refused

        bool Ok() const { return Refused == Refusal::None; }
    };

    // What every line of one build starts from.
    struct Request {
        QString ToolPath;       // the quoted path of the tool, or its bare name
        QString ToolCommand;    // "start", "listregisteredvm"; "-c" (or "\-c") for the disk tool
        QString Parameters;     // the parameter text of the confirmed sheet
    };

    static const QString vmRunName;             // "vmrun"
    static const QString vDiskManagerName;      // "vmware-vdiskmanager"

    // The path found for a tool (already quoted), or the tool's bare name when none was found.
    static QString ToolPath(const QString &found, const QString &bareName);

    // Adds a line to a command text: the line alone, or a unit separator and the line.
    static void Append(QString &commandText, const QString &line);

    // The tool path, a blank, and the body with every unit separator turned into a blank.
    static QString LineOf(const QString &toolPath, const QString &body);

    // The host named by a host connection text, as it was entered: the value of its "-h"
    // fragment without the quotes that carry it into a command line.
    static QString HostName(const QString &connectionText);

    // A placeholder (found in any letter case) and what takes its place. A literal value becomes
    // one literal part of the word it lands in: inside double quotes with the escapes of the
    // shell-safe quoting (\ " $ and backquote), inside single quotes by closing them around the
    // quoted value, elsewhere quoted as a word part of its own. A raw value (options of several
    // words) goes in as it is, and only where the placeholder stands outside any quotes.
    struct Substitution {
        QString Placeholder;
        QString Value;
        bool FirstOnly = false;     // only the first occurrence that qualifies
        bool Raw = false;
    };

    // The text with the substitutions made in one pass, so that an inserted value is never
    // searched again; at each position the first substitution that matches applies.
    static QString Fill(const QString &text, const QList<Substitution> &substitutions);

    // Whether the text holds the placeholder anywhere, in any letter case.
    static bool Holds(const QString &text, const QString &placeholder);

    // A refusal with its message.
    static Result Refuse(Refusal refusal, const QString &message);

    // A value holding the record or the unit separator cannot go into a line: a unit separator
    // would become a blank and the value another one. The refusal of a machine whose path, name
    // or remote host holds one, or of a folder that a line names; nothing when all can go in.
    static std::optional<Result> Uncarried(const VM_Row &machine);
    static std::optional<Result> UncarriedFolder(const QString &folder);

    static QString UnknownHostMessage(const VM_Row &machine);
    static QString HostOnLocalMachineMessage(const VM_Row &machine);
    static QString GuestLoginMissingMessage(const VM_Row &machine);
    static QString NoPasswordFileMessage(const VM_Row &machine);
};
