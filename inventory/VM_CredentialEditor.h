#pragma once

#include <QPair>
#include <QString>

class Inventory;
class Sheet_Presenter;

// Editing the guest logins and encryption passwords of the selected virtual machines: one dialog
// per selected row, top down, each prefilled from the row's stored option, or, when the user
// agrees, one answer for all the remaining selected rows. Cancel ends the edit; rows already done
// keep their new options.
class VM_CredentialEditor
{
public:
    // The inventory whose selected rows it edits (it reads the rows and asks the inventory to
    // set their credentials), and what shows its sheets.
    VM_CredentialEditor(Inventory &machines, Sheet_Presenter *presenter)
        : My_Inventory(machines), My_Presenter(presenter)
    {
    }

    void EditGuestLogins();
    void EditEncryptionPasswords();

    // What the user entered for an option part ("-gu ...", "-gp ...", "-vp ..."): the part
    // without its option word, with the quoting undone.
    static QString BareValue(const QString &part);
    // The login and the password of a guest login option, as the dialog shows them.
    static QPair<QString, QString> GuestLoginFields(const QString &option);

private:
    void Edit(bool guestLogins);

    Inventory &My_Inventory;
    Sheet_Presenter *My_Presenter;
};
