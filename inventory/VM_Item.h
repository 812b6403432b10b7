#pragma once

#include <QString>
#include <optional>

// The rules that turn a file system item into a virtual machine row: which names are virtual
// machines, the shown name read from the configuration file, and the display path. Texts
// compare without regard to letter case; paths compare as the file system does.
class VM_Item
{
public:
    // A ".vmx" configuration file, a ".vmtm" team file or a ".vmwarevm" bundle, in any case.
    static bool IsVirtualMachineName(const QString &name);
    static bool IsBundleName(const QString &name);

    // The name as the user sees the item: a bundle is one item and does not show ".vmwarevm".
    static QString FileManagerName(const QString &name);
    // The item a picked or dropped path stands for: a ".vmx" file directly inside a bundle
    // stands for the bundle (one machine, one row), any other path for itself.
    static QString ItemOf(const QString &path);
    // The presented name without its first ".vmx", then without its first ".vmtm".
    static QString BaseName(const QString &name);
    // The file whose displayname line names the machine: the item itself, or for a bundle its
    // entry named after the bundle with ".vmx".
    static QString ConfigurationFile(const QString &fullPath);

    // The value of the first displayname line of a configuration file's text: what follows the
    // marker up to the next double quote, the next marker or the end; empty without a marker.
    static QString DisplayNameValue(const QString &text);
    // The row's display name: the value alone when it equals the base name, else the base name
    // with the value in parentheses; the base name alone when the file could not be read.
    static QString ShownName(const QString &baseName, const std::optional<QString> &configuration);
    // Reads a configuration file (UTF-8, or Latin-1 when it is not valid UTF-8), at most its
    // first MaximumConfigurationBytes, cut after the last whole line, so a huge file never stalls
    // the window. Nothing for an item that is not a regular readable file, so a folder or a pipe
    // is never opened.
    static constexpr qint64 MaximumConfigurationBytes = 4 * 1024 * 1024;
    static std::optional<QString> ReadConfiguration(const QString &path);

    // The folder that holds the item, without a trailing separator ("" at the root), with the
    // home folder written "~" when it is the whole leading part of that folder's path.
    static QString DisplayPath(const QString &fullPath, const QString &homePath);

    // Paths compare as the platform's file system does: case-sensitive on Linux.
    static bool SamePath(const QString &a, const QString &b);
    static Qt::CaseSensitivity PathCase();
    // A path's key in a set of paths: two paths have the same key exactly when SamePath holds.
    static QString PathKey(const QString &path);
};
