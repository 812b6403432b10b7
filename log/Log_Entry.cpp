#include "log/Log_Entry.h"

QStringList Log_Entry::Headings()
{
    return {QStringLiteral("Built"),  QStringLiteral("Executed"),        QStringLiteral("Completed"),
            QStringLiteral("Command"), QStringLiteral("Virtual Machine"), QStringLiteral("Path"),
            QStringLiteral("Remote Host")};
}

QString Log_Entry::Field(const QString &text, QChar separator, int number)
{
    const qsizetype first = text.indexOf(separator);
    if (number == 1)
        return first < 0 ? text : text.left(first);
    if (first < 0)
        return {};
    const qsizetype second = text.indexOf(separator, first + 1);
    return second < 0 ? text.mid(first + 1) : text.mid(first + 1, second - first - 1);
}

QString Log_Entry::AfterFirst(const QString &text, QChar separator)
{
    const qsizetype first = text.indexOf(separator);
    return first < 0 ? QString() : text.mid(first + 1);
}

bool Log_Entry::IsFailed(const QString &resultText)
{
    return resultText.contains(QLatin1String("ErrorCode:")) ||
           resultText.contains(QLatin1String("Error:"));
}

Log_Entry::Row Log_Entry::FromRecord(const Record &record)
{
    Row row;
    row.Cells = {record.Built,
                 record.Executed,
                 record.Completed,
                 Field(record.Command, RecordSeparator, 1),
                 Field(record.VM, UnitSeparator, 1),
                 Field(record.Path, UnitSeparator, 1),
                 Field(record.Host, UnitSeparator, 1)};
    // The saved value follows the first separator whole: a command text or a help tag that holds
    // the separator itself comes back uncut.
    row.CommandText = AfterFirst(record.Command, RecordSeparator);
    row.HelpTags[0] = AfterFirst(record.VM, UnitSeparator);
    row.HelpTags[1] = AfterFirst(record.Path, UnitSeparator);
    row.HelpTags[2] = AfterFirst(record.Host, UnitSeparator);
    row.ResultText = record.Result;
    return row;
}

QString Log_Entry::CanceledWhileQuitting() { return QStringLiteral("Error: Canceled while Quitting"); }

Log_Entry::SavedResult Log_Entry::ResultSaved(const Row &row)
{
    const QString completed = row.Cells.value(CompletedColumn);
    const bool atRest = completed.isEmpty() ||
                        (completed.at(0) >= QLatin1Char('0') && completed.at(0) <= QLatin1Char('9'));
    if (row.Cells.value(ExecutedColumn) == QLatin1String("..."))
        return SavedResult::None;           // queued: comes back as never executed
    return atRest ? SavedResult::AsItIs : SavedResult::WithCancelNote;
}

Log_Entry::Record Log_Entry::ToRecord(const Row &row, const QString &quitTime)
{
    const auto cell = [&row](int column) { return row.Cells.value(column); };
    Record record;
    record.Built = cell(BuiltColumn);
    switch (ResultSaved(row)) {
    case SavedResult::None:
        break;
    case SavedResult::AsItIs:
        record.Executed = cell(ExecutedColumn);
        record.Completed = cell(CompletedColumn);
        record.Result = row.ResultText;
        break;
    case SavedResult::WithCancelNote:
        record.Executed = cell(ExecutedColumn);
        record.Completed = quitTime;
        record.Result = row.ResultText + QStringLiteral("\n\n") + CanceledWhileQuitting();
        break;
    }
    record.Command = cell(CommandColumn) + RecordSeparator + row.CommandText;
    record.VM = cell(VirtualMachineColumn) + UnitSeparator + row.HelpTags[0];
    record.Path = cell(PathColumn) + UnitSeparator + row.HelpTags[1];
    record.Host = cell(RemoteHostColumn) + UnitSeparator + row.HelpTags[2];
    return record;
}
