#include "app/HostDictionary.h"

bool HostDictionary::HasKey(const QString &host) const { return Entries.contains(host.toCaseFolded()); }

QString HostDictionary::Value(const QString &host) const
{
    return Entries.value(host.toCaseFolded()).second;
}

void HostDictionary::SetValue(const QString &host, const QString &connection)
{
    const QString key = host.toCaseFolded();
    auto it = Entries.find(key);
    if (it == Entries.end())
        Entries.insert(key, {host, connection});
    else
        it->second = connection;
}

void HostDictionary::Remove(const QString &host) { Entries.remove(host.toCaseFolded()); }

QStringList HostDictionary::Keys() const
{
    QStringList keys;
    for (const auto &entry : Entries)
        keys.append(entry.first);
    keys.sort(Qt::CaseInsensitive);
    return keys;
}

int HostDictionary::Count() const { return int(Entries.size()); }
void HostDictionary::Clear() { Entries.clear(); }
