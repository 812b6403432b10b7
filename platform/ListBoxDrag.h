#pragma once

#include <QList>
#include <QSet>
#include <QStringList>

class ListBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QPoint;
class QTreeWidget;
class QTreeWidgetItem;

// How a ListBox drags its rows and takes dropped files. Dragged rows carry only the list's own
// format, naming the list, so that no other list or program takes them; they move between
// top-level rows, never into one, keeping their selection and expansion. Dropped local files
// are handed to the list's DropObject once the drop is over.
class ListBoxDrag
{
public:
    static QStringList MimeTypes();
    static QMimeData *MimeData(const ListBox *list);
    static void Start(ListBox *list);
    static void Enter(ListBox *list, QDragEnterEvent *event);
    static void Move(ListBox *list, QDragMoveEvent *event);
    static void Drop(ListBox *list, QDropEvent *event);
    // The selected rows of a tree, in no order.
    static QSet<QTreeWidgetItem *> Selection(const QTreeWidget *tree);

private:
    enum class DropKind { None, Rows, Files };   // what a drag over the list would do
    static DropKind KindOf(const ListBox *list, const QDropEvent *event);
    static void AnswerDrop(QDropEvent *event, DropKind kind);
    static bool IsOwnRowDrag(const ListBox *list, const QMimeData *mime);
    static QList<QTreeWidgetItem *> SelectedTopLevelItems(const ListBox *list);
    static QTreeWidgetItem *DropBefore(const ListBox *list, const QPoint &position);
    static void MoveTopLevelItems(ListBox *list, const QList<QTreeWidgetItem *> &items, QTreeWidgetItem *before);
};
