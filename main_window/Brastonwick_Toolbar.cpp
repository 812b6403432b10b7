#include "main_window/Brastonwick_Toolbar.h"

#include "main_window/Pictures.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

Brastonwick_Toolbar::Brastonwick_Toolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("My_Toolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);

    Add_ToolButton = AddItem(DropDownButton, QStringLiteral("Add"),
                             QStringLiteral("Add a Virtual Machine, Path or Remote Host to Brastonwick"),
                             QStringLiteral("list-add"), QStringLiteral("add.png"), true);
    Edit_ToolButton = AddItem(DropDownButton, QStringLiteral("Edit"),
                              QStringLiteral("Edit Guest Logins or Encryption Passwords"),
                              QStringLiteral("document-edit"), QStringLiteral("pencil.png"), true);
    Space_ToolButton = AddItem(Space, {}, {}, {}, {}, true);
    Build_ToolButton = AddItem(PushButton, QStringLiteral("Build"), QStringLiteral("Build a Command"),
                               QStringLiteral("system-run"), QStringLiteral("cog.png"), true);
    View_ToolButton = AddItem(PushButton, QStringLiteral("View"),
                              QStringLiteral("View, Copy and Execute a Built Command and View any Execution Results"),
                              QStringLiteral("view-list-details"),
                              QStringLiteral("application_view_detail.png"), false);
    FlexibleSpace_ToolButton = AddItem(FlexibleSpace, {}, {}, {}, {}, true);
    Help_ToolButton = AddItem(PushButton, QStringLiteral("Help"),
                              QStringLiteral("Help for Brastonwick and VMware CLIs"),
                              QStringLiteral("help-browser"), QStringLiteral("help.png"), true);
}

QAction *Brastonwick_Toolbar::AddItem(Style style, const QString &caption, const QString &helpTag,
                                      const QString &themeIcon, const QString &iconFile, bool enabled)
{
    const int position = int(Items.size());
    QAction *action = nullptr;
    if (style == Space || style == FlexibleSpace) {
        auto *spacer = new QWidget(this);
        if (style == FlexibleSpace)
            spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        else
            spacer->setFixedWidth(16);
        action = addWidget(spacer);
    } else {
        action = new QAction(caption, this);
        action->setToolTip(helpTag);
        // The desktop's own icon when its theme has one, ours otherwise.
        action->setIcon(Pictures::ToolbarIcon(themeIcon, iconFile));
        addAction(action);
        connect(action, &QAction::triggered, this, [this, position] { emit Action(position); });
    }
    action->setObjectName(caption.isEmpty() ? QStringLiteral("space%1").arg(position) : caption);
    action->setEnabled(enabled);
    Items.append(action);
    Styles.append(style);
    return action;
}

QAction *Brastonwick_Toolbar::Item(int position) const
{
    return position >= 0 && position < Items.size() ? Items.at(position) : nullptr;
}

Brastonwick_Toolbar::Style Brastonwick_Toolbar::ItemStyle(int position) const
{
    return Styles.value(position, PushButton);
}

QString Brastonwick_Toolbar::Caption(int position) const
{
    const Style style = ItemStyle(position);
    if (style == Space || style == FlexibleSpace || !Item(position))
        return {};
    return Item(position)->text();
}

void Brastonwick_Toolbar::SetDropDownMenu(int position, QMenu *menu)
{
    QAction *action = Item(position);
    if (!action)
        return;
    action->setMenu(menu);
    if (auto *button = qobject_cast<QToolButton *>(widgetForAction(action)))
        button->setPopupMode(QToolButton::InstantPopup);
    connect(menu, &QMenu::triggered, this,
            [this, position](QAction *item) { emit DropDownMenuAction(position, item); });
}
