#pragma once

#include <QHash>
#include <QString>

class Brastonwick_MenuBar;
class Brastonwick_Toolbar;
class QAction;
class QMenu;
class QWidget;

// The state of the main window's menus and toolbar: the toolbar's buttons by caption, the
// drop-down menus of Add and Edit, the menu items by name, and the items that follow the
// buttons and the execution queue.
class Window_Menus
{
public:
    // The window's menu bar and toolbar; the drop-down menus are made as children of the window.
    Window_Menus(Brastonwick_MenuBar *menuBar, Brastonwick_Toolbar *toolbar, QWidget *window);

    // The toolbar's opening: its caption dictionary and the drop-down menus of Add and Edit.
    void My_Toolbar_Open();

    QAction *ToolButton(const QString &caption) const;
    bool ToolButtonEnabled(const QString &caption) const;
    void SetToolButtonEnabled(const QString &caption, bool enabled);
    QAction *DropDownItem(QMenu *menu, const QString &caption) const;
    QAction *MenuItem(const QString &name) const;
    // Makes the menu items follow the toolbar buttons and the execution queue.
    void Event_EnableMenuItems();

    const QHash<QString, int> &ToolButtons() const { return ToolButton_Dictionary; }
    QMenu *AddMenu() const { return Add_MenuItem; }
    QMenu *EditMenu() const { return Edit_MenuItem; }

private:
    Brastonwick_MenuBar *My_MenuBar;
    Brastonwick_Toolbar *My_Toolbar;
    QWidget *Window;
    QHash<QString, int> ToolButton_Dictionary;
    QMenu *Add_MenuItem = nullptr;
    QMenu *Edit_MenuItem = nullptr;
};
