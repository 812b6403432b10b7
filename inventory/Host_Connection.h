#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The host connection text: the vmrun options that address one remote host, as fragments joined
// by the unit separator, in this order: "-T " and the host type, "-h " and the host, "-P " and
// the port (only when one was given), "-u " and the login, "-p " and the password. Every value
// passes through the shell-safe quoting (the password always in quotes). The local host is the
// empty text. A command line takes the text with every unit separator as one blank.
namespace Host_Connection {

// The most hosts one range may stand for; a longer range is refused (RangeRefusal).
inline constexpr int MaximumRangeHosts = 256;

QString Text(const QString &typeTag, const QString &host, const QString &port, const QString &login,
             const QString &password);

// The hosts a typed Name or IP stands for: "a.b.c.lo-hi" (lo smaller than hi, each the number
// its text begins with) gives a.b.c.lo up to a.b.c.hi; anything else is the one host as typed.
// A range of more than MaximumRangeHosts hosts gives the one text as typed, which RangeRefusal
// refuses first.
QStringList ExpandHosts(const QString &typed);
// Why a typed Name or IP cannot be queued as a range: a text naming the limit when it is a
// range of more than MaximumRangeHosts hosts, else nothing.
QString RangeRefusal(const QString &typed);

// The host the text addresses (the "-h" value, unquoted), empty when it names none.
QString Host(const QString &connection);
// The same text pointed at another host: its host fragment becomes "-h " and the quoted host.
QString WithHost(const QString &connection, const QString &host);
// The password of the text: the one word after the first unit separator followed by "-p ";
// nothing when there is none.
std::optional<QString> Password(const QString &connection);

// The text as it goes into a command line.
QString CommandLineText(const QString &connection);

} // namespace Host_Connection
