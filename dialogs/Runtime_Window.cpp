#include "dialogs/Runtime_Window.h"

#include <QCheckBox>

Runtime_Window *Runtime_Window::Instance()
{
    return Single<Runtime_Window>();
}

void Runtime_Window::_CreateControls0()
{
    AddButtonRow();
    AddCheckBox(QStringLiteral("Runtime"), 14, false);
}

QString Runtime_Window::Answer()
{
    return My_CheckBox.at(0)->isChecked() ? QStringLiteral("runtime") : QString();
}
