#include "main_window/Window_Splitters.h"

#include "main_window/SplitterRules.h"
#include "platform/RectangleControl.h"

#include <QWidget>

Window_Splitters::Window_Splitters(const Controls &controls)
    : Window(controls.Window),
      Content(controls.Content),
      Command_Listbox(controls.Command_Listbox),
      CommandY_Rectangle(controls.CommandY_Rectangle),
      Command_TextArea(controls.Command_TextArea),
      X_Rectangle(controls.X_Rectangle),
      VM_Listbox(controls.VM_Listbox),
      Y_Rectangle(controls.Y_Rectangle),
      Log_Listbox(controls.Log_Listbox)
{
}

void Window_Splitters::Y_Rectangle_Open()
{
    Y_Rectangle->SetFillColor(Window->palette().color(QPalette::Window));
    Y_Rectangle->setCursor(Qt::SplitVCursor);
}

bool Window_Splitters::Y_Rectangle_MouseDown(int, int y)
{
    Drag_Integer = y;
    return true;
}

void Window_Splitters::Y_Rectangle_MouseDrag(int, int y)
{
    SplitterArrangement arrangement = CurrentArrangement();
    if (SplitterRules::DragY(arrangement, y, Drag_Integer, Content->height()))
        ApplyArrangement(arrangement);
}

void Window_Splitters::X_Rectangle_Open()
{
    X_Rectangle->SetFillColor(Window->palette().color(QPalette::Window));
    X_Rectangle->setCursor(Qt::SplitHCursor);
}

bool Window_Splitters::X_Rectangle_MouseDown(int x, int)
{
    Drag_Integer = x;
    return true;
}

void Window_Splitters::X_Rectangle_MouseDrag(int x, int)
{
    SplitterArrangement arrangement = CurrentArrangement();
    if (SplitterRules::DragX(arrangement, x, Drag_Integer, Content->width()))
        ApplyArrangement(arrangement);
}

void Window_Splitters::CommandY_Rectangle_Open()
{
    CommandY_Rectangle->SetFillColor(Window->palette().color(QPalette::Window));
    CommandY_Rectangle->setCursor(Qt::SplitVCursor);
}

bool Window_Splitters::CommandY_Rectangle_MouseDown(int, int y)
{
    Drag_Integer = y;
    return true;
}

void Window_Splitters::CommandY_Rectangle_MouseDrag(int, int y)
{
    SplitterArrangement arrangement = CurrentArrangement();
    if (SplitterRules::DragCommandY(arrangement, y, Drag_Integer, Content->height()))
        ApplyArrangement(arrangement);
}

namespace {
SplitterBox BoxOf(const QWidget *control)
{
    const QRect g = control->geometry();
    return {g.x(), g.y(), g.width(), g.height()};
}

void Place(QWidget *control, const SplitterBox &box)
{
    const QRect g(box.Left, box.Top, box.Width, box.Height);
    if (control->geometry() != g)
        control->setGeometry(g);
}
} // namespace

SplitterArrangement Window_Splitters::CurrentArrangement() const
{
    SplitterArrangement a;
    a.Command_Listbox = BoxOf(Command_Listbox);
    a.CommandY_Rectangle = BoxOf(CommandY_Rectangle);
    a.Command_TextArea = BoxOf(Command_TextArea);
    a.X_Rectangle = BoxOf(X_Rectangle);
    a.VM_Listbox = BoxOf(VM_Listbox);
    a.Y_Rectangle = BoxOf(Y_Rectangle);
    a.Log_Listbox = BoxOf(Log_Listbox);
    return a;
}

void Window_Splitters::ApplyArrangement(const SplitterArrangement &a)
{
    Place(Command_Listbox, a.Command_Listbox);
    Place(CommandY_Rectangle, a.CommandY_Rectangle);
    Place(Command_TextArea, a.Command_TextArea);
    Place(X_Rectangle, a.X_Rectangle);
    Place(VM_Listbox, a.VM_Listbox);
    Place(Y_Rectangle, a.Y_Rectangle);
    Place(Log_Listbox, a.Log_Listbox);
}
