#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// The answer of the virtual disk sheet, as a pure function of what the sheet holds when its
// default button is pressed, and the sheet's contract with the command builder: which members
// the builder enables for each of the ten vmware-vdiskmanager commands.
//
// Every check and every fragment follows from which fields are enabled; the command itself
// counts only for the size, which goes without "-s" for Expand Disk. Paths that hold "<vmPath>"
// or "<vmName>" are kept as typed and never looked up on disk: the builder fills them in per
// virtual machine. Every other local disk path is read as the host paths of all sheets are
// (HostPath::Resolve) and goes on absolute. Every path, the mount point and the size enter the
// parameter text through the shell-safe quoting, so each stays one word of the command line
// whatever it holds.
class vDiskManager_Answer
{
public:
    // The text fields, by their index on the sheet.
    enum Field { Source = 0, RemoteDisk = 1, Target = 2, MountPoint = 3, Size = 4 };
    static constexpr int FieldCount = 5;

    // What the sheet holds.
    struct Values {
        std::array<QString, FieldCount> Text;
        std::array<bool, FieldCount> Enabled{};
        QString MountPointName = QStringLiteral("Mount Point");     // the mount point label's caption
        bool AdapterTypeEnabled = false;
        QString AdapterTypeTag = QStringLiteral("lsilogic");        // "ide", "buslogic", "lsilogic"
        QString Unit = QStringLiteral("GB");                        // "GB", "MB", "KB"
        bool DiskTypeEnabled = false;
        int DiskType = 0;                                           // 0 to 6
        bool RemoteIsTarget = true;                                 // the "Target" role is chosen
        bool DisableLogging = false;
        QString Command;                                            // the command being asked for
    };

    // The native path of an existing file that is not a folder, or nothing; given the absolute
    // path a source reads as.
    using FileLookup = std::function<std::optional<QString>(const QString &path)>;

    struct Result {
        // The field texts to show afterwards: trimmed (enabled fields), and on acceptance the
        // local disks without placeholders as the absolute paths they name.
        std::array<QString, FieldCount> Text;
        QString Message;            // the alert of the first failing check; empty when accepted
        QString Parameters;         // the parameter text, when accepted
        bool Accepted() const { return Message.isEmpty(); }
    };

    // The default button: trims, checks and composes.
    static Result Confirm(const Values &values, const FileLookup &existingFile);

    // Whether a path holds "<vmPath>" or "<vmName>" (letter case ignored).
    static bool HoldsPlaceholder(const QString &path);
    // A local disk path as it goes on: read as every host path is (a leading "~" the home folder,
    // a relative path from the current folder), the placeholders kept for the builder to fill. A
    // path that begins with "<vmPath>" is absolute once filled and stays as typed.
    static QString LocalDiskPath(const QString &path);

    // Where a browse button starts its chooser: the path the field's trimmed text names, or the
    // virtual machines folder when that is empty or holds a placeholder.
    static QString BrowseStart(const QString &fieldText, const QString &vmsPath);

    // "Please provide a 'A', 'B' and 'C'."
    static QString ProvideMessage(const QStringList &names);
    // "'^1' is not a Virtual Disk."
    static QString NotVirtualDiskMessage(const QString &source);

    // The members of the sheet that the builder switches, by kind and index.
    enum class Kind { PushButton, TextField, RadioButton, Label, PopupMenu };
    struct Member {
        Kind kind;
        int index;
        bool operator==(const Member &other) const = default;
    };
    // The members the builder enables for a command (by its caption, letter case ignored) before
    // it shows the sheet, in order; after the sheet hid it disables the same members in the same
    // order, asking again, since the role of a remote Convert Disk may have changed meanwhile.
    // remote: the virtual machines are on a remote host; remoteIsSource: the "Source" role is
    // chosen. Nothing for a caption that is not a virtual disk command.
    static QList<Member> CommandMembers(const QString &caption, bool remote, bool remoteIsSource);
    // The ten commands the sheet serves.
    static QStringList Commands();
};
