#include "TestMain.h"
#include "support/BareInventory.h"
#include "support/StoreFiles.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "inventory/Inventory.h"
#include "inventory/RemoteHost_PasswordFile.h"
#include "log/Log_Entry.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Clock.h"
#include "platform/Database.h"
#include "platform/FrameFitting.h"
#include "platform/ListBox.h"

#include <cerrno>
#include <cstring>
#include <QRandomGenerator>
#include <sys/stat.h>
#include <unistd.h>

// The store as records: the save writes what the parts hand over and needs no window; a file
// that cannot be read whole is never written over nor lost; the folder is the owner's alone and
// never reached through a symbolic link.
class TestStore : public QObject
{
    Q_OBJECT

    using Contents = Configuration_Database::Contents;

private:
    static QString Folder() { return Configuration_Database::FolderPath(); }
    static QString File() { return Configuration_Database::FilePath(); }

    static mode_t Mode(const QString &path)
    {
        struct stat info {};
        ::lstat(QFile::encodeName(path).constData(), &info);
        return info.st_mode & 0777;
    }

    // A configuration of some size: a few hundred pages, results over more than one page.
    static Contents Sample(int logEntries = 120)
    {
        const QChar rs(30), us(31);
        Contents c;
        c.Hosts = {{"esx's \"one\"", QString("-T") + us + "esx" + us + "-p" + us + "it's"}, {"two", "-T"}};
        c.VMs = {VM_Row::Restored("", "/vms/a'b.vmx", "a'b.vmx", "/vms", "a'b", "-vp x", "-gu u" + QString(us) + "-gp p"),
                 VM_Row::Restored("two", "[ds] b/b.vmx", "b.vmx", "[ds] b", "b", "", "")};
        const QString result = QString("line of output, 'quoted'\n").repeated(100);
        for (int i = 0; i < logEntries; ++i)
            c.Log.append({"2026-01-02 03:04:05", "2026-01-02 03:04:06", "2026-01-02 03:04:07",
                          "Start" + QString(rs) + "vmrun start " + QString::number(i), "vm" + QString(us),
                          "..." + QString(us) + "a\nb", "" + QString(us), result + QString::number(i)});
        c.Windows = {{"Brastonwick", 10, 20, 800, 600}, {"Result", -1, -1, -1, -1}};
        return c;
    }

    static void Compare(const Contents &a, const Contents &b)
    {
        QCOMPARE(a.Hosts, b.Hosts);
        QCOMPARE(a.VMs.size(), b.VMs.size());
        for (int i = 0; i < a.VMs.size(); ++i) {
            const auto &x = a.VMs[i];
            const auto &y = b.VMs[i];
            QCOMPARE((QStringList{x.Host, x.Path, x.Name, x.DisplayPath, x.DisplayName, x.EncryptionOption, x.GuestLoginOption}),
                     (QStringList{y.Host, y.Path, y.Name, y.DisplayPath, y.DisplayName, y.EncryptionOption, y.GuestLoginOption}));
        }
        QCOMPARE(a.Log.size(), b.Log.size());
        for (int i = 0; i < a.Log.size(); ++i) {
            const auto &x = a.Log[i];
            const auto &y = b.Log[i];
            QCOMPARE((QStringList{x.Built, x.Executed, x.Completed, x.Command, x.VM, x.Path, x.Host, x.Result}),
                     (QStringList{y.Built, y.Executed, y.Completed, y.Command, y.VM, y.Path, y.Host, y.Result}));
        }
        QCOMPARE(a.Windows.size(), b.Windows.size());
        for (int i = 0; i < a.Windows.size(); ++i)
            QCOMPARE((QList<QVariant>{a.Windows[i].Name, a.Windows[i].Left, a.Windows[i].Top, a.Windows[i].Width,
                                      a.Windows[i].Height}),
                     (QList<QVariant>{b.Windows[i].Name, b.Windows[i].Left, b.Windows[i].Top, b.Windows[i].Width,
                                      b.Windows[i].Height}));
    }

    static void Damage(const QString &how)
    {
        QByteArray bytes = StoreFiles::ReadAll(File());
        QVERIFY(bytes.size() > 80 * 1024);
        if (how == QLatin1String("another key")) {
            QVERIFY(QFile::remove(File()));
            qputenv("BRASTONWICK_DB_KEY", "a key of another run");
            QCOMPARE(Configuration_Save::Write(Sample(3)), QStringList());
            qputenv("BRASTONWICK_DB_KEY", "");
            return;
        }
        const int page = how == QLatin1String("first page") ? 0 : how.section(' ', -1).toInt();
        QByteArray junk(1024, '\0');
        QRandomGenerator random(page + 7);
        for (char &c : junk)
            c = char(random.bounded(256));
        bytes.replace(page * 1024, 1024, junk);
        StoreFiles::WriteAll(File(), bytes);
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
    }

    void init()
    {
        QDir(Folder()).removeRecursively();
        qputenv("BRASTONWICK_DB_KEY", "");
        Alerts::TakeRecords();
    }

    void cleanup()
    {
        Database::SetFailingStatement(0);
        Clock::SetNowForTests({});
        QFile::setPermissions(Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        while (Alerts::PendingAnswers() > 0)
            Alerts::Ask(QString(), false);
    }

    // The save writes records and the start-up reads the same records back, with no window.
    void recordsComeBackWithoutAnyWindow()
    {
        const Contents written = Sample();
        QCOMPARE(Configuration_Save::Write(written), QStringList());
        Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        Compare(read, written);
        Configuration_Database::ReadStatus status;
        const Contents &saved = Configuration_Database::Saved(&status);
        QCOMPARE(status, Configuration_Database::ReadStatus::Opened);
        Compare(saved, written);
        QVERIFY(Configuration_Database::SavedIsCurrentFile());
        QCOMPARE(Mode(Folder()), mode_t(0700));
        QCOMPARE(Mode(File()), mode_t(0600));
    }

    // The record of a log row as the save writes it: the entry still executing at the quit is
    // ended at the quit time with the cancel note after an empty line.
    void logRowRecord_data()
    {
        QTest::addColumn<QString>("executed");
        QTest::addColumn<QString>("completed");
        QTest::addColumn<QStringList>("record");    // Executed, Completed, Result
        QTest::newRow("queued") << "..." << "" << QStringList{"", "", ""};
        QTest::newRow("never executed") << "" << "" << QStringList{"", "", "out"};
        QTest::newRow("completed") << "2026-01-01 10:00:00" << "2026-01-01 10:00:05"
                                   << QStringList{"2026-01-01 10:00:00", "2026-01-01 10:00:05", "out"};
        QTest::newRow("executing") << "2026-01-01 10:00:00" << "Executing 1 of 2"
                                   << QStringList{"2026-01-01 10:00:00", "2026-12-29 23:59:58",
                                                  "out\n\nError: Canceled while Quitting"};
    }

    void logRowRecord()
    {
        QFETCH(QString, executed);
        QFETCH(QString, completed);
        QFETCH(QStringList, record);
        Log_Entry::Row row;
        row.Cells = {"2026-01-01 09:59:59", executed, completed, "Start", "vm", "...", ""};
        row.CommandText = "vmrun start a";
        row.HelpTags[1] = "a\nb";
        row.ResultText = "out";
        const Log_Entry::Record saved = Log_Entry::ToRecord(row, "2026-12-29 23:59:58");
        QCOMPARE((QStringList{saved.Executed, saved.Completed, saved.Result}), record);
        QCOMPARE(saved.Built, QString("2026-01-01 09:59:59"));
        QCOMPARE(saved.Command, QString("Start") + QChar(30) + "vmrun start a");
        QCOMPARE(saved.Path, QString("...") + QChar(31) + "a\nb");
        // What the restore makes of it keeps the cells and tags.
        const Log_Entry::Row back = Log_Entry::FromRecord(saved);
        QCOMPARE(back.CommandText, row.CommandText);
        QCOMPARE(back.HelpTags[1], row.HelpTags[1]);
    }

    // A store damaged anywhere, or written with another key, restores nothing, and the next
    // save keeps it whole under a name of its own, says where, and saves anew.
    void damagedStoreIsKeptAside_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("another key") << "another key";
        QTest::newRow("first page") << "first page";
        QTest::newRow("1 KB of random bytes at page 10") << "page 10";
        QTest::newRow("1 KB of random bytes at page 60") << "page 60";
    }

    void damagedStoreIsKeptAside()
    {
        QFETCH(QString, damage);
        QCOMPARE(Configuration_Save::Write(Sample()), QStringList());
        Damage(damage);
        const QByteArray damaged = StoreFiles::ReadAll(File());

        Configuration_Database::ReadStatus status;
        const Contents &saved = Configuration_Database::Saved(&status);
        QCOMPARE(status, Configuration_Database::ReadStatus::CannotOpen);
        QVERIFY(saved.Hosts.isEmpty() && saved.VMs.isEmpty() && saved.Log.isEmpty() && saved.Windows.isEmpty());
        QVERIFY(!Configuration_Database::SavedIsCurrentFile());

        Clock::SetNowForTests([] { return QDateTime(QDate(2026, 12, 29), QTime(23, 5, 9)); });
        const QStringList alerts = Configuration_Save::Write(Sample(2));
        const QString kept = Folder() + "/Brastonwick.db.unreadable-2026-12-29_23-05-09";
        QCOMPARE(alerts, QStringList{Configuration_Save::MovedAside(kept)});
        QCOMPARE(StoreFiles::ReadAll(kept), damaged);
        Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Log.size(), 2);
    }

    // A second unreadable file at the same second never goes over the first one.
    void keptFilesNeverOverwriteEachOther()
    {
        Clock::SetNowForTests([] { return QDateTime(QDate(2026, 12, 29), QTime(23, 5, 9)); });
        QStringList contents;
        for (int round = 0; round < 3; ++round) {
            QVERIFY(QDir().mkpath(Folder()));
            const QByteArray junk = "not a store " + QByteArray::number(round);
            StoreFiles::WriteAll(File(), junk);
            contents << QString::fromLatin1(junk);
            const QStringList alerts = Configuration_Save::Write(Sample(1));
            QCOMPARE(alerts.size(), 1);
            QVERIFY(QFile::remove(File()));
        }
        const QStringList kept = StoreFiles::KeptAside(Folder());
        QCOMPARE(kept, (QStringList{"Brastonwick.db.unreadable-2026-12-29_23-05-09",
                                    "Brastonwick.db.unreadable-2026-12-29_23-05-09-2",
                                    "Brastonwick.db.unreadable-2026-12-29_23-05-09-3"}));
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(QString::fromLatin1(StoreFiles::ReadAll(Folder() + "/" + kept[i])), contents[i]);
    }

    // The real windows on a damaged store: the start restores nothing and says so once; the quit
    // neither makes the result window nor loses the file.
    void aStartOnADamagedStore()
    {
        QCOMPARE(Configuration_Save::Write(Sample()), QStringList());
        Damage("page 60");
        const QByteArray damaged = StoreFiles::ReadAll(File());
        App()->Host_Dictionary.Clear();
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        QCOMPARE(MachineList(window)->ListCount(), 0);
        QCOMPARE(LogList(window)->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(!window->RestoreSavedFrame(FrameFitting::Screens()));
        QCOMPARE(Alerts::TakeTexts(),
                 QStringList{"Unable to open 'Brastonwick.db'.  Restore functionality is not available."});

        App()->SaveConfiguration();
        QVERIFY(!Result_Window::Existing());
        const QStringList kept = StoreFiles::KeptAside(Folder());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(Alerts::TakeTexts(), QStringList{Configuration_Save::MovedAside(Folder() + "/" + kept[0])});
        QCOMPARE(StoreFiles::ReadAll(Folder() + "/" + kept[0]), damaged);
        Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Windows.size(), 1);       // no result window this run, none saved before
        delete window;
    }

    // A result window never made in a run keeps the frame that the start read; the quit does
    // not make it.
    void resultFrameKeptWithoutMakingTheWindow()
    {
        QCOMPARE(Configuration_Save::Write(Sample(1)), QStringList());
        Configuration_Database::Saved();
        App()->SaveConfiguration();
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QVERIFY(!Result_Window::Existing());
        Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Windows.size(), 1);
        QCOMPARE(read.Windows[0].Name, QString("Result"));
        QCOMPARE(read.Windows[0].Width, -1);
    }

    // A failed save names what failed: the folder only when it is missing or not a folder.
    void failedSaveNamesWhatFailed_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("alert");
        // With the system's reason when it gave one.
        QTest::newRow("a file where the folder should be")
            << "folder is a file" << Configuration_Save::CannotCreateFolder(QString::fromLocal8Bit(std::strerror(ENOTDIR)));
        QTest::newRow("a folder where the file should be")
            << "file is a folder" << Configuration_Save::CannotCreateFile(QString::fromLocal8Bit(std::strerror(EISDIR)));
        QTest::newRow("a statement fails") << "statement" << Configuration_Save::CannotCreateFile();
    }

    void failedSaveNamesWhatFailed()
    {
        QFETCH(QString, fault);
        QFETCH(QString, alert);
        QDir().mkpath(Configuration_Database::ApplicationDataPath());
        if (fault == QLatin1String("folder is a file"))
            StoreFiles::WriteAll(Folder(), "x");
        else if (fault == QLatin1String("file is a folder"))
            QVERIFY(QDir().mkpath(File()));
        else
            Database::SetFailingStatement(5);
        QCOMPARE(Configuration_Save::Write(Sample(1)), QStringList{alert});
        if (fault == QLatin1String("folder is a file"))
            QVERIFY(QFile::remove(Folder()));
    }

    // An existing folder is tightened to the owner alone.
    void existingFolderIsTightened()
    {
        QVERIFY(QDir().mkpath(Folder()));
        QVERIFY(::chmod(QFile::encodeName(Folder()).constData(), 0755) == 0);
        QCOMPARE(Configuration_Save::Write(Sample(1)), QStringList());
        QCOMPARE(Mode(Folder()), mode_t(0700));

        QVERIFY(::chmod(QFile::encodeName(Folder()).constData(), 0750) == 0);
        QString error;
        QVERIFY2(RemoteHost_PasswordFile::Write("esx", "pw", &error), qPrintable(error));
        QCOMPARE(Mode(Folder()), mode_t(0700));
        QCOMPARE(Mode(RemoteHost_PasswordFile::FolderPath()), mode_t(0700));
    }

    // A linked data folder is neither read, nor written, nor emptied through the link.
    void linkedDataFolderIsRefused()
    {
        QTemporaryDir target;
        QVERIFY(target.isValid());
        QDir().mkpath(Configuration_Database::ApplicationDataPath());
        QVERIFY(QFile::link(target.path(), Folder()));
        const QStringList alerts = Configuration_Save::Write(Sample(1));
        QCOMPARE(alerts, QStringList{Configuration_Database::LinkedFolderAlert()});
        QVERIFY(QDir(target.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

        // A store placed in the target is not read through the link either.
        QVERIFY(QFile::remove(Folder()));
        QCOMPARE(Configuration_Save::Write(Sample(1)), QStringList());
        QVERIFY(QFile::rename(File(), target.path() + "/Brastonwick.db"));
        QVERIFY(QDir(Folder()).removeRecursively());
        QVERIFY(QFile::link(target.path(), Folder()));
        Configuration_Database::ReadStatus status;
        Configuration_Database::Saved(&status);
        QCOMPARE(status, Configuration_Database::ReadStatus::LinkRefused);

        QString error;
        QVERIFY(!RemoteHost_PasswordFile::Write("esx", "pw", &error));
        QCOMPARE(error, RemoteHost_PasswordFile::LinkedFolderAlert(Folder()));
        QVERIFY(QFile::remove(Folder()));
    }

    // Remove of every row, and of the last row of a host, never deletes through a linked
    // "Remote Host" (or data) folder.
    void removeNeverDeletesThroughALink_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("every row") << true;
        QTest::newRow("the selected rows") << false;
    }

    void removeNeverDeletesThroughALink()
    {
        QFETCH(bool, all);
        QTemporaryDir target;
        QVERIFY(QDir().mkpath(Folder()));
        StoreFiles::WriteAll(target.path() + "/esx.txt", "someone else's file");
        StoreFiles::WriteAll(target.path() + "/keep.txt", "another");
        QVERIFY(QFile::link(target.path(), RemoteHost_PasswordFile::FolderPath()));

        BareInventory parts;
        ListBox &list = parts.List;
        Inventory &inventory = parts.Parts;
        VM_Row vm;
        vm.Host = "esx";
        vm.Path = "[ds] a/a.vmx";
        vm.Append(list);
        vm.Host.clear();
        vm.Path = "/vms/b.vmx";
        vm.Append(list);
        list.SetSelected(0, true);
        if (all)
            list.SetSelected(1, true);
        App()->Host_Dictionary.SetValue("esx", "-T");
        Alerts::QueueAnswer(true);
        inventory.Remove();
        QCOMPARE(list.ListCount(), all ? 0 : 1);
        const QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.last(), RemoteHost_PasswordFile::LinkedFolderAlert(RemoteHost_PasswordFile::FolderPath()));
        QCOMPARE(QDir(target.path()).entryList(QDir::Files), (QStringList{"esx.txt", "keep.txt"}));
        QVERIFY(QFile::remove(RemoteHost_PasswordFile::FolderPath()));
    }
};

BRASTONWICK_TEST_MAIN(TestStore)
#include "test_store.moc"
