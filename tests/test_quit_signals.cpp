#include "TestMain.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "inventory/VM_Row.h"
#include "log/Result_Window.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Clock.h"
#include "platform/ListBox.h"
#include "platform/ShiftKey.h"
#include "platform/TerminationSignals.h"
#include "support/FakeVmrun.h"
#include "support/RunnerQueue.h"
#include "support/ScenarioProcess.h"

#include <QAction>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

using Contents = Configuration_Database::Contents;

const char ScenarioVariable[] = "BRASTONWICK_SIGNAL_SCENARIO";
const QString US = QString(QChar(31));
const QString RS = QString(QChar(30));
const QString T = QStringLiteral("2026-01-02 03:04:05");
const QString StillExecuting = QStringLiteral("Commands are still executing.  Quit Brastonwick?");
const int Guard = 20000;

bool InScenarioProcess() { return ScenarioProcess::InScenario(ScenarioVariable); }

QString LockPath()
{
    return Brastonwick_Application::DataFolderPath() + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
}

Contents ReadStore()
{
    Contents contents;
    Configuration_Database::ReadAll(Configuration_Database::FilePath(), Configuration_Database::Key(), &contents);
    return contents;
}

QStringList DisplayNames(const Contents &contents)
{
    QStringList names;
    for (const VM_Row &vm : contents.VMs)
        names << vm.DisplayName;
    names.sort();
    return names;
}

// Everything of the log as saved, one text per entry.
QStringList LogTexts(const Contents &contents)
{
    QStringList texts;
    for (const Log_Entry::Record &log : contents.Log)
        texts << QStringList{log.Built, log.Executed, log.Completed, log.Command, log.VM, log.Path, log.Host, log.Result}
                     .join(QLatin1Char('|'));
    return texts;
}

// A store from an earlier run, as the program writes one: two hosts and a log of executed and
// built entries (a cell's value, then the unit separator and its per-line values).
Contents EarlierStore(int logEntries = 2, int resultBytes = 40)
{
    Contents contents;
    contents.Hosts = {{QStringLiteral("esx1.example.com"), QStringLiteral("-T") + US + QStringLiteral("esx")},
                      {QStringLiteral("esx2.example.com"), QStringLiteral("-T") + US + QStringLiteral("vc")}};
    for (int i = 0; i < logEntries; ++i) {
        const bool executed = i % 2 == 0;
        contents.Log.append({QStringLiteral("2026-01-01 10:00:%1").arg(i % 60, 2, 10, QLatin1Char('0')),
                             executed ? QStringLiteral("2026-01-01 10:01:00") : QString(),
                             executed ? QStringLiteral("2026-01-01 10:02:00") : QString(),
                             QStringLiteral("Start") + RS + QStringLiteral("vmrun -T ws start /vm/%1.vmx").arg(i),
                             QStringLiteral("vm%1").arg(i) + US, QStringLiteral("/vm/%1.vmx").arg(i) + US, US,
                             executed ? QString(resultBytes, QLatin1Char('r')) : QString()});
    }
    return contents;
}

// The real program, started on this test's home with the three signals at their defaults (a
// start from a background job may have them ignored), except those asked to be ignored.
void StartProgram(QProcess &program, const QList<int> &ignored = {})
{
    program.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    const bool ignoreHangUp = ignored.contains(SIGHUP);
    program.setChildProcessModifier([ignoreHangUp] {
        ::signal(SIGTERM, SIG_DFL);
        ::signal(SIGINT, SIG_DFL);
        ::signal(SIGHUP, ignoreHangUp ? SIG_IGN : SIG_DFL);
    });
    program.start(QStringLiteral(BRASTONWICK_BINARY), {});
}

// The lock names the program: it runs, and its signal handling is in place.
bool HoldsTheLock(const QProcess &program)
{
    QLockFile lock(LockPath());
    qint64 pid = 0;
    QString host;
    QString application;
    return lock.getLockInfo(&pid, &host, &application) && pid == program.processId();
}

// Once a real message box asks, notes its text and raises SIGTERM; a box still open after the
// guard's time is closed, so that a scenario never hangs.
void RaiseWhenAsked(QString *asked)
{
    auto *poll = new QTimer(App());
    QObject::connect(poll, &QTimer::timeout, App(), [asked, poll] {
        if (const auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            *asked = box->text();
            poll->stop();
            ::raise(SIGTERM);
        }
    });
    poll->start(20);
    QTimer::singleShot(Guard, App(), [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
}

// A machine added to the open window's inventory.
void AddMachine(Brastonwick_Window *window, const QString &name)
{
    const QString path = QStringLiteral("/vm/%1.vmx").arg(name);
    VM_Row::Restored(QString(), path, name + QStringLiteral(".vmx"), path, name, QString(), QString())
        .Append(*MachineList(window));
}

bool ProcessExists(qint64 pid) { return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM); }

// Signals a program that runs; never anything else (a pid of 0 would be this process group).
void Send(const QProcess &program, int number)
{
    if (program.state() == QProcess::Running && program.processId() > 0)
        ::kill(pid_t(program.processId()), number);
}

QString Said(QProcess &program) { return QString::fromLocal8Bit(program.readAll()); }

// A quit is final for a process: this program runs again with the scenario variable set and
// only the given test function, the parent sends it the signal once it says it is ready, and
// the scenario's own checks run in the child after the quit. Answers the child's output.
QString RunSignalledScenario(const QString &scenario, int number)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ScenarioVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.setChildProcessModifier([] {
        for (const int each : {SIGTERM, SIGINT, SIGHUP})
            ::signal(each, SIG_DFL);
    });
    child.start(QCoreApplication::applicationFilePath(), {scenario});
    QString output;
    const auto ready = [&] {
        output += QString::fromLocal8Bit(child.readAll());
        return output.contains(QStringLiteral("ready for the signal")) || child.state() == QProcess::NotRunning;
    };
    if (!QTest::qWaitFor(ready, Guard) || child.state() == QProcess::NotRunning) {
        child.kill();
        child.waitForFinished(5000);
        return output + QString::fromLocal8Bit(child.readAll()) + QStringLiteral("\n(never ready)");
    }
    Send(child, number);
    if (!child.waitForFinished(Guard)) {
        child.kill();
        child.waitForFinished(5000);
        return output + QString::fromLocal8Bit(child.readAll()) + QStringLiteral("\n(did not end)");
    }
    output += QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        output += QStringLiteral("\n(ended badly)");
    return output;
}


} // namespace

// SIGTERM, SIGINT, SIGHUP and the desktop session's end quit through the quit routine without
// its questions: everything is saved, an entry still executing is recorded as cancelled by the
// quit and its tool closed, and the lock is released. The real program is started and signalled;
// the scenarios that look inside a quitting program each run in a process of their own.
class TestQuitSignals : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Elsewhere;

    static QString VMsFolder() { return QDir::homePath() + QStringLiteral("/Documents/Virtual Machines"); }

    // Two machines in the default folder, which the program's first start finds and adds.
    static void PutMachines()
    {
        QVERIFY(QDir().mkpath(VMsFolder()));
        for (const char *name : {"Alpha", "Beta"}) {
            QFile file(VMsFolder() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".vmx"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("displayname = \"") + name + "\"\n");
        }
    }

    static void WriteStore(const Contents &contents) { QCOMPARE(Configuration_Save::Write(contents), QStringList()); }

    // Sends the signal and waits for the program to end; fails unless it ended with the status.
    static void SignalAndWait(QProcess &program, int number, int status = 0)
    {
        Send(program, number);
        if (!program.waitForFinished(Guard)) {
            program.kill();
            program.waitForFinished(5000);
            QFAIL(qPrintable(QStringLiteral("the program did not end: ") + Said(program)));
        }
        const QString said = Said(program);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit, qPrintable(said));
        QVERIFY2(program.exitCode() == status, qPrintable(QString::number(program.exitCode()) + QLatin1Char(' ') + said));
    }

    static void StartAndWaitForTheLock(QProcess &program, const QList<int> &ignored = {})
    {
        StartProgram(program, ignored);
        QVERIFY(program.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(HoldsTheLock(program) || program.state() == QProcess::NotRunning, Guard);
        QVERIFY2(program.state() == QProcess::Running, qPrintable(Said(program)));
    }

    // Everything of the earlier store and the two machines the first start added.
    static void CheckStoreKeptEverything(const Contents &earlier)
    {
        const Contents saved = ReadStore();
        QCOMPARE(saved.Hosts, earlier.Hosts);
        QCOMPARE(LogTexts(saved), LogTexts(earlier));
        QCOMPARE(DisplayNames(saved), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    }

private slots:
    void initTestCase() { QVERIFY(Elsewhere.isValid()); }

    void cleanup()
    {
        if (InScenarioProcess())
            return;
        const QString folder = Brastonwick_Application::DataFolderPath();
        if (QFileInfo(folder).isSymLink())
            QFile::remove(folder);
        QDir(folder).removeRecursively();
        QDir(VMsFolder()).removeRecursively();
        Configuration_Database::ForgetSaved();
    }

    // Each signal: the session's change (the machines found) and everything restored are saved,
    // the program ends with 0 and leaves no lock, and the next start runs and quits the same way.
    void eachSignalQuitsAndSaves_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void eachSignalQuitsAndSaves()
    {
        if (InScenarioProcess())
            QSKIP("runs in the parent");
        QFETCH(int, number);
        const Contents earlier = EarlierStore();
        WriteStore(earlier);
        PutMachines();

        QProcess first;
        StartAndWaitForTheLock(first);
        if (QTest::currentTestFailed())
            return;
        SignalAndWait(first, number);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!QFile::exists(LockPath()));
        CheckStoreKeptEverything(earlier);
        if (QTest::currentTestFailed())
            return;

        // Not refused as a second instance: the next start takes the lock and runs, restores
        // what the first saved, and saves it again at the same signal.
        QDir(VMsFolder()).removeRecursively();
        QProcess second;
        StartAndWaitForTheLock(second);
        if (QTest::currentTestFailed())
            return;
        SignalAndWait(second, number);
        QVERIFY(!QFile::exists(LockPath()));
        CheckStoreKeptEverything(earlier);
    }

    // More signals while the quit saves a large store change nothing: the save runs to its end.
    void moreSignalsDoNotInterruptTheSave()
    {
        if (InScenarioProcess())
            QSKIP("runs in the parent");
        const Contents earlier = EarlierStore(3000, 4000);
        WriteStore(earlier);
        PutMachines();
        const QString newFile = Configuration_Database::FilePath() + QStringLiteral(".new");

        QProcess program;
        StartAndWaitForTheLock(program);
        if (QTest::currentTestFailed())
            return;
        Send(program, SIGTERM);
        bool duringTheSave = false;
        QElapsedTimer guard;
        guard.start();
        for (int round = 0; !program.waitForFinished(1) && guard.elapsed() < Guard; ++round) {
            const bool saving = QFile::exists(newFile);
            Send(program, round % 2 ? SIGINT : SIGHUP);
            duringTheSave = duringTheSave || saving;
        }
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
            QFAIL("the program did not end");
        }
        const QString said = Said(program);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0, qPrintable(said));
        QVERIFY(duringTheSave);
        QVERIFY(!QFile::exists(newFile));
        CheckStoreKeptEverything(earlier);
    }

    // A program started with SIGHUP ignored (nohup) goes on when the terminal closes.
    void anIgnoredSignalStaysIgnored()
    {
        if (InScenarioProcess())
            QSKIP("runs in the parent");
        const Contents earlier = EarlierStore();
        WriteStore(earlier);
        PutMachines();
        QProcess program;
        StartAndWaitForTheLock(program, {SIGHUP});
        if (QTest::currentTestFailed())
            return;
#ifdef Q_OS_LINUX
        // The kernel's own account: SIGHUP ignored, SIGTERM and SIGINT caught.
        const auto mask = [&program](const char *field) {
            QFile status(QStringLiteral("/proc/%1/status").arg(program.processId()));
            if (!status.open(QIODevice::ReadOnly))
                return 0ULL;
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith(field))
                    return line.mid(int(qstrlen(field))).trimmed().toULongLong(nullptr, 16);
            return 0ULL;
        };
        const auto bit = [](int number) { return 1ULL << (number - 1); };
        QVERIFY(mask("SigIgn:") & bit(SIGHUP));
        QCOMPARE(mask("SigCgt:") & (bit(SIGHUP) | bit(SIGTERM) | bit(SIGINT)), bit(SIGTERM) | bit(SIGINT));
#endif
        // Delivered before the SIGTERM: had it not been ignored, the program would die of it or
        // quit on it.
        Send(program, SIGHUP);
        SignalAndWait(program, SIGTERM);
        CheckStoreKeptEverything(earlier);
    }

    // A save that cannot write tells why where nobody has to answer, and the status says so.
    void aFailedSaveIsToldAndEndsWithOne()
    {
        if (InScenarioProcess())
            QSKIP("runs in the parent");
        const QString folder = Brastonwick_Application::DataFolderPath();
        QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
        QVERIFY(QFile::link(Elsewhere.path(), folder));

        QProcess program;
        StartProgram(program);
        QVERIFY(program.waitForStarted(5000));
        QString said;
        QTRY_VERIFY_WITH_TIMEOUT((said += Said(program)).contains(QStringLiteral("running without it.")) ||
                                     program.state() == QProcess::NotRunning,
                                 Guard);
        QVERIFY2(program.state() == QProcess::Running, qPrintable(said));
        Send(program, SIGTERM);
        QVERIFY(program.waitForFinished(Guard));
        said += Said(program);
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 1, qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Brastonwick: ") + Configuration_Database::LinkedFolderAlert()),
                 qPrintable(said));
        QVERIFY(QDir(Elsewhere.path()).isEmpty());
    }

    // ---- The scenarios that look inside the quitting program, each in its own process ----------

    // A run in progress at the signal: no question, the entry is saved as cancelled by the quit,
    // and its tool is closed.
    void runInProgressAtTheSignal()
    {
        if (InScenarioProcess())
            QSKIP("runs in the parent");
        const QString output = RunSignalledScenario(QStringLiteral("runningEntryScenario"), SIGTERM);
        QVERIFY2(output.contains(QStringLiteral("PASS   : TestQuitSignals::runningEntryScenario()")), qPrintable(output));
        const QRegularExpressionMatch tool = QRegularExpression(QStringLiteral("tool pid (\\d+)")).match(output);
        QVERIFY2(tool.hasMatch(), qPrintable(output));
        const qint64 pid = tool.captured(1).toLongLong();
        if (!QTest::qWaitFor([pid] { return !ProcessExists(pid); }, 5000)) {
            ::kill(pid_t(pid), SIGKILL);
            QFAIL("the tool outlived the quit");
        }
    }

    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");
        for (const char *name : {"sessionEndScenario", "signalDuringTheQuitQuestionScenario",
                                 "signalDuringAnotherQuestionScenario", "shiftStartScenario"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void scenarios()
    {
        if (InScenarioProcess())
            QSKIP("this process runs one scenario");
        QFETCH(QString, scenario);
        ScenarioProcess::RunAndVerify(ScenarioVariable, "TestQuitSignals", scenario, Guard);
    }

    void runningEntryScenario()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        FakeVmrun vmrun;
        QVERIFY(vmrun.Install(true));
        qputenv("FAKE_VMRUN_HANG", "1");
        Alerts::SetTestMode(true);
        Clock::SetNowForTests([] { return QDateTime::fromString(T, "yyyy-MM-dd HH:mm:ss"); });
        App()->QuitAtSessionEnd();
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Shell *runner = App()->My_BrastonwickShell;
        QVERIFY(runner);
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        ListBox *log = LogList(window);
        const QString line = App()->vmRun_String + QStringLiteral(" -T ws start /vm/a.vmx");
        const int row = log->AddRow({"2026-01-01 10:00:00", "", "", "Start", "a", "/vm/a.vmx", ""});
        log->SetCellTag(row, 0, 0);
        log->SetCellTag(row, 3, line);
        log->SetListIndex(row);
        window->View(true);
        Alerts::QueueAnswer(true);
        Result_Window::Instance()->ToolButton("Execute")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(vmrun.Calls().size() == 1, Guard);
        QCOMPARE(vmrun.FirstCall(), (QStringList{"-T", "ws", "start", "/vm/a.vmx"}));
        QVERIFY(runner->IsExecuting());
        const QProcess *tool = runner->findChild<QProcess *>();
        QVERIFY(tool && tool->processId() > 0);
        std::printf("tool pid %lld\nready for the signal\n", static_cast<long long>(tool->processId()));
        std::fflush(stdout);
        Alerts::TakeRecords();

        QTRY_VERIFY_WITH_TIMEOUT(App()->QuitRequested(), Guard);
        QVERIFY(App()->Quiting_Boolean);
        QVERIFY(Alerts::TakeRecords().isEmpty());           // nothing asked, nothing shown
        QVERIFY(!App()->My_Mutex->isLocked());
        const Contents saved = ReadStore();
        QCOMPARE(saved.Log.size(), 1);
        QCOMPARE(saved.Log.at(0).Executed, T);
        QCOMPARE(saved.Log.at(0).Completed, T);
        QCOMPARE(saved.Log.at(0).Result, T + "\n" + line + "\n\n" + Log_Entry::CanceledWhileQuitting());
        QTRY_VERIFY_WITH_TIMEOUT(!runner->IsExecuting(), Guard);
    }

    // An entry of the log executing across hosts a line that never ends by itself.
    static void ExecuteHangingEntry(Brastonwick_Window *window)
    {
        ListBox *log = LogList(window);
        const int row = log->AddRow({"2026-01-01 10:00:00", "", "", "Start", "a", "/vm/a.vmx", "esx1"});
        log->SetCellTag(row, 0, 0);
        QVERIFY(RunnerQueue::StartHanging(App()->My_BrastonwickShell, 0, true));
    }

    // The session manager's request to commit data quits the same way; the quit that follows
    // at the session's end passes.
    void sessionEndScenario()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Alerts::SetTestMode(true);
        App()->QuitAtSessionEnd();
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        AddMachine(window, QStringLiteral("Kept"));
        ExecuteHangingEntry(window);                                        // commands executing
        auto *manager = App()->findChild<QSessionManager *>();
        QVERIFY(manager);
        emit App()->commitDataRequest(*manager);
        QVERIFY(App()->QuitRequested());
        QVERIFY(!App()->My_Mutex->isLocked());
        QVERIFY(!window->isVisible());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(DisplayNames(ReadStore()), QStringList{QStringLiteral("Kept")});
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(App(), &quit);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    // A signal while the quit routine asks its question answers it: the quit goes on and saves.
    void signalDuringTheQuitQuestionScenario()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Alerts::SetTestMode(false);                         // the question is a real message box
        App()->QuitAtSessionEnd();
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        ExecuteHangingEntry(window);
        QString asked;
        RaiseWhenAsked(&asked);
        App()->RequestQuit();
        QCOMPARE(asked, StillExecuting);
        QVERIFY(App()->QuitRequested());
        QVERIFY(App()->Quiting_Boolean);
        QVERIFY(!App()->My_Mutex->isLocked());
        QVERIFY(!window->isVisible());
        QVERIFY(QFile::exists(Brastonwick_Application::DatabasePath()));
    }

    // A signal while another question waits quits there; that question reads as No.
    void signalDuringAnotherQuestionScenario()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Alerts::SetTestMode(false);
        WebPages::SetTestMode(true);
        About_Window::SetSplashMilliseconds(1);
        App()->QuitAtSessionEnd();
        App()->Event_Open({});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        AddMachine(window, QStringLiteral("Kept"));
        QString asked;
        RaiseWhenAsked(&asked);
        window->Event_Open({});                            // asks whether to download VMware Fusion
        QVERIFY2(asked.startsWith(QStringLiteral("vmRun was not found.")), qPrintable(asked));
        QVERIFY(App()->QuitRequested());
        QVERIFY(!App()->My_Mutex->isLocked());
        QCOMPARE(WebPages::TakeOpened(), QList<QUrl>());  // the offer was not taken
        QCOMPARE(DisplayNames(ReadStore()), QStringList{QStringLiteral("Kept")});
    }

    // After a Shift start the session's work is saved in place of what an earlier run saved:
    // nothing else would keep it.
    void shiftStartScenario()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Alerts::SetTestMode(true);
        WriteStore(EarlierStore());
        Configuration_Database::ForgetSaved();
        ShiftKey::SetTestState(true);
        App()->QuitAtSessionEnd();
        App()->Event_Open({});
        QVERIFY(App()->Shift_Boolean);
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        QCOMPARE(LogList(window)->ListCount(), 0);
        AddMachine(window, QStringLiteral("New"));
        ::raise(SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(App()->QuitRequested(), Guard);
        QVERIFY(Alerts::TakeRecords().isEmpty());
        const Contents saved = ReadStore();
        QCOMPARE(DisplayNames(saved), QStringList{QStringLiteral("New")});
        QVERIFY(saved.Log.isEmpty());
    }
};

BRASTONWICK_TEST_MAIN(TestQuitSignals)
#include "test_quit_signals.moc"
