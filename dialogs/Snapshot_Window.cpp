#include "dialogs/Snapshot_Window.h"

#include <QCheckBox>
#include <QLineEdit>

Snapshot_Window *Snapshot_Window::Instance()
{
    return Single<Snapshot_Window>();
}

QString Snapshot_Window::Problem(const QString &name, bool nameRequired, bool deleteChildren)
{
    if ((nameRequired || deleteChildren) && name.trimmed().isEmpty())
        return ProvideMessage({QStringLiteral("Name")});
    return {};
}

QString Snapshot_Window::ParameterText(const QString &name, bool deleteChildren)
{
    QStringList fragments;
    if (const QString trimmed = name.trimmed(); !trimmed.isEmpty())
        fragments << Quoted(trimmed);
    if (deleteChildren)
        fragments << QStringLiteral("anddeletechildren");
    return JoinFragments(fragments);
}

void Snapshot_Window::_CreateControls0()
{
    AddButtonRow();
    AddLabel(QStringLiteral("Name"), 15);
    AddTextField(14, ShortLimit);
    QCheckBox *children = AddCheckBox(QStringLiteral("and Delete Chidren"), 48, true);
    children->setEnabled(false);
}

bool Snapshot_Window::DeleteChildren() const
{
    // The box counts only while the caller has it enabled.
    return IsOn(My_CheckBox.at(0)) && My_CheckBox.at(0)->isChecked();
}

QString Snapshot_Window::Check()
{
    return Problem(My_TextField.at(0)->text(), Name_Boolean, DeleteChildren());
}

QString Snapshot_Window::Answer()
{
    return ParameterText(My_TextField.at(0)->text(), DeleteChildren());
}
