#pragma once

#include "inventory/VM_Row.h"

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

// The row that the import makes of a line of a host's registered virtual machines
// ("[datastore] folder/name.vmx"): no marks, no row tag.
VM_Row RemoteRow(const QString &line, const QString &host);

// Why a listing failed, in one line: its first line of output, else the given error text, else
// what the exit code tells.
QString FailureReason(const QString &output, const QString &errorText, int exitCode);

} // namespace VM_Listing
