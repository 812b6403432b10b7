#pragma once

#include "dialogs/HostPath_Sheet.h"

// The sheet of Clone: the folder on this computer that receives the copies, Full or Linked copies
// (My_RadioButton 0 and 1), and an optional snapshot to copy from. My_TextField 0 is the folder,
// which starts at the default virtual machine folder; My_TextField 1 is the snapshot.
class Clone_Window : public HostPath_Sheet
{
    Q_OBJECT

public:
    static Clone_Window *Instance();

    // The parameter text: the native folder with its trailing separator, bare (each copy's file
    // name follows it, and the whole destination is quoted then); "full" or "linked"; when a
    // snapshot is given, the option "-snapshot=" and its name, quoted as one word. Fragments
    // joined by the unit separator.
    static QString ParameterText(const QString &nativeFolder, bool linked, const QString &snapshot);

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;
    void Browse(int index) override;

private:
    friend class Parameter_Sheet;
    Clone_Window() : HostPath_Sheet(185) {}
};
