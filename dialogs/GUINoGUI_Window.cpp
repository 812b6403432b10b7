#include "dialogs/GUINoGUI_Window.h"

#include <QRadioButton>

GUINoGUI_Window *GUINoGUI_Window::Instance()
{
    return Single<GUINoGUI_Window>();
}

QString GUINoGUI_Window::ParameterText(int selected)
{
    if (selected == 0)
        return {};
    return selected == 1 ? QStringLiteral("gui") : QStringLiteral("nogui");
}

void GUINoGUI_Window::_CreateControls0()
{
    AddButtonRow();
    AddRadioButton(QStringLiteral("No Parameter"), 14, true);
    AddRadioButton(QStringLiteral("GUI"), 46, false);
    AddRadioButton(QStringLiteral("No GUI"), 78, false);
}

QString GUINoGUI_Window::Answer()
{
    // The last button is the one selected when the first two are not.
    const int selected = My_RadioButton.at(0)->isChecked() ? 0 : My_RadioButton.at(1)->isChecked() ? 1 : 2;
    return ParameterText(selected);
}
