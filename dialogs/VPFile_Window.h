#pragma once

#include "dialogs/Path_Window.h"

// The sheet of VProbe Load File: the capture folder sheet asking for an existing file on this
// computer, the VProbes script file. My_PushButton 2 "File" browses for it; My_TextField starts at
// the documents folder, which the sheet refuses until a file is typed or chosen.
class VPFile_Window : public Path_Window
{
    Q_OBJECT

public:
    static VPFile_Window *Instance();

    // The parameter text: the file's native path, quoted.
    static QString ParameterText(const QString &nativeFile);

protected:
    QString AnswerFor(const QString &native) const override { return ParameterText(native); }

private:
    friend class Parameter_Sheet;
    VPFile_Window() : Path_Window(Mode::File) {}
};
