#pragma once

// A control's position and size in the main window's content area.
struct SplitterBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const SplitterBox &) const = default;
};

// The seven controls that the three splitters size.
struct SplitterArrangement {
    SplitterBox Command_Listbox;
    SplitterBox CommandY_Rectangle;
    SplitterBox Command_TextArea;
    SplitterBox X_Rectangle;
    SplitterBox VM_Listbox;
    SplitterBox Y_Rectangle;
    SplitterBox Log_Listbox;
    bool operator==(const SplitterArrangement &) const = default;
};

// One drag step of a splitter. p is the pointer's coordinate inside the splitter along its axis
// of movement, mouseDown the coordinate at the mouse press; the step is their distance, up (or
// left) when p is smaller. A step whose guard fails moves nothing. Each returns whether the
// arrangement changed.
class SplitterRules
{
public:
    // The splitter between the upper area and the log list.
    static bool DragY(SplitterArrangement &a, int p, int mouseDown, int windowHeight);
    // The splitter between the catalogue column and the inventory.
    static bool DragX(SplitterArrangement &a, int p, int mouseDown, int windowWidth);
    // The splitter between the catalogue list and its help text.
    static bool DragCommandY(SplitterArrangement &a, int p, int mouseDown, int windowHeight);

    // The arrangement of an 800 x 600 content area as the form makes it.
    static SplitterArrangement Designed();
};
