#include "inventory/Password_Window.h"

#include <QLineEdit>

Password_Window *Password_Window::Instance()
{
    return Single<Password_Window>();
}

QString Password_Window::EncryptionOption(const QString &password)
{
    return password.isEmpty() ? QString() : QStringLiteral("-vp ") + QuotedPassword(password);
}

void Password_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("Password"), 15);
    AddTextField(14, ShortLimit, true);
}

QString Password_Window::Answer()
{
    return EncryptionOption(My_TextField.at(0)->text());
}
