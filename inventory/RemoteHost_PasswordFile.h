#pragma once

#include <QString>

// The password files of the remote hosts: one file per host, named after the host with ".txt",
// in the folder "Remote Host" of the program's data folder. Every part that writes, names or
// deletes one goes through here, so that no host name can reach a file outside that folder:
// "/", "\", "%" and control characters in a host name are written as "%" and two hex digits, a
// name that would still not be a plain entry of the folder gives no path at all.
class RemoteHost_PasswordFile
{
public:
    static QString FolderPath();                      // <data folder>/Remote Host
    static QString FileName(const QString &host);     // "" when the host cannot name a file
    static QString Path(const QString &host);         // "" when the host cannot name a file

    // The data folder or "Remote Host" when either is a symbolic link (never followed: nothing
    // is written or deleted through it), else ""; and the alert that says so.
    static QString LinkedFolder();
    static QString LinkedFolderAlert(const QString &folder);

    // Writes the raw password, creating the folders (0700) when they are missing and tightening
    // them to 0700 when they are not; the file is 0600. A link standing at the file's place is replaced, never followed.
    static bool Write(const QString &host, const QString &password, QString *error = nullptr);
    // The alert when the file of a host could not be written.
    static QString WriteFailedMessage(const QString &fileName, const QString &host);
};
