#pragma once

#include "platform/Separators.h"

#include <QChar>
#include <QString>
#include <QStringList>

// The layout of a log row and of its record in the table Log.
//
// Cells: Built, Executed ("..." while queued), Completed (the progress text while executing),
// Command (the caption), Virtual Machine, Path, Remote Host (the value all command lines share,
// or "..." with one value per line in the cell's help tag). Cell tag 0 holds the log entry id,
// cell tag 3 the command text (command lines joined by the unit separator), the row tag the
// result text, and the help tag of the Completed cell the error note of a failed execution.
class Log_Entry
{
public:
    enum Column {
        BuiltColumn = 0,
        ExecutedColumn = 1,
        CompletedColumn = 2,
        CommandColumn = 3,
        VirtualMachineColumn = 4,
        PathColumn = 5,
        RemoteHostColumn = 6,
        ColumnCount = 7
    };

    static constexpr QChar UnitSeparator = Separators::Unit;
    static constexpr QChar RecordSeparator = Separators::Record;

    static QStringList Headings();

    // Field 1 is the text before the first separator (all of it when there is none); field 2 the
    // text between the first and the second separator (the rest when there is only one, empty
    // when there is none).
    static QString Field(const QString &text, QChar separator, int number);
    // Everything after the first separator (empty when there is none): what the save wrote after
    // a cell's value, whole even when it holds the separator itself.
    static QString AfterFirst(const QString &text, QChar separator);

    // An entry failed when its result text holds one of the runner's markers.
    static bool IsFailed(const QString &resultText);

    // One record of the table Log as saved.
    struct Record {
        QString Built, Executed, Completed, Command, VM, Path, Host, Result;
    };

    // What a saved record restores into a log row.
    struct Row {
        QStringList Cells;                      // the seven cells
        QString CommandText;                    // cell tag 3
        QString HelpTags[3];                    // of the Virtual Machine, Path and Remote Host cells
        QString ResultText;                     // row tag
    };

    static Row FromRecord(const Record &record);

    // The record the save writes for a row: a queued entry (Executed "...") as never executed,
    // an entry at rest (Completed empty or a time) as it is, and an entry still executing (its
    // process closed by the quit) as completed at the quit time, its result text followed by
    // an empty line and the cancel note.
    static Record ToRecord(const Row &row, const QString &quitTime);
    // How that record holds the row's result text: not at all (a queued entry), as it is (an
    // entry at rest) or followed by the cancel note (an entry still executing). Only the cells
    // decide it.
    enum class SavedResult { None, AsItIs, WithCancelNote };
    static SavedResult ResultSaved(const Row &row);
    static QString CanceledWhileQuitting();

    // Reading one row of a list (the ListBox, or anything with its cell calls), and appending a
    // restored row with its log entry id.
    // Without withResult, the row's result text is left unread (empty).
    template <typename List> static Row Read(const List &list, int row, bool withResult = true);
    template <typename List> static int Append(List &list, const Row &row, int id);
};

template <typename List> Log_Entry::Row Log_Entry::Read(const List &list, int index, bool withResult)
{
    Row row;
    for (int column = 0; column < ColumnCount; ++column)
        row.Cells << list.Cell(index, column);
    row.CommandText = list.CellTag(index, CommandColumn).toString();
    row.HelpTags[0] = list.CellHelpTag(index, VirtualMachineColumn);
    row.HelpTags[1] = list.CellHelpTag(index, PathColumn);
    row.HelpTags[2] = list.CellHelpTag(index, RemoteHostColumn);
    if (withResult)
        row.ResultText = list.RowTag(index).toString();
    return row;
}

template <typename List> int Log_Entry::Append(List &list, const Row &row, int id)
{
    const int index = list.AddRow(row.Cells);
    list.SetCellTag(index, BuiltColumn, id);
    list.SetCellTag(index, CommandColumn, row.CommandText);
    list.SetCellHelpTag(index, VirtualMachineColumn, row.HelpTags[0]);
    list.SetCellHelpTag(index, PathColumn, row.HelpTags[1]);
    list.SetCellHelpTag(index, RemoteHostColumn, row.HelpTags[2]);
    list.SetRowTag(index, row.ResultText);
    return index;
}
