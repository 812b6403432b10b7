#include "commands/Command_Builder.h"

#include "platform/ListBox.h"

#include <QPlainTextEdit>

Command_Builder::Command_Builder(const Controls &controls, QObject *parent)
    : QObject(parent), My_Controls(controls)
{
}

void Command_Builder::Open()
{
    ListBox *list = My_Controls.Commands;
    list->SetColumnCount(1);
    list->SetHeading(0, QStringLiteral("Commands"));
    for (const char *group : {"Power", "Snapshot", "Guest Operating System", "Maintenance",
                              "VProbes", "Virtual Disk Manager"})
        list->AddFolder({QString::fromLatin1(group)});
}

void Command_Builder::DoubleClick()
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    if (row >= 0 && !list->RowTag(row).toString().isEmpty())
        Build();
}

void Command_Builder::Change()
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    My_Controls.HelpText->setPlainText(row >= 0 ? list->RowTag(row).toString() : QString());
}

bool Command_Builder::KeyDown(const QString &key)
{
    ListBox *list = My_Controls.Commands;
    const int row = list->ListIndex();
    if (key != QStringLiteral("\r") || row < 0)
        return false;
    if (list->RowIsFolder(row))
        list->SetExpanded(row, !list->Expanded(row));
    else
        Build();
    return true;
}

void Command_Builder::ExpandRow(int) {}
void Command_Builder::Build() {}
