#pragma once

#include "dialogs/Parameter_Sheet.h"

// The sheet of the guest directory commands (Directory Exists, Create, List and Delete
// Directory in Guest): one guest path (required). Its answer is the path, quoted when needed;
// nothing looks at it on this side, so a guest's own form of path (C:\..., \\server\share)
// reaches the tool as typed.
class GuestPath_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static GuestPath_Window *Instance();

    // The path as typed; it is trimmed here as well.
    static QString Problem(const QString &path);
    static QString ParameterText(const QString &path);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;

private:
    friend class Parameter_Sheet;
    GuestPath_Window() : Parameter_Sheet(88) {}
};
