#pragma once

#include <QStyledItemDelegate>

class ListBox;

// Draws a cell of a ListBox in the order the list's hooks expect: the row's own background, the
// background hook, the selection highlight, the text hook, the text.
class ListBoxDelegate : public QStyledItemDelegate
{
public:
    explicit ListBoxDelegate(ListBox *list);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    // Measured as drawn: on one line, so a line break in a text never makes its row taller.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    ListBox *List;
};
