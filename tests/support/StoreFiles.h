#pragma once

#include <QByteArray>
#include <QStringList>

class QString;

// The store's files as bytes, for the tests that damage, compare or read them past the program.
namespace StoreFiles {
// The file's bytes; empty when it cannot be read.
QByteArray ReadAll(const QString &path);

// Writes the bytes over the file; fails the test when it cannot.
void WriteAll(const QString &path, const QByteArray &bytes);

// The names of the unreadable stores that a save kept aside in the folder, by name.
QStringList KeptAside(const QString &folder);

// Runs the sqlcipher command-line tool on a file with a script on its standard input; its output
// (both channels) goes to output. True when it ran to its end, exited 0 and reported no error.
bool Sqlcipher(const QString &path, const QByteArray &script, QByteArray *output);
} // namespace StoreFiles
