#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Stop, Reset and Suspend, which share its choice for the run: three radio
// buttons, "No Parameter" (selected as made), "Hard" and "Soft". Its answer is the mode word of
// the one selected: nothing, "hard" or "soft".
class HardSoft_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static HardSoft_Window *Instance();

    // The parameter text of the selected radio button: 0 the empty text, 1 "hard", any other
    // "soft".
    static QString ParameterText(int selected);

protected:
    void _CreateControls0() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    HardSoft_Window() : Parameter_Sheet(150) {}
};
