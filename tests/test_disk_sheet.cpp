#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetFrame.h"
#include "support/SheetKeys.h"
#include "support/SheetShowing.h"
#include "support/TestFiles.h"

#include "app/Brastonwick_Application.h"
#include "disk_dialogs/vDiskManager_Answer.h"
#include "disk_dialogs/vDiskManager_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/VisibleText.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>

namespace {

const QChar US(31);
using Rules = vDiskManager_Answer;

const QString DefaultSource = QStringLiteral("<vmPath>/<vmName>.vmdk");
const QString DefaultRemote = QStringLiteral("[datastore1] <vmName>/My <vmName>.vmdk");
const QString DefaultTarget = QStringLiteral("<vmPath>/New <vmName>.vmdk");
const QString DefaultMount = QStringLiteral("/mnt/vdisk");

// The sheet's five texts (source, remote disk, target, mount point, size): the defaults, with
// the given fields changed.
QStringList Texts(std::initializer_list<std::pair<int, QString>> changes = {})
{
    QStringList texts{DefaultSource, DefaultRemote, DefaultTarget, DefaultMount, QStringLiteral("8")};
    for (const auto &[field, text] : changes)
        texts[field] = text;
    return texts;
}

// A text in plain double quotes (for texts that need no escaping).
QString Q(const QString &text)
{
    return u'"' + text + u'"';
}

QString Join(const QStringList &fragments)
{
    return fragments.join(US);
}

// The words a command line made of this parameter text has: the builder turns every unit
// separator into one blank, and the tool gets the words the splitter makes of the line.
QStringList Words(const QString &parameters)
{
    QString line = parameters;
    line.replace(US, u' ');
    return CommandLine::Split(line).value_or(QStringList{QStringLiteral("<unbalanced>")});
}

// One case of the table: what the sheet holds, how it is left, and what it answers.
struct Case {
    const char *Name = "";
    QString Command = {};
    bool Remote = false;
    bool RoleSource = false;            // the "Source" role chosen (else "Target")
    QStringList Texts = ::Texts();
    int Adapter = 2, Unit = 0, DiskType = 0;
    bool Logging = false;
    QString How = QStringLiteral("OK");
    int Action = 0;                     // 0 confirmed, 1 cancelled, -1 refused (the sheet stays)
    QString Message = {};
    QString Parameters = {};            // after confirming; "before" stays otherwise
    QStringList Words = {};             // the command-line words of the parameter text
    QStringList Shown = {};             // the texts afterwards; empty: as given
    QStringList Lookups = {};           // the paths looked up on disk
};

} // namespace

// The virtual disk sheet: its form, the enabling the command builder does for each of the ten
// vmware-vdiskmanager commands, its answer (pure and through the real sheet) and its browse
// buttons.
class TestDiskSheet : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    QTemporaryDir Files;
    QString Dir;                // holds the disks the cases name
    QString VMs;                // the virtual machines folder when the sheet was made
    QString Hostile;            // an existing disk whose name holds what a shell would act on

    vDiskManager_Window *Sheet() const { return vDiskManager_Window::Instance(); }

    // Shows the sheet through the presenter and runs the steps once it is on screen (see
    // SheetShowing).
    void Present(const std::function<void()> &steps) { SheetShowing::Present(*Window, Sheet(), steps); }

    // Return is typed in the first enabled field (the field being typed into), Escape at the sheet.
    static void Press(vDiskManager_Window *sheet, const QString &how)
    {
        SheetKeys::Press(sheet, how == QLatin1String("Return") ? QStringLiteral("Return in field") : how,
                         SheetKeys::KeysAt::Sheet);
    }

    static void Enable(const QList<QWidget *> &members, bool on)
    {
        for (QWidget *member : members)
            member->setEnabled(on);
    }

    // Every member the builder ever switches.
    QList<QWidget *> Switched() const
    {
        vDiskManager_Window *sheet = Sheet();
        QList<QWidget *> all{sheet->My_PushButton[2], sheet->My_PushButton[3]};
        for (QWidget *w : std::as_const(sheet->My_TextField))
            all << w;
        for (QWidget *w : std::as_const(sheet->My_RadioButton))
            all << w;
        for (QWidget *w : std::as_const(sheet->My_Label))
            all << w;
        for (QWidget *w : std::as_const(sheet->My_PopupMenu))
            all << w;
        return all;
    }

    static void MakeFile(const QString &path) { TestFiles::Write(path, "KDMV"); }

    // $DIR is the cases' folder (also the current one), $HOMEDIR the folder "~" names.
    static QString Expand(QString text, const QString &dir)
    {
        return text.replace(QStringLiteral("$DIR"), dir).replace(QStringLiteral("$HOMEDIR"), QDir::homePath());
    }

    static void AddCase(Case c, const QString &dir)
    {
        for (QString &text : c.Texts)
            text = Expand(text, dir);
        for (QString &text : c.Shown)
            text = Expand(text, dir);
        for (QString &text : c.Words)
            text = Expand(text, dir);
        for (QString &text : c.Lookups)
            text = Expand(text, dir);
        c.Parameters = Expand(c.Parameters, dir);
        c.Message = Expand(c.Message, dir);
        if (c.Action != 0)
            c.Parameters = QStringLiteral("before");
        if (c.Shown.isEmpty())
            c.Shown = c.Texts;
        QTest::newRow(c.Name) << c.Command << c.Remote << c.RoleSource << c.Texts << c.Adapter << c.Unit
                              << c.DiskType << c.Logging << c.How << c.Action << c.Message << c.Parameters
                              << c.Words << c.Shown << c.Lookups;
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));

        QVERIFY(Files.isValid());
        Dir = Files.path();
        MakeFile(Dir + QStringLiteral("/disks/a.vmdk"));
        MakeFile(Dir + QStringLiteral("/disks/B.VMDK"));
        MakeFile(Dir + QStringLiteral("/disks/existing target.vmdk"));
        MakeFile(QDir::homePath() + QStringLiteral("/disks/B.vmdk"));
        MakeFile(Dir + QStringLiteral("/disks/notes.txt"));
        QVERIFY(QDir().mkpath(Dir + QStringLiteral("/folder.vmdk")));
        Hostile = Dir + QStringLiteral("/hostile/it's \"a\" $HOME `id` \\ ;&|.vmdk");
        MakeFile(Hostile);
        // Files that the placeholder paths would name if anything looked them up: relative to the
        // working folder, a lookup would find them and rewrite the path.
        MakeFile(Dir + QStringLiteral("/<vmPath>/<vmName>.vmdk"));
        MakeFile(Dir + QStringLiteral("/<vmPath>/New <vmName>.vmdk"));
        MakeFile(Dir + QStringLiteral("/<VMPATH>/x.vmdk"));
        QVERIFY(QDir::setCurrent(Dir));

        // The folder the help tags name: the one set when the sheet is made.
        VMs = Dir + QStringLiteral("/Virtual Machines 'mine'");
        QVERIFY(QDir().mkpath(VMs));
        App()->VMsPath_String = VMs;
        QVERIFY(Sheet());
    }

    void init()
    {
        Alerts::TakeRecords();
        Choosers::TakeStartFolders();
        Choosers::TakeKinds();
        CatalogueList(Window)->SetListIndex(-1);
    }

    // A case that failed half-way leaves the sheet as it was outside a build.
    void cleanup()
    {
        Enable(Switched(), false);
        Sheet()->My_RadioButton[1]->setChecked(true);
        Sheet()->My_CheckBox[0]->setChecked(false);
    }

    // ---- The form ------------------------------------------------------------------------------

    void form()
    {
        vDiskManager_Window *sheet = Sheet();
        QCOMPARE(vDiskManager_Window::Instance(), sheet);
        QVERIFY(!sheet->isVisible());
        SheetFrame::Verify(sheet, 382);
        if (QTest::currentTestFailed())
            return;

        QCOMPARE(sheet->My_PushButton.size(), 4);
        QCOMPARE(sheet->My_TextField.size(), 5);
        QCOMPARE(sheet->My_RadioButton.size(), 2);
        QCOMPARE(sheet->My_Label.size(), 6);
        QCOMPARE(sheet->My_PopupMenu.size(), 3);
        QCOMPARE(sheet->My_CheckBox.size(), 1);
        QVERIFY(sheet->My_TextArea.isEmpty());

        struct Place {
            QWidget *Control;
            QRect Geometry;
            QString Caption;
        };
        const QList<Place> places{
            {sheet->My_Label[0], {20, 14, 100, 20}, "Remote Disk"},
            {sheet->My_RadioButton[0], {132, 14, 448, 20}, "Source"},
            {sheet->My_RadioButton[1], {132, 46, 448, 20}, "Target"},
            {sheet->My_PushButton[3], {20, 78, 100, 20}, "Source"},
            {sheet->My_TextField[0], {132, 78, 448, 22}, DefaultSource},
            {sheet->My_Label[1], {20, 113, 100, 20}, "Remote Disk"},
            {sheet->My_TextField[1], {132, 112, 448, 22}, DefaultRemote},
            {sheet->My_PushButton[2], {20, 145, 100, 20}, "Target"},
            {sheet->My_TextField[2], {132, 145, 448, 22}, DefaultTarget},
            {sheet->My_Label[2], {20, 180, 100, 20}, "Mount Point"},
            {sheet->My_TextField[3], {132, 179, 448, 22}, DefaultMount},
            {sheet->My_CheckBox[0], {132, 213, 448, 20}, "Disable Logging"},
            {sheet->My_Label[3], {20, 245, 100, 20}, "Adapter Type"},
            {sheet->My_PopupMenu[0], {132, 245, 448, 20}, "LSI Logic SCSI"},
            {sheet->My_Label[4], {20, 278, 100, 20}, "Size"},
            {sheet->My_TextField[4], {132, 277, 218, 22}, "8"},
            {sheet->My_PopupMenu[1], {362, 278, 218, 20}, "GB"},
            {sheet->My_Label[5], {20, 310, 100, 20}, "Disk Type"},
            {sheet->My_PopupMenu[2], {132, 310, 448, 20}, "Growable / Single File (Monolithic Sparse)"},
            {sheet->My_PushButton[1], {132, 342, 100, 20}, "Cancel"},
            {sheet->My_PushButton[0], {244, 342, 336, 20}, QString()},
        };
        for (const Place &place : places) {
            const QString name = place.Control->metaObject()->className() + QStringLiteral(" ") + place.Caption;
            QVERIFY2(place.Control->geometry() == place.Geometry, qPrintable(name));
            QString caption;
            if (auto *label = qobject_cast<QLabel *>(place.Control))
                caption = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(place.Control))
                caption = button->text();
            else if (auto *field = qobject_cast<QLineEdit *>(place.Control))
                caption = field->text();
            else if (auto *menu = qobject_cast<QComboBox *>(place.Control))
                caption = menu->currentText();
            if (place.Control != sheet->My_PushButton[0])       // the presenter captions it
                QCOMPARE(caption, place.Caption);
        }
        QVERIFY(sheet->My_RadioButton[1]->isChecked());
        QVERIFY(!sheet->My_RadioButton[0]->isChecked());
        QVERIFY(!sheet->My_CheckBox[0]->isChecked());

        // Outside a build only the two buttons and Disable Logging are enabled.
        for (QWidget *member : Switched())
            QVERIFY2(!member->isEnabled(), member->metaObject()->className());
        QVERIFY(sheet->My_PushButton[0]->isEnabled());
        QVERIFY(sheet->My_PushButton[1]->isEnabled());
        QVERIFY(sheet->My_CheckBox[0]->isEnabled());
        QVERIFY(sheet->My_PushButton[0]->isDefault());
        for (int i = 1; i < 4; ++i)
            QVERIFY(!sheet->My_PushButton[i]->isDefault());
        for (QLineEdit *field : std::as_const(sheet->My_TextField)) {
            QCOMPARE(field->echoMode(), QLineEdit::Normal);
            QVERIFY(!field->isReadOnly());
            QCOMPARE(field->placeholderText(), QString());
        }

        // The lists and their tags.
        QComboBox *adapter = sheet->My_PopupMenu[0];
        QCOMPARE(adapter->count(), 3);
        const QStringList adapters{"IDE", "BusLogic SCSI", "LSI Logic SCSI"};
        const QStringList tags{"ide", "buslogic", "lsilogic"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(adapter->itemText(i), adapters.at(i));
            QCOMPARE(adapter->itemData(i).toString(), tags.at(i));
        }
        QCOMPARE(adapter->currentIndex(), 2);
        QComboBox *unit = sheet->My_PopupMenu[1];
        QCOMPARE(unit->count(), 3);
        QCOMPARE(unit->itemText(0) + unit->itemText(1) + unit->itemText(2), QStringLiteral("GBMBKB"));
        QComboBox *type = sheet->My_PopupMenu[2];
        const QStringList types{"Growable / Single File (Monolithic Sparse)",
                                "Growable / Split into 2GB Files (Split Sparse)",
                                "Preallocated / Single File (Monolithic Flat)",
                                "Preallocated / Split into 2GB Files (Split Flat)",
                                "Preallocated / Compatible with ESX/ESXi (VMFS Flat)",
                                "Compressed / Optimized for Streaming",
                                "Thin Provisioned (Only on ESX/ESXi 3.5 and Later)"};
        QCOMPARE(type->count(), types.size());
        for (int i = 0; i < types.size(); ++i)
            QCOMPARE(type->itemText(i), types.at(i));
        QCOMPARE(type->currentIndex(), 0);

        // Tab order: rows from the top, the browse button before its field, then Cancel, OK.
        const QList<QWidget *> order{sheet->My_RadioButton[0], sheet->My_RadioButton[1], sheet->My_PushButton[3],
                                     sheet->My_TextField[0],  sheet->My_TextField[1],  sheet->My_PushButton[2],
                                     sheet->My_TextField[2],  sheet->My_TextField[3],  sheet->My_CheckBox[0],
                                     sheet->My_PopupMenu[0],  sheet->My_TextField[4],  sheet->My_PopupMenu[1],
                                     sheet->My_PopupMenu[2],  sheet->My_PushButton[1], sheet->My_PushButton[0]};
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at(i + 1));
    }

    void helpTags()
    {
        vDiskManager_Window *sheet = Sheet();
        const QString local = QStringLiteral(
            "<vmPath> will automatically be replaced with the path of each selected local Virtual Machine and "
            "<vmName> will automatically be replaced with the name of each selected Virtual Machine.\n\n"
            "For Virtual Machines on Remote Hosts, <vmPath> will automatically be replaced with '") + VMs + "'.";
        QCOMPARE(sheet->My_TextField[0]->toolTip(), local);
        QCOMPARE(sheet->My_TextField[2]->toolTip(), local);
        QCOMPARE(sheet->My_TextField[1]->toolTip(),
                 QStringLiteral("<vmName> will automatically be replaced with the name of each selected Virtual Machine."));
        // Shown as plain text: the placeholders are not taken for markup.
        for (int i = 0; i < 3; ++i)
            QVERIFY(!Qt::mightBeRichText(sheet->My_TextField[i]->toolTip()));
        for (QWidget *other : {static_cast<QWidget *>(sheet->My_TextField[3]), static_cast<QWidget *>(sheet->My_TextField[4]),
                               static_cast<QWidget *>(sheet->My_CheckBox[0]), static_cast<QWidget *>(sheet->My_PushButton[2]),
                               static_cast<QWidget *>(sheet->My_PopupMenu[0])})
            QCOMPARE(other->toolTip(), QString());

        // The tags keep the folder the sheet was made with.
        App()->VMsPath_String = QStringLiteral("/elsewhere");
        QCOMPARE(vDiskManager_Window::Instance()->My_TextField[0]->toolTip(), local);
        App()->VMsPath_String = VMs;
    }

    // ---- What the builder enables --------------------------------------------------------------

    void commandMembers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("roleSource");
        QTest::addColumn<QStringList>("members");
        const QStringList source{"PushButton 3", "TextField 0"};
        const QStringList target{"PushButton 2", "TextField 2"};
        const QStringList diskType{"Label 5", "PopupMenu 2"};
        QTest::newRow("Create Disk") << "Create Disk" << false << false
                                     << target + QStringList{"Label 3", "PopupMenu 0", "Label 4", "TextField 4",
                                                             "PopupMenu 1"} + diskType;
        for (const char *command : {"Defragment Disk", "Shrink Disk", "Check Sparse Disk", "Check Disk Chain",
                                    "Allow Disk Deletion"})
            QTest::newRow(command) << command << false << false << source;
        QTest::newRow("Prepare Disk") << "Prepare Disk" << false << false << QStringList{"Label 2", "TextField 3"};
        QTest::newRow("Rename Disk") << "Rename Disk" << false << false << source + target;
        QTest::newRow("Convert Disk local") << "Convert Disk" << false << false << source + target + diskType;
        QTest::newRow("Convert Disk local, role ignored") << "Convert Disk" << false << true << source + target + diskType;
        const QStringList role{"Label 0", "RadioButton 0", "RadioButton 1", "Label 1", "TextField 1"};
        QTest::newRow("Convert Disk remote, Target") << "Convert Disk" << true << false << role + source + diskType;
        QTest::newRow("Convert Disk remote, Source") << "Convert Disk" << true << true << role + target + diskType;
        QTest::newRow("Expand Disk") << "Expand Disk" << false << false
                                     << source + QStringList{"Label 4", "TextField 4", "PopupMenu 1"};
        QTest::newRow("letter case") << "expand DISK" << false << false
                                     << source + QStringList{"Label 4", "TextField 4", "PopupMenu 1"};
        QTest::newRow("not a disk command") << "Pause" << false << false << QStringList{};
    }

    void commandMembers()
    {
        QFETCH(QString, command);
        QFETCH(bool, remote);
        QFETCH(bool, roleSource);
        QFETCH(QStringList, members);
        vDiskManager_Window *sheet = Sheet();
        sheet->My_RadioButton[roleSource ? 0 : 1]->setChecked(true);
        const auto name = [sheet](QWidget *w) -> QString {
            for (int i = 0; i < sheet->My_PushButton.size(); ++i)
                if (sheet->My_PushButton[i] == w)
                    return QStringLiteral("PushButton %1").arg(i);
            for (int i = 0; i < sheet->My_TextField.size(); ++i)
                if (sheet->My_TextField[i] == w)
                    return QStringLiteral("TextField %1").arg(i);
            for (int i = 0; i < sheet->My_RadioButton.size(); ++i)
                if (sheet->My_RadioButton[i] == w)
                    return QStringLiteral("RadioButton %1").arg(i);
            for (int i = 0; i < sheet->My_Label.size(); ++i)
                if (sheet->My_Label[i] == w)
                    return QStringLiteral("Label %1").arg(i);
            for (int i = 0; i < sheet->My_PopupMenu.size(); ++i)
                if (sheet->My_PopupMenu[i] == w)
                    return QStringLiteral("PopupMenu %1").arg(i);
            return QStringLiteral("?");
        };
        QStringList names;
        for (QWidget *w : sheet->CommandMembers(command, remote))
            names << name(w);
        QCOMPARE(names, members);

        // Enabled, exactly these are; Disable Logging and the buttons always are.
        Enable(sheet->CommandMembers(command, remote), true);
        for (QWidget *w : Switched())
            QVERIFY2(w->isEnabled() == members.contains(name(w)), qPrintable(name(w)));
        QVERIFY(sheet->My_CheckBox[0]->isEnabled());
        Enable(sheet->CommandMembers(command, remote), false);
        for (QWidget *w : Switched())
            QVERIFY(!w->isEnabled());
        sheet->My_RadioButton[1]->setChecked(true);
    }

    // The role of a remote conversion: choosing it switches the local row the sheet asks for.
    void roleSwitch()
    {
        vDiskManager_Window *sheet = Sheet();
        QLineEdit *source = sheet->My_TextField[0];
        QLineEdit *target = sheet->My_TextField[2];
        QPushButton *sourceBrowse = sheet->My_PushButton[3];
        QPushButton *targetBrowse = sheet->My_PushButton[2];
        App()->Command_String = QStringLiteral("Convert Disk");
        QVERIFY(sheet->My_RadioButton[1]->isChecked());

        Enable(sheet->CommandMembers(QStringLiteral("Convert Disk"), true), true);
        bool designed = false, swapped = false, back = false, byKeys = false;
        Present([&] {
            designed = source->isEnabled() && sourceBrowse->isEnabled() && !target->isEnabled() &&
                       !targetBrowse->isEnabled();
            QTest::mouseClick(sheet->My_RadioButton[0], Qt::LeftButton, {}, QPoint(8, 10));
            swapped = sheet->My_RadioButton[0]->isChecked() && !source->isEnabled() && !sourceBrowse->isEnabled() &&
                      target->isEnabled() && targetBrowse->isEnabled();
            QTest::mouseClick(sheet->My_RadioButton[1], Qt::LeftButton, {}, QPoint(8, 10));
            back = source->isEnabled() && !target->isEnabled();
            // The keyboard chooses too.
            QTest::keyClick(sheet->My_RadioButton[0], Qt::Key_Space);
            byKeys = sheet->My_RadioButton[0]->isChecked() && target->isEnabled() && !source->isEnabled();
            // The remote disk, its label and the role stay as they were.
            QVERIFY(sheet->My_TextField[1]->isEnabled());
            QVERIFY(sheet->My_RadioButton[1]->isEnabled());
            sheet->My_PushButton[1]->click();
        });
        QVERIFY(designed);
        QVERIFY(swapped);
        QVERIFY(back);
        QVERIFY(byKeys);
        // Undone by the role chosen last: every local member is off again.
        Enable(sheet->CommandMembers(QStringLiteral("Convert Disk"), true), false);
        for (QWidget *w : Switched())
            QVERIFY(!w->isEnabled());

        // The next remote conversion finds "Source" still chosen and asks for the target.
        Enable(sheet->CommandMembers(QStringLiteral("Convert Disk"), true), true);
        QVERIFY(target->isEnabled());
        QVERIFY(!source->isEnabled());
        Enable(sheet->CommandMembers(QStringLiteral("Convert Disk"), true), false);
        sheet->My_RadioButton[1]->setChecked(true);
        QVERIFY(!source->isEnabled());      // setting the role by program runs no action
    }

    // ---- The answer ----------------------------------------------------------------------------

    void answer_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("remote");
        QTest::addColumn<bool>("roleSource");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("adapter");
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("diskType");
        QTest::addColumn<bool>("logging");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("lookups");

        const QString dir = Dir;
        const QString A = QStringLiteral("$DIR/disks/a.vmdk");
        const QString hostileQuoted = Q(QStringLiteral("$DIR/hostile/it's \\\"a\\\" \\$HOME \\`id\\` \\\\ ;&|.vmdk"));
        const QString hostile = QStringLiteral("$DIR/hostile/it's \"a\" $HOME `id` \\ ;&|.vmdk");
        const auto add = [&dir](const Case &c) { AddCase(c, dir); };

        // Create Disk.
        add({.Name = "Create/defaults", .Command = "Create Disk",
             .Parameters = Join({"-a lsilogic", "-s 8GB", "-t 0", Q(DefaultTarget)}),
             .Words = {"-a", "lsilogic", "-s", "8GB", "-t", "0", DefaultTarget}});
        add({.Name = "Create/ide MB type 6 logging", .Command = "Create Disk", .Texts = Texts({{Rules::Size, "512"}}),
             .Adapter = 0, .Unit = 1, .DiskType = 6, .Logging = true,
             .Parameters = Join({"-q", "-a ide", "-s 512MB", "-t 6", Q(DefaultTarget)}),
             .Words = {"-q", "-a", "ide", "-s", "512MB", "-t", "6", DefaultTarget}, .Shown = Texts({{Rules::Size, "512"}})});
        add({.Name = "Create/buslogic KB, existing target rewritten", .Command = "Create Disk",
             .Texts = Texts({{Rules::Target, "  disks/../disks/existing target.vmdk "}, {Rules::Size, " 2 "}}),
             .Adapter = 1, .Unit = 2, .DiskType = 3,
             .Parameters = Join({"-a buslogic", "-s 2KB", "-t 3", Q("$DIR/disks/existing target.vmdk")}),
             .Words = {"-a", "buslogic", "-s", "2KB", "-t", "3", "$DIR/disks/existing target.vmdk"},
             .Shown = Texts({{Rules::Target, "$DIR/disks/existing target.vmdk"}, {Rules::Size, "2"}})});
        add({.Name = "Create/new target made absolute", .Command = "Create Disk",
             .Texts = Texts({{Rules::Target, "disks/new.vmdk"}}),
             .Parameters = Join({"-a lsilogic", "-s 8GB", "-t 0", Q("$DIR/disks/new.vmdk")}),
             .Words = {"-a", "lsilogic", "-s", "8GB", "-t", "0", "$DIR/disks/new.vmdk"},
             .Shown = Texts({{Rules::Target, "$DIR/disks/new.vmdk"}})});
        add({.Name = "Create/new target under ~", .Command = "Create Disk",
             .Texts = Texts({{Rules::Target, " ~/x.vmdk"}}),
             .Parameters = Join({"-a lsilogic", "-s 8GB", "-t 0", Q("$HOMEDIR/x.vmdk")}),
             .Words = {"-a", "lsilogic", "-s", "8GB", "-t", "0", "$HOMEDIR/x.vmdk"},
             .Shown = Texts({{Rules::Target, "$HOMEDIR/x.vmdk"}})});
        add({.Name = "Create/size of letters", .Command = "Create Disk", .Texts = Texts({{Rules::Size, "big"}}),
             .Parameters = Join({"-a lsilogic", "-s bigGB", "-t 0", Q(DefaultTarget)}),
             .Words = {"-a", "lsilogic", "-s", "bigGB", "-t", "0", DefaultTarget},
             .Shown = Texts({{Rules::Size, "big"}})});
        add({.Name = "Create/hostile size", .Command = "Create Disk", .Texts = Texts({{Rules::Size, "8;id $(id)"}}),
             .Parameters = Join({"-a lsilogic", "-s \"8;id \\$(id)GB\"", "-t 0", Q(DefaultTarget)}),
             .Words = {"-a", "lsilogic", "-s", "8;id $(id)GB", "-t", "0", DefaultTarget},
             .Shown = Texts({{Rules::Size, "8;id $(id)"}})});
        add({.Name = "Create/size emptied", .Command = "Create Disk", .Texts = Texts({{Rules::Size, "   "}}),
             .Action = -1, .Message = "Please provide a 'Target' and 'Size'.", .Shown = Texts({{Rules::Size, ""}})});

        // The five commands of the source alone.
        add({.Name = "Defragment/defaults", .Command = "Defragment Disk", .Parameters = Q(DefaultSource),
             .Words = {DefaultSource}});
        add({.Name = "Shrink/existing file trimmed and rewritten", .Command = "Shrink Disk",
             .Texts = Texts({{Rules::Source, "   ./disks/a.vmdk  "}}), .Parameters = Q(A), .Words = {A}, .Shown = Texts({{Rules::Source, A}}),
             .Lookups = {A}});
        add({.Name = "Shrink/logging", .Command = "Shrink Disk", .Logging = true,
             .Parameters = Join({"-q", Q(DefaultSource)}), .Words = {"-q", DefaultSource}});
        add({.Name = "Check Sparse/ending in capitals", .Command = "Check Sparse Disk", .Texts = Texts({{Rules::Source, "disks/B.VMDK"}}),
             .Parameters = Q("$DIR/disks/B.VMDK"), .Words = {"$DIR/disks/B.VMDK"}, .Shown = Texts({{Rules::Source, "$DIR/disks/B.VMDK"}}),
             .Lookups = {"$DIR/disks/B.VMDK"}});
        add({.Name = "Check Sparse/a disk under ~", .Command = "Check Sparse Disk",
             .Texts = Texts({{Rules::Source, "~/disks/B.vmdk"}}), .Parameters = Q("$HOMEDIR/disks/B.vmdk"),
             .Words = {"$HOMEDIR/disks/B.vmdk"}, .Shown = Texts({{Rules::Source, "$HOMEDIR/disks/B.vmdk"}}),
             .Lookups = {"$HOMEDIR/disks/B.vmdk"}});
        add({.Name = "Check Sparse/nothing under ~", .Command = "Check Sparse Disk",
             .Texts = Texts({{Rules::Source, "~/disks/none.vmdk"}}), .Action = -1,
             .Message = "'~/disks/none.vmdk' is not a Virtual Disk.", .Lookups = {"$HOMEDIR/disks/none.vmdk"}});
        add({.Name = "Check Chain/no such disk", .Command = "Check Disk Chain", .Texts = Texts({{Rules::Source, " /no/such.vmdk "}}),
             .Action = -1, .Message = "'/no/such.vmdk' is not a Virtual Disk.", .Shown = Texts({{Rules::Source, "/no/such.vmdk"}}),
             .Lookups = {"/no/such.vmdk"}});
        add({.Name = "Allow Deletion/a folder", .Command = "Allow Disk Deletion", .Texts = Texts({{Rules::Source, "folder.vmdk"}}),
             .Action = -1, .Message = "'folder.vmdk' is not a Virtual Disk.", .Lookups = {"$DIR/folder.vmdk"}});
        add({.Name = "Defragment/another ending", .Command = "Defragment Disk", .Texts = Texts({{Rules::Source, "disks/notes.txt"}}),
             .Action = -1, .Message = "'disks/notes.txt' is not a Virtual Disk."});
        add({.Name = "Defragment/placeholder, another ending", .Command = "Defragment Disk",
             .Texts = Texts({{Rules::Source, "<vmPath>/<vmName>.vmx"}}), .Action = -1, .Message = "'<vmPath>/<vmName>.vmx' is not a Virtual Disk."});
        add({.Name = "Defragment/placeholder in capitals kept", .Command = "Defragment Disk",
             .Texts = Texts({{Rules::Source, "<VMPATH>/x.vmdk"}}), .Parameters = Q("<VMPATH>/x.vmdk"), .Words = {"<VMPATH>/x.vmdk"}});
        // A path with placeholders that does not begin with the machine's path is a host path
        // all the same: "~" is the home folder and a relative path starts in the current one.
        add({.Name = "Defragment/placeholder under ~", .Command = "Defragment Disk",
             .Texts = Texts({{Rules::Source, "~/disks/<vmName>.vmdk"}}), .Parameters = Q("$HOMEDIR/disks/<vmName>.vmdk"),
             .Words = {"$HOMEDIR/disks/<vmName>.vmdk"}, .Shown = Texts({{Rules::Source, "$HOMEDIR/disks/<vmName>.vmdk"}})});
        add({.Name = "Defragment/relative, beginning with a name placeholder in capitals", .Command = "Defragment Disk",
             .Texts = Texts({{Rules::Source, "<VMNAME>-new.vmdk"}}), .Parameters = Q("$DIR/<VMNAME>-new.vmdk"),
             .Words = {"$DIR/<VMNAME>-new.vmdk"}, .Shown = Texts({{Rules::Source, "$DIR/<VMNAME>-new.vmdk"}})});
        add({.Name = "Defragment/relative folders before a placeholder", .Command = "Defragment Disk",
             .Texts = Texts({{Rules::Source, "disks/../d/My <vmName>/<VMPath>.vmdk"}}),
             .Parameters = Q("$DIR/d/My <vmName>/<VMPath>.vmdk"), .Words = {"$DIR/d/My <vmName>/<VMPath>.vmdk"},
             .Shown = Texts({{Rules::Source, "$DIR/d/My <vmName>/<VMPath>.vmdk"}})});
        add({.Name = "Create/target placeholder under ~", .Command = "Create Disk",
             .Texts = Texts({{Rules::Target, "~/<vmName>.vmdk"}}),
             .Parameters = Join({"-a lsilogic", "-s 8GB", "-t 0", Q("$HOMEDIR/<vmName>.vmdk")}),
             .Words = {"-a", "lsilogic", "-s", "8GB", "-t", "0", "$HOMEDIR/<vmName>.vmdk"},
             .Shown = Texts({{Rules::Target, "$HOMEDIR/<vmName>.vmdk"}})});
        add({.Name = "Create/target beginning with the machine's path in capitals kept", .Command = "Create Disk",
             .Texts = Texts({{Rules::Target, "<VMPATH>/../<vmName>.vmdk"}}),
             .Parameters = Join({"-a lsilogic", "-s 8GB", "-t 0", Q("<VMPATH>/../<vmName>.vmdk")}),
             .Words = {"-a", "lsilogic", "-s", "8GB", "-t", "0", "<VMPATH>/../<vmName>.vmdk"}});
        add({.Name = "Shrink/source emptied", .Command = "Shrink Disk", .Texts = Texts({{Rules::Source, " "}}), .Action = -1,
             .Message = "Please provide a 'Source'.", .Shown = Texts({{Rules::Source, ""}})});
        add({.Name = "Check Chain/hostile disk", .Command = "Check Disk Chain", .Texts = Texts({{Rules::Source, hostile}}),
             .Parameters = hostileQuoted, .Words = {hostile}, .Lookups = {hostile}});

        // Prepare Disk.
        add({.Name = "Prepare/defaults", .Command = "Prepare Disk", .Parameters = DefaultMount, .Words = {DefaultMount}});
        add({.Name = "Prepare/logging", .Command = "Prepare Disk", .Logging = true,
             .Parameters = Join({"-q", DefaultMount}), .Words = {"-q", DefaultMount}});
        add({.Name = "Prepare/blanks only", .Command = "Prepare Disk", .Texts = Texts({{Rules::MountPoint, "    "}}),
             .Action = -1, .Message = "Please provide a 'Mount Point'.", .Shown = Texts({{Rules::MountPoint, ""}})});
        add({.Name = "Prepare/mount point with a blank", .Command = "Prepare Disk",
             .Texts = Texts({{Rules::MountPoint, " /mnt/my disk "}}), .Parameters = Q("/mnt/my disk"), .Words = {"/mnt/my disk"},
             .Shown = Texts({{Rules::MountPoint, "/mnt/my disk"}})});
        add({.Name = "Prepare/hostile mount point", .Command = "Prepare Disk",
             .Texts = Texts({{Rules::MountPoint, "/mnt/x;rm -rf ~ `id` $(id) \"y\" \\"}}),
             .Parameters = Q("/mnt/x;rm -rf ~ \\`id\\` \\$(id) \\\"y\\\" \\\\"),
             .Words = {"/mnt/x;rm -rf ~ `id` $(id) \"y\" \\"}});

        // Rename Disk.
        add({.Name = "Rename/defaults", .Command = "Rename Disk", .Parameters = Join({Q(DefaultSource), Q(DefaultTarget)}),
             .Words = {DefaultSource, DefaultTarget}});
        add({.Name = "Rename/target emptied", .Command = "Rename Disk", .Texts = Texts({{Rules::Source, A}, {Rules::Target, ""}}), .Action = -1,
             .Message = "Please provide a 'Source' and 'Target'."});
        add({.Name = "Rename/refused: an existing target is not rewritten", .Command = "Rename Disk",
             .Texts = Texts({{Rules::Source, " disks/notes.txt"}, {Rules::Target, "disks/../disks/B.VMDK "}}),
             .Action = -1, .Message = "'disks/notes.txt' is not a Virtual Disk.",
             .Shown = Texts({{Rules::Source, "disks/notes.txt"}, {Rules::Target, "disks/../disks/B.VMDK"}})});
        add({.Name = "Rename/hostile", .Command = "Rename Disk",
             .Texts = Texts({{Rules::Source, hostile}, {Rules::Target, "<vmPath>/$(reboot) `x` \"n\".vmdk"}}),
             .Parameters = Join({hostileQuoted, Q("<vmPath>/\\$(reboot) \\`x\\` \\\"n\\\".vmdk")}),
             .Words = {hostile, "<vmPath>/$(reboot) `x` \"n\".vmdk"}, .Lookups = {hostile}});

        // Convert Disk.
        add({.Name = "Convert local/defaults type 2", .Command = "Convert Disk", .DiskType = 2,
             .Parameters = Join({Q(DefaultSource), "-t 2", Q(DefaultTarget)}),
             .Words = {DefaultSource, "-t", "2", DefaultTarget}});
        add({.Name = "Convert local/both rewritten", .Command = "Convert Disk",
             .Texts = Texts({{Rules::Source, "disks/a.vmdk"}, {Rules::Target, "disks/B.VMDK"}}),
             .Parameters = Join({Q(A), "-t 0", Q("$DIR/disks/B.VMDK")}), .Words = {A, "-t", "0", "$DIR/disks/B.VMDK"},
             .Shown = Texts({{Rules::Source, A}, {Rules::Target, "$DIR/disks/B.VMDK"}}), .Lookups = {A}});
        add({.Name = "Convert local/source emptied", .Command = "Convert Disk", .Texts = Texts({{Rules::Source, ""}}), .Action = -1,
             .Message = "Please provide a 'Source' and 'Target'."});
        add({.Name = "Convert remote/Target role", .Command = "Convert Disk", .Remote = true, .DiskType = 4,
             .Parameters = Join({Q(DefaultSource), "-t 4", "<vmHost> " + Q(DefaultRemote)}),
             .Words = {DefaultSource, "-t", "4", "<vmHost>", DefaultRemote}});
        add({.Name = "Convert remote/Source role", .Command = "Convert Disk", .Remote = true, .RoleSource = true,
             .Parameters = Join({Q(DefaultRemote), "-t 0", "<vmHost> -S " + Q(DefaultTarget)}),
             .Words = {DefaultRemote, "-t", "0", "<vmHost>", "-S", DefaultTarget}});
        add({.Name = "Convert remote/Source role, logging, hostile remote disk", .Command = "Convert Disk",
             .Remote = true, .RoleSource = true, .Texts = Texts({{Rules::RemoteDisk, "[ds 1] $(id)/\"x\".vmdk"}}), .Logging = true,
             .Parameters = Join({"-q", Q("[ds 1] \\$(id)/\\\"x\\\".vmdk"), "-t 0", "<vmHost> -S " + Q(DefaultTarget)}),
             .Words = {"-q", "[ds 1] $(id)/\"x\".vmdk", "-t", "0", "<vmHost>", "-S", DefaultTarget}});
        add({.Name = "Convert remote/Source role, field emptied", .Command = "Convert Disk", .Remote = true,
             .RoleSource = true, .Texts = Texts({{Rules::RemoteDisk, "  "}}), .Action = -1,
             .Message = "Please provide a 'Remote Disk' and 'Target'.", .Shown = Texts({{Rules::RemoteDisk, ""}})});
        add({.Name = "Convert remote/Target role, source emptied, bad target ignored", .Command = "Convert Disk",
             .Remote = true, .Texts = Texts({{Rules::Source, ""}, {Rules::Target, ""}}), .Action = -1,
             .Message = "Please provide a 'Source' and 'Remote Disk'."});
        add({.Name = "Convert remote/Target role, source checked", .Command = "Convert Disk", .Remote = true,
             .Texts = Texts({{Rules::Source, "disks/notes.txt"}}), .Action = -1, .Message = "'disks/notes.txt' is not a Virtual Disk."});

        // Expand Disk.
        add({.Name = "Expand/8 GB", .Command = "Expand Disk", .Parameters = Join({"8GB", Q(DefaultSource)}),
             .Words = {"8GB", DefaultSource}});
        add({.Name = "Expand/Return, MB", .Command = "Expand Disk", .Texts = Texts({{Rules::Source, A}, {Rules::Size, "100"}}), .Unit = 1,
             .How = "Return", .Parameters = Join({"100MB", Q(A)}), .Words = {"100MB", A}, .Lookups = {A}});
        add({.Name = "Expand/size emptied", .Command = "Expand Disk", .Texts = Texts({{Rules::Size, ""}}), .Action = -1,
             .Message = "Please provide a 'Source' and 'Size'."});

        // Cancelled in each way: nothing trimmed, nothing answered.
        for (const char *how : {"Cancel", "Escape", "close"}) {
            Case c{.Name = "", .Command = "Rename Disk", .Texts = Texts({{Rules::Source, "  disks/a.vmdk "}, {Rules::Target, ""}, {Rules::Size, " 9 "}}),
                   .How = how, .Action = 1};
            const QByteArray name = QByteArray("Rename/") + how;
            c.Name = name.constData();
            AddCase(c, dir);
        }
    }

    void answer()
    {
        QFETCH(QString, command);
        QFETCH(bool, remote);
        QFETCH(bool, roleSource);
        QFETCH(QStringList, texts);
        QFETCH(int, adapter);
        QFETCH(int, unit);
        QFETCH(int, diskType);
        QFETCH(bool, logging);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QStringList, words);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, lookups);
        const bool confirming = how == QLatin1String("OK") || how == QLatin1String("Return");

        // The pure answer, with every look-up on disk recorded.
        if (confirming) {
            Rules::Values values;
            for (int i = 0; i < Rules::FieldCount; ++i)
                values.Text[i] = texts.at(i);
            for (const Rules::Member &member : Rules::CommandMembers(command, remote, roleSource)) {
                if (member.kind == Rules::Kind::TextField)
                    values.Enabled[member.index] = true;
                if (member.kind == Rules::Kind::PopupMenu && member.index == 0)
                    values.AdapterTypeEnabled = true;
                if (member.kind == Rules::Kind::PopupMenu && member.index == 2)
                    values.DiskTypeEnabled = true;
            }
            values.AdapterTypeTag = QStringList{"ide", "buslogic", "lsilogic"}.at(adapter);
            values.Unit = QStringList{"GB", "MB", "KB"}.at(unit);
            values.DiskType = diskType;
            values.RemoteIsTarget = !roleSource;
            values.DisableLogging = logging;
            values.Command = command;
            QStringList looked;
            const Rules::Result result = Rules::Confirm(values, [&looked](const QString &path) {
                looked << path;
                return vDiskManager_Window::ExistingFile(path);
            });
            QCOMPARE(result.Message, message);
            QCOMPARE(QStringList(result.Text.begin(), result.Text.end()), shown);
            QCOMPARE(looked, lookups);
            if (action == 0) {
                QCOMPARE(result.Parameters, parameters);
                QCOMPARE(Words(result.Parameters), words);
            }
        }

        // The real sheet, prepared as the builder prepares it.
        vDiskManager_Window *sheet = Sheet();
        sheet->My_RadioButton[roleSource ? 0 : 1]->setChecked(true);
        Enable(sheet->CommandMembers(command, remote), true);
        App()->Command_String = command;
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        int actionAfterPress = -2;
        QStringList shownTexts;
        Present([&] {
            for (int i = 0; i < Rules::FieldCount; ++i)
                sheet->My_TextField[i]->setText(texts.at(i));
            sheet->My_PopupMenu[0]->setCurrentIndex(adapter);
            sheet->My_PopupMenu[1]->setCurrentIndex(unit);
            sheet->My_PopupMenu[2]->setCurrentIndex(diskType);
            sheet->My_CheckBox[0]->setChecked(logging);
            App()->Action_Integer = -1;
            Press(sheet, how);
            stayed = sheet->isVisible();
            actionAfterPress = App()->Action_Integer;
            for (QLineEdit *field : std::as_const(sheet->My_TextField))
                shownTexts << field->text();
            if (stayed)
                sheet->My_PushButton[1]->click();
        });
        Enable(sheet->CommandMembers(command, remote), false);
        sheet->My_RadioButton[1]->setChecked(true);
        sheet->My_CheckBox[0]->setChecked(false);

        const QList<Alerts::Record> alerts = Alerts::TakeRecords();
        QCOMPARE(shownTexts, shown);
        if (action == -1) {
            QVERIFY(stayed);
            QCOMPARE(actionAfterPress, -1);
            QCOMPARE(alerts.size(), 1);
            QCOMPARE(alerts.first().Text, message);
            QVERIFY(!alerts.first().Caution);
        } else {
            QVERIFY(!stayed);
            QVERIFY(alerts.isEmpty());
            QCOMPARE(actionAfterPress, action);
        }
        QCOMPARE(App()->Parameters_String, parameters);
    }

    // A refused sheet, corrected, confirms; its trimmed texts and choices are still there at
    // the next showing.
    void correctedAndPersisting()
    {
        vDiskManager_Window *sheet = Sheet();
        Enable(sheet->CommandMembers(QStringLiteral("Create Disk"), false), true);
        App()->Command_String = QStringLiteral("Create Disk");
        Present([&] {
            sheet->My_TextField[2]->setText(QStringLiteral("  disks/new.vmdk  "));
            sheet->My_TextField[4]->setText(QString());
            sheet->My_PopupMenu[0]->setCurrentIndex(0);
            sheet->My_PopupMenu[2]->setCurrentIndex(5);
            sheet->My_PushButton[0]->click();
            QVERIFY(sheet->isVisible());
            QCOMPARE(sheet->My_TextField[2]->text(), QStringLiteral("disks/new.vmdk"));
            QTest::keyClicks(sheet->My_TextField[4], QStringLiteral("16"));
            sheet->My_PushButton[0]->click();
        });
        Enable(sheet->CommandMembers(QStringLiteral("Create Disk"), false), false);
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please provide a 'Target' and 'Size'."});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, Join({"-a ide", "-s 16GB", "-t 5", Q(Dir + "/disks/new.vmdk")}));

        // Another command, another showing: what was left is shown again, the lists not refilled.
        App()->Command_String = QStringLiteral("Expand Disk");
        Enable(sheet->CommandMembers(QStringLiteral("Expand Disk"), false), true);
        QStringList seen;
        Present([&] {
            seen << sheet->My_TextField[2]->text() << sheet->My_TextField[4]->text()
                 << sheet->My_PopupMenu[0]->currentText() << QString::number(sheet->My_PopupMenu[2]->currentIndex())
                 << QString::number(sheet->My_PopupMenu[0]->count()) + QString::number(sheet->My_PopupMenu[1]->count()) +
                        QString::number(sheet->My_PopupMenu[2]->count());
            QTest::keyClick(sheet, Qt::Key_Escape);
        });
        Enable(sheet->CommandMembers(QStringLiteral("Expand Disk"), false), false);
        QCOMPARE(seen, (QStringList{Dir + "/disks/new.vmdk", "16", "IDE", "5", "337"}));
        QCOMPARE(App()->Action_Integer, 1);
        sheet->My_TextField[2]->setText(DefaultTarget);
        sheet->My_TextField[4]->setText(QStringLiteral("8"));
        sheet->My_PopupMenu[0]->setCurrentIndex(2);
        sheet->My_PopupMenu[2]->setCurrentIndex(0);
    }

    // ---- The browse buttons --------------------------------------------------------------------

    void browse_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        const QString a = Dir + QStringLiteral("/disks/a.vmdk");
        const QString disks = Dir + QStringLiteral("/disks");
        const QString longPath = Dir + u'/' + QString(300, u'd') + QStringLiteral(".vmdk");
        QTest::newRow("Source/placeholder, cancelled") << 3 << DefaultSource << "" << "file" << VMs << DefaultSource;
        QTest::newRow("Source/placeholder, chosen") << 3 << DefaultSource << a << "file" << VMs << a;
        QTest::newRow("Source/empty") << 3 << "  " << a << "file" << VMs << a;
        QTest::newRow("Source/existing file: its folder") << 3 << " " + a + " " << "/x/y.vmdk" << "file" << disks
                                                          << "/x/y.vmdk";
        QTest::newRow("Source/cancel keeps blanks") << 3 << " " + a + " " << "" << "file" << disks << " " + a + " ";
        QTest::newRow("Source/long choice kept whole") << 3 << DefaultSource << longPath << "file" << VMs << longPath;
        QTest::newRow("Target/placeholder: save chooser") << 2 << DefaultTarget << disks + "/new.vmdk" << "save" << VMs
                                                          << disks + "/new.vmdk";
        QTest::newRow("Target/new file named in its folder") << 2 << " " + disks + "/new.vmdk " << "" << "save"
                                                             << disks + "/new.vmdk" << " " + disks + "/new.vmdk ";
        QTest::newRow("Target/folder") << 2 << disks << longPath << "save" << disks << longPath;
        QTest::newRow("Target/no such folder") << 2 << "/no/such/new.vmdk" << "" << "save" << "" << "/no/such/new.vmdk";
    }

    void browse()
    {
        QFETCH(int, button);
        QFETCH(QString, text);
        QFETCH(QString, chosen);
        QFETCH(QString, kind);
        QFETCH(QString, start);
        QFETCH(QString, after);
        vDiskManager_Window *sheet = Sheet();
        const QString command = QStringLiteral("Rename Disk");
        QLineEdit *field = sheet->My_TextField[button == 2 ? 2 : 0];
        const QString before = field->text();
        Enable(sheet->CommandMembers(command, false), true);
        App()->Command_String = command;
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        int actionAfter = 0;
        QString afterText;
        Present([&] {
            field->setText(text);
            App()->Action_Integer = 7;
            Choosers::QueueAnswer(chosen);
            sheet->My_PushButton[button]->click();
            stayed = sheet->isVisible();
            actionAfter = App()->Action_Integer;
            afterText = field->text();
            sheet->My_PushButton[1]->click();
        });
        Enable(sheet->CommandMembers(command, false), false);
        field->setText(before);
        QVERIFY(stayed);
        QCOMPARE(actionAfter, 7);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QCOMPARE(Choosers::TakeKinds(), QStringList{kind});
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{start});
        QCOMPARE(afterText, after);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // A separator in an enabled field is refused, named by its row; a chosen disk holding one is
    // refused as the chooser answers it, the field left as it was.
    void separatorsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("source") << "Rename Disk" << int(Rules::Source) << "Source";
        QTest::newRow("target") << "Rename Disk" << int(Rules::Target) << "Target";
        QTest::newRow("mount point") << "Prepare Disk" << int(Rules::MountPoint) << "Mount Point";
        QTest::newRow("size") << "Expand Disk" << int(Rules::Size) << "Size";
    }

    void separatorsRefused()
    {
        QFETCH(QString, command);
        QFETCH(int, field);
        QFETCH(QString, name);
        vDiskManager_Window *sheet = Sheet();
        const QStringList before = Texts();
        const QString chosen = Dir + QStringLiteral("/disks/x") + US + QStringLiteral("y.vmdk");
        Enable(sheet->CommandMembers(command, false), true);
        App()->Command_String = command;
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        QString afterBrowse;
        Present([&] {
            for (int i = 0; i < Rules::FieldCount; ++i)
                sheet->My_TextField[i]->setText(before.at(i));
            sheet->My_TextField[field]->setText(QStringLiteral("a") + QChar(30) + QStringLiteral("b.vmdk"));
            sheet->My_PushButton[0]->click();
            stayed = sheet->isVisible();
            if (field == Rules::Source || field == Rules::Target) {
                const int browse = field == Rules::Target ? 2 : 3;
                Choosers::QueueAnswer(chosen);
                sheet->My_PushButton[browse]->click();
                afterBrowse = sheet->My_TextField[field]->text();
            }
            sheet->My_PushButton[1]->click();
        });
        Enable(sheet->CommandMembers(command, false), false);
        for (int i = 0; i < Rules::FieldCount; ++i)
            sheet->My_TextField[i]->setText(before.at(i));
        QVERIFY(stayed);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QStringList expected{"The '" + name + "' holds a control character that a Command cannot carry.  "
                             "Please type or choose it again."};
        if (field == Rules::Source || field == Rules::Target) {
            QCOMPARE(afterBrowse, QStringLiteral("a") + QChar(30) + QStringLiteral("b.vmdk"));
            expected << "'" + VisibleText::Cell(chosen) + "' cannot be used: its path holds a control character that a Command cannot "
                                       "carry.  Please choose another item, or rename this one.";
        }
        QCOMPARE(Alerts::TakeTexts(), expected);
    }

    void browseStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("start");
        QTest::newRow("empty") << "" << "/vms";
        QTest::newRow("blanks") << " \t " << "/vms";
        QTest::newRow("placeholder") << "<vmPath>/x.vmdk" << "/vms";
        QTest::newRow("placeholder in capitals") << "/d/<VMNAME>.vmdk" << "/vms";
        QTest::newRow("a path, trimmed") << "  /d/x.vmdk " << "/d/x.vmdk";
        QTest::newRow("a path under ~") << "~/d/x.vmdk" << QDir::homePath() + "/d/x.vmdk";
        QTest::newRow("a relative path") << "d/../e/x.vmdk" << QDir::currentPath() + "/e/x.vmdk";
        QTest::newRow("host placeholder is no path placeholder") << "<vmHost>/x.vmdk"
                                                                 << QDir::currentPath() + "/<vmHost>/x.vmdk";
    }

    void browseStart()
    {
        QFETCH(QString, text);
        QFETCH(QString, start);
        QCOMPARE(Rules::BrowseStart(text, QStringLiteral("/vms")), start);
    }

    // ---- Limits and messages -------------------------------------------------------------------

    void typingLimits()
    {
        vDiskManager_Window *sheet = Sheet();
        const QList<int> limits{128, 128, 128, 64, 64};
        for (int i = 0; i < Rules::FieldCount; ++i) {
            QLineEdit *field = sheet->My_TextField[i];
            const QString before = field->text();
            field->setEnabled(true);
            field->clear();
            QTest::keyClicks(field, QString(limits.at(i) + 1, u'x'));
            QCOMPARE(field->text().size(), limits.at(i));
            field->setEnabled(false);
            field->setText(before);
        }
    }

    void messages_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QStringList{"Source"} << "Please provide a 'Source'.";
        QTest::newRow("two") << QStringList{"Source", "Target"} << "Please provide a 'Source' and 'Target'.";
        QTest::newRow("three") << QStringList{"Source", "Remote Disk", "Target"}
                               << "Please provide a 'Source', 'Remote Disk' and 'Target'.";
        QTest::newRow("four") << QStringList{"Source", "Remote Disk", "Target", "Size"}
                              << "Please provide a 'Source', 'Remote Disk', 'Target' and 'Size'.";
    }

    void messages()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QCOMPARE(Rules::ProvideMessage(names), message);
    }

    // Every enabled field is trimmed and named, in index order, also beyond what one command
    // enables; the mount point is named by its label's caption.
    void namesFollowEnabling()
    {
        Rules::Values values;
        values.Text = {" s ", "", " t ", " ", "8"};
        values.Enabled = {true, true, true, true, false};
        values.MountPointName = QStringLiteral("Mount Here");
        const Rules::Result result = Rules::Confirm(values, [](const QString &) -> std::optional<QString> {
            return std::nullopt;
        });
        QCOMPARE(result.Message, QStringLiteral("Please provide a 'Source', 'Remote Disk', 'Target' and 'Mount Here'."));
        QCOMPARE(QStringList(result.Text.begin(), result.Text.end()), (QStringList{"s", "", "t", "", "8"}));
        QVERIFY(result.Parameters.isEmpty());

        // Nothing enabled: the options alone, or nothing at all.
        Rules::Values none;
        none.DiskTypeEnabled = true;
        none.DiskType = 1;
        QCOMPARE(Rules::Confirm(none, {}).Parameters, QStringLiteral("-t 1") + US);
        QCOMPARE(Rules::Confirm(Rules::Values{}, {}).Parameters, QString());
    }
};

BRASTONWICK_TEST_MAIN(TestDiskSheet)
#include "test_disk_sheet.moc"
