#include "execution/ListRegisteredVM_Shell.h"

#include "app/HostDictionary.h"
#include "inventory/Host_Connection.h"
#include "platform/ChildProcess.h"
#include "platform/MessageText.h"

namespace {

QString LineEnding()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

} // namespace

ListRegisteredVM_Shell::ListRegisteredVM_Shell(const QString &tool, const HostDictionary &hosts,
                                               std::function<bool()> quitting, QObject *parent)
    : QObject(parent), vmRun_String(tool), Host_Dictionary(hosts), Quitting_Check(std::move(quitting))
{
    My_Process = new ChildProcess(this);
    My_Process->SetErrorOutputApart(true);
    My_Process->SetTimeLimit(PeriodMilliseconds);
    connect(My_Process, &ChildProcess::Completed, this, &ListRegisteredVM_Shell::Event_Completed);
}

QString ListRegisteredVM_Shell::Enqueue(const QStringList &hosts)
{
    Host_String += hosts;
    return Host_String.isEmpty() ? QString() : Host_String.first();
}

QStringList ListRegisteredVM_Shell::Queued() const { return Host_String; }
bool ListRegisteredVM_Shell::Quitting() const { return Quitting_Check && Quitting_Check(); }
bool ListRegisteredVM_Shell::IsRunning() const { return My_Process->IsRunning(); }
void ListRegisteredVM_Shell::SetTimeLimit(int milliseconds) { My_Process->SetTimeLimit(milliseconds); }
int ListRegisteredVM_Shell::TimeLimit() const { return My_Process->TimeLimit(); }

QString ListRegisteredVM_Shell::FailureMessage(const QString &host, const QString &reason)
{
    return MessageText::Fill(QStringLiteral("Unable to add Remote Host '^1'."), {host}) + LineEnding() +
           LineEnding() + reason;
}

QString ListRegisteredVM_Shell::ContinueQuestion(const QString &host, const QString &reason)
{
    return FailureMessage(host, reason) + LineEnding() + LineEnding() +
           QStringLiteral("Continue Adding Remote Hosts?");
}

void ListRegisteredVM_Shell::Run(const QString &connection)
{
    Parameters_String = connection;
    if (Host_String.isEmpty()) {
        emit Finished();
        return;
    }
    Start();
}

void ListRegisteredVM_Shell::Start()
{
    const QString line = vmRun_String + QLatin1Char(' ') + Host_Connection::CommandLineText(Parameters_String) +
                         QLatin1Char(' ') + VM_Listing::Command(VM_Listing::Kind::Registered);
    Stopped_Boolean = false;
    Awaiting_Boolean = false;
    My_Process->Execute(line);
}

void ListRegisteredVM_Shell::Stop()
{
    Host_String.clear();
    if (My_Process->IsRunning()) {
        Stopped_Boolean = true;
        My_Process->Close();
    } else if (Awaiting_Boolean) {
        Awaiting_Boolean = false;
        if (!Quitting())
            emit Finished();
    }
}

void ListRegisteredVM_Shell::Event_Completed()
{
    if (Quitting())
        return;
    if (Stopped_Boolean || Host_String.isEmpty()) {
        Host_String.clear();
        emit Finished();
        return;
    }

    const QString host = KeySpelling(Host_String.first());
    const std::optional<QStringList> lines = VM_Listing::Accept(
        VM_Listing::Kind::Registered, My_Process->ExitCode(), My_Process->TimedOut(), My_Process->Result());
    if (!lines) {
        const QString reason = VM_Listing::FailureReason(
            VM_Listing::Kind::Registered, {My_Process->ExitCode(), My_Process->TimedOut(), My_Process->Result(),
                                           My_Process->ErrorOutput(), My_Process->ErrorText()});
        // The answer may come while the signal is being handled, or later.
        Awaiting_Boolean = true;
        emit HostFailed(host, reason);
        return;
    }
    QList<VM_Row> rows;
    rows.reserve(lines->size());
    for (const QString &line : *lines)
        rows.append(VM_Listing::RemoteRow(line, host));
    emit HostListed(host, Parameters_String, rows);
    Proceed();
}

void ListRegisteredVM_Shell::Answer(bool goOn)
{
    if (!Awaiting_Boolean)
        return;
    Awaiting_Boolean = false;
    if (!goOn && Host_String.size() > 1)
        Host_String = QStringList{Host_String.first()};
    Proceed();
}

// The next queued host, or the end of the import.
void ListRegisteredVM_Shell::Proceed()
{
    if (Quitting())
        return;
    if (Host_String.size() > 1) {
        Parameters_String = Host_Connection::WithHost(Parameters_String, Host_String.at(1));
        Host_String.removeFirst();
        Start();
    } else {
        Host_String.clear();
        emit Finished();
    }
}

// A host already in the dictionary (in any letter case) keeps the spelling it has there.
QString ListRegisteredVM_Shell::KeySpelling(const QString &host) const
{
    for (const QString &key : Host_Dictionary.Keys())
        if (key.compare(host, Qt::CaseInsensitive) == 0)
            return key;
    return host;
}
