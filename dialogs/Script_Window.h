#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Run Script in Guest: the run options "No Wait", "Active Window" and
// "Interactive" (My_CheckBox 0 to 2, unchecked as made), the interpreter (My_TextField, required)
// and the script (My_TextArea, required). Return in the script area starts a new line; elsewhere
// it is the default button. Tab moves on from the area.
//
// The answer is the run options as the program sheet gives them, the interpreter quoted when
// needed, and the whole script as one quoted word: its line breaks, tabs and blanks reach the
// interpreter as they stand, and no line of it ever becomes a command of its own.
class Script_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Script_Window *Instance();

    // The script as the sheet hands it on: line ends made line feeds, control characters other
    // than line feeds and tabs dropped, white space around it trimmed.
    static QString ScriptText(const QString &script);

    // The values as typed; the texts are trimmed (the script made ScriptText) here as well.
    static QString Problem(const QString &interpreter, const QString &script);
    static QString ParameterText(bool noWait, bool activeWindow, bool interactive, const QString &interpreter,
                                 const QString &script);

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Script_Window() : Parameter_Sheet(400) {}
};
