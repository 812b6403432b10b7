#pragma once

#include <QObject>
#include <QStringList>

class Brastonwick_Window;
class QPainter;
struct CellTextStyle;

// The virtual machine inventory behind the main window's VM_Listbox: its rows, and the actions
// that add, edit and remove them.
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
    Brastonwick_Window *My_Window;
};
