#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The fake vmrun's per-host folder and what it records (see tests/fake_tools/vmrun): a folder of
// its own for the host files, the events of every call and, when asked, its arguments; and the
// stop of the status poller that calls it, between tests.
class FakeVmrun
{
public:
    FakeVmrun();

    // Points the fake vmrun at the folder and its events file (and its arguments file when
    // recordArguments). False when the folder could not be made.
    bool Install(bool recordArguments = false);

    QString FilePath(const QString &name) const;
    QString ArgsFile() const { return FilePath(QStringLiteral("args.txt")); }
    QString EventsFile() const { return FilePath(QStringLiteral("events.txt")); }

    // Writes a host file (e.g. "esx.list.txt"); fails the test when it cannot.
    void WriteHostFile(const QString &name, const QByteArray &content) const;

    // The calls as they began, one line each: "begin <host> <arguments>".
    QStringList BeginLines() const;

    // The recorded calls, each as its arguments joined by blanks.
    QStringList Calls() const;

    // The arguments of the first recorded call.
    QStringList FirstCall() const;

    // Removes every host file and record.
    void Clear() const;

    // Stops the poller (its listing closed, its pause ended) and waits until the listing ended;
    // fails the test when it does not end within a few seconds.
    static void StopPoller();

private:
    QTemporaryDir Folder;
};
