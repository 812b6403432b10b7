#pragma once

#include <QString>
#include <QStringList>

class ListBox;

// The remote hosts behind the inventory's rows: a host's entry in the application's host
// dictionary and its password file are kept while rows of the machine list name the host, and
// go with its last row. Nothing is deleted through a linked password folder.
class Remote_Hosts
{
public:
    // Whether a row of the list names the host (its remote host cell, in any case).
    static bool HasRows(const ListBox &list, const QString &host);
    // Keeps the host's connection text and writes its password file (an alert when it cannot).
    static void Keep(const QString &host, const QString &connection);
    // Drops the host's entry and deletes its password file (not through a linked folder).
    static void Forget(const QString &host, bool linkedFolder);
    // Every host goes: the dictionary is cleared and the password folder emptied.
    static void ForgetAll();
    // After rows were removed: each of the hosts they named that no row names any longer goes.
    static void ForgetUnnamed(const ListBox &list, const QStringList &hosts);

private:
    static void WritePasswordFile(const QString &host, const QString &connection);
    static bool DeleteEntry(const QString &path);
};
