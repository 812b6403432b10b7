#include "dialogs/NoParameters_Window.h"

NoParameters_Window *NoParameters_Window::Instance()
{
    return Single<NoParameters_Window>();
}

void NoParameters_Window::_CreateControls0()
{
    AddButtonRow();
}
