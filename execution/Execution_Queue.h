#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The command runner's execution queue as two parallel lists, oldest first: the log entry id of
// each command part, and the part itself. A part is a command line, or for an execution across
// all hosts at once the host (empty for the local host), the unit separator and the line. The
// head entry is the one whose id the first element holds; its parts are the leading elements
// with that id.
class Execution_Queue
{
public:
    // The parts of an entry's command lines: the lines themselves, or, at once across hosts,
    // each prefixed with line i of the Remote Host help tag (split at line endings; a missing
    // line is the local host) and the unit separator.
    static QStringList Parts(const QStringList &lines, const QString &hostsHelpTag, bool simultaneous);
    // Appends an entry's parts, each with the entry's id.
    static void Append(QList<int> &ids, QStringList &parts, int id, const QStringList &entryParts);

    static bool IsSimultaneous(const QString &part);     // holds the unit separator
    static QString Host(const QString &part);            // before the first separator; empty when none
    static QString Line(const QString &part);            // after the first separator; all when none

    // The number of leading elements with the head's id; 0 for an empty queue.
    static int EntryPartCount(const QList<int> &ids);
    // The hosts of the head entry's parts, each once (letter case ignored), in the order of
    // their first appearance, as first written.
    static QStringList EntryHosts(const QList<int> &ids, const QStringList &parts);
    // The position of the head entry's first part on a host (letter case ignored), -1 when none.
    static int FirstPartOfHost(const QList<int> &ids, const QStringList &parts, const QString &host);

    static void RemovePart(QList<int> &ids, QStringList &parts, int position);
    // Removes the head entry's parts; the next entry becomes the head.
    static void DropEntry(QList<int> &ids, QStringList &parts);

    static bool SameHost(const QString &a, const QString &b);
};
