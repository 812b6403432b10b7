#include "dialogs/Clone_Window.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"
#include "platform/CommandLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Clone_Window *Clone_Window::Instance()
{
    return Single<Clone_Window>();
}

QString Clone_Window::ParameterText(const QString &nativeFolder, bool linked, const QString &snapshot)
{
    QStringList fragments{HostPath::WithSeparator(nativeFolder),
                          linked ? QStringLiteral("linked") : QStringLiteral("full")};
    // vmrun reads the snapshot to copy from only as the one word "-snapshot=" and its name.
    if (!snapshot.isEmpty())
        fragments << CommandLine::Quote(QStringLiteral("-snapshot=") + snapshot, false);
    return JoinFragments(fragments);
}

void Clone_Window::_CreateControls0()
{
    AddButtonRow();
    AddBrowseButton(QStringLiteral("Path"), 15);
    AddTextField(14, LongLimit);
    AddRadioButton(QStringLiteral("Full"), 47, true);
    AddRadioButton(QStringLiteral("Linked"), 79, false);
    AddLabel(QStringLiteral("Snapshot"), 112);
    AddTextField(111, ShortLimit);
    // The open default of the folder field.
    My_TextField.at(0)->setText(App()->VMsPath_String);
}

QString Clone_Window::Check()
{
    const QString folder = My_TextField.at(0)->text();
    if (folder.isEmpty())
        return ProvideMessage({QStringLiteral("Path")});
    if (!IsHostFolder(folder))
        return InvalidPathMessage(folder);
    return {};
}

QString Clone_Window::Answer()
{
    return ParameterText(ResolveBack(My_TextField.at(0)), !My_RadioButton.at(0)->isChecked(),
                         My_TextField.at(1)->text());
}

void Clone_Window::Browse(int index)
{
    if (index == 2)
        BrowseHost(My_TextField.at(0), true, App()->VMsPath_String);
}
