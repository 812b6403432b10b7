#include "log/Result_Toolbar.h"

#include "platform/Pictures.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

Result_Toolbar::Result_Toolbar(QWidget *parent) : Toolbar(parent)
{
    First_ToolButton = AddButton(QStringLiteral("First"), QStringLiteral("&First"),
                                 QStringLiteral("View the First Log Entry"),
                                 QStringLiteral("resultset_first"));
    Previous_ToolButton = AddButton(QStringLiteral("Previous"), QStringLiteral("&Previous"),
                                    QStringLiteral("View the Previous Log Entry"),
                                    QStringLiteral("resultset_previous"));
    Next_ToolButton = AddButton(QStringLiteral("Next"), QStringLiteral("&Next"),
                                QStringLiteral("View the Next Log Entry"),
                                QStringLiteral("resultset_next"));
    Last_ToolButton = AddButton(QStringLiteral("Last"), QStringLiteral("&Last"),
                                QStringLiteral("View the Last Log Entry"),
                                QStringLiteral("resultset_last"));
    FlexibleSpace_ToolButton = AddSpace(FlexibleSpace);
    Copy_ToolButton = AddButton(QStringLiteral("Copy"), QStringLiteral("&Copy"),
                                QStringLiteral("Copy the Command to the Clipboard"),
                                QStringLiteral("clipboard_empty"));
    Execute_ToolButton = AddButton(QStringLiteral("Execute"), QStringLiteral("&Execute"),
                                   QStringLiteral("Execute the Command"),
                                   QStringLiteral("control_play_blue"));
    Cancel_ToolButton = AddButton(QStringLiteral("Cancel"), QStringLiteral("C&ancel"),
                                  QStringLiteral("Cancel Execution of the Command"),
                                  QStringLiteral("cancel"));

    Copy_ToolButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    Execute_ToolButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+E")));
    Cancel_ToolButton->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+A")));
}

QAction *Result_Toolbar::AddButton(const QString &caption, const QString &menuCaption,
                                   const QString &helpTag, const QString &icon)
{
    QAction *action = Toolbar::AddButton(PushButton, menuCaption, helpTag,
                                         QIcon(Pictures::Picture(icon + QStringLiteral(".png"))), true);
    action->setIconText(caption);
    action->setObjectName(caption);
    return action;
}
