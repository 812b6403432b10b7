#include "dialogs/Files_Window.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

Files_Window *Files_Window::Instance()
{
    return Single<Files_Window>();
}

QString Files_Window::Problem(const QString &host, const QString &guest, bool hostFirst, bool hostIsFile)
{
    const QString hostFile = QStringLiteral("Host File");
    const QString guestFile = QStringLiteral("Guest File");
    if (host.trimmed().isEmpty() || guest.trimmed().isEmpty())
        return ProvideMessage(hostFirst ? QStringList{hostFile, guestFile} : QStringList{guestFile, hostFile});
    if (hostFirst && !hostIsFile)
        return InvalidFileMessage(host.trimmed());
    return {};
}

QString Files_Window::ParameterText(const QString &host, const QString &guest, bool hostFirst)
{
    const QString hostPart = Quoted(HostPath::Resolve(host.trimmed()));
    const QString guestPart = Quoted(guest.trimmed());
    return JoinFragments(hostFirst ? QStringList{hostPart, guestPart} : QStringList{guestPart, hostPart});
}

void Files_Window::_CreateControls0()
{
    AddButtonRow();
    AddBrowseButton(QStringLiteral("Host File"), 15);
    AddTextField(14, LongLimit);
    AddLabel(QStringLiteral("Guest File"), 48);
    AddTextField(47, LongLimit);
}

void Files_Window::Event_Open()
{
    My_TextField_Open(0);
    My_TextField_Open(1);
}

void Files_Window::My_TextField_Open(int index)
{
    if (index == 0)
        My_TextField.at(0)->setText(App()->DocumentsHomePath_String);
}

void Files_Window::ExchangeHostAndGuestRows()
{
    ExchangeRows({My_PushButton.at(2), My_TextField.at(0)}, {My_Label.at(0), My_TextField.at(1)});
}

bool Files_Window::HostFirst() const
{
    return TabIndex(My_TextField.at(0)) < TabIndex(My_TextField.at(1));
}

QString Files_Window::Check()
{
    const QString host = My_TextField.at(0)->text();
    return Problem(host, My_TextField.at(1)->text(), HostFirst(), IsHostFile(host));
}

QString Files_Window::Answer()
{
    // The host file is handed on, and shown, as the path it names: absolute, so that it names the
    // same file whatever the tool's folder, and with no "~" left for a shell that is not there.
    return ParameterText(ResolveBack(My_TextField.at(0)), My_TextField.at(1)->text(), HostFirst());
}

void Files_Window::Browse(int index)
{
    if (index == 2)
        BrowseHost(My_TextField.at(0), false, App()->DocumentsHomePath_String);
}
