#pragma once

#include <QString>
#include <functional>

// Walks a folder for the inventory: hands every entry that is not a plain folder (files of any
// kind, and ".vmwarevm" bundles, which are never entered) to a visitor, in name order; when
// asked to, a plain subfolder is walked where it is met, before the entries that follow it.
// A symbolic link stands for the item it points to. Each folder is entered once, however many
// links lead to it, so link loops end; entries that cannot be read and folders that cannot be
// listed are passed over.
class VM_Scanner
{
public:
    using Visitor = std::function<void(const QString &fullPath)>;

    static void Scan(const QString &folder, bool recursive, const Visitor &visit);
};
