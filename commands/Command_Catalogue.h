#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The catalogue of the commands the program builds: six groups of 58 commands in the order the
// main window's Command_Listbox shows them. Each command knows its caption (the builder's key),
// its note lines and description (together its help text), the tool and the word it writes into
// a command line, the parameter sheet it is asked with and the variant of that sheet, whether its
// lines carry a guest login, and whether it builds one line instead of one per virtual machine.
// Captions compare without regard to letter case.
class Command_Catalogue
{
public:
    enum class Group { Power, Snapshot, GuestOperatingSystem, Maintenance, VProbes, VirtualDiskManager };

    enum class Tool { vmRun, vDiskManager };

    // The parameter sheets, by their class names.
    enum class Sheet {
        GUINoGUI_Window,
        HardSoft_Window,
        ShowTree_Window,
        Snapshot_Window,
        Program_Window,
        Script_Window,
        Process_Window,
        GuestFile_Window,
        GuestPath_Window,
        Files_Window,
        Runtime_Window,
        Share_Window,
        Path_Window,
        Variable_Window,
        Host_Window,
        Clone_Window,
        VPScript_Window,
        VPFile_Window,
        vDiskManager_Window,
        NoParameters_Window
    };

    // What the builder sets on a shared sheet before showing it (and undoes afterwards).
    enum class Variant {
        Designed,           // shown as designed
        NameRequired,       // Snapshot_Window: Name_Boolean on
        DeleteChildren,     // Snapshot_Window: the delete-children box enabled
        NewFile,            // GuestFile_Window: the "New File" row enabled
        GuestToHost,        // Files_Window: the guest row first, the host row second
        SharePath,          // Share_Window: the "Path" row enabled
        SharePathAndState,  // Share_Window: the "Path" row and the state's radio buttons enabled
        VariableValue,      // Variable_Window: the "Value" row enabled
        ThenRegister,       // Host_Window, then (unless cancelled) Register_Window
        CreateDisk,         // vDiskManager_Window: target, adapter type, size and disk type
        SourceDisk,         // vDiskManager_Window: the source disk
        MountPoint,         // vDiskManager_Window: the mount point
        SourceAndTarget,    // vDiskManager_Window: source and target disks
        ConvertDisk,        // vDiskManager_Window: by the selection (local, or remote with its role)
        ExpandDisk          // vDiskManager_Window: source disk and size
    };

    // Whether a command's lines carry the machine's guest login option.
    enum class GuestLogin {
        Never,
        Always,
        WhenGuestEnvironment        // only when the parameter text names a guest environment variable
    };

    struct Command {
        Group CommandGroup;
        QString Caption;
        QStringList Notes;          // each shown on a line of its own before the description
        QString Description;
        Tool CommandTool;
        QString Word;               // the vmrun command, or the vmware-vdiskmanager switch ("-c")
        Sheet ParameterSheet;
        Variant SheetVariant;
        GuestLogin Guest;
        bool SingleLine;            // one line for no virtual machine: List, List Registered VM,
                                    // Register, Prepare Disk

        // The notes, each followed by a line ending, then the description.
        QString HelpText() const;
        // What the builder dispatches on: the vmrun command, or a backslash and the switch.
        QString ToolCommand() const;
        bool IsGuestCommand(const QString &parameters) const;
    };

    static const QList<Group> &Groups();
    static QString GroupCaption(Group group);
    // The group a caption names, or nothing.
    static std::optional<Group> GroupNamed(const QString &caption);
    static QList<const Command *> CommandsOf(Group group);

    // All 58 commands, group by group, in the catalogue's order.
    static const QList<Command> &Commands();
    // The command of a caption, or null.
    static const Command *Find(const QString &caption);
};
