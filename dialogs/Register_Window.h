#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of Register, shown after the remote host sheet: the virtual machine file to register,
// taken as typed (a local path or a datastore path such as "[storage1] vm/vm.vmx"; it is never
// looked up on this computer). Its answer extends what the remote host sheet left in the
// parameter text (the host options, empty for the local host) by the record separator and the
// quoted file. My_TextField is the file.
class Register_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Register_Window *Instance();

    // The host options, the record separator and the quoted file.
    static QString ParameterText(const QString &hostConnection, const QString &file);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Register_Window() : Parameter_Sheet(88) {}
};
