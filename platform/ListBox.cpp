#include "platform/ListBox.h"
#include "platform/ListBoxDelegate.h"
#include "platform/ListBoxDrag.h"
#include "platform/ListBoxItem.h"
#include "platform/VisibleText.h"

#include <algorithm>

#include <QMouseEvent>
#include <QHelpEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

namespace {

constexpr int RowTagRole = ListBoxItem::RowTagRole;
constexpr int CellTagRole = ListBoxItem::CellTagRole;

bool IsWithin(const QTreeWidgetItem *item, const QTreeWidgetItem *ancestor)
{
    for (const QTreeWidgetItem *p = item; p; p = p->parent()) {
        if (p == ancestor)
            return true;
    }
    return false;
}


} // namespace

ListBox::ListBox(QWidget *parent) : QTreeWidget(parent)
{
    setItemDelegate(new ListBoxDelegate(this));
    setColumnCount(1);
    headerItem()->setText(0, QString());

    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Sorting stays off for good: Qt would re-sort as rows and cells change. Heading clicks
    // sort once, by hand.
    setSortingEnabled(false);
    setDragDropOverwriteMode(false);
    setDefaultDropAction(Qt::MoveAction);

    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    header()->setSortIndicatorShown(false);
    header()->setSortIndicator(-1, Qt::AscendingOrder);
    ApplyDragDrop();

    connect(header(), &QHeaderView::sectionClicked, this, &ListBox::OnHeaderClicked);
    connect(header(), &QHeaderView::sectionResized, this, [this] { Column_Widths.SectionResized(); });
    header()->viewport()->installEventFilter(this);
    connect(this, &QTreeWidget::itemExpanded, this, &ListBox::OnItemExpanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &ListBox::OnItemCollapsed);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (ChangeQuiet_Integer == 0)
            emit Change();
    });

    const QAbstractItemModel *rows = model();
    connect(rows, &QAbstractItemModel::rowsInserted, this, &ListBox::InvalidateRows);
    connect(rows, &QAbstractItemModel::rowsAboutToBeRemoved, this, &ListBox::InvalidateRows);
    connect(rows, &QAbstractItemModel::rowsRemoved, this, &ListBox::InvalidateRows);
    connect(rows, &QAbstractItemModel::rowsMoved, this, &ListBox::InvalidateRows);
    connect(rows, &QAbstractItemModel::layoutChanged, this, &ListBox::InvalidateRows);
    connect(rows, &QAbstractItemModel::modelReset, this, &ListBox::InvalidateRows);
}

// Qt empties the tree after this destructor has run; none of that may reach this object.
ListBox::~ListBox()
{
    qDeleteAll(Pending_Items);
    disconnect(model(), nullptr, this, nullptr);
    disconnect(header(), nullptr, this, nullptr);
    disconnect(this, nullptr, this, nullptr);
    header()->viewport()->removeEventFilter(this);
}

// Columns and headings.

void ListBox::SetColumnCount(int count)
{
    const int before = columnCount();
    setColumnCount(count);
    for (int column = before; column < count; ++column)
        headerItem()->setText(column, QString());
    for (int column = count; column < before; ++column)
        Column_Widths.Forget(column);
    Column_Widths.Share();
}

void ListBox::SetHeading(int column, const QString &text)
{
    if (column >= 0 && column < columnCount())
        headerItem()->setText(column, text);
}

QString ListBox::Heading(int column) const
{
    return column >= 0 && column < columnCount() ? headerItem()->text(column) : QString();
}

void ListBox::SetHasHeading(bool shown)
{
    setHeaderHidden(!shown);
}

void ListBox::SetColumnsResizable(bool resizable)
{
    header()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    header()->setStretchLastSection(true);
}

void ListBox::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < columnCount())
        Column_Widths.SetWidth(column, width);
}

void ListBox::SetSharedMinimumText(int column, const QString &sample, bool bold)
{
    Column_Widths.SetLeast(column, TextWidth(sample, bold));
}

// As the cells are drawn: the text's advance within the style's text margins and our own.
int ListBox::TextWidth(const QString &text, bool bold) const
{
    QFont bolder = font();
    bolder.setBold(bold);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return QFontMetrics(bolder).horizontalAdvance(VisibleText::Cell(text)) + 4 * margin + 2;
}

void ListBox::updateGeometries()
{
    // The heading row follows the viewport here, stretching its last column as it goes.
    Column_Widths.WhileSizing([this] { QTreeWidget::updateGeometries(); });
    Column_Widths.Share();
}

bool ListBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == header()->viewport())
        Column_Widths.HeadingEvent(event);
    return QTreeWidget::eventFilter(watched, event);
}

int ListBox::ColumnWidth(int column) const { return columnWidth(column); }

void ListBox::SetColumnResizable(int column, bool resizable)
{
    header()->setSectionResizeMode(column, resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
}

int ListBox::ColumnsWidth() const { return contentsRect().width(); }

void ListBox::SetHeadingsSort(bool sorts)
{
    HeadingsSort_Boolean = sorts;
}

int ListBox::HeaderHeight() const
{
    return isHeaderHidden() ? 0 : header()->sizeHint().height();
}

int ListBox::RowHeight() const
{
    if (QTreeWidgetItem *first = RowItem(0))
        return indexRowSizeHint(indexFromItem(first));
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height();
}

// Behaviour.

void ListBox::SetMultipleSelection(bool multiple)
{
    setSelectionMode(multiple ? QAbstractItemView::ExtendedSelection
                              : QAbstractItemView::SingleSelection);
    if (!multiple && SelCount() > 1)
        SetListIndex(ListIndex());
}

void ListBox::SetRowsDraggable(bool draggable)
{
    RowsDraggable_Boolean = draggable;
    ApplyDragDrop();
}

void ListBox::SetAcceptFileDrops(bool accept)
{
    AcceptFileDrops_Boolean = accept;
    ApplyDragDrop();
}

void ListBox::SetHierarchical(bool hierarchical)
{
    setRootIsDecorated(hierarchical);
}

void ListBox::ApplyDragDrop()
{
    setDragDropMode(RowsDraggable_Boolean    ? QAbstractItemView::InternalMove
                    : AcceptFileDrops_Boolean ? QAbstractItemView::DropOnly
                                              : QAbstractItemView::NoDragDrop);
    const bool drops = RowsDraggable_Boolean || AcceptFileDrops_Boolean;
    setDragEnabled(RowsDraggable_Boolean);
    setAcceptDrops(drops);
    viewport()->setAcceptDrops(drops);
    setDropIndicatorShown(RowsDraggable_Boolean);
}

// Rows.

QTreeWidgetItem *ListBox::NewItem(const QStringList &cells) const
{
    auto *item = new ListBoxItem;
    // No ItemIsDropEnabled: a dragged row can land between rows, never inside one.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    for (int column = 0; column < cells.size(); ++column)
        item->setText(column, cells.at(column));
    return item;
}

void ListBox::BeginAdding()
{
    if (Adding_Boolean)
        return;
    Visible_Rows.Count();                       // built now: the new rows extend it
    Adding_Boolean = true;
}

void ListBox::EndAdding()
{
    if (!Adding_Boolean)
        return;
    Adding_Boolean = false;
    if (Pending_Items.isEmpty())
        return;
    const bool updates = updatesEnabled();
    setUpdatesEnabled(false);
    // The new rows follow every visible row: the row map, which holds them already, stays.
    const bool current = Visible_Rows.IsCurrent();
    addTopLevelItems(Pending_Items);
    Visible_Rows.SetCurrent(current);
    Pending_Items.clear();
    setUpdatesEnabled(updates);
}

int ListBox::AddRow(const QStringList &cells)
{
    ++Content_Generation;
    QTreeWidgetItem *item = NewItem(cells);
    if (Adding_Boolean && !Expanding_Item) {
        Pending_Items.append(item);
        Last_Item = item;
        return Visible_Rows.Append(item);
    }
    if (Expanding_Item) {
        Expanding_Item->addChild(item);
    } else {
        // Appending a top-level row only adds a last visible row: keep the row map instead of
        // rebuilding it, so that filling a long list stays linear.
        const bool current = Visible_Rows.IsCurrent();
        addTopLevelItem(item);
        if (current) {
            Visible_Rows.SetCurrent(true);
            Visible_Rows.Append(item);
        }
    }
    Last_Item = item;
    return RowOf(item);
}

int ListBox::AddFolder(const QStringList &cells)
{
    ++Content_Generation;
    const int row = AddRow(cells);
    Last_Item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    return row;
}

void ListBox::Forget(const QTreeWidgetItem *item)
{
    if (Last_Item && IsWithin(Last_Item, item))
        Last_Item = nullptr;
    if (Expanding_Item && IsWithin(Expanding_Item, item))
        Expanding_Item = nullptr;
}

void ListBox::RemoveRow(int row)
{
    ++Content_Generation;
    QTreeWidgetItem *item = RowItem(row);
    if (!item)
        return;
    Forget(item);
    // A top-level row without visible children leaves the row map as one entry less.
    const bool alone = !item->parent() && !(item->isExpanded() && item->childCount() > 0);
    delete item;
    if (!alone) {
        InvalidateRows();
        return;
    }
    Visible_Rows.Removed(row);
}

void ListBox::DeleteAllRows()
{
    ++Content_Generation;
    // Clearing the selection first raises Change, which emptying the model alone would not.
    if (selectionModel()->hasSelection())
        clearSelection();
    Last_Item = nullptr;
    Expanding_Item = nullptr;
    clear();
    InvalidateRows();
}

int ListBox::ListCount() const
{
    return Visible_Rows.Count();
}

int ListBox::LastIndex() const
{
    return Last_Item ? RowOf(Last_Item) : -1;
}

int ListBox::ListIndex() const
{
    int first = -1;
    for (const QModelIndex &index : selectionModel()->selectedRows()) {
        const int row = RowOf(itemFromIndex(index));
        if (row >= 0 && (first < 0 || row < first))
            first = row;
    }
    return first;
}

void ListBox::SetListIndex(int row)
{
    QTreeWidgetItem *item = RowItem(row);
    if (!item) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

bool ListBox::Selected(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && item->isSelected();
}

void ListBox::SetSelected(int row, bool selected)
{
    QTreeWidgetItem *item = RowItem(row);
    if (!item)
        return;
    if (selected && selectionMode() == QAbstractItemView::SingleSelection)
        SetListIndex(row);
    else
        item->setSelected(selected);
}

int ListBox::SelCount() const
{
    return selectionModel()->selectedRows().size();
}

QList<int> ListBox::SelectedRows() const
{
    // From the ranges themselves: asking the model for its selected rows tests every row against
    // every range, which grows with the square of a scattered selection.
    QList<int> rows;
    const QItemSelection selection = selectionModel()->selection();
    for (const QItemSelectionRange &range : selection) {
        for (int r = range.top(); r <= range.bottom(); ++r) {
            const int row = RowOf(itemFromIndex(model()->index(r, 0, range.parent())));
            if (row >= 0)
                rows << row;
        }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

bool ListBox::RowIsFolder(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

bool ListBox::Expanded(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && item->isExpanded();
}

void ListBox::SetExpanded(int row, bool expanded)
{
    if (RowIsFolder(row))
        RowItem(row)->setExpanded(expanded);
}

int ListBox::RowDepth(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    if (!item)
        return -1;
    int depth = 0;
    for (const QTreeWidgetItem *p = item->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

void ListBox::OnItemExpanded(QTreeWidgetItem *item)
{
    InvalidateRows();
    // A folder that still holds its children (one put back after a drag) is not filled again.
    if (Restoring_Boolean || item->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator ||
        item->childCount() > 0)
        return;
    QTreeWidgetItem *outer = Expanding_Item;
    Expanding_Item = item;
    emit ExpandRow(RowOf(item));
    Expanding_Item = outer;
}

void ListBox::OnItemCollapsed(QTreeWidgetItem *item)
{
    if (Restoring_Boolean)
        return;
    const QList<QTreeWidgetItem *> children = item->takeChildren();
    for (const QTreeWidgetItem *child : children)
        Forget(child);
    qDeleteAll(children);
    InvalidateRows();
}

// Cells and tags.

QString ListBox::Cell(int row, int column) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && column >= 0 ? item->text(column) : QString();
}

void ListBox::SetCell(int row, int column, const QString &text)
{
    ++Content_Generation;
    if (QTreeWidgetItem *item = RowItem(row); item && column >= 0)
        item->setText(column, text);
}

QVariant ListBox::CellTag(int row, int column) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && column >= 0 ? item->data(column, CellTagRole) : QVariant();
}

void ListBox::SetCellTag(int row, int column, const QVariant &tag)
{
    ++Content_Generation;
    if (QTreeWidgetItem *item = RowItem(row); item && column >= 0)
        item->setData(column, CellTagRole, tag);
}

QString ListBox::CellHelpTag(int row, int column) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item && column >= 0 ? item->data(column, Qt::ToolTipRole).toString() : QString();
}

void ListBox::SetCellHelpTag(int row, int column, const QString &text)
{
    if (QTreeWidgetItem *item = RowItem(row); item && column >= 0)
        item->setData(column, Qt::ToolTipRole, text);
}

QVariant ListBox::RowTag(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item ? item->data(0, RowTagRole) : QVariant();
}

void ListBox::SetRowTag(int row, const QVariant &tag)
{
    if (QTreeWidgetItem *item = RowItem(row))
        item->setData(0, RowTagRole, tag);
}

void ListBox::SetRowTagText(int row, const QByteArray &utf8)
{
    if (QTreeWidgetItem *item = RowItem(row))
        static_cast<ListBoxItem *>(item)->SetRowText(utf8);
}

QByteArray ListBox::RowTagText(int row) const
{
    const QTreeWidgetItem *item = RowItem(row);
    return item ? static_cast<const ListBoxItem *>(item)->RowText() : QByteArray();
}

void ListBox::AppendRowTag(int row, const QString &text)
{
    if (QTreeWidgetItem *item = RowItem(row))
        static_cast<ListBoxItem *>(item)->AppendRowText(text);
}

// Scrolling: the view scrolls by whole rows, so the scroll bar counts visible rows.

int ListBox::ScrollPosition() const
{
    return verticalScrollBar()->value();
}

void ListBox::SetScrollPosition(int row)
{
    // Rows added just now are not laid out yet; without this the scroll range is stale.
    executeDelayedItemsLayout();
    updateGeometries();
    verticalScrollBar()->setValue(qMax(0, row));
}

// Sorting.

void ListBox::PressHeading(int column)
{
    if (column >= 0 && column < columnCount())
        OnHeaderClicked(column);
}

void ListBox::OnHeaderClicked(int column)
{
    if (HeadingsSort_Boolean) {
        const Qt::SortOrder order =
            column == SortedColumn_Integer && SortOrder_Value == Qt::AscendingOrder
                ? Qt::DescendingOrder
                : Qt::AscendingOrder;
        SortByColumn(column, order);
    }
    emit HeadingClicked(column);
}

void ListBox::SortByColumn(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    SortedColumn_Integer = column;
    SortOrder_Value = order;
    header()->setSortIndicatorShown(true);
    const QSet<QTreeWidgetItem *> before = ListBoxDrag::Selection(this);
    ++ChangeQuiet_Integer;
    sortItems(column, order);
    --ChangeQuiet_Integer;
    if (ListBoxDrag::Selection(this) != before)
        emit Change();
}

int ListBox::SortedColumn() const
{
    return SortedColumn_Integer;
}

Qt::SortOrder ListBox::ColumnSortDirection() const
{
    return SortOrder_Value;
}

// Rows and items.

void ListBox::InvalidateRows()
{
    Visible_Rows.Invalidate();
}

QTreeWidgetItem *ListBox::RowItem(int row) const
{
    return Visible_Rows.Item(row);
}

int ListBox::RowOf(const QTreeWidgetItem *item) const
{
    return Visible_Rows.RowOf(item);
}

// Keys.

void ListBox::keyPressEvent(QKeyEvent *event)
{
    if (KeyDown) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (KeyDown(enter ? QStringLiteral("\r") : event->text())) {
            event->accept();
            return;
        }
    }
    QTreeWidget::keyPressEvent(event);
}

// Dragging rows and dropping files: ListBoxDrag does it for the list.

QStringList ListBox::mimeTypes() const { return ListBoxDrag::MimeTypes(); }

QMimeData *ListBox::mimeData(const QList<QTreeWidgetItem *> &) const { return ListBoxDrag::MimeData(this); }

void ListBox::startDrag(Qt::DropActions) { ListBoxDrag::Start(this); }

void ListBox::dragEnterEvent(QDragEnterEvent *event) { ListBoxDrag::Enter(this, event); }

void ListBox::dragMoveEvent(QDragMoveEvent *event) { ListBoxDrag::Move(this, event); }

void ListBox::dropEvent(QDropEvent *event) { ListBoxDrag::Drop(this, event); }

bool ListBox::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tag = index.isValid() ? index.data(Qt::ToolTipRole).toString() : QString();
    if (tag.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), VisibleText::ToolTip(tag), viewport(), visualRect(index));
    }
    return true;
}

void ListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click anywhere in the list counts, on a row or on the empty space below the rows.
    QTreeWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit DoubleClick();
}
