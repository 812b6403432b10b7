#pragma once

#include <QString>

// How a remote host's password file is named: the host's name with ".txt", where "/", "\", "%"
// and control characters are written as "%" and two hex digits, so that no host name can reach a
// file outside the folder of the password files. A name that would still not be a plain entry of
// that folder gives no name at all.
class RemoteHost_PasswordName
{
public:
    static QString FileName(const QString &host);                         // "" when none
    // The file's native path in the folder of the password files; "" when none.
    static QString PathIn(const QString &folder, const QString &host);
};
