#include "log/Log_Viewer.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/Execution_Queue.h"
#include "execution/Result_Text.h"
#include "log/CommandText_Mask.h"
#include "log/Log_Entry.h"
#include "log/Result_Toolbar.h"
#include "log/Result_Window.h"
#include "platform/ListBox.h"

#include <QAction>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <algorithm>

Log_Viewer::Log_Viewer(const Controls &controls, QObject *parent)
    : QObject(parent), My_List(controls.List), My_Runner(controls.Runner), ViewButton(controls.ViewButton),
      VDiskManager(controls.VDiskManager)
{
    Result_Window::SetLog(this);
}

Brastonwick_Shell *Log_Viewer::Runner() const
{
    return App()->vmRun_String.isEmpty() ? nullptr : My_Runner.data();
}

// ---- Opening and restoring ------------------------------------------------------------------

void Log_Viewer::Open()
{
    Restore_Started = false;
    Restore_Ended = false;
    Restore_Failed = false;
    Restored_Count = 0;
    ListBox *list = My_List;
    list->SetColumnCount(Log_Entry::ColumnCount);
    const QStringList headings = Log_Entry::Headings();
    for (int column = 0; column < headings.size(); ++column)
        list->SetHeading(column, headings.at(column));
    list->SortByColumn(Log_Entry::BuiltColumn, Qt::AscendingOrder);
    // A failed entry's end time is drawn bold: its column keeps room for that.
    list->SetSharedMinimumText(Log_Entry::CompletedColumn, QStringLiteral("0000-00-00 00:00:00"), true);
    // A heading sort moves the selected row without changing the selection: a visible result
    // window refreshes its navigation for the row's new place.
    connect(list, &ListBox::HeadingClicked, this, &Log_Viewer::Change, Qt::UniqueConnection);

    RestorePending_Boolean = !App()->Shift_Boolean;
}

bool Log_Viewer::FinishRestore()
{
    return RestorePending_Boolean ? *RestoreStep(-1) : true;
}

void Log_Viewer::RestoreInSteps(const std::function<void(bool restored)> &done)
{
    if (!RestorePending_Boolean)
        return;
    const std::optional<bool> restored = RestoreStep(StepMilliseconds);
    if (!restored) {
        QTimer::singleShot(0, this, [this, done] { RestoreInSteps(done); });
        return;
    }
    if (done)
        done(*restored);
}

// Restored entries carry the ids 0, 1, 2... in list order. Nothing saved, or a file that does not
// open (the main window reports that one): the log starts empty. Answers false only when it is
// the log's own reading that finds the store unreadable (a store that did not open at all was
// told already and restored nothing); nothing of the log stays restored then.
std::optional<bool> Log_Viewer::RestoreStep(int milliseconds)
{
    if (!Restore_Started) {
        Restore_Started = true;
        Configuration_Database::SavedBeforeLog();
    }
    // The records go into rows as they are read, so that the log is never held twice. The rows
    // are built off screen and shown together at the end: the list lays out its rows once.
    constexpr int Batch = 256;
    QElapsedTimer clock;
    clock.start();
    ListBox *list = My_List;
    list->BeginAdding();
    int count = Restore_Ended ? 0 : Batch;
    while (count == Batch) {
        count = Configuration_Database::TakeSavedLog(
            Batch,
            [this, list](Log_Entry::Record &&record, QByteArray &&result) {
                const int row = Log_Entry::Append(*list, Log_Entry::FromRecord(record), Restored_Count++);
                list->SetRowTagText(row, result);
            },
            [this, list] {
                list->EndAdding();
                list->DeleteAllRows();
                Restored_Count = 0;
                list->BeginAdding();
            });
        if (count != Batch) {
            Restore_Ended = true;
            Restore_Failed = count < 0;
        } else if (milliseconds >= 0 && clock.elapsed() >= milliseconds) {
            return std::nullopt;
        }
    }
    // The rows are shown in a step of their own when this one has read for a while already.
    if (milliseconds >= 0 && clock.elapsed() >= milliseconds / 5)
        return std::nullopt;

    list->EndAdding();
    RestorePending_Boolean = false;
    if (Restore_Failed) {
        list->DeleteAllRows();
        return false;
    }
    if (Restored_Count > 0)
        ScrollToRow(list->LastIndex());
    return true;
}

void Log_Viewer::ScrollToRow(int row)
{
    ListBox *list = My_List;
    const int rowHeight = list->RowHeight();
    const int visible = rowHeight > 0 ? (list->height() - list->HeaderHeight()) / rowHeight : 0;
    list->SetScrollPosition(std::max(0, row - visible + 1));
}

// ---- Drawing ---------------------------------------------------------------------------------

bool Log_Viewer::CellTextPaint(QPainter *, int row, int column, const QRect &, CellTextStyle &style)
{
    if (column == Log_Entry::CompletedColumn && Log_Entry::IsFailed(My_List->RowTag(row).toString())) {
        style.Color = QColor(192, 0, 0);
        style.Bold = true;
    }
    return false;
}

bool Log_Viewer::CellBackgroundPaint(QPainter *g, int row, int, const QRect &cell)
{
    if (row % 2 == 1)
        g->fillRect(cell, QColor(239, 239, 239));
    return false;
}

// ---- Events ----------------------------------------------------------------------------------

void Log_Viewer::DoubleClick() { View(true); }

bool Log_Viewer::KeyDown(const QString &key)
{
    if (key == QStringLiteral("\r") && My_List->SelCount() == 1) {
        View(true);
        return true;
    }
    return false;
}

void Log_Viewer::Change()
{
    const Result_Window *result = Result_Window::Existing();
    if (result && result->isVisible())
        View(false);
}

// ---- Showing an entry ------------------------------------------------------------------------

void Log_Viewer::View(bool show)
{
    ListBox *list = My_List;
    const int row = list->ListIndex();
    if (show && row < 0) {
        App()->MessageBox(QStringLiteral("Please select a Log Entry."), false);
        return;
    }

    Result_Window *result = Result_Window::Instance();
    if (!show || !result->isVisible()) {
        if (row >= 0) {
            const QString commandText = list->CellTag(row, Log_Entry::CommandColumn).toString();
            const int id = list->CellTag(row, Log_Entry::BuiltColumn).toInt();
            const int last = list->ListCount() - 1;

            result->setWindowTitle(QStringLiteral("Brastonwick - ") +
                                   list->Cell(row, Log_Entry::CommandColumn));
            result->SetToolButtonEnabled(QStringLiteral("First"), row != 0);
            result->SetToolButtonEnabled(QStringLiteral("Previous"), row != 0);
            result->SetToolButtonEnabled(QStringLiteral("Next"), row != last);
            result->SetToolButtonEnabled(QStringLiteral("Last"), row != last);
            result->SetToolButtonEnabled(QStringLiteral("Copy"), true);

            // Executable only by this run's tools, and only by the runner.
            const Brastonwick_Shell *runner = Runner();
            const QString &vmRun = App()->vmRun_String;
            const QString vDiskManager = VDiskManager ? *VDiskManager : QString();
            const bool tool = runner && ((!vmRun.isEmpty() && commandText.contains(vmRun)) ||
                                         (!vDiskManager.isEmpty() && commandText.contains(vDiskManager)));
            bool execute = false, cancel = false;
            if (tool) {
                const bool queued = runner->IsQueued(id);
                execute = !queued;
                // Cancel once: not again while the cancel of this entry is under way.
                cancel = queued && runner->HeadId() == id && !runner->CancelPending();
            }
            result->SetToolButtonEnabled(QStringLiteral("Execute"), execute);
            result->SetToolButtonEnabled(QStringLiteral("Cancel"), cancel);

            result->ShowTexts(CommandText_Mask::Lines(commandText), list->RowTag(row).toString());
        } else {
            result->setWindowTitle(QStringLiteral("Brastonwick"));
            Result_Toolbar *toolbar = result->My_Toolbar;
            for (int position = 0; position < toolbar->Count(); ++position)
                if (toolbar->ItemStyle(position) == Result_Toolbar::PushButton)
                    toolbar->Item(position)->setEnabled(false);
            result->ShowTexts(QString(), QString());
        }
    }

    if (show) {
        result->show();
        result->raise();
        result->activateWindow();
    }
}

// ---- Deleting entries ------------------------------------------------------------------------

bool Log_Viewer::QueueHoldsEntries() const
{
    const Brastonwick_Shell *runner = Runner();
    return runner && runner->HasQueuedEntries();
}

void Log_Viewer::Delete()
{
    // Rows of waiting or executing entries must stay: the runner writes into them.
    if (QueueHoldsEntries())
        return;
    ListBox *list = My_List;
    if (list->SelCount() == 0) {
        App()->MessageBox(QStringLiteral("Please select one or more Log entries."), false);
        return;
    }
    if (!App()->MessageBoxQuestion(QStringLiteral("Delete the selected Log entries?"), false))
        return;

    if (Result_Window *result = Result_Window::Existing())
        result->hide();

    if (list->SelCount() == list->ListCount()) {
        list->DeleteAllRows();
        if (ViewButton)
            ViewButton->setEnabled(false);
        return;
    }
    // The selection is taken first: removing a selected row may move the selection of a
    // single-selection list to a neighbour, which must stay.
    QList<int> selected;
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Selected(row))
            selected.prepend(row);
    for (int row : selected)
        list->RemoveRow(row);
}

// ---- Log entry ids ---------------------------------------------------------------------------

int Log_Viewer::LogListIndex(int id) const
{
    const ListBox *list = My_List;
    const auto holds = [list, id](int row) {
        const QVariant tag = list->CellTag(row, Log_Entry::BuiltColumn);
        return tag.isValid() && tag.toInt() == id;
    };
    const int selected = list->ListIndex();
    if (selected >= 0 && holds(selected))
        return selected;
    for (int row = list->ListCount() - 1; row >= 0; --row)
        if (holds(row))
            return row;
    return -1;
}

int Log_Viewer::NextLogEntryId() const
{
    const ListBox *list = My_List;
    int next = 0;
    for (int row = 0; row < list->ListCount(); ++row) {
        const QVariant tag = list->CellTag(row, Log_Entry::BuiltColumn);
        if (tag.isValid())
            next = std::max(next, tag.toInt() + 1);
    }
    return next;
}

// ---- New entries -----------------------------------------------------------------------------

int Log_Viewer::AppendEntry(const Log_Entry::Row &entry)
{
    return Log_Entry::Append(*My_List, entry, NextLogEntryId());
}

int Log_Viewer::EntryId(int row) const
{
    return My_List->CellTag(row, Log_Entry::BuiltColumn).toInt();
}

void Log_Viewer::FillEntry(int row, const Log_Entry::Row &entry)
{
    ListBox *list = My_List;
    list->SetCellTag(row, Log_Entry::CommandColumn, entry.CommandText);
    const int columns[] = {Log_Entry::VirtualMachineColumn, Log_Entry::PathColumn, Log_Entry::RemoteHostColumn};
    for (int i = 0; i < 3; ++i) {
        list->SetCell(row, columns[i], entry.Cells.value(columns[i]));
        list->SetCellHelpTag(row, columns[i], entry.HelpTags[i]);
    }
}

bool Log_Viewer::RemoveEntry(int id)
{
    const int row = LogListIndex(id);
    if (row < 0)
        return false;
    My_List->RemoveRow(row);
    return true;
}

void Log_Viewer::ShowEntry(int row)
{
    ScrollToRow(row);
    My_List->SetListIndex(row);
    if (ViewButton)
        ViewButton->setEnabled(true);
    View(true);
}

int Log_Viewer::CopyEntry(int source)
{
    const ListBox *list = My_List;
    Log_Entry::Row copy;
    copy.Cells = QStringList{list->Cell(source, Log_Entry::BuiltColumn), QString(), QString(),
                             list->Cell(source, Log_Entry::CommandColumn),
                             list->Cell(source, Log_Entry::VirtualMachineColumn),
                             list->Cell(source, Log_Entry::PathColumn),
                             list->Cell(source, Log_Entry::RemoteHostColumn)};
    copy.CommandText = list->CellTag(source, Log_Entry::CommandColumn).toString();
    copy.HelpTags[0] = list->CellHelpTag(source, Log_Entry::VirtualMachineColumn);
    copy.HelpTags[1] = list->CellHelpTag(source, Log_Entry::PathColumn);
    copy.HelpTags[2] = list->CellHelpTag(source, Log_Entry::RemoteHostColumn);
    const int row = AppendEntry(copy);
    ScrollToRow(row);
    return row;
}

int Log_Viewer::QueueEntry(int row, bool simultaneous)
{
    Brastonwick_Shell *runner = Runner();
    if (!runner)
        return -1;
    const ListBox *list = My_List;
    const QStringList lines =
        list->CellTag(row, Log_Entry::CommandColumn).toString().split(Log_Entry::UnitSeparator);
    const QString hosts = list->CellHelpTag(row, Log_Entry::RemoteHostColumn);
    // Selecting the copy makes the visible result window follow it.
    if (!list->Cell(row, Log_Entry::ExecutedColumn).isEmpty()) {
        row = CopyEntry(row);
        SelectRow(row);
    }

    if (Result_Window *result = Result_Window::Existing())
        result->SetToolButtonEnabled(QStringLiteral("Execute"), false);
    const int id = EntryId(row);
    SetEntryCell(id, Log_Entry::ExecutedColumn, QStringLiteral("..."));
    runner->Enqueue(id, Execution_Queue::Parts(lines, hosts, simultaneous));
    runner->Run();
    return id;
}

void Log_Viewer::SelectRow(int row) { My_List->SetListIndex(row); }

void Log_Viewer::SetEntryCell(int id, int column, const QString &text)
{
    const int row = LogListIndex(id);
    if (row >= 0)
        My_List->SetCell(row, column, text);
}

// ---- What the runner reports -----------------------------------------------------------------

Result_Window *Log_Viewer::ShowingRow(int row) const
{
    Result_Window *result = Result_Window::Existing();
    if (!result || !result->isVisible() || row < 0 || My_List->ListIndex() != row)
        return nullptr;
    return result;
}

// The entry's result text starts anew with its execution.
void Log_Viewer::StartEntry(int id, const QString &time)
{
    const int row = LogListIndex(id);
    if (row < 0)
        return;
    My_List->SetCell(row, Log_Entry::ExecutedColumn, time);
    My_List->SetRowTag(row, QString());
    if (Result_Window *result = ShowingRow(row))
        result->ShowResult(QString());
}

void Log_Viewer::SetEntryProgress(int id, const QString &progress)
{
    SetEntryCell(id, Log_Entry::CompletedColumn, progress);
}

// The row tag always holds the whole result text; it grows by each piece alone.
void Log_Viewer::AppendEntryResult(int id, const QString &text)
{
    const int row = LogListIndex(id);
    if (row < 0)
        return;
    My_List->AppendRowTag(row, text);
    if (Result_Window *window = ShowingRow(row))
        window->AppendResult(text);
}

void Log_Viewer::EndEntry(int id, const QString &time, bool failed)
{
    const int row = LogListIndex(id);
    if (row < 0)
        return;
    My_List->SetCell(row, Log_Entry::CompletedColumn, time);
    My_List->SetCellHelpTag(row, Log_Entry::CompletedColumn, failed ? Result_Text::ErrorNote : QString());
    if (Result_Window *result = ShowingRow(row)) {
        result->FlushResult();
        result->SetToolButtonEnabled(QStringLiteral("Execute"), true);
        result->SetToolButtonEnabled(QStringLiteral("Cancel"), false);
    }
}

QList<Log_Entry::Record> Log_Viewer::Records(const QString &quitTime,
                                             std::function<QByteArray(qsizetype record)> *results) const
{
    QList<Log_Entry::Record> records;
    const ListBox *list = My_List;
    const int count = list->ListCount();
    records.reserve(count);
    QList<int> handed(results ? count : 0, -1);   // by record: the row whose result text goes as it is
    for (int row = 0; row < count; ++row) {
        if (Unfinished_Integer >= 0 && EntryId(row) == Unfinished_Integer)
            continue;
        Log_Entry::Row entry = Log_Entry::Read(*list, row, !results);
        Log_Entry::Record record = Log_Entry::ToRecord(entry, quitTime);
        if (results) {
            // A result saved as it is stays in the row until the save writes it; one followed by
            // the cancel note is read whole now.
            const Log_Entry::SavedResult saved = Log_Entry::ResultSaved(entry);
            if (saved == Log_Entry::SavedResult::AsItIs) {
                handed[records.size()] = row;
            } else if (saved == Log_Entry::SavedResult::WithCancelNote) {
                entry.ResultText = list->RowTag(row).toString();
                record = Log_Entry::ToRecord(entry, quitTime);
            }
        }
        records.append(std::move(record));
    }
    if (results)
        *results = [list, handed](qsizetype record) {
            const int row = handed.value(record, -1);
            return row < 0 ? QByteArray() : list->RowTagText(row);
        };
    return records;
}
