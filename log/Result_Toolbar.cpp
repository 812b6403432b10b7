#include "log/Result_Toolbar.h"

#include "main_window/Pictures.h"

#include <QAction>
#include <QIcon>
#include <QWidget>

Result_Toolbar::Result_Toolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("My_Toolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);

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
    FlexibleSpace_ToolButton = AddFlexibleSpace();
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
    const int position = int(Items.size());
    auto *action = new QAction(menuCaption, this);
    action->setIconText(caption);
    action->setToolTip(helpTag);
    action->setIcon(QIcon(Pictures::Picture(icon + QStringLiteral(".png"))));
    action->setObjectName(caption);
    action->setEnabled(true);
    addAction(action);
    connect(action, &QAction::triggered, this, [this, position] { emit Action(position); });
    Items.append(action);
    Styles.append(PushButton);
    return action;
}

QAction *Result_Toolbar::AddFlexibleSpace()
{
    auto *spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QAction *action = addWidget(spacer);
    action->setObjectName(QStringLiteral("space%1").arg(Items.size()));
    Items.append(action);
    Styles.append(FlexibleSpace);
    return action;
}

QAction *Result_Toolbar::Item(int position) const
{
    return position >= 0 && position < Items.size() ? Items.at(position) : nullptr;
}

Result_Toolbar::Style Result_Toolbar::ItemStyle(int position) const
{
    return Styles.value(position, PushButton);
}

QString Result_Toolbar::Caption(int position) const
{
    if (ItemStyle(position) != PushButton || !Item(position))
        return {};
    return Item(position)->iconText();
}
