#pragma once

#include <QHash>
#include <QSet>
#include <functional>

class QEvent;
class QTreeView;

// The width a list's columns share: columns whose width was set keep it, the others share what
// those leave of the list's width in equal parts (the last of them taking what the parts leave
// over), whenever the list's width changes, until the user resizes a column: from then on every
// column keeps the width it has.
class ListBoxColumns
{
public:
    explicit ListBoxColumns(QTreeView *list) : List(list) {}

    void SetWidth(int column, int width);
    void Forget(int column);                     // a column that is gone
    // A sharing column that is never narrower than the width given; the other sharing columns
    // divide what it leaves.
    void SetLeast(int column, int width);
    void Share();
    // Sizing done by the list itself (not the user's), shared afterwards by the caller.
    void WhileSizing(const std::function<void()> &sizing);
    // What the heading row sees: a mouse button down on it, and the sections resized.
    void HeadingEvent(const QEvent *event);
    void SectionResized();

private:
    QTreeView *List;
    QSet<int> WidthSet_Columns;                  // columns whose width was set
    QHash<int, int> Least_Widths;                // the least width of a sharing column
    bool Sharing_Boolean = false;                // the list itself is sizing the columns
    bool HeadingPressed_Boolean = false;         // a mouse button is down on the heading row
    bool UserSized_Boolean = false;              // the user has resized a column
};
