#include "main_window/Window_Menus.h"

#include "app/Brastonwick_Application.h"
#include "execution/Brastonwick_Shell.h"
#include "main_window/Brastonwick_MenuBar.h"
#include "main_window/Brastonwick_Toolbar.h"

#include <QAction>
#include <QMenu>

Window_Menus::Window_Menus(Brastonwick_MenuBar *menuBar, Brastonwick_Toolbar *toolbar, QWidget *window)
    : My_MenuBar(menuBar), My_Toolbar(toolbar), Window(window)
{
}

void Window_Menus::My_Toolbar_Open()
{
    ToolButton_Dictionary = My_Toolbar->CaptionPositions();

    Add_MenuItem = new QMenu(Window);
    Add_MenuItem->addAction(QStringLiteral("Virtual Machine"));
    Add_MenuItem->addAction(QStringLiteral("Path"));
    Add_MenuItem->addAction(QStringLiteral("Remote Hosts"));
    My_Toolbar->SetDropDownMenu(ToolButton_Dictionary.value(QStringLiteral("Add")), Add_MenuItem);

    Edit_MenuItem = new QMenu(Window);
    Edit_MenuItem->addAction(QStringLiteral("Guest Logins"));
    Edit_MenuItem->addAction(QStringLiteral("Encryption Passwords"));
    My_Toolbar->SetDropDownMenu(ToolButton_Dictionary.value(QStringLiteral("Edit")), Edit_MenuItem);
}

QAction *Window_Menus::ToolButton(const QString &caption) const
{
    return My_Toolbar->ItemByCaption(ToolButton_Dictionary, caption);
}

bool Window_Menus::ToolButtonEnabled(const QString &caption) const
{
    QAction *button = ToolButton(caption);
    return button && button->isEnabled();
}

void Window_Menus::SetToolButtonEnabled(const QString &caption, bool enabled)
{
    if (QAction *button = ToolButton(caption))
        button->setEnabled(enabled);
}

QAction *Window_Menus::DropDownItem(QMenu *menu, const QString &caption) const
{
    if (!menu)
        return nullptr;
    for (QAction *item : menu->actions())
        if (item->text().compare(caption, Qt::CaseInsensitive) == 0)
            return item;
    return nullptr;
}

QAction *Window_Menus::MenuItem(const QString &name) const
{
    return My_MenuBar ? My_MenuBar->Item(name) : nullptr;
}

void Window_Menus::Event_EnableMenuItems()
{
    const bool add = ToolButtonEnabled(QStringLiteral("Add"));
    MenuItem(QStringLiteral("VirtualMachineAdd"))->setEnabled(add);
    if (MenuItem(QStringLiteral("VirtualMachineAdd"))->isEnabled()) {
        QAction *remoteHosts = DropDownItem(Add_MenuItem, QStringLiteral("Remote Hosts"));
        MenuItem(QStringLiteral("VirtualMachineAddRemoteHosts"))
            ->setEnabled(add && remoteHosts && remoteHosts->isEnabled());
    }
    MenuItem(QStringLiteral("VirtualMachineEdit"))->setEnabled(ToolButtonEnabled(QStringLiteral("Edit")));
    MenuItem(QStringLiteral("VirtualMachineRemove"))->setEnabled(add && ToolButtonEnabled(QStringLiteral("Edit")));
    MenuItem(QStringLiteral("CommandBuild"))->setEnabled(ToolButtonEnabled(QStringLiteral("Build")));
    MenuItem(QStringLiteral("CommandView"))->setEnabled(ToolButtonEnabled(QStringLiteral("View")));

    Brastonwick_Application *app = App();
    bool queueEmpty = true;
    if (!app->vmRun_String.isEmpty() && app->My_BrastonwickShell)
        queueEmpty = !app->My_BrastonwickShell->HasQueuedEntries();
    MenuItem(QStringLiteral("LogDelete"))
        ->setEnabled(MenuItem(QStringLiteral("CommandView"))->isEnabled() && queueEmpty);
}
