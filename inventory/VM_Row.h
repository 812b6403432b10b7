#pragma once

#include "platform/Separators.h"

#include <QString>
#include <QStringList>
#include <QVariant>

// One row of the virtual machine list, typed: the one record of a virtual machine that the
// inventory, the credential editor, the builder and its command lines, the status poller, the
// remote host import and the save read and write.
//
// Cells: column 0 the running mark (" " when set, with the not-found mark as its cell tag),
// column 1 the display name (cell tag: the file name), column 2 the display path (cell tag: the
// full path), column 3 the remote host (empty for a local machine). While the not-found mark is
// set, columns 1 and 2 (and 3 for a remote row) carry the not-found help tag. The row tag holds
// the encryption option, the record separator and the guest login option; a new row's row tag is
// unset until a restore or an edit gives it both halves.
struct VM_Row {
    enum Column {
        MarkColumn = 0,
        VirtualMachineColumn = 1,
        PathColumn = 2,
        RemoteHostColumn = 3,
        ColumnCount = 4
    };

    bool Running = false;
    bool NotFound = false;
    QString DisplayName;
    QString Name;                       // the file name with its extension
    QString DisplayPath;
    QString Path;                       // the full path (a remote row: the listing line)
    QString Host;                       // empty: a local machine
    QString EncryptionOption;           // row tag, first half
    QString GuestLoginOption;           // row tag, second half
    bool HasCredentials = false;        // the row tag is set (both halves, even empty)

    bool IsLocal() const { return Host.isEmpty(); }
    // The row tag as stored: both options joined by the record separator.
    QString RowTag() const;
    // Sets both halves from a row tag; an unset tag and a lone separator read alike.
    void SetRowTag(const QVariant &rowTag);

    static QStringList Headings();
    static QString NotFoundHelpTag();
    // Any text that is not empty counts as a set mark.
    static bool MarkIsSet(const QVariant &mark) { return !mark.toString().isEmpty(); }

    // A row as the table VM keeps it, its values in the table's column order (Host, Path, Name,
    // DisplayPath, DisplayName, EncryptionPassword, GuestLogin); the save writes the same values
    // of a row, and no marks. A restored row has no marks, and a row tag that always holds the
    // separator.
    static VM_Row Restored(const QString &host, const QString &path, const QString &name, const QString &displayPath,
                           const QString &displayName, const QString &encryptionOption,
                           const QString &guestLoginOption);
    // The row as the table keeps it, so as a restore gives it back: the same values without marks.
    VM_Row Stored() const;

    // Reading and writing one row of a list (the ListBox, or anything with its cell calls).
    template <typename List> static VM_Row Read(const List &list, int row);
    // Writes every element of the row into an existing row.
    template <typename List> void Write(List &list, int row) const;
    // Appends the row and answers its index.
    template <typename List> int Append(List &list) const;
    // Writes only the marks and their help tags, as the status poller's findings do.
    template <typename List> void WriteMarks(List &list, int row) const;
    // Writes only the row tag, as the credential editor does.
    template <typename List> void WriteCredentials(List &list, int row) const;
};

template <typename List> VM_Row VM_Row::Read(const List &list, int row)
{
    VM_Row vm;
    vm.Running = !list.Cell(row, MarkColumn).isEmpty();
    vm.NotFound = MarkIsSet(list.CellTag(row, MarkColumn));
    vm.DisplayName = list.Cell(row, VirtualMachineColumn);
    vm.Name = list.CellTag(row, VirtualMachineColumn).toString();
    vm.DisplayPath = list.Cell(row, PathColumn);
    vm.Path = list.CellTag(row, PathColumn).toString();
    vm.Host = list.Cell(row, RemoteHostColumn);
    const QVariant rowTag = list.RowTag(row);
    vm.HasCredentials = rowTag.isValid();
    vm.SetRowTag(rowTag);
    return vm;
}

template <typename List> void VM_Row::Write(List &list, int row) const
{
    list.SetCell(row, VirtualMachineColumn, DisplayName);
    list.SetCell(row, PathColumn, DisplayPath);
    list.SetCell(row, RemoteHostColumn, Host);
    list.SetCellTag(row, VirtualMachineColumn, Name);
    list.SetCellTag(row, PathColumn, Path);
    WriteMarks(list, row);
    if (HasCredentials)
        WriteCredentials(list, row);
}

template <typename List> int VM_Row::Append(List &list) const
{
    const int row = list.AddRow({Running ? QStringLiteral(" ") : QString(), DisplayName, DisplayPath, Host});
    list.SetCellTag(row, VirtualMachineColumn, Name);
    list.SetCellTag(row, PathColumn, Path);
    if (NotFound)
        WriteMarks(list, row);
    if (HasCredentials)
        WriteCredentials(list, row);
    return row;
}

template <typename List> void VM_Row::WriteMarks(List &list, int row) const
{
    list.SetCell(row, MarkColumn, Running ? QStringLiteral(" ") : QString());
    list.SetCellTag(row, MarkColumn, NotFound ? QStringLiteral(" ") : QString());
    const QString help = NotFound ? NotFoundHelpTag() : QString();
    list.SetCellHelpTag(row, VirtualMachineColumn, help);
    list.SetCellHelpTag(row, PathColumn, help);
    list.SetCellHelpTag(row, RemoteHostColumn, IsLocal() ? QString() : help);
}

template <typename List> void VM_Row::WriteCredentials(List &list, int row) const
{
    list.SetRowTag(row, RowTag());
}
