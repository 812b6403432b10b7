#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Enable Shared Folders and Disable Shared Folders: one check box, "Runtime", whose
// state the two commands share for the run.
class Runtime_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Runtime_Window *Instance();

protected:
    void _CreateControls0() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Runtime_Window() : Parameter_Sheet(86) {}
};
