#include "commands/Command_Catalogue.h"

#include <QHash>

namespace {

using Group = Command_Catalogue::Group;
using Sheet = Command_Catalogue::Sheet;
using Variant = Command_Catalogue::Variant;
using GuestLogin = Command_Catalogue::GuestLogin;

// Note lines, exactly as the catalogue shows them.
const char *const Teams = "(Teams supported only on Workstation.)";
const char *const PauseOnly = "(Pause supported only on Workstation.)";
const char *const UnpauseOnly = "(Unpause supported only on Workstation.)";
const char *const Snapshots =
    "(VMware Server does not support multiple snapshots. VMware Fusion does not support snapshot trees.)";
const char *const DeletesRoot = "(VMware Server always deletes the root snapshot.)";
const char *const RevertsRoot = "(VMware Server always reverts to the root snapshot.)";
const char *const Timeout =
    "The timeout (wait for VMware Tools) is five minutes for all guest-related commands.";
const char *const SharedFolders = "(VMware vSphere and VMware Server do not support shared folders.)";
const char *const Registration = "(Registration not supported on Workstation or on VMware Fusion.)";
const char *const Cloning = "(Cloning not supported on VMware Server or on VMware Fusion.)";
const char *const VProbesOnly = "(VProbes permitted only on Workstation and VMware Fusion.)";

struct Row {
    Group CommandGroup;
    const char *Caption;
    const char *Note1;              // nullptr: no note line
    const char *Note2;
    const char *Description;
    const char *Switch;             // vmware-vdiskmanager's switch; nullptr for a vmrun command
    Sheet ParameterSheet;
    Variant SheetVariant;
    GuestLogin Guest;
    bool SingleLine;
};

constexpr GuestLogin No = GuestLogin::Never;
constexpr GuestLogin Yes = GuestLogin::Always;

// The guest commands need a login of the guest operating system and VMware Tools running in it.
#define NEEDS_LOGIN " It needs VMware Tools running in the guest and a guest login; the first build for a machine without one asks for it and keeps it with the machine."
// The disk commands work on the disk files, with the placeholders of the sheet.
#define PLACEHOLDERS " In its paths <vmPath> stands for each selected machine's folder (a bundle for itself) and <vmName> for its name."

const Row Table[] = {
    // Power
    {Group::Power, "Start", Teams, nullptr,
     "Starts a virtual machine (.vmx) or a team (.vmtm). \"GUI\" opens the machine in a window, as "
     "the product does by default, and is needed to work with it interactively; \"No GUI\" starts "
     "it without any user interface, as scripts do; \"No Parameter\" leaves the choice to the tool.",
     nullptr, Sheet::GUINoGUI_Window, Variant::Designed, No, false},
    {Group::Power, "Stop", Teams, nullptr,
     "Stops a virtual machine or a team. \"Soft\" shuts the guest down after running its shutdown "
     "scripts; \"Hard\" powers the machine off at once, like its power button. With \"No "
     "Parameter\" the powerType setting of the machine's .vmx file decides.",
     nullptr, Sheet::HardSoft_Window, Variant::Designed, No, false},
    {Group::Power, "Reset", Teams, nullptr,
     "Resets a virtual machine or a team. \"Soft\" restarts the guest after running its shutdown "
     "scripts; \"Hard\" resets it at once, like a reset button. With \"No Parameter\" the powerType "
     "setting of the machine's .vmx file decides.",
     nullptr, Sheet::HardSoft_Window, Variant::Designed, No, false},
    {Group::Power, "Suspend", Teams, nullptr,
     "Suspends a virtual machine or a team without shutting the guest down; Start resumes it where "
     "it stopped. \"Soft\" runs the guest's suspend scripts first (on a Windows guest they release "
     "its IP address, on a Linux guest they stop its networking); \"Hard\" suspends at once. With "
     "\"No Parameter\" the powerType setting of the machine's .vmx file decides.",
     nullptr, Sheet::HardSoft_Window, Variant::Designed, No, false},
    {Group::Power, "Pause", PauseOnly, nullptr,
     "Pauses a running virtual machine, during a replay or in normal operation, until Unpause "
     "resumes it. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::Power, "Unpause", UnpauseOnly, nullptr,
     "Resumes a virtual machine that Pause has paused. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},

    // Snapshot
    {Group::Snapshot, "List Snapshots", nullptr, nullptr,
     "Lists the snapshots of a virtual machine. With \"Show Tree\" checked, each snapshot's "
     "children are listed indented under it.",
     nullptr, Sheet::ShowTree_Window, Variant::Designed, No, false},
    {Group::Snapshot, "Snapshot", Snapshots, nullptr,
     "Takes a snapshot of a virtual machine in its present state. The sheet asks for the "
     "snapshot's name, which tells it from the machine's other snapshots; a name cannot contain a "
     "slash (/).",
     nullptr, Sheet::Snapshot_Window, Variant::NameRequired, No, false},
    {Group::Snapshot, "Delete Snapshot", DeletesRoot, nullptr,
     "Removes a snapshot of a virtual machine that is powered off or suspended. The sheet asks for "
     "the snapshot's name. Its children become children of its parent, unless the box under the "
     "name is checked, which removes them too.",
     nullptr, Sheet::Snapshot_Window, Variant::DeleteChildren, No, false},
    {Group::Snapshot, "Revert to Snapshot", RevertsRoot, nullptr,
     "Returns a virtual machine to the state of a snapshot; a machine that was running when the "
     "snapshot was taken comes back suspended. The sheet asks for the snapshot's name; when several "
     "snapshots share it, give its path instead, the names from the first snapshot down separated "
     "by slashes (Before Update/After Update).",
     nullptr, Sheet::Snapshot_Window, Variant::Designed, No, false},

    // Guest Operating System
    {Group::GuestOperatingSystem, "Run Program in Guest", Timeout, nullptr,
     "Runs a program in the guest operating system. The sheet asks for the program, by its full "
     "path in the guest, and its arguments. \"No Wait\" returns as soon as the program has started "
     "instead of when it ends; \"Active Window\" shows its window rather than minimising it "
     "(Windows guests); \"Interactive\" runs it on the desktop of the user logged in to the guest."
     NEEDS_LOGIN,
     nullptr, Sheet::Program_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Run Script in Guest", Timeout, nullptr,
     "Runs a script in the guest operating system. The sheet asks for the interpreter, by its full "
     "path in the guest (such as /bin/sh), and the text of the script, which the interpreter gets "
     "as one argument; the options are those of Run Program in Guest." NEEDS_LOGIN,
     nullptr, Sheet::Script_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "List Processes in Guest", Timeout, nullptr,
     "Lists the processes running in the guest operating system with their process IDs. The sheet "
     "asks for nothing." NEEDS_LOGIN,
     nullptr, Sheet::NoParameters_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Kill Process in Guest", Timeout, nullptr,
     "Stops a process in the guest operating system. The sheet asks for its process ID, as List "
     "Processes in Guest shows it." NEEDS_LOGIN,
     nullptr, Sheet::Process_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "File Exists in Guest", Timeout, nullptr,
     "Tells whether a file exists in the guest operating system. The sheet asks for the file, by "
     "its full path in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestFile_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Rename File in Guest", Timeout, nullptr,
     "Renames a file in the guest operating system, or moves it to another directory. The sheet "
     "asks for the file and then for its new name, both by their full paths in the guest."
     NEEDS_LOGIN,
     nullptr, Sheet::GuestFile_Window, Variant::NewFile, Yes, false},
    {Group::GuestOperatingSystem, "Delete File in Guest", Timeout, nullptr,
     "Deletes a file in the guest operating system. The sheet asks for the file, by its full path "
     "in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestFile_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Directory Exists in Guest", Timeout, nullptr,
     "Tells whether a directory exists in the guest operating system. The sheet asks for the "
     "directory, by its full path in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestPath_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Create Directory in Guest", Timeout, nullptr,
     "Creates a directory in the guest operating system. The sheet asks for the directory, by its "
     "full path in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestPath_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "List Directory in Guest", Timeout, nullptr,
     "Lists what a directory of the guest operating system holds. The sheet asks for the "
     "directory, by its full path in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestPath_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Delete Directory in Guest", Timeout, nullptr,
     "Deletes a directory of the guest operating system. The sheet asks for the directory, by its "
     "full path in the guest." NEEDS_LOGIN,
     nullptr, Sheet::GuestPath_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Copy File from Host to Guest", Timeout, nullptr,
     "Copies a file of this computer into the guest operating system. The sheet asks first for "
     "the host file and then for the file it becomes in the guest, by its full path there."
     NEEDS_LOGIN,
     nullptr, Sheet::Files_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Copy File from Guest to Host", Timeout, nullptr,
     "Copies a file of the guest operating system to this computer. The sheet asks first for the "
     "guest file, by its full path in the guest, and then for the file it becomes on this "
     "computer." NEEDS_LOGIN,
     nullptr, Sheet::Files_Window, Variant::GuestToHost, Yes, false},
    {Group::GuestOperatingSystem, "Create Temp File in Guest", Timeout, nullptr,
     "Creates a temporary file in the guest operating system and returns its path, for later "
     "commands to use. The sheet asks for nothing." NEEDS_LOGIN,
     nullptr, Sheet::NoParameters_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Enable Shared Folders", Timeout, SharedFolders,
     "Lets the guest operating system use the folders that its virtual machine shares from the "
     "host; the guest needs VMware Tools to reach them. With \"Runtime\" checked the sharing lasts "
     "only until the machine is powered off.",
     nullptr, Sheet::Runtime_Window, Variant::Designed, No, false},
    {Group::GuestOperatingSystem, "Disable Shared Folders", Timeout, SharedFolders,
     "Stops the guest operating system from using the folders shared from the host. With "
     "\"Runtime\" checked this lasts only until the machine is powered off.",
     nullptr, Sheet::Runtime_Window, Variant::Designed, No, false},
    {Group::GuestOperatingSystem, "Add Shared Folder", Timeout, SharedFolders,
     "Shares a folder of the host with the guest operating system. The sheet asks for the share's "
     "name, under which the guest finds it (its mount point in the guest), and for the folder on "
     "the host.",
     nullptr, Sheet::Share_Window, Variant::SharePath, No, false},
    {Group::GuestOperatingSystem, "Remove Shared Folder", Timeout, SharedFolders,
     "Takes away the guest operating system's access to a shared folder; the folder itself stays "
     "on the host. The sheet asks for the share's name.",
     nullptr, Sheet::Share_Window, Variant::Designed, No, false},
    {Group::GuestOperatingSystem, "Set Shared Folder State", Timeout, SharedFolders,
     "Makes a shared folder writable or read-only for the guest operating system. The sheet asks "
     "for the share's name, its folder on the host and the state.",
     nullptr, Sheet::Share_Window, Variant::SharePathAndState, No, false},
    {Group::GuestOperatingSystem, "Capture Screen", Timeout, nullptr,
     "Saves a picture of the virtual machine's screen as a PNG file on this computer. The sheet "
     "asks for the folder; each picture is named after its machine (for a machine on a remote "
     "host, after the host and the machine). It needs a guest login, which the first build for a "
     "machine without one asks for.",
     nullptr, Sheet::Path_Window, Variant::Designed, Yes, false},
    {Group::GuestOperatingSystem, "Write Variable", Timeout, nullptr,
     "Writes a variable of a virtual machine. The sheet asks for its kind, name and value: \"Guest "
     "Var\" a variable that the guest can read, \"Runtime Config\" an entry of the machine's .vmx "
     "file, \"Guest Env\" an environment variable of the guest operating system, which needs a "
     "guest login (on a Linux guest, the root login).",
     nullptr, Sheet::Variable_Window, Variant::VariableValue, GuestLogin::WhenGuestEnvironment, false},
    {Group::GuestOperatingSystem, "Read Variable", Timeout, nullptr,
     "Reads a variable of a virtual machine. The sheet asks for its kind and name, as for Write "
     "Variable; reading an environment variable of the guest (\"Guest Env\") needs a guest login.",
     nullptr, Sheet::Variable_Window, Variant::Designed, GuestLogin::WhenGuestEnvironment, false},
    {Group::GuestOperatingSystem, "Get Guest IP Address", nullptr, nullptr,
     "Returns the IP address of the guest operating system. The sheet asks for nothing." NEEDS_LOGIN,
     nullptr, Sheet::NoParameters_Window, Variant::Designed, Yes, false},

    // Maintenance
    {Group::Maintenance, "List", nullptr, nullptr,
     "Lists the virtual machines that are running. The sheet asks for the host: leave \"Remote "
     "Type\" empty for this computer, or give a remote host with its login. One line is built; the "
     "selected Virtual Machines play no part.",
     nullptr, Sheet::Host_Window, Variant::Designed, No, true},
    {Group::Maintenance, "Upgrade VM", nullptr, nullptr,
     "Upgrades a powered-off virtual machine to the current virtual hardware version, so that it "
     "can use what the product offers now; older products may no longer run it afterwards. The "
     "sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::Maintenance, "Install Tools", nullptr, nullptr,
     "Starts the installation of VMware Tools in the guest operating system. On a Windows guest "
     "with autorun the installer starts by itself; on a Linux guest the Tools disc is connected and "
     "the installation is finished by hand in the guest. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::Maintenance, "Register", Registration, nullptr,
     "Adds a virtual machine to the inventory of a host. The sheet asks for the host, then for the "
     "machine's file as the host names it: the datastore in square brackets, a blank and the path "
     "in the datastore ([storage1] Web/Web.vmx). One line is built; the selected Virtual Machines "
     "play no part.",
     nullptr, Sheet::Host_Window, Variant::ThenRegister, No, true},
    {Group::Maintenance, "Unregister", Registration, nullptr,
     "Removes a virtual machine from the inventory of its host; its files stay on the datastore, "
     "where Register finds them again ([storage1] Web/Web.vmx). The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::Maintenance, "List Registered VM", nullptr, nullptr,
     "Lists the virtual machines registered on a host. The sheet asks for the host: leave \"Remote "
     "Type\" empty for this computer, or give a remote host with its login. One line is built; the "
     "selected Virtual Machines play no part.",
     nullptr, Sheet::Host_Window, Variant::Designed, No, true},
    {Group::Maintenance, "Delete VM", nullptr, nullptr,
     "Deletes a powered-off virtual machine together with its files. This cannot be undone. The "
     "sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::Maintenance, "Clone", Cloning, nullptr,
     "Makes a copy of a virtual machine, named Clone and the machine's file name, in a folder of "
     "this computer. The sheet asks for the folder, the kind of copy (\"Full\", independent of the "
     "original, or \"Linked\", which keeps using the original's disks) and, optionally, the "
     "snapshot to copy instead of the present state.",
     nullptr, Sheet::Clone_Window, Variant::Designed, No, false},
    {Group::Maintenance, "Check Tools State", nullptr, nullptr,
     "Reports the state of VMware Tools in the guest operating system: unknown, installed or "
     "running. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},

    // VProbes
    {Group::VProbes, "VProbe Version", VProbesOnly, nullptr,
     "Shows the VProbes version of a virtual machine. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::VProbes, "VProbe Load", VProbesOnly, nullptr,
     "Loads a VProbes script into a running virtual machine. The sheet asks for the text of the "
     "script, written in VP.",
     nullptr, Sheet::VPScript_Window, Variant::Designed, No, false},
    {Group::VProbes, "VProbe Load File", VProbesOnly, nullptr,
     "Loads a VProbes script from a file of this computer into a running virtual machine. The "
     "sheet asks for the file, written in VP.",
     nullptr, Sheet::VPFile_Window, Variant::Designed, No, false},
    {Group::VProbes, "VProbe Reset", VProbesOnly, nullptr,
     "Disables all VProbes of a virtual machine. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::VProbes, "VProbe List Probes", VProbesOnly, nullptr,
     "Lists the probes that are active in a virtual machine. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},
    {Group::VProbes, "VProbe List Globals", VProbesOnly, nullptr,
     "Lists the global variables of the VProbes of a virtual machine. The sheet asks for nothing.",
     nullptr, Sheet::NoParameters_Window, Variant::Designed, No, false},

    // Virtual Disk Manager
    {Group::VirtualDiskManager, "Create Disk", nullptr, nullptr,
     "Creates a virtual disk file on this computer for each selected local Virtual Machine. The "
     "sheet asks for the adapter type (-a), the size with its unit (-s), the disk type (-t) and the "
     "target disk, all of them required." PLACEHOLDERS " Add the new disk to the machine's settings to use it.",
     "-c", Sheet::vDiskManager_Window, Variant::CreateDisk, No, false},
    {Group::VirtualDiskManager, "Defragment Disk", nullptr, nullptr,
     "Defragments a growable virtual disk file on this computer; preallocated disks need no "
     "defragmenting. The sheet asks for the source disk." PLACEHOLDERS
     " Power the machine off first.",
     "-d", Sheet::vDiskManager_Window, Variant::SourceDisk, No, false},
    {Group::VirtualDiskManager, "Shrink Disk", nullptr, nullptr,
     "Gives back the unused space of a growable virtual disk file on this computer. Each of its "
     "volumes must first be prepared with Prepare Disk (-p). The sheet asks for the source disk."
     PLACEHOLDERS,
     "-k", Sheet::vDiskManager_Window, Variant::SourceDisk, No, false},
    {Group::VirtualDiskManager, "Rename Disk", nullptr, nullptr,
     "Renames a virtual disk file on this computer, also into another folder. The sheet asks for "
     "the source disk and the target disk." PLACEHOLDERS
     " Point the machine's settings at the new name.",
     "-n", Sheet::vDiskManager_Window, Variant::SourceAndTarget, No, false},
    {Group::VirtualDiskManager, "Prepare Disk", nullptr, nullptr,
     "Prepares a virtual disk for shrinking, one volume at a time: the volume must be mounted on "
     "this computer, and the sheet asks for its mount point (on Windows, its drive letter). One "
     "line is built; the selected Virtual Machines play no part.",
     "-p", Sheet::vDiskManager_Window, Variant::MountPoint, No, true},
    {Group::VirtualDiskManager, "Convert Disk", nullptr, nullptr,
     "Converts (clones) a source disk into a target disk of the chosen disk type; the source disk "
     "stays as it is.\n"
     "For local Virtual Machines the sheet asks for the source, the target and the disk type (-t), "
     "which a local target needs; <vmPath> stands for each machine's folder (a bundle for itself) "
     "and <vmName> for its name.\n"
     "For Virtual Machines on a remote ESX host one disk is the remote disk, chosen as the source "
     "or the target, and the other lies on this computer, where <vmPath> stands for the default "
     "virtual machine folder; the tool reaches the host with -h, -u and the host's password file "
     "(-f).\n"
     "The converted disk is a new file: put it in the machine's settings in place of the old one.",
     "-r", Sheet::vDiskManager_Window, Variant::ConvertDisk, No, false},
    {Group::VirtualDiskManager, "Expand Disk", nullptr, nullptr,
     "Grows a virtual disk file on this computer to a larger capacity. The sheet asks for the "
     "source disk and the new size in GB, MB or KB." PLACEHOLDERS
     " The guest's partitions keep their size until they are grown in the guest.",
     "-x", Sheet::vDiskManager_Window, Variant::ExpandDisk, No, false},
    {Group::VirtualDiskManager, "Check Sparse Disk", nullptr, nullptr,
     "Checks a sparse (growable) virtual disk file on this computer and repairs what it can; it "
     "has no effect on preallocated disks. The sheet asks for the source disk." PLACEHOLDERS,
     "-R", Sheet::vDiskManager_Window, Variant::SourceDisk, No, false},
    {Group::VirtualDiskManager, "Check Disk Chain", nullptr, nullptr,
     "Checks the parent-child relations of a chain of virtual disk files on this computer, such as "
     "a disk and the disks of its snapshots. The sheet asks for the source disk." PLACEHOLDERS,
     "-e", Sheet::vDiskManager_Window, Variant::SourceDisk, No, false},
    {Group::VirtualDiskManager, "Allow Disk Deletion", nullptr, nullptr,
     "Allows a virtual disk file copied from another VMware product to be deleted. The sheet asks "
     "for the source disk." PLACEHOLDERS,
     "-D", Sheet::vDiskManager_Window, Variant::SourceDisk, No, false},
};

#undef NEEDS_LOGIN
#undef PLACEHOLDERS

// The vmrun command of a caption: the caption without its blanks, in lower case.
QString vmRunWord(const QString &caption)
{
    QString word = caption;
    word.remove(QLatin1Char(' '));
    return word.toLower();
}

QList<Command_Catalogue::Command> MakeCommands()
{
    QList<Command_Catalogue::Command> commands;
    commands.reserve(std::size(Table));
    for (const Row &row : Table) {
        Command_Catalogue::Command command;
        command.CommandGroup = row.CommandGroup;
        command.Caption = QString::fromLatin1(row.Caption);
        for (const char *note : {row.Note1, row.Note2})
            if (note)
                command.Notes += QString::fromLatin1(note);
        command.Description = QString::fromLatin1(row.Description);
        command.CommandTool = row.Switch ? Command_Catalogue::Tool::vDiskManager : Command_Catalogue::Tool::vmRun;
        command.Word = row.Switch ? QString::fromLatin1(row.Switch) : vmRunWord(command.Caption);
        command.ParameterSheet = row.ParameterSheet;
        command.SheetVariant = row.SheetVariant;
        command.Guest = row.Guest;
        command.SingleLine = row.SingleLine;
        commands += command;
    }
    return commands;
}

} // namespace

QString Command_Catalogue::Command::HelpText() const
{
    QString text;
    for (const QString &note : Notes)
        text += note + QLatin1Char('\n');
    return text + Description;
}

QString Command_Catalogue::Command::ToolCommand() const
{
    return CommandTool == Tool::vDiskManager ? QLatin1Char('\\') + Word : Word;
}

bool Command_Catalogue::Command::IsGuestCommand(const QString &parameters) const
{
    switch (Guest) {
    case GuestLogin::Always:
        return true;
    case GuestLogin::WhenGuestEnvironment:
        return parameters.startsWith(QLatin1String("guestenv"));
    case GuestLogin::Never:
        break;
    }
    return false;
}

const QList<Command_Catalogue::Group> &Command_Catalogue::Groups()
{
    static const QList<Group> groups = {Group::Power, Group::Snapshot, Group::GuestOperatingSystem,
                                        Group::Maintenance, Group::VProbes, Group::VirtualDiskManager};
    return groups;
}

QString Command_Catalogue::GroupCaption(Group group)
{
    switch (group) {
    case Group::Power: return QStringLiteral("Power");
    case Group::Snapshot: return QStringLiteral("Snapshot");
    case Group::GuestOperatingSystem: return QStringLiteral("Guest Operating System");
    case Group::Maintenance: return QStringLiteral("Maintenance");
    case Group::VProbes: return QStringLiteral("VProbes");
    case Group::VirtualDiskManager: return QStringLiteral("Virtual Disk Manager");
    }
    return {};
}

std::optional<Command_Catalogue::Group> Command_Catalogue::GroupNamed(const QString &caption)
{
    for (const Group group : Groups())
        if (GroupCaption(group).compare(caption, Qt::CaseInsensitive) == 0)
            return group;
    return std::nullopt;
}

QList<const Command_Catalogue::Command *> Command_Catalogue::CommandsOf(Group group)
{
    QList<const Command *> commands;
    for (const Command &command : Commands())
        if (command.CommandGroup == group)
            commands += &command;
    return commands;
}

const QList<Command_Catalogue::Command> &Command_Catalogue::Commands()
{
    static const QList<Command> commands = MakeCommands();
    return commands;
}

const Command_Catalogue::Command *Command_Catalogue::Find(const QString &caption)
{
    static const QHash<QString, const Command *> byCaption = [] {
        QHash<QString, const Command *> hash;
        for (const Command &command : Commands())
            hash.insert(command.Caption.toCaseFolded(), &command);
        return hash;
    }();
    return byCaption.value(caption.toCaseFolded(), nullptr);
}
