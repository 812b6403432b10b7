#include "execution/Brastonwick_Shell.h"

#include "app/Brastonwick_Application.h"
#include "execution/Execution_Queue.h"
#include "log/Log_Entry.h"
#include "log/Result_Window.h"
#include "platform/Clock.h"
#include "platform/ListBox.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The result window while it is visible and shows the given row of the log.
Result_Window *ShowingRow(const ListBox *list, int row)
{
    Result_Window *result = Result_Window::Existing();
    if (!result || !result->isVisible() || !list || row < 0 || list->ListIndex() != row)
        return nullptr;
    return result;
}

bool Quitting() { return App()->Quiting_Boolean; }

} // namespace

Brastonwick_Shell::Brastonwick_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    My_Timer->setInterval(DefaultTickMilliseconds);
    connect(My_Timer, &QTimer::timeout, this, &Brastonwick_Shell::TimerAction);
    connect(this, &ChildProcess::Completed, this, &Brastonwick_Shell::Event_Completed);
}

void Brastonwick_Shell::SetTimeLimit(int milliseconds) { TimeLimit_Milliseconds = milliseconds; }

void Brastonwick_Shell::SetLogList(ListBox *list)
{
    Log_List = list;
}

void Brastonwick_Shell::SetTickInterval(int milliseconds) { My_Timer->setInterval(milliseconds); }

// ---- Starting an entry -------------------------------------------------------------------------

void Brastonwick_Shell::Run()
{
    if (Id_Integer.isEmpty() || IsRunning() || !Host_String.isEmpty() || Quitting())
        return;

    // An entry whose row is gone has nowhere to write to: it is dropped and the next one starts.
    int row = -1;
    while (!Id_Integer.isEmpty()) {
        Entry_Id = Id_Integer.first();
        row = EntryRow();
        if (row >= 0)
            break;
        DropRemainingParts();
    }
    if (row < 0)
        return;

    ListBox *list = Log_List;
    const QString time = Clock::NowText();
    const QString head = Command_String.value(0);
    const bool simultaneous = Execution_Queue::IsSimultaneous(head);
    EntryLines_Integer = RemainingEntryParts();
    Entry_Clock.start();

    list->SetCell(row, Log_Entry::ExecutedColumn, time);
    Result_String = simultaneous ? Result_Text::SimultaneousHeader(time) : Result_Text::Header(time, head);
    // Progress text at once, so that the entry counts as executing from its first moment.
    list->SetCell(row, Log_Entry::CompletedColumn, Result_Text::Progress(0, EntryLines_Integer, 0));
    WriteResult();

    if (!simultaneous) {
        StartLine(this, Own_Run, head, time);
    } else {
        Host_String = Execution_Queue::EntryHosts(Id_Integer, Command_String);
        for (qsizetype i = 0; i < Host_String.size(); ++i) {
            auto *shell = new ChildProcess(this);
            connect(shell, &ChildProcess::Completed, this, [this, shell] { ShellCompleted(shell); });
            Host_Shell.append(shell);
            Host_Run.append(LineRun());
        }
        for (qsizetype i = 0; i < Host_Shell.size(); ++i) {
            const int part = Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, Host_String.at(i));
            StartLine(Host_Shell.at(i), Host_Run[i], Execution_Queue::Line(Command_String.at(part)), time);
        }
    }
    My_Timer->start();
}

void Brastonwick_Shell::StartLine(ChildProcess *process, LineRun &run, const QString &line, const QString &time)
{
    run.StartTime = time;
    run.Closing = Result_Text::Closing::None;
    run.Clock.start();
    process->Execute(line);
}

// ---- Cancelling and the time limit -------------------------------------------------------------

void Brastonwick_Shell::Cancel()
{
    if (Id_Integer.isEmpty() || (!IsRunning() && Host_String.isEmpty()))
        return;
    Cancel_Boolean = true;
    if (Execution_Queue::IsSimultaneous(Command_String.value(0))) {
        for (qsizetype i = 0; i < Host_Shell.size(); ++i)
            CloseLine(Host_Shell.at(i), Host_Run[i], Result_Text::Closing::Canceled);
    } else {
        CloseLine(this, Own_Run, Result_Text::Closing::Canceled);
    }
}

// Marks only what it closed itself: a line whose end is on its way keeps its own marker.
void Brastonwick_Shell::CloseLine(ChildProcess *process, LineRun &run, Result_Text::Closing why)
{
    if (process->Close())
        run.Closing = why;
}

void Brastonwick_Shell::TimerAction()
{
    if (Quitting() || Id_Integer.isEmpty()) {
        My_Timer->stop();
        return;
    }

    const int row = EntryRow();
    if (row >= 0) {
        const int done = EntryLines_Integer - RemainingEntryParts();
        Log_List->SetCell(row, Log_Entry::CompletedColumn,
                           Result_Text::Progress(done, EntryLines_Integer, Entry_Clock.elapsed() / 1000));
    }

    // Each line has the limit from its own start; the entry goes on with its next line.
    const auto overdue = [this](const ChildProcess *process, const LineRun &run) {
        return process->IsRunning() && run.Clock.isValid() && run.Clock.elapsed() >= TimeLimit_Milliseconds;
    };
    if (overdue(this, Own_Run))
        CloseLine(this, Own_Run, Result_Text::Closing::Unresponsive);
    for (qsizetype i = 0; i < Host_Shell.size(); ++i)
        if (overdue(Host_Shell.at(i), Host_Run.at(i)))
            CloseLine(Host_Shell.at(i), Host_Run[i], Result_Text::Closing::Unresponsive);
}

// ---- Lines that end ----------------------------------------------------------------------------

void Brastonwick_Shell::Event_Completed()
{
    My_Timer->stop();
    if (Quitting())
        return;
    if (RemainingEntryParts() == 0) {
        // Nothing of the entry is left to record (its parts went elsewhere): it ends as it stands.
        EndEntry();
        return;
    }

    AppendResult(Result_Text::Tail(Result(), Own_Run.Closing, ExitCode(), ErrorText()));
    Execution_Queue::RemovePart(Id_Integer, Command_String, 0);

    if (Cancel_Boolean) {
        DropRemainingParts();
        AppendResult(Result_Text::Canceled());
        EndEntry();
        return;
    }
    if (RemainingEntryParts() > 0) {
        // The next line of the same entry, straight away: the start time and the result text so
        // far stay.
        const QString time = Clock::NowText();
        const QString line = Command_String.first();
        AppendResult(Result_Text::NextLine(time, line));
        StartLine(this, Own_Run, line, time);
        My_Timer->start();
        return;
    }
    EndEntry();
}

void Brastonwick_Shell::ShellCompleted(ChildProcess *shell)
{
    if (Quitting()) {
        My_Timer->stop();
        return;
    }
    const qsizetype index = Host_Shell.indexOf(shell);
    if (index < 0)
        return;

    const QString host = Host_String.at(index);
    LineRun &run = Host_Run[index];
    AppendResult(Result_Text::NextLine(run.StartTime, shell->CommandLineText()) +
                 Result_Text::Tail(shell->Result(), run.Closing, shell->ExitCode(), shell->ErrorText()));
    if (RemainingEntryParts() > 0)
        Execution_Queue::RemovePart(Id_Integer, Command_String,
                                    Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, host));

    if (!Cancel_Boolean && RemainingEntryParts() > 0) {
        const int next = Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, host);
        if (next >= 0)
            StartLine(shell, run, Execution_Queue::Line(Command_String.at(next)), Clock::NowText());
    }

    for (const ChildProcess *other : std::as_const(Host_Shell))
        if (other->IsRunning())
            return;

    if (Cancel_Boolean) {
        DropRemainingParts();
        AppendResult(Result_Text::Canceled());
    }
    Host_String.clear();
    for (ChildProcess *done : std::as_const(Host_Shell))
        done->deleteLater();
    Host_Shell.clear();
    Host_Run.clear();
    EndEntry();
}

// ---- Ending an entry ---------------------------------------------------------------------------

void Brastonwick_Shell::EndEntry()
{
    My_Timer->stop();
    const int row = EntryRow();
    if (row >= 0) {
        ListBox *list = Log_List;
        list->SetCell(row, Log_Entry::CompletedColumn, Clock::NowText());
        list->SetCellHelpTag(row, Log_Entry::CompletedColumn,
                             Result_Text::HasMarker(Result_String) ? Result_Text::ErrorNote : QString());
        if (Result_Window *result = ShowingRow(Log_List, row)) {
            result->Result_TextArea->setPlainText(Result_String);
            result->SetToolButtonEnabled(QStringLiteral("Execute"), true);
            result->SetToolButtonEnabled(QStringLiteral("Cancel"), false);
        }
    }
    Cancel_Boolean = false;
    Entry_Id = -1;
    if (!Id_Integer.isEmpty())
        Run();
}

// ---- The entry's row and parts -----------------------------------------------------------------

int Brastonwick_Shell::EntryRow() const
{
    if (Entry_Id < 0 || !Log_List)
        return -1;
    return App()->LogListIndex(Entry_Id);
}

int Brastonwick_Shell::RemainingEntryParts() const
{
    if (Id_Integer.isEmpty() || Id_Integer.first() != Entry_Id)
        return 0;
    return Execution_Queue::EntryPartCount(Id_Integer);
}

void Brastonwick_Shell::DropRemainingParts()
{
    if (!Id_Integer.isEmpty() && Id_Integer.first() == Entry_Id)
        Execution_Queue::DropEntry(Id_Integer, Command_String);
}

void Brastonwick_Shell::AppendResult(const QString &text)
{
    if (text.isEmpty())
        return;
    Result_String += text;
    WriteResult();
}

// The row tag always holds the result text so far, and the result window shows it while it shows
// the entry; the row is looked up afresh, since the user may have sorted the log.
void Brastonwick_Shell::WriteResult()
{
    const int row = EntryRow();
    if (row < 0)
        return;
    Log_List->SetRowTag(row, Result_String);
    if (Result_Window *result = ShowingRow(Log_List, row))
        result->Result_TextArea->setPlainText(Result_String);
}
