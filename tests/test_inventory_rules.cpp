#include "TestMain.h"
#include "support/TestFiles.h"

#include "inventory/RemoteHost_PasswordFile.h"
#include "inventory/VM_Item.h"
#include "inventory/VM_Scanner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

// The rules behind the inventory's rows (which items are virtual machines, their shown names and
// display paths), the folder walk, and the names of the remote hosts' password files.
class TestInventoryRules : public QObject
{
    Q_OBJECT

private:
    static void Write(const QString &path, const QByteArray &content = {}) { TestFiles::Write(path, content); }

    static QStringList Walk(const QString &folder, bool recursive)
    {
        QStringList seen;
        VM_Scanner::Scan(folder, recursive, [&](const QString &path) { seen << path; });
        return seen;
    }

private slots:
    void nameTest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("machine");
        QTest::addColumn<QString>("base");
        QTest::newRow("vmx") << "Ubuntu.vmx" << true << "Ubuntu";
        QTest::newRow("team, upper case") << "Team.VMTM" << true << "Team";
        QTest::newRow("bundle, mixed case") << "Ubuntu.VmWareVM" << true << "Ubuntu";
        QTest::newRow("backup copy") << "Ubuntu.vmx.bak" << false << "Ubuntu.bak";
        QTest::newRow("other file") << "notes.txt" << false << "notes.txt";
        QTest::newRow("vmx and vmtm") << "a.vmtm.vmx" << true << "a";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Ünï 東京.vmx") << true << QString::fromUtf8("Ünï 東京");
        QTest::newRow("only the extension") << ".vmx" << true << "";
    }

    void nameTest()
    {
        QFETCH(QString, name);
        QFETCH(bool, machine);
        QFETCH(QString, base);
        QCOMPARE(VM_Item::IsVirtualMachineName(name), machine);
        QCOMPARE(VM_Item::BaseName(name), base);
    }

    void bundleConfigurationFile()
    {
        QCOMPARE(VM_Item::ConfigurationFile("/vms/Ubuntu.vmwarevm"), QString("/vms/Ubuntu.vmwarevm/Ubuntu.vmx"));
        QCOMPARE(VM_Item::ConfigurationFile("/vms/Win.VMwareVM"), QString("/vms/Win.VMwareVM/Win.vmx"));
        QCOMPARE(VM_Item::ConfigurationFile("/vms/a.vmx"), QString("/vms/a.vmx"));
    }

    void shownName_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("configuration");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("shown");
        QTest::newRow("value differs") << "Ubuntu 64-bit" << "displayName = \"Ubuntu Server\"\n" << true
                                       << "Ubuntu 64-bit (Ubuntu Server)";
        QTest::newRow("same in another case") << "ubuntu" << "displayname = \"Ubuntu\"" << true << "Ubuntu";
        QTest::newRow("no marker") << "a" << "guestOS = \"other\"\n" << true << "a ()";
        QTest::newRow("empty value") << "a" << "displayName = \"\"\n" << true << "a ()";
        QTest::newRow("unreadable") << "a" << "" << false << "a";
        QTest::newRow("first marker wins") << "a" << "x\ndisplayName = \"One\"\ndisplayName = \"Two\"\n" << true
                                           << "a (One)";
        QTest::newRow("inner quote ends it") << "b" << "displayName = \"Say \"hi\"\"\n" << true << "b (Say )";
        QTest::newRow("no closing quote") << "c" << "displayName = \"Open" << true << "c (Open)";
        QTest::newRow("cut at the next marker") << "d" << "displayName = \"Xdisplayname = \"Y\"" << true << "d (X)";
        QTest::newRow("blanks around = matter") << "e" << "displayName=\"Tight\"\n" << true << "e ()";
        QTest::newRow("non-ASCII") << "f" << QString::fromUtf8("displayName = \"Zoë 東京\"") << true
                                   << QString::fromUtf8("f (Zoë 東京)");
        QTest::newRow("markup stays text") << "g" << "displayName = \"<b>x</b>&amp;\"" << true << "g (<b>x</b>&amp;)";
    }

    void shownName()
    {
        QFETCH(QString, base);
        QFETCH(QString, configuration);
        QFETCH(bool, readable);
        QFETCH(QString, shown);
        QCOMPARE(VM_Item::ShownName(base, readable ? std::optional<QString>(configuration) : std::nullopt), shown);
    }

    void itemOfAPickedPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("item");
        QTest::newRow("configuration file of a bundle") << "/vms/U.vmwarevm/U.vmx" << "/vms/U.vmwarevm";
        QTest::newRow("another one, upper case") << "/vms/U.VMwareVM/Other.VMX" << "/vms/U.VMwareVM";
        QTest::newRow("trailing slash cleaned") << "/vms/U.vmwarevm//U.vmx" << "/vms/U.vmwarevm";
        QTest::newRow("plain configuration file") << "/vms/U/U.vmx" << "/vms/U/U.vmx";
        QTest::newRow("team inside a bundle") << "/vms/U.vmwarevm/T.vmtm" << "/vms/U.vmwarevm/T.vmtm";
        QTest::newRow("deeper inside a bundle") << "/vms/U.vmwarevm/old/U.vmx" << "/vms/U.vmwarevm/old/U.vmx";
        QTest::newRow("the bundle itself") << "/vms/U.vmwarevm" << "/vms/U.vmwarevm";
        QTest::newRow("a folder named only the extension") << "/vms/.vmwarevm/U.vmx" << "/vms/.vmwarevm/U.vmx";
        QTest::newRow("other file inside a bundle") << "/vms/U.vmwarevm/U.nvram" << "/vms/U.vmwarevm/U.nvram";
    }

    void itemOfAPickedPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, item);
        QCOMPARE(VM_Item::ItemOf(path), item);
    }

    void readingIsBounded()
    {
        // A huge file is read only up to the bound, cut after a whole line: its displayname is
        // found when it comes early, and the window never waits for the rest.
        QTemporaryDir dir;
        const QString huge = dir.filePath("huge.vmx");
        {
            QFile file(huge);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QString::fromUtf8("displayName = \"Zoë\"\n").toUtf8());
            QByteArray line(99, 'x');
            line.append('\n');
            // Multi-byte characters across the bound must not turn the text into Latin-1.
            QByteArray filler;
            for (int i = 0; i < 1000; ++i)
                filler += QString::fromUtf8("ëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëëë\n").toUtf8();
            for (qint64 written = 0; written < VM_Item::MaximumConfigurationBytes + 1024 * 1024;
                 written += filler.size())
                file.write(filler);
            QVERIFY(file.resize(file.size() + 512LL * 1024 * 1024));     // sparse: 0.5 GB more
        }
        // Only the first part is read (the watchdog guards against a read of the whole file).
        const std::optional<QString> text = VM_Item::ReadConfiguration(huge);
        QVERIFY(text);
        QVERIFY(text->size() <= VM_Item::MaximumConfigurationBytes);
        QVERIFY(text->endsWith(QLatin1Char('\n')));
        QCOMPARE(VM_Item::DisplayNameValue(*text), QString::fromUtf8("Zoë"));
        QVERIFY(!text->contains(QChar(0)));

        // A displayname only beyond the bound is not seen: the file reads as one without it.
        const QString late = dir.filePath("late.vmx");
        {
            QFile file(late);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(VM_Item::MaximumConfigurationBytes, '\n'));
            file.write("displayName = \"Late\"\n");
        }
        QCOMPARE(VM_Item::DisplayNameValue(VM_Item::ReadConfiguration(late).value()), QString());
        // A file of exactly the bound is read whole.
        const QString exact = dir.filePath("exact.vmx");
        {
            QFile file(exact);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(VM_Item::MaximumConfigurationBytes - 20, ' '));
            file.write("displayName = \"End\"");
        }
        QCOMPARE(VM_Item::DisplayNameValue(VM_Item::ReadConfiguration(exact).value()), QStringLiteral("End"));
    }

    void readConfiguration()
    {
        QTemporaryDir dir;
        const QString utf8 = dir.filePath("u.vmx");
        Write(utf8, QString::fromUtf8("displayName = \"Zoë\"").toUtf8());
        QCOMPARE(VM_Item::ReadConfiguration(utf8).value(), QString::fromUtf8("displayName = \"Zoë\""));

        const QString latin1 = dir.filePath("l.vmx");
        Write(latin1, QByteArray("displayName = \"Zo\xEB\""));
        QCOMPARE(VM_Item::ReadConfiguration(latin1).value(), QString::fromUtf8("displayName = \"Zoë\""));

        QVERIFY(!VM_Item::ReadConfiguration(dir.filePath("missing.vmx")));
        QDir().mkpath(dir.filePath("folder.vmx"));
        QVERIFY(!VM_Item::ReadConfiguration(dir.filePath("folder.vmx")));

        // A pipe is never opened: reading it would wait for a writer for ever.
        const QString pipe = dir.filePath("pipe.vmx");
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QVERIFY(!VM_Item::ReadConfiguration(pipe));

        if (geteuid() != 0) {
            QFile::setPermissions(utf8, QFileDevice::WriteOwner);
            QVERIFY(!VM_Item::ReadConfiguration(utf8));
        }
    }

    void displayPath_data()
    {
        QTest::addColumn<QString>("fullPath");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("shown");
        QTest::newRow("under home") << "/home/al/Documents/Virtual Machines/a.vmx" << "/home/al"
                                    << "~/Documents/Virtual Machines";
        QTest::newRow("directly in home") << "/home/al/a.vmx" << "/home/al" << "~";
        QTest::newRow("home given with a separator") << "/home/al/x/a.vmx" << "/home/al/" << "~/x";
        QTest::newRow("home text inside a longer name") << "/home/alice/a.vmx" << "/home/al" << "/home/alice";
        QTest::newRow("home text later in the path") << "/srv/home/al/a.vmx" << "/home/al" << "/srv/home/al";
        QTest::newRow("at the root") << "/a.vmx" << "/home/al" << "";
        QTest::newRow("name recurs in the path") << "/srv/a.vmx/b/a.vmx" << "/home/al" << "/srv/a.vmx/b";
        QTest::newRow("bundle") << "/home/al/vms/U.vmwarevm" << "/home/al" << "~/vms";
#ifndef Q_OS_MACOS
        QTest::newRow("home in another case is another folder") << "/HOME/al/x/a.vmx" << "/home/al" << "/HOME/al/x";
#endif
    }

    void displayPath()
    {
        QFETCH(QString, fullPath);
        QFETCH(QString, home);
        QFETCH(QString, shown);
        QCOMPARE(VM_Item::DisplayPath(fullPath, home), shown);
    }

    void pathsCompareAsTheFileSystem()
    {
        QVERIFY(VM_Item::SamePath("/a/B.vmx", "/a/B.vmx"));
#ifdef Q_OS_MACOS
        QVERIFY(VM_Item::SamePath("/a/B.vmx", "/a/b.VMX"));
#else
        QVERIFY(!VM_Item::SamePath("/a/B.vmx", "/a/b.VMX"));
#endif
    }

    // Loops of links, links leading twice to one folder outside the tree, bundles, unreadable
    // folders and dangling links.
    void scanTree()
    {
        QTemporaryDir dir;
        const QString root = dir.filePath("tree");
        const QString outside = dir.filePath("outside");
        Write(root + "/a.vmx");
        Write(root + "/notes.txt");
        Write(root + "/U.vmwarevm/U.vmx");
        Write(root + "/sub/b.vmx");
        Write(root + "/sub/deeper/c.vmtm");
        Write(outside + "/o.vmx");
        QVERIFY(QFile::link(root + "/sub", root + "/sub/deeper/loop"));
        QVERIFY(QFile::link(root, root + "/sub/up"));
        QVERIFY(QFile::link(outside, root + "/out1"));
        QVERIFY(QFile::link(outside, root + "/sub/out2"));
        QVERIFY(QFile::link(root + "/nowhere", root + "/dangling.vmx"));
        QVERIFY(QFile::link(root + "/self", root + "/self"));
        QVERIFY(QFile::link(root + "/a.vmx", root + "/sub/alias.vmx"));
        Write(root + "/locked/l.vmx");
        QFile::setPermissions(root + "/locked", QFileDevice::Permissions());

        const QStringList all = Walk(root, true);
        QFile::setPermissions(root + "/locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QStringList expected = {root + "/a.vmx", root + "/notes.txt", outside + "/o.vmx", root + "/sub/b.vmx",
                                root + "/sub/deeper/c.vmtm", root + "/U.vmwarevm"};
        if (geteuid() == 0)
            expected << root + "/locked/l.vmx";
        expected << root + "/a.vmx"; // the link inside sub stands for the file it points to
        QStringList sortedAll = all;
        sortedAll.sort();
        expected.sort();
        QCOMPARE(sortedAll, expected);

        // The bundle is handed over whole and never entered; the walk without subfolders only
        // takes what lies directly in the folder.
        QVERIFY(!all.contains(root + "/U.vmwarevm/U.vmx"));
        QCOMPARE(Walk(root, false), (QStringList{root + "/a.vmx", root + "/notes.txt", root + "/U.vmwarevm"}));
        QVERIFY(Walk(dir.filePath("missing"), true).isEmpty());
        QVERIFY(Walk(root + "/a.vmx", true).isEmpty());
    }

    void scanLargeFolder()
    {
        QTemporaryDir dir;
        for (int i = 0; i < 20000; ++i) {
            QFile file(dir.filePath(QStringLiteral("f%1.dat").arg(i)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        Write(dir.filePath("zz.vmx"));
        int files = 0;
        QString last;
        VM_Scanner::Scan(dir.path(), true, [&](const QString &path) {
            ++files;
            last = path;
        });
        QCOMPARE(files, 20001);
        QCOMPARE(last, dir.filePath("zz.vmx"));
    }

    void passwordFileNames_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "esx1.example.com" << "esx1.example.com.txt";
        QTest::newRow("address and port") << "10.0.0.5:8333" << "10.0.0.5:8333.txt";
        QTest::newRow("parent folder") << ".." << "...txt";
        QTest::newRow("climbing out") << "../../etc/passwd" << "..%2F..%2Fetc%2Fpasswd.txt";
        QTest::newRow("url") << "https://vc/sdk" << "https:%2F%2Fvc%2Fsdk.txt";
        QTest::newRow("percent kept apart") << "a%2Fb" << "a%252Fb.txt";
        QTest::newRow("backslash") << "a\\b" << "a%5Cb.txt";
        QTest::newRow("nul") << QString("a") + QChar(0) + "b" << "a%00b.txt";
        QTest::newRow("newline") << "a\nb" << "a%0Ab.txt";
        QTest::newRow("empty") << "" << "";
    }

    void passwordFileNames()
    {
        QFETCH(QString, host);
        QFETCH(QString, name);
        QCOMPARE(RemoteHost_PasswordFile::FileName(host), name);
        const QString path = RemoteHost_PasswordFile::Path(host);
        if (name.isEmpty()) {
            QVERIFY(path.isEmpty());
            return;
        }
        QCOMPARE(QFileInfo(path).absolutePath(), QDir::cleanPath(RemoteHost_PasswordFile::FolderPath()));
        QCOMPARE(QFileInfo(path).fileName(), name);
        QVERIFY(RemoteHost_PasswordFile::FolderPath().startsWith(App()->DataFolderPath()));
    }

    void passwordFileWrite()
    {
        const QString folder = RemoteHost_PasswordFile::FolderPath();
        QDir(App()->DataFolderPath()).removeRecursively();
        QVERIFY(RemoteHost_PasswordFile::Write("esx1", "s3cr3t \"x\""));
        const QString path = RemoteHost_PasswordFile::Path("esx1");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("s3cr3t \"x\""));
        file.close();
        QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
        const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        QCOMPARE(QFile::permissions(folder) & (owner | QFileDevice::Permissions(0x0077)), owner);

        // Rewriting replaces a link at the file's place instead of writing through it.
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim");
        Write(victim, "keep");
        QFile::remove(path);
        QVERIFY(QFile::link(victim, path));
        QVERIFY(RemoteHost_PasswordFile::Write("esx1", "new"));
        QVERIFY(!QFileInfo(path).isSymLink());
        QFile check(victim);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("keep"));

        QVERIFY(RemoteHost_PasswordFile::Write("../escape", "x"));
        QVERIFY(!QFileInfo::exists(App()->DataFolderPath() + "/escape.txt"));
        QVERIFY(QFileInfo::exists(folder + "/..%2Fescape.txt"));
        QVERIFY(!RemoteHost_PasswordFile::Write("", "x"));
    }
};

BRASTONWICK_TEST_MAIN(TestInventoryRules)
#include "test_inventory_rules.moc"
