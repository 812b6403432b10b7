#include "inventory/LoginPassword_Window.h"

#include "platform/Separators.h"

#include <QLineEdit>

LoginPassword_Window *LoginPassword_Window::Instance()
{
    return Single<LoginPassword_Window>();
}

QString LoginPassword_Window::GuestLoginOption(const QString &login, const QString &password)
{
    QString option = QStringLiteral("-gu ") + Quoted(login);
    if (!password.isEmpty())
        option += Separators::Unit + QStringLiteral("-gp ") + QuotedPassword(password);
    return option;
}

void LoginPassword_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("Guest Login"), 15);
    AddLabel(QStringLiteral("Password"), 49);
    AddTextField(14, ShortLimit);
    AddTextField(48, ShortLimit, true);
}

QString LoginPassword_Window::Check()
{
    if (My_TextField.at(0)->text().isEmpty())
        return ProvideMessage({QStringLiteral("Guest Login")});
    return {};
}

QString LoginPassword_Window::Answer()
{
    return GuestLoginOption(My_TextField.at(0)->text(), My_TextField.at(1)->text());
}
