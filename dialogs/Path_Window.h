#pragma once

#include "dialogs/HostPath_Sheet.h"

// The sheet of Capture Screen: an existing folder on this computer that receives the pictures.
// My_PushButton 2 "Path" browses for it; My_TextField starts at the documents folder.
//
// VPFile_Window is the same sheet for an existing file; the mode holds everything in which the
// two differ.
class Path_Window : public HostPath_Sheet
{
    Q_OBJECT

public:
    static Path_Window *Instance();

    // The parameter text of Capture Screen: the native folder with its trailing separator, bare
    // (each picture's file name follows it, and the whole picture path is quoted then).
    static QString ParameterText(const QString &nativeFolder);

protected:
    enum class Mode { Folder, File };

    explicit Path_Window(Mode mode);

    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;
    void Browse(int index) override;

    // The text handed back for the checked native path of the field.
    virtual QString AnswerFor(const QString &native) const { return ParameterText(native); }

private:
    friend class Parameter_Sheet;
    Path_Window() : Path_Window(Mode::Folder) {}

    QString Caption() const;

    const Mode My_Mode;
};
