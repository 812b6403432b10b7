#include "inventory/Remote_Hosts.h"

#include "app/Brastonwick_Application.h"
#include "inventory/Host_Connection.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/VM_Row.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool Remote_Hosts::HasRows(const ListBox &list, const QString &host)
{
    const int count = list.ListCount();
    for (int row = 0; row < count; ++row)
        if (list.Cell(row, VM_Row::RemoteHostColumn).compare(host, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void Remote_Hosts::Keep(const QString &host, const QString &connection)
{
    App()->Host_Dictionary.SetValue(host, connection);
    WritePasswordFile(host, connection);
}

void Remote_Hosts::WritePasswordFile(const QString &host, const QString &connection)
{
    const std::optional<QString> password = Host_Connection::Password(connection);
    if (password && RemoteHost_PasswordFile::Write(host, *password))
        return;
    QString name = RemoteHost_PasswordFile::FileName(host);
    if (name.isEmpty())
        name = host + QStringLiteral(".txt");
    App()->MessageBox(RemoteHost_PasswordFile::WriteFailedMessage(name, host));
}

void Remote_Hosts::Forget(const QString &host, bool linkedFolder)
{
    Brastonwick_Application *app = App();
    app->Host_Dictionary.Remove(host);
    const QString path = RemoteHost_PasswordFile::Path(host);
    const QFileInfo file(path);
    if (linkedFolder || path.isEmpty() || !(file.exists() || file.isSymLink()))
        return;
    if (!DeleteEntry(path))
        app->MessageBox(QStringLiteral("Unable to delete '") + file.fileName() + QStringLiteral("'."));
}

void Remote_Hosts::ForgetAll()
{
    Brastonwick_Application *app = App();
    app->Host_Dictionary.Clear();

    // Never through a linked folder: its target's files are not the program's.
    const QString folder = RemoteHost_PasswordFile::FolderPath();
    if (const QString linked = RemoteHost_PasswordFile::LinkedFolder(); !linked.isEmpty()) {
        app->MessageBox(RemoteHost_PasswordFile::LinkedFolderAlert(linked), true);
    } else if (QFileInfo(folder).isDir()) {
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo &entry : entries) {
            if (!DeleteEntry(entry.absoluteFilePath()))
                app->MessageBox(QStringLiteral("Unable to delete '") + entry.fileName() + QStringLiteral("'."));
        }
    }
}

void Remote_Hosts::ForgetUnnamed(const ListBox &list, const QStringList &hosts)
{
    Brastonwick_Application *app = App();
    const QString linked = RemoteHost_PasswordFile::LinkedFolder();
    if (!linked.isEmpty() && !hosts.isEmpty())
        app->MessageBox(RemoteHost_PasswordFile::LinkedFolderAlert(linked), true);
    for (const QString &host : hosts)
        if (!HasRows(list, host))
            Forget(host, !linked.isEmpty());
}

// Deletes a file, a link or an empty folder; a folder that still holds entries stays.
bool Remote_Hosts::DeleteEntry(const QString &path)
{
    const QFileInfo entry(path);
    if (entry.isDir() && !entry.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}
