#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Start: three radio buttons, "No Parameter" (selected as made), "GUI" and
// "No GUI". Its answer is the mode word of the one selected: nothing, "gui" or "nogui".
class GUINoGUI_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static GUINoGUI_Window *Instance();

    // The parameter text of the selected radio button: 0 the empty text, 1 "gui", any other
    // "nogui".
    static QString ParameterText(int selected);

protected:
    void _CreateControls0() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    GUINoGUI_Window() : Parameter_Sheet(150) {}
};
