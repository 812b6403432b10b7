#include "execution/Brastonwick_Shell.h"

#include "execution/Execution_Queue.h"
#include "platform/ChildProcess.h"
#include "platform/Clock.h"

#include <QTimer>

Brastonwick_Shell::Brastonwick_Shell(std::function<bool()> quitting, QObject *parent)
    : QObject(parent), Quitting_Check(std::move(quitting))
{
    My_ChildProcess = NewProcess();
    connect(My_ChildProcess, &ChildProcess::Completed, this, &Brastonwick_Shell::Event_Completed);
    My_Timer = new QTimer(this);
    // Precise: a coarse timer may come early, and the seconds shown would then stand still.
    My_Timer->setTimerType(Qt::PreciseTimer);
    My_Timer->setInterval(DefaultTickMilliseconds);
    connect(My_Timer, &QTimer::timeout, this, &Brastonwick_Shell::TimerAction);
}

Brastonwick_Shell::~Brastonwick_Shell() = default;

void Brastonwick_Shell::SetEntryCheck(std::function<bool(int id)> exists) { Entry_Check = std::move(exists); }

void Brastonwick_Shell::SetTimeLimit(int milliseconds)
{
    TimeLimit_Milliseconds = milliseconds;
    My_ChildProcess->SetTimeLimit(milliseconds);
    for (ChildProcess *shell : std::as_const(Host_Shell))
        shell->SetTimeLimit(milliseconds);
}

void Brastonwick_Shell::SetTickInterval(int milliseconds) { My_Timer->setInterval(milliseconds); }
int Brastonwick_Shell::TickInterval() const { return My_Timer->interval(); }

ChildProcess *Brastonwick_Shell::NewProcess()
{
    auto *process = new ChildProcess(this);
    process->SetTimeLimit(TimeLimit_Milliseconds);
    return process;
}

bool Brastonwick_Shell::Quitting() const { return Quitting_Check && Quitting_Check(); }

// ---- The queue ---------------------------------------------------------------------------------

void Brastonwick_Shell::Enqueue(int id, const QStringList &parts)
{
    Execution_Queue::Append(Id_Integer, Command_String, id, parts);
    LastId_Integer = id;
}

bool Brastonwick_Shell::IsQueued(int id) const { return Id_Integer.contains(id); }
bool Brastonwick_Shell::HasQueuedEntries() const { return !Id_Integer.isEmpty(); }
int Brastonwick_Shell::HeadId() const { return Id_Integer.isEmpty() ? -1 : Id_Integer.first(); }
bool Brastonwick_Shell::CancelPending() const { return Cancel_Boolean; }

bool Brastonwick_Shell::IsExecuting() const
{
    return My_ChildProcess->IsRunning() || !Host_String.isEmpty();
}

Brastonwick_Shell::State Brastonwick_Shell::Snapshot() const
{
    State state;
    state.Ids = Id_Integer;
    state.Parts = Command_String;
    state.LastId = LastId_Integer;
    state.Hosts = Host_String;
    if (My_ChildProcess->IsRunning())
        state.Output.append(My_ChildProcess->Result());
    for (const ChildProcess *shell : Host_Shell)
        if (shell->IsRunning())
            state.Output.append(shell->Result());
    state.Ticking = My_Timer->isActive();
    return state;
}

// ---- Starting an entry -------------------------------------------------------------------------

void Brastonwick_Shell::Run()
{
    if (Id_Integer.isEmpty() || IsExecuting() || Quitting())
        return;

    // An entry whose row is gone has nowhere to write to: it is dropped and the next one starts.
    Entry_Id = -1;
    while (!Id_Integer.isEmpty()) {
        const int head = Id_Integer.first();
        if (!Entry_Check || Entry_Check(head)) {
            Entry_Id = head;
            break;
        }
        Execution_Queue::DropEntry(Id_Integer, Command_String);
    }
    if (Entry_Id < 0)
        return;

    const QString time = Clock::NowText();
    const QString head = Command_String.value(0);
    const bool simultaneous = Execution_Queue::IsSimultaneous(head);
    EntryLines_Integer = RemainingEntryParts();
    Entry_Clock.start();
    Failed_Boolean = false;
    ResultEnd_String.clear();

    emit EntryStarted(Entry_Id, time);
    // Progress text at once, so that the entry counts as executing from its first moment.
    emit ProgressChanged(Entry_Id, Result_Text::Progress(0, EntryLines_Integer, 0));
    AppendResult(simultaneous ? Result_Text::SimultaneousHeader(time) : Result_Text::Header(time, head));

    if (!simultaneous) {
        StartLine(My_ChildProcess, Own_Run, head, time);
    } else {
        Host_String = Execution_Queue::EntryHosts(Id_Integer, Command_String);
        for (qsizetype i = 0; i < Host_String.size(); ++i) {
            ChildProcess *shell = NewProcess();
            connect(shell, &ChildProcess::Completed, this, [this, shell] { ShellCompleted(shell); });
            Host_Shell.append(shell);
            Host_Run.append(LineRun());
        }
        for (qsizetype i = 0; i < Host_Shell.size(); ++i) {
            const int part = Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, Host_String.at(i));
            StartLine(Host_Shell.at(i), Host_Run[i], Execution_Queue::Line(Command_String.at(part)), time);
        }
    }
    // The tick runs from the entry's start to its end, whatever its lines do.
    My_Timer->start();
}

void Brastonwick_Shell::StartLine(ChildProcess *process, LineRun &run, const QString &line, const QString &time)
{
    run.StartTime = time;
    run.Canceled = false;
    process->Execute(line);
}

// ---- Cancelling, closing and the tick ----------------------------------------------------------

void Brastonwick_Shell::Cancel()
{
    if (Id_Integer.isEmpty() || !IsExecuting())
        return;
    Cancel_Boolean = true;
    if (Execution_Queue::IsSimultaneous(Command_String.value(0))) {
        for (qsizetype i = 0; i < Host_Shell.size(); ++i)
            CancelLine(Host_Shell.at(i), Host_Run[i]);
    } else {
        CancelLine(My_ChildProcess, Own_Run);
    }
}

// Marks only what it closed itself: a line whose end is on its way keeps its own marker.
void Brastonwick_Shell::CancelLine(ChildProcess *process, LineRun &run)
{
    if (process->Close())
        run.Canceled = true;
}

void Brastonwick_Shell::CloseAll()
{
    My_ChildProcess->Close();
    for (ChildProcess *shell : std::as_const(Host_Shell))
        shell->Close();
}

void Brastonwick_Shell::TimerAction()
{
    if (Quitting() || Id_Integer.isEmpty() || Entry_Id < 0) {
        My_Timer->stop();
        return;
    }
    const int done = EntryLines_Integer - RemainingEntryParts();
    emit ProgressChanged(Entry_Id, Result_Text::Progress(done, EntryLines_Integer, Entry_Clock.elapsed() / 1000));
}

// ---- Lines that end ----------------------------------------------------------------------------

// The time limit closes a line by itself and says so; a line closed by a cancel has no marker
// of its own.
Brastonwick_Shell::LineEnd Brastonwick_Shell::EndOf(const ChildProcess *process, const LineRun &run)
{
    LineEnd end;
    end.Output = process->Result();
    end.Closing = process->TimedOut() ? Result_Text::Closing::Unresponsive
                  : run.Canceled      ? Result_Text::Closing::Canceled
                                      : Result_Text::Closing::None;
    end.ExitCode = process->ExitCode();
    end.ErrorText = process->ErrorText();
    end.CommandLine = process->CommandLineText();
    return end;
}

// What a line's end adds to the result text: its output and its marker.
QString Brastonwick_Shell::LineEnd::Tail() const
{
    return Result_Text::Tail(Output, Closing, ExitCode, ErrorText);
}

void Brastonwick_Shell::Event_Completed()
{
    if (Quitting()) {
        My_Timer->stop();
        return;
    }
    if (RemainingEntryParts() == 0) {
        // Nothing of the entry is left to record (its parts went elsewhere): it ends as it stands.
        EndEntry();
        return;
    }

    const LineEnd end = EndOf(My_ChildProcess, Own_Run);
    Execution_Queue::RemovePart(Id_Integer, Command_String, 0);

    if (!Cancel_Boolean && RemainingEntryParts() > 0) {
        // The next line of the same entry, straight away: it starts before the texts are made
        // and written, so that a long output does not hold it up. The start time and the result
        // text so far stay.
        const QString time = Clock::NowText();
        const QString line = Command_String.first();
        StartLine(My_ChildProcess, Own_Run, line, time);
        AppendResult(end.Tail());
        emit LineFinished(Entry_Id);
        AppendResult(Result_Text::NextLine(time, line));
        return;
    }
    AppendResult(end.Tail());
    emit LineFinished(Entry_Id);
    if (Cancel_Boolean) {
        DropRemainingParts();
        AppendResult(Result_Text::Canceled());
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
    const QString started = run.StartTime;
    const LineEnd end = EndOf(shell, run);
    if (RemainingEntryParts() > 0)
        Execution_Queue::RemovePart(Id_Integer, Command_String,
                                    Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, host));

    // The host's next line first, then the texts.
    if (!Cancel_Boolean && RemainingEntryParts() > 0) {
        const int next = Execution_Queue::FirstPartOfHost(Id_Integer, Command_String, host);
        if (next >= 0)
            StartLine(shell, run, Execution_Queue::Line(Command_String.at(next)), Clock::NowText());
    }
    AppendResult(Result_Text::NextLine(started, end.CommandLine) + end.Tail());
    emit LineFinished(Entry_Id);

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
    const int id = Entry_Id;
    const bool failed = Failed_Boolean;
    Cancel_Boolean = false;
    Entry_Id = -1;
    if (id >= 0)
        emit EntryFinished(id, Clock::NowText(), failed);
    if (!Id_Integer.isEmpty())
        Run();
}

// ---- The entry's parts and result text ---------------------------------------------------------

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

// The runner keeps no copy of the result text: it tells each piece, and whether the whole has a
// marker (looked for across the joint with what came before).
void Brastonwick_Shell::AppendResult(const QString &text)
{
    if (text.isEmpty())
        return;
    constexpr qsizetype Joint = 16;
    if (!Failed_Boolean)
        Failed_Boolean = Result_Text::HasMarker(text) || Result_Text::HasMarker(ResultEnd_String + text.left(Joint));
    ResultEnd_String = (ResultEnd_String + text.right(Joint)).right(Joint);
    emit OutputAppended(Entry_Id, text);
}
