#include "dialogs/GuestFile_Window.h"

#include <QLabel>
#include <QLineEdit>

GuestFile_Window *GuestFile_Window::Instance()
{
    return Single<GuestFile_Window>();
}

QString GuestFile_Window::Problem(const QString &file, const QString &newFile, bool renaming)
{
    if (!renaming)
        return file.trimmed().isEmpty() ? ProvideMessage({QStringLiteral("File")}) : QString();
    if (file.trimmed().isEmpty() || newFile.trimmed().isEmpty())
        return ProvideMessage({QStringLiteral("File"), QStringLiteral("New File")});
    return {};
}

QString GuestFile_Window::ParameterText(const QString &file, const QString &newFile, bool renaming)
{
    QStringList fragments{Quoted(file.trimmed())};
    if (renaming)
        fragments << Quoted(newFile.trimmed());
    return JoinFragments(fragments);
}

void GuestFile_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("File"), 15);
    AddTextField(14, LongLimit);
    AddLabel(QStringLiteral("New File"), 48)->setEnabled(false);
    AddTextField(48, LongLimit)->setEnabled(false);
}

bool GuestFile_Window::Renaming() const
{
    return IsOn(My_TextField.at(1));
}

void GuestFile_Window::Trim()
{
    TrimBack(My_TextField.at(0));
    if (Renaming())
        TrimBack(My_TextField.at(1));
}

QString GuestFile_Window::Check()
{
    return Problem(My_TextField.at(0)->text(), My_TextField.at(1)->text(), Renaming());
}

QString GuestFile_Window::Answer()
{
    return ParameterText(My_TextField.at(0)->text(), My_TextField.at(1)->text(), Renaming());
}
