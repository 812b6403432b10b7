#pragma once

#include <QString>
#include <QStringList>

// The program's message texts with placeholders: "^1" stands for the first value, "^2" for the
// second, and so on up to "^9". All are filled in one pass over the text, so that a value that
// itself holds "^2" (a file name, a host) is shown as it is and never filled again. A
// placeholder without a value stays as it is. A value is a name, a path or a number: it shows on
// one line, as a list cell shows it.
class MessageText
{
public:
    static QString Fill(const QString &text, const QStringList &values);
};
