#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of List Snapshots: one check box, "Show Tree" (checked as made). Its answer is
// "showtree" while the box is checked, else nothing.
class ShowTree_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static ShowTree_Window *Instance();

    static QString ParameterText(bool showTree);

protected:
    void _CreateControls0() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    ShowTree_Window() : Parameter_Sheet(86) {}
};
