#pragma once

#include <QList>
#include <QToolBar>

class QAction;

// The result window's toolbar. Each push button is one QAction that the window's Log and Command
// menus show as well, so a button and its menu item share one enabled state. Its text is the
// menu caption ("&First"), its icon text the toolbar caption ("First").
class Result_Toolbar : public QToolBar
{
    Q_OBJECT

public:
    enum Style { PushButton = 0, FlexibleSpace = 6 };

    explicit Result_Toolbar(QWidget *parent = nullptr);

    int Count() const { return int(Items.size()); }
    QAction *Item(int position) const;
    Style ItemStyle(int position) const;
    QString Caption(int position) const;        // empty for the flexible space

    QAction *First_ToolButton = nullptr;
    QAction *Previous_ToolButton = nullptr;
    QAction *Next_ToolButton = nullptr;
    QAction *Last_ToolButton = nullptr;
    QAction *FlexibleSpace_ToolButton = nullptr;
    QAction *Copy_ToolButton = nullptr;
    QAction *Execute_ToolButton = nullptr;
    QAction *Cancel_ToolButton = nullptr;

signals:
    // A push button was clicked or its menu item chosen (or its shortcut pressed).
    void Action(int position);

private:
    QAction *AddButton(const QString &caption, const QString &menuCaption, const QString &helpTag,
                       const QString &icon);
    QAction *AddFlexibleSpace();

    QList<QAction *> Items;
    QList<Style> Styles;
};
