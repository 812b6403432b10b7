#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

// Host names compare without regard to letter case, like every other text of the program that
// is not a path: the dictionary keeps the case it was given and finds a host in any case.
class HostDictionary
{
public:
    bool HasKey(const QString &host) const;
    QString Value(const QString &host) const;
    void SetValue(const QString &host, const QString &connection);
    void Remove(const QString &host);
    QStringList Keys() const;                   // in the case they were first given, sorted
    int Count() const;
    void Clear();

private:
    QHash<QString, QPair<QString, QString>> Entries; // folded key -> (host, connection)
};
