#include "TestMain.h"
#include "support/BareInventory.h"

#include "commands/Command_Builder.h"
#include "inventory/Inventory.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/Password_Window.h"
#include "inventory/VM_Row.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"
#include "platform/Sheet.h"
#include "platform/Sheet_Presenter.h"

#include <QAction>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QPlainTextEdit>

namespace {
// Answers each sheet with the next scripted answer instead of showing it, and records what it
// was asked to show.
class ScriptedPresenter : public Sheet_Presenter
{
public:
    QStringList Answers;                        // "" answers Cancel
    QList<Sheet *> Shown;
    QStringList Asked;                          // Command_String at each showing

    void ShowWindow(Sheet *dialog) override
    {
        Shown << dialog;
        Asked << App()->Command_String;
        if (Answers.isEmpty() || Answers.first().isEmpty()) {
            if (!Answers.isEmpty())
                Answers.removeFirst();
            App()->Action_Integer = 1;
            return;
        }
        App()->Parameters_String = Answers.takeFirst();
        App()->Action_Integer = 0;
    }
};
} // namespace

// Each part works with what it is given (its lists, its buttons, a presenter), without any main
// window: the seams the builder, the runner and the poller build on.
class TestParts : public QObject
{
    Q_OBJECT

private:
    static void AddMachine(ListBox &list, const QString &name, const QString &host = {})
    {
        VM_Row vm;
        vm.DisplayName = name;
        vm.Name = name + ".vmx";
        vm.DisplayPath = "~/VMs";
        vm.Path = "/vms/" + name + ".vmx";
        vm.Host = host;
        vm.Append(list);
    }

private slots:
    void initTestCase() { Alerts::SetTestMode(true); }

    // The credential editor asks through the presenter it was given, row by row, and writes only
    // its half of each row tag.
    void inventoryEditsThroughItsPresenter()
    {
        ScriptedPresenter presenter;
        BareInventory parts(&presenter, "/start");
        ListBox &list = parts.List;
        QAction &add = parts.Add;
        Inventory &inventory = parts.Parts;
        AddMachine(list, "one");
        AddMachine(list, "two", "esx");
        list.SetRowTag(1, QString("-vp x") + QChar(30) + "-gu old");
        list.SetSelected(0, true);
        list.SetSelected(1, true);

        presenter.Answers = {"-gu root", "-gu admin"};
        Alerts::QueueAnswer(false);             // not the same login for all
        inventory.EditGuestLogins();
        QCOMPARE(presenter.Shown.size(), 2);
        QCOMPARE(presenter.Shown.first(), static_cast<Sheet *>(LoginPassword_Window::Instance()));
        QCOMPARE(presenter.Asked, QStringList({"one", "two"}));
        QCOMPARE(VM_Row::Read(list, 0).GuestLoginOption, QString("-gu root"));
        QCOMPARE(VM_Row::Read(list, 1).GuestLoginOption, QString("-gu admin"));
        QCOMPARE(VM_Row::Read(list, 1).EncryptionOption, QString("-vp x"));

        // Cancel ends the edit; the encryption sheet comes from the same presenter.
        presenter.Shown.clear();
        presenter.Answers = {""};
        inventory.EditEncryptionPasswords();
        QCOMPARE(presenter.Shown.size(), 1);
        QCOMPARE(presenter.Shown.first(), static_cast<Sheet *>(Password_Window::Instance()));
        QCOMPARE(VM_Row::Read(list, 1).EncryptionOption, QString("-vp x"));
        Alerts::TakeRecords();

        // Drops follow the Add button it was given.
        add.setEnabled(false);
        inventory.DropObject({"/nowhere/x.vmx"});
        QVERIFY(Alerts::TakeTexts().isEmpty());
        QCOMPARE(list.ListCount(), 2);
    }

    // Removing every row turns off the Edit button it was given.
    void inventoryRemoveAllTurnsOffItsEditButton()
    {
        ScriptedPresenter presenter;
        BareInventory parts(&presenter);
        ListBox &list = parts.List;
        QAction &edit = parts.Edit;
        Inventory &inventory = parts.Parts;
        AddMachine(list, "one");
        list.SetSelected(0, true);
        Alerts::QueueAnswer(true);
        inventory.Remove();
        QCOMPARE(list.ListCount(), 0);
        QVERIFY(!edit.isEnabled());
        Alerts::TakeRecords();
    }

    // The log viewer fills the result window from its own list and turns off its View button
    // when every entry is deleted; the result window walks that list.
    void logViewerWithItsOwnList()
    {
        delete Result_Window::Existing();
        ListBox list;
        QAction view("View");
        const QString vDiskManager;
        list.SetMultipleSelection(false);         // as the main window makes its log list
        Log_Viewer log({&list, &view, &vDiskManager});
        // As the window routes the list's change.
        connect(&list, &ListBox::Change, &log, &Log_Viewer::Change);
        list.SetColumnCount(Log_Entry::ColumnCount);
        for (int i = 0; i < 2; ++i) {
            const int row = list.AddRow({"2026-01-01 10:00:0" + QString::number(i), "", "",
                                         i ? "Stop" : "Start", "vm", "~", ""});
            list.SetCellTag(row, Log_Entry::BuiltColumn, i);
            list.SetCellTag(row, Log_Entry::CommandColumn, "vmrun start x");
            list.SetRowTag(row, "result " + QString::number(i));
        }
        list.SetListIndex(0);
        log.View(true);
        Result_Window *result = Result_Window::Existing();
        QVERIFY(result);
        QCOMPARE(result->windowTitle(), QString("Brastonwick - Start"));
        result->LogNext();
        QCOMPARE(list.ListIndex(), 1);
        QCOMPARE(result->windowTitle(), QString("Brastonwick - Stop"));
        QCOMPARE(result->Result_TextArea->toPlainText(), QString("result 1"));
        QCOMPARE(log.NextLogEntryId(), 2);

        // The last entry of two, then the one left: deleting the selected last row never takes
        // its neighbour along.
        Alerts::QueueAnswer(true);
        log.Delete();
        QCOMPARE(list.ListCount(), 1);
        QCOMPARE(list.Cell(0, Log_Entry::CommandColumn), QString("Start"));
        QVERIFY(view.isEnabled());
        list.SetListIndex(0);
        Alerts::QueueAnswer(true);
        log.Delete();
        QCOMPARE(list.ListCount(), 0);
        QVERIFY(!view.isEnabled());
        QVERIFY(!result->isVisible());
        Alerts::TakeRecords();
        delete result;
    }

    // The duplicate test keeps up with rows that others add or remove, and a folder scan adds
    // each machine once.
    void inventoryKnowsTheListedPaths()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const char *name : {"a.vmx", "b.vmx", "sub/c.vmx"}) {
            QDir().mkpath(QFileInfo(dir.path() + "/" + name).absolutePath());
            QFile file(dir.path() + "/" + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("displayName = \"" + QFileInfo(name).baseName().toUtf8() + "\"\n");
        }
        BareInventory parts;
        ListBox &list = parts.List;
        Inventory &inventory = parts.Parts;

        // A row someone else wrote counts; so does the same path of a remote host, not.
        VM_Row other;
        other.DisplayName = "listed by another";
        other.Path = QDir::toNativeSeparators(dir.path() + "/a.vmx");
        other.Append(list);
        VM_Row remote = other;
        remote.Path = QDir::toNativeSeparators(dir.path() + "/b.vmx");
        remote.Host = "esx";
        remote.Append(list);
        inventory.AddVMs(dir.path(), true);
        QCOMPARE(list.ListCount(), 4);
        inventory.AddVM(dir.path() + "/a.vmx", true);
        QCOMPARE(Alerts::TakeTexts(), QStringList{"'listed by another' has already been added to Brastonwick."});
        inventory.AddVMs(dir.path(), true);
        QCOMPARE(list.ListCount(), 4);

        // Removed, a machine can come back; a sort moves rows but the message still names the row.
        list.RemoveRow(0);
        inventory.AddVM(dir.path() + "/a.vmx", false);
        QCOMPARE(list.ListCount(), 4);
        list.SortByColumn(VM_Row::VirtualMachineColumn, Qt::DescendingOrder);
        inventory.AddVM(dir.path() + "/sub/c.vmx", true);
        QCOMPARE(Alerts::TakeTexts(), QStringList{"'c' has already been added to Brastonwick."});
        list.DeleteAllRows();
        inventory.AddVMs(dir.path(), true);
        QCOMPARE(list.ListCount(), 3);
        Alerts::TakeRecords();
    }

    // Column widths through the list's own calls, a fixed column included.
    void listColumnWidths()
    {
        ListBox list;
        list.SetColumnCount(3);
        list.SetColumnsResizable(true);
        list.resize(400, 200);
        list.SetColumnResizable(0, false);
        list.SetColumnWidth(0, 3);
        list.SetColumnWidth(1, 120);
        QCOMPARE(list.ColumnWidth(0), 3);
        QCOMPARE(list.ColumnWidth(1), 120);
        QCOMPARE(list.header()->sectionResizeMode(0), QHeaderView::Fixed);
        QCOMPARE(list.header()->sectionResizeMode(1), QHeaderView::Interactive);
        QVERIFY(list.ColumnsWidth() > 0 && list.ColumnsWidth() <= 400);
    }

    // The catalogue shows the selected row's help in the text area it was given.
    void builderWithItsOwnControls()
    {
        ListBox commands, machines;
        commands.SetHierarchical(true);
        QPlainTextEdit help;
        ScriptedPresenter presenter;
        Command_Builder builder({&commands, &help, &machines, nullptr, &presenter});
        builder.Open();
        QVERIFY(commands.ListCount() > 0);
        QCOMPARE(commands.Heading(0), QString("Commands"));
        commands.SetRowTag(0, "help of the group");
        commands.SetListIndex(0);
        builder.Change();
        QCOMPARE(help.toPlainText(), QString("help of the group"));
    }
};

BRASTONWICK_TEST_MAIN(TestParts)
#include "test_parts.moc"
