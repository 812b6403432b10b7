#pragma once

#include "dialogs/Parameter_Sheet.h"

// The guest login dialog: a login and, optionally, a password of a virtual machine's guest
// operating system. Its answer is the guest login option: "-gu " and the login quoted when
// needed, and, when a password was given, the unit separator, "-gp " and the password quoted.
// My_TextField 0 is the login, 1 the password (masked).
class LoginPassword_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static LoginPassword_Window *Instance();

    // The guest login option of a login and a password (an empty password adds nothing).
    static QString GuestLoginOption(const QString &login, const QString &password);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    LoginPassword_Window() : Parameter_Sheet(122) {}
};
