#include "platform/ListBoxDelegate.h"

#include "platform/ListBox.h"
#include "platform/VisibleText.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ListBoxDelegate::ListBoxDelegate(ListBox *list) : QStyledItemDelegate(list), List(list) {}

void ListBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                            const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    const int row = List->RowOf(List->itemFromIndex(index));
    const int column = index.column();
    const QRect cell = opt.rect;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                             : QPalette::Inactive;

    painter->save();
    painter->setClipRect(cell, Qt::IntersectClip);

    if (opt.backgroundBrush.style() != Qt::NoBrush)
        painter->fillRect(cell, opt.backgroundBrush);
    if (List->CellBackgroundPaint) {
        painter->save();
        const bool done = List->CellBackgroundPaint(painter, row, column, cell);
        painter->restore();
        if (done) {
            painter->restore();
            return;
        }
    }

    QStyleOptionViewItem panel = opt;
    panel.backgroundBrush = Qt::NoBrush;
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    const QColor normal = opt.palette.color(group, QPalette::Text);
    CellTextStyle text{normal, false};
    bool drawn = false;
    if (List->CellTextPaint) {
        painter->save();
        drawn = List->CellTextPaint(painter, row, column, cell, text);
        painter->restore();
    }
    if (!drawn && !opt.text.isEmpty()) {
        // Selected rows stay readable: the plain colour becomes the highlighted one, a colour
        // the hook chose is kept.
        const QColor color = selected && text.Color == normal
                                 ? opt.palette.color(group, QPalette::HighlightedText)
                                 : text.Color;
        QFont font = opt.font;
        font.setBold(text.Bold);
        QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
        area.adjust(margin, 0, -margin, 0);
        // From the cell's own text: the item view's display text has already turned line
        // feeds into line separators.
        QString shown = VisibleText::Cell(index.data(Qt::DisplayRole).toString());
        shown = QFontMetrics(font).elidedText(shown, opt.textElideMode, area.width());
        painter->setFont(font);
        painter->setPen(color);
        painter->drawText(area, int(opt.displayAlignment) | Qt::TextSingleLine, shown);
    }

    if (opt.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(opt);
        focus.rect = cell;
        focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
        focus.backgroundColor =
            opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    painter->restore();
}

// Measured as drawn: on one line, so a line break in a text never makes its row taller.
QSize ListBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = VisibleText::Cell(index.data(Qt::DisplayRole).toString());
    const QWidget *widget = opt.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    return style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
}
