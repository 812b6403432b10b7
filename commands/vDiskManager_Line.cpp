#include "commands/vDiskManager_Line.h"

#include "inventory/RemoteHost_PasswordName.h"
#include "inventory/VM_Item.h"
#include "log/Log_Entry.h"
#include "platform/CommandLine.h"

namespace {

constexpr QChar US = Log_Entry::UnitSeparator;

// "-q" leading the options goes in front of the switch.
QString MoveQuiet(const QString &body, const QString &switchWord)
{
    const QString quiet = switchWord + QStringLiteral(" -q") + US;
    if (!body.startsWith(quiet))
        return body;
    return QStringLiteral("-q ") + switchWord + US + body.mid(quiet.size());
}

} // namespace

const QString vDiskManager_Line::NamePlaceholder = QStringLiteral("<vmName>");
const QString vDiskManager_Line::PathPlaceholder = QStringLiteral("<vmPath>");
const QString vDiskManager_Line::HostPlaceholder = QStringLiteral("<vmHost>");

QString vDiskManager_Line::Switch(const QString &toolCommand)
{
    return toolCommand.startsWith(QLatin1Char('\\')) ? toolCommand.mid(1) : toolCommand;
}

QString vDiskManager_Line::MachineFolder(const VM_Row &machine)
{
    QString path = machine.Path;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (VM_Item::IsBundleName(name))
        return path;
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QString() : path.left(slash);
}

QString vDiskManager_Line::HostOptions(const QString &connectionText, const QString &passwordFile)
{
    const qsizetype first = connectionText.indexOf(US);
    QString options = first < 0 ? QString() : connectionText.mid(first + 1);
    const qsizetype password = options.indexOf(US + QStringLiteral("-p"));
    if (password >= 0)
        options.truncate(password + 1);
    else if (!options.isEmpty())
        options += US;
    return options + QStringLiteral("-f ") + CommandLine::Quote(passwordFile, false);
}

Command_Line::Result vDiskManager_Line::Compose(const Command_Line::Request &request,
                                                const VM_Row &machine,
                                                const std::optional<QString> &hostEntry,
                                                const QString &vmsPath, const QString &passwordFolder)
{
    using Refusal = Command_Line::Refusal;
    if (const std::optional<Command_Line::Result> refusal = Command_Line::Uncarried(machine))
        return *refusal;
    const QString switchWord = Switch(request.ToolCommand);
    const QString &parameters = request.Parameters;

    QString filled;
    if (!Command_Line::Holds(parameters, HostPlaceholder)) {
        filled = Command_Line::Fill(parameters, {{NamePlaceholder, machine.DisplayName},
                                                 {PathPlaceholder, MachineFolder(machine)}});
    } else {
        if (machine.IsLocal())
            return Command_Line::Refuse(Refusal::HostOnLocalMachine,
                                        Command_Line::HostOnLocalMachineMessage(machine));
        if (!hostEntry || hostEntry->isEmpty())
            return Command_Line::Refuse(Refusal::UnknownHost, Command_Line::UnknownHostMessage(machine));
        const QString passwordFile = RemoteHost_PasswordName::PathIn(passwordFolder, machine.Host);
        if (passwordFile.isEmpty())
            return Command_Line::Refuse(Refusal::NoPasswordFile,
                                        Command_Line::NoPasswordFileMessage(machine));
        for (const QString &folder : {vmsPath, passwordFolder})
            if (const std::optional<Command_Line::Result> refusal = Command_Line::UncarriedFolder(folder))
                return *refusal;
        filled = Command_Line::Fill(parameters,
                                    {{NamePlaceholder, machine.DisplayName},
                                     {PathPlaceholder, vmsPath, true},
                                     {HostPlaceholder, HostOptions(*hostEntry, passwordFile), true, true}});
    }

    Command_Line::Result result;
    result.Body = MoveQuiet(switchWord + QLatin1Char(' ') + filled, switchWord);
    result.Line = Command_Line::LineOf(request.ToolPath, result.Body);
    return result;
}

QString vDiskManager_Line::PrepareDisk(const Command_Line::Request &request)
{
    const QString switchWord = Switch(request.ToolCommand);
    return Command_Line::LineOf(request.ToolPath,
                                MoveQuiet(switchWord + QLatin1Char(' ') + request.Parameters, switchWord));
}
