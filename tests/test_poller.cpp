#include "TestMain.h"
#include "support/FakeVmrun.h"
#include "support/TestFiles.h"

#include "execution/List_Shell.h"
#include "inventory/VM_Row.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

namespace {
const QChar US(31);
const QString NotFound = QStringLiteral("This Virtual Machine cannot be found.");
} // namespace

// The status poller over the main window's machine list, with the fake vmrun answering per host:
// a pass's file tests and listings, the marks they leave, the order of the listings, a hung
// listing closed at its limit, Run during a pass, the pause, and the quit.
class TestPoller : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<Brastonwick_Window> Window;
    FakeVmrun Hosts;
    QTemporaryDir Files;

    ListBox *List() const { return MachineList(Window.get()); }
    static List_Shell *Poller() { return App()->My_ListShell; }

    static void Touch(const QString &path) { TestFiles::Write(path); }

    int AddRow(const QString &path, const QString &host = QString())
    {
        VM_Row vm;
        vm.Path = path;
        vm.Name = path.section('/', -1);
        vm.DisplayName = vm.Name;
        vm.DisplayPath = path.section('/', 0, -2);
        vm.Host = host;
        return vm.Append(*List());
    }

    static void AddHost(const QString &host)
    {
        App()->Host_Dictionary.SetValue(host, QStringList{"-T esx", "-h " + host, "-u root", "-p \"pw\""}.join(US));
    }

    // One row's marks as "running,not found" with its help tags, e.g. "R- ||||" or "-N |n|n|".
    QString Marks(int row) const
    {
        const VM_Row vm = VM_Row::Read(*List(), row);
        QString text = QString(vm.Running ? "R" : "-") + (vm.NotFound ? "N" : "-") + " |";
        for (int column = VM_Row::VirtualMachineColumn; column < VM_Row::ColumnCount; ++column) {
            const QString help = List()->CellHelpTag(row, column);
            text += (help.isEmpty() ? QString() : help == NotFound ? QString("n") : help) + "|";
        }
        return text;
    }

    QStringList AllMarks() const
    {
        QStringList marks;
        for (int row = 0; row < List()->ListCount(); ++row)
            marks << Marks(row);
        return marks;
    }

    // Runs one pass to its end: the pause begins when the last listing has been read.
    static bool Pass()
    {
        QSignalSpy ended(Poller(), &List_Shell::PassEnded);
        Poller()->Run();
        return ended.wait(10000) && Poller()->IsPausing() && !Poller()->IsRunning();
    }

    // The listings as they began: "<host> <command>", the local host as "-".
    QStringList Begun() const
    {
        QStringList begun;
        for (const QString &line : Hosts.BeginLines()) {
            const QStringList words = line.split(' ');
            begun << words.at(1) + ' ' + words.last();
        }
        return begun;
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        QVERIFY(Files.isValid());
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        QVERIFY(Poller());
        QVERIFY(Hosts.Install());
    }

    void init()
    {
        Window.reset(new Brastonwick_Window);
        List()->DeleteAllRows();
        Poller()->SetPauseMilliseconds(60000);
        Poller()->SetTimeLimit(3000);
    }

    void cleanup()
    {
        FakeVmrun::StopPoller();
        Poller()->SetPauseMilliseconds(List_Shell::PeriodMilliseconds);
        Poller()->SetTimeLimit(List_Shell::PeriodMilliseconds);
        Window.reset();
        App()->Host_Dictionary.Clear();
        App()->Quiting_Boolean = false;
        Hosts.Clear();
        QDir(Files.path()).removeRecursively();
        QDir().mkpath(Files.path());
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // A pass over local and remote rows: missing files, running machines (a bundle by a file
    // inside it), machines a host no longer lists; and the next pass clears what is no longer so.
    void aPassMarksTheRows()
    {
        const QString running = Files.filePath("run/run.vmx");
        const QString bundle = Files.filePath("Mac.vmwarevm");
        const QString idle = Files.filePath("idle/idle.vmx");
        const QString gone = Files.filePath("gone/gone.vmx");
        const QString otherCase = Files.filePath("case/Case.vmx");
        Touch(running);
        Touch(bundle + "/Mac.vmx");
        Touch(idle);
        Touch(otherCase);
        Hosts.WriteHostFile("local.list.txt", "Total running VMs: 3\n" + running.toUtf8() + "\n" + bundle.toUtf8() +
                                            "/Mac.vmx\n" + Files.filePath("case/case.vmx").toUtf8() + "\n");
        AddHost("esx1");
        Hosts.WriteHostFile("esx1.list.txt", "Total running VMs: 1\n[DS] R1/r1.vmx\n");
        Hosts.WriteHostFile("esx1.listregisteredvm.txt", "Total registered VMs: 2\n[ds] r1/r1.vmx\n[ds] r2/r2.vmx\n");

        AddRow(running);
        AddRow(bundle);
        AddRow(idle);
        AddRow(gone);
        AddRow(otherCase);
        AddRow("[ds] r1/r1.vmx", "ESX1");
        AddRow("[ds] r2/r2.vmx", "esx1");
        AddRow("[ds] r3/r3.vmx", "esx1");
        AddRow("[ds] x/x.vmx", "unknown");      // a host without an entry is never listed
        // A local row that names a remote line is not a row of that host.
        AddRow("[ds] r3/r3.vmx");

        QVERIFY(Pass());
        QCOMPARE(AllMarks(), (QStringList{"R- ||||", "R- ||||", "-- ||||", "-N |n|n||", "-- ||||", "R- ||||", "-- ||||",
                                          "-N |n|n|n|", "-- ||||", "-N |n|n||"}));

        // Then the file comes back, the running machines stop, a host lists its machine again.
        Touch(gone);
        Hosts.WriteHostFile("local.list.txt", "Total running VMs: 0\n");
        Hosts.WriteHostFile("esx1.list.txt", "Total running VMs: 0\n");
        Hosts.WriteHostFile("esx1.listregisteredvm.txt", "Total registered VMs: 2\n[ds] r1/r1.vmx\n[DS] R3/r3.VMX\n");
        QVERIFY(Pass());
        QCOMPARE(AllMarks(), (QStringList{"-- ||||", "-- ||||", "-- ||||", "-- ||||", "-- ||||", "-- ||||", "-N |n|n|n|",
                                          "-- ||||", "-- ||||", "-N |n|n||"}));
    }

    // The listings of a pass: the local host only when there are local rows, then each host of
    // the dictionary in order, its running machines before its registered ones. A host removed
    // while the pass runs is skipped.
    void theOrderOfTheListings()
    {
        AddHost("esx2");
        AddHost("esx1");
        AddHost("esx3");
        AddRow("[ds] a/a.vmx", "esx1");
        QVERIFY(Pass());
        QCOMPARE(Begun(), (QStringList{"esx1 list", "esx1 listregisteredvm", "esx2 list", "esx2 listregisteredvm",
                                       "esx3 list", "esx3 listregisteredvm"}));

        QFile::remove(Hosts.EventsFile());
        AddRow(Files.filePath("local.vmx"));
        Hosts.WriteHostFile("esx1.sleep", "0.3");
        Poller()->Run();
        QTRY_VERIFY_WITH_TIMEOUT(Begun().contains("esx1 list"), 2000);
        App()->Host_Dictionary.Remove("esx2");
        QTRY_VERIFY_WITH_TIMEOUT(Poller()->IsPausing(), 10000);
        QCOMPARE(Begun(), (QStringList{"- list", "esx1 list", "esx1 listregisteredvm", "esx3 list",
                                       "esx3 listregisteredvm"}));
    }

    // A listing that hangs is closed at its limit and counts as an empty list; the pass goes on
    // with the next host.
    void aHungListingIsClosed()
    {
        // Long enough for the answering host's listings under load.
        Poller()->SetTimeLimit(1500);
        AddHost("hung");
        AddHost("ok");
        Hosts.WriteHostFile("hung.hang", "");
        Hosts.WriteHostFile("ok.listregisteredvm.txt", "Total registered VMs: 1\n[ds] b/b.vmx\n");
        Hosts.WriteHostFile("ok.list.txt", "Total running VMs: 1\n[ds] b/b.vmx\n");
        const int hung = AddRow("[ds] a/a.vmx", "hung");
        List()->SetCell(hung, VM_Row::MarkColumn, " ");
        AddRow("[ds] b/b.vmx", "ok");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(Pass());
        // Both listings of the hung host waited for the whole limit, none was closed before it.
        QVERIFY2(clock.elapsed() >= 3000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(AllMarks(), (QStringList{"-N |n|n|n|", "R- ||||"}));
        QCOMPARE(Begun(), (QStringList{"hung list", "hung listregisteredvm", "ok list", "ok listregisteredvm"}));
    }

    // A failed listing (an exit code, an error merged into the output) is an empty list.
    void aFailedListingIsAnEmptyList()
    {
        AddHost("bad");
        Hosts.WriteHostFile("bad.listregisteredvm.txt", "Total registered VMs: 1\n[ds] a/a.vmx\n");
        Hosts.WriteHostFile("bad.list.txt", "Total running VMs: 1\n[ds] a/a.vmx\nError: session expired\n");
        Hosts.WriteHostFile("bad.exit", "1");
        AddRow("[ds] a/a.vmx", "bad");
        List()->SetCell(0, VM_Row::MarkColumn, " ");
        QVERIFY(Pass());
        QCOMPARE(AllMarks(), QStringList{"-N |n|n|n|"});
    }

    // A warning on standard error does not fail a listing: the marks come from standard output.
    void aWarningIsNoFailure()
    {
        const QString running = Files.filePath("run/run.vmx");
        Touch(running);
        Hosts.WriteHostFile("local.stderr", "Warning: the license will expire soon\n");
        Hosts.WriteHostFile("local.list.txt", "Total running VMs: 1\n" + running.toUtf8() + "\n");
        AddHost("warn");
        Hosts.WriteHostFile("warn.stderr", "Warning: certificate not trusted\n");
        Hosts.WriteHostFile("warn.list.txt", "Total running VMs: 1\n[ds] a/a.vmx\n");
        Hosts.WriteHostFile("warn.listregisteredvm.txt", "Total registered VMs: 1\n[ds] a/a.vmx\n");
        AddRow(running);
        const int remote = AddRow("[ds] a/a.vmx", "warn");
        List()->SetCellTag(remote, VM_Row::MarkColumn, " ");
        QVERIFY(Pass());
        QCOMPARE(AllMarks(), (QStringList{"R- ||||", "R- ||||"}));
    }

    // Run while a listing runs does nothing; Run in the pause starts a pass at once; the pause's
    // end starts the next pass by itself; a pass with nothing to list only pauses.
    void runDuringAPassAndThePause()
    {
        AddHost("slow");
        Hosts.WriteHostFile("slow.sleep", "0.3");
        AddRow("[ds] a/a.vmx", "slow");
        Poller()->Run();
        QVERIFY(Poller()->IsRunning());
        QVERIFY(!Poller()->IsPausing());
        // Once the listing's tool runs (it then sleeps), Run does nothing.
        QTRY_VERIFY_WITH_TIMEOUT(!Begun().isEmpty(), 10000);
        Poller()->Run();
        Poller()->Run();
        QVERIFY(Poller()->IsRunning());
        QTRY_VERIFY_WITH_TIMEOUT(Poller()->IsPausing(), 10000);
        QCOMPARE(Begun(), (QStringList{"slow list", "slow listregisteredvm"}));

        QFile::remove(Hosts.FilePath("slow.sleep"));
        Poller()->Run();
        QVERIFY(Poller()->IsRunning());
        QVERIFY(!Poller()->IsPausing());
        QTRY_VERIFY_WITH_TIMEOUT(Poller()->IsPausing(), 10000);
        QCOMPARE(Begun().size(), 4);

        // A short pause: the pass that its end starts is the last one, its own pause long.
        int started = 0;
        const QMetaObject::Connection counting =
            connect(Poller(), &List_Shell::PassStarted, this, [&started] {
                if (++started == 2)
                    Poller()->SetPauseMilliseconds(60000);
            });
        Poller()->SetPauseMilliseconds(100);
        Poller()->Run();
        QTRY_VERIFY_WITH_TIMEOUT(started == 2 && Poller()->IsPausing() && !Poller()->IsRunning(), 10000);
        disconnect(counting);
        QCOMPARE(Begun().size(), 8);

        App()->Host_Dictionary.Clear();
        List()->DeleteAllRows();
        Poller()->Run();
        QVERIFY(!Poller()->IsRunning());
        QVERIFY(Poller()->IsPausing());
    }

    // Once the application quits, a listing closed at its limit only stops the pause, and no
    // further pass starts.
    void nothingAfterTheQuit()
    {
        AddHost("slow");
        Hosts.WriteHostFile("slow.hang", "");
        AddRow("[ds] a/a.vmx", "slow");
        Poller()->SetPauseMilliseconds(20);
        Poller()->SetTimeLimit(1000);
        QSignalSpy listed(Poller(), &List_Shell::Listed);
        Poller()->Run();
        QVERIFY(Poller()->IsRunning());
        App()->Quiting_Boolean = true;
        QTRY_VERIFY_WITH_TIMEOUT(Begun().contains("slow list"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!Poller()->IsRunning(), 10000);
        QTest::qWait(100);
        QVERIFY(!Poller()->IsRunning());
        QVERIFY(!Poller()->IsPausing());
        QCOMPARE(listed.count(), 0);
        QCOMPARE(AllMarks(), QStringList{"-- ||||"});
        Poller()->Run();
        QVERIFY(!Poller()->IsRunning());
        QCOMPARE(Begun(), QStringList{"slow list"});
    }
};

BRASTONWICK_TEST_MAIN(TestPoller)
#include "test_poller.moc"
