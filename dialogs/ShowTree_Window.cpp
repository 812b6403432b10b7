#include "dialogs/ShowTree_Window.h"

#include <QCheckBox>

ShowTree_Window *ShowTree_Window::Instance()
{
    return Single<ShowTree_Window>();
}

QString ShowTree_Window::ParameterText(bool showTree)
{
    return showTree ? QStringLiteral("showtree") : QString();
}

void ShowTree_Window::_CreateControls0()
{
    AddButtonRow();
    AddCheckBox(QStringLiteral("Show Tree"), 14, true);
}

QString ShowTree_Window::Answer()
{
    return ParameterText(My_CheckBox.at(0)->isChecked());
}
