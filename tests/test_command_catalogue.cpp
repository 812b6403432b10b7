#include "TestMain.h"
#include "support/MainWindowFixture.h"

#include "commands/Command_Catalogue.h"
#include "commands/vmRun_Line.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"

#include <QPlainTextEdit>
#include <QSet>

namespace {

using Catalogue = Command_Catalogue;
using Group = Catalogue::Group;
using SheetKind = Catalogue::Sheet;
using Variant = Catalogue::Variant;

const QString Timeout =
    QStringLiteral("The timeout (wait for VMware Tools) is five minutes for all guest-related commands.");
const QString Shared = QStringLiteral("(VMware vSphere and VMware Server do not support shared folders.)");
const QString Teams = QStringLiteral("(Teams supported only on Workstation.)");
const QString VProbes = QStringLiteral("(VProbes permitted only on Workstation and VMware Fusion.)");

const QStringList GroupCaptions = {"Power", "Snapshot", "Guest Operating System", "Maintenance",
                                   "VProbes", "Virtual Disk Manager"};

const QList<QStringList> Captions = {
    {"Start", "Stop", "Reset", "Suspend", "Pause", "Unpause"},
    {"List Snapshots", "Snapshot", "Delete Snapshot", "Revert to Snapshot"},
    {"Run Program in Guest", "Run Script in Guest", "List Processes in Guest", "Kill Process in Guest",
     "File Exists in Guest", "Rename File in Guest", "Delete File in Guest", "Directory Exists in Guest",
     "Create Directory in Guest", "List Directory in Guest", "Delete Directory in Guest",
     "Copy File from Host to Guest", "Copy File from Guest to Host", "Create Temp File in Guest",
     "Enable Shared Folders", "Disable Shared Folders", "Add Shared Folder", "Remove Shared Folder",
     "Set Shared Folder State", "Capture Screen", "Write Variable", "Read Variable",
     "Get Guest IP Address"},
    {"List", "Upgrade VM", "Install Tools", "Register", "Unregister", "List Registered VM", "Delete VM",
     "Clone", "Check Tools State"},
    {"VProbe Version", "VProbe Load", "VProbe Load File", "VProbe Reset", "VProbe List Probes",
     "VProbe List Globals"},
    {"Create Disk", "Defragment Disk", "Shrink Disk", "Rename Disk", "Prepare Disk", "Convert Disk",
     "Expand Disk", "Check Sparse Disk", "Check Disk Chain", "Allow Disk Deletion"},
};

// The sheet each command is asked with, and the variant the builder sets on it.
struct SheetRow {
    QString Caption;
    SheetKind Asked;
    Variant Set;
};
QList<SheetRow> SheetTable()
{
    QList<SheetRow> rows;
    const auto row = [&rows](const char *caption, SheetKind sheet, Variant variant = Variant::Designed) {
        rows.append({QString::fromLatin1(caption), sheet, variant});
    };
    row("Start", SheetKind::GUINoGUI_Window);
    for (const char *c : {"Stop", "Reset", "Suspend"})
        row(c, SheetKind::HardSoft_Window);
    row("List Snapshots", SheetKind::ShowTree_Window);
    row("Snapshot", SheetKind::Snapshot_Window, Variant::NameRequired);
    row("Delete Snapshot", SheetKind::Snapshot_Window, Variant::DeleteChildren);
    row("Revert to Snapshot", SheetKind::Snapshot_Window);
    row("Run Program in Guest", SheetKind::Program_Window);
    row("Run Script in Guest", SheetKind::Script_Window);
    row("Kill Process in Guest", SheetKind::Process_Window);
    row("File Exists in Guest", SheetKind::GuestFile_Window);
    row("Delete File in Guest", SheetKind::GuestFile_Window);
    row("Rename File in Guest", SheetKind::GuestFile_Window, Variant::NewFile);
    for (const char *c : {"Directory Exists in Guest", "Create Directory in Guest", "List Directory in Guest",
                          "Delete Directory in Guest"})
        row(c, SheetKind::GuestPath_Window);
    row("Copy File from Host to Guest", SheetKind::Files_Window);
    row("Copy File from Guest to Host", SheetKind::Files_Window, Variant::GuestToHost);
    row("Enable Shared Folders", SheetKind::Runtime_Window);
    row("Disable Shared Folders", SheetKind::Runtime_Window);
    row("Add Shared Folder", SheetKind::Share_Window, Variant::SharePath);
    row("Remove Shared Folder", SheetKind::Share_Window);
    row("Set Shared Folder State", SheetKind::Share_Window, Variant::SharePathAndState);
    row("Capture Screen", SheetKind::Path_Window);
    row("Write Variable", SheetKind::Variable_Window, Variant::VariableValue);
    row("Read Variable", SheetKind::Variable_Window);
    row("List", SheetKind::Host_Window);
    row("List Registered VM", SheetKind::Host_Window);
    row("Register", SheetKind::Host_Window, Variant::ThenRegister);
    row("Clone", SheetKind::Clone_Window);
    row("VProbe Load", SheetKind::VPScript_Window);
    row("VProbe Load File", SheetKind::VPFile_Window);
    row("Create Disk", SheetKind::vDiskManager_Window, Variant::CreateDisk);
    for (const char *c : {"Defragment Disk", "Shrink Disk", "Check Sparse Disk", "Check Disk Chain",
                          "Allow Disk Deletion"})
        row(c, SheetKind::vDiskManager_Window, Variant::SourceDisk);
    row("Prepare Disk", SheetKind::vDiskManager_Window, Variant::MountPoint);
    row("Rename Disk", SheetKind::vDiskManager_Window, Variant::SourceAndTarget);
    row("Convert Disk", SheetKind::vDiskManager_Window, Variant::ConvertDisk);
    row("Expand Disk", SheetKind::vDiskManager_Window, Variant::ExpandDisk);
    for (const char *c : {"Pause", "Unpause", "List Processes in Guest", "Create Temp File in Guest",
                          "Get Guest IP Address", "Upgrade VM", "Install Tools", "Unregister", "Delete VM",
                          "Check Tools State", "VProbe Version", "VProbe Reset", "VProbe List Probes",
                          "VProbe List Globals"})
        row(c, SheetKind::NoParameters_Window);
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Command_Catalogue::Sheet)
Q_DECLARE_METATYPE(Command_Catalogue::Variant)

// The catalogue as a table (groups, commands, notes, help texts, tool words, sheets) and the
// main window's catalogue list that shows it.
class TestCommandCatalogue : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    ListBox *List() const { return CatalogueList(Window); }
    int RowNamed(const QString &caption) const
    {
        for (int row = 0; row < List()->ListCount(); ++row)
            if (List()->Cell(row, 0) == caption)
                return row;
        return -1;
    }
    void CloseAllGroups()
    {
        for (int row = List()->ListCount() - 1; row >= 0; --row)
            if (List()->RowIsFolder(row))
                List()->SetExpanded(row, false);
        List()->SetListIndex(-1);
    }
    QStringList Shown() const
    {
        QStringList rows;
        for (int row = 0; row < List()->ListCount(); ++row)
            rows << List()->Cell(row, 0);
        return rows;
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
    }

    void cleanupTestCase()
    {
        delete Window;
    }

    void init()
    {
        CloseAllGroups();
        Alerts::TakeRecords();
    }

    // ---- The table ----------------------------------------------------------------------------

    void groupsAndCommandsInOrder()
    {
        QCOMPARE(Catalogue::Commands().size(), 58);
        QCOMPARE(Catalogue::Groups().size(), 6);
        QStringList all;
        for (int g = 0; g < Catalogue::Groups().size(); ++g) {
            const Group group = Catalogue::Groups().at(g);
            QCOMPARE(Catalogue::GroupCaption(group), GroupCaptions.at(g));
            QCOMPARE(Catalogue::GroupNamed(GroupCaptions.at(g)), std::optional<Group>(group));
            QStringList captions;
            for (const Catalogue::Command *command : Catalogue::CommandsOf(group))
                captions << command->Caption;
            QCOMPARE(captions, Captions.at(g));
            all += captions;
        }
        QCOMPARE(Catalogue::GroupNamed(QStringLiteral("Commands")), std::nullopt);
        QCOMPARE(Catalogue::GroupNamed(QStringLiteral("power")), std::optional<Group>(Group::Power));

        // The whole table runs group by group; captions are unique, in any letter case.
        QStringList inTable;
        QSet<QString> folded;
        for (const Catalogue::Command &command : Catalogue::Commands()) {
            inTable << command.Caption;
            folded.insert(command.Caption.toCaseFolded());
            QCOMPARE(Catalogue::Find(command.Caption), &command);
            QCOMPARE(Catalogue::Find(command.Caption.toUpper()), &command);
        }
        QCOMPARE(inTable, all);
        QCOMPARE(folded.size(), 58);
        QCOMPARE(Catalogue::Find(QStringLiteral("Power")), nullptr);      // a group is no command
        QCOMPARE(Catalogue::Find(QString()), nullptr);
    }

    void everyCommandHasHelpTextAndSheet()
    {
        for (const Catalogue::Command &command : Catalogue::Commands()) {
            const QString help = command.HelpText();
            QVERIFY2(command.Description.size() > 40, qPrintable(command.Caption));
            QVERIFY2(command.Description.endsWith(u'.'), qPrintable(command.Caption));
            QVERIFY2(!help.startsWith(u'\n') && !help.contains(QStringLiteral("\n\n")), qPrintable(command.Caption));
            QCOMPARE(help, (command.Notes.isEmpty() ? QString() : command.Notes.join(u'\n') + u'\n') +
                               command.Description);
            // Only Convert Disk's description has lines of its own (four).
            QCOMPARE(command.Description.count(u'\n'), command.Caption == QLatin1String("Convert Disk") ? 3 : 0);

            // A disk command works on disk files; a vmrun command's sheet is one of its own.
            const bool disk = command.CommandGroup == Group::VirtualDiskManager;
            QCOMPARE(command.CommandTool == Catalogue::Tool::vDiskManager, disk);
            QCOMPARE(command.ParameterSheet == SheetKind::vDiskManager_Window, disk);
            if (disk)
                QVERIFY2(command.Description.contains(QLatin1String("disk")), qPrintable(command.Caption));

            // A guest command tells the user of VMware Tools and the guest login.
            if (command.Guest == Catalogue::GuestLogin::Always && command.Caption != QLatin1String("Capture Screen")) {
                QVERIFY2(command.Description.contains(QLatin1String("VMware Tools")), qPrintable(command.Caption));
                QVERIFY2(command.Description.contains(QLatin1String("guest login")), qPrintable(command.Caption));
            }
            if (command.Guest != Catalogue::GuestLogin::Never)
                QVERIFY2(command.Description.contains(QLatin1String("guest login")), qPrintable(command.Caption));
        }
    }

    void notes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("notes");
        for (const QString &caption : Captions.at(0).mid(0, 4))
            QTest::newRow(qPrintable(caption)) << caption << QStringList{Teams};
        QTest::newRow("Pause") << "Pause" << QStringList{"(Pause supported only on Workstation.)"};
        QTest::newRow("Unpause") << "Unpause" << QStringList{"(Unpause supported only on Workstation.)"};
        QTest::newRow("List Snapshots") << "List Snapshots" << QStringList{};
        QTest::newRow("Snapshot") << "Snapshot"
            << QStringList{"(VMware Server does not support multiple snapshots. VMware Fusion does not support snapshot trees.)"};
        QTest::newRow("Delete Snapshot") << "Delete Snapshot" << QStringList{"(VMware Server always deletes the root snapshot.)"};
        QTest::newRow("Revert to Snapshot") << "Revert to Snapshot" << QStringList{"(VMware Server always reverts to the root snapshot.)"};
        for (const QString &caption : Captions.at(2)) {
            QStringList notes;
            if (caption != QLatin1String("Get Guest IP Address"))
                notes << Timeout;
            if (caption.contains(QLatin1String("Shared Folder")))
                notes << Shared;
            QTest::newRow(qPrintable(caption)) << caption << notes;
        }
        const QString registration = QStringLiteral("(Registration not supported on Workstation or on VMware Fusion.)");
        for (const QString &caption : Captions.at(3)) {
            QStringList notes;
            if (caption == QLatin1String("Register") || caption == QLatin1String("Unregister"))
                notes << registration;
            if (caption == QLatin1String("Clone"))
                notes << QStringLiteral("(Cloning not supported on VMware Server or on VMware Fusion.)");
            QTest::newRow(qPrintable(caption)) << caption << notes;
        }
        for (const QString &caption : Captions.at(4))
            QTest::newRow(qPrintable(caption)) << caption << QStringList{VProbes};
        for (const QString &caption : Captions.at(5))
            QTest::newRow(qPrintable(caption)) << caption << QStringList{};
    }
    void notes()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, notes);
        const Catalogue::Command *command = Catalogue::Find(caption);
        QVERIFY(command);
        QCOMPARE(command->Notes, notes);
    }

    void sheets_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<SheetKind>("sheet");
        QTest::addColumn<Variant>("variant");
        for (const SheetRow &row : SheetTable())
            QTest::newRow(qPrintable(row.Caption)) << row.Caption << row.Asked << row.Set;
    }
    void sheets()
    {
        QFETCH(QString, caption);
        QFETCH(SheetKind, sheet);
        QFETCH(Variant, variant);
        const Catalogue::Command *command = Catalogue::Find(caption);
        QVERIFY(command);
        QCOMPARE(command->ParameterSheet, sheet);
        QCOMPARE(command->SheetVariant, variant);
    }

    void sheetsCoverTheCatalogue()
    {
        QSet<QString> named;
        for (const SheetRow &row : SheetTable())
            named.insert(row.Caption);
        QCOMPARE(named.size(), 58);
        QCOMPARE(SheetTable().size(), 58);
        for (const Catalogue::Command &command : Catalogue::Commands())
            QVERIFY2(named.contains(command.Caption), qPrintable(command.Caption));
    }

    void toolWords_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("toolCommand");
        QTest::newRow("Run Program in Guest") << "Run Program in Guest" << "runprograminguest" << "runprograminguest";
        QTest::newRow("Capture Screen") << "Capture Screen" << "capturescreen" << "capturescreen";
        QTest::newRow("List Registered VM") << "List Registered VM" << "listregisteredvm" << "listregisteredvm";
        QTest::newRow("Revert to Snapshot") << "Revert to Snapshot" << "reverttosnapshot" << "reverttosnapshot";
        QTest::newRow("Get Guest IP Address") << "Get Guest IP Address" << "getguestipaddress" << "getguestipaddress";
        QTest::newRow("Create Disk") << "Create Disk" << "-c" << "\\-c";
        QTest::newRow("Defragment Disk") << "Defragment Disk" << "-d" << "\\-d";
        QTest::newRow("Shrink Disk") << "Shrink Disk" << "-k" << "\\-k";
        QTest::newRow("Rename Disk") << "Rename Disk" << "-n" << "\\-n";
        QTest::newRow("Prepare Disk") << "Prepare Disk" << "-p" << "\\-p";
        QTest::newRow("Convert Disk") << "Convert Disk" << "-r" << "\\-r";
        QTest::newRow("Expand Disk") << "Expand Disk" << "-x" << "\\-x";
        QTest::newRow("Check Sparse Disk") << "Check Sparse Disk" << "-R" << "\\-R";
        QTest::newRow("Check Disk Chain") << "Check Disk Chain" << "-e" << "\\-e";
        QTest::newRow("Allow Disk Deletion") << "Allow Disk Deletion" << "-D" << "\\-D";
    }
    void toolWords()
    {
        QFETCH(QString, caption);
        QFETCH(QString, word);
        QFETCH(QString, toolCommand);
        const Catalogue::Command *command = Catalogue::Find(caption);
        QVERIFY(command);
        QCOMPARE(command->Word, word);
        QCOMPARE(command->ToolCommand(), toolCommand);
    }

    // The table's guest flag says what the vmrun lines do; the single lines are the four.
    void guestCommandsAndSingleLines()
    {
        QStringList guests, singles;
        for (const Catalogue::Command &command : Catalogue::Commands()) {
            for (const QString &parameters : {QString(), QStringLiteral("guestvar\x1fx"),
                                               QStringLiteral("runtimeconfig\x1fx"), QStringLiteral("guestenv\x1fx")}) {
                const bool rule = command.CommandTool == Catalogue::Tool::vmRun &&
                                  vmRun_Line::IsGuestCommand(command.Word, parameters);
                QCOMPARE(command.IsGuestCommand(parameters), rule);
            }
            if (command.IsGuestCommand(QString()))
                guests << command.Caption;
            if (command.SingleLine)
                singles << command.Caption;
        }
        QCOMPARE(guests, Captions.at(2).mid(0, 14) + QStringList({"Capture Screen", "Get Guest IP Address"}));
        QCOMPARE(singles, (QStringList{"List", "Register", "List Registered VM", "Prepare Disk"}));
        QVERIFY(Catalogue::Find(QStringLiteral("Read Variable"))->IsGuestCommand(QStringLiteral("guestenv\x1fHOME")));
        QVERIFY(!Catalogue::Find(QStringLiteral("Write Variable"))->IsGuestCommand(QStringLiteral("guestvar\x1fa\x1f" "b")));
    }

    // ---- The catalogue list -------------------------------------------------------------------

    void opensWithSixClosedGroups()
    {
        QCOMPARE(List()->Heading(0), QStringLiteral("Commands"));
        QCOMPARE(Shown(), GroupCaptions);
        for (int row = 0; row < List()->ListCount(); ++row) {
            QVERIFY(List()->RowIsFolder(row));
            QVERIFY(!List()->Expanded(row));
            QVERIFY(List()->RowTag(row).toString().isEmpty());
        }
        QVERIFY(CatalogueText(Window)->toPlainText().isEmpty());
        // The heading does not sort the list.
        List()->PressHeading(0);
        QCOMPARE(Shown(), GroupCaptions);
    }

    void groupsOpenToTheirCommands_data()
    {
        QTest::addColumn<int>("group");
        for (int g = 0; g < GroupCaptions.size(); ++g)
            QTest::newRow(qPrintable(GroupCaptions.at(g))) << g;
    }
    void groupsOpenToTheirCommands()
    {
        QFETCH(int, group);
        List()->SetExpanded(group, true);
        QStringList expected = GroupCaptions.mid(0, group + 1) + Captions.at(group) + GroupCaptions.mid(group + 1);
        QCOMPARE(Shown(), expected);
        for (int i = 0; i < Captions.at(group).size(); ++i) {
            const int row = group + 1 + i;
            QCOMPARE(List()->RowDepth(row), 1);
            QCOMPARE(List()->RowTag(row).toString(), Catalogue::Find(Captions.at(group).at(i))->HelpText());
        }
        // Closing removes the commands; opening again adds them anew, once.
        List()->SetExpanded(group, false);
        QCOMPARE(Shown(), GroupCaptions);
        List()->SetExpanded(group, true);
        QCOMPARE(Shown(), expected);
    }

    void selectionShowsHelpText_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("start");
        QTest::newRow("Start: its note, a line ending, the description")
            << "Start" << Teams + "\nStarts a virtual machine";
        QTest::newRow("Add Shared Folder: two notes")
            << "Add Shared Folder" << Timeout + "\n" + Shared + "\nShares a folder";
        QTest::newRow("List Snapshots: the description alone") << "List Snapshots" << "Lists the snapshots";
        QTest::newRow("Create Disk: the description alone") << "Create Disk" << "Creates a virtual disk";
        QTest::newRow("Convert Disk: four lines") << "Convert Disk" << "Converts (clones)";
        QTest::newRow("Snapshot, the command under the group") << "Snapshot"
            << "(VMware Server does not support multiple snapshots.";
    }
    void selectionShowsHelpText()
    {
        QFETCH(QString, caption);
        QFETCH(QString, start);
        for (int row = 0; row < 6; ++row)
            List()->SetExpanded(RowNamed(GroupCaptions.at(row)), true);
        // The group row "Snapshot" comes first, the command row of that caption under it.
        int row = -1;
        for (int r = 0; r < List()->ListCount(); ++r)
            if (List()->Cell(r, 0) == caption && !List()->RowIsFolder(r))
                row = r;
        QVERIFY(row >= 0);
        List()->SetListIndex(row);
        const QString shown = CatalogueText(Window)->toPlainText();
        QVERIFY2(shown.startsWith(start), qPrintable(shown));
        QCOMPARE(shown, Catalogue::Find(caption)->HelpText());
        if (caption == QLatin1String("Convert Disk"))
            QCOMPARE(shown.count(u'\n'), 3);

        // A group row, or nothing, empties the text area.
        List()->SetListIndex(RowNamed(QStringLiteral("Snapshot")));
        QVERIFY(List()->RowIsFolder(List()->ListIndex()));
        QVERIFY(CatalogueText(Window)->toPlainText().isEmpty());
        List()->SetListIndex(row);
        QVERIFY(!CatalogueText(Window)->toPlainText().isEmpty());
        List()->SetListIndex(-1);
        QVERIFY(CatalogueText(Window)->toPlainText().isEmpty());
    }

    void closingTheGroupOfTheSelectedCommandEmptiesTheText()
    {
        List()->SetExpanded(0, true);
        List()->SetListIndex(1);                                    // Start
        QVERIFY(!CatalogueText(Window)->toPlainText().isEmpty());
        List()->SetExpanded(0, false);
        QVERIFY(CatalogueText(Window)->toPlainText().isEmpty());
    }

    void returnTogglesAGroup()
    {
        QVERIFY(!List()->KeyDown(QStringLiteral("\r")));           // nothing selected: left to the list
        List()->SetListIndex(RowNamed(QStringLiteral("VProbes")));
        QVERIFY(List()->KeyDown(QStringLiteral("\r")));
        QVERIFY(List()->Expanded(RowNamed(QStringLiteral("VProbes"))));
        QCOMPARE(List()->Cell(RowNamed(QStringLiteral("VProbes")) + 1, 0), QStringLiteral("VProbe Version"));
        QVERIFY(List()->KeyDown(QStringLiteral("\r")));
        QVERIFY(!List()->Expanded(RowNamed(QStringLiteral("VProbes"))));
        QCOMPARE(Shown(), GroupCaptions);
        QVERIFY(!List()->KeyDown(QStringLiteral("a")));            // other keys are the list's

        // Through the keyboard, as the user presses it.
        List()->setFocus();
        List()->SetListIndex(0);
        QTest::keyClick(List(), Qt::Key_Return);
        QVERIFY(List()->Expanded(0));
        QTest::keyClick(List(), Qt::Key_Return);
        QVERIFY(!List()->Expanded(0));
    }
};

BRASTONWICK_TEST_MAIN(TestCommandCatalogue)
#include "test_command_catalogue.moc"
