#pragma once

#include <QObject>
#include <QStringList>

class Brastonwick_Window;
class QPainter;
struct CellTextStyle;

// The virtual machine inventory behind the main window's VM_Listbox: its rows (VM_Row), and the
// actions that add, edit and remove them.
class Inventory : public QObject
{
    Q_OBJECT

public:
    explicit Inventory(Brastonwick_Window *window);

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

private:
    void PressHeading(int column);             // sorts as a click on the heading does
    void SetUpColumns();
    void AttachDiscovery();
    bool FindDefaultFolder(QString *folder);   // answers whether its scan includes subfolders
    void Restore();
    void ScrollToRow(int row);
    void ReportCount(int added);
    void AfterAdding();
    void RemoveAllRows();
    void RemoveSelectedRows();
    static bool DeleteEntry(const QString &path);

    Brastonwick_Window *My_Window;
};
