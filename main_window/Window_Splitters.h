#pragma once

class QWidget;
class RectangleControl;
struct SplitterArrangement;

// The main window's three splitters: the bar between the catalogue and its help text
// (CommandY_Rectangle), the bar between the catalogue and the inventory (X_Rectangle) and the
// bar above the log (Y_Rectangle). A drag moves its bar and resizes the controls beside it as
// the splitter rules allow.
class Window_Splitters
{
public:
    // The window's content area and the seven controls it lays out, all the window's.
    struct Controls {
        QWidget *Window = nullptr;
        QWidget *Content = nullptr;
        QWidget *Command_Listbox = nullptr;
        RectangleControl *CommandY_Rectangle = nullptr;
        QWidget *Command_TextArea = nullptr;
        RectangleControl *X_Rectangle = nullptr;
        QWidget *VM_Listbox = nullptr;
        RectangleControl *Y_Rectangle = nullptr;
        QWidget *Log_Listbox = nullptr;
    };

    explicit Window_Splitters(const Controls &controls);

    void Y_Rectangle_Open();
    bool Y_Rectangle_MouseDown(int x, int y);
    void Y_Rectangle_MouseDrag(int x, int y);
    void X_Rectangle_Open();
    bool X_Rectangle_MouseDown(int x, int y);
    void X_Rectangle_MouseDrag(int x, int y);
    void CommandY_Rectangle_Open();
    bool CommandY_Rectangle_MouseDown(int x, int y);
    void CommandY_Rectangle_MouseDrag(int x, int y);

    // Where a drag started, along the bar's axis.
    int DragStart() const { return Drag_Integer; }

private:
    SplitterArrangement CurrentArrangement() const;
    void ApplyArrangement(const SplitterArrangement &arrangement);

    QWidget *Window;
    QWidget *Content;
    QWidget *Command_Listbox;
    RectangleControl *CommandY_Rectangle;
    QWidget *Command_TextArea;
    RectangleControl *X_Rectangle;
    QWidget *VM_Listbox;
    RectangleControl *Y_Rectangle;
    QWidget *Log_Listbox;
    int Drag_Integer = 0;
};
