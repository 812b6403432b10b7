#pragma once

#include "dialogs/Parameter_Sheet.h"

// The confirmation sheet of the commands without parameters: the default button confirms with
// the empty parameter text, Cancel cancels.
class NoParameters_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static NoParameters_Window *Instance();

protected:
    void _CreateControls0() override;
    QString Answer() override { return {}; }

private:
    friend class Parameter_Sheet;
    NoParameters_Window() : Parameter_Sheet(54) {}
};
