#include "platform/ListBoxRows.h"

#include "platform/ListBoxItem.h"

#include <QTreeWidget>

int ListBoxRows::Count() const
{
    Build();
    return int(Rows.size());
}

QTreeWidgetItem *ListBoxRows::Item(int row) const
{
    Build();
    return row >= 0 && row < Rows.size() ? Rows.at(row) : nullptr;
}

int ListBoxRows::RowOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    Build();
    const int row = static_cast<const ListBoxItem *>(item)->Visible_Row;
    return row >= 0 && row < Rows.size() && Rows.at(row) == item ? row : -1;
}

int ListBoxRows::Append(QTreeWidgetItem *item)
{
    Number(item, Rows.size());
    Rows.append(item);
    return int(Rows.size() - 1);
}

void ListBoxRows::Removed(int row)
{
    // Built anew meanwhile (by a handler of the selection's change) after the row went: current.
    if (Current)
        return;
    Rows.removeAt(row);
    for (qsizetype r = row; r < Rows.size(); ++r)
        Number(Rows.at(r), r);
    Current = true;
}

void ListBoxRows::Build() const
{
    if (Current)
        return;
    Rows.clear();
    const auto add = [this](const auto &self, const QTreeWidgetItem *parent) -> void {
        for (int i = 0; i < parent->childCount(); ++i) {
            QTreeWidgetItem *item = parent->child(i);
            Number(item, Rows.size());
            Rows.append(item);
            if (item->childCount() > 0 && item->isExpanded())
                self(self, item);
        }
    };
    add(add, Tree->invisibleRootItem());
    Current = true;
}

// A row no longer in the map finds another row (or none) at its old place.
void ListBoxRows::Number(QTreeWidgetItem *item, qsizetype row)
{
    static_cast<ListBoxItem *>(item)->Visible_Row = int(row);
}
