#include "TestMain.h"
#include "support/FakeVmrun.h"
#include "support/FileDrop.h"
#include "support/SheetDriver.h"

#include "app/Configuration_Save.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "inventory/Host_Window.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

const QChar US(31);

// Answers the remote host dialog while it is on screen, through the sheet driver: each showing
// runs the next step; a showing with no step left is cancelled, fails the test and counts as an
// overrun, so a wrong flow fails instead of hanging.
class HostSheetScript : public SheetDriver
{
public:
    using Step = std::function<void(Host_Window *)>;

    explicit HostSheetScript(const QList<Step> &steps) : SheetDriver(Driven(steps)) {}

private:
    static QList<SheetDriver::Step> Driven(const QList<Step> &steps)
    {
        QList<SheetDriver::Step> driven;
        for (const Step &step : steps)
            driven << [step](Sheet *sheet) {
                auto *dialog = qobject_cast<Host_Window *>(sheet);
                QVERIFY2(dialog, "a sheet other than the remote host dialog showed");
                step(dialog);
            };
        return driven;
    }
};

// Chooses a Remote Type row, types the four fields and presses OK.
HostSheetScript::Step Enter(int row, const QString &name, const QString &port, const QString &login,
                            const QString &password)
{
    return [=](Host_Window *dialog) {
        dialog->My_PopupMenu[0]->setCurrentIndex(row);
        const QStringList texts{name, port, login, password};
        for (int i = 0; i < 4; ++i)
            if (dialog->My_TextField[i]->isEnabled())
                dialog->My_TextField[i]->setText(texts.at(i));
        dialog->My_PushButton[0]->click();
    };
}

HostSheetScript::Step Cancel()
{
    return [](Host_Window *dialog) { dialog->My_PushButton[1]->click(); };
}

HostSheetScript::Step Inspect(const std::function<void(Host_Window *)> &look)
{
    return [look](Host_Window *dialog) {
        look(dialog);
        dialog->My_PushButton[0]->click();
    };
}

} // namespace

// The remote host dialog and the import of remote hosts, driven as the user drives them: the
// dialog's rows, fields and checks, Add > Remote Hosts with the fake vmrun answering per host,
// the rows, host entries and password files that the import leaves, its reports and its end.
class TestRemoteHosts : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Brastonwick_Window> Window;
    FakeVmrun Hosts;

    ListBox *List() const { return MachineList(Window.get()); }
    static ListRegisteredVM_Shell *Import() { return App()->My_ListRegisteredVMShell; }
    static List_Shell *Poller() { return App()->My_ListShell; }

    // Each row as "remote host | display name | display path | file name | full path".
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < List()->ListCount(); ++row)
            rows << QStringList{List()->Cell(row, 3), List()->Cell(row, 1), List()->Cell(row, 2),
                                List()->CellTag(row, 1).toString(), List()->CellTag(row, 2).toString()}
                        .join(" | ");
        return rows;
    }

    QStringList Calls() const { return Hosts.Calls(); }

    // The arguments of the first vmrun call (made before any other could run beside it).
    QStringList FirstCall() const { return Hosts.FirstCall(); }

    // The calls as they began, one line each: "begin <host> <arguments>".
    QStringList Begun() const { return Hosts.BeginLines(); }

    static QString ReadFile(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("<unreadable>");
        return QString::fromUtf8(file.readAll());
    }

    static int Mode(const QString &path)
    {
        struct stat info {};
        if (lstat(QFile::encodeName(path).constData(), &info) != 0)
            return -1;
        return int(info.st_mode & 07777);
    }

    // Adds remote hosts through the Add menu's Remote Hosts with the dialog answered by steps,
    // then waits until the import has worked through every host (a cancelled dialog starts none).
    bool AddRemoteHosts(QList<HostSheetScript::Step> steps)
    {
        QSignalSpy finished(Import(), &ListRegisteredVM_Shell::Finished);
        HostSheetScript script(std::move(steps));
        Window->AddRemoteHosts();
        if (script.Overrun)
            return false;
        const bool started = !Window->ToolButtonEnabled("Add");
        if (started && finished.isEmpty() && !finished.wait(20000))
            return false;
        return !Import()->IsRunning() && Window->ToolButtonEnabled("Add");
    }

    void Drop(const QString &path) { FileDrop::Onto(List(), {path}); }

    static QString Connection(const QString &host, const QString &password)
    {
        return QStringList{"-T esx", "-h " + host, "-u root", "-p " + password}.join(US);
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        QVERIFY(Import() && Poller());
        QVERIFY(Hosts.Install(true));
    }

    void init()
    {
        Window.reset(new Brastonwick_Window);
        List()->DeleteAllRows();
        Alerts::TakeRecords();
    }

    void cleanup()
    {
        Import()->Stop();
        FakeVmrun::StopPoller();
        QTRY_VERIFY_WITH_TIMEOUT(!Import()->IsRunning(), 10000);
        Import()->SetTimeLimit(ListRegisteredVM_Shell::PeriodMilliseconds);
        Window.reset();
        App()->Host_Dictionary.Clear();
        App()->Quiting_Boolean = false;
        Hosts.Clear();
        QFile::remove(RemoteHost_PasswordFile::FolderPath());
        QDir(App()->DataFolderPath()).removeRecursively();
        while (Alerts::PendingAnswers() > 0)
            Alerts::Ask(QString(), false);
        Alerts::TakeRecords();
    }

    // ---- The dialog ----------------------------------------------------------------------------

    // First use (as the builder shows it): the local host row, "localhost" in a disabled field,
    // and OK hands back the empty text.
    void firstUseIsTheLocalHost()
    {
        Host_Window *dialog = Host_Window::Instance();
        QCOMPARE(dialog->size(), QSize(600, 223));
        QCOMPARE(dialog->windowTitle(), QString("Brastonwick"));
        QComboBox *menu = dialog->My_PopupMenu[0];
        QCOMPARE(menu->count(), 5);
        QStringList texts, tags;
        for (int row = 0; row < menu->count(); ++row) {
            texts << menu->itemText(row);
            tags << menu->itemData(row).toString();
        }
        QCOMPARE(texts, (QStringList{"", "VMware vCenter Server", "VMware ESXi/ESX", "VMware Server 2.x",
                                     "VMware Server 1.x"}));
        QCOMPARE(tags, (QStringList{"", "vc", "esx", "server", "server1"}));
        QStringList labels;
        for (QLabel *label : std::as_const(dialog->My_Label))
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Remote Type", "Name or IP", "Port", "Host Login", "Password"}));
        QCOMPARE(dialog->My_TextField[3]->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->My_PushButton[0]->geometry(), QRect(244, 182, 336, 20));

        App()->Parameters_String = "before";
        App()->Command_String = "List";
        bool checked = false;
        HostSheetScript script({Inspect([&](Host_Window *shown) {
            QCOMPARE(shown->My_PopupMenu[0]->currentIndex(), 0);
            QCOMPARE(shown->My_TextField[0]->text(), QString("localhost"));
            for (QLineEdit *field : std::as_const(shown->My_TextField))
                QVERIFY(!field->isEnabled());
            QCOMPARE(shown->Backup_String, QStringList(4, QString()));
            QCOMPARE(shown->My_TextField[0]->toolTip(), QString());
            QCOMPARE(shown->My_PushButton[0]->text(), QString("List"));
            checked = true;
        })});
        Window->ShowWindow(dialog);
        QVERIFY(checked);
        QVERIFY(!script.Overrun);
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, QString());
        QVERIFY(Import()->Queued().isEmpty());
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // The texts typed for a remote host survive a visit to the local host row; one remote type
    // replacing another keeps them as they are.
    void localRowKeepsTheTexts()
    {
        Host_Window *dialog = Host_Window::Instance();
        QComboBox *menu = dialog->My_PopupMenu[0];
        menu->setCurrentIndex(0);
        menu->setCurrentIndex(2);
        for (QLineEdit *field : std::as_const(dialog->My_TextField))
            QVERIFY(field->isEnabled());
        const QStringList typed{"esx1", "443", "root", "pw"};
        for (int i = 0; i < 4; ++i)
            dialog->My_TextField[i]->setText(typed.at(i));
        menu->setCurrentIndex(0);
        QCOMPARE(dialog->Backup_String, typed);
        QCOMPARE(dialog->My_TextField[0]->text(), QString("localhost"));
        for (int i = 0; i < 4; ++i) {
            QVERIFY(!dialog->My_TextField[i]->isEnabled());
            if (i > 0)
                QVERIFY(dialog->My_TextField[i]->text().isEmpty());
        }
        menu->setCurrentIndex(3);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog->My_TextField[i]->text(), typed.at(i));
        dialog->My_TextField[1]->setText("8443");
        menu->setCurrentIndex(1);
        QCOMPARE(dialog->My_TextField[1]->text(), QString("8443"));
        QVERIFY(dialog->My_TextField[0]->isEnabled());
        menu->setCurrentIndex(0);
    }

    void okChecks_data()
    {
        QTest::addColumn<bool>("addMode");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QString>("alert");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("queued");
        QTest::addColumn<QStringList>("trimmed");

        const QString provide = "Please provide a 'Name or IP', 'Host Login' and 'Password'.";
        QTest::newRow("add mode needs a remote type") << true << 0 << QStringList{"", "", "", ""}
                                                      << "Please select a 'Remote Type'." << "" << QStringList()
                                                      << QStringList{"localhost", "", "", ""};
        QTest::newRow("builder takes the local host") << false << 0 << QStringList{"", "", "", ""} << "" << ""
                                                      << QStringList() << QStringList{"localhost", "", "", ""};
        QTest::newRow("password of blanks") << false << 2 << QStringList{"esx1", "", "root", "   "} << provide << ""
                                            << QStringList() << QStringList{"esx1", "", "root", ""};
        QTest::newRow("no login") << true << 2 << QStringList{"esx1", "", "", "pw"} << provide << "" << QStringList()
                                  << QStringList{"esx1", "", "", "pw"};
        QTest::newRow("no name") << false << 1 << QStringList{" ", "", "root", "pw"} << provide << ""
                                 << QStringList() << QStringList{"", "", "root", "pw"};
        QTest::newRow("esx with port, trimmed")
            << false << 2 << QStringList{" 192.168.1.20 ", " 443", "root ", " pw "} << ""
            << QStringList{"-T esx", "-h 192.168.1.20", "-P 443", "-u root", "-p \"pw\""}.join(US) << QStringList()
            << QStringList{"192.168.1.20", "443", "root", "pw"};
        QTest::newRow("vcenter, login with a blank, password quoted")
            << false << 1 << QStringList{"vc.example", "", "my admin", "a\"b"} << ""
            << QStringList{"-T vc", "-h vc.example", "-u \"my admin\"", "-p \"a\\\"b\""}.join(US) << QStringList()
            << QStringList{"vc.example", "", "my admin", "a\"b"};
        QTest::newRow("server 2, port of letters") << false << 3 << QStringList{"s2", "abc", "u", "p"} << ""
                                                   << QStringList{"-T server", "-h s2", "-P abc", "-u u", "-p \"p\""}.join(US)
                                                   << QStringList() << QStringList{"s2", "abc", "u", "p"};
        QTest::newRow("server 1, host with a blank")
            << false << 4 << QStringList{"my host", "", "u", "p"} << ""
            << QStringList{"-T server1", "-h \"my host\"", "-u u", "-p \"p\""}.join(US) << QStringList()
            << QStringList{"my host", "", "u", "p"};
        QTest::newRow("builder does not expand a range")
            << false << 2 << QStringList{"10.0.0.1-3", "", "u", "p"} << ""
            << QStringList{"-T esx", "-h 10.0.0.1-3", "-u u", "-p \"p\""}.join(US) << QStringList()
            << QStringList{"10.0.0.1-3", "", "u", "p"};
        QTest::newRow("add mode queues a range")
            << true << 2 << QStringList{"10.0.0.1-3", "", "u", "p"} << ""
            << QStringList{"-T esx", "-h 10.0.0.1", "-u u", "-p \"p\""}.join(US)
            << QStringList{"10.0.0.1", "10.0.0.2", "10.0.0.3"} << QStringList{"10.0.0.1-3", "", "u", "p"};
        const QString tooLong = "'10.0.0.0-256' is a range of more than 256 hosts.  Please enter a range of at most 256 hosts.";
        QTest::newRow("add mode refuses a range of 257 hosts")
            << true << 2 << QStringList{" 10.0.0.0-256", "", "u", "p"} << tooLong << "" << QStringList()
            << QStringList{"10.0.0.0-256", "", "u", "p"};
        QTest::newRow("builder keeps a long range as typed")
            << false << 2 << QStringList{"10.0.0.0-256", "", "u", "p"} << ""
            << QStringList{"-T esx", "-h 10.0.0.0-256", "-u u", "-p \"p\""}.join(US) << QStringList()
            << QStringList{"10.0.0.0-256", "", "u", "p"};
        QTest::newRow("add mode, no range") << true << 2 << QStringList{"192.168.1.9-3", "", "u", "p"} << ""
                                            << QStringList{"-T esx", "-h 192.168.1.9-3", "-u u", "-p \"p\""}.join(US)
                                            << QStringList{"192.168.1.9-3"}
                                            << QStringList{"192.168.1.9-3", "", "u", "p"};
    }

    // OK trims every field, checks, and answers the host connection text; a failed check leaves
    // the sheet open and the answer fields alone.
    void okChecks()
    {
        QFETCH(bool, addMode);
        QFETCH(int, row);
        QFETCH(QStringList, fields);
        QFETCH(QString, alert);
        QFETCH(QString, answer);
        QFETCH(QStringList, queued);
        QFETCH(QStringList, trimmed);

        Host_Window *dialog = Host_Window::Instance();
        dialog->Remote_Boolean = addMode;
        App()->Parameters_String = "before";
        App()->Action_Integer = 7;
        QStringList after;
        bool stayed = false;
        QString tooltip;
        QList<HostSheetScript::Step> steps{[&](Host_Window *shown) {
            tooltip = shown->My_TextField[0]->toolTip();
            Enter(row, fields[0], fields[1], fields[2], fields[3])(shown);
            for (QLineEdit *field : std::as_const(shown->My_TextField))
                after << field->text();
            stayed = shown->isVisible();
            if (stayed)
                shown->My_PushButton[1]->click();
        }};
        HostSheetScript script(steps);
        Window->ShowWindow(dialog);
        dialog->Remote_Boolean = false;

        QVERIFY(!script.Overrun);
        QCOMPARE(after, trimmed);
        QCOMPARE(tooltip, addMode ? Host_Window::RangeHelpTag() : QString());
        QCOMPARE(stayed, !alert.isEmpty());
        if (alert.isEmpty()) {
            QVERIFY(Alerts::TakeRecords().isEmpty());
            QCOMPARE(App()->Action_Integer, 0);
            QCOMPARE(App()->Parameters_String, answer);
        } else {
            const QList<Alerts::Record> records = Alerts::TakeRecords();
            QCOMPARE(records.size(), 1);
            QCOMPARE(records[0].Text, alert);
            QVERIFY(!records[0].Caution);
            QCOMPARE(App()->Action_Integer, 1);          // cancelled afterwards
            QCOMPARE(App()->Parameters_String, QString("before"));
        }
        QCOMPARE(Import()->Queued(), queued);
        QVERIFY(!Import()->IsRunning());
        dialog->My_PopupMenu[0]->setCurrentIndex(0);
    }

    void largeRangeQueuesEveryHost()
    {
        Host_Window *dialog = Host_Window::Instance();
        dialog->Remote_Boolean = true;
        {
            HostSheetScript script({Enter(2, "192.168.1.0-255", "", "root", "pw")});
            Window->ShowWindow(dialog);
            QVERIFY(!script.Overrun);
        }
        dialog->Remote_Boolean = false;
        QCOMPARE(Import()->Queued().size(), 256);
        QCOMPARE(Import()->Queued().first(), QString("192.168.1.0"));
        QCOMPARE(Import()->Queued().last(), QString("192.168.1.255"));
        QCOMPARE(App()->Parameters_String.split(US).at(1), QString("-h 192.168.1.0"));
        // The field keeps the range as typed; the builder then uses it unchanged.
        QCOMPARE(dialog->My_TextField[0]->text(), QString("192.168.1.0-255"));
        Import()->Stop();
        HostSheetScript again({Inspect([](Host_Window *) {})});
        Window->ShowWindow(dialog);
        QCOMPARE(App()->Parameters_String.split(US).at(1), QString("-h 192.168.1.0-255"));
        QVERIFY(Import()->Queued().isEmpty());
        dialog->My_PopupMenu[0]->setCurrentIndex(0);
    }

    // ---- Adding remote hosts ------------------------------------------------------------------

    void cancelStartsNothing()
    {
        App()->Parameters_String = "before";
        QVERIFY(AddRemoteHosts({Cancel()}));
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(App()->Parameters_String, QString("before"));
        QVERIFY(!Host_Window::Instance()->Remote_Boolean);
        QVERIFY(Import()->Queued().isEmpty());
        QVERIFY(Calls().isEmpty());
        QVERIFY(Window->ToolButtonEnabled("Add"));
        QCOMPARE(App()->Command_String, QString("Add Remote Host(s)"));
    }

    void aRangeWithAFailingHost_data()
    {
        QTest::addColumn<bool>("goOn");
        QTest::newRow("continue") << true;
        QTest::newRow("stop") << false;
    }

    // Three hosts, the second one failing: the first and (after Yes) the third are imported
    // with their rows, host entries and password files; the failed host leaves nothing.
    void aRangeWithAFailingHost()
    {
        QFETCH(bool, goOn);
        Hosts.WriteHostFile("10.0.0.1.listregisteredvm.txt", "Total registered VMs: 2\n[ds1] web/web.vmx\n[ds1] db 02/db 02.vmx\n");
        Hosts.WriteHostFile("10.0.0.2.listregisteredvm.txt", "Error: Cannot connect to host 10.0.0.2\n");
        Hosts.WriteHostFile("10.0.0.2.exit", "255");
        Hosts.WriteHostFile("10.0.0.3.listregisteredvm.txt", "Total registered VMs: 1\n[ds3] app/app.vmx\n");
        Hosts.WriteHostFile("10.0.0.1.list.txt", "Total running VMs: 1\n[ds1] web/web.vmx\n");
        Window->SetToolButtonEnabled("Edit", false);
        Alerts::QueueAnswer(goOn);
        const QString password = "a\"b$c\\";

        QVERIFY(AddRemoteHosts({Enter(2, "10.0.0.1-3", "", "root", password)}));

        const QString quoted = "\"a\\\"b\\$c\\\\\"";
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(records[0].Text, QString("Unable to add Remote Host '10.0.0.2'.\n\nError: Cannot connect to host "
                                          "10.0.0.2\n\nContinue Adding Remote Hosts?"));

        QStringList expected{"10.0.0.1 | web | [ds1] web | web.vmx | [ds1] web/web.vmx",
                             "10.0.0.1 | db 02 | [ds1] db 02 | db 02.vmx | [ds1] db 02/db 02.vmx"};
        if (goOn)
            expected << "10.0.0.3 | app | [ds3] app | app.vmx | [ds3] app/app.vmx";
        QCOMPARE(Rows(), expected);
        QStringList keys{"10.0.0.1"};
        if (goOn)
            keys << "10.0.0.3";
        QCOMPARE(App()->Host_Dictionary.Keys(), keys);
        for (const QString &host : keys) {
            QCOMPARE(App()->Host_Dictionary.Value(host), Connection(host, quoted));
            const QString file = RemoteHost_PasswordFile::Path(host);
            QCOMPARE(ReadFile(file), password);
            QCOMPARE(Mode(file), 0600);
        }
        QVERIFY(!QFileInfo::exists(RemoteHost_PasswordFile::Path("10.0.0.2")));
        QCOMPARE(Mode(RemoteHost_PasswordFile::FolderPath()), 0700);
        QCOMPARE(Mode(App()->DataFolderPath()), 0700);
        QVERIFY(Import()->Queued().isEmpty());
        QVERIFY(Window->ToolButtonEnabled("Edit"));

        // The first call is the import's alone: the password is one argument, as typed.
        QCOMPARE(FirstCall(), (QStringList{"-T", "esx", "-h", "10.0.0.1", "-u", "root", "-p", password,
                                           "listregisteredvm"}));
        // Every host tried, in order (the poller lists only hosts that were added).
        const QStringList begun = Begun();
        const QString call = " -T esx -h %1 -u root -p " + password + " listregisteredvm";
        QCOMPARE(begun.indexOf("begin 10.0.0.1" + call.arg("10.0.0.1")), 0);
        QVERIFY2(begun.contains("begin 10.0.0.2" + call.arg("10.0.0.2")), qPrintable(begun.join('\n')));
        QCOMPARE(begun.filter("10.0.0.2").size(), 1);
        if (goOn)
            QVERIFY(begun.indexOf("begin 10.0.0.3" + call.arg("10.0.0.3")) >
                    begun.indexOf("begin 10.0.0.2" + call.arg("10.0.0.2")));
        else
            QVERIFY(begun.filter("10.0.0.3").isEmpty());
        // The poller was started for the new rows: the running one gets its mark.
        QTRY_COMPARE_WITH_TIMEOUT(List()->Cell(0, 0), QString(" "), 3000);
        QCOMPARE(List()->Cell(1, 0), QString());
    }

    // An imported host and its rows come back after a restart on the same database, and the
    // poller's first pass marks the restored rows against the host's listings.
    void anImportedHostSurvivesARestart()
    {
        Hosts.WriteHostFile("esx7.listregisteredvm.txt", "Total registered VMs: 2\n[ds] a/a.vmx\n[ds] b/b.vmx\n");
        QVERIFY(AddRemoteHosts({Enter(2, "esx7", "", "root", "pw")}));
        QTRY_VERIFY_WITH_TIMEOUT(!Poller()->IsRunning(), 3000);
        Poller()->Stop();
        const QStringList rows = Rows();
        QCOMPARE(rows.size(), 2);
        App()->SaveConfiguration();
        QVERIFY(Alerts::TakeRecords().isEmpty());
        Window.reset();
        App()->Host_Dictionary.Clear();

        Window.reset(new Brastonwick_Window);
        QCOMPARE(Rows(), rows);
        QCOMPARE(App()->Host_Dictionary.Value("esx7"), Connection("esx7", "\"pw\""));
        Hosts.WriteHostFile("esx7.listregisteredvm.txt", "Total registered VMs: 1\n[ds] b/b.vmx\n");
        Hosts.WriteHostFile("esx7.list.txt", "Total running VMs: 1\n[ds] b/b.vmx\n");
        QSignalSpy ended(Poller(), &List_Shell::PassEnded);
        Poller()->Run();
        QVERIFY(ended.wait(10000));
        QCOMPARE(List()->CellTag(0, 0).toString(), QString(" "));
        QCOMPARE(List()->CellHelpTag(0, 3), QString("This Virtual Machine cannot be found."));
        QCOMPARE(List()->Cell(1, 0), QString(" "));
        QCOMPARE(List()->CellTag(1, 0).toString(), QString());
    }

    // A host's listing may repeat a line or name a machine that the host already has (in any
    // letter case): each machine is a row of its host once, and the host keeps the spelling of
    // its entry. A local row with the same path is another machine.
    void duplicatesAreSkipped()
    {
        App()->Host_Dictionary.SetValue("Web.Example", Connection("Web.Example", "\"old\""));
        const int existing = List()->AddRow({QString(), "a", "[ds] a", "Web.Example"});
        List()->SetCellTag(existing, 1, "a.vmx");
        List()->SetCellTag(existing, 2, "[ds] a/a.vmx");
        const int local = List()->AddRow({QString(), "b", "[ds] b", QString()});
        List()->SetCellTag(local, 2, "[ds] b/b.vmx");
        Hosts.WriteHostFile("web.example.listregisteredvm.txt",
                      "Total registered VMs: 4\n[DS] A/A.vmx\n[ds] b/b.vmx\n[ds] b/b.vmx\n[ds] C/c.vmx\n");

        QVERIFY(AddRemoteHosts({Enter(2, "web.example", "", "root", "new")}));
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(Rows(), (QStringList{"Web.Example | a | [ds] a | a.vmx | [ds] a/a.vmx",
                                      " | b | [ds] b |  | [ds] b/b.vmx",
                                      "Web.Example | b | [ds] b | b.vmx | [ds] b/b.vmx",
                                      "Web.Example | c | [ds] C | c.vmx | [ds] C/c.vmx"}));
        QCOMPARE(App()->Host_Dictionary.Keys(), QStringList{"Web.Example"});
        QCOMPARE(App()->Host_Dictionary.Value("web.example"), Connection("web.example", "\"new\""));
        QCOMPARE(ReadFile(RemoteHost_PasswordFile::Path("Web.Example")), QString("new"));
    }

    // A host that lists no machine is not kept: no entry, no password file (and what an earlier
    // import kept of it goes), neither Edit nor the poller is started, and no pass lists it.
    void anEmptyHostIsNotKept()
    {
        Hosts.WriteHostFile("empty.example.listregisteredvm.txt", "Total registered VMs: 0\n");
        App()->Host_Dictionary.SetValue("Empty.Example", Connection("Empty.Example", "\"old\""));
        QVERIFY(RemoteHost_PasswordFile::Write("Empty.Example", "old"));
        App()->Host_Dictionary.SetValue("kept.example", Connection("kept.example", "\"pw\""));
        List()->AddRow({QString(), "k", "[ds] k", "kept.example"});
        Window->SetToolButtonEnabled("Edit", false);
        QSignalSpy passes(Poller(), &List_Shell::PassStarted);
        QVERIFY(AddRemoteHosts({Enter(1, "empty.example", "8443", "admin", "pw")}));
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(List()->ListCount(), 1);
        QCOMPARE(App()->Host_Dictionary.Keys(), QStringList{"kept.example"});
        QVERIFY(!QFileInfo::exists(RemoteHost_PasswordFile::Path("Empty.Example")));
        QVERIFY(!Window->ToolButtonEnabled("Edit"));
        QCOMPARE(passes.count(), 0);

        QSignalSpy ended(Poller(), &List_Shell::PassEnded);
        Poller()->Run();
        QVERIFY(ended.wait(10000));
        QVERIFY(Begun().filter("begin empty.example").size() == 1);   // the import's listing alone
    }

    // The import shows nothing itself: it reports the failed host and waits for the answer,
    // which goes on with the next host or drops the rest; a stop ends the wait.
    void theImportWaitsForTheAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("go on") << "yes";
        QTest::newRow("drop the rest") << "no";
        QTest::newRow("stopped") << "stop";
    }

    void theImportWaitsForTheAnswer()
    {
        QFETCH(QString, answer);
        Window.reset();                                 // nobody to ask
        Hosts.WriteHostFile("down1.listregisteredvm.txt", "Error: Cannot connect to host down1\n");
        Hosts.WriteHostFile("down1.exit", "255");
        Hosts.WriteHostFile("up2.listregisteredvm.txt", "Total registered VMs: 1\n[ds] a/a.vmx\n");
        QSignalSpy failed(Import(), &ListRegisteredVM_Shell::HostFailed);
        QSignalSpy listed(Import(), &ListRegisteredVM_Shell::HostListed);
        QSignalSpy finished(Import(), &ListRegisteredVM_Shell::Finished);
        Import()->Enqueue({"down1", "up2"});
        Import()->Run(Connection("down1", "pw"));
        QVERIFY(failed.wait(10000));
        QCOMPARE(failed.first(), (QVariantList{"down1", "Error: Cannot connect to host down1"}));
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QVERIFY(Import()->AwaitsAnswer());
        QVERIFY(!Import()->IsRunning());
        QCOMPARE(Import()->Queued(), (QStringList{"down1", "up2"}));
        QVERIFY(finished.isEmpty());

        if (answer == "stop")
            Import()->Stop();
        else
            Import()->Answer(answer == "yes");
        QVERIFY(!Import()->AwaitsAnswer());
        if (answer == "yes") {
            QVERIFY(finished.wait(10000));
            QCOMPARE(listed.size(), 1);
            QCOMPARE(listed.first().at(0).toString(), QString("up2"));
        } else {
            QCOMPARE(finished.size(), 1);
            QVERIFY(listed.isEmpty());
            QVERIFY(!Import()->IsRunning());
        }
        QCOMPARE(failed.size(), 1);
        QVERIFY(Import()->Queued().isEmpty());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        Import()->Answer(true);                         // an answer nobody waits for changes nothing
        QCOMPARE(finished.size(), 1);
    }

    // A host whose last row is removed goes with it: its entry and password file, and the poller
    // lists it no more.
    void aHostGoesWithItsLastRow()
    {
        Hosts.WriteHostFile("esx8.listregisteredvm.txt", "Total registered VMs: 2\n[ds] a/a.vmx\n[ds] b/b.vmx\n");
        QVERIFY(AddRemoteHosts({Enter(2, "esx8", "", "root", "pw")}));
        FakeVmrun::StopPoller();
        QCOMPARE(List()->ListCount(), 2);
        QVERIFY(QFileInfo::exists(RemoteHost_PasswordFile::Path("esx8")));

        List()->SetSelected(0, true);
        Alerts::QueueAnswer(true);
        Window->Remove();
        QVERIFY(App()->Host_Dictionary.HasKey("esx8"));              // a row still names it
        QVERIFY(QFileInfo::exists(RemoteHost_PasswordFile::Path("esx8")));

        List()->AddRow({QString(), "local", "/vms", QString()});
        List()->SetSelected(0, true);
        Alerts::QueueAnswer(true);
        Window->Remove();
        QCOMPARE(Alerts::TakeTexts().size(), 2);                       // the two questions
        QCOMPARE(List()->ListCount(), 1);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(!QFileInfo::exists(RemoteHost_PasswordFile::Path("esx8")));

        QFile::remove(Hosts.EventsFile());
        QSignalSpy ended(Poller(), &List_Shell::PassEnded);
        Poller()->Run();
        QVERIFY(ended.wait(10000));
        QCOMPARE(Begun().size(), 1);
        QVERIFY2(Begun().first().startsWith("begin - "), qPrintable(Begun().join('\n')));
    }

    // A warning on standard error does not fail an import: the listing is read from standard
    // output.
    void aWarningDoesNotFailTheImport()
    {
        Hosts.WriteHostFile("warn.example.stderr", "Warning: the certificate of warn.example is not trusted\n");
        Hosts.WriteHostFile("warn.example.listregisteredvm.txt", "Total registered VMs: 1\n[ds] w/w.vmx\n");
        QVERIFY(AddRemoteHosts({Enter(2, "warn.example", "", "root", "pw")}));
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(Rows(), QStringList{"warn.example | w | [ds] w | w.vmx | [ds] w/w.vmx"});
        QVERIFY(App()->Host_Dictionary.HasKey("warn.example"));
    }

    // The last host failing is reported as an alert that says why; nothing of it is kept.
    void aSingleFailingHost_data()
    {
        QTest::addColumn<QByteArray>("listing");
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<QByteArray>("exitCode");
        QTest::addColumn<QString>("reason");
        QTest::newRow("exit code with a message") << QByteArray("Error: Insufficient permissions\n") << QByteArray()
                                                  << QByteArray("255") << "Error: Insufficient permissions";
        QTest::newRow("count mismatch") << QByteArray("Total registered VMs: 2\n[ds] a/a.vmx\n") << QByteArray()
                                        << QByteArray("0") << "vmrun announced 2 Virtual Machines but listed 1.";
        QTest::newRow("silent failure") << QByteArray() << QByteArray() << QByteArray("3")
                                        << "vmrun ended with exit code 3.";
        QTest::newRow("a warning before the error")
            << QByteArray("Error: Cannot connect to host\n") << QByteArray("Warning: certificate not trusted\n")
            << QByteArray("255") << "Error: Cannot connect to host";
        QTest::newRow("the error on standard error") << QByteArray() << QByteArray("Error: Unknown host\n")
                                                     << QByteArray("255") << "Error: Unknown host";
    }

    void aSingleFailingHost()
    {
        QFETCH(QByteArray, listing);
        QFETCH(QByteArray, errors);
        QFETCH(QByteArray, exitCode);
        QFETCH(QString, reason);
        Hosts.WriteHostFile("bad.example.listregisteredvm.txt", listing);
        if (!errors.isEmpty())
            Hosts.WriteHostFile("bad.example.stderr", errors);
        Hosts.WriteHostFile("bad.example.exit", exitCode);
        QSignalSpy failed(Import(), &ListRegisteredVM_Shell::HostFailed);
        QVERIFY(AddRemoteHosts({Enter(2, "bad.example", "", "root", "pw")}));
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(!records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(records[0].Text, "Unable to add Remote Host 'bad.example'.\n\n" + reason);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first(), (QVariantList{"bad.example", reason}));
        QCOMPARE(List()->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(!QFileInfo::exists(RemoteHost_PasswordFile::Path("bad.example")));
    }

    // A host that never answers is closed at the import's time limit, and reported as such.
    void aHungHostIsClosed()
    {
        Hosts.WriteHostFile("slow.example.hang", "");
        Import()->SetTimeLimit(200);
        QVERIFY(AddRemoteHosts({Enter(2, "slow.example", "", "root", "pw")}));
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Unable to add Remote Host 'slow.example'.\n\n'" FAKE_TOOLS_DIR
                                                  "/vmrun' gave no answer within 0.2 seconds."});
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
    }

    // A password file that cannot be written is reported with its name and the host (as they
    // are, a placeholder in the name included); the host is added all the same.
    void unwritablePasswordFolder_data()
    {
        QTest::addColumn<QString>("host");
        QTest::newRow("address") << "10.1.1.9";
        QTest::newRow("name holding a placeholder") << "esx^2lab";
    }

    void unwritablePasswordFolder()
    {
        QFETCH(QString, host);
        QDir().mkpath(App()->DataFolderPath());
        QFile blocker(RemoteHost_PasswordFile::FolderPath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Hosts.WriteHostFile(QString(host).replace('^', '_') + ".listregisteredvm.txt",
                            "Total registered VMs: 1\n[ds] a/a.vmx\n");
        QVERIFY(AddRemoteHosts({Enter(2, host, "", "root", "pw")}));
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(!records[0].Caution);
        QCOMPARE(records[0].Text, "Unable to create '" + host + ".txt'.  Commands that target '" + host +
                                      "' and require a password file, will fail to execute.");
        QCOMPARE(List()->ListCount(), 1);
        QVERIFY(App()->Host_Dictionary.HasKey(host));
    }

    // The import's messages fill their values in one pass: a host that holds a placeholder
    // shows as it is.
    void messagesShowTheHostAsItIs()
    {
        QCOMPARE(ListRegisteredVM_Shell::FailureMessage("esx^2lab", "Error: ^1"),
                 QString("Unable to add Remote Host 'esx^2lab'.\n\nError: ^1"));
        QCOMPARE(ListRegisteredVM_Shell::ContinueQuestion("esx^1lab", "r"),
                 QString("Unable to add Remote Host 'esx^1lab'.\n\nr\n\nContinue Adding Remote Hosts?"));
        QCOMPARE(RemoteHost_PasswordFile::WriteFailedMessage("esx^2lab.txt", "esx^2lab"),
                 QString("Unable to create 'esx^2lab.txt'.  Commands that target 'esx^2lab' and require a password "
                         "file, will fail to execute."));
    }

    // While an import runs, Add is off and drops are ignored; a quit closes the listing, and its
    // completion then changes nothing.
    void quitDuringAnImport()
    {
        Hosts.WriteHostFile("10.2.2.1.hang", "");
        Hosts.WriteHostFile("10.2.2.2.listregisteredvm.txt", "Total registered VMs: 1\n[ds] a/a.vmx\n");
        HostSheetScript script({Enter(2, "10.2.2.1-2", "", "root", "pw")});
        Window->AddRemoteHosts();
        QVERIFY(Import()->IsRunning());
        QVERIFY(!Window->ToolButtonEnabled("Add"));
        QCOMPARE(Import()->Queued(), (QStringList{"10.2.2.1", "10.2.2.2"}));

        const QString vm = Hosts.FilePath("dropped/d.vmx");
        QDir().mkpath(QFileInfo(vm).path());
        QFile file(vm);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Drop(vm);
        QCOMPARE(List()->ListCount(), 0);
        QVERIFY(Alerts::TakeRecords().isEmpty());

        QVERIFY(!App()->CancelQuit());
        QTRY_VERIFY_WITH_TIMEOUT(!Import()->IsRunning(), 2000);
        QTest::qWait(100);
        QVERIFY(!Import()->IsRunning());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(List()->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(Begun().filter("10.2.2.2").isEmpty());
        QVERIFY(Import()->Queued().isEmpty());
    }
};

BRASTONWICK_TEST_MAIN(TestRemoteHosts)
#include "test_remote_hosts.moc"
