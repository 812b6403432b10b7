#include "execution/List_Shell.h"

#include "app/HostDictionary.h"
#include "inventory/Host_Connection.h"
#include "platform/ChildProcess.h"

#include <QFileInfo>
#include <QTimer>
#include <algorithm>

List_Shell::List_Shell(const QString &tool, const HostDictionary &hosts, std::function<bool()> quitting,
                       QObject *parent)
    : QObject(parent), vmRun_String(tool), Host_Dictionary(hosts), Quitting_Check(std::move(quitting))
{
    My_Process = new ChildProcess(this);
    My_Process->SetErrorOutputApart(true);
    My_Process->SetTimeLimit(PeriodMilliseconds);
    connect(My_Process, &ChildProcess::Completed, this, &List_Shell::Event_Completed);
    My_Timer = new QTimer(this);
    My_Timer->setInterval(PeriodMilliseconds);
    My_Timer->setSingleShot(true);
    connect(My_Timer, &QTimer::timeout, this, &List_Shell::TimerAction);
}

void List_Shell::SetRows(RowsView rows) { Rows_View = std::move(rows); }

bool List_Shell::Quitting() const { return Quitting_Check && Quitting_Check(); }

bool List_Shell::IsRunning() const { return My_Process->IsRunning(); }
bool List_Shell::IsPausing() const { return My_Timer->isActive(); }

void List_Shell::SetPauseMilliseconds(int milliseconds) { My_Timer->setInterval(milliseconds); }
int List_Shell::PauseMilliseconds() const { return My_Timer->interval(); }
void List_Shell::SetTimeLimit(int milliseconds) { My_Process->SetTimeLimit(milliseconds); }
int List_Shell::TimeLimit() const { return My_Process->TimeLimit(); }

void List_Shell::Run()
{
    if (IsRunning())
        return;
    My_Timer->stop();
    if (Quitting())
        return;
    Stopped_Boolean = false;
    emit PassStarted();

    const QList<VM_Row> rows = Rows_View ? Rows_View() : QList<VM_Row>();
    CheckFiles(rows);

    Pending_List.clear();
    const bool local = std::any_of(rows.cbegin(), rows.cend(), [](const VM_Row &vm) { return vm.IsLocal(); });
    if (local)
        Pending_List.append({QString(), VM_Listing::Kind::Running});
    for (const QString &host : Host_Dictionary.Keys()) {
        Pending_List.append({host, VM_Listing::Kind::Running});
        Pending_List.append({host, VM_Listing::Kind::Registered});
    }
    StartNext();
}

void List_Shell::Stop()
{
    Stopped_Boolean = true;
    Pending_List.clear();
    My_Timer->stop();
    if (IsRunning())
        My_Process->Close();
}

// Each local row whose full path names neither a folder nor a file gets the not-found mark; a
// row found again loses it.
void List_Shell::CheckFiles(const QList<VM_Row> &rows)
{
    QList<VM_Listing::RowMark> changed;
    for (int row = 0; row < rows.size(); ++row) {
        const VM_Row &vm = rows.at(row);
        if (!vm.IsLocal())
            continue;
        const bool missing = vm.Path.isEmpty() || !QFileInfo::exists(vm.Path);
        if (missing != vm.NotFound)
            changed.append({row, missing});
    }
    if (!changed.isEmpty())
        emit FilesTested(changed);
}

// Starts the next listing of the pass; a host that left the dictionary meanwhile is skipped.
// After the last one, the pause begins.
void List_Shell::StartNext()
{
    while (!Pending_List.isEmpty()) {
        const Listing next = Pending_List.takeFirst();
        QString line = vmRun_String + QLatin1Char(' ');
        if (!next.Host.isEmpty()) {
            if (!Host_Dictionary.HasKey(next.Host))
                continue;
            line += Host_Connection::CommandLineText(Host_Dictionary.Value(next.Host)) + QLatin1Char(' ');
        }
        line += VM_Listing::Command(next.Kind);
        Current_Listing = next;
        My_Process->Execute(line);
        return;
    }
    My_Timer->start();
    emit PassEnded();
}

void List_Shell::TimerAction()
{
    if (Quitting())
        return;
    Run();
}

void List_Shell::Event_Completed()
{
    My_Timer->stop();
    if (Quitting() || Stopped_Boolean)
        return;
    const std::optional<QStringList> lines = VM_Listing::Accept(
        Current_Listing.Kind, My_Process->ExitCode(), My_Process->TimedOut(), My_Process->Result());
    emit Listed(Current_Listing.Host, Current_Listing.Kind, lines.value_or(QStringList()));
    StartNext();
}
