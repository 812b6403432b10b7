#include "dialogs/Path_Window.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"

#include <QLineEdit>
#include <QPushButton>

Path_Window *Path_Window::Instance()
{
    return Single<Path_Window>();
}

QString Path_Window::ParameterText(const QString &nativeFolder)
{
    return HostPath::WithSeparator(nativeFolder);
}

Path_Window::Path_Window(Mode mode) : HostPath_Sheet(88), My_Mode(mode) {}

QString Path_Window::Caption() const
{
    return My_Mode == Mode::Folder ? QStringLiteral("Path") : QStringLiteral("File");
}

void Path_Window::_CreateControls0()
{
    AddButtonRow();
    AddBrowseButton(Caption(), 15);
    AddTextField(My_Mode == Mode::Folder ? 14 : 13, LongLimit);
    // The open default of the field.
    My_TextField.at(0)->setText(App()->DocumentsHomePath_String);
}

QString Path_Window::Check()
{
    const QString text = My_TextField.at(0)->text();
    if (text.isEmpty())
        return ProvideMessage({Caption()});
    if (My_Mode == Mode::Folder)
        return IsHostFolder(text) ? QString() : InvalidPathMessage(text);
    return IsHostFile(text) ? QString() : InvalidFileMessage(text);
}

QString Path_Window::Answer()
{
    return AnswerFor(ResolveBack(My_TextField.at(0)));
}

void Path_Window::Browse(int index)
{
    if (index == 2)
        BrowseHost(My_TextField.at(0), My_Mode == Mode::Folder, App()->DocumentsHomePath_String);
}
