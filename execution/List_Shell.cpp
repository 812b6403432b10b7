#include "execution/List_Shell.h"

#include "app/Brastonwick_Application.h"
#include "inventory/Host_Connection.h"
#include "inventory/VM_Item.h"
#include "inventory/VM_Row.h"
#include "platform/ListBox.h"

#include <QSet>
#include <QTimer>

namespace {

// How a path is compared: remote listing lines ignore letter case, local paths follow the file
// system.
QString Folded(const QString &path, bool local)
{
    if (local && VM_Item::PathCase() == Qt::CaseSensitive)
        return path;
    return path.toCaseFolded();
}

} // namespace

List_Shell::List_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    My_Timer->setInterval(PeriodMilliseconds);
    My_Timer->setSingleShot(true);
    connect(My_Timer, &QTimer::timeout, this, &List_Shell::TimerAction);
    Limit_Timer = new QTimer(this);
    Limit_Timer->setInterval(PeriodMilliseconds);
    Limit_Timer->setSingleShot(true);
    connect(Limit_Timer, &QTimer::timeout, this, &List_Shell::LimitAction);
    connect(this, &ChildProcess::Completed, this, &List_Shell::Event_Completed);
}

void List_Shell::SetList(ListBox *list)
{
    My_List = list;
}

void List_Shell::Run()
{
    if (IsRunning())
        return;
    My_Timer->stop();
    Brastonwick_Application *app = App();
    if (app->Quiting_Boolean)
        return;

    CheckFiles();

    Pending_List.clear();
    bool local = false;
    if (ListBox *list = My_List) {
        const int count = list->ListCount();
        for (int row = 0; row < count && !local; ++row)
            local = list->Cell(row, VM_Row::RemoteHostColumn).isEmpty();
    }
    if (local)
        Pending_List.append({QString(), VM_Listing::Kind::Running});
    for (const QString &host : app->Host_Dictionary.Keys()) {
        Pending_List.append({host, VM_Listing::Kind::Running});
        Pending_List.append({host, VM_Listing::Kind::Registered});
    }
    StartNext();
}

// Each local row whose full path names neither a folder nor a file gets the not-found mark; a
// row found again loses it.
void List_Shell::CheckFiles()
{
    ListBox *list = My_List;
    if (!list)
        return;
    Brastonwick_Application *app = App();
    const int count = list->ListCount();
    for (int row = 0; row < count; ++row) {
        if (!list->Cell(row, VM_Row::RemoteHostColumn).isEmpty())
            continue;
        VM_Row vm = VM_Row::Read(*list, row);
        const bool missing = !app->IsPath(vm.Path) && !app->IsFile(vm.Path);
        if (missing == vm.NotFound)
            continue;
        vm.NotFound = missing;
        vm.WriteMarks(*list, row);
    }
}

// Starts the next listing of the pass; a host that left the dictionary meanwhile is skipped.
// After the last one, the pause begins.
void List_Shell::StartNext()
{
    Brastonwick_Application *app = App();
    while (!Pending_List.isEmpty()) {
        const Listing next = Pending_List.takeFirst();
        QString line = app->vmRun_String + QLatin1Char(' ');
        if (!next.Host.isEmpty()) {
            if (!app->Host_Dictionary.HasKey(next.Host))
                continue;
            line += Host_Connection::CommandLineText(app->Host_Dictionary.Value(next.Host)) + QLatin1Char(' ');
        }
        line += VM_Listing::Command(next.Kind);
        Current_Listing = next;
        Closed_Boolean = false;
        Execute(line);
        Limit_Timer->start();
        return;
    }
    My_Timer->start();
}

void List_Shell::TimerAction()
{
    if (App()->Quiting_Boolean)
        return;
    if (IsRunning()) {
        LimitAction();
        return;
    }
    Run();
}

void List_Shell::LimitAction()
{
    if (App()->Quiting_Boolean || !IsRunning())
        return;
    Closed_Boolean = true;
    Close();
}

void List_Shell::Event_Completed()
{
    My_Timer->stop();
    Limit_Timer->stop();
    if (App()->Quiting_Boolean)
        return;
    const std::optional<QStringList> lines =
        VM_Listing::Accept(Current_Listing.Kind, ExitCode(), Closed_Boolean, Result());
    Mark(Current_Listing, lines.value_or(QStringList()));
    StartNext();
}

// Marks the rows of the host just listed: after the running machines the running mark, after the
// registered machines the not-found mark.
void List_Shell::Mark(const Listing &listing, const QStringList &lines)
{
    ListBox *list = My_List;
    if (!list)
        return;
    const bool local = listing.Host.isEmpty();
    const bool running = listing.Kind == VM_Listing::Kind::Running;
    QSet<QString> listed;
    listed.reserve(lines.size());
    for (const QString &line : lines)
        listed.insert(Folded(running ? VM_Listing::RunningPath(line) : line, local));

    const int count = list->ListCount();
    for (int row = 0; row < count; ++row) {
        const QString host = list->Cell(row, VM_Row::RemoteHostColumn);
        if (local ? !host.isEmpty() : host.compare(listing.Host, Qt::CaseInsensitive) != 0)
            continue;
        VM_Row vm = VM_Row::Read(*list, row);
        const bool named = listed.contains(Folded(vm.Path, local));
        if (running) {
            if (named == vm.Running)
                continue;
            vm.Running = named;
        } else {
            if (named != vm.NotFound)
                continue;
            vm.NotFound = !named;
        }
        vm.WriteMarks(*list, row);
    }
}
