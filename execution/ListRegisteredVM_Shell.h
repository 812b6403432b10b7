#pragma once

#include "platform/ChildProcess.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class ListBox;
class QTimer;

// The import of the virtual machines registered on remote hosts, one queued host after the
// other. Each accepted host gets its rows in the machine list, its entry in the host dictionary
// (its connection text) and its password file; a failed host is reported, and with hosts left
// the user chooses whether to go on. The toolbar's Add button is off while hosts are queued: the
// import switches it on again when none is left, and switches Edit on when it added rows.
class ListRegisteredVM_Shell : public ChildProcess
{
    Q_OBJECT

public:
    static constexpr int PeriodMilliseconds = 10000;

    using ToolButtonSwitch = std::function<void(const QString &caption, bool enabled)>;

    explicit ListRegisteredVM_Shell(QObject *parent = nullptr);

    // The machine list that receives the rows and the switch of the toolbar's buttons.
    void SetInventory(ListBox *list, ToolButtonSwitch switchToolButton);

    QStringList Host_String;            // the hosts still to import; the first is being listed
    QString Parameters_String;          // the host connection text of the host being listed
    QTimer *My_Timer = nullptr;         // the time a listing may take (single shot)

    // Lists the registered machines of the host that Parameters_String addresses.
    void Run();

    void TimerAction();
    void Event_Completed();

    static QString FailureMessage(const QString &host, const QString &reason);
    static QString ContinueQuestion(const QString &host, const QString &reason);
    static QString PasswordFileMessage(const QString &fileName, const QString &host);

private:
    QString KeySpelling(const QString &host) const;
    bool AddRows(const QString &host, const QStringList &lines);
    void WritePasswordFile(const QString &host);
    void SwitchToolButton(const QString &caption, bool enabled);

    QPointer<ListBox> My_List;
    ToolButtonSwitch Switch_ToolButton;
    bool Closed_Boolean = false;        // the current listing was closed by the import
};
