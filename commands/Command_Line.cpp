#include "commands/Command_Line.h"

#include "inventory/Host_Connection.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "platform/CommandLine.h"
#include "platform/MessageText.h"
#include "platform/Separators.h"

namespace {

constexpr QChar US = Log_Entry::UnitSeparator;

// Where a position of a line stands by the shell rules of the command lines.
enum class Quoting { Bare, Double, Single };

// The characters a backslash escapes between double quotes.
bool EscapedInDoubleQuotes(QChar c)
{
    return c == u'\\' || c == u'"' || c == u'$' || c == u'`';
}

// A value as a literal part of the word it is put into, at a position of the given quoting.
QString Literal(const QString &value, Quoting quoting)
{
    switch (quoting) {
    case Quoting::Double: {
        QString escaped;
        escaped.reserve(value.size() + 4);
        for (const QChar c : value) {
            if (EscapedInDoubleQuotes(c))
                escaped += u'\\';
            escaped += c;
        }
        return escaped;
    }
    case Quoting::Single:
        // Close the single quotes, put the value in double quotes, open them again.
        return QLatin1Char('\'') + CommandLine::Quote(value, true) + QLatin1Char('\'');
    case Quoting::Bare:
        break;
    }
    // An empty value still leaves its (empty) word.
    return CommandLine::Quote(value, value.isEmpty());
}

// Walks the text by the shell rules and makes the substitutions where they apply.
QString Replace(const QString &text, const QList<Command_Line::Substitution> &substitutions)
{
    QList<bool> done(substitutions.size(), false);
    bool any = false;
    for (const Command_Line::Substitution &s : substitutions)
        any = any || (!s.Placeholder.isEmpty() && text.contains(s.Placeholder, Qt::CaseInsensitive));
    if (!any)
        return text;

    QString out;
    out.reserve(text.size() + 64);
    Quoting quoting = Quoting::Bare;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        bool substituted = false;
        for (qsizetype k = 0; k < substitutions.size(); ++k) {
            const Command_Line::Substitution &s = substitutions.at(k);
            if (s.Placeholder.isEmpty() || (s.FirstOnly && done.at(k)) ||
                (s.Raw && quoting != Quoting::Bare) ||
                !QStringView(text).mid(i).startsWith(s.Placeholder, Qt::CaseInsensitive))
                continue;
            out += s.Raw ? s.Value : Literal(s.Value, quoting);
            i += s.Placeholder.size();
            done[k] = true;
            substituted = true;
            break;
        }
        if (substituted)
            continue;
        const QChar c = text.at(i);
        switch (quoting) {
        case Quoting::Bare:
            if (c == u'\\' && i + 1 < n) {
                out += c;
                out += text.at(i + 1);
                i += 2;
                continue;
            }
            if (c == u'"')
                quoting = Quoting::Double;
            else if (c == u'\'')
                quoting = Quoting::Single;
            break;
        case Quoting::Double:
            if (c == u'\\' && i + 1 < n && EscapedInDoubleQuotes(text.at(i + 1))) {
                out += c;
                out += text.at(i + 1);
                i += 2;
                continue;
            }
            if (c == u'"')
                quoting = Quoting::Bare;
            break;
        case Quoting::Single:
            if (c == u'\'')
                quoting = Quoting::Bare;
            break;
        }
        out += c;
        ++i;
    }
    return out;
}

QString Named(const QString &text)
{
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace

const QString Command_Line::vmRunName = QStringLiteral("vmrun");
const QString Command_Line::vDiskManagerName = QStringLiteral("vmware-vdiskmanager");

QString Command_Line::ToolPath(const QString &found, const QString &bareName)
{
    return found.isEmpty() ? bareName : found;
}

void Command_Line::Append(QString &commandText, const QString &line)
{
    if (!commandText.isEmpty())
        commandText += US;
    commandText += line;
}

QString Command_Line::LineOf(const QString &toolPath, const QString &body)
{
    QString blanks = body;
    blanks.replace(US, QLatin1Char(' '));
    return toolPath + QLatin1Char(' ') + blanks;
}

QString Command_Line::HostName(const QString &connectionText)
{
    return Host_Connection::Host(connectionText);
}

QString Command_Line::Fill(const QString &text, const QList<Substitution> &substitutions)
{
    return Replace(text, substitutions);
}

bool Command_Line::Holds(const QString &text, const QString &placeholder)
{
    return text.contains(placeholder, Qt::CaseInsensitive);
}

Command_Line::Result Command_Line::Refuse(Refusal refusal, const QString &message)
{
    Result result;
    result.Refused = refusal;
    result.Message = message;
    return result;
}

std::optional<Command_Line::Result> Command_Line::Uncarried(const VM_Row &machine)
{
    QString part;
    if (Separators::AnyIn(machine.Path) || Separators::AnyIn(machine.Name) ||
        Separators::AnyIn(machine.DisplayPath))
        part = QStringLiteral("path");
    else if (Separators::AnyIn(machine.DisplayName))
        part = QStringLiteral("name");
    else if (Separators::AnyIn(machine.Host))
        part = QStringLiteral("Remote Host");
    else
        return std::nullopt;
    return Refuse(Refusal::Uncarried,
                  MessageText::Fill(QStringLiteral("The ^1 of '^2' holds a control character that a Command cannot "
                                                   "carry.  Rename it, then build the Command again."),
                                    {part, machine.DisplayName}));
}

std::optional<Command_Line::Result> Command_Line::UncarriedFolder(const QString &folder)
{
    if (!Separators::AnyIn(folder))
        return std::nullopt;
    return Refuse(Refusal::Uncarried,
                  MessageText::Fill(QStringLiteral("The folder '^1' holds a control character that a Command cannot "
                                                   "carry.  Rename it, then build the Command again."),
                                    {folder}));
}

QString Command_Line::UnknownHostMessage(const VM_Row &machine)
{
    return QStringLiteral("%1 is on the Remote Host %2, whose connection settings are missing.  "
                          "Add the Remote Host again, then build the Command again.")
        .arg(Named(machine.DisplayName), Named(machine.Host));
}

QString Command_Line::HostOnLocalMachineMessage(const VM_Row &machine)
{
    return QStringLiteral("The parameters name a Remote Host (<vmHost>), but %1 is a local Virtual "
                          "Machine.  Remove <vmHost> from them, or select Virtual Machines on "
                          "Remote Hosts.")
        .arg(Named(machine.DisplayName));
}

QString Command_Line::GuestLoginMissingMessage(const VM_Row &machine)
{
    return QStringLiteral("%1 has no guest login.").arg(Named(machine.DisplayName));
}

QString Command_Line::NoPasswordFileMessage(const VM_Row &machine)
{
    return QStringLiteral("The Remote Host %1 of %2 cannot name a password file.")
        .arg(Named(machine.Host), Named(machine.DisplayName));
}
