#pragma once

#include "execution/VM_Listing.h"
#include "inventory/VM_Row.h"

#include <QObject>
#include <QSet>
#include <QStringList>

class ListBox;
class QAction;
class QPainter;
class Sheet_Presenter;
struct CellTextStyle;

// The virtual machine inventory behind the main window's VM_Listbox: its rows (VM_Row), and the
// actions that add, edit and remove them. It is the one writer of the list: the status poller
// and the remote host import tell it what they found, and it sets the marks, appends the
// imported rows and keeps their hosts.
class Inventory : public QObject
{
    Q_OBJECT

public:
    // What the inventory works with, all owned by the window that makes it: its list, the folder
    // where the add choosers start (the window's VMs_FolderItem), the toolbar's Add and Edit
    // buttons, and what shows its sheets.
    struct Controls {
        ListBox *List = nullptr;
        QString *FolderItem = nullptr;
        QAction *AddButton = nullptr;
        QAction *EditButton = nullptr;
        Sheet_Presenter *Presenter = nullptr;
    };

    explicit Inventory(const Controls &controls, QObject *parent = nullptr);

    void Open();
    // Drops what the opening restored from the store (the rows and the hosts) and does what an
    // opening with nothing restored does: scans the default folder.
    void ForgetRestored();
    void DropObject(const QStringList &paths);
    bool CellTextPaint(QPainter *g, int row, int column, const QRect &cell, CellTextStyle &style);
    void DoubleClick();
    bool KeyDown(const QString &key);

    void AddVMs(const QString &folder, bool recursive);
    void AddVM(const QString &item, bool verbose);
    void AddVirtualMachine();
    void AddPath();
    void AddRemoteHosts();
    void EditGuestLogins();
    void EditEncryptionPasswords();
    void Remove();

    // Every row, in list order: what the status poller reads and the save writes.
    QList<VM_Row> Rows() const;

    // The marks the status poller found: by row, or from a host's listing (the local host when
    // empty), whose lines are those of an accepted listing, none for a failed one.
    void SetNotFoundMarks(const QList<VM_Listing::RowMark> &marks);
    void SetRunningMarks(const QList<VM_Listing::RowMark> &marks);
    void MarkListed(const QString &host, VM_Listing::Kind kind, const QStringList &lines);

    // An accepted listing of a remote host: a row for each machine that the host has no row of
    // yet. The host's entry and password file are kept only while it has rows.
    void AddImportedHost(const QString &host, const QString &connection, const QList<VM_Row> &rows);
    // The import has worked through its hosts: Add is on again.
    void ImportFinished();

    // The machine list to read, and one of its rows. Only the inventory writes the list: the
    // credential editor and the builder set a row's credentials through the calls below.
    const ListBox *Machines() const { return My_List; }
    VM_Row Row(int row) const;
    // Sets both credentials of a row: its encryption option and its guest login option.
    void SetCredentials(int row, const QString &encryption, const QString &guestLogin);
    // Sets the guest login option (or the encryption option) of a row; the other half of the
    // row's credentials stays as it is.
    void SetGuestLogin(int row, const QString &option);
    void SetEncryptionPassword(int row, const QString &option);

private:
    void PressHeading(int column);             // sorts as a click on the heading does
    void SetUpColumns();
    void Restore();
    void ScanDefaultFolder(const QString &folder, bool subfolders);
    void ScrollToRow(int row);
    void ScrollIntoView(int row);              // only when it is out of view
    int RowsThatFit() const;
    void SetMarks(const QList<VM_Listing::RowMark> &marks, bool running);
    int AppendImportedRows(const QString &host, const QList<VM_Row> &rows);
    void ReportCount(int added);
    void AfterAdding();
    void RemoveAllRows();
    void RemoveSelectedRows();
    // Whether a local row holds the path: a set of the listed local paths, rebuilt only when
    // the list changed behind the inventory's back, makes it constant time.
    bool IsListed(const QString &fullPath);
    int ListedRow(const QString &fullPath) const;   // the first local row that holds it
    void BeginBatch();
    void EndBatch();

    ListBox *My_List;
    QString &FolderItem;
    QAction *AddButton;
    QAction *EditButton;
    Sheet_Presenter *My_Presenter;

    QSet<QString> Listed_Paths;                 // path keys of the local rows
    quint64 Listed_Generation = ~quint64(0);
    int Batch_Depth = 0;
    int Batch_LastRow = -1;                     // the row to scroll to when the batch ends
};
