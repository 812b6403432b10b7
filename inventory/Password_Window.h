#pragma once

#include "dialogs/Parameter_Sheet.h"

// The encryption password dialog of an encrypted virtual machine. Its answer is the encryption
// option, "-vp " and the password quoted, or the empty text for an empty password (the machine
// has none). My_TextField 0 is the password (masked).
class Password_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Password_Window *Instance();

    // The encryption option of a password (empty for an empty password).
    static QString EncryptionOption(const QString &password);

protected:
    void _CreateControls0() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    Password_Window() : Parameter_Sheet(88) {}
};
