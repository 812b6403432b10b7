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

VM_Row::Record VM_Row::ToRecord() const
{
    return {Host, Path, Name, DisplayPath, DisplayName, EncryptionOption, GuestLoginOption};
}

VM_Row VM_Row::FromRecord(const Record &record)
{
    VM_Row vm;
    vm.Host = record.Host;
    vm.Path = record.Path;
    vm.Name = record.Name;
    vm.DisplayPath = record.DisplayPath;
    vm.DisplayName = record.DisplayName;
    vm.EncryptionOption = record.EncryptionPassword;
    vm.GuestLoginOption = record.GuestLogin;
    vm.HasCredentials = true;
    return vm;
}
