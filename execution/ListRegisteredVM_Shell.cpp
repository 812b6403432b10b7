#include "execution/ListRegisteredVM_Shell.h"

#include "app/Brastonwick_Application.h"
#include "execution/List_Shell.h"
#include "execution/VM_Listing.h"
#include "inventory/Host_Connection.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/VM_Row.h"
#include "platform/ListBox.h"

#include <QSet>
#include <QTimer>

namespace {

QString LineEnding()
{
#ifdef Q_OS_WIN
    return QStringLiteral("\r\n");
#else
    return QStringLiteral("\n");
#endif
}

void ScrollIntoView(ListBox *list, int row)
{
    const int rowHeight = list->RowHeight();
    const int fit = rowHeight > 0 ? (list->height() - list->HeaderHeight()) / rowHeight : 0;
    if (row < list->ScrollPosition() || row >= list->ScrollPosition() + fit)
        list->SetScrollPosition(qMax(0, row - fit + 1));
}

} // namespace

ListRegisteredVM_Shell::ListRegisteredVM_Shell(QObject *parent) : ChildProcess(parent)
{
    My_Timer = new QTimer(this);
    My_Timer->setInterval(PeriodMilliseconds);
    connect(My_Timer, &QTimer::timeout, this, &ListRegisteredVM_Shell::TimerAction);
    connect(this, &ChildProcess::Completed, this, &ListRegisteredVM_Shell::Event_Completed);
}

void ListRegisteredVM_Shell::SetInventory(ListBox *list, ToolButtonSwitch switchToolButton)
{
    My_List = list;
    Switch_ToolButton = std::move(switchToolButton);
}

QString ListRegisteredVM_Shell::FailureMessage(const QString &host, const QString &reason)
{
    return QStringLiteral("Unable to add Remote Host '^1'.").replace(QStringLiteral("^1"), host) + LineEnding() +
           LineEnding() + reason;
}

QString ListRegisteredVM_Shell::ContinueQuestion(const QString &host, const QString &reason)
{
    return FailureMessage(host, reason) + LineEnding() + LineEnding() +
           QStringLiteral("Continue Adding Remote Hosts?");
}

QString ListRegisteredVM_Shell::PasswordFileMessage(const QString &fileName, const QString &host)
{
    return QStringLiteral("Unable to create '^1'.  Commands that target '^2' and require a password file, "
                          "will fail to execute.")
        .replace(QStringLiteral("^1"), fileName)
        .replace(QStringLiteral("^2"), host);
}

void ListRegisteredVM_Shell::Run()
{
    const QString line = App()->vmRun_String + QLatin1Char(' ') + Host_Connection::CommandLineText(Parameters_String) +
                         QLatin1Char(' ') + VM_Listing::Command(VM_Listing::Kind::Registered);
    Closed_Boolean = false;
    Execute(line);
    My_Timer->setSingleShot(true);
    My_Timer->start();
}

void ListRegisteredVM_Shell::TimerAction()
{
    if (App()->Quiting_Boolean || !IsRunning())
        return;
    Closed_Boolean = true;
    Close();
}

void ListRegisteredVM_Shell::Event_Completed()
{
    My_Timer->stop();
    Brastonwick_Application *app = App();
    if (app->Quiting_Boolean)
        return;
    if (Host_String.isEmpty()) {
        SwitchToolButton(QStringLiteral("Add"), true);
        return;
    }

    const QString host = KeySpelling(Host_String.first());
    const std::optional<QStringList> lines =
        VM_Listing::Accept(VM_Listing::Kind::Registered, ExitCode(), Closed_Boolean, Result());
    if (lines) {
        const bool added = AddRows(host, *lines);
        app->Host_Dictionary.SetValue(host, Parameters_String);
        WritePasswordFile(host);
        if (app->Quiting_Boolean)
            return;
        if (added) {
            SwitchToolButton(QStringLiteral("Edit"), true);
            if (app->My_ListShell)
                app->My_ListShell->Run();
        }
    } else {
        const QString reason = VM_Listing::FailureReason(Result(), ErrorText(), ExitCode());
        if (Host_String.size() > 1) {
            if (!app->MessageBoxQuestion(ContinueQuestion(host, reason)))
                Host_String = QStringList{Host_String.first()};
        } else {
            app->MessageBox(FailureMessage(host, reason));
        }
        if (app->Quiting_Boolean)
            return;
    }

    if (Host_String.size() > 1) {
        Parameters_String = Host_Connection::WithHost(Parameters_String, Host_String.at(1));
        Host_String.removeFirst();
        Run();
    } else {
        Host_String.clear();
        SwitchToolButton(QStringLiteral("Add"), true);
    }
}

// A host already in the dictionary (in any letter case) keeps the spelling it has there.
QString ListRegisteredVM_Shell::KeySpelling(const QString &host) const
{
    for (const QString &key : App()->Host_Dictionary.Keys())
        if (key.compare(host, Qt::CaseInsensitive) == 0)
            return key;
    return host;
}

// Appends a row for each listed machine that no row of the host has yet; answers whether any was.
bool ListRegisteredVM_Shell::AddRows(const QString &host, const QStringList &lines)
{
    ListBox *list = My_List;
    if (!list)
        return false;
    QSet<QString> known;
    const int count = list->ListCount();
    for (int row = 0; row < count; ++row)
        if (list->Cell(row, VM_Row::RemoteHostColumn).compare(host, Qt::CaseInsensitive) == 0)
            known.insert(list->CellTag(row, VM_Row::PathColumn).toString().toCaseFolded());

    int last = -1;
    for (const QString &line : lines) {
        const QString folded = line.toCaseFolded();
        if (known.contains(folded))
            continue;
        known.insert(folded);
        last = VM_Listing::RemoteRow(line, host).Append(*list);
    }
    // Each new row is scrolled into view in turn: the last one stays in view.
    if (last >= 0)
        ScrollIntoView(list, last);
    return last >= 0;
}

void ListRegisteredVM_Shell::WritePasswordFile(const QString &host)
{
    const std::optional<QString> password = Host_Connection::Password(Parameters_String);
    if (password && RemoteHost_PasswordFile::Write(host, *password))
        return;
    QString name = RemoteHost_PasswordFile::FileName(host);
    if (name.isEmpty())
        name = host + QStringLiteral(".txt");
    App()->MessageBox(PasswordFileMessage(name, host));
}

void ListRegisteredVM_Shell::SwitchToolButton(const QString &caption, bool enabled)
{
    if (Switch_ToolButton)
        Switch_ToolButton(caption, enabled);
}
