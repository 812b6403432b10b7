#include "platform/ChildProcess.h"

#include "platform/CommandLine.h"

#include <QMetaObject>
#include <QTimer>

namespace {
// The length of a UTF-8 sequence still incomplete at the end of the bytes (0 when none is).
qsizetype IncompleteEnd(const QByteArray &bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const uchar byte = uchar(bytes.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue;
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}
} // namespace

// ---- One channel's output ----------------------------------------------------------------------

void ChildProcess::Output::Clear()
{
    Head.clear();
    HeadBytes = 0;
    Pending.clear();
    Tail.clear();
    TailDropped = 0;
    HeadFull = false;
}

bool ChildProcess::Output::Append(const QByteArray &bytes, qint64 kept)
{
    bool grew = false;
    QByteArray rest;
    if (!HeadFull) {
        const qint64 room = kept - HeadBytes;
        const QByteArray taken = bytes.size() <= room ? bytes : bytes.first(room);
        rest = bytes.size() <= room ? QByteArray() : bytes.mid(room);
        Pending += taken;
        HeadBytes += taken.size();
        // Output arrives in arbitrary pieces: a character split between two of them waits.
        const qsizetype complete = Pending.size() - IncompleteEnd(Pending);
        if (complete > 0) {
            Head += QString::fromUtf8(Pending.first(complete));
            Pending.remove(0, complete);
            grew = true;
        }
        if (HeadBytes >= kept) {
            // The head ends at a whole character: a character cut by the limit goes on in the tail.
            HeadFull = true;
            HeadBytes -= Pending.size();
            rest.prepend(Pending);
            Pending.clear();
        }
    } else {
        rest = bytes;
    }
    if (!rest.isEmpty()) {
        Tail += rest;
        // Trimmed in steps, so that each byte is moved about once.
        if (Tail.size() > 2 * kept) {
            const qsizetype drop = Tail.size() - kept;
            TailDropped += drop;
            Tail.remove(0, drop);
        }
    }
    return grew;
}

QString ChildProcess::Output::Finished(qint64 kept)
{
    if (!HeadFull)
        return Head + QString::fromUtf8(Pending);       // a cut-off character shows as such
    // The text is put together once, in a string made large enough at the start: a runaway
    // tool's output is megabytes.
    qsizetype start = 0;
    if (Tail.size() > kept) {
        start = Tail.size() - kept;
        TailDropped += start;
    }
    QByteArrayView end = QByteArrayView(Tail).sliced(start);
    if (TailDropped == 0) {
        QString text;
        text.reserve(Head.size() + end.size());
        text += Head;
        text += QString::fromUtf8(end);
        return text;
    }
    // The kept end starts at a whole character.
    qsizetype skip = 0;
    while (skip < end.size() && skip < 3 && (uchar(end.at(skip)) & 0xC0) == 0x80)
        ++skip;
    TailDropped += skip;
    end = end.sliced(skip);
    const QString leftOut = LeftOutLine(TailDropped);
    QString text;
    text.reserve(Head.size() + leftOut.size() + end.size() + 2);
    text += Head;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    text += leftOut;
    text += QLatin1Char('\n');
    text += QString::fromUtf8(end);
    return text;
}

QString ChildProcess::LeftOutLine(qint64 bytes)
{
    return QStringLiteral("[%1 bytes of output left out]").arg(bytes);
}

ChildProcess::ChildProcess(QObject *parent)
    : QObject(parent)
{
    Limit_Timer = new QTimer(this);
    Limit_Timer->setSingleShot(true);
    // A coarse timer may fire up to 5% early: a tool is never closed before its limit.
    Limit_Timer->setTimerType(Qt::PreciseTimer);
    connect(Limit_Timer, &QTimer::timeout, this, &ChildProcess::LimitReached);
}

void ChildProcess::SetTimeLimit(int milliseconds) { TimeLimit_Milliseconds = qMax(0, milliseconds); }

ChildProcess::~ChildProcess()
{
    // A tool still running is killed and reaped without telling anyone: its owner is gone.
    if (My_Process) {
        disconnect(My_Process, nullptr, this, nullptr);
        if (My_Process->state() != QProcess::NotRunning) {
            My_Process->kill();
            My_Process->waitForFinished(3000);
        }
    }
}

void ChildProcess::Execute(const QString &commandLine)
{
    if (Running_Boolean)
        return;

    CommandLine_String = commandLine;
    Result_String.clear();
    ErrorOutput_String.clear();
    Error_String.clear();
    ExitCode_Integer = 0;
    Closing_Boolean = false;
    Finishing_Boolean = false;
    TimedOut_Boolean = false;
    Program_String.clear();
    Standard_Output.Clear();
    Error_Output.Clear();
    Running_Boolean = true;

    const std::optional<QStringList> words = CommandLine::Split(commandLine);
    if (!words) {
        Finish(CannotStartExitCode,
               tr("Unable to run the command line: unbalanced quotes or a trailing backslash"));
        return;
    }
    if (words->isEmpty()) {
        Finish(CannotStartExitCode, tr("Unable to run the command line: it is empty"));
        return;
    }

    Program_String = words->first();
    My_Process = new QProcess(this);
    My_Process->setProcessChannelMode(ErrorApart_Boolean ? QProcess::SeparateChannels : QProcess::MergedChannels);
    My_Process->setStandardInputFile(QProcess::nullDevice());
    connect(My_Process, &QProcess::readyReadStandardOutput, this, &ChildProcess::ReadOutput);
    if (ErrorApart_Boolean)
        connect(My_Process, &QProcess::readyReadStandardError, this, &ChildProcess::ReadOutput);
    connect(My_Process, &QProcess::finished, this, &ChildProcess::ProcessFinished);
    connect(My_Process, &QProcess::errorOccurred, this, &ChildProcess::ProcessError);
    My_Process->start(Program_String, words->mid(1));
    if (TimeLimit_Milliseconds > 0 && !Finishing_Boolean)
        Limit_Timer->start(TimeLimit_Milliseconds);
}

void ChildProcess::LimitReached()
{
    if (!Running_Boolean || Finishing_Boolean || Closing_Boolean || !My_Process)
        return;
    TimedOut_Boolean = true;
    Closing_Boolean = true;
    My_Process->kill();
}

bool ChildProcess::IsRunning() const
{
    return Running_Boolean;
}

bool ChildProcess::Close()
{
    if (!Running_Boolean || Finishing_Boolean || Closing_Boolean || !My_Process)
        return false;
    Closing_Boolean = true;
    // There is no shell in between: this kills the tool itself. Its finished signal follows.
    My_Process->kill();
    return true;
}

QString ChildProcess::Result() const
{
    // While the tool runs, what has come of the head so far.
    return My_Process ? Standard_Output.Head : Result_String;
}

QString ChildProcess::ErrorOutput() const
{
    return My_Process ? Error_Output.Head : ErrorOutput_String;
}

int ChildProcess::ExitCode() const
{
    return ExitCode_Integer;
}

QString ChildProcess::ErrorText() const
{
    return Error_String;
}

QString ChildProcess::CommandLineText() const
{
    return CommandLine_String;
}

void ChildProcess::ReadOutput()
{
    if (!My_Process)
        return;
    bool grew = false;
    const QByteArray bytes = My_Process->readAllStandardOutput();
    if (!bytes.isEmpty()) {
        grew = Standard_Output.Append(bytes, OutputKept_Bytes);
    }
    if (ErrorApart_Boolean) {
        const QByteArray errors = My_Process->readAllStandardError();
        if (!errors.isEmpty())
            Error_Output.Append(errors, OutputKept_Bytes);
    }
    if (grew)
        emit DataAvailable();
}

void ChildProcess::ProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (TimedOut_Boolean)
        Finish(CrashedExitCode, tr("'%1' gave no answer within %2 seconds")
                                    .arg(Program_String, QString::number(TimeLimit_Milliseconds / 1000.0)));
    else if (Closing_Boolean)
        Finish(CrashedExitCode, tr("'%1' was closed before it finished").arg(Program_String));
    else if (exitStatus == QProcess::CrashExit)
        Finish(CrashedExitCode, tr("'%1' crashed").arg(Program_String));
    else
        Finish(exitCode, QString());
}

void ChildProcess::ProcessError(QProcess::ProcessError error)
{
    // A crash is reported by finished as well; a start failure is reported only here.
    if (error == QProcess::FailedToStart)
        Finish(CannotStartExitCode, tr("Unable to start '%1': %2")
                                        .arg(Program_String, My_Process->errorString()));
}

// Records the end of the current run once and emits Completed from the event loop, so that a
// failure found inside Execute reaches the caller the same way as a tool's real end.
void ChildProcess::Finish(int exitCode, const QString &errorText)
{
    if (Finishing_Boolean)
        return;
    Finishing_Boolean = true;

    Limit_Timer->stop();
    if (My_Process) {
        ReadOutput();
        Result_String = Standard_Output.Finished(OutputKept_Bytes);
        if (ErrorApart_Boolean)
            ErrorOutput_String = Error_Output.Finished(OutputKept_Bytes);
        Standard_Output.Clear();
        Error_Output.Clear();
        disconnect(My_Process, nullptr, this, nullptr);
        My_Process->deleteLater();
        My_Process = nullptr;
    }
    ExitCode_Integer = exitCode;
    Error_String = errorText;

    QMetaObject::invokeMethod(this, [this] {
        Running_Boolean = false;
        Finishing_Boolean = false;
        emit Completed();
    }, Qt::QueuedConnection);
}
