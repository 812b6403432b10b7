#include "dialogs/Register_Window.h"

#include "app/Brastonwick_Application.h"
#include "platform/CommandLine.h"
#include "platform/Separators.h"

#include <QLineEdit>

Register_Window *Register_Window::Instance()
{
    return Single<Register_Window>();
}

QString Register_Window::ParameterText(const QString &hostConnection, const QString &file)
{
    return hostConnection + Separators::Record + CommandLine::Quote(file, false);
}

void Register_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("File"), 15);
    AddTextField(14, LongLimit);
}

QString Register_Window::Check()
{
    if (My_TextField.at(0)->text().isEmpty())
        return ProvideMessage({QStringLiteral("File")});
    return {};
}

QString Register_Window::Answer()
{
    return ParameterText(App()->Parameters_String, My_TextField.at(0)->text());
}
