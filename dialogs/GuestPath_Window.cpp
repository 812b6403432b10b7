#include "dialogs/GuestPath_Window.h"

#include <QLineEdit>

GuestPath_Window *GuestPath_Window::Instance()
{
    return Single<GuestPath_Window>();
}

QString GuestPath_Window::Problem(const QString &path)
{
    if (path.trimmed().isEmpty())
        return ProvideMessage({QStringLiteral("Path")});
    return {};
}

QString GuestPath_Window::ParameterText(const QString &path)
{
    return Quoted(path.trimmed());
}

void GuestPath_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("Path"), 15);
    AddTextField(14, LongLimit);
}

QString GuestPath_Window::Check()
{
    return Problem(My_TextField.at(0)->text());
}

QString GuestPath_Window::Answer()
{
    return ParameterText(My_TextField.at(0)->text());
}
