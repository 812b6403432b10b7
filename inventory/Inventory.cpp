#include "inventory/Inventory.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "inventory/Default_VM_Folder.h"
#include "inventory/Host_Window.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/Remote_Hosts.h"
#include "inventory/VM_CredentialEditor.h"
#include "inventory/VM_Item.h"
#include "inventory/VM_Row.h"
#include "inventory/VM_Scanner.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"
#include "platform/Sheet_Presenter.h"
#include "platform/MessageText.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

namespace {
const QColor RunningColor(0, 192, 0);
const QColor NotFoundColor(192, 0, 0);

// What the file chooser offers: the three kinds of virtual machine items. A bundle is a plain
// folder here, so the chooser lets the user pick the configuration file inside it.
const QStringList VirtualMachine_FileType = {
    QStringLiteral("Virtual Machine (*.vmx *.vmtm *.vmwarevm *.VMX *.VMTM *.VMWAREVM)")};

QString NativeAbsolute(const QString &path)
{
    const QFileInfo info(QDir::fromNativeSeparators(path));
    return QDir::toNativeSeparators(QDir::cleanPath(info.absoluteFilePath()));
}
} // namespace

Inventory::Inventory(const Controls &controls, QObject *parent)
    : QObject(parent),
      My_List(controls.List),
      FolderItem(*controls.FolderItem),
      AddButton(controls.AddButton),
      EditButton(controls.EditButton),
      My_Presenter(controls.Presenter)
{
}

// ---- Opening -------------------------------------------------------------------------------

void Inventory::Open()
{
    Brastonwick_Application *app = App();
    ListBox *list = My_List;

    SetUpColumns();
    PressHeading(VM_Row::RemoteHostColumn);

    QString folder;
    const bool subfolders = Default_VM_Folder::Find(&folder);
    FolderItem = folder;
    app->VMsPath_String = folder;

    if (!app->Shift_Boolean)
        Restore();

    if (list->ListCount() == 0)
        ScanDefaultFolder(folder, subfolders);

    list->SetAcceptFileDrops(true);
}

void Inventory::ScanDefaultFolder(const QString &folder, bool subfolders)
{
    AddVMs(folder, subfolders);
    if (My_List->ListCount() > 0) {
        PressHeading(VM_Row::VirtualMachineColumn);
        PressHeading(VM_Row::PathColumn);
        PressHeading(VM_Row::RemoteHostColumn);
    }
}

void Inventory::ForgetRestored()
{
    Brastonwick_Application *app = App();
    app->Host_Dictionary.Clear();
    My_List->DeleteAllRows();
    // Back to the list as the opening set it up, then what an opening with nothing restored does.
    My_List->SortByColumn(VM_Row::RemoteHostColumn, Qt::AscendingOrder);
    QString folder;
    const bool subfolders = Default_VM_Folder::Find(&folder);
    ScanDefaultFolder(folder, subfolders);
}

void Inventory::SetUpColumns()
{
    ListBox *list = My_List;
    list->SetColumnCount(VM_Row::ColumnCount);
    const int markWidth = list->HeaderHeight();
    list->SetColumnResizable(VM_Row::MarkColumn, false);
    list->SetColumnWidth(VM_Row::MarkColumn, markWidth);
    // Columns 1 to 3 keep no width of their own: they share the rest of the list's width.

    const QStringList headings = VM_Row::Headings();
    for (int column = 0; column < VM_Row::ColumnCount; ++column)
        list->SetHeading(column, headings.at(column));
}

void Inventory::PressHeading(int column)
{
    ListBox *list = My_List;
    const Qt::SortOrder order =
        list->SortedColumn() == column && list->ColumnSortDirection() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    list->SortByColumn(column, order);
}

void Inventory::Restore()
{
    Brastonwick_Application *app = App();
    const Configuration_Database::Contents &saved = Configuration_Database::SavedBeforeLog();
    for (const auto &[host, connection] : saved.Hosts)
        app->Host_Dictionary.SetValue(host, connection);
    My_List->BeginAdding();
    for (const VM_Row &vm : saved.VMs)
        vm.Append(*My_List);
    My_List->EndAdding();
}

// ---- Drawing -------------------------------------------------------------------------------

bool Inventory::CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style)
{
    const ListBox *list = My_List;
    if (column == VM_Row::MarkColumn) {
        if (!list->Cell(row, VM_Row::MarkColumn).isEmpty() && g) {
            const int d = qMin(cell.width(), cell.height()) / 2;
            const QRect square(cell.left() + (cell.width() - d) / 2, cell.top() + (cell.height() - d) / 2, d, d);
            g->setRenderHint(QPainter::Antialiasing, true);
            g->setPen(Qt::NoPen);
            g->setBrush(RunningColor);
            g->drawEllipse(square);
        }
    } else if (column < VM_Row::ColumnCount && VM_Row::MarkIsSet(list->CellTag(row, VM_Row::MarkColumn))) {
        style.Color = NotFoundColor;
        style.Bold = true;
    }
    return false;
}

// ---- Guest logins (the credential editor's) ------------------------------------------------

void Inventory::DoubleClick() { EditGuestLogins(); }

bool Inventory::KeyDown(const QString &key)
{
    if (key == QStringLiteral("\r") && My_List->SelCount() > 0) {
        EditGuestLogins();
        return true;
    }
    return false;
}

// ---- Adding --------------------------------------------------------------------------------

void Inventory::AddVMs(const QString &folder, bool recursive)
{
    BeginBatch();
    // The scan hands over clean paths: most of their names (disks, logs) are no machines and
    // are passed over at once.
    VM_Scanner::Scan(folder, recursive, [this](const QString &item) {
        const qsizetype slash = item.lastIndexOf(QDir::separator());
        if (VM_Item::IsVirtualMachineName(slash < 0 ? item : item.mid(slash + 1)))
            AddVM(item, false);
    });
    EndBatch();
}

// Many rows at once (a folder scan, a drop): built off screen and scrolled to once, at the end.
void Inventory::BeginBatch()
{
    if (Batch_Depth++ == 0) {
        Batch_LastRow = -1;
        My_List->BeginAdding();
    }
}

void Inventory::EndBatch()
{
    if (--Batch_Depth > 0)
        return;
    const bool current = Listed_Generation == My_List->ContentGeneration();
    My_List->EndAdding();
    if (current)
        Listed_Generation = My_List->ContentGeneration();
    if (Batch_LastRow >= 0)
        ScrollToRow(Batch_LastRow);
}

bool Inventory::IsListed(const QString &fullPath)
{
    if (Listed_Generation != My_List->ContentGeneration()) {
        Listed_Paths.clear();
        const int count = My_List->ListCount();
        Listed_Paths.reserve(count);
        for (int row = 0; row < count; ++row) {
            if (My_List->Cell(row, VM_Row::RemoteHostColumn).isEmpty())
                Listed_Paths.insert(VM_Item::PathKey(My_List->CellTag(row, VM_Row::PathColumn).toString()));
        }
        Listed_Generation = My_List->ContentGeneration();
    }
    return Listed_Paths.contains(VM_Item::PathKey(fullPath));
}

int Inventory::ListedRow(const QString &fullPath) const
{
    const int count = My_List->ListCount();
    for (int row = 0; row < count; ++row) {
        if (My_List->Cell(row, VM_Row::RemoteHostColumn).isEmpty() &&
            VM_Item::SamePath(My_List->CellTag(row, VM_Row::PathColumn).toString(), fullPath))
            return row;
    }
    return -1;
}

void Inventory::AddVM(const QString &item, bool verbose)
{
    Brastonwick_Application *app = App();
    ListBox *list = My_List;
    const QString fullPath = NativeAbsolute(VM_Item::ItemOf(item));
    const QFileInfo info(QDir::fromNativeSeparators(fullPath));
    const QString name = info.fileName();

    if (!VM_Item::IsVirtualMachineName(name)) {
        if (verbose)
            app->MessageBox(MessageText::Fill(QStringLiteral("'^1' is not a Virtual Machine."), {name}));
        return;
    }
    if (verbose)
        FolderItem = QDir::toNativeSeparators(info.absolutePath());

    if (IsListed(fullPath)) {
        if (verbose)
            app->MessageBox(MessageText::Fill(QStringLiteral("'^1' has already been added to Brastonwick."),
                                              {list->Cell(ListedRow(fullPath), VM_Row::VirtualMachineColumn)}));
        return;
    }

    const bool current = Listed_Generation == list->ContentGeneration();
    VM_Row vm;
    vm.Name = name;
    vm.DisplayName = VM_Item::ShownName(
        VM_Item::BaseName(vm.Name), VM_Item::ReadConfiguration(VM_Item::ConfigurationFile(fullPath)));
    vm.DisplayPath = VM_Item::DisplayPath(fullPath, QDir::homePath());
    vm.Path = fullPath;
    const int row = vm.Append(*list);
    if (current) {
        Listed_Paths.insert(VM_Item::PathKey(fullPath));
        Listed_Generation = list->ContentGeneration();
    }
    if (Batch_Depth > 0)
        Batch_LastRow = row;
    else
        ScrollToRow(row);
}

int Inventory::RowsThatFit() const
{
    const int rowHeight = My_List->RowHeight();
    return rowHeight > 0 ? (My_List->height() - My_List->HeaderHeight()) / rowHeight : 0;
}

void Inventory::ScrollToRow(int row)
{
    My_List->SetScrollPosition(qMax(0, row - RowsThatFit() + 1));
}

void Inventory::ScrollIntoView(int row)
{
    const int fit = RowsThatFit();
    if (row < My_List->ScrollPosition() || row >= My_List->ScrollPosition() + fit)
        My_List->SetScrollPosition(qMax(0, row - fit + 1));
}

void Inventory::DropObject(const QStringList &paths)
{
    ListBox *list = My_List;
    if (paths.isEmpty() || !(AddButton && AddButton->isEnabled()))
        return;
    const int before = list->ListCount();
    BeginBatch();
    for (const QString &path : paths) {
        // A folder may come with a trailing separator, which would leave it without a name.
        const QString item = QDir::toNativeSeparators(QDir::cleanPath(QDir::fromNativeSeparators(path)));
        const QFileInfo info(QDir::fromNativeSeparators(item));
        if (info.isDir() && !VM_Item::IsBundleName(info.fileName()))
            AddVMs(item, true);
        else
            AddVM(item, false);
    }
    EndBatch();
    const int added = list->ListCount() - before;
    ReportCount(added);
    if (added > 0)
        AfterAdding();
}

void Inventory::AddVirtualMachine()
{
    ListBox *list = My_List;
    const QString start = App()->IsPath(FolderItem) ? FolderItem : QString();
    const QString item = Choosers::ChooseFile(QStringLiteral("Brastonwick"), start, VirtualMachine_FileType);
    if (item.isEmpty())
        return;
    const int before = list->ListCount();
    AddVM(item, true);
    if (list->ListCount() > before) {
        App()->MessageBox(QStringLiteral("1 new Virtual Machine was added."));
        AfterAdding();
    }
}

void Inventory::AddPath()
{
    Brastonwick_Application *app = App();
    ListBox *list = My_List;
    const QString folder = app->GetPath(FolderItem);
    if (folder.isEmpty())
        return;
    const int before = list->ListCount();
    const bool recursive = app->MessageBoxQuestion(QStringLiteral("Include subdirectories?"));
    AddVMs(folder, recursive);
    const int added = list->ListCount() - before;
    ReportCount(added);
    if (added > 0) {
        FolderItem = folder;
        AfterAdding();
    }
}

void Inventory::ReportCount(int added)
{
    if (added == 0)
        App()->MessageBox(QStringLiteral("No new Virtual Machines were found."));
    else if (added == 1)
        App()->MessageBox(QStringLiteral("1 new Virtual Machine was added."));
    else
        App()->MessageBox(MessageText::Fill(QStringLiteral("^1 new Virtual Machines were added."),
                                            {QString::number(added)}));
}

void Inventory::AfterAdding()
{
    Brastonwick_Application *app = App();
    if (EditButton)
        EditButton->setEnabled(true);
    if (!app->vmRun_String.isEmpty() && app->My_ListShell)
        app->My_ListShell->Run();
}

void Inventory::AddRemoteHosts()
{
    Brastonwick_Application *app = App();
    app->Command_String = QStringLiteral("Add Remote Host(s)");
    Host_Window *dialog = Host_Window::Instance();
    dialog->Remote_Boolean = true;
    My_Presenter->ShowWindow(dialog);
    dialog->Remote_Boolean = false;
    if (app->Action_Integer != 0)
        return;
    ListRegisteredVM_Shell *import = app->My_ListRegisteredVMShell;
    if (!import)
        return;
    AddButton->setEnabled(false);
    import->Run(app->Parameters_String);
}

// ---- What the remote host import found -----------------------------------------------------

void Inventory::AddImportedHost(const QString &host, const QString &connection, const QList<VM_Row> &rows)
{
    Brastonwick_Application *app = App();
    const int added = AppendImportedRows(host, rows);
    // A host is kept while rows name it: one that lists no machine leaves nothing behind, not
    // even what an earlier import of it kept.
    if (Remote_Hosts::HasRows(*My_List, host))
        Remote_Hosts::Keep(host, connection);
    else
        Remote_Hosts::Forget(host, !RemoteHost_PasswordFile::LinkedFolder().isEmpty());
    if (app->Quiting_Boolean || added == 0)
        return;
    if (EditButton)
        EditButton->setEnabled(true);
    if (app->My_ListShell)
        app->My_ListShell->Run();
}

void Inventory::ImportFinished()
{
    if (AddButton)
        AddButton->setEnabled(true);
}

// Appends a row for each listed machine that no row of the host has yet; answers how many.
int Inventory::AppendImportedRows(const QString &host, const QList<VM_Row> &rows)
{
    ListBox *list = My_List;
    QSet<QString> known;
    const int count = list->ListCount();
    for (int row = 0; row < count; ++row)
        if (list->Cell(row, VM_Row::RemoteHostColumn).compare(host, Qt::CaseInsensitive) == 0)
            known.insert(VM_Listing::PathKey(list->CellTag(row, VM_Row::PathColumn).toString(), false));

    int added = 0;
    int last = -1;
    for (const VM_Row &vm : rows) {
        const QString key = VM_Listing::PathKey(vm.Path, false);
        if (known.contains(key))
            continue;
        known.insert(key);
        last = vm.Append(*list);
        ++added;
    }
    // Each new row is scrolled into view in turn: the last one stays in view.
    if (last >= 0)
        ScrollIntoView(last);
    return added;
}

// ---- What the status poller found ----------------------------------------------------------

void Inventory::SetNotFoundMarks(const QList<VM_Listing::RowMark> &marks) { SetMarks(marks, false); }
void Inventory::SetRunningMarks(const QList<VM_Listing::RowMark> &marks) { SetMarks(marks, true); }

void Inventory::SetMarks(const QList<VM_Listing::RowMark> &marks, bool running)
{
    const int count = My_List->ListCount();
    for (const VM_Listing::RowMark &mark : marks) {
        if (mark.Row < 0 || mark.Row >= count)
            continue;
        VM_Row vm = VM_Row::Read(*My_List, mark.Row);
        (running ? vm.Running : vm.NotFound) = mark.Set;
        vm.WriteMarks(*My_List, mark.Row);
    }
}

// After the running machines the running mark, after the registered machines the not-found
// mark, of the rows of the host just listed.
void Inventory::MarkListed(const QString &host, VM_Listing::Kind kind, const QStringList &lines)
{
    const bool local = host.isEmpty();
    const bool running = kind == VM_Listing::Kind::Running;
    const QSet<QString> listed = VM_Listing::ListedKeys(kind, lines, local);
    QList<VM_Listing::RowMark> changed;
    const int count = My_List->ListCount();
    for (int row = 0; row < count; ++row) {
        const QString rowHost = My_List->Cell(row, VM_Row::RemoteHostColumn);
        if (local ? !rowHost.isEmpty() : rowHost.compare(host, Qt::CaseInsensitive) != 0)
            continue;
        const bool named =
            listed.contains(VM_Listing::PathKey(My_List->CellTag(row, VM_Row::PathColumn).toString(), local));
        const bool set = running ? !My_List->Cell(row, VM_Row::MarkColumn).isEmpty()
                                 : VM_Row::MarkIsSet(My_List->CellTag(row, VM_Row::MarkColumn));
        const bool wanted = running ? named : !named;
        if (set != wanted)
            changed.append({row, wanted});
    }
    SetMarks(changed, running);
}

void Inventory::EditGuestLogins() { VM_CredentialEditor(*this, My_Presenter).EditGuestLogins(); }
void Inventory::EditEncryptionPasswords() { VM_CredentialEditor(*this, My_Presenter).EditEncryptionPasswords(); }

// ---- Removing ------------------------------------------------------------------------------

void Inventory::Remove()
{
    Brastonwick_Application *app = App();
    ListBox *list = My_List;
    if (list->SelCount() == 0) {
        app->MessageBox(QStringLiteral("Please select one or more Virtual Machines."));
        return;
    }
    if (!app->MessageBoxQuestion(QStringLiteral("Remove the selected Virtual Machines from Brastonwick?") +
                                 QStringLiteral("\n\n") + QStringLiteral("(this does not delete any files)")))
        return;
    if (list->SelCount() == list->ListCount())
        RemoveAllRows();
    else
        RemoveSelectedRows();
}

void Inventory::RemoveAllRows()
{
    My_List->DeleteAllRows();
    Remote_Hosts::ForgetAll();
    if (EditButton)
        EditButton->setEnabled(false);
}

void Inventory::RemoveSelectedRows()
{
    ListBox *list = My_List;

    // The selection is taken first, so that removing rows cannot change what is removed.
    QList<int> selected;
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Selected(row))
            selected.prepend(row);
    QStringList hosts;
    for (int row : selected) {
        const QString host = list->Cell(row, VM_Row::RemoteHostColumn);
        if (!host.isEmpty() && !hosts.contains(host, Qt::CaseInsensitive))
            hosts.append(host);
        list->RemoveRow(row);
    }
    list->SetListIndex(-1);

    Remote_Hosts::ForgetUnnamed(*list, hosts);
}

QList<VM_Row> Inventory::Rows() const
{
    QList<VM_Row> rows;
    const int count = My_List->ListCount();
    rows.reserve(count);
    for (int row = 0; row < count; ++row)
        rows.append(VM_Row::Read(*My_List, row));
    return rows;
}

// ---- A row's credentials -------------------------------------------------------------------

VM_Row Inventory::Row(int row) const { return VM_Row::Read(*My_List, row); }

void Inventory::SetCredentials(int row, const QString &encryption, const QString &guestLogin)
{
    VM_Row vm = Row(row);
    vm.EncryptionOption = encryption;
    vm.GuestLoginOption = guestLogin;
    vm.HasCredentials = true;
    vm.WriteCredentials(*My_List, row);
}

void Inventory::SetGuestLogin(int row, const QString &option) { SetCredentials(row, Row(row).EncryptionOption, option); }

void Inventory::SetEncryptionPassword(int row, const QString &option)
{
    SetCredentials(row, option, Row(row).GuestLoginOption);
}
