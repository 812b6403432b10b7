#include "dialogs/Variable_Window.h"

#include "platform/CommandLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

Variable_Window *Variable_Window::Instance()
{
    return Single<Variable_Window>();
}

QString Variable_Window::TypeWord(int type)
{
    switch (type) {
    case 1:
        return QStringLiteral("runtimeconfig");
    case 2:
        return QStringLiteral("guestenv");
    default:
        return QStringLiteral("guestvar");
    }
}

QString Variable_Window::ParameterText(int type, const QString &name, bool withValue, const QString &value)
{
    QStringList fragments{TypeWord(type), CommandLine::Quote(name, false)};
    if (withValue)
        fragments << CommandLine::Quote(value, false);
    return JoinFragments(fragments);
}

void Variable_Window::_CreateControls0()
{
    AddButtonRow();
    AddRadioButton(QStringLiteral("Guest Var"), 14, true);
    AddRadioButton(QStringLiteral("Runtime Config"), 46, false);
    AddRadioButton(QStringLiteral("Guest Env"), 78, false);
    AddLabel(QStringLiteral("Name"), 111);
    AddLabel(QStringLiteral("Value"), 145)->setEnabled(false);
    AddTextField(110, ShortLimit);
    AddTextField(144, LongLimit)->setEnabled(false);
}

bool Variable_Window::ValueOn() const
{
    return IsOn(My_TextField.at(1));
}

int Variable_Window::SelectedType() const
{
    for (int i = 0; i < My_RadioButton.size(); ++i)
        if (My_RadioButton.at(i)->isChecked())
            return i;
    return 0;
}

void Variable_Window::Trim()
{
    TrimBack(My_TextField.at(0));
    if (ValueOn())
        TrimBack(My_TextField.at(1));
}

QString Variable_Window::Check()
{
    const bool nameMissing = My_TextField.at(0)->text().isEmpty();
    if (!ValueOn())
        return nameMissing ? ProvideMessage({QStringLiteral("Name")}) : QString();
    if (nameMissing || My_TextField.at(1)->text().isEmpty())
        return ProvideMessage({QStringLiteral("Name"), QStringLiteral("Value")});
    return {};
}

QString Variable_Window::Answer()
{
    return ParameterText(SelectedType(), My_TextField.at(0)->text(), ValueOn(), My_TextField.at(1)->text());
}
