#include "platform/ListBoxColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

void ListBoxColumns::SetWidth(int column, int width)
{
    QHeaderView *heading = List->header();
    if (width < heading->minimumSectionSize())
        heading->setMinimumSectionSize(std::max(0, width));
    WidthSet_Columns.insert(column);
    WhileSizing([this, column, width] { List->setColumnWidth(column, width); });
    Share();
}

void ListBoxColumns::Forget(int column) { WidthSet_Columns.remove(column); }

void ListBoxColumns::SetLeast(int column, int width)
{
    Least_Widths.insert(column, width);
    Share();
}

// The columns without a set width share the rest of the viewport's width (the heading row's),
// the last of them taking what the equal parts leave over; one with a least width takes that
// when its part would be smaller.
void ListBoxColumns::Share()
{
    if (UserSized_Boolean || Sharing_Boolean)
        return;
    QHeaderView *heading = List->header();
    QList<int> shared;
    // A hidden list lays out its viewport only once shown: until then its inside (the list
    // without its frame) stands for it.
    int rest = List->isVisible() ? List->viewport()->width() : List->contentsRect().width();
    for (int column = 0; column < heading->count(); ++column) {
        if (heading->isSectionHidden(column))
            continue;
        if (WidthSet_Columns.contains(column))
            rest -= heading->sectionSize(column);
        else
            shared.append(column);
    }
    if (shared.isEmpty())
        return;
    rest = std::max(0, rest);
    QHash<int, int> least;
    for (bool again = true; again && shared.size() > 1;) {
        again = false;
        const int equal = rest / int(shared.size());
        for (qsizetype i = 0; i < shared.size(); ++i) {
            const int width = Least_Widths.value(shared.at(i), 0);
            if (width > equal) {
                least.insert(shared.at(i), width);
                rest = std::max(0, rest - width);
                shared.removeAt(i);
                again = true;
                break;
            }
        }
    }
    const int part = rest / int(shared.size());
    WhileSizing([&] {
        for (auto it = least.cbegin(); it != least.cend(); ++it)
            heading->resizeSection(it.key(), it.value());
        for (qsizetype i = 0; i < shared.size(); ++i)
            heading->resizeSection(shared.at(i),
                                   i + 1 < shared.size() ? part : rest - part * int(shared.size() - 1));
    });
}

void ListBoxColumns::WhileSizing(const std::function<void()> &sizing)
{
    Sharing_Boolean = true;
    sizing();
    Sharing_Boolean = false;
}

void ListBoxColumns::HeadingEvent(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        HeadingPressed_Boolean = true;
        break;
    case QEvent::MouseButtonRelease:
        HeadingPressed_Boolean = false;
        break;
    default:
        break;
    }
}

void ListBoxColumns::SectionResized()
{
    if (!Sharing_Boolean && HeadingPressed_Boolean)
        UserSized_Boolean = true;
}
