#pragma once

#include "platform/Toolbar.h"

// The main window's toolbar: Add and Edit with their drop-down menus, Build, View and Help.
// Other parts reach a button only through the window's caption-to-position dictionary.
class Brastonwick_Toolbar : public Toolbar
{
    Q_OBJECT

public:
    explicit Brastonwick_Toolbar(QWidget *parent = nullptr);

    QAction *Add_ToolButton = nullptr;
    QAction *Edit_ToolButton = nullptr;
    QAction *Space_ToolButton = nullptr;
    QAction *Build_ToolButton = nullptr;
    QAction *View_ToolButton = nullptr;
    QAction *FlexibleSpace_ToolButton = nullptr;
    QAction *Help_ToolButton = nullptr;
};
