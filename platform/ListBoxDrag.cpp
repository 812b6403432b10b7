#include "platform/ListBoxDrag.h"

#include "platform/ListBox.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace {

// Rows dragged within one list carry only this format, naming the list they came from, so no
// other list or program can take them and a list moves only its own rows.
const QString RowsMimeType = QStringLiteral("application/x-brastonwick-listbox-rows");

QStringList LocalFiles(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

QByteArray DragIdentity(const ListBox *list)
{
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
           QByteArray::number(quintptr(list), 16);
}

void CollectExpanded(QTreeWidgetItem *item, QList<QTreeWidgetItem *> &expanded)
{
    if (!item->isExpanded())
        return;
    expanded << item;
    for (int i = 0; i < item->childCount(); ++i)
        CollectExpanded(item->child(i), expanded);
}

} // namespace

QSet<QTreeWidgetItem *> ListBoxDrag::Selection(const QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> items = tree->selectedItems();
    return QSet<QTreeWidgetItem *>(items.cbegin(), items.cend());
}

QStringList ListBoxDrag::MimeTypes()
{
    return {RowsMimeType};
}

QMimeData *ListBoxDrag::MimeData(const ListBox *list)
{
    auto *mime = new QMimeData;
    mime->setData(RowsMimeType, DragIdentity(list));
    return mime;
}

bool ListBoxDrag::IsOwnRowDrag(const ListBox *list, const QMimeData *mime)
{
    return mime && mime->hasFormat(RowsMimeType) && mime->data(RowsMimeType) == DragIdentity(list);
}

QList<QTreeWidgetItem *> ListBoxDrag::SelectedTopLevelItems(const ListBox *list)
{
    QList<QTreeWidgetItem *> items;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            items << list->topLevelItem(i);
    }
    return items;
}

void ListBoxDrag::Start(ListBox *list)
{
    if (!list->RowsDraggable_Boolean)
        return;
    const QList<QTreeWidgetItem *> items = SelectedTopLevelItems(list);
    if (items.isEmpty())
        return;
    // The drop moves the rows itself; whatever the drag reports, nothing is removed here.
    auto *drag = new QDrag(list);
    drag->setMimeData(MimeData(list));
    const QRect area = list->visualItemRect(items.first()) & list->viewport()->rect();
    if (!area.isEmpty()) {
        drag->setPixmap(list->viewport()->grab(area));
        drag->setHotSpot(list->viewport()->mapFromGlobal(QCursor::pos()) - area.topLeft());
    }
    drag->exec(Qt::MoveAction, Qt::MoveAction);
}

ListBoxDrag::DropKind ListBoxDrag::KindOf(const ListBox *list, const QDropEvent *event)
{
    const QMimeData *mime = event->mimeData();
    if (IsOwnRowDrag(list, mime))
        return list->RowsDraggable_Boolean ? DropKind::Rows : DropKind::None;
    return list->AcceptFileDrops_Boolean && !LocalFiles(mime).isEmpty() ? DropKind::Files
                                                                   : DropKind::None;
}

// Takes or refuses a drag or drop: rows move, files are copied.
void ListBoxDrag::AnswerDrop(QDropEvent *event, DropKind kind)
{
    if (kind == DropKind::None) {
        event->ignore();
        return;
    }
    if (kind == DropKind::Rows)
        event->setDropAction(Qt::MoveAction);
    else if (event->possibleActions() & Qt::CopyAction)
        event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ListBoxDrag::Enter(ListBox *list, QDragEnterEvent *event)
{
    const DropKind kind = KindOf(list, event);
    if (kind == DropKind::Rows)
        list->QTreeWidget::dragEnterEvent(event);
    AnswerDrop(event, kind);
}

void ListBoxDrag::Move(ListBox *list, QDragMoveEvent *event)
{
    const DropKind kind = KindOf(list, event);
    if (kind == DropKind::Rows)
        list->QTreeWidget::dragMoveEvent(event); // drop indicator and scrolling at the edges
    AnswerDrop(event, kind);
}

void ListBoxDrag::Drop(ListBox *list, QDropEvent *event)
{
    const DropKind kind = KindOf(list, event);
    AnswerDrop(event, kind);
    if (kind == DropKind::Rows) {
        MoveTopLevelItems(list, SelectedTopLevelItems(list), DropBefore(list, event->position().toPoint()));
    } else if (kind == DropKind::Files) {
        // Raised once the drop is over, so that a handler showing a message box does not hold
        // up the program the files came from.
        const QStringList paths = LocalFiles(event->mimeData());
        QMetaObject::invokeMethod(
            list, [list, paths] { emit list->DropObject(paths); }, Qt::QueuedConnection);
    }
    list->stopAutoScroll();
    list->setState(QAbstractItemView::NoState);
    list->viewport()->update();
}

// The top-level row that dropped rows go before (nullptr: the end). A drop on the upper half of
// a row lands before it, on the lower half after it; a drop on a child row lands after its
// top-level row, so rows never become children.
QTreeWidgetItem *ListBoxDrag::DropBefore(const ListBox *list, const QPoint &position)
{
    QTreeWidgetItem *hit = list->itemAt(position);
    if (!hit)
        return nullptr;
    QTreeWidgetItem *top = hit;
    while (top->parent())
        top = top->parent();
    int index = list->indexOfTopLevelItem(top);
    if (hit != top || position.y() >= list->visualItemRect(hit).center().y())
        ++index;
    return index < list->topLevelItemCount() ? list->topLevelItem(index) : nullptr;
}

void ListBoxDrag::MoveTopLevelItems(ListBox *list, const QList<QTreeWidgetItem *> &items, QTreeWidgetItem *before)
{
    if (items.isEmpty())
        return;
    while (before && items.contains(before)) {
        const int next = list->indexOfTopLevelItem(before) + 1;
        before = next < list->topLevelItemCount() ? list->topLevelItem(next) : nullptr;
    }

    // Taking rows out of the tree loses their selection and expansion: note them first.
    const QSet<QTreeWidgetItem *> selected = Selection(list);
    QTreeWidgetItem *current = list->currentItem();
    QList<QTreeWidgetItem *> expanded;
    for (QTreeWidgetItem *item : items)
        CollectExpanded(item, expanded);

    ++list->ChangeQuiet_Integer;
    for (QTreeWidgetItem *item : items)
        list->takeTopLevelItem(list->indexOfTopLevelItem(item));
    list->insertTopLevelItems(before ? list->indexOfTopLevelItem(before) : list->topLevelItemCount(), items);
    list->Restoring_Boolean = true;
    for (QTreeWidgetItem *item : expanded)
        item->setExpanded(true);
    list->Restoring_Boolean = false;
    if (current)
        list->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    list->clearSelection();
    for (QTreeWidgetItem *item : selected)
        item->setSelected(true);
    --list->ChangeQuiet_Integer;
    list->InvalidateRows();
    if (Selection(list) != selected)
        emit list->Change();
}
