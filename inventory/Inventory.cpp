#include "inventory/Inventory.h"

#include "main_window/Brastonwick_Window.h"
#include "inventory/VM_CredentialEditor.h"
#include "platform/ListBox.h"

Inventory::Inventory(Brastonwick_Window *window) : QObject(window), My_Window(window) {}

void Inventory::Open()
{
    ListBox *list = My_Window->VM_Listbox;
    list->SetColumnCount(4);
}

void Inventory::DropObject(const QStringList &) {}

bool Inventory::CellTextPaint(QPainter *, int, int, const QRect &, CellTextStyle &) { return false; }

void Inventory::DoubleClick() { EditGuestLogins(); }

bool Inventory::KeyDown(const QString &key)
{
    if (key == QStringLiteral("\r") && My_Window->VM_Listbox->SelCount() > 0) {
        EditGuestLogins();
        return true;
    }
    return false;
}

void Inventory::AddVMs(const QString &, bool) {}
void Inventory::AddVM(const QString &, bool) {}
void Inventory::AddVirtualMachine() {}
void Inventory::AddPath() {}
void Inventory::AddRemoteHosts() {}
void Inventory::EditGuestLogins() { VM_CredentialEditor(My_Window).EditGuestLogins(); }
void Inventory::EditEncryptionPasswords() { VM_CredentialEditor(My_Window).EditEncryptionPasswords(); }
void Inventory::Remove() {}
