#pragma once

#include <QList>

class QTreeWidget;
class QTreeWidgetItem;

// A list's visible rows (top-level rows and the children of expanded rows), top down, by index:
// built when first asked after a change to the rows or their expansion, and kept as rows are
// appended at the end or a top-level row without visible children is removed. Every row is a
// ListBoxItem, which knows its place here.
class ListBoxRows
{
public:
    explicit ListBoxRows(const QTreeWidget *tree) : Tree(tree) {}

    int Count() const;
    QTreeWidgetItem *Item(int row) const;
    int RowOf(const QTreeWidgetItem *item) const;       // -1 when it is no visible row

    void Invalidate() { Current = false; }
    bool IsCurrent() const { return Current; }
    // For a change the caller knows leaves the map as it is (or as it makes it next).
    void SetCurrent(bool current) { Current = current; }
    // A new last visible row; answers its index.
    int Append(QTreeWidgetItem *item);
    // The row at that index was a top-level row without visible children and is gone.
    void Removed(int row);

private:
    void Build() const;
    static void Number(QTreeWidgetItem *item, qsizetype row);

    const QTreeWidget *Tree;
    mutable QList<QTreeWidgetItem *> Rows;
    mutable bool Current = false;
};
