#pragma once

#include "platform/Toolbar.h"

// The result window's toolbar. Each push button is one QAction that the window's Log and Command
// menus show as well, so a button and its menu item share one enabled state. Its text is the
// menu caption ("&First"), its icon text the toolbar caption ("First").
class Result_Toolbar : public Toolbar
{
    Q_OBJECT

public:
    explicit Result_Toolbar(QWidget *parent = nullptr);

    QAction *First_ToolButton = nullptr;
    QAction *Previous_ToolButton = nullptr;
    QAction *Next_ToolButton = nullptr;
    QAction *Last_ToolButton = nullptr;
    QAction *FlexibleSpace_ToolButton = nullptr;
    QAction *Copy_ToolButton = nullptr;
    QAction *Execute_ToolButton = nullptr;
    QAction *Cancel_ToolButton = nullptr;

private:
    QAction *AddButton(const QString &caption, const QString &menuCaption, const QString &helpTag,
                       const QString &icon);
};
