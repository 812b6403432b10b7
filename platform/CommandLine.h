#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The program's one shell-safe quoting rule and its exact inverse. No shell is ever started:
// a command line is split into words here and the tool runs with that argument list.
namespace CommandLine {

// Returns text unchanged when it holds only ASCII letters, digits and _@%+=:,./- (an empty text
// stays empty); otherwise, or when forced, wraps it in double quotes, writing \ " $ and ` with a
// backslash before them (forced, an empty text is "").
QString Quote(const QString &text, bool force);

// Splits a command line into words by POSIX shell rules: blanks (space, tab, line feed) separate
// words; double quotes, single quotes and backslashes quote; nothing is expanded and no operator
// means anything. Returns nothing for an unterminated quote or a trailing lone backslash.
std::optional<QStringList> Split(const QString &line);

} // namespace CommandLine
