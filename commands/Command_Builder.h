#pragma once

#include "commands/Command_Catalogue.h"

#include <QObject>
#include <QString>

class Inventory;
class ListBox;
class Log_Viewer;
class QPlainTextEdit;
class Sheet;
class Sheet_Presenter;

// The command catalogue behind the main window's Command_Listbox and its help text, and the
// builder that turns the selected command into a new log entry.
class Command_Builder : public QObject
{
    Q_OBJECT

public:
    // What the builder works with, all owned by the window that makes it: the catalogue and its
    // help text, the machine list whose selected rows (VM_Row) a command acts on (read only), the
    // log that records a built command, what shows the parameter sheets, the quoted
    // vmware-vdiskmanager path of this run (empty when not found), the inventory that keeps a
    // guest login asked for during a build, and the default virtual machine folder.
    struct Controls {
        ListBox *Commands = nullptr;
        QPlainTextEdit *HelpText = nullptr;
        const ListBox *Machines = nullptr;
        Log_Viewer *Log = nullptr;
        Sheet_Presenter *Presenter = nullptr;
        const QString *VDiskManager = nullptr;
        Inventory *MachineList = nullptr;
        const QString *VMsPath = nullptr;
    };

    explicit Command_Builder(const Controls &controls, QObject *parent = nullptr);

    void Open();
    void DoubleClick();
    void Change();
    bool KeyDown(const QString &key);
    void ExpandRow(int row);

    // Builds the selected command for the selected machines: checks the selection, asks for the
    // command's parameters, records a new log entry with its command lines and shows it. Runs
    // nothing. Not entered again while one of its sheets is shown.
    void Build();
    bool Building() const { return Building_Boolean; }

private:
    using Command = Command_Catalogue::Command;

    QString SelectionProblem(const Command &command) const;
    bool FirstSelectedIsRemote() const;
    // Shows the command's sheet in the variant it needs and puts the sheet back; true when the
    // build goes on (confirmed, and the program is not quitting).
    bool AskParameters(const Command &command);
    void Show(Sheet *sheet);
    void Record(const Command &command);
    // Asks for the guest login of a machine row and keeps it in the row; false when the build
    // ends (cancelled, or the program is quitting).
    bool AskGuestLogin(int machineRow, const QString &displayName);
    // Ends a build whose entry was appended: removes the entry, and tells why when there is a
    // message.
    void Abandon(int id, const QString &message);

    Controls My_Controls;
    bool Building_Boolean = false;
};
