#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Write Variable and Read Variable: the kind of variable (My_RadioButton 0 "Guest
// Var", 1 "Runtime Config", 2 "Guest Env"), its name (My_TextField 0) and, for Write Variable,
// the value to write (My_Label 1 and My_TextField 1, which the caller enables for that command
// only). The sheet asks for and hands back the value only while its field is enabled.
class Variable_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Variable_Window *Instance();

    // The parameter text for the radio button of a type (0 "guestvar", 1 "runtimeconfig",
    // 2 "guestenv"): the type word, the quoted name and, when written, the quoted value, joined by
    // the unit separator.
    static QString ParameterText(int type, const QString &name, bool withValue, const QString &value);

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Variable_Window() : Parameter_Sheet(217) {}

    static QString TypeWord(int type);
    bool ValueOn() const;
    int SelectedType() const;
};
