#pragma once

#include "dialogs/Parameter_Sheet.h"

#include <QStringList>

// The remote host dialog: the connection to one VMware host that vmrun reaches over the network
// (its kind, name or IPv4 address, optional port, login and password). Its answer is the host
// connection text (Host_Connection), or the empty text for the local host, which the first row
// of Remote Type stands for.
//
// My_Label 0-4 name the rows; My_PopupMenu 0 is Remote Type (row tag: the vmrun host type);
// My_TextField 0 is Name or IP, 1 Port, 2 Host Login, 3 Password (masked).
//
// In add mode (Remote_Boolean, set by the inventory's AddRemoteHosts while it shows the dialog)
// a remote type is required, the last octet of an IPv4 address may be a range, and OK queues
// the hosts for the remote host import. The command builder shows it outside add mode for
// List, List Registered VM and Register, where the local host is accepted.
class Host_Window : public Parameter_Sheet
{
    Q_OBJECT

public:
    static Host_Window *Instance();

    enum Field { NameField = 0, PortField = 1, LoginField = 2, PasswordField = 3, FieldCount = 4 };

    bool Remote_Boolean = false;
    QStringList Backup_String;          // the four field texts kept while the local host is chosen

    // The Remote Type rows: texts and vmrun host types (the first row, the local host, has none).
    static QStringList RemoteTypeTexts();
    static QStringList RemoteTypeTags();

    void My_PopupMenu_Open();
    void My_PopupMenu_Change();
    void Event_Activate();

    static QString RangeHelpTag();

protected:
    void _CreateControls0() override;
    QString Check() override;
    QString Answer() override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    friend class Parameter_Sheet;
    Host_Window() : Parameter_Sheet(223) {}
};
