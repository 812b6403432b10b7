#include "dialogs/Process_Window.h"

#include <QLineEdit>

Process_Window *Process_Window::Instance()
{
    return Single<Process_Window>();
}

QString Process_Window::Problem(const QString &id)
{
    if (id.trimmed().isEmpty())
        return ProvideMessage({QStringLiteral("ID")});
    return {};
}

QString Process_Window::ParameterText(const QString &id)
{
    return Quoted(id.trimmed());
}

void Process_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("ID"), 15);
    AddTextField(14, ShortLimit);
}

QString Process_Window::Check()
{
    return Problem(My_TextField.at(0)->text());
}

QString Process_Window::Answer()
{
    return ParameterText(My_TextField.at(0)->text());
}
