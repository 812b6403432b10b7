#include "commands/Command_Builder.h"

#include "commands/Command_Catalogue.h"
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
    list->SetHeadingsSort(false);
    list->SetHeading(0, QStringLiteral("Commands"));
    for (const Command_Catalogue::Group group : Command_Catalogue::Groups())
        list->AddFolder({Command_Catalogue::GroupCaption(group)});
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

// A group being opened gets its commands, each with its help text as the row tag; closing the
// group removes them again.
void Command_Builder::ExpandRow(int row)
{
    ListBox *list = My_Controls.Commands;
    const std::optional<Command_Catalogue::Group> group = Command_Catalogue::GroupNamed(list->Cell(row, 0));
    if (!group)
        return;
    for (const Command_Catalogue::Command *command : Command_Catalogue::CommandsOf(*group)) {
        const int added = list->AddRow({command->Caption});
        list->SetRowTag(added, command->HelpText());
    }
}
void Command_Builder::Build() {}
