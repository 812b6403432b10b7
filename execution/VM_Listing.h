#pragma once

#include "inventory/VM_Row.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

// The two vmrun listings that discovery reads: "list" (the running virtual machines) and
// "listregisteredvm" (the virtual machines a host knows), and what is made of their lines.
namespace VM_Listing {

enum class Kind { Running, Registered };

// The vmrun command of a listing: "list" or "listregisteredvm".
QString Command(Kind kind);

// The lines of an accepted listing: the tool ended with exit code 0 and was not closed, and its
// output (split at line feeds, a carriage return ending a line cut, trailing empty lines
// dropped) is a header line "Total running VMs: N" or "Total registered VMs: N" (any letter
// case, N in digits) followed by exactly N lines, none of them empty or holding a control
// character. Nothing for any other listing.
std::optional<QStringList> Accept(Kind kind, int exitCode, bool closed, const QString &output);

// A line of running virtual machines as the row of a bundle names it: a path inside a
// ".vmwarevm" bundle is cut just after ".vmwarevm".
QString RunningPath(const QString &line);

// How the rows of a host are compared with its listed lines: a row's full path and a line name
// the same machine exactly when their keys are equal. Remote lines ignore letter case; local
// paths compare as the file system does.
QString PathKey(const QString &path, bool local);
// The keys of what an accepted listing names (a running machine's bundle by the bundle).
QSet<QString> ListedKeys(Kind kind, const QStringList &lines, bool local);

// A row whose mark a test or a listing sets (Set) or clears.
struct RowMark {
    int Row = -1;
    bool Set = false;
};

// The row that the import makes of a line of a host's registered virtual machines
// ("[datastore] folder/name.vmx"): no marks, no row tag.
VM_Row RemoteRow(const QString &line, const QString &host);

// How the tool of a listing ended, as its child process tells it.
struct Ending {
    int ExitCode = 0;
    bool TimedOut = false;              // closed when its time limit ran out
    QString Output;                     // standard output: the listing
    QString ErrorOutput;                // standard error, read apart
    QString ErrorText;                  // why the process failed or was closed, when it was
};

// Why a listing that was not accepted failed, in one line. A tool closed at its time limit:
// the text that says so. A tool that failed (an exit code, a crash, no start): the first line
// of its output, else of its standard error, else why the process failed, else its exit code.
// A tool that ended well but gave no listing: what is wrong with its answer (no answer, a first
// line that is no header, which is then the reason, a count that is no number or does not
// match the lines, an empty line, a control character).
QString FailureReason(Kind kind, const Ending &ending);

} // namespace VM_Listing
