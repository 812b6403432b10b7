#include "support/BareInventory.h"

#include "inventory/VM_Row.h"

BareInventory::BareInventory(Sheet_Presenter *presenter, const QString &folder)
    : Folder(folder), Parts({&List, &Folder, &Add, &Edit, presenter})
{
    List.SetMultipleSelection(true);
    List.SetColumnCount(VM_Row::ColumnCount);
}
