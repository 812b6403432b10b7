#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Run Program in Guest: the run options "No Wait", "Active Window" and
// "Interactive" (My_CheckBox 0 to 2, checked as made), the program (My_TextField 0, required) and
// its arguments (My_TextField 1, optional).
//
// The answer is "-nowait", "-activewindow" and "-interactive" for the checked boxes in that
// order, the program quoted when needed and, when given, the whole argument text as one quoted
// word, joined by the unit separator.
class Program_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Program_Window *Instance();

    // The values as typed; texts are trimmed here as well.
    static QString Problem(const QString &program);
    static QString ParameterText(bool noWait, bool activeWindow, bool interactive, const QString &program,
                                 const QString &arguments);

    // The run option words of the checked boxes, in their fixed order (shared with the script sheet).
    static QStringList RunOptions(bool noWait, bool activeWindow, bool interactive);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Program_Window() : Parameter_Sheet(217) {}
};
