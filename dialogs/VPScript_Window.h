#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of VProbe Load: the VProbes script, typed or pasted into My_TextArea, of any length.
// The script reaches the command line as one argument with its line breaks.
class VPScript_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static VPScript_Window *Instance();

    // The script as the sheet takes it: line breaks as line feeds, no control characters other
    // than line feeds and tabs (the separators of the command text among them), trimmed.
    static QString ScriptText(const QString &typed);

    // The parameter text: the script quoted as one argument.
    static QString ParameterText(const QString &script);

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    VPScript_Window() : Parameter_Sheet(400) {}
};
