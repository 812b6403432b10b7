#include "execution/Execution_Queue.h"

#include "log/Log_Entry.h"

#include <algorithm>

QStringList Execution_Queue::Parts(const QStringList &lines, const QString &hostsHelpTag, bool simultaneous)
{
    if (!simultaneous)
        return lines;
    const QStringList hosts = hostsHelpTag.split(QLatin1Char('\n'));
    QStringList parts;
    parts.reserve(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        parts.append(hosts.value(i) + Log_Entry::UnitSeparator + lines.at(i));
    return parts;
}

void Execution_Queue::Append(QList<int> &ids, QStringList &parts, int id, const QStringList &entryParts)
{
    for (const QString &part : entryParts) {
        ids.append(id);
        parts.append(part);
    }
}

bool Execution_Queue::IsSimultaneous(const QString &part)
{
    return part.contains(Log_Entry::UnitSeparator);
}

QString Execution_Queue::Host(const QString &part)
{
    const qsizetype at = part.indexOf(Log_Entry::UnitSeparator);
    return at < 0 ? QString() : part.left(at);
}

QString Execution_Queue::Line(const QString &part)
{
    const qsizetype at = part.indexOf(Log_Entry::UnitSeparator);
    return at < 0 ? part : part.mid(at + 1);
}

int Execution_Queue::EntryPartCount(const QList<int> &ids)
{
    if (ids.isEmpty())
        return 0;
    const int head = ids.first();
    int count = 1;
    while (count < ids.size() && ids.at(count) == head)
        ++count;
    return count;
}

bool Execution_Queue::SameHost(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QStringList Execution_Queue::EntryHosts(const QList<int> &ids, const QStringList &parts)
{
    QStringList hosts;
    const int count = std::min<int>(EntryPartCount(ids), int(parts.size()));
    for (int i = 0; i < count; ++i) {
        const QString host = Host(parts.at(i));
        const bool known = std::any_of(hosts.cbegin(), hosts.cend(),
                                       [&host](const QString &h) { return SameHost(h, host); });
        if (!known)
            hosts.append(host);
    }
    return hosts;
}

int Execution_Queue::FirstPartOfHost(const QList<int> &ids, const QStringList &parts, const QString &host)
{
    const int count = std::min<int>(EntryPartCount(ids), int(parts.size()));
    for (int i = 0; i < count; ++i)
        if (SameHost(Host(parts.at(i)), host))
            return i;
    return -1;
}

void Execution_Queue::RemovePart(QList<int> &ids, QStringList &parts, int position)
{
    if (position >= 0 && position < ids.size())
        ids.removeAt(position);
    if (position >= 0 && position < parts.size())
        parts.removeAt(position);
}

void Execution_Queue::DropEntry(QList<int> &ids, QStringList &parts)
{
    const int count = EntryPartCount(ids);
    ids.remove(0, count);
    parts.remove(0, std::min<qsizetype>(count, parts.size()));
}
