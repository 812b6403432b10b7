#include "dialogs/Program_Window.h"

#include <QCheckBox>
#include <QLineEdit>

Program_Window *Program_Window::Instance()
{
    return Single<Program_Window>();
}

QStringList Program_Window::RunOptions(bool noWait, bool activeWindow, bool interactive)
{
    QStringList options;
    if (noWait)
        options << QStringLiteral("-nowait");
    if (activeWindow)
        options << QStringLiteral("-activewindow");
    if (interactive)
        options << QStringLiteral("-interactive");
    return options;
}

QString Program_Window::Problem(const QString &program)
{
    if (program.trimmed().isEmpty())
        return ProvideMessage({QStringLiteral("Program")});
    return {};
}

QString Program_Window::ParameterText(bool noWait, bool activeWindow, bool interactive, const QString &program,
                                      const QString &arguments)
{
    QStringList fragments = RunOptions(noWait, activeWindow, interactive);
    fragments << Quoted(program.trimmed());
    if (const QString trimmed = arguments.trimmed(); !trimmed.isEmpty())
        fragments << Quoted(trimmed);
    return JoinFragments(fragments);
}

void Program_Window::_CreateControls0()
{
    AddButtonRow();
    AddCheckBox(QStringLiteral("No Wait"), 14, true);
    AddCheckBox(QStringLiteral("Active Window"), 46, true);
    AddCheckBox(QStringLiteral("Interactive"), 78, true);
    AddLabel(QStringLiteral("Program"), 111);
    AddTextField(110, LongLimit);
    AddLabel(QStringLiteral("Arguments"), 145);
    AddTextField(144, LongLimit);
}

QString Program_Window::Check()
{
    return Problem(My_TextField.at(0)->text());
}

QString Program_Window::Answer()
{
    return ParameterText(My_CheckBox.at(0)->isChecked(), My_CheckBox.at(1)->isChecked(),
                         My_CheckBox.at(2)->isChecked(), My_TextField.at(0)->text(), My_TextField.at(1)->text());
}
