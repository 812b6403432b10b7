#include "TestMain.h"
#include "support/NoFileGrows.h"
#include "support/RunnerQueue.h"
#include "support/StoreFiles.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "log/Result_Window.h"
#include "log/Log_Viewer.h"
#include "log/Log_Entry.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/FrameFitting.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/CommandLine.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QDateTime>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

// The quit routine and the configuration save it ends with: what the lists, the host dictionary
// and the windows hold at the quit is in the encrypted file afterwards, exactly; a save that
// fails leaves the previous file whole; and the program quits in every case.
class TestConfigurationSave : public QObject
{
    Q_OBJECT

private:
    const QChar RS{30};
    const QChar US{31};
    const QString CannotCreateFile = QStringLiteral(
        "Unable to create 'Brastonwick.db'.  Restore functionality will not be available.");
    const QString CannotCreateFolder = QStringLiteral(
        "Unable to create 'Brastonwick' in the application data folder.  Restore functionality "
        "will not be available.");
    const QString CommandsExecuting = QStringLiteral("Commands are still executing.  Quit Brastonwick?");
    const QString DiscardQuestion = QStringLiteral(
        "Discard all previously saved Hosts, Virtual Machines, Encryption Passwords, Guest Logins, "
        "Log Entries, Window positions and sizes, etc. and replace them with the current "
        "configuration?");

    Brastonwick_Window *Window = nullptr;
    QString Vmrun;
    QByteArray DataHome;
    Brastonwick_Shell *AppRunner = nullptr;     // the application's runner while a test has its own

    // A runner of the test's own in the application's place, tied to no log, so that what it
    // executes leaves the lists as the test filled them.
    Brastonwick_Shell *LooseRunner()
    {
        if (!AppRunner) {
            AppRunner = App()->My_BrastonwickShell;
            App()->My_BrastonwickShell = new Brastonwick_Shell([] { return App()->Quiting_Boolean; }, App());
        }
        return App()->My_BrastonwickShell;
    }
    // Such a runner executing a line that never answers, in its own process or across hosts.
    Brastonwick_Shell *StartHangingRunner(bool acrossHosts)
    {
        Brastonwick_Shell *runner = LooseRunner();
        [&] { QVERIFY(RunnerQueue::StartHanging(runner, 0, acrossHosts)); }();
        return runner;
    }

    static QString File() { return Configuration_Database::FilePath(); }
    static QString Folder() { return Configuration_Database::FolderPath(); }

    static mode_t Mode(const QString &path)
    {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return 0;
        return info.st_mode & 0777;
    }

    static ino_t Inode(const QString &path)
    {
        struct stat info {};
        if (::stat(QFile::encodeName(path).constData(), &info) != 0)
            return 0;
        return info.st_ino;
    }

    // Makes the product folder one in which nothing can be created, renamed or removed, or
    // undoes that. Permission bits do not stop root, so root marks the folder immutable
    // instead; false when that cannot be done here.
    bool FolderImmutable = false;
    bool SetFolderWritable(bool writable)
    {
        const QByteArray folder = QFile::encodeName(Folder());
        if (geteuid() != 0)
            return ::chmod(folder.constData(), writable ? 0700 : 0500) == 0;
        if (writable && !FolderImmutable)
            return true;
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"), {writable ? QStringLiteral("-i") : QStringLiteral("+i"), Folder()});
        const bool ok = chattr.waitForFinished(5000) && chattr.exitStatus() == QProcess::NormalExit &&
                        chattr.exitCode() == 0;
        if (ok)
            FolderImmutable = !writable;
        return ok;
    }

    // A new run on the same file: this run's windows are gone, the application holds what a
    // start gives it, and a new main window restores its lists from the file.
    void Restart()
    {
        delete Result_Window::Existing();
        delete Window;
        App()->Host_Dictionary.Clear();
        App()->Quiting_Boolean = false;
        if (!App()->My_Mutex->isLocked())
            {
            QDir().mkpath(QFileInfo(App()->My_Mutex->fileName()).absolutePath());
            QVERIFY(App()->My_Mutex->tryLock(0));
        }
        Window = Brastonwick_Window::Instance();
        QVERIFY(Window && MachineList(Window) && LogList(Window));
    }

    // The status poller and the remote host import, each in a listing that never ends.
    void StartHangingListings()
    {
        Brastonwick_Application *app = App();
        qputenv("FAKE_VMRUN_HANG", "1");
        app->My_ListShell->Run();
        app->My_ListRegisteredVMShell->Enqueue({QStringLiteral("esx")});
        app->My_ListRegisteredVMShell->Run(QStringLiteral("-T esx") + US + QStringLiteral("-h esx"));
        qunsetenv("FAKE_VMRUN_HANG");
        QVERIFY(app->My_ListShell->IsRunning());
        QVERIFY(app->My_ListRegisteredVMShell->IsRunning());
    }

    template <typename Shell> static void WaitUntilStopped(Shell *shell)
    {
        if (!shell)
            return;
        shell->Stop();
        QTRY_VERIFY_WITH_TIMEOUT(!shell->IsRunning(), 10000);
    }

    // Whether another start could take the single-instance lock now.
    // The lock is released: a new instance can start (and makes the data folder when it is
    // gone). In a folder that nobody can write, the released lock's file cannot be removed; a
    // new instance then tells that it runs without the lock.
    bool LockIsFree() const
    {
        if (App()->My_Mutex->isLocked())
            return false;
        if (FolderImmutable)
            return true;
        QDir().mkpath(QFileInfo(App()->My_Mutex->fileName()).absolutePath());
        QLockFile other(App()->My_Mutex->fileName());
        if (!other.tryLock(0))
            return false;
        other.unlock();
        return true;
    }

    // The quit ended: the program is committed to quitting and a new instance can start.
    void VerifyQuitEnded(bool cancel)
    {
        QVERIFY(!cancel);
        QVERIFY(App()->Quiting_Boolean);
        QVERIFY(LockIsFree());
    }

    void ClearLists()
    {
        MachineList(Window)->DeleteAllRows();
        LogList(Window)->DeleteAllRows();
        App()->Host_Dictionary.Clear();
    }

    int AddVM(const QStringList &cells, const QString &name, const QString &path, const QVariant &rowTag)
    {
        ListBox *list = MachineList(Window);
        const int row = list->AddRow(cells);
        list->SetCellTag(row, 0, true);                 // the not-found mark: never stored
        list->SetCellTag(row, 1, name);
        list->SetCellTag(row, 2, path);
        if (rowTag.isValid())
            list->SetRowTag(row, rowTag);
        return row;
    }

    int AddLog(const QStringList &cells, const QString &command, const QStringList &helpTags,
               const QString &result, int id)
    {
        ListBox *list = LogList(Window);
        const int row = list->AddRow(cells);
        list->SetCellTag(row, 0, id);
        list->SetCellTag(row, 3, command);
        for (int i = 0; i < 3; ++i)
            list->SetCellHelpTag(row, 4 + i, helpTags.value(i));
        list->SetRowTag(row, result);
        return row;
    }

    // A later change of a log entry's cell, made as the program makes it: through the log.
    void SetLogCell(int row, int column, const QString &text)
    {
        Log_Viewer *log = Window->LogViewer();
        log->SetEntryCell(log->EntryId(row), column, text);
    }

    // Every kind of text the lists can hold.
    static QString Awkward()
    {
        return QStringLiteral("it's a \"test\" \\ ") + QChar(30) + QStringLiteral("rs") + QChar(31) +
               QStringLiteral("us\nline two\r\nÄrger 東京 😀 '); Drop Table VM; --");
    }

    struct Expected {
        QList<QStringList> Hosts, VMs, Logs;
    };

    // Fills the host dictionary and both lists; returns what the tables must then hold (apart
    // from the executing row's quit time, written as "QUIT").
    Expected FillLists()
    {
        ClearLists();
        Expected e;
        HostDictionary &hosts = App()->Host_Dictionary;
        const QString connection = QStringList{QStringLiteral("-T"), QStringLiteral("esx"),
                                               QStringLiteral("-h"), QStringLiteral("https://esx.example/sdk"),
                                               QStringLiteral("-u"), QStringLiteral("root"),
                                               QStringLiteral("-p"), Awkward()}
                                       .join(US);
        hosts.SetValue(QStringLiteral("zeta.example"), QStringLiteral("-T") + US + QStringLiteral("server"));
        hosts.SetValue(QStringLiteral("Ästhetik's \"host\""), connection);
        for (const QString &host : hosts.Keys())
            e.Hosts << QStringList{host, hosts.Value(host)};

        // A local machine with both options, a remote one without a row tag, and one whose
        // guest login holds the record separator itself.
        const QString vmName = QStringLiteral("Ubuntu \"it's\" ü.vmx");
        AddVM({QStringLiteral("*"), Awkward(), QStringLiteral("/home/u/VMs/it's"), QString()}, vmName,
              QStringLiteral("/home/u/VMs/it's/") + vmName,
              QStringLiteral("-vp 'secret\"'") + RS + QStringLiteral("-gu ü -gp p") + US + QStringLiteral("w"));
        e.VMs << QStringList{QString(), QStringLiteral("/home/u/VMs/it's/") + vmName, vmName,
                             QStringLiteral("/home/u/VMs/it's"), Awkward(), QStringLiteral("-vp 'secret\"'"),
                             QStringLiteral("-gu ü -gp p") + US + QStringLiteral("w"), QStringLiteral("0")};
        AddVM({QString(), QStringLiteral("Remote"), QStringLiteral("[ds1] remote"), QStringLiteral("Ästhetik's \"host\"")},
              QStringLiteral("remote.vmx"), QStringLiteral("[ds1] remote/remote.vmx"), QVariant());
        e.VMs << QStringList{QStringLiteral("Ästhetik's \"host\""), QStringLiteral("[ds1] remote/remote.vmx"),
                             QStringLiteral("remote.vmx"), QStringLiteral("[ds1] remote"), QStringLiteral("Remote"),
                             QString(), QString(), QStringLiteral("1")};
        AddVM({QString(), QStringLiteral("Odd"), QStringLiteral("/odd"), QString()}, QStringLiteral("odd.vmx"),
              QStringLiteral("/odd/odd.vmx"), QStringLiteral("a") + RS + QStringLiteral("b") + RS + QStringLiteral("c"));
        e.VMs << QStringList{QString(), QStringLiteral("/odd/odd.vmx"), QStringLiteral("odd.vmx"), QStringLiteral("/odd"),
                             QStringLiteral("Odd"), QStringLiteral("a"), QStringLiteral("b") + RS + QStringLiteral("c"),
                             QStringLiteral("2")};

        // Log rows: at rest with single values and a 100 KB result; per-line values ("...");
        // queued; executing; never executed.
        const QString big = Awkward().repeated(100 * 1024 / Awkward().size() + 1);
        const QString command = QStringLiteral("vmrun -T ws start '/a b/it''s.vmx'") + US + QStringLiteral("vmrun list");
        AddLog({"2024-01-02 03:04:05", "2024-01-02 03:04:06", "2024-01-02 03:04:09", "Start",
                Awkward(), "/home/u/VMs", ""}, command, {}, big, 7);
        e.Logs << QStringList{"2024-01-02 03:04:05", "2024-01-02 03:04:06", "2024-01-02 03:04:09",
                              QStringLiteral("Start") + RS + command, Awkward() + US, QStringLiteral("/home/u/VMs") + US,
                              QString(US), big, "0"};
        AddLog({"2024-01-03 10:00:00", "2024-01-03 10:00:01", "2024-01-03 10:00:05", "Stop", "...", "...", "..."},
               command, {QStringLiteral("one\ntwo's"), QStringLiteral("/a\n/b"), QStringLiteral("\nesx")},
               QStringLiteral("done\nErrorCode: 1"), 3);
        e.Logs << QStringList{"2024-01-03 10:00:00", "2024-01-03 10:00:01", "2024-01-03 10:00:05",
                              QStringLiteral("Stop") + RS + command, QStringLiteral("...") + US + QStringLiteral("one\ntwo's"),
                              QStringLiteral("...") + US + QStringLiteral("/a\n/b"),
                              QStringLiteral("...") + US + QStringLiteral("\nesx"), QStringLiteral("done\nErrorCode: 1"), "1"};
        AddLog({"2024-01-04 11:00:00", "...", "", "Suspend", "vm", "/p", ""}, command, {},
               QStringLiteral("old result"), 12);
        e.Logs << QStringList{"2024-01-04 11:00:00", "", "", QStringLiteral("Suspend") + RS + command,
                              QStringLiteral("vm") + US, QStringLiteral("/p") + US, QString(US), "", "2"};
        AddLog({"2024-01-05 12:00:00", "2024-01-05 12:00:01", "Executing 1 of 2", "Reset", "vm", "/p", "esx"},
               command, {}, QStringLiteral("partial 'output'"), 13);
        e.Logs << QStringList{"2024-01-05 12:00:00", "2024-01-05 12:00:01", "QUIT",
                              QStringLiteral("Reset") + RS + command, QStringLiteral("vm") + US,
                              QStringLiteral("/p") + US, QStringLiteral("esx") + US,
                              QStringLiteral("partial 'output'\n\nError: Canceled while Quitting"), "3"};
        AddLog({"2024-01-06 13:00:00", "", "", "Pause", "vm", "/p", ""}, command, {}, QString(), 14);
        e.Logs << QStringList{"2024-01-06 13:00:00", "", "", QStringLiteral("Pause") + RS + command,
                              QStringLiteral("vm") + US, QStringLiteral("/p") + US, QString(US), "", "4"};
        return e;
    }

    // Reads the saved tables back as a reader does.
    static bool ReadTables(Expected *read, QList<QStringList> *windows = nullptr)
    {
        Configuration_Database::ReadStatus status;
        std::unique_ptr<Database> db = Configuration_Database::OpenForReading(&status);
        if (!db)
            return false;
        bool ok = db->Select(QStringLiteral("Select * From Host"), [&](const DatabaseRow &r) {
            read->Hosts << QStringList{r.Text("Host"), r.Text("Connection")};
        });
        ok = ok && db->Select(QStringLiteral("Select * From VM Order By Row"), [&](const DatabaseRow &r) {
            read->VMs << QStringList{r.Text("Host"), r.Text("Path"), r.Text("Name"), r.Text("DisplayPath"),
                                     r.Text("DisplayName"), r.Text("EncryptionPassword"),
                                     r.Text("GuestLogin"), QString::number(r.Integer("Row"))};
        });
        ok = ok && db->Select(QStringLiteral("Select * From Log Order By Row"), [&](const DatabaseRow &r) {
            read->Logs << QStringList{r.Text("Built"), r.Text("Executed"), r.Text("Completed"),
                                      r.Text("Command"), r.Text("VM"), r.Text("Path"), r.Text("Host"),
                                      r.Text("Result"), QString::number(r.Integer("Row"))};
        });
        ok = ok && db->Select(QStringLiteral("Select * From Window"), [&](const DatabaseRow &r) {
            if (windows)
                windows->append({r.Text("Name"), QString::number(r.Integer("Left")), QString::number(r.Integer("Top")),
                             QString::number(r.Integer("Width")), QString::number(r.Integer("Height"))});
        });
        return ok;
    }

    static QStringList FrameRow(const QString &name, const QWidget *window)
    {
        if (window->isFullScreen())
            return {name, "-1", "-1", "-1", "-1"};
        const QRect g = window->geometry();
        return {name, QString::number(g.x()), QString::number(g.y()), QString::number(g.width()),
                QString::number(g.height())};
    }

    // Runs the sqlcipher command-line tool on the store with the script; ok says whether it ran
    // without an error.
    static QByteArray Cli(const QByteArray &script, bool *ok)
    {
        QByteArray output;
        *ok = StoreFiles::Sqlcipher(File(), script, &output);
        return output;
    }

    // The one file that a quit moved aside because it could not be opened.
    QString KeptAside() const
    {
        const QStringList kept = StoreFiles::KeptAside(Folder());
        return kept.size() == 1 ? Folder() + QLatin1Char('/') + kept.first() : QString();
    }

    // A good save of the filled lists, so that a later failure has a previous file to keep.
    void SaveBaseline()
    {
        QFile::remove(File());
        FillLists();
        App()->SaveConfiguration();
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QVERIFY(QFile::exists(File()));
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
        DataHome = qgetenv("XDG_DATA_HOME");
        Vmrun = QStringLiteral(FAKE_TOOLS_DIR "/vmrun");
        App()->Event_Open({Vmrun});
        QVERIFY(App()->My_BrastonwickShell && App()->My_ListShell && App()->My_ListRegisteredVMShell);
        QVERIFY(App()->My_Mutex && App()->My_Mutex->isLocked());
        Window = Brastonwick_Window::Instance();
        QVERIFY(Window && MachineList(Window) && LogList(Window));
        Alerts::TakeRecords();
    }

    void init()
    {
        Brastonwick_Application *app = App();
        app->Quiting_Boolean = false;
        app->Shift_Boolean = false;
        app->vmRun_String = CommandLine::Quote(Vmrun, false);
        if (!app->My_Mutex->isLocked()) {
            // The lock lives in the data folder, which a test may have removed.
            QDir().mkpath(QFileInfo(app->My_Mutex->fileName()).absolutePath());
            QVERIFY(app->My_Mutex->tryLock(0));
        }
        Alerts::TakeRecords();
        QCOMPARE(Alerts::PendingAnswers(), 0);
    }

    void cleanup()
    {
        Brastonwick_Application *app = App();
        Database::SetFailingStatement(0);
        qputenv("BRASTONWICK_DB_KEY", "");
        qputenv("XDG_DATA_HOME", DataHome);
        SetFolderWritable(true);
        ::chmod(QFile::encodeName(Folder()).constData(), 0700);
        if (AppRunner) {
            Brastonwick_Shell *own = app->My_BrastonwickShell;
            own->CloseAll();
            QTRY_VERIFY_WITH_TIMEOUT(own->Snapshot().Output.isEmpty(), 10000);
            delete own;
            app->My_BrastonwickShell = AppRunner;
            AppRunner = nullptr;
        }
        WaitUntilStopped(app->My_ListShell);
        WaitUntilStopped(app->My_ListRegisteredVMShell);
        while (Alerts::PendingAnswers() > 0)
            Alerts::Ask(QString(), false);
        Alerts::TakeRecords();
    }

    // The whole configuration through a quit whose runner is still executing, read back the
    // way the readers of the next start read it.
    void everyValueComesBack()
    {
        QDir(Folder()).removeRecursively();
        const Expected expected = FillLists();
        Window->LogViewer()->SelectRow(1);
        Brastonwick_Shell *runner = StartHangingRunner(false);

        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        Alerts::QueueAnswer(true);
        const bool cancel = App()->CancelQuit();
        const QDateTime after = QDateTime::currentDateTime().addSecs(1);

        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, CommandsExecuting);
        VerifyQuitEnded(cancel);
        QTRY_VERIFY_WITH_TIMEOUT(runner->Snapshot().Output.isEmpty(), 10000);

        // The folder and the file are the owner's alone.
        QCOMPARE(Mode(Folder()), mode_t(0700));
        QCOMPARE(Mode(File()), mode_t(0600));

        Expected read;
        QList<QStringList> windows;
        QVERIFY(ReadTables(&read, &windows));
        QCOMPARE(read.Hosts, expected.Hosts);
        QCOMPARE(read.VMs, expected.VMs);
        QCOMPARE(read.Logs.size(), expected.Logs.size());
        for (int i = 0; i < expected.Logs.size(); ++i) {
            QStringList want = expected.Logs[i];
            if (want[2] == QLatin1String("QUIT")) {
                const QDateTime quit = QDateTime::fromString(read.Logs[i][2], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
                QVERIFY2(quit.isValid() && quit >= before && quit <= after, qPrintable(read.Logs[i][2]));
                want[2] = read.Logs[i][2];
            }
            QCOMPARE(read.Logs[i], want);
        }
        // The result window was not made in this run, and the quit does not make it: with no
        // frame of it saved before, only the main window's frame is saved.
        QVERIFY(!Result_Window::Existing());
        QCOMPARE(windows, (QList<QStringList>{FrameRow(QStringLiteral("Brastonwick"), Window)}));

        // The lists themselves are left as they were.
        QCOMPARE(LogList(Window)->Cell(3, 2), QStringLiteral("Executing 1 of 2"));
        QCOMPARE(LogList(Window)->RowTag(3).toString(), QStringLiteral("partial 'output'"));
    }

    // A real quit and a real restart on the same file: the new main window's lists and the host
    // dictionary hold again exactly what the quit saved, and the restored log entries carry the
    // ids 0, 1, 2 in list order whatever ids they had.
    void realQuitAndRestartRestoreEverything()
    {
        QDir(Folder()).removeRecursively();
        ClearLists();
        HostDictionary &hosts = App()->Host_Dictionary;
        hosts.SetValue(QStringLiteral("zeta.example"), QStringLiteral("-T") + US + QStringLiteral("server"));
        hosts.SetValue(QStringLiteral("Ästhetik's \"host\""),
                       QStringList{QStringLiteral("-T"), QStringLiteral("esx"), QStringLiteral("-h"),
                                   QStringLiteral("https://esx.example/sdk"), QStringLiteral("-u"),
                                   QStringLiteral("root"), QStringLiteral("-p"), Awkward()}
                           .join(US));
        QList<QStringList> savedHosts;
        for (const QString &host : hosts.Keys())
            savedHosts << QStringList{host, hosts.Value(host)};

        // Virtual machine rows: cells 1 to 3, cell tags 1 and 2, the row tag.
        const QString vmName = QStringLiteral("Ubuntu \"it's\" ü.vmx");
        const QList<QStringList> vms{
            {Awkward(), QStringLiteral("/home/u/VMs/it's \"here\""), QString(), vmName,
             QStringLiteral("/home/u/VMs/it's \"here\"/") + vmName,
             QStringLiteral("-vp 'secret\"'") + RS + QStringLiteral("-gu ü -gp p") + US + QStringLiteral("w'd")},
            {QStringLiteral("Remote 東京"), QStringLiteral("[ds1] it's"), QStringLiteral("Ästhetik's \"host\""),
             QStringLiteral("remote.vmx"), QStringLiteral("[ds1] it's/remote.vmx"),
             QString(RS) + QStringLiteral("-gu root -gp \"x\"")},
        };
        for (const QStringList &vm : vms)
            AddVM({QString(), vm[0], vm[1], vm[2]}, vm[3], vm[4], vm[5]);

        // Log rows: at rest with single values and a 100 KB result text holding both separators
        // and both line endings; per-line values behind "..."; one still queued.
        const QString big = Awkward().repeated(100 * 1024 / Awkward().size() + 1);
        QVERIFY(big.size() >= 100 * 1024);
        const QString command = QStringLiteral("vmrun -T ws start \"/a b/it's ü.vmx\"") + US +
                                QStringLiteral("vmrun -T ws start '/c/d.vmx'");
        struct LogRow {
            QStringList Cells;
            QString Command;
            QStringList HelpTags;
            QString Result;
        };
        const QList<LogRow> logs{
            {{"2024-01-02 03:04:05", "2024-01-02 03:04:06", "2024-01-02 03:04:09", "Start",
              QStringLiteral("Ubuntu \"it's\" ü") + RS, QStringLiteral("/home/u/it's \"VMs\""), QString()},
             command, {QString(), QString(), QString()}, big},
            {{"2024-01-03 10:00:00", "2024-01-03 10:00:01", "2024-01-03 10:00:05", "Stop", "...", "...", "..."},
             command,
             {QStringLiteral("Ubuntu \"it's\" ü\nRemote 東京"), QStringLiteral("/home/u/it's\n[ds1] it's"),
              QStringLiteral("\nÄsthetik's \"host\"")},
             QStringLiteral("done\r\nErrorCode: 1")},
            {{"2024-01-04 11:00:00", "...", "", "Suspend", "vm", "/p", ""}, command, {QString(), QString(), QString()},
             QStringLiteral("never shown")},
        };
        const QList<int> ids{7, 3, 12};
        for (int i = 0; i < logs.size(); ++i)
            AddLog(logs[i].Cells, logs[i].Command, logs[i].HelpTags, logs[i].Result, ids[i]);

        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());

        Restart();
        QCOMPARE(Alerts::TakeTexts(), QStringList());       // the lists' readers say nothing
        QVERIFY(Window->RestoreSavedFrame(FrameFitting::Screens()));
        QCOMPARE(Alerts::TakeTexts(), QStringList());

        QList<QStringList> restoredHosts;
        for (const QString &host : App()->Host_Dictionary.Keys())
            restoredHosts << QStringList{host, App()->Host_Dictionary.Value(host)};
        QCOMPARE(restoredHosts, savedHosts);

        const ListBox *vmList = MachineList(Window);
        QCOMPARE(vmList->ListCount(), vms.size());
        for (int row = 0; row < vms.size(); ++row) {
            QCOMPARE((QStringList{vmList->Cell(row, 1), vmList->Cell(row, 2), vmList->Cell(row, 3),
                                  vmList->CellTag(row, 1).toString(), vmList->CellTag(row, 2).toString(),
                                  vmList->RowTag(row).toString()}),
                     vms[row]);
            // Neither mark is stored.
            QCOMPARE(vmList->Cell(row, 0), QString());
            QCOMPARE(vmList->CellTag(row, 0).toString(), QString());
        }

        const ListBox *logList = LogList(Window);
        QCOMPARE(logList->ListCount(), logs.size());
        for (int row = 0; row < logs.size(); ++row) {
            LogRow want = logs[row];
            if (want.Cells[1] == QLatin1String("...")) {      // queued: back as never executed
                want.Cells[1].clear();
                want.Cells[2].clear();
                want.Result.clear();
            }
            QStringList cells;
            for (int column = 0; column < 7; ++column)
                cells << logList->Cell(row, column);
            QCOMPARE(cells, want.Cells);
            QCOMPARE(logList->CellTag(row, 3).toString(), want.Command);
            QCOMPARE((QStringList{logList->CellHelpTag(row, 4), logList->CellHelpTag(row, 5),
                                  logList->CellHelpTag(row, 6)}),
                     want.HelpTags);
            QCOMPARE(logList->RowTag(row).toString(), want.Result);
            QVERIFY(logList->CellTag(row, 0).isValid());
            QCOMPARE(logList->CellTag(row, 0).toInt(), row);
            QCOMPARE(App()->LogListIndex(row), row);
        }
        QCOMPARE(App()->LogListIndex(7), -1);
        QCOMPARE(Window->LogViewer()->NextLogEntryId(), 3);

        // The restored configuration saves and restores again unchanged.
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QStringList before;
        for (int row = 0; row < logList->ListCount(); ++row)
            before << logList->CellHelpTag(row, 4) << logList->RowTag(row).toString();
        Restart();
        QStringList after;
        for (int row = 0; row < LogList(Window)->ListCount(); ++row)
            after << LogList(Window)->CellHelpTag(row, 4) << LogList(Window)->RowTag(row).toString();
        QCOMPARE(after, before);
        QCOMPARE(MachineList(Window)->ListCount(), vms.size());
        QCOMPARE(App()->Host_Dictionary.Count(), savedHosts.size());
    }

    // A start on a file that another key encrypted, or that is damaged: the main window says so,
    // nothing is restored, and the quit of that run leaves the file exactly as it was. With the
    // key right again everything comes back and the next quit saves.
    void startOnAFileThatCannotBeOpened_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("another key") << "key";
        QTest::newRow("damaged") << "damaged";
    }

    void startOnAFileThatCannotBeOpened()
    {
        QFETCH(QString, fault);
        SaveBaseline();
        if (fault == QLatin1String("key")) {
            qputenv("BRASTONWICK_DB_KEY", "a key of another run");
        } else {
            QByteArray bytes = StoreFiles::ReadAll(File());
            bytes.replace(200, 16, QByteArray(16, '\0'));
            QFile file(File());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        const QByteArray unreadable = StoreFiles::ReadAll(File());

        Restart();
        QCOMPARE(MachineList(Window)->ListCount(), 0);
        QCOMPARE(LogList(Window)->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QVERIFY(!Window->RestoreSavedFrame(FrameFitting::Screens()));
        QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text,
                 QStringLiteral("Unable to open 'Brastonwick.db'.  Restore functionality is not available."));
        QVERIFY(records[0].Caution);
        QVERIFY(!records[0].Question);

        // The quit keeps the unreadable file whole under a name of its own, says where, and
        // saves this run's configuration in a new file.
        VerifyQuitEnded(App()->CancelQuit());
        records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        const QString kept = KeptAside();
        QCOMPARE(records[0].Text, Configuration_Save::MovedAside(kept));
        QVERIFY(records[0].Caution);
        QCOMPARE(StoreFiles::ReadAll(kept), unreadable);
        QVERIFY(QFile::exists(File()));
        if (fault == QLatin1String("damaged")) {
            QVERIFY(QFile::remove(kept));
            return;
        }

        // Put back, the kept file opens with the right key and gives everything back.
        qputenv("BRASTONWICK_DB_KEY", "");
        QVERIFY(QFile::remove(File()));
        QVERIFY(QFile::rename(kept, File()));
        Restart();
        QVERIFY(Window->RestoreSavedFrame(FrameFitting::Screens()));
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QCOMPARE(MachineList(Window)->ListCount(), 3);
        QCOMPARE(LogList(Window)->ListCount(), 5);
        QCOMPARE(App()->Host_Dictionary.Count(), 2);
        SetLogCell(0, Log_Entry::CommandColumn, QStringLiteral("Changed"));
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        Expected read;
        QVERIFY(ReadTables(&read));
        QCOMPARE(read.Logs[0][3].section(RS, 0, 0), QStringLiteral("Changed"));
    }

    // The save writes a new file beside the old one and renames it over the old one: the file
    // that comes out is private whatever the old one's mode was, and what a crash left beside
    // it (a half-written new file with its journal, of this key or of another) changes nothing.
    void newFileReplacesTheOldOne_data()
    {
        QTest::addColumn<QString>("stale");
        QTest::newRow("nothing beside the file") << "";
        QTest::newRow("a save that crashed") << "crash";
        QTest::newRow("a save that crashed under another key") << "crash, another key";
        QTest::newRow("a torn new file") << "junk";
    }

    void newFileReplacesTheOldOne()
    {
        QFETCH(QString, stale);
        SaveBaseline();
        const QString newFile = File() + QStringLiteral(".new");
        QVERIFY(::chmod(QFile::encodeName(File()).constData(), 0644) == 0);
        const ino_t oldInode = Inode(File());

        if (stale.startsWith(QLatin1String("crash"))) {
            // A transaction interrupted after its pages spilled to the file: the file and its
            // hot journal as the crash left them.
            const QString crashing = Folder() + QStringLiteral("/crashing.db");
            const QByteArray key = stale.contains(QLatin1String("another key")) ? QByteArray("another key")
                                                                                : Configuration_Database::Key();
            Database db;
            QVERIFY(db.Open(crashing, Database::Mode::CreateOrOpen, key));
            QVERIFY(db.Execute(QStringLiteral("Create Table Host (Host Text, Connection Text)")));
            QVERIFY(db.Execute(QStringLiteral("Create Table Crashed (A Text)")));
            QVERIFY(db.Execute(QStringLiteral("PRAGMA cache_size = 10")));
            QVERIFY(db.Begin());
            for (int i = 0; i < 200; ++i)
                QVERIFY(db.Execute(QStringLiteral("Insert Into Host Values (?, ?)"),
                                   {QStringLiteral("h%1").arg(i), QString(1000, QLatin1Char('y'))}));
            QVERIFY(QFileInfo(crashing + QStringLiteral("-journal")).size() > 0);
            QVERIFY(QFile::copy(crashing, newFile));
            QVERIFY(QFile::copy(crashing + QStringLiteral("-journal"), newFile + QStringLiteral("-journal")));
            db.Rollback();
            db.Close();
            QVERIFY(QFile::remove(crashing));
        } else if (stale == QLatin1String("junk")) {
            QFile file(newFile);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(StoreFiles::ReadAll(File()).left(3000) + QByteArray(5000, 'x'));
        }
        if (!stale.isEmpty())
            QVERIFY(::chmod(QFile::encodeName(newFile).constData(), 0644) == 0);

        const Expected expected = FillLists();
        SetLogCell(3, Log_Entry::CompletedColumn, QStringLiteral("2024-01-05 12:00:09"));   // at rest now
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());

        QCOMPARE(Mode(File()), mode_t(0600));
        QVERIFY(Inode(File()) != oldInode);
        QCOMPARE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Brastonwick.db")});
        Expected read;
        QVERIFY(ReadTables(&read));
        QCOMPARE(read.Hosts, expected.Hosts);
        QCOMPARE(read.VMs, expected.VMs);
        QCOMPARE(read.Logs.size(), expected.Logs.size());
        QCOMPARE(read.Logs[0], expected.Logs[0]);
        QCOMPARE(read.Logs[3][2], QStringLiteral("2024-01-05 12:00:09"));
        // Nothing of the crashed file's own came along.
        QStringList tables;
        {
            std::unique_ptr<Database> db = Configuration_Database::OpenForReading();
            QVERIFY(db);
            QVERIFY(db->Select(QStringLiteral("Select name From sqlite_master Where type = 'table'"),
                               [&](const DatabaseRow &r) { tables << r.Text("name"); }));
        }
        QVERIFY(!tables.contains(QStringLiteral("Crashed")));
    }

    // The file is a real SQLCipher file with the four tables, readable by the command-line tool
    // with the key and by nothing without it.
    void commandLineToolFindsTheFourTables()
    {
        SaveBaseline();
        QVERIFY2(QFile::exists(QStringLiteral("/usr/bin/sqlcipher")), "make deps installs sqlcipher");
        const QByteArray key = Configuration_Database::Key();
        bool ok = false;
        const QByteArray output = Cli("PRAGMA key = '" + key + "';\n"
                                      "Select sql From sqlite_master Where name Not Like 'sqlite%' Order By rowid;\n"
                                      "Select count(*) From VM;\nSelect Host From Host Order By rowid Limit 1;\n",
                                      &ok);
        QVERIFY2(ok, output.constData());
        QCOMPARE(QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
                 (QStringList{
                     QStringLiteral("CREATE TABLE Host (Host Text, Connection Text)"),
                     QStringLiteral("CREATE TABLE VM (Host Text, Path Text, Name Text, DisplayPath Text, "
                                    "DisplayName Text, EncryptionPassword Text, GuestLogin Text, Row Integer)"),
                     QStringLiteral("CREATE TABLE Log (Built Text, Executed Text, Completed Text, Command Text, "
                                    "VM Text, Path Text, Host Text, Result Text, Row Integer)"),
                     QStringLiteral("CREATE TABLE Window (Name Text, Left Integer, Top Integer, Width Integer, "
                                    "Height Integer)"),
                     QStringLiteral("3"), App()->Host_Dictionary.Keys().first()}));

        // Besides them only the engine's own statistics table.
        QStringList sql;
        {
            std::unique_ptr<Database> db = Configuration_Database::OpenForReading();
            QVERIFY(db);
            QVERIFY(db->Select(QStringLiteral("Select name From sqlite_master Order By rowid"),
                               [&](const DatabaseRow &r) { sql << r.Text("name"); }));
        }
        sql.sort();
        QCOMPARE(sql, (QStringList{"Host", "Log", "VM", "Window", "sqlite_stat1"}));

        const QByteArray without = Cli("Select count(*) From sqlite_master;\n", &ok);
        QVERIFY(!ok);
        QVERIFY(without.contains("not a database"));
        Cli("PRAGMA key = 'not the key';\nSelect count(*) From sqlite_master;\n", &ok);
        QVERIFY(!ok);
    }

    void emptyListsGiveEmptyTables()
    {
        SaveBaseline();
        ClearLists();
        Result_Window::Instance();
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        Expected read;
        QList<QStringList> windows;
        QVERIFY(ReadTables(&read, &windows));
        QVERIFY(read.Hosts.isEmpty());
        QVERIFY(read.VMs.isEmpty());
        QVERIFY(read.Logs.isEmpty());
        QCOMPARE(windows.size(), 2);
    }

    // One run without vmrun must not wipe the hosts the next run with vmrun needs.
    void hostsAreSavedWithoutVmrun()
    {
        FillLists();
        App()->vmRun_String.clear();
        StartHangingRunner(true);
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());           // no question without vmrun
        Expected read;
        QVERIFY(ReadTables(&read));
        QCOMPARE(read.Hosts.size(), 2);
        QVERIFY(read.Hosts[0][0] == QLatin1String("zeta.example") || read.Hosts[1][0] == QLatin1String("zeta.example"));
    }

    void fullScreenFramesAreMinusOne()
    {
        FillLists();
        Window->showFullScreen();
        Result_Window::Instance()->showFullScreen();
        QTRY_VERIFY(Window->isFullScreen() && Result_Window::Existing()->isFullScreen());
        VerifyQuitEnded(App()->CancelQuit());
        Window->showNormal();
        Result_Window::Existing()->hide();
        Window->hide();
        Expected read;
        QList<QStringList> windows;
        QVERIFY(ReadTables(&read, &windows));
        QCOMPARE(windows, (QList<QStringList>{{"Brastonwick", "-1", "-1", "-1", "-1"},
                                              {"Result", "-1", "-1", "-1", "-1"}}));
    }

    // A save that cannot complete leaves the previous file exactly as it was, says so in a
    // caution alert, and the program quits all the same.
    void failureKeepsThePreviousFile_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("statement");     // negative: counted back from "Commit" (-1)
        QTest::addColumn<QString>("alert");
        // With the folder in place, what failed is the file, and the alert says so.
        QTest::newRow("Begin fails") << "statement" << 1 << CannotCreateFile;
        QTest::newRow("a drop fails") << "statement" << 3 << CannotCreateFile;
        QTest::newRow("a create fails") << "statement" << 8 << CannotCreateFile;
        QTest::newRow("an insert half-way") << "statement" << 14 << CannotCreateFile;
        QTest::newRow("the last insert") << "statement" << -2 << CannotCreateFile;
        QTest::newRow("the commit") << "statement" << -1 << CannotCreateFile;
        // Root is kept out by the immutable flag, others by the folder's mode.
        QTest::newRow("folder not writable") << "read-only folder" << 0
                                             << CannotCreateFile + "\n\n" +
                                                    QString::fromLocal8Bit(std::strerror(geteuid() == 0 ? EPERM : EACCES)) + ".";
        // As on a full disk: the system's reason follows.
        QTest::newRow("no file can grow") << "no room" << 0
                                          << CannotCreateFile + "\n\n" + QString::fromLocal8Bit(std::strerror(EFBIG)) + ".";
    }

    void failureKeepsThePreviousFile()
    {
        QFETCH(QString, fault);
        QFETCH(int, statement);
        QFETCH(QString, alert);
        SaveBaseline();
        const int count = Configuration_Save::StatementCount();
        QVERIFY(count > 14);
        QByteArray previous = StoreFiles::ReadAll(File());

        // What a successful save would now write differs from the file.
        SetLogCell(0, Log_Entry::CommandColumn, QStringLiteral("Changed"));
        App()->Host_Dictionary.SetValue(QStringLiteral("new.example"), QStringLiteral("x"));

        std::optional<NoFileGrows> noRoom;
        if (fault == QLatin1String("statement"))
            Database::SetFailingStatement(statement > 0 ? statement : count + 1 + statement);
        else if (fault == QLatin1String("no room"))
            noRoom.emplace();
        else if (!SetFolderWritable(false)) {
            QSKIP("No way here to make a folder that root cannot write");
        }

        const bool cancelled = App()->CancelQuit();
        noRoom.reset();
        VerifyQuitEnded(cancelled);
        QVERIFY(!Configuration_Save::LastWritten());
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, alert);
        QVERIFY(records[0].Caution);
        QVERIFY(!records[0].Question);
        QCOMPARE(StoreFiles::ReadAll(File()), previous);
        QVERIFY(!QFile::exists(File() + QStringLiteral("-journal")));
        QCOMPARE(QDir(Folder()).entryList(QDir::Files), QStringList{QStringLiteral("Brastonwick.db")});

        // With the fault gone, the next quit saves again.
        Database::SetFailingStatement(0);
        qputenv("BRASTONWICK_DB_KEY", "");
        QVERIFY(SetFolderWritable(true));
        App()->Quiting_Boolean = false;
        // What a run whose folder could not be written leaves of its released lock.
        QFile::remove(App()->My_Mutex->fileName());
        QVERIFY(App()->My_Mutex->tryLock(0));
        VerifyQuitEnded(App()->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        QVERIFY(Configuration_Save::LastWritten());
        Expected read;
        QVERIFY(ReadTables(&read));
        QCOMPARE(read.Logs[0][3].section(RS, 0, 0), QStringLiteral("Changed"));
        QCOMPARE(read.Hosts.size(), 3);
    }

    // Failures that stop even root: no application data folder, or a folder where the file
    // should be.
    void failureToCreate_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("alert");
        QTest::newRow("the file's place is a folder") << "folder"
                                                      << CannotCreateFile + "\n\n" + QString::fromLocal8Bit(std::strerror(EISDIR)) + ".";
        QTest::newRow("no application data folder") << "data folder" << CannotCreateFolder;
    }

    void failureToCreate()
    {
        QFETCH(QString, fault);
        QFETCH(QString, alert);
        FillLists();
        QDir(Folder()).removeRecursively();
        QString blocker;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(File()));
        } else {
            // A plain file where the data folder's parent should be: nobody can create it.
            blocker = QString::fromLocal8Bit(DataHome) + QStringLiteral("/blocker");
            QDir().mkpath(QString::fromLocal8Bit(DataHome));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            qputenv("XDG_DATA_HOME", QFile::encodeName(blocker + QStringLiteral("/data")));
        }
        VerifyQuitEnded(App()->CancelQuit());
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, alert);
        QVERIFY(records[0].Caution);
        if (fault == QLatin1String("folder"))
            QVERIFY(QFileInfo(File()).isDir());
        qputenv("XDG_DATA_HOME", DataHome);
        QDir(Folder()).removeRecursively();
        if (!blocker.isEmpty())
            QFile::remove(blocker);
    }

    void commandsStillExecuting_data()
    {
        QTest::addColumn<bool>("simultaneous");     // only the per-host processes run
        QTest::addColumn<bool>("answer");
        QTest::newRow("runner, No") << false << false;
        QTest::newRow("runner, Yes") << false << true;
        QTest::newRow("simultaneous, No") << true << false;
        QTest::newRow("simultaneous, Yes") << true << true;
    }

    void commandsStillExecuting()
    {
        QFETCH(bool, simultaneous);
        QFETCH(bool, answer);
        SaveBaseline();
        const QByteArray previous = StoreFiles::ReadAll(File());
        SetLogCell(0, Log_Entry::CommandColumn, QStringLiteral("Changed"));

        Brastonwick_Shell *runner = StartHangingRunner(simultaneous);
        const auto running = [runner] { return !runner->Snapshot().Output.isEmpty(); };

        for (int round = 0; round < (answer ? 1 : 2); ++round) {   // No: a later quit asks again
            Alerts::QueueAnswer(answer);
            const bool cancel = App()->CancelQuit();
            const QList<Alerts::Record> records = Alerts::TakeRecords();
            QCOMPARE(records.size(), 1);
            QCOMPARE(records[0].Text, CommandsExecuting);
            QVERIFY(records[0].Question);
            QVERIFY(!records[0].Caution);
            if (answer) {
                VerifyQuitEnded(cancel);
                QTRY_VERIFY_WITH_TIMEOUT(!running(), 10000);
                QVERIFY(StoreFiles::ReadAll(File()) != previous);
            } else {
                QVERIFY(cancel);
                QVERIFY(!App()->Quiting_Boolean);
                QVERIFY(!LockIsFree());
                QTest::qWait(100);
                QVERIFY(running());
                QCOMPARE(StoreFiles::ReadAll(File()), previous);
            }
        }
    }

    void shiftStart_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("No keeps the file") << false;
        QTest::newRow("Yes replaces it") << true;
    }

    void shiftStart()
    {
        QFETCH(bool, answer);
        SaveBaseline();
        const QByteArray previous = StoreFiles::ReadAll(File());
        const QDateTime modified = QFileInfo(File()).lastModified();
        SetLogCell(0, Log_Entry::CommandColumn, QStringLiteral("Changed"));
        App()->Shift_Boolean = true;
        QTest::qWait(20);

        Alerts::QueueAnswer(answer);
        VerifyQuitEnded(App()->CancelQuit());
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, DiscardQuestion);
        QVERIFY(records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(App()->Shift_Boolean, !answer);

        if (!answer) {
            QCOMPARE(StoreFiles::ReadAll(File()), previous);
            QCOMPARE(QFileInfo(File()).lastModified(), modified);
            return;
        }
        Expected read;
        QVERIFY(ReadTables(&read));
        QCOMPARE(read.Logs[0][3].section(RS, 0, 0), QStringLiteral("Changed"));
    }

    // Every child process ends at the quit, and an idle poller starts no further pass.
    void everyChildProcessIsClosed()
    {
        FillLists();
        Brastonwick_Application *app = App();
        // Two hosts at once.
        Brastonwick_Shell *runner = LooseRunner();
        const QString line = QStringLiteral("/bin/sh -c 'exec sleep 100'");
        runner->Enqueue(1, {QStringLiteral("esx1") + US + line, QStringLiteral("esx2") + US + line});
        runner->Run();
        QCOMPARE(runner->Snapshot().Output.size(), 2);
        StartHangingListings();

        Alerts::QueueAnswer(true);
        VerifyQuitEnded(app->CancelQuit());
        QCOMPARE(Alerts::TakeTexts(), QStringList{CommandsExecuting});
        QTRY_VERIFY_WITH_TIMEOUT(runner->Snapshot().Output.isEmpty(), 10000);
        // Closed, not finished: the hung tools would run for a day.
        QTRY_VERIFY_WITH_TIMEOUT(!app->My_ListShell->IsRunning(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!app->My_ListRegisteredVMShell->IsRunning(), 10000);
        QVERIFY(!app->My_ListShell->IsPausing());
    }

    void idlePollerTimerIsSwitchedOff()
    {
        FillLists();
        Brastonwick_Application *app = App();
        app->My_ListShell->SetPauseMilliseconds(60000);
        QSignalSpy ended(app->My_ListShell, &List_Shell::PassEnded);
        app->My_ListShell->Run();
        QVERIFY(ended.wait(10000));
        QVERIFY(app->My_ListShell->IsPausing());
        VerifyQuitEnded(app->CancelQuit());
        QVERIFY(!app->My_ListShell->IsPausing());
        app->My_ListShell->SetPauseMilliseconds(List_Shell::PeriodMilliseconds);
    }

    // The application asks the window that made the lists for the records to save and for the
    // log's rows; with no such window it saves the hosts alone and finds no log row.
    void saveWithoutTheMainWindow()
    {
        FillLists();
        QVERIFY(App()->ConfigurationSource() == static_cast<Configuration_Source *>(Window));
        QVERIFY(App()->LogListIndex(7) >= 0);
        const QStringList hosts = App()->Host_Dictionary.Keys();
        QVERIFY(!hosts.isEmpty());
        delete Result_Window::Existing();
        delete Window;
        Window = nullptr;
        QVERIFY(!App()->ConfigurationSource());
        QCOMPARE(App()->LogListIndex(0), -1);

        App()->SaveConfiguration();
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        Configuration_Database::Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Hosts.size(), hosts.size());
        QVERIFY(read.VMs.isEmpty());
        QVERIFY(read.Log.isEmpty());
        for (const Configuration_Database::Frame &frame : std::as_const(read.Windows))
            QVERIFY(frame.Name != QStringLiteral("Brastonwick"));
        Restart();
    }
};

BRASTONWICK_TEST_MAIN(TestConfigurationSave)
#include "test_configuration_save.moc"
