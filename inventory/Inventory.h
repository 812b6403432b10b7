#pragma once

#include "inventory/VM_Row.h"

#include <QObject>
#include <QStringList>

class ListBox;
class QAction;
class QPainter;
class Sheet_Presenter;
struct CellTextStyle;

// The virtual machine inventory behind the main window's VM_Listbox: its rows (VM_Row), and the
// actions that add, edit and remove them.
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

    // What the save writes: every row, in list order.
    QList<VM_Row::Record> Records() const;

private:
    void PressHeading(int column);             // sorts as a click on the heading does
    void SetUpColumns();
    bool FindDefaultFolder(QString *folder);   // answers whether its scan includes subfolders
    void Restore();
    void ScrollToRow(int row);
    void ReportCount(int added);
    void AfterAdding();
    void RemoveAllRows();
    void RemoveSelectedRows();
    static bool DeleteEntry(const QString &path);

    ListBox *My_List;
    QString &FolderItem;
    QAction *AddButton;
    QAction *EditButton;
    Sheet_Presenter *My_Presenter;
};
