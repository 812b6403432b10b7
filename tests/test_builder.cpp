#include "TestMain.h"

#include "commands/Command_Builder.h"
#include "commands/Command_Catalogue.h"
#include "dialogs/Files_Window.h"
#include "dialogs/GuestFile_Window.h"
#include "dialogs/Share_Window.h"
#include "dialogs/Snapshot_Window.h"
#include "dialogs/Variable_Window.h"
#include "disk_dialogs/vDiskManager_Window.h"
#include "execution/Brastonwick_Shell.h"
#include "inventory/Host_Window.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"
#include "support/MainWindowFixture.h"
#include "support/SheetDriver.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QTextDocument>
#include <QToolTip>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

namespace {

const QString US = QString(QChar(31));
const QString RS = QString(QChar(30));
const QString Built = QStringLiteral("2026-03-04 05:06:07");

QString FakeVmrun() { return QStringLiteral(FAKE_TOOLS_DIR "/vmrun"); }
QString FakeDisk() { return QStringLiteral(FAKE_TOOLS_DIR "/vmware-vdiskmanager"); }

// A machine of the inventory as the builder reads it.
struct MachineValues {
    MachineValues() = default;
    MachineValues(const QString &name, const QString &host, const QString &path,
                const QString &displayPath = QStringLiteral("~/VMs"), const QString &encryption = {},
                const QString &login = {})
        : Name(name), Host(host), Path(path), DisplayPath(displayPath), Encryption(encryption), Login(login)
    {
    }
    QString Name;
    QString Host;                   // empty: local
    QString Path;                   // full path
    QString DisplayPath = QStringLiteral("~/VMs");
    QString Encryption;             // "-vp ..."
    QString Login;                  // "-gu ..."
};

} // namespace

Q_DECLARE_METATYPE(MachineValues)

namespace {

// A sheet step that fills fields (by index) and presses the default button.
SheetDriver::Step Fill(const QList<QPair<int, QString>> &fields, const std::function<void(Parameter_Sheet *)> &more = {})
{
    return [fields, more](Sheet *sheet) {
        auto *parameters = qobject_cast<Parameter_Sheet *>(sheet);
        QVERIFY(parameters);
        // Choices first: a choice may set fields of its own.
        if (more)
            more(parameters);
        for (const auto &[index, text] : fields)
            parameters->My_TextField.at(index)->setText(text);
        sheet->My_PushButton[0]->click();
    };
}

} // namespace

// Build through the real main window, with the sheet driver answering its sheets: the checks
// and their messages, the sheets and their variants, the recorded entry (its id, its cells and
// help tags, its command lines) and what the result window shows of it.
class TestBuilder : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    QTemporaryDir Folder;

    ListBox *Log() const { return LogList(Window); }
    ListBox *Machines() const { return MachineList(Window); }
    static Result_Window *Result() { return Result_Window::Instance(); }

    void AddMachines(const QList<MachineValues> &machines)
    {
        for (const MachineValues &machine : machines) {
            VM_Row vm;
            vm.DisplayName = machine.Name;
            vm.Name = machine.Path.section(QLatin1Char('/'), -1);
            vm.DisplayPath = machine.DisplayPath;
            vm.Path = machine.Path;
            vm.Host = machine.Host;
            vm.EncryptionOption = machine.Encryption;
            vm.GuestLoginOption = machine.Login;
            vm.HasCredentials = !machine.Encryption.isEmpty() || !machine.Login.isEmpty();
            vm.Append(*Machines());
        }
    }

    void SelectMachines(const QList<int> &rows)
    {
        Machines()->SetListIndex(-1);
        for (int row : rows)
            Machines()->SetSelected(row, true);
    }

    // Selects a command row of the catalogue (opening its group), or a group row itself.
    void SelectCommand(const QString &caption, bool group = false)
    {
        ListBox *list = CatalogueList(Window);
        if (group) {
            for (int row = 0; row < list->ListCount(); ++row)
                if (list->RowIsFolder(row) && list->Cell(row, 0) == caption) {
                    list->SetListIndex(row);
                    return;
                }
            QFAIL("no such group");
        }
        const Command_Catalogue::Command *command = Command_Catalogue::Find(caption);
        QVERIFY(command);
        const QString groupCaption = Command_Catalogue::GroupCaption(command->CommandGroup);
        for (int row = 0; row < list->ListCount(); ++row) {
            if (list->RowIsFolder(row) && list->Cell(row, 0) == groupCaption) {
                if (!list->Expanded(row))
                    list->SetExpanded(row, true);
                for (int child = row + 1; child < list->ListCount() && !list->RowIsFolder(child); ++child)
                    if (list->Cell(child, 0) == caption) {
                        list->SetListIndex(child);
                        QVERIFY(!CatalogueText(Window)->toPlainText().isEmpty());
                        return;
                    }
            }
        }
        QFAIL("no such command");
    }

    // Builds with the driver answering; fails when a step is left over or a sheet overran.
    QList<SheetDriver::Showing> BuildWith(const QList<SheetDriver::Step> &steps)
    {
        SheetDriver driver(steps);
        Window->Build();
        [&] {
            QCOMPARE(driver.Remaining(), 0);
            QVERIFY(!driver.Overrun);
        }();
        return driver.Shown;
    }

    int NewRow() const { return Log()->ListCount() - 1; }
    QString CommandText(int row) const { return Log()->CellTag(row, Log_Entry::CommandColumn).toString(); }
    QStringList Lines(int row) const { return CommandText(row).split(US); }
    static QStringList Words(const QString &line) { return CommandLine::Split(line).value_or(QStringList{"<unsplittable>"}); }
    int IdOf(int row) const { return Log()->CellTag(row, Log_Entry::BuiltColumn).toInt(); }

    // A finished entry of its own, as a restore or an execution leaves it.
    int AddExecutedEntry(const QString &line)
    {
        const int row = Log()->AddRow({Built, Built, Built, "List", "", "", ""});
        Log()->SetCellTag(row, Log_Entry::BuiltColumn, Window->LogViewer()->NextLogEntryId());
        Log()->SetCellTag(row, Log_Entry::CommandColumn, line);
        return row;
    }

    static bool RunnerIdle()
    {
        Brastonwick_Shell *runner = App()->My_BrastonwickShell;
        return !runner->HasQueuedEntries() && !runner->IsExecuting();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        Window = OpenMainWindow({FakeVmrun()});
        QVERIFY(Window);
        QVERIFY(!App()->vmRun_String.isEmpty());
        Window->vDiskManager_String = CommandLine::Quote(FakeDisk(), false);
        App()->VMsPath_String = QStringLiteral("/home/u/Virtual Machines");
        Clock::SetNowForTests([] { return QDateTime::fromString(Built, "yyyy-MM-dd HH:mm:ss"); });
        HostDictionary &hosts = App()->Host_Dictionary;
        hosts.SetValue("esx1", QStringList{"-T esx", "-h esx1", "-u root", "-p " + CommandLine::Quote("pw $1", true)}.join(US));
        hosts.SetValue("esx2", QStringList{"-T esx", "-h esx2", "-P 902", "-u admin", "-p " + CommandLine::Quote("two", true)}.join(US));
    }

    void init()
    {
        Alerts::TakeRecords();
        Log()->DeleteAllRows();
        Machines()->DeleteAllRows();
        CatalogueList(Window)->SetListIndex(-1);
        if (Result_Window *result = Result_Window::Existing())
            result->hide();
    }

    void cleanup()
    {
        QTRY_VERIFY_WITH_TIMEOUT(RunnerIdle(), 5000);
        QVERIFY(!Window->CommandBuilder()->Building());
    }

    void cleanupTestCase()
    {
        Clock::SetNowForTests({});
        delete Window;
    }

    // The checks before any sheet, each with its message and nothing recorded; a selection that
    // passes reaches the command's sheet, whose Cancel records nothing either.
    void checks_data()
    {
        QTest::addColumn<QString>("caption");      // empty: no command row; "group:" a group row
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("message");       // empty: the sheet shows and is cancelled
        QTest::addColumn<QString>("sheet");

        const QString local = "Please select local Virtual Machines for the '%1' Command.";
        const QString mixed = "Please select local Virtual Machines or Virtual Machines on Remote Hosts but not both.";
        // Rows: 0 local, 1 local, 2 on esx1, 3 on esx2.
        QTest::newRow("no command") << "" << QList<int>{0} << "Please select a Command." << "";
        QTest::newRow("a group") << "group:Snapshot" << QList<int>{0} << "Please select a Command." << "";
        QTest::newRow("Start, nothing selected") << "Start" << QList<int>{}
                                                 << "Please select one or more Virtual Machines." << "";
        QTest::newRow("Shrink Disk, one remote") << "Shrink Disk" << QList<int>{2} << local.arg("Shrink Disk") << "";
        QTest::newRow("Defragment Disk, last remote") << "Defragment Disk" << QList<int>{0, 1, 3}
                                                      << local.arg("Defragment Disk") << "";
        QTest::newRow("Convert Disk, local then remote") << "Convert Disk" << QList<int>{0, 2} << mixed << "";
        QTest::newRow("Convert Disk, remote then local") << "Convert Disk" << QList<int>{1, 3} << mixed << "";
        QTest::newRow("Convert Disk, two hosts") << "Convert Disk" << QList<int>{2, 3} << "" << "vDiskManager_Window";
        QTest::newRow("Convert Disk, one remote") << "Convert Disk" << QList<int>{3} << "" << "vDiskManager_Window";
        QTest::newRow("List, nothing selected") << "List" << QList<int>{} << "" << "Host_Window";
        QTest::newRow("Register, nothing selected") << "Register" << QList<int>{} << "" << "Host_Window";
        QTest::newRow("Prepare Disk, remote") << "Prepare Disk" << QList<int>{2} << "" << "vDiskManager_Window";
        QTest::newRow("Pause") << "Pause" << QList<int>{0} << "" << "NoParameters_Window";
    }

    void checks()
    {
        QFETCH(QString, caption);
        QFETCH(QList<int>, selected);
        QFETCH(QString, message);
        QFETCH(QString, sheet);

        AddMachines({{"a", "", "/vm/a/a.vmx"}, {"b", "", "/vm/b/b.vmx"},
                     {"c", "esx1", "[ds] c/c.vmx", "[ds]"}, {"d", "esx2", "[ds] d/d.vmx", "[ds]"}});
        SelectMachines(selected);
        AddExecutedEntry(App()->vmRun_String + " list");
        Log()->SetListIndex(0);
        const bool viewEnabled = Window->ToolButtonEnabled("View");
        if (caption.startsWith("group:"))
            SelectCommand(caption.mid(6), true);
        else if (!caption.isEmpty())
            SelectCommand(caption);

        const QList<SheetDriver::Showing> shown =
            BuildWith(message.isEmpty() ? QList<SheetDriver::Step>{SheetDriver::Cancel()} : QList<SheetDriver::Step>{});
        if (message.isEmpty()) {
            QCOMPARE(shown.size(), 1);
            QCOMPARE(QString::fromLatin1(shown.first().Dialog->metaObject()->className()), sheet);
            QCOMPARE(shown.first().Caption, QString("Build"));
            QVERIFY(Alerts::TakeTexts().isEmpty());
        } else {
            QCOMPARE(Alerts::TakeTexts(), QStringList{message});
        }
        QCOMPARE(Log()->ListCount(), 1);
        QCOMPARE(Log()->ListIndex(), 0);
        QCOMPARE(Window->ToolButtonEnabled("View"), viewEnabled);
        QVERIFY(!Result_Window::Existing() || !Result()->isVisible());
    }

    // A guest login asked for and answered for one machine and cancelled for the next: the new
    // entry goes, and only it, also when Execute appended a copy of another entry meanwhile; the
    // login given stays with its machine and serves the next build without asking.
    void guestLoginPromptCancelRemovesOnlyTheNewEntry()
    {
        AddMachines({{"Alpha", "", "/vm/Alpha/Alpha.vmx"}, {"Beta", "", "/vm/Beta/Beta.vmx"}});
        SelectMachines({0, 1});
        const int executed = AddExecutedEntry(App()->vmRun_String + " list");
        SelectCommand("List Processes in Guest");

        const QList<SheetDriver::Showing> shown = BuildWith({
            SheetDriver::Confirm(),
            [this](Sheet *sheet) {
                // The new entry exists while the first login is asked for.
                QCOMPARE(Log()->ListCount(), 2);
                Fill({{0, "root"}, {1, "pw 1"}})(sheet);
            },
            [this, executed](Sheet *sheet) {
                // Meanwhile the result window executes the finished entry: a copy is appended.
                Log()->SetListIndex(executed);
                Window->View(true);
                Alerts::QueueAnswer(true);
                Result()->Execute();
                QCOMPARE(Log()->ListCount(), 3);
                sheet->My_PushButton[1]->click();
            },
        });
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown.at(1).Caption, QString("Alpha"));
        QCOMPARE(shown.at(1).Fields, QStringList({"", ""}));
        QCOMPARE(shown.at(2).Caption, QString("Beta"));
        QCOMPARE(shown.at(2).Fields, QStringList({"root", "pw 1"}));       // the previous prompt's entries

        // Left: the finished entry and its copy; the built one is gone.
        QCOMPARE(Log()->ListCount(), 2);
        QCOMPARE(IdOf(0), 0);
        QCOMPARE(IdOf(1), 2);
        QCOMPARE(CommandText(1), App()->vmRun_String + " list");
        QCOMPARE(VM_Row::Read(*Machines(), 0).GuestLoginOption, "-gu root" + US + "-gp \"pw 1\"");
        QVERIFY(VM_Row::Read(*Machines(), 1).GuestLoginOption.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(RunnerIdle(), 5000);
        Alerts::TakeRecords();

        // The next build for Alpha asks nothing; its line carries the login, the window masks it.
        SelectMachines({0});
        BuildWith({SheetDriver::Confirm()});
        const int row = NewRow();
        QCOMPARE(IdOf(row), 3);
        QCOMPARE(Words(CommandText(row)),
                 QStringList({FakeVmrun(), "-gu", "root", "-gp", "pw 1", "listprocessesinguest", "/vm/Alpha/Alpha.vmx"}));
        QVERIFY(Result()->isVisible());
        QCOMPARE(Result()->Command_TextArea->toPlainText(),
                 App()->vmRun_String + " -gu root -gp ******** listprocessesinguest /vm/Alpha/Alpha.vmx");
        QCOMPARE(Log()->ListIndex(), row);
    }

    // The Virtual Machine, Path and Remote Host cells: the value every line shares, or "..." with
    // one value per line (in the list's order) in the help tag.
    void cellsAndHelpTags_data()
    {
        QTest::addColumn<QList<MachineValues>>("machines");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QStringList>("helpTags");

        QTest::newRow("three machines on two hosts")
            << QList<MachineValues>{{"Web", "", "/vm/Web/Web.vmx", "~/VMs"},
                                  {"DB", "esx1", "[ds] DB/DB.vmx", "[ds]"},
                                  {"App", "esx1", "[ds] App/App.vmx", "[ds]"}}
            << QStringList{"...", "...", "..."}
            << QStringList{"Web\nDB\nApp", "~/VMs\n[ds]\n[ds]", "\nesx1\nesx1"};
        QTest::newRow("one host, one path")
            << QList<MachineValues>{{"DB", "esx1", "[ds] DB/DB.vmx", "[ds]"}, {"App", "esx1", "[ds] App/App.vmx", "[ds]"}}
            << QStringList{"...", "[ds]", "esx1"} << QStringList{"DB\nApp", "", ""};
        QTest::newRow("names repeat")
            << QList<MachineValues>{{"A", "", "/a/A.vmx"}, {"A", "", "/b/A.vmx"}, {"B", "", "/c/B.vmx"}}
            << QStringList{"...", "~/VMs", ""} << QStringList{"A\nA\nB", "", ""};
        QTest::newRow("letter case ignored")
            << QList<MachineValues>{{"Web", "", "/a/Web.vmx", "~/vms"}, {"web", "", "/b/web.vmx", "~/VMs"}}
            << QStringList{"Web", "~/vms", ""} << QStringList{"", "", ""};
        QTest::newRow("one machine")
            << QList<MachineValues>{{"DB", "esx2", "[ds] DB/DB.vmx", "[ds]"}}
            << QStringList{"DB", "[ds]", "esx2"} << QStringList{"", "", ""};
    }

    void cellsAndHelpTags()
    {
        QFETCH(QList<MachineValues>, machines);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, helpTags);

        // An unselected machine between the selected ones makes no line.
        QList<MachineValues> all = machines;
        all.insert(1, {"Skipped", "", "/vm/Skipped.vmx", "elsewhere"});
        AddMachines(all);
        QList<int> selected;
        for (int row = 0; row < all.size(); ++row)
            if (row != 1)
                selected << row;
        SelectMachines(selected);
        SelectCommand("Start");
        BuildWith({SheetDriver::Confirm()});

        const int row = NewRow();
        QCOMPARE(row, 0);
        QCOMPARE(Log()->Cell(row, Log_Entry::BuiltColumn), Built);
        QCOMPARE(Log()->Cell(row, Log_Entry::CommandColumn), QString("Start"));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Log()->Cell(row, Log_Entry::VirtualMachineColumn + i), cells.at(i));
            QCOMPARE(Log()->CellHelpTag(row, Log_Entry::VirtualMachineColumn + i), helpTags.at(i));
        }
        const QStringList lines = Lines(row);
        QCOMPARE(lines.size(), machines.size());
        for (int i = 0; i < machines.size(); ++i)
            QCOMPARE(Words(lines.at(i)).last(), machines.at(i).Path);
        QVERIFY(Window->ToolButtonEnabled("View"));
        QVERIFY(Result()->isVisible());
        QCOMPARE(Result()->windowTitle(), QString("Brastonwick - Start"));
    }

    // A name that holds a direction control or a line break reverses nothing in the log's tool
    // tip: each name shows on its own line, as its cell would.
    void logToolTipShowsEachNameAsACellDoes()
    {
        const QString reversing = QString::fromUtf8("Web \u202Ebd");
        AddMachines({{reversing, "", "/vm/Web/Web.vmx", "~/VMs"},
                     {"D\nB", "", "/vm/DB/DB.vmx", "~/VMs"},
                     {"App", "", "/vm/App/App.vmx", "~/VMs"}});
        SelectMachines({0, 1, 2});
        SelectCommand("Start");
        BuildWith({SheetDriver::Confirm()});
        const int row = NewRow();
        QCOMPARE(Log()->Cell(row, Log_Entry::VirtualMachineColumn), QString("..."));
        QCOMPARE(Log()->CellHelpTag(row, Log_Entry::VirtualMachineColumn), reversing + QString::fromUtf8("\nD\u240AB\nApp"));
        Window->raise();
        ListBox *log = Log();
        const QRect cell = log->visualRect(log->indexFromItem(log->RowItem(row), Log_Entry::VirtualMachineColumn));
        QVERIFY(!cell.isEmpty());
        QHelpEvent help(QEvent::ToolTip, cell.center(), log->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(log->viewport(), &help);
        QTRY_VERIFY(QToolTip::isVisible());
        QTextDocument shown;
        shown.setHtml(QToolTip::text());
        QToolTip::hideText();
        QCOMPARE(shown.toPlainText(), QString::fromUtf8("Web \uFFFDbd\nD\u240AB\nApp"));
        QCOMPARE(shown.blockCount(), 3);          // one paragraph a name: none takes another's direction
    }

    // Ids: one more than the largest left, whatever was deleted; 0 for an empty log.
    void idsAfterDeletedEntries_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty log") << QList<int>{} << 0;
        QTest::newRow("0, 1 and 5") << QList<int>{0, 1, 5} << 6;
        QTest::newRow("only 3 left") << QList<int>{3} << 4;
        QTest::newRow("largest first") << QList<int>{7, 2} << 8;
    }

    void idsAfterDeletedEntries()
    {
        QFETCH(QList<int>, ids);
        QFETCH(int, expected);
        for (int id : ids) {
            const int row = Log()->AddRow({Built, "", "", "Start", "", "", ""});
            Log()->SetCellTag(row, Log_Entry::BuiltColumn, id);
        }
        AddMachines({{"a", "", "/vm/a.vmx"}});
        SelectMachines({0});
        SelectCommand("Pause");
        BuildWith({SheetDriver::Confirm()});
        QCOMPARE(IdOf(NewRow()), expected);
        BuildWith({SheetDriver::Confirm()});
        QCOMPARE(IdOf(NewRow()), expected + 1);
    }

    // One build per family of commands through its real sheet: the stored lines split into the
    // intended words (passwords kept), the result window shows them masked, and every sheet is
    // back in its designed variant afterwards.
    void commandFamilies()
    {
        const QString folder = Folder.path() + "/out dir";
        QVERIFY(QDir().mkpath(folder));
        const QString vmrun = FakeVmrun();
        const QString disk = FakeDisk();
        const QString pwFile = RemoteHost_PasswordFile::Path("esx1");
        AddMachines({{"Web", "", "/vm/My Web/Web.vmx", "~/VMs", "-vp " + CommandLine::Quote("enc", true),
                      "-gu admin" + US + "-gp " + CommandLine::Quote("g$p", true)},
                     {"a\"b$(c)", "esx1", "[ds] x/x.vmx", "[ds]", "", "-gu r"}});

        struct Case {
            const char *Caption;
            QList<int> Rows;
            QList<SheetDriver::Step> Steps;
            QList<QStringList> Words;       // per line
            QString Shown;                  // the first line as the result window shows it
        };
        const QString vp = CommandLine::Quote("enc", true);
        const QList<Case> cases = {
            {"Start", {0, 1}, {Fill({}, [](Parameter_Sheet *s) { s->My_RadioButton[2]->setChecked(true); })},
             {{vmrun, "-vp", "enc", "start", "/vm/My Web/Web.vmx", "nogui"},
              {vmrun, "-T", "esx", "-h", "esx1", "-u", "root", "-p", "pw $1", "start", "[ds] x/x.vmx", "nogui"}},
             App()->vmRun_String + " -vp ******** start \"/vm/My Web/Web.vmx\" nogui"},
            {"Snapshot", {0}, {Fill({{0, "snap 1"}})},
             {{vmrun, "-vp", "enc", "snapshot", "/vm/My Web/Web.vmx", "snap 1"}}, {}},
            {"Delete Snapshot", {1}, {Fill({{0, "old"}})},
             {{vmrun, "-T", "esx", "-h", "esx1", "-u", "root", "-p", "pw $1", "deletesnapshot", "[ds] x/x.vmx", "old",
               "anddeletechildren"}},
             App()->vmRun_String + " -T esx -h esx1 -u root -p ******** deletesnapshot \"[ds] x/x.vmx\" old anddeletechildren"},
            {"Revert to Snapshot", {0}, {Fill({{0, "old"}})},
             {{vmrun, "-vp", "enc", "reverttosnapshot", "/vm/My Web/Web.vmx", "old"}}, {}},
            {"Run Program in Guest", {0}, {Fill({{0, "/bin/ls"}, {1, "-l /tmp"}})},
             {{vmrun, "-vp", "enc", "-gu", "admin", "-gp", "g$p", "runprograminguest", "/vm/My Web/Web.vmx", "-nowait",
               "-activewindow", "-interactive", "/bin/ls", "-l /tmp"}},
             App()->vmRun_String + " -vp ******** -gu admin -gp ******** runprograminguest \"/vm/My Web/Web.vmx\" "
                                   "-nowait -activewindow -interactive /bin/ls \"-l /tmp\""},
            {"Rename File in Guest", {0}, {Fill({{0, "/a b"}, {1, "/c"}})},
             {{vmrun, "-vp", "enc", "-gu", "admin", "-gp", "g$p", "renamefileinguest", "/vm/My Web/Web.vmx", "/a b", "/c"}}, {}},
            {"Delete File in Guest", {0}, {Fill({{0, "/a b"}})},
             {{vmrun, "-vp", "enc", "-gu", "admin", "-gp", "g$p", "deletefileinguest", "/vm/My Web/Web.vmx", "/a b"}}, {}},
            {"Copy File from Guest to Host", {0}, {Fill({{0, folder + "/x.txt"}, {1, "/etc/hosts"}})},
             {{vmrun, "-vp", "enc", "-gu", "admin", "-gp", "g$p", "copyfilefromguesttohost", "/vm/My Web/Web.vmx",
               "/etc/hosts", folder + "/x.txt"}}, {}},
            {"Add Shared Folder", {0}, {Fill({{0, "share"}, {1, folder}})},
             {{vmrun, "-vp", "enc", "addsharedfolder", "/vm/My Web/Web.vmx", "share", folder + "/"}}, {}},
            {"Set Shared Folder State", {0},
             {Fill({{0, "share"}, {1, folder}}, [](Parameter_Sheet *s) { s->My_RadioButton[1]->setChecked(true); })},
             {{vmrun, "-vp", "enc", "setsharedfolderstate", "/vm/My Web/Web.vmx", "share", folder + "/", "readonly"}}, {}},
            {"Remove Shared Folder", {0}, {Fill({{0, "share"}})},
             {{vmrun, "-vp", "enc", "removesharedfolder", "/vm/My Web/Web.vmx", "share"}}, {}},
            {"Write Variable", {0},
             {Fill({{0, "NAME"}, {1, "v 1"}}, [](Parameter_Sheet *s) { s->My_RadioButton[2]->setChecked(true); })},
             {{vmrun, "-vp", "enc", "-gu", "admin", "-gp", "g$p", "writevariable", "/vm/My Web/Web.vmx", "guestenv", "NAME",
               "v 1"}}, {}},
            {"Read Variable", {0}, {Fill({{0, "NAME"}}, [](Parameter_Sheet *s) { s->My_RadioButton[0]->setChecked(true); })},
             {{vmrun, "-vp", "enc", "readvariable", "/vm/My Web/Web.vmx", "guestvar", "NAME"}}, {}},
            {"Capture Screen", {1}, {Fill({{0, folder}})},
             {{vmrun, "-T", "esx", "-h", "esx1", "-u", "root", "-p", "pw $1", "-gu", "r", "capturescreen", "[ds] x/x.vmx",
               folder + "/esx1_a\"b$(c).png"}}, {}},
            {"Clone", {0}, {Fill({{0, folder}, {1, "base"}})},
             {{vmrun, "-vp", "enc", "clone", "/vm/My Web/Web.vmx", folder + "/Clone Web.vmx", "full", "-snapshot=base"}}, {}},
            {"List", {0},
             {Fill({{0, "esx2"}, {2, "admin"}, {3, "p w"}}, [](Parameter_Sheet *s) { s->My_PopupMenu[0]->setCurrentIndex(2); })},
             {{vmrun, "-T", "esx", "-h", "esx2", "-u", "admin", "-p", "p w", "list"}},
             App()->vmRun_String + " -T esx -h esx2 -u admin -p ******** list"},
            {"Register", {}, {Fill({}, [](Parameter_Sheet *s) { s->My_PopupMenu[0]->setCurrentIndex(0); }), Fill({{0, "[ds] n/n.vmx"}})},
             {{vmrun, "register", "[ds] n/n.vmx"}}, {}},
            {"Pause", {0}, {SheetDriver::Confirm()}, {{vmrun, "-vp", "enc", "pause", "/vm/My Web/Web.vmx"}}, {}},
            {"Create Disk", {0}, {SheetDriver::Confirm()},
             {{disk, "-c", "-a", "lsilogic", "-s", "8GB", "-t", "0", "/vm/My Web/New Web.vmdk"}}, {}},
            {"Prepare Disk", {0, 1}, {SheetDriver::Confirm()}, {{disk, "-p", "/mnt/vdisk"}}, {}},
            {"Defragment Disk", {0}, {Fill({{0, "<VMPATH>/<VMNAME>.vmdk"}})}, {{disk, "-d", "/vm/My Web/Web.vmdk"}}, {}},
            {"Convert Disk", {1}, {SheetDriver::Confirm()},
             {{disk, "-r", "/home/u/Virtual Machines/a\"b$(c).vmdk", "-t", "0", "-h", "esx1", "-u", "root", "-f", pwFile,
               "[datastore1] a\"b$(c)/My a\"b$(c).vmdk"}}, {}},
        };

        for (const Case &c : cases) {
            const QString name = QString::fromLatin1(c.Caption);
            Log()->DeleteAllRows();
            SelectMachines(c.Rows);
            SelectCommand(name);
            BuildWith(c.Steps);
            QVERIFY2(Alerts::TakeTexts().isEmpty(), qPrintable(name));
            QVERIFY2(Log()->ListCount() == 1, qPrintable(name));
            const QStringList lines = Lines(0);
            QVERIFY2(lines.size() == c.Words.size(), qPrintable(name + ": " + CommandText(0)));
            for (int i = 0; i < lines.size(); ++i)
                QVERIFY2(Words(lines.at(i)) == c.Words.at(i),
                         qPrintable(name + ": " + Words(lines.at(i)).join(" | ")));
            if (!c.Shown.isEmpty())
                QVERIFY2(Result()->Command_TextArea->toPlainText().split('\n').first() == c.Shown,
                         qPrintable(name + ": " + Result()->Command_TextArea->toPlainText()));
            QVERIFY2(!Result()->Command_TextArea->toPlainText().contains("pw $1") &&
                         !Result()->Command_TextArea->toPlainText().contains("g$p"),
                     qPrintable(name));
            QVERIFY2(Result()->isVisible() && Log()->ListIndex() == 0, qPrintable(name));
        }

        // Every shared sheet is back as designed.
        QVERIFY(!Snapshot_Window::Instance()->Name_Boolean);
        QVERIFY(!Snapshot_Window::Instance()->My_CheckBox[0]->isEnabled());
        QVERIFY(!GuestFile_Window::Instance()->My_TextField[1]->isEnabled());
        QVERIFY(Files_Window::Instance()->HostFirst());
        QVERIFY(!Share_Window::Instance()->My_TextField[1]->isEnabled());
        QVERIFY(!Share_Window::Instance()->My_RadioButton[0]->isEnabled());
        QVERIFY(!Variable_Window::Instance()->My_TextField[1]->isEnabled());
        for (QLineEdit *field : vDiskManager_Window::Instance()->My_TextField)
            QVERIFY(!field->isEnabled());
    }

    // Convert Disk prepares the disk sheet by the selection: for remote machines the remote disk
    // and the local row of the role chosen, for local ones both local rows; whatever the role
    // chosen meanwhile, every member is disabled again after the sheet hid.
    void convertDiskVariants()
    {
        AddMachines({{"Here", "", "/vm/h/h.vmx"}, {"There", "esx1", "[ds] t/t.vmx", "[ds]"}});
        vDiskManager_Window *disk = vDiskManager_Window::Instance();
        disk->My_RadioButton[1]->setChecked(true);          // the remote disk is the target
        SelectCommand("Convert Disk");
        const auto enabled = [disk] {
            QString on;
            for (int i = 0; i < disk->My_TextField.size(); ++i)
                on += disk->My_TextField[i]->isEnabled() ? QChar('0' + i) : QChar('-');
            on += disk->My_RadioButton[0]->isEnabled() ? QStringLiteral(" roles") : QStringLiteral(" -");
            on += disk->My_PopupMenu[2]->isEnabled() ? QStringLiteral(" type") : QStringLiteral(" -");
            return on;
        };
        const auto allOff = [disk] {
            for (QWidget *w : disk->findChildren<QWidget *>())
                if ((qobject_cast<QLineEdit *>(w) || qobject_cast<QRadioButton *>(w) || qobject_cast<QComboBox *>(w)) &&
                    w->isEnabled())
                    return false;
            return !disk->My_PushButton[2]->isEnabled() && !disk->My_PushButton[3]->isEnabled();
        };

        SelectMachines({1});
        BuildWith({[&](Sheet *sheet) {
            QCOMPARE(enabled(), QString("01--- roles type"));
            disk->My_RadioButton[0]->click();               // now the remote disk is the source
            QCOMPARE(enabled(), QString("-12-- roles type"));
            sheet->My_PushButton[1]->click();
        }});
        QVERIFY(allOff());
        QCOMPARE(Log()->ListCount(), 0);

        SelectMachines({0});
        BuildWith({[&](Sheet *sheet) {
            QCOMPARE(enabled(), QString("0-2-- - type"));
            sheet->My_PushButton[1]->click();
        }});
        QVERIFY(allOff());
        disk->My_RadioButton[1]->setChecked(true);
    }

    // A remote machine whose host has no connection settings, and "<vmHost>" in the paths of a
    // local machine: a clear message, nothing recorded.
    void refusedCompositionRecordsNothing()
    {
        AddMachines({{"Lost", "gone", "[ds] l/l.vmx", "[ds]"}, {"Here", "", "/vm/h/h.vmx"}});
        SelectMachines({0});
        SelectCommand("Stop");
        BuildWith({SheetDriver::Confirm()});
        QCOMPARE(Log()->ListCount(), 0);
        QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains("'gone'"));

        SelectMachines({1});
        SelectCommand("Defragment Disk");
        BuildWith({Fill({{0, "\"<vmHost>\" <vmPath>/x.vmdk"}})});
        QCOMPARE(Log()->ListCount(), 0);
        texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 1);
        QVERIFY(texts.first().contains("<vmHost>"));
        // In another letter case the same: it is still a placeholder.
        BuildWith({Fill({{0, "\"<VMHOST>\" <vmPath>/x.vmdk"}})});
        QCOMPARE(Log()->ListCount(), 0);
        QCOMPARE(Alerts::TakeTexts(), texts);
        QVERIFY(!Result_Window::Existing() || !Result()->isVisible());
    }

    // A machine whose file name holds the unit separator would run as another file (the separator
    // becomes a blank): the build is refused with a message that names the machine, nothing is
    // recorded, and the machines before it are not built either.
    void valuesTheCommandTextCannotCarryAreRefused()
    {
        AddMachines({{"Web", "", "/vm/Web/Web.vmx"}, {"x", "", "/vm/x" + US + "y.vmx"}});
        SelectMachines({0, 1});
        const QList<QPair<QString, SheetDriver::Step>> cases = {
            {"Start", SheetDriver::Confirm()},
            {"Defragment Disk", Fill({{0, "<vmPath>/<vmName>.vmdk"}})},
        };
        for (const auto &[caption, step] : cases) {
            SelectCommand(caption);
            BuildWith({step});
            QCOMPARE(Log()->ListCount(), 0);
            QCOMPARE(Alerts::TakeTexts(), QStringList({"The path of 'x' holds a control character that a Command "
                                                       "cannot carry.  Rename it, then build the Command again."}));
            QVERIFY(!Result_Window::Existing() || !Result()->isVisible());
        }
    }

    // The single lines on a remote host show the host in the Remote Host cell as it was entered,
    // as the cells of every other command do: without the quotes that carry it into the line.
    void singleLineHostCells()
    {
        const auto host = [](Parameter_Sheet *s) { s->My_PopupMenu[0]->setCurrentIndex(2); };
        const QList<QPair<QString, QList<SheetDriver::Step>>> cases = {
            {"List", {Fill({{0, "my host"}, {2, "admin"}, {3, "pw"}}, host)}},
            {"List Registered VM", {Fill({{0, "my host"}, {2, "admin"}, {3, "pw"}}, host)}},
            {"Register", {Fill({{0, "my host"}, {2, "admin"}, {3, "pw"}}, host), Fill({{0, "[ds] n/n.vmx"}})}},
        };
        for (const auto &[caption, steps] : cases) {
            Log()->DeleteAllRows();
            SelectCommand(caption);
            BuildWith(steps);
            QVERIFY2(Log()->ListCount() == 1, qPrintable(caption));
            QCOMPARE(Log()->Cell(0, Log_Entry::RemoteHostColumn), QString("my host"));
            QCOMPARE(Log()->CellHelpTag(0, Log_Entry::RemoteHostColumn), QString());
            QCOMPARE(Words(CommandText(0)).mid(1, 4), QStringList({"-T", "esx", "-h", "my host"}));
        }
    }

    // Double-click and Return on a command row start one build each; Return on a group opens it.
    void doubleClickAndReturnBuildOnce()
    {
        AddMachines({{"a", "", "/vm/a.vmx"}});
        SelectMachines({0});
        SelectCommand("Pause");
        ListBox *list = CatalogueList(Window);
        const int row = list->ListIndex();
        {
            SheetDriver driver({SheetDriver::Confirm()});
            const QRect rect = list->visualItemRect(list->RowItem(row));
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rect.center());
            QCOMPARE(driver.Remaining(), 0);
            QCOMPARE(driver.Shown.size(), 1);
        }
        QCOMPARE(Log()->ListCount(), 1);
        {
            SheetDriver driver({SheetDriver::Confirm()});
            QTest::keyClick(list, Qt::Key_Return);
            QCOMPARE(driver.Remaining(), 0);
            QCOMPARE(driver.Shown.size(), 1);
        }
        QCOMPARE(Log()->ListCount(), 2);
    }

    // While a sheet of a build is up, Build does nothing; a quit while one is up ends the build
    // at once, and no unfinished entry is saved.
    void noSecondBuildAndQuitEndsTheBuild()
    {
        AddMachines({{"a", "", "/vm/a.vmx"}});
        SelectMachines({0});
        SelectCommand("Pause");
        BuildWith({[this](Sheet *sheet) {
            QVERIFY(Window->CommandBuilder()->Building());
            Window->Build();                    // returns at once: no second sheet
            sheet->My_PushButton[0]->click();
        }});
        QCOMPARE(Log()->ListCount(), 1);

        Log()->DeleteAllRows();
        BuildWith({[](Sheet *sheet) {
            App()->Quiting_Boolean = true;
            sheet->My_PushButton[0]->click();
        }});
        App()->Quiting_Boolean = false;
        QCOMPARE(Log()->ListCount(), 0);

        // A quit while a guest login is asked for: the build ends there, and the save leaves the
        // unfinished entry out (its command lines are not there yet).
        Result()->hide();
        AddExecutedEntry(App()->vmRun_String + " list");
        SelectCommand("List Processes in Guest");
        BuildWith({SheetDriver::Confirm(), [this](Sheet *sheet) {
                       QCOMPARE(Log()->ListCount(), 2);
                       QCOMPARE(Window->LogViewer()->Records(Built).size(), 1);
                       App()->Quiting_Boolean = true;
                       sheet->My_PushButton[1]->click();
                   }});
        QCOMPARE(Window->LogViewer()->Records(Built).size(), 1);
        QCOMPARE(Window->LogViewer()->Records(Built).first().Command.section(RS, 1), App()->vmRun_String + " list");
        QVERIFY(!Result_Window::Existing() || !Result()->isVisible());
        App()->Quiting_Boolean = false;
        Window->LogViewer()->SetUnfinishedEntry(-1);
        QCOMPARE(Window->LogViewer()->Records(Built).size(), 2);
    }
};

BRASTONWICK_TEST_MAIN(TestBuilder)
#include "test_builder.moc"
