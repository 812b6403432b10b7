#pragma once

#include "dialogs/Parameter_Sheet.h"
#include "disk_dialogs/vDiskManager_Answer.h"

#include <optional>

// The one sheet of the ten vmware-vdiskmanager commands. It holds every input any of them takes,
// all disabled but Disable Logging; the command builder enables the members a command needs
// (CommandMembers) before it shows the sheet and disables them again after it hid.
//
// My_TextField: 0 local source disk, 1 remote disk, 2 local target disk, 3 mount point, 4 size.
// My_PushButton: 0 default, 1 Cancel, 2 browse "Target", 3 browse "Source".
// My_RadioButton: the remote disk's role in a conversion, 0 "Source", 1 "Target".
// My_Label: 0 the role, 1 remote disk, 2 mount point, 3 adapter type, 4 size, 5 disk type.
// My_PopupMenu: 0 adapter type (row tags "ide", "buslogic", "lsilogic"), 1 size unit, 2 disk type.
// My_CheckBox: 0 Disable Logging.
class vDiskManager_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static vDiskManager_Window *Instance();

    // The members the builder enables for a command, in order (see vDiskManager_Answer); for a
    // remote Convert Disk the local row follows the role chosen at the time of the call.
    QList<QWidget *> CommandMembers(const QString &caption, bool remote) const;

    // The native path of an existing file that is not a folder (the path read as HostPath reads
    // it), or nothing.
    static std::optional<QString> ExistingFile(const QString &path);

    void My_RadioButton_Action(int index) override;

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;
    void Browse(int index) override;

private:
    friend class Parameter_Sheet;
    vDiskManager_Window() : Parameter_Sheet(382) {}

    void My_TextField_Open(int index);
    void My_Label_Open(int index);
    void My_PopupMenu_Open(int index);

    QWidget *Member(const vDiskManager_Answer::Member &member) const;
    vDiskManager_Answer::Values SheetValues() const;

    QString Answer_String;          // the parameter text that passed the checks
};
