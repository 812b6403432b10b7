#pragma once

#include <QByteArray>

#include <QString>

// Files that a test lays out for the program to find.
namespace TestFiles {
// Writes the file with the content, making its folder first; fails the test, naming the path,
// when it cannot.
void Write(const QString &path, const QByteArray &content = {});

// The text of a captured file under tests/fixtures (UTF-8); empty when it cannot be read.
QString Fixture(const QString &name);
} // namespace TestFiles
