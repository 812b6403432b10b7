#pragma once

#include <QList>
#include <QToolBar>

class QAction;
class QMenu;

// The main window's toolbar. Its items, spaces included, keep their positions for the run; other
// parts reach a button only through the window's caption-to-position dictionary.
class Brastonwick_Toolbar : public QToolBar
{
    Q_OBJECT

public:
    enum Style { PushButton = 0, DropDownButton = 3, Space = 5, FlexibleSpace = 6 };

    explicit Brastonwick_Toolbar(QWidget *parent = nullptr);

    int Count() const { return int(Items.size()); }
    QAction *Item(int position) const;
    Style ItemStyle(int position) const;
    QString Caption(int position) const;
    // Gives a drop-down button its menu; choices in it raise DropDownMenuAction.
    void SetDropDownMenu(int position, QMenu *menu);

    QAction *Add_ToolButton = nullptr;
    QAction *Edit_ToolButton = nullptr;
    QAction *Space_ToolButton = nullptr;
    QAction *Build_ToolButton = nullptr;
    QAction *View_ToolButton = nullptr;
    QAction *FlexibleSpace_ToolButton = nullptr;
    QAction *Help_ToolButton = nullptr;

signals:
    void Action(int position);
    void DropDownMenuAction(int position, QAction *item);

private:
    QAction *AddItem(Style style, const QString &caption, const QString &helpTag,
                     const QString &themeIcon, const QString &iconFile, bool enabled);

    QList<QAction *> Items;
    QList<Style> Styles;
};
