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
};
