#pragma once

class Sheet;

// What shows a sheet: window-modal over the window that presents it, returning when the sheet
// hides, with the answer in the application's Action_Integer (0: the default button, else
// cancelled) and Parameters_String. The main window presents every sheet; the parts that ask
// for sheets depend on this alone.
class Sheet_Presenter
{
public:
    virtual ~Sheet_Presenter() = default;

    virtual void ShowWindow(Sheet *dialog) = 0;

protected:
    Sheet_Presenter() = default;
    Sheet_Presenter(const Sheet_Presenter &) = default;
    Sheet_Presenter &operator=(const Sheet_Presenter &) = default;
};
