#pragma once

#include <QByteArray>

class QString;

// Files that a test lays out for the program to find.
namespace TestFiles {
// Writes the file with the content, making its folder first; fails the test, naming the path,
// when it cannot.
void Write(const QString &path, const QByteArray &content = {});
} // namespace TestFiles
