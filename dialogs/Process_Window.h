#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Kill Process in Guest: the ID of the guest process (required). Its answer is the
// ID as one word: a number goes out as typed, an ID with blanks or shell characters in double
// quotes, so that the command line never holds more than the one argument.
class Process_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Process_Window *Instance();

    // The ID as typed; it is trimmed here as well.
    static QString Problem(const QString &id);
    static QString ParameterText(const QString &id);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Process_Window() : Parameter_Sheet(88) {}
};
