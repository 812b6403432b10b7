#pragma once

#include "dialogs/HostPath_Sheet.h"

// The sheet of Add Shared Folder, Remove Shared Folder and Set Shared Folder State: the share's
// name, the host folder it exports and whether the guest may write to it. One form serves the
// three commands; the caller enables the folder row (My_PushButton 2 "Path", My_TextField 1) for
// Add, and the folder row and both state buttons (My_RadioButton 0 "Writable", 1 "Read Only") for
// Set State. The sheet asks for, checks and hands back only what is enabled.
// My_TextField 0 is the name; the folder field starts at the documents folder.
class Share_Window : public HostPath_Sheet
{
    Q_OBJECT

public:
    enum class Variant { Remove, Add, SetState };

    static Share_Window *Instance();

    // The parameter text: the quoted name; for Add and Set State the quoted native folder with
    // its trailing separator; for Set State "writable" or "readonly". Fragments joined by the
    // unit separator.
    static QString ParameterText(Variant variant, const QString &name, const QString &nativeFolder,
                                 bool writable);

protected:
    void _CreateControls0() override;
    void Trim() override;
    QString Check() override;
    QString Answer() override;
    void Browse(int index) override;

private:
    friend class Parameter_Sheet;
    Share_Window() : HostPath_Sheet(185) {}

    // The variant the caller prepared, read from what is enabled.
    Variant CurrentVariant() const;
};
