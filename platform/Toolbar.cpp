#include "platform/Toolbar.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

Toolbar::Toolbar(QWidget *parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("My_Toolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setContextMenuPolicy(Qt::PreventContextMenu);
}

QAction *Toolbar::AddButton(Style style, const QString &text, const QString &helpTag,
                            const QIcon &icon, bool enabled)
{
    const int position = int(Items.size());
    auto *action = new QAction(text, this);
    action->setToolTip(helpTag);
    action->setIcon(icon);
    action->setEnabled(enabled);
    addAction(action);
    action->setObjectName(action->iconText());
    connect(action, &QAction::triggered, this, [this, position] { emit Action(position); });
    return Append(action, style);
}

QAction *Toolbar::AddSpace(Style style)
{
    auto *spacer = new QWidget(this);
    if (style == FlexibleSpace)
        spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        spacer->setFixedWidth(16);
    QAction *action = addWidget(spacer);
    action->setObjectName(QStringLiteral("space%1").arg(Items.size()));
    return Append(action, style);
}

QAction *Toolbar::Append(QAction *action, Style style)
{
    Items.append(action);
    Styles.append(style);
    return action;
}

QAction *Toolbar::Item(int position) const
{
    return position >= 0 && position < Items.size() ? Items.at(position) : nullptr;
}

Toolbar::Style Toolbar::ItemStyle(int position) const { return Styles.value(position, PushButton); }

QString Toolbar::Caption(int position) const
{
    const Style style = ItemStyle(position);
    if (style == Space || style == FlexibleSpace || !Item(position))
        return {};
    return Item(position)->iconText();
}

QHash<QString, int> Toolbar::CaptionPositions() const
{
    QHash<QString, int> positions;
    for (int position = 0; position < Count(); ++position) {
        const Style style = ItemStyle(position);
        if (style != Space && style != FlexibleSpace)
            positions.insert(Caption(position), position);
    }
    return positions;
}

QAction *Toolbar::ItemByCaption(const QHash<QString, int> &positions, const QString &caption) const
{
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
        if (it.key().compare(caption, Qt::CaseInsensitive) == 0)
            return Item(it.value());
    return nullptr;
}

void Toolbar::SetDropDownMenu(int position, QMenu *menu)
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
