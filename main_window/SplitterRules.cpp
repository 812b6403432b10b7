#include "main_window/SplitterRules.h"

#include <cstdlib>

bool SplitterRules::DragY(SplitterArrangement &a, int p, int mouseDown, int windowHeight)
{
    const int d = std::abs(p - mouseDown);
    if (d == 0)
        return false;
    if (p < mouseDown) {
        // Up: the log list grows. The catalogue list gives the space while it keeps a point,
        // otherwise the help text area does.
        const bool listGives = a.Command_Listbox.Height - d > 0;
        if (!(a.CommandY_Rectangle.Height + 1 < a.Y_Rectangle.Top - d))
            return false;
        if (!listGives && !(a.Command_TextArea.Height - d > 0))
            return false;
        if (listGives) {
            a.Command_Listbox.Height -= d;
            a.CommandY_Rectangle.Top -= d;
            a.Command_TextArea.Top -= d;
        } else {
            a.Command_TextArea.Height -= d;
        }
        a.X_Rectangle.Height -= d;
        a.VM_Listbox.Height = a.X_Rectangle.Height;
        a.Y_Rectangle.Top -= d;
        a.Log_Listbox.Top -= d;
        a.Log_Listbox.Height += d;
        return true;
    }
    // Down: the upper area grows, the log list keeps at least a point.
    if (!(a.Y_Rectangle.Top + d < windowHeight - a.Y_Rectangle.Height))
        return false;
    a.Log_Listbox.Height -= d;
    a.Log_Listbox.Top += d;
    a.Y_Rectangle.Top += d;
    // The help text area takes the space while it is shorter than a quarter of the list.
    if (a.Command_TextArea.Height < a.Command_Listbox.Height / 4) {
        a.Command_TextArea.Height += d;
    } else {
        a.Command_TextArea.Top += d;
        a.CommandY_Rectangle.Top += d;
        a.Command_Listbox.Height += d;
    }
    a.X_Rectangle.Height += d;
    a.VM_Listbox.Height = a.X_Rectangle.Height;
    return true;
}

bool SplitterRules::DragX(SplitterArrangement &a, int p, int mouseDown, int windowWidth)
{
    const int d = std::abs(p - mouseDown);
    if (d == 0)
        return false;
    if (p < mouseDown) {
        // Left: the inventory grows, the catalogue column keeps at least a point.
        if (!(a.X_Rectangle.Left - d > 0))
            return false;
        a.Command_Listbox.Width -= d;
        a.CommandY_Rectangle.Width = a.Command_Listbox.Width;
        a.Command_TextArea.Width = a.Command_Listbox.Width;
        a.X_Rectangle.Left -= d;
        a.VM_Listbox.Left -= d;
        a.VM_Listbox.Width += d;
        return true;
    }
    // Right: the catalogue column grows, the inventory keeps at least a point.
    if (!(a.X_Rectangle.Left + d < windowWidth - a.X_Rectangle.Width))
        return false;
    a.VM_Listbox.Width -= d;
    a.VM_Listbox.Left += d;
    a.X_Rectangle.Left += d;
    a.Command_Listbox.Width += d;
    a.CommandY_Rectangle.Width = a.Command_Listbox.Width;
    a.Command_TextArea.Width = a.Command_Listbox.Width;
    return true;
}

bool SplitterRules::DragCommandY(SplitterArrangement &a, int p, int mouseDown, int windowHeight)
{
    const int d = std::abs(p - mouseDown);
    if (d == 0)
        return false;
    if (p < mouseDown) {
        // Up: the help text area grows, the catalogue list keeps at least a point.
        if (!(a.CommandY_Rectangle.Top - d > 0))
            return false;
        a.Command_Listbox.Height -= d;
        a.CommandY_Rectangle.Top -= d;
        a.Command_TextArea.Top -= d;
        a.Command_TextArea.Height += d;
        return true;
    }
    // Down: the catalogue list grows, the help text area keeps at least a point.
    if (!(a.CommandY_Rectangle.Top + d <
          windowHeight - a.Log_Listbox.Height - a.Y_Rectangle.Height - a.CommandY_Rectangle.Height))
        return false;
    a.Command_TextArea.Height -= d;
    a.Command_TextArea.Top += d;
    a.CommandY_Rectangle.Top += d;
    a.Command_Listbox.Height += d;
    return true;
}

SplitterArrangement SplitterRules::Designed()
{
    SplitterArrangement a;
    a.Command_Listbox = {0, 0, 265, 295};
    a.CommandY_Rectangle = {0, 295, 265, 4};
    a.Command_TextArea = {0, 299, 265, 98};
    a.X_Rectangle = {265, 0, 4, 397};
    a.VM_Listbox = {269, 0, 531, 397};
    a.Y_Rectangle = {0, 397, 800, 4};
    a.Log_Listbox = {0, 401, 800, 199};
    return a;
}
