#pragma once

#include "platform/ListBoxColumns.h"
#include "platform/ListBoxRows.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>
#include <QTreeWidget>
#include <QVariant>
#include <functional>

class QDropEvent;
class QMimeData;
class QPainter;

// How a cell's text is drawn; a CellTextPaint hook may change it before the list draws the text.
struct CellTextStyle {
    QColor Color;
    bool Bold = false;
};

// A list of rows and cells over QTreeWidget, addressed the way the program's windows think of a
// list: by visible row index (top-level rows and the children of expanded rows, top down) and
// column. Rows carry a row tag, and each cell a cell tag and a help tag (its tooltip).
//
// Hierarchical lists hold folder rows. Expanding a folder raises ExpandRow, during which AddRow
// adds the folder's children; collapsing removes them again.
//
// Sorting happens only when the user clicks a heading (or PressHeading or SortByColumn is
// called), never by itself as rows and cells change: rows added later go to the end.
//
// Dragged rows move between top-level rows, never into one, and never leave the list. Dropped
// files raise DropObject once the drop is over; a list that accepts no files refuses them.
class ListBox : public QTreeWidget
{
    Q_OBJECT

public:
    explicit ListBox(QWidget *parent = nullptr);
    ~ListBox() override;

    // Columns and headings.
    void SetColumnCount(int count);
    void SetHeading(int column, const QString &text);
    QString Heading(int column) const;
    void SetHasHeading(bool shown);
    void SetColumnsResizable(bool resizable);
    // One column's width in pixels (also below the list's usual smallest width), whether the
    // user may resize it, and the width the columns share (the list's inside, without frame).
    // Columns whose width is never set share what the others leave of the list's width, in
    // equal parts, whenever the list's width changes, until the user resizes a column: from then
    // on every column keeps the width it has and the last one takes what is left over.
    void SetColumnWidth(int column, int width);
    int ColumnWidth(int column) const;
    // A sharing column is never narrower than the sample text needs to show whole, in bold when
    // its cells may be drawn bold; the other sharing columns divide what it leaves.
    void SetSharedMinimumText(int column, const QString &sample, bool bold);
    // The width a cell needs to show the text whole.
    int TextWidth(const QString &text, bool bold) const;
    void SetColumnResizable(int column, bool resizable);
    int ColumnsWidth() const;
    void SetHeadingsSort(bool sorts);            // false: a heading click only raises HeadingClicked
    int HeaderHeight() const;                    // 0 while the heading row is hidden
    int RowHeight() const;                       // the height of one row

    // Behaviour.
    void SetMultipleSelection(bool multiple);
    void SetRowsDraggable(bool draggable);       // reorder top-level rows by dragging
    void SetAcceptFileDrops(bool accept);        // dropped files raise DropObject (queued)
    void SetHierarchical(bool hierarchical);

    // Rows. Indices are visible row indices; -1 means none.
    int AddRow(const QStringList &cells = {});   // appends; during ExpandRow adds a child
    int AddFolder(const QStringList &cells);     // an expandable row
    // Many rows in one go: between the two calls, AddRow and the cell and tag setters build the
    // new top-level rows off screen; EndAdding shows them all at once. Nothing else may change
    // the list in between (events may be handled meanwhile, as long as nothing changes it).
    void BeginAdding();
    void EndAdding();
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const;
    int LastIndex() const;                       // the row added last, -1 when none
    int ListIndex() const;                       // the first selected row, -1 when none
    void SetListIndex(int row);                  // selects only that row (-1 clears)
    bool Selected(int row) const;
    void SetSelected(int row, bool selected);
    int SelCount() const;
    // The selected rows, top down, in one pass over the selection.
    QList<int> SelectedRows() const;
    bool RowIsFolder(int row) const;
    bool Expanded(int row) const;
    void SetExpanded(int row, bool expanded);
    int RowDepth(int row) const;                 // 0 for top-level rows

    // Cells and tags.
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString &text);
    QVariant CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const QVariant &tag);
    QString CellHelpTag(int row, int column) const;
    void SetCellHelpTag(int row, int column, const QString &text);
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant &tag);
    // Appends to a row tag that holds a text (an unset one starts empty), at the cost of the
    // appended text alone.
    void AppendRowTag(int row, const QString &text);
    // Sets a row tag that holds a text, given as UTF-8, and reads one so (null when the row tag
    // holds no text).
    void SetRowTagText(int row, const QByteArray &utf8);
    QByteArray RowTagText(int row) const;

    // Goes up whenever rows are added or removed or a cell's text or tag changes, so that what
    // is derived from the rows can tell whether it is still current.
    quint64 ContentGeneration() const { return Content_Generation; }

    // Scrolling, in rows from the top.
    int ScrollPosition() const;
    void SetScrollPosition(int row);

    // Sorting: one stable sort of the top-level rows by a column's text, as a heading click does.
    void SortByColumn(int column, Qt::SortOrder order);
    void PressHeading(int column);               // exactly what a click on the heading does
    int SortedColumn() const;
    Qt::SortOrder ColumnSortDirection() const;

    // Maps between row indices and items.
    QTreeWidgetItem *RowItem(int row) const;
    int RowOf(const QTreeWidgetItem *item) const;

    // Drawing hooks, called for each cell in this order: CellBackgroundPaint after the row's own
    // background (true: it drew the whole cell, selection included, and the list stops there),
    // then the selection highlight, then CellTextPaint with the style preset to the normal text
    // colour, not bold (true: it drew the text; false: the list draws it with that style).
    // Selected rows draw an unchanged colour in the highlighted text colour.
    std::function<bool(QPainter *, int row, int column, const QRect &cell, CellTextStyle &style)>
        CellTextPaint;
    std::function<bool(QPainter *, int row, int column, const QRect &cell)> CellBackgroundPaint;

    // Key hook: receives the key's text (Return and Enter as "\r"); true consumes the key.
    std::function<bool(const QString &key)> KeyDown;

signals:
    void DoubleClick();
    void Change();
    void ExpandRow(int row);
    void DropObject(const QStringList &paths);
    void HeadingClicked(int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void updateGeometries() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Help tags show as plain text, never as markup.
    bool viewportEvent(QEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> &items) const override;

private:
    friend class ListBoxDrag;
    void OnHeaderClicked(int column);
    void OnItemExpanded(QTreeWidgetItem *item);
    void OnItemCollapsed(QTreeWidgetItem *item);
    QTreeWidgetItem *NewItem(const QStringList &cells) const;

    void ApplyDragDrop();
    void Forget(const QTreeWidgetItem *item);
    void InvalidateRows();

    QTreeWidgetItem *Expanding_Item = nullptr;
    QList<QTreeWidgetItem *> Pending_Items;      // rows added since BeginAdding
    bool Adding_Boolean = false;
    quint64 Content_Generation = 0;
    QTreeWidgetItem *Last_Item = nullptr;
    bool AcceptFileDrops_Boolean = false;
    bool RowsDraggable_Boolean = false;
    bool HeadingsSort_Boolean = true;
    bool Restoring_Boolean = false;              // re-expanding moved folders: no ExpandRow
    int ChangeQuiet_Integer = 0;                 // > 0: selection churn raises no Change
    int SortedColumn_Integer = -1;
    Qt::SortOrder SortOrder_Value = Qt::AscendingOrder;

    ListBoxColumns Column_Widths{this};

    ListBoxRows Visible_Rows{this};
};
