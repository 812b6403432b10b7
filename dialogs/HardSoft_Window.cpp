#include "dialogs/HardSoft_Window.h"

#include <QRadioButton>

HardSoft_Window *HardSoft_Window::Instance()
{
    return Single<HardSoft_Window>();
}

QString HardSoft_Window::ParameterText(int selected)
{
    if (selected == 0)
        return {};
    return selected == 1 ? QStringLiteral("hard") : QStringLiteral("soft");
}

void HardSoft_Window::_CreateControls0()
{
    AddButtonRow();
    AddRadioButton(QStringLiteral("No Parameter"), 14, true);
    AddRadioButton(QStringLiteral("Hard"), 46, false);
    AddRadioButton(QStringLiteral("Soft"), 78, false);
}

QString HardSoft_Window::Answer()
{
    // The last button is the one selected when the first two are not.
    const int selected = My_RadioButton.at(0)->isChecked() ? 0 : My_RadioButton.at(1)->isChecked() ? 1 : 2;
    return ParameterText(selected);
}
