#pragma once

#include "inventory/Inventory.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QString>

class Sheet_Presenter;

// An inventory with no main window: a multiple-selection list with the machine columns, the
// chooser's start folder, Add and Edit buttons, and the presenter it is given (none by default).
class BareInventory
{
public:
    explicit BareInventory(Sheet_Presenter *presenter = nullptr, const QString &folder = {});

    ListBox List;
    QString Folder;
    QAction Add{QStringLiteral("Add")};
    QAction Edit{QStringLiteral("Edit")};
    Inventory Parts;
};
