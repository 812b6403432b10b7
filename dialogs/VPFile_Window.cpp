#include "dialogs/VPFile_Window.h"

#include "platform/CommandLine.h"

VPFile_Window *VPFile_Window::Instance()
{
    return Single<VPFile_Window>();
}

QString VPFile_Window::ParameterText(const QString &nativeFile)
{
    return CommandLine::Quote(nativeFile, false);
}
