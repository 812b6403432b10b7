#pragma once

#include <QStringList>

class ListBox;

// Drops files onto a list as a user drags them from the file manager.
namespace FileDrop {
// Sends the drag's entry and the drop of the files' URLs to the middle of the list's viewport,
// then lets the list raise its drop (it does so once the drop event is over).
void Onto(ListBox *list, const QStringList &paths);
} // namespace FileDrop
