#include "dialogs/Share_Window.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/HostPath.h"
#include "platform/CommandLine.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

Share_Window *Share_Window::Instance()
{
    return Single<Share_Window>();
}

QString Share_Window::ParameterText(Variant variant, const QString &name, const QString &nativeFolder,
                                    bool writable)
{
    QStringList fragments{CommandLine::Quote(name, false)};
    if (variant != Variant::Remove)
        fragments << CommandLine::Quote(HostPath::WithSeparator(nativeFolder), false);
    if (variant == Variant::SetState)
        fragments << (writable ? QStringLiteral("writable") : QStringLiteral("readonly"));
    return JoinFragments(fragments);
}

Share_Window::Variant Share_Window::CurrentVariant() const
{
    if (!IsOn(My_TextField.at(1)))
        return Variant::Remove;
    return IsOn(My_RadioButton.at(0)) ? Variant::SetState : Variant::Add;
}

void Share_Window::_CreateControls0()
{
    AddButtonRow();
    AddBrowseButton(QStringLiteral("Path"), 49)->setEnabled(false);
    AddLabel(QStringLiteral("Name"), 15);
    AddTextField(14, ShortLimit);
    AddTextField(48, LongLimit)->setEnabled(false);
    AddRadioButton(QStringLiteral("Writable"), 81, true)->setEnabled(false);
    AddRadioButton(QStringLiteral("Read Only"), 113, false)->setEnabled(false);
    // The open default of the folder field.
    My_TextField.at(1)->setText(App()->DocumentsHomePath_String);
}

void Share_Window::Trim()
{
    TrimBack(My_TextField.at(0));
    if (IsOn(My_TextField.at(1)))
        TrimBack(My_TextField.at(1));
}

QString Share_Window::Check()
{
    const QString name = My_TextField.at(0)->text();
    if (CurrentVariant() == Variant::Remove)
        return name.isEmpty() ? ProvideMessage({QStringLiteral("Name")}) : QString();
    const QString folder = My_TextField.at(1)->text();
    if (name.isEmpty() || folder.isEmpty())
        return ProvideMessage({QStringLiteral("Name"), QStringLiteral("Path")});
    if (!IsHostFolder(folder))
        return InvalidPathMessage(folder);
    return {};
}

QString Share_Window::Answer()
{
    const Variant variant = CurrentVariant();
    const QString folder = variant == Variant::Remove ? QString() : ResolveBack(My_TextField.at(1));
    return ParameterText(variant, My_TextField.at(0)->text(), folder, My_RadioButton.at(0)->isChecked());
}

void Share_Window::Browse(int index)
{
    if (index == 2)
        BrowseHost(My_TextField.at(1), true, App()->DocumentsHomePath_String);
}
