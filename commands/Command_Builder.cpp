#include "commands/Command_Builder.h"

#include "app/Brastonwick_Application.h"
#include "commands/Command_Catalogue.h"
#include "commands/Command_Line.h"
#include "commands/vDiskManager_Line.h"
#include "commands/vmRun_Line.h"
#include "dialogs/Clone_Window.h"
#include "dialogs/Files_Window.h"
#include "dialogs/GUINoGUI_Window.h"
#include "dialogs/GuestFile_Window.h"
#include "dialogs/GuestPath_Window.h"
#include "dialogs/HardSoft_Window.h"
#include "dialogs/NoParameters_Window.h"
#include "dialogs/Path_Window.h"
#include "dialogs/Process_Window.h"
#include "dialogs/Program_Window.h"
#include "dialogs/Register_Window.h"
#include "dialogs/Runtime_Window.h"
#include "dialogs/Script_Window.h"
#include "dialogs/Share_Window.h"
#include "dialogs/ShowTree_Window.h"
#include "dialogs/Snapshot_Window.h"
#include "dialogs/VPFile_Window.h"
#include "dialogs/VPScript_Window.h"
#include "dialogs/Variable_Window.h"
#include "disk_dialogs/vDiskManager_Window.h"
#include "inventory/Host_Window.h"
#include "inventory/Inventory.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "platform/Clock.h"
#include "platform/ListBox.h"
#include "platform/MessageText.h"
#include "platform/Sheet_Presenter.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace {

using Catalogue = Command_Catalogue;
using Variant = Command_Catalogue::Variant;

// The platform's line ending, between the values of a help tag.
const QString LineEnding = QStringLiteral("\n");

bool IsRemoteRow(const ListBox *machines, int row)
{
    return !machines->Cell(row, VM_Row::RemoteHostColumn).isEmpty();
}

// The one instance of a parameter sheet.
Parameter_Sheet *SheetOf(Catalogue::Sheet sheet)
{
    using S = Catalogue::Sheet;
    switch (sheet) {
    case S::GUINoGUI_Window: return GUINoGUI_Window::Instance();
    case S::HardSoft_Window: return HardSoft_Window::Instance();
    case S::ShowTree_Window: return ShowTree_Window::Instance();
    case S::Snapshot_Window: return Snapshot_Window::Instance();
    case S::Program_Window: return Program_Window::Instance();
    case S::Script_Window: return Script_Window::Instance();
    case S::Process_Window: return Process_Window::Instance();
    case S::GuestFile_Window: return GuestFile_Window::Instance();
    case S::GuestPath_Window: return GuestPath_Window::Instance();
    case S::Files_Window: return Files_Window::Instance();
    case S::Runtime_Window: return Runtime_Window::Instance();
    case S::Share_Window: return Share_Window::Instance();
    case S::Path_Window: return Path_Window::Instance();
    case S::Variable_Window: return Variable_Window::Instance();
    case S::Host_Window: return Host_Window::Instance();
    case S::Clone_Window: return Clone_Window::Instance();
    case S::VPScript_Window: return VPScript_Window::Instance();
    case S::VPFile_Window: return VPFile_Window::Instance();
    case S::vDiskManager_Window: return vDiskManager_Window::Instance();
    case S::NoParameters_Window: break;
    }
    return NoParameters_Window::Instance();
}

// The members a variant enables on its sheet (and disables again after the showing).
QList<QWidget *> VariantMembers(Parameter_Sheet *sheet, Variant variant)
{
    switch (variant) {
    case Variant::DeleteChildren:
        return {sheet->My_CheckBox.value(0)};
    case Variant::NewFile:
    case Variant::VariableValue:
        return {sheet->My_Label.value(1), sheet->My_TextField.value(1)};
    case Variant::SharePath:
        return {sheet->My_PushButton.value(2), sheet->My_TextField.value(1)};
    case Variant::SharePathAndState:
        return {sheet->My_PushButton.value(2), sheet->My_TextField.value(1), sheet->My_RadioButton.value(0),
                sheet->My_RadioButton.value(1)};
    default:
        break;
    }
    return {};
}

void SetEnabled(const QList<QWidget *> &members, bool enabled)
{
    for (QWidget *member : members)
        if (member)
            member->setEnabled(enabled);
}

// The values of a machine that the entry's Virtual Machine, Path and Remote Host cells show: the
// value all lines share, or "..." with one value per line in the help tag.
class ColumnValues
{
public:
    void Note(const QString (&values)[3])
    {
        for (int i = 0; i < 3; ++i) {
            // One line a value: a line break of its own shows as its picture, as in a cell.
            const QString line = QString(values[i]).replace(LineEnding, QChar(char16_t(0x240A)));
            if (First_Boolean) {
                Cell[i] = values[i];
                List[i] = line;
                continue;
            }
            if (values[i].compare(Cell[i], Qt::CaseInsensitive) != 0) {
                Cell[i] = values[i];
                Differs[i] = true;
            }
            List[i] += LineEnding;
            List[i] += line;
        }
        First_Boolean = false;
    }

    void WriteInto(Log_Entry::Row &entry) const
    {
        const int columns[] = {Log_Entry::VirtualMachineColumn, Log_Entry::PathColumn, Log_Entry::RemoteHostColumn};
        for (int i = 0; i < 3; ++i) {
            entry.Cells[columns[i]] = Differs[i] ? QStringLiteral("...") : Cell[i];
            entry.HelpTags[i] = Differs[i] ? List[i] : QString();
        }
    }

private:
    bool First_Boolean = true;
    QString Cell[3], List[3];
    bool Differs[3] = {false, false, false};
};

// Marks a build under way for as long as it lives.
class BuildingMark
{
public:
    explicit BuildingMark(bool &flag) : Flag(flag) { Flag = true; }
    ~BuildingMark() { Flag = false; }
    BuildingMark(const BuildingMark &) = delete;
    BuildingMark &operator=(const BuildingMark &) = delete;

private:
    bool &Flag;
};

} // namespace

Command_Builder::Command_Builder(const Controls &controls, QObject *parent)
    : QObject(parent), My_Controls(controls)
{
}

void Command_Builder::Open()
{
    ListBox *list = My_Controls.Commands;
    list->SetColumnCount(1);
    list->SetHeadingsSort(false);
    list->SetHeading(0, QStringLiteral("Commands"));
    for (const Command_Catalogue::Group group : Command_Catalogue::Groups())
        list->AddFolder({Command_Catalogue::GroupCaption(group)});
}

void Command_Builder::DoubleClick()
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    if (row >= 0 && !list->RowTag(row).toString().isEmpty())
        Build();
}

void Command_Builder::Change()
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    My_Controls.HelpText->setPlainText(row >= 0 ? list->RowTag(row).toString() : QString());
}

bool Command_Builder::KeyDown(const QString &key)
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    if (key != QStringLiteral("\r") || row < 0)
        return false;
    if (list->RowIsFolder(row))
        list->SetExpanded(row, !list->Expanded(row));
    else
        Build();
    return true;
}

// A group being opened gets its commands, each with its help text as the row tag; closing the
// group removes them again.
void Command_Builder::ExpandRow(int row)
{
    ListBox *list = My_Controls.Commands;
    const std::optional<Command_Catalogue::Group> group = Command_Catalogue::GroupNamed(list->Cell(row, 0));
    if (!group)
        return;
    for (const Command_Catalogue::Command *command : Command_Catalogue::CommandsOf(*group)) {
        const int added = list->AddRow({command->Caption});
        list->SetRowTag(added, command->HelpText());
    }
}
// ---- Building -------------------------------------------------------------------------------

void Command_Builder::Build()
{
    // A sheet of this build is up while the event loop goes on: one build at a time.
    if (Building_Boolean)
        return;
    const Controls &c = My_Controls;
    if (!c.Commands || !c.HelpText || !c.Machines || !c.Log || !c.Presenter || !c.MachineList)
        return;
    const BuildingMark mark(Building_Boolean);
    Brastonwick_Application *app = App();

    // A group row shows no help text: a group is no command.
    const int commandRow = c.Commands->ListIndex();
    const Command *command =
        commandRow < 0 ? nullptr : Command_Catalogue::Find(c.Commands->Cell(commandRow, 0));
    if (c.HelpText->toPlainText().isEmpty() || !command) {
        app->MessageBox(QStringLiteral("Please select a Command."), false);
        return;
    }
    app->Command_String = c.Commands->Cell(commandRow, 0);

    const QString problem = SelectionProblem(*command);
    if (!problem.isEmpty()) {
        app->MessageBox(problem, false);
        return;
    }

    if (!AskParameters(*command))
        return;
    Record(*command);
}

QString Command_Builder::SelectionProblem(const Command &command) const
{
    const ListBox *machines = My_Controls.Machines;
    const QList<int> selected = machines->SelectedRows();
    if (selected.isEmpty()) {
        if (command.SingleLine)
            return {};
        return QStringLiteral("Please select one or more Virtual Machines.");
    }
    if (command.CommandTool == Catalogue::Tool::vDiskManager && !command.SingleLine &&
        command.SheetVariant != Variant::ConvertDisk) {
        // The disk files of a remote machine are out of this computer's reach.
        for (int row : selected)
            if (IsRemoteRow(machines, row))
                return MessageText::Fill(QStringLiteral("Please select local Virtual Machines for the '^1' Command."),
                                         {command.Caption});
        return {};
    }
    if (command.SheetVariant == Variant::ConvertDisk) {
        const bool remote = IsRemoteRow(machines, selected.first());
        for (int row : selected)
            if (IsRemoteRow(machines, row) != remote)
                return QStringLiteral("Please select local Virtual Machines or Virtual Machines on Remote Hosts "
                                      "but not both.");
    }
    return {};
}

bool Command_Builder::FirstSelectedIsRemote() const
{
    const QList<int> selected = My_Controls.Machines->SelectedRows();
    return !selected.isEmpty() && IsRemoteRow(My_Controls.Machines, selected.first());
}

void Command_Builder::Show(Sheet *sheet)
{
    My_Controls.Presenter->ShowWindow(sheet);
}

bool Command_Builder::AskParameters(const Command &command)
{
    Brastonwick_Application *app = App();
    Parameter_Sheet *sheet = SheetOf(command.ParameterSheet);

    switch (command.SheetVariant) {
    case Variant::Designed:
        Show(sheet);
        break;
    case Variant::NameRequired: {
        auto *snapshot = static_cast<Snapshot_Window *>(sheet);
        snapshot->Name_Boolean = true;
        Show(sheet);
        snapshot->Name_Boolean = false;
        break;
    }
    case Variant::DeleteChildren:
    case Variant::NewFile:
    case Variant::VariableValue:
    case Variant::SharePath:
    case Variant::SharePathAndState: {
        const QList<QWidget *> members = VariantMembers(sheet, command.SheetVariant);
        SetEnabled(members, true);
        Show(sheet);
        SetEnabled(members, false);
        break;
    }
    case Variant::GuestToHost: {
        auto *files = static_cast<Files_Window *>(sheet);
        files->ExchangeHostAndGuestRows();
        Show(sheet);
        files->ExchangeHostAndGuestRows();
        break;
    }
    case Variant::ThenRegister:
        // The host first; its answer (the host options) is what the file sheet extends.
        Show(sheet);
        if (app->Quiting_Boolean)
            return false;
        if (app->Action_Integer != 1)
            Show(Register_Window::Instance());
        break;
    case Variant::CreateDisk:
    case Variant::SourceDisk:
    case Variant::MountPoint:
    case Variant::SourceAndTarget:
    case Variant::ConvertDisk:
    case Variant::ExpandDisk: {
        auto *disk = static_cast<vDiskManager_Window *>(sheet);
        const bool remote = command.SheetVariant == Variant::ConvertDisk && FirstSelectedIsRemote();
        SetEnabled(disk->CommandMembers(command.Caption, remote), true);
        Show(sheet);
        // Asked again: the role of a remote disk may have changed while the sheet was up.
        SetEnabled(disk->CommandMembers(command.Caption, remote), false);
        break;
    }
    }
    return !app->Quiting_Boolean && app->Action_Integer == 0;
}

void Command_Builder::Abandon(int id, const QString &message)
{
    My_Controls.Log->SetUnfinishedEntry(-1);
    My_Controls.Log->RemoveEntry(id);
    if (!message.isEmpty())
        App()->MessageBox(message, false);
}

bool Command_Builder::AskGuestLogin(int machineRow, const QString &displayName)
{
    Brastonwick_Application *app = App();
    app->Command_String = displayName;
    Show(LoginPassword_Window::Instance());
    if (app->Quiting_Boolean || app->Action_Integer != 0)
        return false;
    // Kept with the machine for this line and every later build.
    My_Controls.MachineList->SetGuestLogin(machineRow, app->Parameters_String);
    return true;
}

void Command_Builder::Record(const Command &command)
{
    Brastonwick_Application *app = App();
    Log_Viewer *log = My_Controls.Log;
    const ListBox *machines = My_Controls.Machines;

    // The new entry, at the time of the confirmation and with the tools of this moment. Its id is
    // the build's handle on it: other entries may be appended while a guest login is asked for.
    const QString built = Clock::NowText();
    const QString vDiskManager = My_Controls.VDiskManager ? *My_Controls.VDiskManager : QString();
    const QString toolPath = command.CommandTool == Catalogue::Tool::vDiskManager
                                 ? Command_Line::ToolPath(vDiskManager, Command_Line::vDiskManagerName)
                                 : Command_Line::ToolPath(app->vmRun_String, Command_Line::vmRunName);
    Log_Entry::Row entry;
    entry.Cells = QStringList{built, QString(), QString(), app->Command_String, QString(), QString(), QString()};
    const int id = log->EntryId(log->AppendEntry(entry));
    log->SetUnfinishedEntry(id);

    const QString toolCommand = command.ToolCommand();
    app->Command_String = toolCommand;
    // Working copies: a guest login sheet rewrites the application's fields.
    const Command_Line::Request request{toolPath, toolCommand, app->Parameters_String};

    if (command.SingleLine) {
        if (command.CommandTool == Catalogue::Tool::vDiskManager) {
            entry.CommandText = vDiskManager_Line::PrepareDisk(request);
        } else if (command.SheetVariant == Variant::ThenRegister) {
            entry.CommandText = vmRun_Line::Register(request);
            entry.Cells[Log_Entry::RemoteHostColumn] = vmRun_Line::RegisterHost(request.Parameters);
        } else {
            entry.CommandText = vmRun_Line::List(request);
            entry.Cells[Log_Entry::RemoteHostColumn] = vmRun_Line::ListHost(request.Parameters);
        }
    } else {
        LoginPassword_Window *login = LoginPassword_Window::Instance();
        for (QLineEdit *field : std::as_const(login->My_TextField))
            field->clear();
        const bool disk = command.CommandTool == Catalogue::Tool::vDiskManager;
        const QString passwordFolder = disk ? RemoteHost_PasswordFile::FolderPath() : QString();
        const HostDictionary &hosts = app->Host_Dictionary;
        const QString vmsPath = My_Controls.VMsPath ? *My_Controls.VMsPath : QString();
        ColumnValues values;
        QString commandText;

        // The selection cannot change while a sheet is up (the sheets block the main window), and
        // rows appended meanwhile (an import) are not selected: it is read once, in list order.
        for (const int row : machines->SelectedRows()) {
            VM_Row machine = VM_Row::Read(*machines, row);
            values.Note({machine.DisplayName, machine.DisplayPath, machine.Host});
            std::optional<QString> hostEntry;
            if (!machine.IsLocal() && hosts.HasKey(machine.Host))
                hostEntry = hosts.Value(machine.Host);
            const auto compose = [&] {
                return disk ? vDiskManager_Line::Compose(request, machine, hostEntry, vmsPath,
                                                         passwordFolder)
                            : vmRun_Line::Compose(request, machine, hostEntry);
            };
            Command_Line::Result line = compose();
            if (line.Refused == Command_Line::Refusal::GuestLoginMissing) {
                if (!AskGuestLogin(row, machine.DisplayName)) {
                    // Quitting: return at once and touch nothing more.
                    if (!app->Quiting_Boolean)
                        Abandon(id, QString());
                    return;
                }
                machine.GuestLoginOption = VM_Row::Read(*machines, row).GuestLoginOption;
                line = compose();
            }
            if (!line.Ok()) {
                Abandon(id, line.Message);
                return;
            }
            Command_Line::Append(commandText, line.Line);
        }
        entry.CommandText = commandText;
        values.WriteInto(entry);
    }

    const int row = log->LogListIndex(id);
    log->SetUnfinishedEntry(-1);
    if (row < 0)
        return;
    log->FillEntry(row, entry);
    log->ShowEntry(row);
}
