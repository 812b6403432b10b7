#pragma once

#include <QHash>
#include <QList>
#include <QToolBar>

class QAction;
class QIcon;
class QMenu;

// A window's toolbar whose items, spaces included, keep their positions for the run. A button's
// caption is its icon text; a window finds its buttons through the captions' positions.
class Toolbar : public QToolBar
{
    Q_OBJECT

public:
    enum Style { PushButton = 0, DropDownButton = 3, Space = 5, FlexibleSpace = 6 };

    explicit Toolbar(QWidget *parent = nullptr);

    int Count() const { return int(Items.size()); }
    QAction *Item(int position) const;
    Style ItemStyle(int position) const;
    QString Caption(int position) const;        // empty for the spaces
    // Caption to position of every button; the spaces have no entry.
    QHash<QString, int> CaptionPositions() const;
    // The button that a caption-to-position dictionary names for a caption (letter case aside).
    QAction *ItemByCaption(const QHash<QString, int> &positions, const QString &caption) const;
    // Gives a drop-down button its menu; choices in it raise DropDownMenuAction.
    void SetDropDownMenu(int position, QMenu *menu);

signals:
    void Action(int position);
    void DropDownMenuAction(int position, QAction *item);

protected:
    // Appends a button whose text is its caption (a menu may show the same action with the text).
    QAction *AddButton(Style style, const QString &text, const QString &helpTag, const QIcon &icon,
                       bool enabled);
    QAction *AddSpace(Style style);

private:
    QAction *Append(QAction *action, Style style);

    QList<QAction *> Items;
    QList<Style> Styles;
};
