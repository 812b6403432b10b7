#include "inventory/VM_Row.h"

QString VM_Row::RowTag() const
{
    return EncryptionOption + Separators::Record + GuestLoginOption;
}

void VM_Row::SetRowTag(const QVariant &rowTag)
{
    const QString text = rowTag.toString();
    const qsizetype at = text.indexOf(Separators::Record);
    EncryptionOption = at < 0 ? text : text.left(at);
    GuestLoginOption = at < 0 ? QString() : text.mid(at + 1);
}

QStringList VM_Row::Headings()
{
    return {QStringLiteral(" "), QStringLiteral("Virtual Machine"), QStringLiteral("Path"),
            QStringLiteral("Remote Host")};
}

QString VM_Row::NotFoundHelpTag() { return QStringLiteral("This Virtual Machine cannot be found."); }

VM_Row VM_Row::Restored(const QString &host, const QString &path, const QString &name, const QString &displayPath,
                        const QString &displayName, const QString &encryptionOption, const QString &guestLoginOption)
{
    VM_Row vm;
    vm.Host = host;
    vm.Path = path;
    vm.Name = name;
    vm.DisplayPath = displayPath;
    vm.DisplayName = displayName;
    vm.EncryptionOption = encryptionOption;
    vm.GuestLoginOption = guestLoginOption;
    vm.HasCredentials = true;
    return vm;
}

VM_Row VM_Row::Stored() const
{
    return Restored(Host, Path, Name, DisplayPath, DisplayName, EncryptionOption, GuestLoginOption);
}
