#include "main_window/Brastonwick_Toolbar.h"

#include "platform/Pictures.h"

#include <QAction>
#include <QIcon>

Brastonwick_Toolbar::Brastonwick_Toolbar(QWidget *parent) : Toolbar(parent)
{
    // The desktop's own icon when its theme has one, ours otherwise.
    const auto icon = [](const char *theme, const char *file) {
        return Pictures::ToolbarIcon(QString::fromLatin1(theme), QString::fromLatin1(file));
    };
    Add_ToolButton = AddButton(DropDownButton, QStringLiteral("Add"),
                               QStringLiteral("Add a Virtual Machine, Path or Remote Host to Brastonwick"),
                               icon("list-add", "add.png"), true);
    Edit_ToolButton = AddButton(DropDownButton, QStringLiteral("Edit"),
                                QStringLiteral("Edit Guest Logins or Encryption Passwords"),
                                icon("document-edit", "pencil.png"), true);
    Space_ToolButton = AddSpace(Space);
    Build_ToolButton = AddButton(PushButton, QStringLiteral("Build"), QStringLiteral("Build a Command"),
                                 icon("system-run", "cog.png"), true);
    View_ToolButton = AddButton(PushButton, QStringLiteral("View"),
                                QStringLiteral("View, Copy and Execute a Built Command and View any Execution Results"),
                                icon("view-list-details", "application_view_detail.png"), false);
    FlexibleSpace_ToolButton = AddSpace(FlexibleSpace);
    Help_ToolButton = AddButton(PushButton, QStringLiteral("Help"),
                                QStringLiteral("Help for Brastonwick and VMware CLIs"),
                                icon("help-browser", "help.png"), true);

    // Each item is named after its field.
    Add_ToolButton->setObjectName(QStringLiteral("Add_ToolButton"));
    Edit_ToolButton->setObjectName(QStringLiteral("Edit_ToolButton"));
    Space_ToolButton->setObjectName(QStringLiteral("Space_ToolButton"));
    Build_ToolButton->setObjectName(QStringLiteral("Build_ToolButton"));
    View_ToolButton->setObjectName(QStringLiteral("View_ToolButton"));
    FlexibleSpace_ToolButton->setObjectName(QStringLiteral("FlexibleSpace_ToolButton"));
    Help_ToolButton->setObjectName(QStringLiteral("Help_ToolButton"));
}
