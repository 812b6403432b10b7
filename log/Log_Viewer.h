#pragma once

#include "log/Log_Entry.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <optional>

class Brastonwick_Shell;
class ListBox;
class QAction;
class Result_Window;
class QPainter;
struct CellTextStyle;

// The log behind the main window's Log_Listbox: its rows (one log entry each, laid out as
// Log_Entry tells), their restore when the window opens, their drawing and deletion, and the
// showing of the selected entry in the result window. It is the only writer of the list: the
// builder, the result window and the command runner's reports go through its calls.
class Log_Viewer : public QObject
{
    Q_OBJECT

public:
    // What the log works with, all owned by the window that makes it: its list, the toolbar's
    // View button, the quoted vmware-vdiskmanager path of this run (empty when not found), and
    // the command runner (none without vmrun), whose queue decides what can be executed.
    struct Controls {
        ListBox *List = nullptr;
        QAction *ViewButton = nullptr;
        const QString *VDiskManager = nullptr;
        Brastonwick_Shell *Runner = nullptr;
    };

    // Also makes itself the log the result window shows and walks through.
    explicit Log_Viewer(const Controls &controls, QObject *parent = nullptr);

    // The list's handlers. Open sets the list up; the log is restored by FinishRestore.
    void Open();
    bool CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style);
    bool CellBackgroundPaint(QPainter *g, int row, int column, const QRect &cell);
    void DoubleClick();
    bool KeyDown(const QString &key);
    void Change();

    // Fills the result window from the selected row and, with show, shows it.
    void View(bool show);
    // Deletes the selected entries after asking; never while entries wait or execute.
    void Delete();

    // The row that holds a log entry id: the selected row when it matches, else the rows from
    // the last up; -1 when no row holds it.
    int LogListIndex(int id) const;
    // The id for an entry about to be appended: one more than the largest id in the log, 0 for
    // an empty log.
    int NextLogEntryId() const;
    // Scrolls so that the row is the list's bottom visible row.
    void ScrollToRow(int row);

    // A new entry (a build, or the copy that Execute makes): appended at the end of the log with
    // the next log entry id, nothing else changed. Answers its row; its id is the row's cell tag 0.
    int AppendEntry(const Log_Entry::Row &entry);
    // The log entry id of a row.
    int EntryId(int row) const;
    // Writes what a build composed into its entry: the command text, and the Virtual Machine,
    // Path and Remote Host cells with their help tags.
    void FillEntry(int row, const Log_Entry::Row &entry);
    // Removes the row of an entry; false when no row holds the id.
    bool RemoveEntry(int id);
    // Scrolls the row into view as the bottom row, selects it, enables View and shows the entry
    // in the result window.
    void ShowEntry(int row);
    // Appends a copy of an executed entry for its next execution (the same build, command and
    // machines, with an id of its own and without times, result text or error note) and
    // scrolls it into view. Answers its row.
    int CopyEntry(int source);
    // Queues a row's entry for execution, its command lines as parts for one host after the
    // other or for all its hosts at once: an entry executed before is first copied to a new row,
    // which is selected; the entry's Executed cell reads "..." until it starts, and the runner
    // runs. The result window's Execute goes off before the runner can report. Answers the id
    // queued (-1 without a runner).
    int QueueEntry(int row, bool simultaneous);
    // Selects a row (-1: none); a visible result window follows.
    void SelectRow(int row);
    // Sets one cell of an entry's row.
    void SetEntryCell(int id, int column, const QString &text);

    // What the command runner reports, written into the entry's row (and into the result
    // window while it shows the entry); an entry whose row is gone is passed over.
    void StartEntry(int id, const QString &time);
    void SetEntryProgress(int id, const QString &progress);
    void AppendEntryResult(int id, const QString &text);
    void EndEntry(int id, const QString &time, bool failed);

    // The list, to read; the runner, when vmrun was found.
    const ListBox *List() const { return My_List; }
    Brastonwick_Shell *Runner() const;
    // The entry a build is still composing (-1: none): a save meanwhile (a quit while its guest
    // login sheet is up) leaves it out, since its command lines are not there yet.
    void SetUnfinishedEntry(int id) { Unfinished_Integer = id; }

    // Whether the log is still to be restored from the store (set up by Open, except after a
    // Shift start).
    bool RestorePending() const { return RestorePending_Boolean; }
    // Restores the log now when it is still to be restored: every saved entry (the rest of them
    // when a restore in steps is under way), the list scrolled to the last one. False when the
    // log's reading found the store unreadable after its other tables were read (nothing of the
    // log is restored then).
    bool FinishRestore();
    // The same restore in steps of a few milliseconds each, so that the window answers
    // throughout; done is called once the last entry is in place. A FinishRestore meanwhile
    // ends it at once (done is not called then).
    void RestoreInSteps(const std::function<void(bool restored)> &done);

    // What the save writes: every entry, in list order, an entry still executing as ended by
    // the quit at quitTime. With results, the result texts that the rows hold as they are saved
    // are handed through it as UTF-8 instead (valid while the list stays unchanged).
    QList<Log_Entry::Record> Records(const QString &quitTime,
                                     std::function<QByteArray(qsizetype record)> *results = nullptr) const;

private:
    static constexpr int StepMilliseconds = 25;
    // One step of the restore still to be done: one batch of entries and then more for at most
    // that long (-1: until all are in). Nothing while entries remain, else FinishRestore's answer.
    std::optional<bool> RestoreStep(int milliseconds);
    bool QueueHoldsEntries() const;
    // The result window when it is visible and shows the entry of the row.
    Result_Window *ShowingRow(int row) const;

    ListBox *My_List;
    QPointer<Brastonwick_Shell> My_Runner;
    QAction *ViewButton;
    const QString *VDiskManager;
    int Unfinished_Integer = -1;
    bool RestorePending_Boolean = false;
    bool Restore_Started = false;
    bool Restore_Ended = false;                  // the store has handed the whole log over
    bool Restore_Failed = false;                 // its reading failed
    int Restored_Count = 0;
};
