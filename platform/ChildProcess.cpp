#include "platform/ChildProcess.h"

#include "platform/CommandLine.h"

#include <QMetaObject>

ChildProcess::ChildProcess(QObject *parent)
    : QObject(parent)
{
}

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
    Error_String.clear();
    ExitCode_Integer = 0;
    Closing_Boolean = false;
    Finishing_Boolean = false;
    Program_String.clear();
    Pending_Bytes.clear();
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
    My_Process->setProcessChannelMode(QProcess::MergedChannels);
    My_Process->setStandardInputFile(QProcess::nullDevice());
    connect(My_Process, &QProcess::readyReadStandardOutput, this, &ChildProcess::ReadOutput);
    connect(My_Process, &QProcess::finished, this, &ChildProcess::ProcessFinished);
    connect(My_Process, &QProcess::errorOccurred, this, &ChildProcess::ProcessError);
    My_Process->start(Program_String, words->mid(1));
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
    return Result_String;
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
    const QByteArray bytes = My_Process->readAllStandardOutput();
    if (bytes.isEmpty())
        return;
    Pending_Bytes += bytes;
    // Output arrives in arbitrary pieces: keep a character split between two of them for later.
    const qsizetype size = Pending_Bytes.size();
    qsizetype complete = size;
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const uchar byte = uchar(Pending_Bytes.at(size - back));
        if ((byte & 0xC0) == 0x80)
            continue;
        const int length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        if (length > back)
            complete = size - back;
        break;
    }
    if (complete == 0)
        return;
    Result_String += QString::fromUtf8(Pending_Bytes.first(complete));
    Pending_Bytes.remove(0, complete);
    emit DataAvailable();
}

void ChildProcess::ProcessFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    if (Closing_Boolean)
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

    if (My_Process) {
        ReadOutput();
        Result_String += QString::fromUtf8(Pending_Bytes);     // a cut-off character shows as such
        Pending_Bytes.clear();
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
