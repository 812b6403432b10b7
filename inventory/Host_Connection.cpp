#include "inventory/Host_Connection.h"

#include "platform/CommandLine.h"
#include "platform/MessageText.h"
#include "platform/Separators.h"

namespace {

const QString HostOption = QStringLiteral("-h ");
const QString PasswordOption = QStringLiteral("-p ");

// The number a text begins with, 0 when it begins with none; a number too large for the range
// rule reads as one more than any range may reach.
qint64 LeadingNumber(const QString &text)
{
    constexpr qint64 TooLarge = qint64(1) << 40;
    qint64 number = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        number = number * 10 + (c.unicode() - '0');
        if (number >= TooLarge)
            return TooLarge;
    }
    return number;
}

// The numbers a typed text ranges over, lower first, when it is a range of any length.
struct HostRange {
    QString Prefix;
    qint64 From = 0;
    qint64 To = 0;
};

std::optional<HostRange> RangeOf(const QString &typed)
{
    const QStringList fields = typed.split(QLatin1Char('.'));
    if (fields.size() != 4 || !fields.at(3).contains(QLatin1Char('-')))
        return std::nullopt;
    const QStringList parts = fields.at(3).split(QLatin1Char('-'));
    const QString &low = parts.at(0);
    if (low.isEmpty())
        return std::nullopt;
    HostRange range;
    range.From = LeadingNumber(low);
    range.To = LeadingNumber(parts.at(1));
    if (range.From >= range.To)
        return std::nullopt;
    range.Prefix = fields.at(0) + QLatin1Char('.') + fields.at(1) + QLatin1Char('.') + fields.at(2) + QLatin1Char('.');
    return range;
}

bool TooLong(const HostRange &range) { return range.To - range.From + 1 > Host_Connection::MaximumRangeHosts; }

} // namespace

namespace Host_Connection {

QString Text(const QString &typeTag, const QString &host, const QString &port, const QString &login,
             const QString &password)
{
    QStringList fragments{QStringLiteral("-T ") + typeTag, HostOption + CommandLine::Quote(host, false)};
    if (!port.isEmpty())
        fragments << QStringLiteral("-P ") + CommandLine::Quote(port, false);
    fragments << QStringLiteral("-u ") + CommandLine::Quote(login, false)
              << PasswordOption + CommandLine::Quote(password, true);
    return fragments.join(Separators::Unit);
}

QStringList ExpandHosts(const QString &typed)
{
    const std::optional<HostRange> range = RangeOf(typed);
    if (!range || TooLong(*range))
        return {typed};
    QStringList hosts;
    hosts.reserve(int(range->To - range->From + 1));
    for (qint64 n = range->From; n <= range->To; ++n)
        hosts << range->Prefix + QString::number(n);
    return hosts;
}

QString RangeRefusal(const QString &typed)
{
    const std::optional<HostRange> range = RangeOf(typed);
    if (!range || !TooLong(*range))
        return {};
    return MessageText::Fill(QStringLiteral("'^1' is a range of more than ^2 hosts.  Please enter a range of at "
                                            "most ^2 hosts."),
                             {typed, QString::number(MaximumRangeHosts)});
}

QString Host(const QString &connection)
{
    const QStringList fragments = connection.split(Separators::Unit);
    if (fragments.size() < 2 || !fragments.at(1).startsWith(HostOption))
        return {};
    const std::optional<QStringList> words = CommandLine::Split(fragments.at(1).mid(HostOption.size()));
    if (!words || words->size() != 1)
        return fragments.at(1).mid(HostOption.size());
    return words->first();
}

QString WithHost(const QString &connection, const QString &host)
{
    QStringList fragments = connection.split(Separators::Unit);
    if (fragments.size() < 2)
        return connection;
    fragments[1] = HostOption + CommandLine::Quote(host, false);
    return fragments.join(Separators::Unit);
}

std::optional<QString> Password(const QString &connection)
{
    const QString marker = Separators::Unit + PasswordOption;
    const qsizetype at = connection.indexOf(marker, 0, Qt::CaseSensitive);
    if (at < 0)
        return std::nullopt;
    const std::optional<QStringList> words = CommandLine::Split(connection.mid(at + marker.size()));
    if (!words || words->size() != 1)
        return std::nullopt;
    return words->first();
}

QString CommandLineText(const QString &connection)
{
    QString text = connection;
    text.replace(Separators::Unit, QLatin1Char(' '));
    return text;
}

} // namespace Host_Connection
