#include "log/Log_Viewer.h"

#include "main_window/Brastonwick_Window.h"
#include "platform/ListBox.h"

Log_Viewer::Log_Viewer(Brastonwick_Window *window) : QObject(window), My_Window(window) {}

void Log_Viewer::Open()
{
    My_Window->Log_Listbox->SetColumnCount(7);
}

bool Log_Viewer::CellTextPaint(QPainter *, int, int, const QRect &, CellTextStyle &) { return false; }
bool Log_Viewer::CellBackgroundPaint(QPainter *, int, int, const QRect &) { return false; }
void Log_Viewer::DoubleClick() { View(true); }

bool Log_Viewer::KeyDown(const QString &key)
{
    if (key == QStringLiteral("\r") && My_Window->Log_Listbox->SelCount() == 1) {
        View(true);
        return true;
    }
    return false;
}

void Log_Viewer::Change() {}
void Log_Viewer::View(bool) {}
void Log_Viewer::Delete() {}

int Log_Viewer::LogListIndex(int id) const
{
    const ListBox *list = My_Window->Log_Listbox;
    const auto holds = [list, id](int row) {
        const QVariant tag = list->CellTag(row, 0);
        return tag.isValid() && tag.toInt() == id;
    };
    const int selected = list->ListIndex();
    if (selected >= 0 && holds(selected))
        return selected;
    for (int row = list->ListCount() - 1; row >= 0; --row)
        if (holds(row))
            return row;
    return -1;
}
