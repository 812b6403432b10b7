#include "TestMain.h"

#include "commands/Command_Line.h"
#include "commands/vDiskManager_Line.h"
#include "commands/vmRun_Line.h"
#include "inventory/RemoteHost_PasswordName.h"
#include "platform/CommandLine.h"

namespace {

using Machine = VM_Row;
using Refusal = Command_Line::Refusal;

const QString US = QString(QChar(31));
const QString RS = QString(QChar(30));
// How a message shows them: as their visible pictures.
const QString ShownUS = QString(QChar(0x241F));
const QString ShownRS = QString(QChar(0x241E));

QString Q(const QString &text) { return CommandLine::Quote(text, false); }
QString QF(const QString &text) { return CommandLine::Quote(text, true); }
QString Join(const QStringList &fragments) { return fragments.join(US); }

// The tool paths as start-up keeps them: quoted, since they hold blanks.
const QString VmRun = Q(QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmrun"));
const QString Vdm = Q(QStringLiteral("/Applications/VMware Fusion.app/Contents/Library/vmware-vdiskmanager"));

// Host connection texts as the remote host sheet writes them.
const QString Esx1 = Join({"-T esx", "-h esx1", "-u root", "-p " + QF("secret")});
const QString Esx2Port = Join({"-T esx", "-h esx2", "-P 902", "-u " + Q("Jane Doe"), "-p " + QF("pw")});

const QString PasswordFolder = QStringLiteral("/home/a/.local/share/Brastonwick/Remote Host");
const QString VMsPath = QStringLiteral("/home/a/Virtual Machines");

Machine Local(const QString &name, const QString &fullPath, const QString &encryption = {},
              const QString &login = {})
{
    Machine m;
    m.DisplayName = name;
    m.Path = fullPath;
    m.Name = fullPath.mid(fullPath.lastIndexOf(u'/') + 1);
    m.DisplayPath = fullPath.left(fullPath.lastIndexOf(u'/'));
    m.EncryptionOption = encryption;
    m.GuestLoginOption = login;
    return m;
}

Machine Remote(const QString &name, const QString &host, const QString &fullPath,
               const QString &encryption = {}, const QString &login = {})
{
    Machine m = Local(name, fullPath, encryption, login);
    m.Host = host;
    m.DisplayPath = QStringLiteral("[datastore1]");
    return m;
}

QString Vp(const QString &password) { return "-vp " + QF(password); }
QString Login(const QString &login, const QString &password = {})
{
    QString option = "-gu " + Q(login);
    if (!password.isEmpty())
        option += US + "-gp " + QF(password);
    return option;
}

// The host entry a dictionary lookup gives: nothing for "unknown".
std::optional<QString> Entry(const QString &host)
{
    if (host == QLatin1String("esx1"))
        return Esx1;
    if (host == QLatin1String("esx2"))
        return Esx2Port;
    if (host == QLatin1String("blank"))
        return QString();
    return std::nullopt;
}

const Machine Ubuntu = Local("Ubuntu", "/Users/a/Virtual Machines/Ubuntu.vmwarevm");
const Machine Web = Local("Web", "/home/a/VMs/Web/Web.vmx");

} // namespace

Q_DECLARE_METATYPE(VM_Row)
Q_DECLARE_METATYPE(Command_Line::Refusal)

// The vmrun and vmware-vdiskmanager lines: worked lines per tool and command family, the single
// lines, the placeholders, and hostile values that must come back as the words intended.
class TestCommandLines : public QObject
{
    Q_OBJECT

private:
    static std::optional<QStringList> Words(const QString &line) { return CommandLine::Split(line); }

private slots:
    // ---- vmrun, one line per machine ----------------------------------------------------------

    void vmRunLines_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("line");

        const QString ubuntu = Q(Ubuntu.Path);
        QTest::newRow("Start nogui, local, no row tag")
            << VmRun << "start" << "nogui" << Ubuntu << VmRun + " start " + ubuntu + " nogui";
        QTest::newRow("Start without parameters: no trailing blank")
            << VmRun << "start" << "" << Ubuntu << VmRun + " start " + ubuntu;
        QTest::newRow("vmrun not found: the bare word")
            << "vmrun" << "start" << "gui" << Web << "vmrun start /home/a/VMs/Web/Web.vmx gui";
        QTest::newRow("Stop, remote, encryption")
            << VmRun << "stop" << "hard" << Remote("Web", "esx1", "[datastore1] Web/Web.vmx", Vp("key"))
            << VmRun + " -T esx -h esx1 -u root -p \"secret\" -vp \"key\" stop \"[datastore1] Web/Web.vmx\" hard";
        QTest::newRow("Suspend, remote with a port")
            << VmRun << "suspend" << "soft" << Remote("Web", "esx2", "[datastore1] Web/Web.vmx")
            << VmRun + " -T esx -h esx2 -P 902 -u \"Jane Doe\" -p \"pw\" suspend \"[datastore1] Web/Web.vmx\" soft";
        QTest::newRow("Run Program in Guest, local, encryption and guest login")
            << VmRun << "runprograminguest" << Join({"-nowait", "-activewindow", "-interactive", "/bin/ls", "-la"})
            << Local("Web", "/home/a/VMs/Web/Web.vmx", Vp("key"), Login("alice", "pw"))
            << VmRun + " -vp \"key\" -gu alice -gp \"pw\" runprograminguest /home/a/VMs/Web/Web.vmx"
                       " -nowait -activewindow -interactive /bin/ls -la";
        QTest::newRow("guest command, remote: host, encryption, login in that order")
            << VmRun << "listprocessesinguest" << ""
            << Remote("Web", "esx1", "[datastore1] Web/Web.vmx", Vp("k"), Login("root"))
            << VmRun + " -T esx -h esx1 -u root -p \"secret\" -vp \"k\" -gu root listprocessesinguest"
                       " \"[datastore1] Web/Web.vmx\"";
        QTest::newRow("a login without encryption")
            << VmRun << "deletefileinguest" << Q("C:\\Temp\\a b.txt") << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " -gu alice deletefileinguest /home/a/VMs/Web/Web.vmx \"C:\\\\Temp\\\\a b.txt\"";
        QTest::newRow("Read Variable guestvar: no login")
            << VmRun << "readvariable" << Join({"guestvar", "ip"}) << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " readvariable /home/a/VMs/Web/Web.vmx guestvar ip";
        QTest::newRow("Write Variable runtimeconfig: no login")
            << VmRun << "writevariable" << Join({"runtimeconfig", "a", "b"}) << Web
            << VmRun + " writevariable /home/a/VMs/Web/Web.vmx runtimeconfig a b";
        QTest::newRow("Read Variable guestenv: a guest command")
            << VmRun << "readvariable" << Join({"guestenv", "HOME"}) << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " -gu alice readvariable /home/a/VMs/Web/Web.vmx guestenv HOME";
        QTest::newRow("Enable Shared Folders: not a guest command")
            << VmRun << "enablesharedfolders" << "runtime" << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " enablesharedfolders /home/a/VMs/Web/Web.vmx runtime";
        QTest::newRow("Add Shared Folder: not a guest command")
            << VmRun << "addsharedfolder" << Join({"share", Q("/home/a/My Share/")})
            << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " addsharedfolder /home/a/VMs/Web/Web.vmx share \"/home/a/My Share/\"";
        QTest::newRow("Capture Screen, local")
            << VmRun << "capturescreen" << "/Users/a/Pictures/" << Local("Ubuntu", Ubuntu.Path, {}, Login("alice"))
            << VmRun + " -gu alice capturescreen " + ubuntu + " /Users/a/Pictures/Ubuntu.png";
        QTest::newRow("Capture Screen, a folder with a blank")
            << VmRun << "capturescreen" << "/Users/a/My Pictures/" << Local("Web", Web.Path, {}, Login("alice"))
            << VmRun + " -gu alice capturescreen /home/a/VMs/Web/Web.vmx \"/Users/a/My Pictures/Web.png\"";
        QTest::newRow("Capture Screen, remote: host and _ before the name")
            << VmRun << "capturescreen" << "/Users/a/Pictures/"
            << Remote("Web", "esx1", "[datastore1] Web/Web.vmx", {}, Login("root"))
            << VmRun + " -T esx -h esx1 -u root -p \"secret\" -gu root capturescreen \"[datastore1] Web/Web.vmx\""
                       " /Users/a/Pictures/esx1_Web.png";
        QTest::newRow("Clone full")
            << VmRun << "clone" << Join({"/Users/a/Clones/", "full"}) << Local("Ubuntu", "/Users/a/VMs/Ubuntu.vmx")
            << VmRun + " clone /Users/a/VMs/Ubuntu.vmx \"/Users/a/Clones/Clone Ubuntu.vmx\" full";
        QTest::newRow("Clone linked from a snapshot")
            << VmRun << "clone" << Join({"/Users/a/Clones/", "linked", Q("-snapshot=Before Update")})
            << Local("Ubuntu", "/Users/a/VMs/Ubuntu.vmx")
            << VmRun + " clone /Users/a/VMs/Ubuntu.vmx \"/Users/a/Clones/Clone Ubuntu.vmx\" linked"
                       " \"-snapshot=Before Update\"";
        QTest::newRow("Snapshot with its name")
            << VmRun << "snapshot" << Q("Before Update") << Web
            << VmRun + " snapshot /home/a/VMs/Web/Web.vmx \"Before Update\"";
        QTest::newRow("Delete Snapshot and its children")
            << VmRun << "deletesnapshot" << Join({"s1", "anddeletechildren"}) << Web
            << VmRun + " deletesnapshot /home/a/VMs/Web/Web.vmx s1 anddeletechildren";
        QTest::newRow("a command without parameters, remote")
            << VmRun << "unregister" << "" << Remote("Web", "esx1", "[datastore1] Web/Web.vmx")
            << VmRun + " -T esx -h esx1 -u root -p \"secret\" unregister \"[datastore1] Web/Web.vmx\"";
    }
    void vmRunLines()
    {
        QFETCH(QString, tool);
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(Machine, machine);
        QFETCH(QString, line);
        const Command_Line::Result result =
            vmRun_Line::Compose({tool, command, parameters}, machine, Entry(machine.Host));
        QVERIFY2(result.Ok(), qPrintable(result.Message));
        QCOMPARE(result.Line, line);
        QVERIFY(!result.Body.isEmpty());
        QCOMPARE(Command_Line::LineOf(tool, result.Body), line);
        QVERIFY(Words(result.Line).has_value());
    }

    void vmRunRefusals_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("message");
        QTest::newRow("a remote machine whose host has no entry")
            << "start" << "" << Remote("Web", "gone", "[ds] Web/Web.vmx") << Refusal::UnknownHost
            << "'Web' is on the Remote Host 'gone', whose connection settings are missing.  "
               "Add the Remote Host again, then build the Command again.";
        QTest::newRow("a host entry that is empty")
            << "start" << "" << Remote("Web", "blank", "[ds] Web/Web.vmx") << Refusal::UnknownHost
            << "'Web' is on the Remote Host 'blank', whose connection settings are missing.  "
               "Add the Remote Host again, then build the Command again.";
        QTest::newRow("a guest command without a guest login")
            << "runprograminguest" << "/bin/ls" << Web << Refusal::GuestLoginMissing << "'Web' has no guest login.";
        QTest::newRow("guestenv without a guest login")
            << "writevariable" << Join({"guestenv", "A", "1"}) << Web << Refusal::GuestLoginMissing
            << "'Web' has no guest login.";
        // A separator in a value would become a blank, or cut the value: another file, another name.
        QTest::newRow("a file named with the unit separator")
            << "start" << "" << Local("x", "/v/x" + US + "y.vmx") << Refusal::Uncarried
            << "The path of 'x' holds a control character that a Command cannot carry.  "
               "Rename it, then build the Command again.";
        QTest::newRow("a folder named with the record separator")
            << "stop" << "" << Local("Web", "/v/a" + RS + "b/Web.vmx") << Refusal::Uncarried
            << "The path of 'Web' holds a control character that a Command cannot carry.  "
               "Rename it, then build the Command again.";
        QTest::newRow("a display name with the unit separator, for a capture")
            << "capturescreen" << "/p/" << Local("a" + US + "b", "/v/Web.vmx", {}, Login("a")) << Refusal::Uncarried
            << "The name of 'a" + ShownUS + "b' holds a control character that a Command cannot carry.  "
               "Rename it, then build the Command again.";
        QTest::newRow("a remote host with the unit separator")
            << "start" << "" << Remote("Web", "esx" + US + "1", "[ds] Web/Web.vmx") << Refusal::Uncarried
            << "The Remote Host of 'Web' holds a control character that a Command cannot carry.  "
               "Rename it, then build the Command again.";
    }
    void vmRunRefusals()
    {
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(Machine, machine);
        QFETCH(Refusal, refusal);
        QFETCH(QString, message);
        const Command_Line::Result result =
            vmRun_Line::Compose({VmRun, command, parameters}, machine, Entry(machine.Host));
        QVERIFY(!result.Ok());
        QCOMPARE(result.Refused, refusal);
        QCOMPARE(result.Message, message);
        QVERIFY(result.Line.isEmpty());
    }

    // ---- The single lines ---------------------------------------------------------------------

    void singleLines_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("host");
        QTest::newRow("List, this computer") << "list" << "" << VmRun + " list" << "";
        QTest::newRow("List, a remote host") << "list" << Esx1 << VmRun + " -T esx -h esx1 -u root -p \"secret\" list"
                                             << "esx1";
        QTest::newRow("List Registered VM, remote with a port")
            << "listregisteredvm" << Esx2Port
            << VmRun + " -T esx -h esx2 -P 902 -u \"Jane Doe\" -p \"pw\" listregisteredvm" << "esx2";
        QTest::newRow("Register, this computer")
            << "register" << RS + Q("/home/a/VMs/My Web/Web.vmx")
            << VmRun + " register \"/home/a/VMs/My Web/Web.vmx\"" << "";
        QTest::newRow("Register, a remote host")
            << "register" << Esx1 + RS + Q("[storage1] Web/Web.vmx")
            << VmRun + " -T esx -h esx1 -u root -p \"secret\" register \"[storage1] Web/Web.vmx\"" << "esx1";
        const QString blankHost = Join({"-T esx", "-h " + Q("my host"), "-u root", "-p " + QF("pw")});
        QTest::newRow("List, a host with a blank: the cell without quotes")
            << "list" << blankHost << VmRun + " -T esx -h \"my host\" -u root -p \"pw\" list" << "my host";
        QTest::newRow("List Registered VM, a host with a quote")
            << "listregisteredvm" << Join({"-T esx", "-h " + Q("a\"b"), "-u root", "-p " + QF("pw")})
            << VmRun + " -T esx -h \"a\\\"b\" -u root -p \"pw\" listregisteredvm" << "a\"b";
        QTest::newRow("Register, a host with a blank")
            << "register" << blankHost + RS + Q("[ds] W/W.vmx")
            << VmRun + " -T esx -h \"my host\" -u root -p \"pw\" register \"[ds] W/W.vmx\"" << "my host";
        QTest::newRow("Prepare Disk") << "\\-p" << "/mnt/vdisk" << Vdm + " -p /mnt/vdisk" << "";
        QTest::newRow("Prepare Disk without logging") << "\\-p" << "-q" + US + "/mnt/vdisk"
                                                      << Vdm + " -q -p /mnt/vdisk" << "";
        QTest::newRow("Prepare Disk, a mount point with a blank")
            << "\\-p" << Q("/mnt/my disk") << Vdm + " -p \"/mnt/my disk\"" << "";
    }
    void singleLines()
    {
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(QString, line);
        QFETCH(QString, host);
        if (command == QLatin1String("register")) {
            QCOMPARE(vmRun_Line::Register({VmRun, command, parameters}), line);
            QCOMPARE(vmRun_Line::RegisterHost(parameters), host);
        } else if (command.startsWith(u'\\')) {
            QCOMPARE(vDiskManager_Line::PrepareDisk({Vdm, command, parameters}), line);
        } else {
            QCOMPARE(vmRun_Line::List({VmRun, command, parameters}), line);
            QCOMPARE(vmRun_Line::ListHost(parameters), host);
        }
        QVERIFY(Words(line).has_value());
    }

    // ---- vmware-vdiskmanager, one line per machine --------------------------------------------

    void diskLines_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<QString>("line");

        const QString target = QF("<vmPath>/New <vmName>.vmdk");
        const QString source = QF("<vmPath>/<vmName>.vmdk");
        const QString remoteDisk = QF("[datastore1] <vmName>/My <vmName>.vmdk");
        const QString createDefaults = Join({"-a lsilogic", "-s 8GB", "-t 0", target});
        const QString pw1 = "\"" + PasswordFolder + "/esx1.txt\"";
        const QString pw2 = "\"" + PasswordFolder + "/esx2.txt\"";

        QTest::newRow("Create Disk, the sheet's defaults, a bundle")
            << Vdm << "\\-c" << createDefaults << Local("Web", "/Users/a/VMs/Web.vmwarevm")
            << Vdm + " -c -a lsilogic -s 8GB -t 0 \"/Users/a/VMs/Web.vmwarevm/New Web.vmdk\"";
        QTest::newRow("Create Disk, a .vmx: <vmPath> is its folder")
            << Vdm << "\\-c" << createDefaults << Web
            << Vdm + " -c -a lsilogic -s 8GB -t 0 \"/home/a/VMs/Web/New Web.vmdk\"";
        QTest::newRow("Create Disk, a team file: its folder")
            << Vdm << "\\-c" << createDefaults << Local("Team", "/home/a/VMs/Team/Team.vmtm")
            << Vdm + " -c -a lsilogic -s 8GB -t 0 \"/home/a/VMs/Team/New Team.vmdk\"";
        QTest::newRow("tool not found: the bare word")
            << "vmware-vdiskmanager" << "\\-d" << source << Web
            << "vmware-vdiskmanager -d \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Defragment Disk") << Vdm << "\\-d" << source << Web << Vdm + " -d \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Shrink Disk without logging")
            << Vdm << "\\-k" << "-q" + US + source << Web << Vdm + " -q -k \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Check Sparse Disk") << Vdm << "\\-R" << source << Web << Vdm + " -R \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Check Disk Chain") << Vdm << "\\-e" << source << Web << Vdm + " -e \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Allow Disk Deletion")
            << Vdm << "\\-D" << source << Web << Vdm + " -D \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("Rename Disk")
            << Vdm << "\\-n" << Join({source, QF("/home/a/Disks/<vmName> old.vmdk")}) << Web
            << Vdm + " -n \"/home/a/VMs/Web/Web.vmdk\" \"/home/a/Disks/Web old.vmdk\"";
        QTest::newRow("Expand Disk: the size without -s")
            << Vdm << "\\-x" << Join({"16GB", source}) << Web << Vdm + " -x 16GB \"/home/a/VMs/Web/Web.vmdk\"";
        QTest::newRow("placeholders in another letter case are filled")
            << Vdm << "\\-n" << Join({QF("<VMPATH>/<VMNAME>.vmdk"), QF("<vmpath>/<VmName> old.vmdk")}) << Web
            << Vdm + " -n \"/home/a/VMs/Web/Web.vmdk\" \"/home/a/VMs/Web/Web old.vmdk\"";
        QTest::newRow("a remote line, <vmHost> in another letter case")
            << Vdm << "\\-r" << Join({QF("<VMPATH>/<VMNAME>.vmdk"), "-t 0", "<VMHOST> " + QF("[ds] <vmname>.vmdk")})
            << Remote("Web", "esx1", "[datastore1] Web/Web.vmx")
            << Vdm + " -r \"/home/a/Virtual Machines/Web.vmdk\" -t 0 -h esx1 -u root -f " + pw1 + " \"[ds] Web.vmdk\"";
        QTest::newRow("a path without placeholders is used as it is")
            << Vdm << "\\-d" << QF("/data/disk.vmdk") << Web << Vdm + " -d \"/data/disk.vmdk\"";
        QTest::newRow("a local line replaces every <vmPath>")
            << Vdm << "\\-n" << Join({source, QF("<vmPath>/<vmPath>.vmdk")}) << Web
            << Vdm + " -n \"/home/a/VMs/Web/Web.vmdk\" \"/home/a/VMs/Web//home/a/VMs/Web.vmdk\"";
        QTest::newRow("Convert Disk, local")
            << Vdm << "\\-r" << Join({source, "-t 0", target}) << Web
            << Vdm + " -r \"/home/a/VMs/Web/Web.vmdk\" -t 0 \"/home/a/VMs/Web/New Web.vmdk\"";
        QTest::newRow("Convert Disk, local, without logging")
            << Vdm << "\\-r" << "-q" + US + Join({source, "-t 2", target}) << Web
            << Vdm + " -q -r \"/home/a/VMs/Web/Web.vmdk\" -t 2 \"/home/a/VMs/Web/New Web.vmdk\"";
        QTest::newRow("Convert Disk, to a remote disk")
            << Vdm << "\\-r" << Join({source, "-t 0", "<vmHost> " + remoteDisk}) << Remote("Web", "esx1", "[datastore1] Web/Web.vmx")
            << Vdm + " -r \"/home/a/Virtual Machines/Web.vmdk\" -t 0 -h esx1 -u root -f " + pw1 +
                   " \"[datastore1] Web/My Web.vmdk\"";
        QTest::newRow("Convert Disk, from a remote disk, a host with a port")
            << Vdm << "\\-r" << Join({remoteDisk, "-t 4", "<vmHost> -S " + target})
            << Remote("DB", "esx2", "[datastore1] DB/DB.vmx")
            << Vdm + " -r \"[datastore1] DB/My DB.vmdk\" -t 4 -h esx2 -P 902 -u \"Jane Doe\" -f " + pw2 +
                   " -S \"/home/a/Virtual Machines/New DB.vmdk\"";
        QTest::newRow("Convert Disk, remote, without logging")
            << Vdm << "\\-r" << "-q" + US + Join({source, "-t 0", "<vmHost> " + remoteDisk})
            << Remote("Web", "esx1", "[datastore1] Web/Web.vmx")
            << Vdm + " -q -r \"/home/a/Virtual Machines/Web.vmdk\" -t 0 -h esx1 -u root -f " + pw1 +
                   " \"[datastore1] Web/My Web.vmdk\"";
        QTest::newRow("a remote line fills only the first <vmPath> and <vmHost>")
            << Vdm << "\\-r" << Join({source, "-t 0", "<vmHost> " + QF("[ds] <vmPath>/<vmHost>.vmdk")})
            << Remote("Web", "esx1", "[datastore1] Web/Web.vmx")
            << Vdm + " -r \"/home/a/Virtual Machines/Web.vmdk\" -t 0 -h esx1 -u root -f " + pw1 +
                   " \"[ds] <vmPath>/<vmHost>.vmdk\"";
    }
    void diskLines()
    {
        QFETCH(QString, tool);
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(Machine, machine);
        QFETCH(QString, line);
        const Command_Line::Result result = vDiskManager_Line::Compose(
            {tool, command, parameters}, machine, Entry(machine.Host), VMsPath, PasswordFolder);
        QVERIFY2(result.Ok(), qPrintable(result.Message));
        QCOMPARE(result.Line, line);
        QVERIFY(Words(result.Line).has_value());
        // The password itself never reaches a disk line.
        QVERIFY(!result.Line.contains(QLatin1String("secret")));
        QVERIFY(!result.Line.contains(QLatin1String("\"pw\"")));
    }

    void diskRefusals_data()
    {
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<Machine>("machine");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QString>("message");
        const QString remote = Join({QF("<vmPath>/<vmName>.vmdk"), "-t 0", "<vmHost> " + QF("[ds] <vmName>.vmdk")});
        QTest::newRow("<vmHost> for a local machine")
            << remote << Web << Refusal::HostOnLocalMachine
            << "The parameters name a Remote Host (<vmHost>), but 'Web' is a local Virtual Machine.  "
               "Remove <vmHost> from them, or select Virtual Machines on Remote Hosts.";
        QTest::newRow("<vmHost> typed into a local path")
            << Join({QF("<vmPath>/<vmHost>.vmdk"), "-t 0", QF("<vmPath>/x.vmdk")}) << Web << Refusal::HostOnLocalMachine
            << "The parameters name a Remote Host (<vmHost>), but 'Web' is a local Virtual Machine.  "
               "Remove <vmHost> from them, or select Virtual Machines on Remote Hosts.";
        QTest::newRow("<vmHost> in another letter case for a local machine")
            << Join({QF("<vmPath>/<vmName>.vmdk"), "-t 0", "<VMHOST> " + QF("[ds] <vmName>.vmdk")}) << Web
            << Refusal::HostOnLocalMachine
            << "The parameters name a Remote Host (<vmHost>), but 'Web' is a local Virtual Machine.  "
               "Remove <vmHost> from them, or select Virtual Machines on Remote Hosts.";
        QTest::newRow("<VmHost> typed into a local path")
            << Join({QF("<vmPath>/<VmHost>.vmdk"), "-t 0", QF("<vmPath>/x.vmdk")}) << Web << Refusal::HostOnLocalMachine
            << "The parameters name a Remote Host (<vmHost>), but 'Web' is a local Virtual Machine.  "
               "Remove <vmHost> from them, or select Virtual Machines on Remote Hosts.";
        QTest::newRow("a remote machine whose host has no entry")
            << remote << Remote("Web", "gone", "[ds] Web/Web.vmx") << Refusal::UnknownHost
            << "'Web' is on the Remote Host 'gone', whose connection settings are missing.  "
               "Add the Remote Host again, then build the Command again.";
        QTest::newRow("a local file named with the unit separator")
            << QF("<vmPath>/<vmName>.vmdk") << Local("x", "/v/x" + US + "y.vmx") << Refusal::Uncarried
            << "The path of 'x' holds a control character that a Command cannot carry.  "
               "Rename it, then build the Command again.";
    }
    void diskRefusals()
    {
        QFETCH(QString, parameters);
        QFETCH(Machine, machine);
        QFETCH(Refusal, refusal);
        QFETCH(QString, message);
        const Command_Line::Result result = vDiskManager_Line::Compose(
            {Vdm, "\\-r", parameters}, machine, Entry(machine.Host), VMsPath, PasswordFolder);
        QVERIFY(!result.Ok());
        QCOMPARE(result.Refused, refusal);
        QCOMPARE(result.Message, message);
        QVERIFY(result.Line.isEmpty());
    }

    // The folders a remote disk line names go in whole, or the line is refused.
    void diskFolderRefusals_data()
    {
        QTest::addColumn<QString>("vmsPath");
        QTest::addColumn<QString>("passwordFolder");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(" holds a control character that a Command cannot carry.  "
                                            "Rename it, then build the Command again.");
        QTest::newRow("the virtual machines folder") << "/h/V" + US + "Ms" << PasswordFolder
                                                     << "The folder '/h/V" + ShownUS + "Ms'" + tail;
        QTest::newRow("the password folder") << VMsPath << "/h/B" + RS + "w" << "The folder '/h/B" + ShownRS + "w'" + tail;
    }
    void diskFolderRefusals()
    {
        QFETCH(QString, vmsPath);
        QFETCH(QString, passwordFolder);
        QFETCH(QString, message);
        const QString parameters = Join({QF("<vmPath>/<vmName>.vmdk"), "-t 0", "<vmHost> " + QF("[ds] <vmName>.vmdk")});
        const Command_Line::Result result = vDiskManager_Line::Compose(
            {Vdm, "\\-r", parameters}, Remote("Web", "esx1", "[ds] Web/Web.vmx"), Esx1, vmsPath, passwordFolder);
        QCOMPARE(result.Refused, Refusal::Uncarried);
        QCOMPARE(result.Message, message);
        QVERIFY(result.Line.isEmpty());
    }

    // ---- Hostile values come back as the words intended ---------------------------------------

    void hostileWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");

        const auto vmrun = [](const QString &command, const QString &parameters, const Machine &m) {
            const Command_Line::Result r = vmRun_Line::Compose({"vmrun", command, parameters}, m, Entry(m.Host));
            return r.Ok() ? r.Line : QStringLiteral("refused: ") + r.Message;
        };
        const auto disk = [](const QString &command, const QString &parameters, const Machine &m) {
            const Command_Line::Result r = vDiskManager_Line::Compose({"vmware-vdiskmanager", command, parameters}, m,
                                                                      Entry(m.Host), VMsPath, PasswordFolder);
            return r.Ok() ? r.Line : QStringLiteral("refused: ") + r.Message;
        };

        const QString evil = QStringLiteral("a\"b$(c)`d`\\e 'f'");
        const QString evilPath = QStringLiteral("/home/a/My \"VMs\"/$HOME/`id`/Web.vmx");
        QTest::newRow("a hostile path of a machine")
            << vmrun("start", "", Local("Web", evilPath)) << QStringList{"vmrun", "start", evilPath};
        const QString password = QStringLiteral("p\"w$x`y`\\ z'");
        QTest::newRow("hostile encryption and guest passwords, a login with a blank")
            << vmrun("runprograminguest", Join({Q("/bin/echo"), Q("$(rm -rf /)")}),
                     Local("Web", "/v/Web.vmx", Vp(password), Login("Jane \"J\" Doe", password)))
            << QStringList{"vmrun", "-vp", password, "-gu", "Jane \"J\" Doe", "-gp", password,
                           "runprograminguest", "/v/Web.vmx", "/bin/echo", "$(rm -rf /)"};
        const QString hostPassword = QStringLiteral("\"; rm -rf / #");
        const QString hostEntry = Join({"-T esx", "-h esx1", "-u " + Q("r o\"ot"), "-p " + QF(hostPassword)});
        Machine onHost = Remote(evil, "esx1", "[ds 1] " + evil + "/x.vmx");
        QTest::newRow("a hostile host password and login, remote path")
            << Command_Line::LineOf("vmrun", vmRun_Line::Compose({"vmrun", "stop", ""}, onHost, hostEntry).Body)
            << QStringList{"vmrun", "-T", "esx", "-h", "esx1", "-u", "r o\"ot", "-p", hostPassword,
                           "stop", "[ds 1] " + evil + "/x.vmx"};
        QTest::newRow("a hostile display name in a capture file, its slash kept in the folder")
            << vmrun("capturescreen", "/pics/", Local("x/../y " + evil, "/v/Web.vmx", {}, Login("a")))
            << QStringList{"vmrun", "-gu", "a", "capturescreen", "/v/Web.vmx", "/pics/x_.._y " + evil + ".png"};
        QTest::newRow("a clone folder with a blank and a dollar sign")
            << vmrun("clone", Join({"/tmp/My $Clones/", "full"}), Local("Web", "/v/W e$b.vmx"))
            << QStringList{"vmrun", "clone", "/v/W e$b.vmx", "/tmp/My $Clones/Clone W e$b.vmx", "full"};
        QTest::newRow("a hostile display name inside a quoted disk path")
            << disk("\\-c", Join({"-a ide", "-s 2GB", "-t 1", QF("<vmPath>/New <vmName>.vmdk")}),
                    Local(evil, "/home/a/VMs/$x/Web.vmx"))
            << QStringList{"vmware-vdiskmanager", "-c", "-a", "ide", "-s", "2GB", "-t", "1",
                           "/home/a/VMs/$x/New " + evil + ".vmdk"};
        QTest::newRow("a bundle with a quote in its name")
            << disk("\\-d", QF("<vmPath>/<vmName>.vmdk"), Local("W\"eb", "/v/W\"eb.vmwarevm"))
            << QStringList{"vmware-vdiskmanager", "-d", "/v/W\"eb.vmwarevm/W\"eb.vmdk"};
        QTest::newRow("a display name holding a placeholder stays literal")
            << disk("\\-d", QF("<vmPath>/<vmName>.vmdk"), Local("<vmPath>", "/v/Web.vmx"))
            << QStringList{"vmware-vdiskmanager", "-d", "/v/<vmPath>.vmdk"};
        QTest::newRow("a placeholder outside quotes")
            << disk("\\-d", "/disks/<vmName>.vmdk", Local("a b$c", "/v/Web.vmx"))
            << QStringList{"vmware-vdiskmanager", "-d", "/disks/a b$c.vmdk"};
        QTest::newRow("a placeholder inside single quotes")
            << disk("\\-d", "'<vmPath>/<vmName>.vmdk'", Local("it's", "/v/it's/Web.vmx"))
            << QStringList{"vmware-vdiskmanager", "-d", "/v/it's/it's.vmdk"};
        QTest::newRow("an empty display name keeps its word")
            << disk("\\-d", "<vmName>", Local("", "/v/Web.vmx"))
            << QStringList{"vmware-vdiskmanager", "-d", ""};
        Machine remoteEvil = Remote(evil, "esx1", "[ds] x/x.vmx");
        QTest::newRow("a remote conversion with a hostile name")
            << disk("\\-r", Join({QF("[ds] <vmName>/<vmName>.vmdk"), "-t 0", "<vmHost> -S " + QF("<vmPath>/<vmName>.vmdk")}),
                    remoteEvil)
            << QStringList{"vmware-vdiskmanager", "-r", "[ds] " + evil + "/" + evil + ".vmdk", "-t", "0",
                           "-h", "esx1", "-u", "root", "-f", PasswordFolder + "/esx1.txt", "-S",
                           VMsPath + "/" + evil + ".vmdk"};
    }
    void hostileWords()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        const std::optional<QStringList> split = Words(line);
        QVERIFY2(split.has_value(), qPrintable(line));
        QCOMPARE(*split, words);
    }

    // ---- The pieces ---------------------------------------------------------------------------

    void hostOptions_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("options");
        const QString file = PasswordFolder + "/h.txt";
        const QString quoted = "\"" + file + "\"";
        QTest::newRow("without a port") << Esx1 << Join({"-h esx1", "-u root", "-f " + quoted});
        QTest::newRow("with a port: -P is not -p") << Esx2Port << Join({"-h esx2", "-P 902", "-u \"Jane Doe\"", "-f " + quoted});
        QTest::newRow("a vCenter") << Join({"-T vc", "-h https://vc/sdk", "-u admin", "-p \"x\""})
                                   << Join({"-h https://vc/sdk", "-u admin", "-f " + quoted});
        QTest::newRow("no password fragment") << Join({"-T server", "-h s", "-u u"}) << Join({"-h s", "-u u", "-f " + quoted});
    }
    void hostOptions()
    {
        QFETCH(QString, connection);
        QFETCH(QString, options);
        QCOMPARE(vDiskManager_Line::HostOptions(connection, PasswordFolder + "/h.txt"), options);
    }

    void machineFolder_data()
    {
        QTest::addColumn<QString>("fullPath");
        QTest::addColumn<QString>("folder");
        QTest::newRow("a .vmx file") << "/home/a/VMs/Web/Web.vmx" << "/home/a/VMs/Web";
        QTest::newRow("a .vmtm file") << "/home/a/VMs/Team.vmtm" << "/home/a/VMs";
        QTest::newRow("a bundle is itself") << "/Users/a/VMs/Web.vmwarevm" << "/Users/a/VMs/Web.vmwarevm";
        QTest::newRow("a bundle in capitals") << "/Users/a/VMs/WEB.VMWAREVM" << "/Users/a/VMs/WEB.VMWAREVM";
        QTest::newRow("a bundle with a trailing slash") << "/Users/a/VMs/Web.vmwarevm/" << "/Users/a/VMs/Web.vmwarevm";
        QTest::newRow("a file at the root") << "/Web.vmx" << "";
    }
    void machineFolder()
    {
        QFETCH(QString, fullPath);
        QFETCH(QString, folder);
        QCOMPARE(vDiskManager_Line::MachineFolder(Local("x", fullPath)), folder);
    }

    void passwordFileNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("path");
        QTest::newRow("a host name") << "esx1" << PasswordFolder + "/esx1.txt";
        QTest::newRow("an address") << "10.0.0.5" << PasswordFolder + "/10.0.0.5.txt";
        QTest::newRow("a slash cannot leave the folder") << "../../etc/passwd" << PasswordFolder + "/..%2F..%2Fetc%2Fpasswd.txt";
        QTest::newRow("a URL") << "https://vc/sdk" << PasswordFolder + "/https:%2F%2Fvc%2Fsdk.txt";
        QTest::newRow("a dot") << "." << PasswordFolder + "/..txt";
        QTest::newRow("no host") << "" << "";
    }
    void passwordFileNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, path);
        QCOMPARE(RemoteHost_PasswordName::PathIn(PasswordFolder, host), path);
        QCOMPARE(RemoteHost_PasswordName::PathIn(PasswordFolder + "/", host), path);
    }

    // Filling follows the shell's quoting of the text around each placeholder.
    void fill_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("filled");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("inside double quotes, after an escaped quote")
            << "\"a\\\"<vmName>\"" << "\"a\\\"x\\\"y\"" << QStringList{"a\"x\"y"};
        QTest::newRow("an escaped placeholder stays") << "\\<vmName>" << "\\<vmName>" << QStringList{"<vmName>"};
        QTest::newRow("bare, beside other text") << "p<vmName>q" << "p\"x\\\"y\"q" << QStringList{"px\"yq"};
        QTest::newRow("in single quotes") << "'<vmName>'" << "''\"x\\\"y\"''" << QStringList{"x\"y"};
        QTest::newRow("in any letter case") << "<VMNAME> <vmname>" << "\"x\\\"y\" \"x\\\"y\""
                                            << QStringList{"x\"y", "x\"y"};
        QTest::newRow("options only outside quotes")
            << "\"<vmHost>\" <vmHost> <vmHost>" << "\"<vmHost>\" -h h -u \"a b\" <vmHost>"
            << QStringList{"<vmHost>", "-h", "h", "-u", "a b", "<vmHost>"};
    }
    void fill()
    {
        QFETCH(QString, text);
        QFETCH(QString, filled);
        QFETCH(QStringList, words);
        const QString result = Command_Line::Fill(
            text, {{"<vmName>", "x\"y"}, {"<vmHost>", "-h h -u \"a b\"", true, true}});
        QCOMPARE(result, filled);
        QCOMPARE(Words(result), std::optional<QStringList>(words));
    }

    void commandTextAndToolPaths()
    {
        QCOMPARE(Command_Line::ToolPath(QString(), Command_Line::vmRunName), QStringLiteral("vmrun"));
        QCOMPARE(Command_Line::ToolPath(QString(), Command_Line::vDiskManagerName), QStringLiteral("vmware-vdiskmanager"));
        QCOMPARE(Command_Line::ToolPath(VmRun, Command_Line::vmRunName), VmRun);
        QString text;
        Command_Line::Append(text, "a b");
        QCOMPARE(text, QStringLiteral("a b"));
        Command_Line::Append(text, "c d");
        QCOMPARE(text, "a b" + US + "c d");
        QCOMPARE(Command_Line::HostName(Esx2Port), QStringLiteral("esx2"));
        QCOMPARE(Command_Line::HostName(QString()), QString());
        QCOMPARE(vDiskManager_Line::Switch("\\-R"), QStringLiteral("-R"));
        QCOMPARE(vDiskManager_Line::Switch("-D"), QStringLiteral("-D"));
    }

    void guestCommands_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<bool>("guest");
        QTest::newRow("runprograminguest") << "runprograminguest" << "" << true;
        QTest::newRow("getguestipaddress") << "getguestipaddress" << "" << true;
        QTest::newRow("capturescreen") << "capturescreen" << "/p/" << true;
        QTest::newRow("readvariable guestenv") << "readvariable" << "guestenv" + US + "HOME" << true;
        QTest::newRow("readvariable guestvar") << "readvariable" << "guestvar" + US + "x" << false;
        QTest::newRow("writevariable runtimeconfig") << "writevariable" << "runtimeconfig" + US + "x" << false;
        QTest::newRow("enablesharedfolders") << "enablesharedfolders" << "" << false;
        QTest::newRow("start") << "start" << "guestenv" << false;
    }
    void guestCommands()
    {
        QFETCH(QString, command);
        QFETCH(QString, parameters);
        QFETCH(bool, guest);
        QCOMPARE(vmRun_Line::IsGuestCommand(command, parameters), guest);
    }
};

BRASTONWICK_TEST_MAIN(TestCommandLines)
#include "test_command_lines.moc"
