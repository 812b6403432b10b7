#pragma once

class ListBox;
class QWidget;
class Sheet;

// How the main window shows the sheets of the builder and the inventory: it captions the
// sheet's default button after what is asked for, shows the sheet window-modal over the window
// and returns once the sheet has hidden.
class Window_SheetPresenter
{
public:
    // The window the sheets belong to, and the catalogue list whose selected command is built.
    Window_SheetPresenter(QWidget *window, const ListBox *catalogue);

    // Captions the sheet's default button ("Build" when the selected catalogue row is what is
    // asked for, else what is asked for) and shows the sheet window-modal over the window.
    void ShowWindow(Sheet *dialog);

private:
    QWidget *Window;
    const ListBox *Catalogue;
};
