#include "TestMain.h"
#include "support/FakeVmrun.h"
#include "support/FileDrop.h"
#include "support/TestFiles.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/List_Shell.h"
#include "inventory/Inventory.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWindow>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <sys/stat.h>

// The virtual machine list of the main window, driven as the user drives it: the list's
// opening (default folder, restore, first scan), adding through the choosers and drops,
// the drawing of the marks, and removal with its remote hosts and password files.
class TestInventory : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Brastonwick_Window> Window;
    QString Home;

    ListBox *List() const { return MachineList(Window.get()); }
    static QString Documents() { return QDir::homePath() + "/Documents"; }
    static QString Machines() { return Documents() + "/Virtual Machines"; }
    QString Scratch() const { return Home + "/scratch"; }

    static void WriteFile(const QString &path, const QByteArray &content = {}) { TestFiles::Write(path, content); }

    // A configuration file whose displayname line holds the value (none without a value).
    static void WriteVM(const QString &path, const std::optional<QString> &displayName = std::nullopt)
    {
        QByteArray text = ".encoding = \"UTF-8\"\nconfig.version = \"8\"\n";
        if (displayName)
            text += "displayName = \"" + displayName->toUtf8() + "\"\n";
        text += "guestOS = \"ubuntu-64\"\n";
        WriteFile(path, text);
    }

    void OpenWindow()
    {
        Window.reset(new Brastonwick_Window);
    }

    // Each row as "display name | display path | remote host | file name | full path".
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < List()->ListCount(); ++row)
            rows << QStringList{List()->Cell(row, 1), List()->Cell(row, 2), List()->Cell(row, 3),
                                List()->CellTag(row, 1).toString(), List()->CellTag(row, 2).toString()}
                        .join(" | ");
        return rows;
    }

    QStringList FullPaths() const
    {
        QStringList paths;
        for (int row = 0; row < List()->ListCount(); ++row)
            paths << List()->CellTag(row, 2).toString();
        return paths;
    }

    void Drop(const QStringList &paths) { FileDrop::Onto(List(), paths); }

    // Counts the passes that the poller starts from now on: one shows that Run was called.
    void ArmPoller() { PollerPasses.reset(new QSignalSpy(App()->My_ListShell, &List_Shell::PassStarted)); }
    bool PollerRan() const { return PollerPasses && PollerPasses->count() > 0; }
    std::unique_ptr<QSignalSpy> PollerPasses;

    void AddRemoteRow(const QString &line, const QString &host)
    {
        const int row = List()->AddRow({QString(), QString(), QString(), host});
        List()->SetCellTag(row, 1, line.section('/', -1));
        List()->SetCellTag(row, 2, line);
        List()->SetCell(row, 1, line.section('/', -1).remove(".vmx"));
    }

    static QString PasswordFile(const QString &host) { return RemoteHost_PasswordFile::Path(host); }

    static void WriteDatabase(const std::function<void(Database &)> &fill)
    {
        QDir().mkpath(App()->DataFolderPath());
        Database db;
        QVERIFY2(db.Open(App()->DatabasePath(), Database::Mode::CreateOrOpen, Configuration_Database::Key()),
                 qPrintable(db.LastError()));
        fill(db);
        db.Close();
    }

    static void CreateTables(Database &db)
    {
        QVERIFY(db.Execute("Create Table Host (Host Text, Connection Text)"));
        QVERIFY(db.Execute("Create Table VM (Host Text, Path Text, Name Text, DisplayPath Text, DisplayName "
                           "Text, EncryptionPassword Text, GuestLogin Text, Row Integer)"));
    }

    static void InsertVM(Database &db, const QStringList &v, int row)
    {
        QVERIFY(db.Execute("Insert Into VM (Host, Path, Name, DisplayPath, DisplayName, EncryptionPassword, "
                           "GuestLogin, Row) Values (?, ?, ?, ?, ?, ?, ?, ?)",
                           {v[0], v[1], v[2], v[3], v[4], v[5], v[6], row}));
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        QVERIFY(!App()->vmRun_String.isEmpty());
        QVERIFY(App()->My_ListShell);
        Home = QDir::homePath();
    }

    void cleanup()
    {
        Window.reset();
        QDir(Documents()).removeRecursively();
        QDir(App()->DataFolderPath()).removeRecursively();
        QDir(Scratch()).removeRecursively();
        App()->Host_Dictionary.Clear();
        App()->Shift_Boolean = false;
        // A listing that a test started ends before the next test, so that its Run is not
        // taken for one that comes while a listing runs.
        FakeVmrun::StopPoller();
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
    }

    // ---- Opening -----------------------------------------------------------------------------

    void openSetsUpTheList()
    {
        OpenWindow();
        QCOMPARE(List()->columnCount(), 4);
        QCOMPARE(List()->Heading(0), QString(" "));
        QCOMPARE(List()->Heading(1), QString("Virtual Machine"));
        QCOMPARE(List()->Heading(2), QString("Path"));
        QCOMPARE(List()->Heading(3), QString("Remote Host"));
        QCOMPARE(List()->columnWidth(0), List()->HeaderHeight());
        // Columns 1 to 3 share the rest of the width.
        QVERIFY(List()->columnWidth(1) > 100);
        QCOMPARE(List()->columnWidth(2), List()->columnWidth(1));
        QCOMPARE(List()->header()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(List()->header()->sectionResizeMode(1), QHeaderView::Interactive);
        QCOMPARE(List()->SortedColumn(), 3);
        // Dragged files are taken once the list has opened (rows can be dragged from the start).
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Home)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QCoreApplication::sendEvent(List()->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(List()->ListCount(), 0);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void defaultFolder_data()
    {
        QTest::addColumn<QStringList>("machines");     // relative to the home folder
        QTest::addColumn<QString>("folder");           // the default folder, relative to home
        QTest::addColumn<QString>("documents");        // DocumentsHomePath_String, relative to home
        QTest::addColumn<QStringList>("found");
        const QStringList both = {"Documents/Virtual Machines/sub/a.vmx", "Documents/My Virtual Machines/b.vmx",
                                  "Documents/c.vmx"};
        QTest::newRow("Virtual Machines wins, with subfolders")
            << both << "Documents/Virtual Machines" << "Documents" << QStringList{"Documents/Virtual Machines/sub/a.vmx"};
        QTest::newRow("My Virtual Machines, with subfolders")
            << QStringList{"Documents/My Virtual Machines/x/b.vmx", "Documents/c.vmx"} << "Documents/My Virtual Machines"
            << "Documents" << QStringList{"Documents/My Virtual Machines/x/b.vmx"};
        QTest::newRow("documents folder, without subfolders")
            << QStringList{"Documents/c.vmx", "Documents/sub/d.vmx", "Documents/U.vmwarevm/U.vmx"} << "Documents"
            << "Documents" << QStringList{"Documents/c.vmx", "Documents/U.vmwarevm"};
        QTest::newRow("no documents folder: the home folder, without subfolders")
            << QStringList{"scratch/e.vmx", "top.vmx"} << "" << "" << QStringList{"top.vmx"};
    }

    void defaultFolder()
    {
        QFETCH(QStringList, machines);
        QFETCH(QString, folder);
        QFETCH(QString, documents);
        QFETCH(QStringList, found);
        for (const QString &machine : machines)
            WriteVM(Home + "/" + machine, QString("X"));
        const auto absolute = [this](const QString &relative) {
            return relative.isEmpty() ? Home : Home + "/" + relative;
        };

        OpenWindow();
        QFile::remove(Home + "/top.vmx");
        QCOMPARE(App()->VMsPath_String, absolute(folder));
        QCOMPARE(Window->VMs_FolderItem, absolute(folder));
        QCOMPARE(App()->DocumentsHomePath_String, absolute(documents));
        QStringList expected;
        for (const QString &relative : found)
            expected << absolute(relative);
        expected.sort();
        QStringList paths = FullPaths();
        paths.sort();
        QCOMPARE(paths, expected);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // The first start scans the default folder: every kind of item, names read from their
    // files, link loops, names that differ only in case, and the three heading presses.
    void firstScanOfFixtureTree()
    {
        const QString root = Machines();
        WriteVM(root + "/Alpha.vmx", QString("Alpha"));
        WriteVM(root + "/Team.VMTM");
        WriteVM(root + "/Ubuntu.vmx.bak", QString("Backup"));
        WriteFile(root + "/notes.txt", "displayName = \"Not a machine\"");
        WriteVM(root + "/Ubuntu.VmWareVM/Ubuntu.vmx", QString("ubuntu"));
        WriteVM(root + "/Ubuntu.VmWareVM/Other.vmx", QString("inside the bundle"));
        WriteVM(root + "/Nested/Quoted.vmx", QString("Say \"hi\" now"));
        WriteVM(root + "/Nested/Case.vmx", QString("Case"));
        WriteVM(root + "/Nested/case.vmx", QString("lower"));
        WriteVM(root + "/Nested/Deeper/Zoë.vmx", QString::fromUtf8("Zoë 東京"));
        WriteVM(root + "/Nested/Deeper/Markup.vmx", QString("<b>bold</b> &amp;"));
        WriteVM(root + "/Nested/Deeper/Empty.vmx", QString(""));
        WriteVM(root + "/Nested/Deeper/Bare.vmx", QString("Bare"));
        QVERIFY(QFile::link(root, root + "/Nested/Deeper/loop"));
        QVERIFY(QFile::link(root + "/Nested", root + "/Nested/Deeper/back"));
        WriteVM(root + "/Plain folder.vmx/Inner.vmx");
        WriteVM(Scratch() + "/Outside.vmx", QString("Outside"));
        QVERIFY(QFile::link(Scratch(), root + "/out-1"));
        QVERIFY(QFile::link(Scratch(), root + "/Nested/out-2"));
        QDir().mkpath(root + "/Nested/Deeper/pipe.vmx.d");
        QCOMPARE(mkfifo(QFile::encodeName(root + "/Nested/Deeper/Pipe.vmx").constData(), 0600), 0);

        OpenWindow();

        const QString vms = "~/Documents/Virtual Machines";
        QStringList expected = {
            "Alpha | " + vms + " |  | Alpha.vmx | " + root + "/Alpha.vmx",
            "Team () | " + vms + " |  | Team.VMTM | " + root + "/Team.VMTM",
            "ubuntu | " + vms + " |  | Ubuntu.VmWareVM | " + root + "/Ubuntu.VmWareVM",
            "Quoted (Say ) | " + vms + "/Nested |  | Quoted.vmx | " + root + "/Nested/Quoted.vmx",
            "Case | " + vms + "/Nested |  | Case.vmx | " + root + "/Nested/Case.vmx",
            "case (lower) | " + vms + "/Nested |  | case.vmx | " + root + "/Nested/case.vmx",
            QString::fromUtf8("Zoë (Zoë 東京) | ") + vms + QString::fromUtf8("/Nested/Deeper |  | Zoë.vmx | ") +
                root + QString::fromUtf8("/Nested/Deeper/Zoë.vmx"),
            "Markup (<b>bold</b> &amp;) | " + vms + "/Nested/Deeper |  | Markup.vmx | " + root + "/Nested/Deeper/Markup.vmx",
            "Empty () | " + vms + "/Nested/Deeper |  | Empty.vmx | " + root + "/Nested/Deeper/Empty.vmx",
            "Bare | " + vms + "/Nested/Deeper |  | Bare.vmx | " + root + "/Nested/Deeper/Bare.vmx",
            "Pipe | " + vms + "/Nested/Deeper |  | Pipe.vmx | " + root + "/Nested/Deeper/Pipe.vmx",
            "Inner () | " + vms + "/Plain folder.vmx |  | Inner.vmx | " + root + "/Plain folder.vmx/Inner.vmx",
            "Outside | ~/scratch |  | Outside.vmx | " + Scratch() + "/Outside.vmx",
        };
        QStringList rows = Rows();
        QStringList sortedRows = rows;
        sortedRows.sort();
        expected.sort();
        QCOMPARE(sortedRows, expected);

        // Pressing the headings of columns 1, 2 and 3 leaves the rows ordered by path, then name.
        QCOMPARE(List()->SortedColumn(), 3);
        for (int row = 1; row < List()->ListCount(); ++row) {
            const int byPath = List()->Cell(row - 1, 2).compare(List()->Cell(row, 2), Qt::CaseInsensitive);
            QVERIFY2(byPath < 0 || (byPath == 0 && List()->Cell(row - 1, 1).compare(List()->Cell(row, 1),
                                                                                   Qt::CaseInsensitive) <= 0),
                     qPrintable(rows.join('\n')));
        }
        for (int row = 0; row < List()->ListCount(); ++row) {
            QVERIFY(List()->Cell(row, 0).isEmpty());
            QVERIFY(List()->CellTag(row, 0).toString().isEmpty());
            QVERIFY(List()->RowTag(row).toString().isEmpty());
        }
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // ---- Restore -----------------------------------------------------------------------------

    void restore_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("restored");     // the saved rows come back
        QTest::addColumn<bool>("hosts");        // the saved hosts come back
        QTest::newRow("rows and hosts") << "full" << false << true << true;
        QTest::newRow("Shift start") << "full" << true << false << false;
        QTest::newRow("empty VM table") << "no rows" << false << false << true;
        QTest::newRow("no VM table") << "no VM table" << false << false << true;
        QTest::newRow("damaged file") << "damaged" << false << false << false;
    }

    void restore()
    {
        QFETCH(QString, saved);
        QFETCH(bool, shift);
        QFETCH(bool, restored);
        QFETCH(bool, hosts);
        WriteVM(Machines() + "/Scanned.vmx", QString("Scanned"));
        const QChar rs(30);

        if (saved == "damaged") {
            QDir().mkpath(App()->DataFolderPath());
            WriteFile(App()->DatabasePath(), QByteArray(4096, 'x'));
        } else {
            WriteDatabase([&](Database &db) {
                if (saved == "no VM table")
                    QVERIFY(db.Execute("Create Table Host (Host Text, Connection Text)"));
                else
                    CreateTables(db);
                QVERIFY(db.Execute("Insert Into Host (Host, Connection) Values (?, ?)", {"esx1", "-T\x1f" "esx"}));
                QVERIFY(db.Execute("Insert Into Host (Host, Connection) Values (?, ?)", {"esx2", "first"}));
                QVERIFY(db.Execute("Insert Into Host (Host, Connection) Values (?, ?)", {"esx2", "second"}));
                if (saved != "full")
                    return;
                // Saved out of every column's order, and inserted out of Row order.
                InsertVM(db, {"", "/srv/Alpha.vmx", "Alpha.vmx", "/srv", "Alpha", "", ""}, 2);
                InsertVM(db, {"", "/srv/Zed.vmx", "Zed.vmx", "/srv", "Zed", "-vp\x1f\"pw\"", "-gu\x1fu\x1f-gp\x1f\"p\""}, 0);
                InsertVM(db, {"esx1", "[ds] b/b.vmx", "b.vmx", "[ds] b", "b", "", QString("-gu") + QChar(31) + "admin"}, 1);
            });
        }
        App()->Shift_Boolean = shift;
        OpenWindow();

        if (restored) {
            QCOMPARE(Rows(), (QStringList{"Zed | /srv |  | Zed.vmx | /srv/Zed.vmx",
                                          "b | [ds] b | esx1 | b.vmx | [ds] b/b.vmx",
                                          "Alpha | /srv |  | Alpha.vmx | /srv/Alpha.vmx"}));
            QCOMPARE(List()->RowTag(0).toString(), QString("-vp\x1f\"pw\"") + rs + "-gu\x1fu\x1f-gp\x1f\"p\"");
            QCOMPARE(List()->RowTag(1).toString(), QString(rs) + "-gu\x1f" "admin");
            QCOMPARE(List()->RowTag(2).toString(), QString(rs));
        } else {
            QCOMPARE(FullPaths(), QStringList{Machines() + "/Scanned.vmx"});
        }
        if (hosts) {
            QCOMPARE(App()->Host_Dictionary.Count(), 2);
            QCOMPARE(App()->Host_Dictionary.Value("esx1"), QString("-T\x1f" "esx"));
            QCOMPARE(App()->Host_Dictionary.Value("esx2"), QString("second"));
        } else {
            QCOMPARE(App()->Host_Dictionary.Count(), 0);
        }
        // The list never reports a file it cannot open: the window's own opening does.
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // What one run adds and edits comes back after a restart, in the user's order.
    void restoreAfterSaveAndRestart()
    {
        WriteVM(Scratch() + "/b.vmx", QString("Bee"));
        WriteVM(Scratch() + "/a.vmx", QString("Ay"));
        OpenWindow();
        Window->AddVM(Scratch() + "/b.vmx", false);
        Window->AddVM(Scratch() + "/a.vmx", false);
        AddRemoteRow("[ds] r/r.vmx", "esx9");
        App()->Host_Dictionary.SetValue("esx9", "-T\x1f" "esx\x1f-h\x1f" "esx9");
        List()->SetRowTag(0, QString("-vp\x1f\"x\"") + QChar(30) + "-gu\x1fme");
        const QStringList before = Rows();
        App()->SaveConfiguration();
        Alerts::TakeRecords();
        Window.reset();
        App()->Host_Dictionary.Clear();

        OpenWindow();
        QCOMPARE(Rows(), before);
        QCOMPARE(List()->RowTag(0).toString(), QString("-vp\x1f\"x\"") + QChar(30) + "-gu\x1fme");
        QCOMPARE(App()->Host_Dictionary.Value("esx9"), QString("-T\x1f" "esx\x1f-h\x1f" "esx9"));
    }

    // ---- Adding through the choosers ---------------------------------------------------------

    void addPath_data()
    {
        QTest::addColumn<bool>("subfolders");
        QTest::addColumn<bool>("vmrun");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("with subfolders") << true << true
                                         << QStringList{"a.vmx", "b.vmtm", "sub/c.vmx", "sub/deep/d.vmx", "U.vmwarevm"}
                                         << "5 new Virtual Machines were added.";
        QTest::newRow("without subfolders") << false << true << QStringList{"a.vmx", "b.vmtm", "U.vmwarevm"}
                                            << "3 new Virtual Machines were added.";
        QTest::newRow("without vmrun") << false << false << QStringList{"a.vmx", "b.vmtm", "U.vmwarevm"}
                                       << "3 new Virtual Machines were added.";
    }

    void addPath()
    {
        QFETCH(bool, subfolders);
        QFETCH(bool, vmrun);
        QFETCH(QStringList, found);
        QFETCH(QString, message);
        const QString folder = Scratch() + "/pick";
        for (const char *name : {"a.vmx", "b.vmtm", "sub/c.vmx", "sub/deep/d.vmx", "U.vmwarevm/U.vmx"})
            WriteVM(folder + "/" + name, QString("x"));
        WriteFile(folder + "/readme.txt");
        OpenWindow();
        const QString start = Window->VMs_FolderItem;
        Window->SetToolButtonEnabled("Edit", false);
        const QString vmRun = App()->vmRun_String;
        if (!vmrun)
            App()->vmRun_String.clear();
        ArmPoller();

        Choosers::QueueAnswer(folder);
        Alerts::QueueAnswer(subfolders);
        Window->AddPath();
        App()->vmRun_String = vmRun;

        QCOMPARE(Choosers::TakeStartFolders(), QStringList{start});
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].Text, QString("Include subdirectories?"));
        QVERIFY(records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(records[1].Text, message);
        QVERIFY(!records[1].Caution);
        QStringList expected;
        for (const QString &name : found)
            expected << folder + "/" + name;
        QStringList paths = FullPaths();
        paths.sort();
        expected.sort();
        QCOMPARE(paths, expected);
        QCOMPARE(Window->VMs_FolderItem, folder);
        QVERIFY(Window->ToolButtonEnabled("Edit"));
        QCOMPARE(PollerRan(), vmrun);

        // A second scan of the same folder finds nothing new and moves nothing.
        Window->SetToolButtonEnabled("Edit", false);
        Window->VMs_FolderItem = start;
        ArmPoller();
        Choosers::QueueAnswer(folder);
        Alerts::QueueAnswer(subfolders);
        Window->AddPath();
        QCOMPARE(Alerts::TakeTexts(), (QStringList{"Include subdirectories?", "No new Virtual Machines were found."}));
        QCOMPARE(Window->VMs_FolderItem, start);
        QVERIFY(!Window->ToolButtonEnabled("Edit"));
        QVERIFY(!PollerRan());
    }

    void addPathCountsAndCancel()
    {
        WriteVM(Scratch() + "/one/only.vmx", QString("only"));
        OpenWindow();
        Window->AddPath(); // cancelled: no question, no message
        QVERIFY(Alerts::TakeRecords().isEmpty());
        Choosers::QueueAnswer(Scratch() + "/one");
        Alerts::QueueAnswer(false);             // without subfolders
        Window->AddPath();
        QCOMPARE(Alerts::TakeTexts(), (QStringList{"Include subdirectories?", "1 new Virtual Machine was added."}));
    }

    void addVirtualMachine_data()
    {
        QTest::addColumn<QString>("item");         // relative to the scratch folder
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("added");
        QTest::addColumn<QString>("startFolder");  // VMs_FolderItem afterwards; "" unchanged
        QTest::addColumn<QString>("addedItem");    // the row's full path; "" the item itself
        QTest::newRow("new machine") << "vms/new.vmx" << QStringList{"1 new Virtual Machine was added."} << 1 << "vms" << "";
        QTest::newRow("team, upper case") << "vms/Team.VMTM" << QStringList{"1 new Virtual Machine was added."} << 1 << "vms" << "";
        QTest::newRow("not a machine") << "vms/Ubuntu.vmx.bak"
                                       << QStringList{"'Ubuntu.vmx.bak' is not a Virtual Machine."} << 0 << "" << "";
        QTest::newRow("already listed") << "listed/Listed.vmx"
                                        << QStringList{"'Listed (<i>Shown</i>)' has already been added to Brastonwick."}
                                        << 0 << "listed" << "";
#ifndef Q_OS_MACOS
        QTest::newRow("listed in another case") << "listed/listed.vmx" << QStringList{"1 new Virtual Machine was added."}
                                                << 1 << "listed" << "";
#endif
        // Picking the configuration file inside a bundle adds the bundle: one machine, one row.
        QTest::newRow("configuration file inside a bundle")
            << "vms/U.vmwarevm/U.vmx" << QStringList{"1 new Virtual Machine was added."} << 1 << "vms"
            << "vms/U.vmwarevm";
        QTest::newRow("another configuration file inside a bundle")
            << "vms/U.vmwarevm/Other.VMX" << QStringList{"1 new Virtual Machine was added."} << 1 << "vms"
            << "vms/U.vmwarevm";
        QTest::newRow("configuration file of a listed bundle")
            << "listed/B.vmwarevm/B.vmx" << QStringList{"'B (Bundled)' has already been added to Brastonwick."} << 0
            << "listed" << "";
    }

    void addVirtualMachine()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, messages);
        QFETCH(int, added);
        QFETCH(QString, startFolder);
        QFETCH(QString, addedItem);
        for (const char *name : {"vms/new.vmx", "vms/Team.VMTM", "vms/Ubuntu.vmx.bak", "vms/U.vmwarevm/U.vmx",
                                    "vms/U.vmwarevm/Other.VMX", "listed/listed.vmx"})
            WriteVM(Scratch() + "/" + name, QString("x"));
        WriteVM(Scratch() + "/listed/Listed.vmx", QString("<i>Shown</i>"));
        WriteVM(Scratch() + "/listed/B.vmwarevm/B.vmx", QString("Bundled"));
        OpenWindow();
        Window->AddVM(Scratch() + "/listed/Listed.vmx", false);
        Window->AddVM(Scratch() + "/listed/B.vmwarevm", false);
        AddRemoteRow(Scratch() + "/vms/new.vmx", "esx1"); // a remote row never counts as a duplicate
        QCOMPARE(List()->ListCount(), 3);
        const QString before = Window->VMs_FolderItem;
        Window->SetToolButtonEnabled("Edit", false);
        ArmPoller();

        Choosers::QueueAnswer(Scratch() + "/" + item);
        Window->AddVirtualMachine();
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{before});
        QCOMPARE(Alerts::TakeTexts(), messages);
        QCOMPARE(List()->ListCount(), 3 + added);
        QCOMPARE(Window->VMs_FolderItem, startFolder.isEmpty() ? before : Scratch() + "/" + startFolder);
        QCOMPARE(Window->ToolButtonEnabled("Edit"), added > 0);
        QCOMPARE(PollerRan(), added > 0);
        if (added)
            QCOMPARE(List()->CellTag(List()->LastIndex(), 2).toString(),
                     Scratch() + "/" + (addedItem.isEmpty() ? item : addedItem));

        // The next chooser starts where this one moved to; a cancelled one does nothing.
        Window->AddVirtualMachine();
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{Window->VMs_FolderItem});
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // ---- Drops -------------------------------------------------------------------------------

    void drops_data()
    {
        QTest::addColumn<QStringList>("items");    // relative to the scratch folder
        QTest::addColumn<bool>("addEnabled");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("folder with nested machines")
            << QStringList{"drop"} << true << QStringList{"3 new Virtual Machines were added."}
            << QStringList{"drop/one.vmx", "drop/in/two.vmx", "drop/in/deeper/three.vmtm"};
        QTest::newRow("a listed machine") << QStringList{"listed/Listed.vmx"} << true
                                          << QStringList{"No new Virtual Machines were found."} << QStringList{};
        QTest::newRow("a folder of listed machines") << QStringList{"listed"} << true
                                                     << QStringList{"No new Virtual Machines were found."} << QStringList{};
        QTest::newRow("one new item of two") << QStringList{"notes.txt", "single.vmx"} << true
                                             << QStringList{"1 new Virtual Machine was added."}
                                             << QStringList{"single.vmx"};
        QTest::newRow("bundle, added whole") << QStringList{"B.vmwarevm"} << true
                                             << QStringList{"1 new Virtual Machine was added."}
                                             << QStringList{"B.vmwarevm"};
        // File managers may hand folders over with a trailing separator.
        QTest::newRow("bundle with a trailing separator, added whole")
            << QStringList{"B.vmwarevm/"} << true << QStringList{"1 new Virtual Machine was added."}
            << QStringList{"B.vmwarevm"};
        QTest::newRow("folder with a trailing separator")
            << QStringList{"drop/"} << true << QStringList{"3 new Virtual Machines were added."}
            << QStringList{"drop/one.vmx", "drop/in/two.vmx", "drop/in/deeper/three.vmtm"};
        QTest::newRow("while Add is disabled") << QStringList{"drop", "single.vmx"} << false << QStringList{}
                                               << QStringList{};
    }

    void drops()
    {
        QFETCH(QStringList, items);
        QFETCH(bool, addEnabled);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, added);
        for (const char *name : {"drop/one.vmx", "drop/in/two.vmx", "drop/in/deeper/three.vmtm", "single.vmx",
                                    "B.vmwarevm/B.vmx", "listed/Listed.vmx"})
            WriteVM(Scratch() + "/" + name, QString("x"));
        WriteFile(Scratch() + "/notes.txt");
        OpenWindow();
        Window->AddVM(Scratch() + "/listed/Listed.vmx", false);
        const QString folderItem = Window->VMs_FolderItem;
        Window->SetToolButtonEnabled("Add", addEnabled);
        Window->SetToolButtonEnabled("Edit", false);
        ArmPoller();

        QStringList paths;
        for (const QString &item : items)
            paths << Scratch() + "/" + item;
        Drop(paths);

        QCOMPARE(Alerts::TakeTexts(), messages);
        QStringList expected{Scratch() + "/listed/Listed.vmx"};
        for (const QString &item : added)
            expected << Scratch() + "/" + item;
        QStringList found = FullPaths();
        found.sort();
        expected.sort();
        QCOMPARE(found, expected);
        QCOMPARE(Window->VMs_FolderItem, folderItem);
        QCOMPARE(Window->ToolButtonEnabled("Edit"), !added.isEmpty());
        QCOMPARE(PollerRan(), !added.isEmpty());
    }

    void realDropThroughTheWindow_data()
    {
        QTest::addColumn<int>("actions");
        QTest::addColumn<int>("proposed");
        QTest::newRow("copy, move or link offered") << int(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction)
                                                    << int(Qt::MoveAction);
        QTest::newRow("only move offered") << int(Qt::MoveAction) << int(Qt::MoveAction);
        QTest::newRow("only link offered") << int(Qt::LinkAction) << int(Qt::LinkAction);
    }

    void realDropThroughTheWindow()
    {
        // Files dragged from a file manager arrive at the main window as the platform delivers
        // them (enter, move, drop, in window coordinates) and are routed to the list under the
        // pointer; the inventory adds them.
        QFETCH(int, actions);
        QFETCH(int, proposed);
        WriteVM(Scratch() + "/drop/one.vmx", QString("One"));
        WriteVM(Scratch() + "/drop/in/two.vmx", QString("Two"));
        OpenWindow();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        Alerts::TakeRecords();
        ArmPoller();
        QWindow *window = Window->windowHandle();
        QVERIFY(window);

        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(Scratch() + "/drop")});
        mime.setText(QUrl::fromLocalFile(Scratch() + "/drop").toString());
        QWidget *viewport = List()->viewport();
        const QPointF at = QPointF(viewport->mapTo(Window.get(), viewport->rect().center()));
        const auto offered = Qt::DropActions(actions);
        QDragEnterEvent enter(at.toPoint(), offered, &mime, Qt::NoButton, Qt::NoModifier);
        enter.setDropAction(Qt::DropAction(proposed));
        QCoreApplication::sendEvent(window, &enter);
        QDragMoveEvent move(at.toPoint(), offered, &mime, Qt::NoButton, Qt::NoModifier);
        move.setDropAction(Qt::DropAction(proposed));
        QCoreApplication::sendEvent(window, &move);
        QVERIFY(move.isAccepted());
        QVERIFY(offered & move.dropAction());
        QDropEvent drop(at, offered, &mime, Qt::NoButton, Qt::NoModifier);
        drop.setDropAction(move.dropAction());
        QCoreApplication::sendEvent(window, &drop);
        QVERIFY(drop.isAccepted());

        QTRY_COMPARE(List()->ListCount(), 2);
        QCOMPARE(Alerts::TakeTexts(), QStringList{"2 new Virtual Machines were added."});
        QStringList found = FullPaths();
        found.sort();
        QCOMPARE(found, (QStringList{Scratch() + "/drop/in/two.vmx", Scratch() + "/drop/one.vmx"}));
        QVERIFY(PollerRan());
    }

    // ---- Drawing the marks -------------------------------------------------------------------

    void markGeometry_data()
    {
        QTest::addColumn<QSize>("cell");
        QTest::addColumn<QRect>("dot");
        QTest::newRow("20 by 17") << QSize(20, 17) << QRect(6, 4, 8, 8);
        QTest::newRow("18 by 18") << QSize(18, 18) << QRect(4, 4, 9, 9);
        QTest::newRow("wide") << QSize(40, 10) << QRect(17, 2, 5, 5);
    }

    void markGeometry()
    {
        QFETCH(QSize, cell);
        QFETCH(QRect, dot);
        OpenWindow();
        const int running = List()->AddRow({" ", "Running", "~", ""});
        const int idle = List()->AddRow({"", "Idle", "~", ""});
        for (const int row : {running, idle}) {
            QImage image(cell, QImage::Format_RGB32);
            image.fill(Qt::white);
            CellTextStyle style{Qt::black, false};
            {
                QPainter painter(&image);
                QVERIFY(!Window->VM_Listbox_CellTextPaint(&painter, row, 0, QRect(QPoint(0, 0), cell), style));
            }
            QRect inked;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixel(x, y) != qRgb(255, 255, 255))
                        inked |= QRect(x, y, 1, 1);
            if (row == idle) {
                QVERIFY(inked.isNull());
                continue;
            }
            QVERIFY2(dot.contains(inked), qPrintable(QString("%1,%2 %3x%4").arg(inked.x()).arg(inked.y())
                                                         .arg(inked.width()).arg(inked.height())));
            QVERIFY(inked.width() >= dot.width() - 1 && inked.height() >= dot.height() - 1);
            QCOMPARE(QColor(image.pixel(dot.center())), QColor(0, 192, 0));
            QCOMPARE(style.Color, QColor(Qt::black));
        }
    }

    void markStyles()
    {
        OpenWindow();
        const int lost = List()->AddRow({"", "Lost", "~", "esx1"});
        List()->SetCellTag(lost, 0, " ");
        const int fine = List()->AddRow({" ", "Fine", "~", "esx1"});
        for (int column = 1; column <= 3; ++column) {
            CellTextStyle style{Qt::black, false};
            QVERIFY(!Window->VM_Listbox_CellTextPaint(nullptr, lost, column, QRect(0, 0, 50, 17), style));
            QCOMPARE(style.Color, QColor(192, 0, 0));
            QVERIFY(style.Bold);
            CellTextStyle plain{Qt::black, false};
            QVERIFY(!Window->VM_Listbox_CellTextPaint(nullptr, fine, column, QRect(0, 0, 50, 17), plain));
            QCOMPARE(plain.Color, QColor(Qt::black));
            QVERIFY(!plain.Bold);
        }
    }

    // Both marks as the list really draws them.
    void marksDrawnInTheList()
    {
        OpenWindow();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        const int both = List()->AddRow({" ", "Same Name", "~/vms", "esx1"});
        List()->SetCellTag(both, 0, " ");
        const int plain = List()->AddRow({"", "Same Name", "~/vms", "esx1"});
        List()->SetListIndex(-1);
        List()->viewport()->repaint();
        const QImage image = List()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);

        const auto cellRect = [this](int row, int column) {
            const QRect line = List()->visualItemRect(List()->RowItem(row));
            return QRect(List()->header()->sectionViewportPosition(column), line.top(),
                         List()->header()->sectionSize(column), line.height());
        };
        const auto count = [&image](const QRect &area, const std::function<bool(QColor)> &test) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (image.rect().contains(x, y) && test(QColor(image.pixel(x, y))))
                        ++n;
            return n;
        };
        const auto green = [](QColor c) { return c == QColor(0, 192, 0); };
        const auto red = [](QColor c) { return c.red() > 120 && c.green() < 70 && c.blue() < 70; };
        const QColor base = image.pixel(cellRect(plain, 1).topLeft() + QPoint(1, 1));
        const auto ink = [base](QColor c) { return c != base; };

        const QRect dotCell = cellRect(both, 0);
        QVERIFY(green(QColor(image.pixel(dotCell.center()))));
        QCOMPARE(count(cellRect(plain, 0), green), 0);
        for (int column = 1; column <= 3; ++column) {
            QVERIFY2(count(cellRect(both, column), red) > 0, qPrintable(QString::number(column)));
            QCOMPARE(count(cellRect(plain, column), red), 0);
        }
        // The same text carries more ink in bold.
        QVERIFY(count(cellRect(both, 1), ink) > count(cellRect(plain, 1), ink));
    }

    // ---- Removing ----------------------------------------------------------------------------

    void removeNeedsSelectionAndConfirmation()
    {
        WriteVM(Scratch() + "/a.vmx", QString("a"));
        OpenWindow();
        Window->AddVM(Scratch() + "/a.vmx", false);
        List()->SetListIndex(-1);
        Window->Remove();
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please select one or more Virtual Machines."});

        List()->SetListIndex(0);
        Alerts::QueueAnswer(false);
        Window->Remove(); // answered No
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, QString("Remove the selected Virtual Machines from Brastonwick?\n\n"
                                          "(this does not delete any files)"));
        QVERIFY(records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(List()->ListCount(), 1);
    }

    void removeSelectedRows_data()
    {
        QTest::addColumn<QStringList>("stuck");     // hosts whose password file cannot be deleted
        QTest::addColumn<QStringList>("alerts");
        QTest::newRow("files deleted") << QStringList{} << QStringList{};
        QTest::newRow("files that cannot be deleted, bottom host first")
            << QStringList{"esxB", "esxD"}
            << QStringList{"Unable to delete 'esxD.txt'.", "Unable to delete 'esxB.txt'."};
    }

    void removeSelectedRows()
    {
        QFETCH(QStringList, stuck);
        QFETCH(QStringList, alerts);
        WriteVM(Scratch() + "/L1.vmx", QString("L1"));
        WriteVM(Scratch() + "/L2.vmx", QString("L2"));
        OpenWindow();
        Window->AddVM(Scratch() + "/L1.vmx", false);      // 0
        AddRemoteRow("[ds] a/A1.vmx", "esxA");            // 1
        AddRemoteRow("[ds] b/B1.vmx", "esxB");            // 2
        AddRemoteRow("[ds] a/A2.vmx", "esxA");            // 3
        Window->AddVM(Scratch() + "/L2.vmx", false);      // 4
        AddRemoteRow("[ds] b/B2.vmx", "esxB");            // 5
        AddRemoteRow("[ds] d/D1.vmx", "esxD");            // 6
        AddRemoteRow("[ds] e/E1.vmx", "esxE");            // 7: no password file
        for (const char *host : {"esxA", "esxB", "esxC", "esxD", "esxE"})
            App()->Host_Dictionary.SetValue(host, QString("-h\x1f") + host);
        for (const char *host : {"esxA", "esxB", "esxC", "esxD"}) {
            if (stuck.contains(host))
                WriteFile(PasswordFile(host) + "/keep", "x"); // a folder that still holds an entry
            else
                QVERIFY(RemoteHost_PasswordFile::Write(host, "pw"));
        }
        WriteFile(RemoteHost_PasswordFile::FolderPath() + "/other.dat");

        for (const int row : {0, 2, 3, 5, 6, 7})
            List()->SetSelected(row, true);
        Alerts::QueueAnswer(true);
        Window->Remove();

        QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.takeFirst(), QString("Remove the selected Virtual Machines from Brastonwick?\n\n"
                                            "(this does not delete any files)"));
        QCOMPARE(texts, alerts);
        QCOMPARE(FullPaths(), (QStringList{"[ds] a/A1.vmx", Scratch() + "/L2.vmx"}));
        QCOMPARE(List()->SelCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Keys(), (QStringList{"esxA", "esxC"}));
        QVERIFY(QFileInfo::exists(PasswordFile("esxA")));       // a row still names it
        QVERIFY(QFileInfo::exists(PasswordFile("esxC")));       // no removed row named it
        QVERIFY(QFileInfo::exists(RemoteHost_PasswordFile::FolderPath() + "/other.dat"));
        QCOMPARE(QFileInfo::exists(PasswordFile("esxB")), stuck.contains("esxB"));
        QCOMPARE(QFileInfo::exists(PasswordFile("esxD")), stuck.contains("esxD"));
        QVERIFY(Window->ToolButtonEnabled("Edit"));
    }

    void removeOnlyLocalRows()
    {
        WriteVM(Scratch() + "/L1.vmx", QString("L1"));
        OpenWindow();
        Window->AddVM(Scratch() + "/L1.vmx", false);
        AddRemoteRow("[ds] a/A1.vmx", "esxA");
        App()->Host_Dictionary.SetValue("esxA", "a");
        App()->Host_Dictionary.SetValue("esxZ", "z");
        QVERIFY(RemoteHost_PasswordFile::Write("esxZ", "pw"));
        List()->SetListIndex(0);
        Alerts::QueueAnswer(true);
        Window->Remove();
        QCOMPARE(Alerts::TakeTexts().size(), 1);
        QCOMPARE(FullPaths(), QStringList{"[ds] a/A1.vmx"});
        QCOMPARE(App()->Host_Dictionary.Count(), 2);
        QVERIFY(QFileInfo::exists(PasswordFile("esxZ")));
    }

    void removeEveryRow()
    {
        WriteVM(Scratch() + "/L1.vmx", QString("L1"));
        OpenWindow();
        Window->AddVM(Scratch() + "/L1.vmx", false);
        AddRemoteRow("[ds] a/A1.vmx", "esxA");
        for (const char *host : {"esxA", "esxGone"}) {
            App()->Host_Dictionary.SetValue(host, "x");
            QVERIFY(RemoteHost_PasswordFile::Write(host, "pw"));
        }
        const QString folder = RemoteHost_PasswordFile::FolderPath();
        WriteFile(folder + "/notes.dat");
        QDir().mkpath(folder + "/empty folder");
        WriteFile(folder + "/m-stuck/keep");
        WriteFile(folder + "/z-stuck/keep");
        Window->SetToolButtonEnabled("Edit", true);

        List()->SetSelected(0, true);
        List()->SetSelected(1, true);
        Alerts::QueueAnswer(true);
        Window->Remove();

        QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 3);
        texts.removeFirst();
        QCOMPARE(texts, (QStringList{"Unable to delete 'm-stuck'.", "Unable to delete 'z-stuck'."}));
        QCOMPARE(List()->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QStringList left = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(left, (QStringList{"m-stuck", "z-stuck"}));
        QVERIFY(QFileInfo(App()->DataFolderPath()).isDir());
        QVERIFY(!Window->ToolButtonEnabled("Edit"));
    }

    void removeEveryRowWithoutPasswordFolder()
    {
        WriteVM(Scratch() + "/L1.vmx", QString("L1"));
        OpenWindow();
        Window->AddVM(Scratch() + "/L1.vmx", false);
        App()->Host_Dictionary.SetValue("esxA", "x");
        List()->SetListIndex(0);
        Alerts::QueueAnswer(true);
        Window->Remove();
        QCOMPARE(Alerts::TakeTexts().size(), 1);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(!Window->ToolButtonEnabled("Edit"));
    }
};

BRASTONWICK_TEST_MAIN(TestInventory)
#include "test_inventory.moc"
