#include "commands/vmRun_Line.h"

#include "log/Log_Entry.h"
#include "platform/CommandLine.h"

namespace {

constexpr QChar US = Log_Entry::UnitSeparator;
constexpr QChar RS = Log_Entry::RecordSeparator;

void Add(QString &body, const QString &fragment)
{
    if (fragment.isEmpty())
        return;
    if (!body.isEmpty())
        body += QLatin1Char(' ');
    body += fragment;
}

// A name that becomes part of a file name: a path separator in it would reach another folder.
QString FileNamePart(const QString &name)
{
    QString part = name;
    part.replace(QLatin1Char('/'), QLatin1Char('_'));
    return part;
}

} // namespace

bool vmRun_Line::IsGuestCommand(const QString &toolCommand, const QString &parameters)
{
    return toolCommand.contains(QLatin1String("guest")) ||
           toolCommand == QLatin1String("capturescreen") ||
           (toolCommand.endsWith(QLatin1String("variable")) &&
            parameters.startsWith(QLatin1String("guestenv")));
}

Command_Line::Result vmRun_Line::Compose(const Command_Line::Request &request,
                                         const VM_Row &machine,
                                         const std::optional<QString> &hostEntry)
{
    using Refusal = Command_Line::Refusal;
    if (const std::optional<Command_Line::Result> refusal = Command_Line::Uncarried(machine))
        return *refusal;
    QString body;

    if (!machine.IsLocal()) {
        if (!hostEntry || hostEntry->isEmpty())
            return Command_Line::Refuse(Refusal::UnknownHost, Command_Line::UnknownHostMessage(machine));
        Add(body, *hostEntry);
    }
    Add(body, machine.EncryptionOption);
    if (IsGuestCommand(request.ToolCommand, request.Parameters)) {
        if (machine.GuestLoginOption.isEmpty())
            return Command_Line::Refuse(Refusal::GuestLoginMissing,
                                        Command_Line::GuestLoginMissingMessage(machine));
        Add(body, machine.GuestLoginOption);
    }
    Add(body, request.ToolCommand);
    // The path is never empty in a row; forced quotes keep an empty one a word of its own.
    Add(body, CommandLine::Quote(machine.Path, machine.Path.isEmpty()));

    const QString &parameters = request.Parameters;
    if (request.ToolCommand == QLatin1String("capturescreen")) {
        Add(body, CommandLine::Quote(PictureFile(parameters, machine), false));
    } else if (request.ToolCommand == QLatin1String("clone")) {
        const qsizetype separator = parameters.indexOf(US);
        const QString folder = separator < 0 ? parameters : parameters.left(separator);
        Add(body, CommandLine::Quote(folder + QStringLiteral("Clone ") + machine.Name, false));
        if (separator >= 0)
            body += parameters.mid(separator);
    } else {
        Add(body, parameters);
    }

    Command_Line::Result result;
    result.Body = body;
    result.Line = Command_Line::LineOf(request.ToolPath, body);
    return result;
}

QString vmRun_Line::List(const Command_Line::Request &request)
{
    QString body = request.Parameters;
    Add(body, request.ToolCommand);
    return Command_Line::LineOf(request.ToolPath, body);
}

QString vmRun_Line::Register(const Command_Line::Request &request)
{
    const QString &parameters = request.Parameters;
    const qsizetype separator = parameters.indexOf(RS);
    const QString host = separator < 0 ? QString() : parameters.left(separator);
    const QString file = separator < 0 ? parameters : parameters.mid(separator + 1);
    QString body = host;
    Add(body, QStringLiteral("register"));
    Add(body, file);
    return Command_Line::LineOf(request.ToolPath, body);
}

QString vmRun_Line::ListHost(const QString &parameters)
{
    return parameters.isEmpty() ? QString() : Command_Line::HostName(parameters);
}

QString vmRun_Line::RegisterHost(const QString &parameters)
{
    const qsizetype separator = parameters.indexOf(RS);
    return ListHost(separator < 0 ? QString() : parameters.left(separator));
}

QString vmRun_Line::PictureFile(const QString &folder, const VM_Row &machine)
{
    QString name;
    if (!machine.IsLocal())
        name = FileNamePart(machine.Host) + QLatin1Char('_');
    name += FileNamePart(machine.DisplayName) + QStringLiteral(".png");
    return folder + name;
}
