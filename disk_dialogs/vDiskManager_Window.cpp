#include "disk_dialogs/vDiskManager_Window.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using Rules = vDiskManager_Answer;

// The help of the two local disk fields; the open handler puts the virtual machines folder
// between the two apostrophes.
const QString LocalPathHelp = QStringLiteral(
    "<vmPath> will automatically be replaced with the path of each selected local Virtual Machine and "
    "<vmName> will automatically be replaced with the name of each selected Virtual Machine.\n\n"
    "For Virtual Machines on Remote Hosts, <vmPath> will automatically be replaced with ''.");

const QString RemoteNameHelp =
    QStringLiteral("<vmName> will automatically be replaced with the name of each selected Virtual Machine.");

} // namespace

vDiskManager_Window *vDiskManager_Window::Instance()
{
    return Single<vDiskManager_Window>();
}

std::optional<QString> vDiskManager_Window::ExistingFile(const QString &path)
{
    const QString native = HostPath::Resolve(path);
    if (!App()->IsFile(native))
        return std::nullopt;
    return native;
}

void vDiskManager_Window::_CreateControls0()
{
    AddButtonRow();
    AddBrowseButton(QStringLiteral("Target"), 145);     // 2
    AddBrowseButton(QStringLiteral("Source"), 78);      // 3

    AddTextField(78, LongLimit);                        // 0 local source
    AddTextField(112, LongLimit)->setText(QStringLiteral("[datastore1] <vmName>/My <vmName>.vmdk"));
    AddTextField(145, LongLimit);                       // 2 local target
    AddTextField(179, ShortLimit);                      // 3 mount point
    AddTextField(277, ShortLimit, false, 132, 218)->setText(QStringLiteral("8"));
    My_TextField.at(Rules::Source)->setToolTip(LocalPathHelp);
    My_TextField.at(Rules::RemoteDisk)->setToolTip(RemoteNameHelp);
    My_TextField.at(Rules::Target)->setToolTip(LocalPathHelp);

    AddRadioButton(QStringLiteral("Source"), 14, false);
    AddRadioButton(QStringLiteral("Target"), 46, true);

    AddLabel(QStringLiteral("Remote Disk"), 14);
    AddLabel(QStringLiteral("Remote Disk"), 113);
    AddLabel(QString(), 180);                           // named by its open handler
    AddLabel(QStringLiteral("Adapter Type"), 245);
    AddLabel(QStringLiteral("Size"), 278);
    AddLabel(QStringLiteral("Disk Type"), 310);

    AddCheckBox(QStringLiteral("Disable Logging"), 213, false);

    AddPopupMenu(245);
    AddPopupMenu(278, 362, 218);
    AddPopupMenu(310);

    // Everything the builder switches starts disabled.
    for (int i = 2; i < My_PushButton.size(); ++i)
        My_PushButton.at(i)->setEnabled(false);
    for (QWidget *member : std::as_const(My_TextField))
        member->setEnabled(false);
    for (QWidget *member : std::as_const(My_RadioButton))
        member->setEnabled(false);
    for (QWidget *member : std::as_const(My_Label))
        member->setEnabled(false);
    for (QWidget *member : std::as_const(My_PopupMenu))
        member->setEnabled(false);

    for (int i = 0; i < My_TextField.size(); ++i)
        My_TextField_Open(i);
    for (int i = 0; i < My_Label.size(); ++i)
        My_Label_Open(i);
    for (int i = 0; i < My_PopupMenu.size(); ++i)
        My_PopupMenu_Open(i);
}

void vDiskManager_Window::My_TextField_Open(int index)
{
    QLineEdit *field = My_TextField.at(index);
    if (index == Rules::Source)
        field->setText(QStringLiteral("<vmPath>/<vmName>.vmdk"));
    else if (index == Rules::Target)
        field->setText(QStringLiteral("<vmPath>/New <vmName>.vmdk"));
    else if (index == Rules::MountPoint)
        field->setText(QStringLiteral("/mnt/vdisk"));
    if (index == Rules::Source || index == Rules::Target) {
        // The folder as it is now: the help does not follow later changes.
        QString help = field->toolTip();
        const qsizetype at = help.indexOf(QStringLiteral("''"));
        if (at >= 0)
            help.replace(at, 2, u'\'' + App()->VMsPath_String + u'\'');
        field->setToolTip(help);
    }
}

void vDiskManager_Window::My_Label_Open(int index)
{
    if (index == 2)
        My_Label.at(index)->setText(QStringLiteral("Mount Point"));
}

void vDiskManager_Window::My_PopupMenu_Open(int index)
{
    QComboBox *menu = My_PopupMenu.at(index);
    if (index == 0) {
        menu->addItem(QStringLiteral("IDE"), QStringLiteral("ide"));
        menu->addItem(QStringLiteral("BusLogic SCSI"), QStringLiteral("buslogic"));
        menu->addItem(QStringLiteral("LSI Logic SCSI"), QStringLiteral("lsilogic"));
        menu->setCurrentIndex(2);
    } else if (index == 1) {
        menu->addItems({QStringLiteral("GB"), QStringLiteral("MB"), QStringLiteral("KB")});
        menu->setCurrentIndex(0);
    } else {
        // The row's index is the type's number on the command line: the order matters.
        menu->addItems({QStringLiteral("Growable / Single File (Monolithic Sparse)"),
                        QStringLiteral("Growable / Split into 2GB Files (Split Sparse)"),
                        QStringLiteral("Preallocated / Single File (Monolithic Flat)"),
                        QStringLiteral("Preallocated / Split into 2GB Files (Split Flat)"),
                        QStringLiteral("Preallocated / Compatible with ESX/ESXi (VMFS Flat)"),
                        QStringLiteral("Compressed / Optimized for Streaming"),
                        QStringLiteral("Thin Provisioned (Only on ESX/ESXi 3.5 and Later)")});
        menu->setCurrentIndex(0);
    }
}

void vDiskManager_Window::My_RadioButton_Action(int index)
{
    // "Source" (the remote disk is the source) asks for the local target, "Target" for the
    // local source.
    My_PushButton.at(3)->setEnabled(index == 1);
    My_TextField.at(Rules::Source)->setEnabled(index == 1);
    My_PushButton.at(2)->setEnabled(index == 0);
    My_TextField.at(Rules::Target)->setEnabled(index == 0);
}

QWidget *vDiskManager_Window::Member(const vDiskManager_Answer::Member &member) const
{
    switch (member.kind) {
    case Rules::Kind::PushButton: return My_PushButton.value(member.index);
    case Rules::Kind::TextField: return My_TextField.value(member.index);
    case Rules::Kind::RadioButton: return My_RadioButton.value(member.index);
    case Rules::Kind::Label: return My_Label.value(member.index);
    case Rules::Kind::PopupMenu: return My_PopupMenu.value(member.index);
    }
    return nullptr;
}

QList<QWidget *> vDiskManager_Window::CommandMembers(const QString &caption, bool remote) const
{
    QList<QWidget *> members;
    for (const Rules::Member &member :
         Rules::CommandMembers(caption, remote, My_RadioButton.at(0)->isChecked()))
        members << Member(member);
    return members;
}

vDiskManager_Answer::Values vDiskManager_Window::SheetValues() const
{
    Rules::Values values;
    for (int i = 0; i < Rules::FieldCount; ++i) {
        values.Text[i] = My_TextField.at(i)->text();
        values.Enabled[i] = IsOn(My_TextField.at(i));
    }
    values.MountPointName = My_Label.at(2)->text();
    values.AdapterTypeEnabled = IsOn(My_PopupMenu.at(0));
    values.AdapterTypeTag = My_PopupMenu.at(0)->currentData().toString();
    values.Unit = My_PopupMenu.at(1)->currentText();
    values.DiskTypeEnabled = IsOn(My_PopupMenu.at(2));
    values.DiskType = My_PopupMenu.at(2)->currentIndex();
    values.RemoteIsTarget = My_RadioButton.at(1)->isChecked();
    values.DisableLogging = My_CheckBox.at(0)->isChecked();
    values.Command = App()->Command_String;
    return values;
}

void vDiskManager_Window::Trim()
{
    for (QLineEdit *field : std::as_const(My_TextField))
        if (IsOn(field))
            TrimBack(field);
}

QString vDiskManager_Window::Check()
{
    const Rules::Result result = Rules::Confirm(SheetValues(), &vDiskManager_Window::ExistingFile);
    // The trimmed texts stay after a refusal; the native paths come only with acceptance.
    for (int i = 0; i < Rules::FieldCount; ++i)
        if (My_TextField.at(i)->text() != result.Text[i])
            My_TextField.at(i)->setText(result.Text[i]);
    if (result.Accepted())
        Answer_String = result.Parameters;
    return result.Message;
}

QString vDiskManager_Window::Answer()
{
    return Answer_String;
}

void vDiskManager_Window::Browse(int index)
{
    if (index != 2 && index != 3)
        return;
    // The target of Create, Rename and Convert usually does not exist yet: only a save chooser
    // can name it. The source is an existing disk.
    QLineEdit *field = My_TextField.at(index == 2 ? Rules::Target : Rules::Source);
    const QString start = Rules::BrowseStart(field->text(), App()->VMsPath_String);
    const QString chosen = index == 2 ? App()->GetSaveFile(start) : App()->GetFile(start);
    if (!chosen.isEmpty())
        field->setText(chosen);
}
