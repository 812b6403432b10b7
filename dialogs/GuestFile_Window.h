#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of the guest file commands: a guest file (My_TextField 0, required) and, for Rename
// File in Guest only, its new name (My_Label 1 and My_TextField 1, disabled as made; the caller
// enables both for the rename and disables them right after the sheet hides). A disabled New
// File keeps its text but is neither trimmed nor read.
//
// The answer is the file, quoted when needed, and in rename mode the unit separator and the new
// name, quoted when needed. Guest paths are never looked at on this side.
class GuestFile_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static GuestFile_Window *Instance();

    // The values as typed, and whether the New File field is on; texts are trimmed here as well.
    static QString Problem(const QString &file, const QString &newFile, bool renaming);
    static QString ParameterText(const QString &file, const QString &newFile, bool renaming);

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    GuestFile_Window() : Parameter_Sheet(121) {}

    bool Renaming() const;
};
