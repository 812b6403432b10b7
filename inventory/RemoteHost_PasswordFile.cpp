#include "inventory/RemoteHost_PasswordFile.h"

#include "app/Brastonwick_Application.h"
#include "inventory/RemoteHost_PasswordName.h"
#include "platform/MessageText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
constexpr QFileDevice::Permissions OwnerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool MakeOwnerOnlyFolder(const QString &path)
{
    if (QFileInfo(path).isDir())
        return QFile::permissions(path) == OwnerOnlyFolder || QFile::setPermissions(path, OwnerOnlyFolder);
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, OwnerOnlyFolder);
}
} // namespace

QString RemoteHost_PasswordFile::FolderPath()
{
    return Brastonwick_Application::DataFolderPath() + QStringLiteral("/Remote Host");
}

QString RemoteHost_PasswordFile::FileName(const QString &host)
{
    return RemoteHost_PasswordName::FileName(host);
}

QString RemoteHost_PasswordFile::Path(const QString &host)
{
    return RemoteHost_PasswordName::PathIn(FolderPath(), host);
}

QString RemoteHost_PasswordFile::LinkedFolder()
{
    for (const QString &folder : {Brastonwick_Application::DataFolderPath(), FolderPath()})
        if (QFileInfo(folder).isSymLink())
            return QDir::toNativeSeparators(folder);
    return {};
}

QString RemoteHost_PasswordFile::LinkedFolderAlert(const QString &folder)
{
    return QStringLiteral("'%1' is a symbolic link, which Brastonwick does not follow.").arg(folder);
}

QString RemoteHost_PasswordFile::WriteFailedMessage(const QString &fileName, const QString &host)
{
    return MessageText::Fill(QStringLiteral("Unable to create '^1'.  Commands that target '^2' and require a "
                                            "password file, will fail to execute."),
                             {fileName, host});
}

bool RemoteHost_PasswordFile::Write(const QString &host, const QString &password, QString *error)
{
    const QString path = Path(host);
    const auto fail = [error](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("'%1' cannot name a password file.").arg(host));
    if (const QString linked = LinkedFolder(); !linked.isEmpty())
        return fail(LinkedFolderAlert(linked));
    if (!MakeOwnerOnlyFolder(Brastonwick_Application::DataFolderPath()) ||
        !MakeOwnerOnlyFolder(FolderPath()))
        return fail(QStringLiteral("Unable to create '%1'.").arg(FolderPath()));

    // A link is taken away first (a saved file would write through it); the new content goes to
    // a temporary file in the same folder, 0600 before a byte is written, which then replaces
    // the old file as a whole.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return fail(QStringLiteral("Unable to replace '%1'.").arg(path));
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    file.setPermissions(OwnerOnlyFile);
    file.write(password.toUtf8());
    if (!file.commit())
        return fail(file.errorString());
    QFile::setPermissions(path, OwnerOnlyFile);
    return true;
}
