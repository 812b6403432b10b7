#include "TestMain.h"
#include "support/NoFileGrows.h"
#include "support/RunnerQueue.h"
#include "support/TestFiles.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "execution/ListRegisteredVM_Shell.h"
#include "execution/List_Shell.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ShiftKey.h"
#include "platform/SystemLog.h"

#include <QAbstractButton>
#include <QLockFile>
#include <QMessageBox>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

// The application object's start-up, its path tests and choosers, and the handling of errors
// that nothing else catches.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Tools;

    QString MakeFile(const QString &relative)
    {
        const QString path = Tools.path() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n");
        return path;
    }

    void ResetApp()
    {
        Brastonwick_Application *app = App();
        if (app->My_Mutex)
            app->My_Mutex->unlock();
        app->My_Mutex.reset();
        delete app->My_BrastonwickShell;
        delete app->My_ListShell;
        delete app->My_ListRegisteredVMShell;
        app->My_BrastonwickShell = nullptr;
        app->My_ListShell = nullptr;
        app->My_ListRegisteredVMShell = nullptr;
        app->vmRun_String.clear();
        app->Quiting_Boolean = false;
        app->Shift_Boolean = false;
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
        QVERIFY(Tools.isValid());
    }

    void cleanup()
    {
        ResetApp();
        // The lock lives in the data folder: each test starts without one.
        const QString folder = Brastonwick_Application::DataFolderPath();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        if (QFileInfo(folder).isSymLink())
            QFile::remove(folder);
        QDir(folder).removeRecursively();
    }

    void discovery_data()
    {
        QTest::addColumn<QStringList>("files");     // what exists, relative to the tool folder
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("expected");      // relative path found, empty for none

        const QStringList candidates{"Fusion.app/Contents/Library/vmrun",
                                     "Application Support/VMware Fusion/vmrun", "bin/vmrun"};
        QTest::newRow("first of all") << candidates << QStringList() << candidates << candidates[0];
        QTest::newRow("second only") << QStringList{candidates[1]} << QStringList() << candidates
                                     << candidates[1];
        QTest::newRow("a folder at the first") << QStringList{candidates[1]}
                                               << QStringList{candidates[0]} << candidates << candidates[1];
        QTest::newRow("the Linux path last") << QStringList{candidates[2]} << QStringList() << candidates
                                             << candidates[2];
        QTest::newRow("none") << QStringList() << QStringList() << candidates << QString();
    }

    void discovery()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        QFETCH(QStringList, candidates);
        QFETCH(QString, expected);

        QTemporaryDir root;
        QStringList absolute;
        for (const QString &c : candidates)
            absolute.append(root.path() + QLatin1Char('/') + c);
        for (const QString &f : files) {
            const QString path = root.path() + QLatin1Char('/') + f;
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        for (const QString &f : folders)
            QVERIFY(QDir().mkpath(root.path() + QLatin1Char('/') + f));

        Brastonwick_Application *app = App();
        app->Host_Dictionary.SetValue(QStringLiteral("left over"), QStringLiteral("x"));
        app->Event_Open(absolute);

        QVERIFY(!app->Quiting_Boolean);
        QCOMPARE(app->Host_Dictionary.Count(), 0);
        if (expected.isEmpty()) {
            QCOMPARE(app->vmRun_String, QString());
            QVERIFY(!app->My_BrastonwickShell);
            QVERIFY(!app->My_ListShell);
            QVERIFY(!app->My_ListRegisteredVMShell);
        } else {
            const QString path = root.path() + QLatin1Char('/') + expected;
            QCOMPARE(app->vmRun_String, app->Quote(path, false));
            // The stored path splits back into the one path.
            QVERIFY(app->My_BrastonwickShell && app->My_ListShell && app->My_ListRegisteredVMShell);
            QVERIFY(!app->My_BrastonwickShell->IsExecuting());
            QCOMPARE(app->My_ListShell->PauseMilliseconds(), 10000);
            QCOMPARE(app->My_ListShell->TimeLimit(), 10000);
            QCOMPARE(app->My_ListRegisteredVMShell->TimeLimit(), 10000);
            QVERIFY(!app->My_ListShell->IsPausing());
        }
    }

    void fusionPathsAreQuoted()
    {
        // Both of the Mac paths hold blanks, so they always go into command lines quoted.
        const QStringList defaults = Brastonwick_Application::DefaultVmrunCandidates();
        QCOMPARE(defaults.size(), 3);
        QCOMPARE(App()->Quote(defaults[0], false).size(), 56);
        QCOMPARE(App()->Quote(defaults[1], false).size(), 50);
        QCOMPARE(defaults[2], QStringLiteral("/usr/bin/vmrun"));
        QCOMPARE(App()->Quote(defaults[2], false), QStringLiteral("/usr/bin/vmrun"));
    }

    void shiftSample_data()
    {
        QTest::addColumn<bool>("down");
        QTest::newRow("held") << true;
        QTest::newRow("released") << false;
    }

    void shiftSample()
    {
        QFETCH(bool, down);
        ShiftKey::SetTestState(down);
        App()->Event_Open({});
        ShiftKey::SetTestState(std::nullopt);
        QCOMPARE(App()->Shift_Boolean, down);
    }

    void lockLivesBesideTheDatabase()
    {
        App()->Event_Open({});
        QVERIFY(App()->My_Mutex && App()->My_Mutex->isLocked());
        QLockFile other(App()->My_Mutex->fileName());
        QVERIFY(!other.tryLock(0));
        QCOMPARE(QFileInfo(App()->My_Mutex->fileName()).absolutePath(),
                 QFileInfo(Brastonwick_Application::DatabasePath()).absolutePath());
        QVERIFY(App()->My_Mutex->fileName().contains(QStringLiteral("org.brastonwick.Brastonwick")));
    }

    void lockFailuresAreToldAndTheProgramRuns_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder in the lock file's place") << "folder" << true << "a folder is in its place";
        QTest::newRow("a read-only data folder") << "read-only" << true << "permission denied";
        QTest::newRow("the data folder is a symbolic link") << "link" << true << "the data folder is a symbolic link";
        // Nothing can be written (as on a full disk): the system's reason is told.
        QTest::newRow("no file can grow") << "no room" << true << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("a lock left by a process that is gone") << "stale" << false << "";
        QTest::newRow("a lock file that is not one") << "garbage" << false << "";
    }

    void lockFailuresAreToldAndTheProgramRuns()
    {
        // Only another running instance makes this start a second instance; any other failure
        // to take the lock is told on standard error and in the system log, and the program runs.
        QFETCH(QString, fault);
        QFETCH(bool, told);
        QFETCH(QString, reason);
        const QString folder = Brastonwick_Application::DataFolderPath();
        const QString lockPath = folder + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
        QDir(folder).removeRecursively();
        QFile::remove(folder);
        QTemporaryDir elsewhere;
        if (fault == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(lockPath));
        } else if (fault == QLatin1String("read-only")) {
            if (geteuid() == 0)
                QSKIP("root writes into read-only folders");
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        } else if (fault == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
            QVERIFY(QFile::link(elsewhere.path(), folder));
        } else if (fault == QLatin1String("no room")) {
            QVERIFY(QDir().mkpath(folder));
        } else {
            QVERIFY(QDir().mkpath(folder));
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A process id that no process has (beyond the kernel's largest).
            file.write(fault == QLatin1String("stale")
                           ? "99999999\nBrastonwick\n" + QSysInfo::machineHostName().toUtf8() + "\n"
                           : QByteArray("\x01\x02 not a lock"));
        }

        const QString vmrun = MakeFile(QStringLiteral("vmrun"));
        SystemLog::SetCapture(true);
        {
            std::optional<NoFileGrows> noRoom;
            if (fault == QLatin1String("no room"))
                noRoom.emplace();
            App()->Event_Open({vmrun});
        }
        const QStringList logged = SystemLog::TakeCaptured();
        SystemLog::SetCapture(false);

        QVERIFY(!App()->Quiting_Boolean);
        QVERIFY(!App()->QuitRequested());
        QVERIFY(!App()->vmRun_String.isEmpty());     // the start went on
        QVERIFY(App()->My_BrastonwickShell);
        const QList<Alerts::Record> alerts = Alerts::TakeRecords();
        if (told) {
            QCOMPARE(logged.size(), 1);
            QCOMPARE(logged[0], QStringLiteral("Brastonwick: the single-instance lock '") + lockPath +
                                    QStringLiteral("' could not be taken (") + reason +
                                    QStringLiteral("); running without it."));
            QCOMPARE(alerts.size(), 1);
            QCOMPARE(alerts[0].Text, QStringLiteral("The single-instance lock '") + lockPath +
                                         QStringLiteral("' could not be taken (") + reason +
                                         QStringLiteral(").  Brastonwick will run without it."));
            QVERIFY(alerts[0].Caution);
            QVERIFY(!App()->My_Mutex->isLocked());
            // The probe leaves nothing behind.
            if (fault == QLatin1String("no room"))
                QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        } else {
            QVERIFY(alerts.isEmpty());
            QCOMPARE(logged, QStringList());
            QVERIFY(App()->My_Mutex->isLocked());
        }
        // Nothing is written through the link.
        QVERIFY(QDir(elsewhere.path()).isEmpty());
    }

    void realProgramRunsWhenTheLockCannotBeTaken()
    {
        const QString lockPath =
            Brastonwick_Application::DataFolderPath() + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
        QVERIFY(QDir().mkpath(lockPath));
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRASTONWICK_BINARY), {});
        QVERIFY(program.waitForStarted(5000));
        QByteArray error;
        QTRY_VERIFY_WITH_TIMEOUT((error += program.readAllStandardError()).contains("running without it."), 10000);
        QVERIFY2(error.contains("could not be taken (a folder is in its place)"), error.constData());
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished(5000);
        QDir(lockPath).removeRecursively();
    }

    // A copy of the program that a test starts finds only the tools the test gives it: by
    // default none, else those of the folder it names.
    void realProgramLooksForToolsWhereTheTestSays()
    {
        const QString none = qEnvironmentVariable("BRASTONWICK_TEST_TOOLS_FOLDER");
        QVERIFY(none.startsWith(QDir::homePath() + QLatin1Char('/')));
        QVERIFY(!QFileInfo::exists(none + QStringLiteral("/vmrun")));
        QVERIFY(!QFileInfo::exists(none + QStringLiteral("/vmware-vdiskmanager")));

        // A store with one machine: the opening starts a status listing with the vmrun found.
        const QString folder = QDir::homePath() + QStringLiteral("/some tools");
        const QString vmrun = folder + QStringLiteral("/vmrun");
        TestFiles::Write(vmrun, "#!/bin/sh\necho \"$@\" >> \"$0.ran\"\necho 'Total running VMs: 0'\n");
        TestFiles::Write(folder + QStringLiteral("/vmware-vdiskmanager"), "#!/bin/sh\n");
        for (const QString &tool : {vmrun, folder + QStringLiteral("/vmware-vdiskmanager")})
            QVERIFY(QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner));
        Configuration_Database::Contents contents;
        contents.VMs.append(VM_Row::Restored(QString(), QStringLiteral("/vms/a.vmx"), QStringLiteral("a.vmx"),
                                            QStringLiteral("/vms"), QStringLiteral("a"), QString(), QString()));
        QCOMPARE(Configuration_Save::Write(contents), QStringList());

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRASTONWICK_TEST_TOOLS_FOLDER"), folder);
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(BRASTONWICK_BINARY), {});
        QVERIFY(program.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(vmrun + QStringLiteral(".ran")) ||
                                     program.state() == QProcess::NotRunning,
                                 20000);
        program.kill();
        program.waitForFinished(5000);
        QFile ran(vmrun + QStringLiteral(".ran"));
        QVERIFY(ran.open(QIODevice::ReadOnly));
        QVERIFY2(ran.readAll().contains("list"), "the status listing ran the given vmrun");
    }

    void secondProgramEndsAtOnceAndSilently()
    {
        // The first run holds the lock while it shows its window; a second start of the real
        // program ends at once with status 0.
        QProcess first;
        first.setProcessChannelMode(QProcess::MergedChannels);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        first.setProcessEnvironment(env);
        first.start(QStringLiteral(BRASTONWICK_BINARY), {});
        QVERIFY(first.waitForStarted(5000));
        const QString lockPath =
            Brastonwick_Application::DataFolderPath() + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(lockPath), 10000);

        // The lock follows the database, not the runtime folder: a start without one (or with
        // another) still meets the first. The runtime folder Qt then makes in the temporary
        // folder is made in this test's home, which goes when the test ends.
        QProcess second;
        QProcessEnvironment secondEnv = env;
        secondEnv.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QString temporary = QDir::homePath() + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(temporary));
        secondEnv.insert(QStringLiteral("TMPDIR"), temporary);
        second.setProcessEnvironment(secondEnv);
        second.setProcessChannelMode(QProcess::MergedChannels);
        second.start(QStringLiteral(BRASTONWICK_BINARY), {});
        QVERIFY(second.waitForFinished(30000));     // a guard: it ends by itself
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        // Silently: nothing of its own (Qt may note the missing runtime folder).
        const QByteArray said = second.readAll();
        QVERIFY2(!said.contains("Brastonwick") && !said.contains("lock"), said.constData());
        QVERIFY(first.state() == QProcess::Running);
        // The second one wrote nothing.
        QVERIFY(!QFile::exists(Brastonwick_Application::DatabasePath()));

        first.kill();
        first.waitForFinished(5000);

        // A lock left behind by a run that was killed does not block the next start.
        QVERIFY(QFile::exists(lockPath));
        App()->Event_Open({});
        QVERIFY(!App()->Quiting_Boolean);
        QVERIFY(App()->My_Mutex->isLocked());
    }

    void quitRequestRunsTheQuitRoutineOnce()
    {
        App()->Event_Open({});
        QVERIFY(!App()->Event_CancelClose());       // nothing executing: the quit goes ahead
        QVERIFY(App()->Quiting_Boolean);
        QVERIFY(!App()->My_Mutex->isLocked());
        Alerts::TakeRecords();
        QVERIFY(!App()->Event_CancelClose());       // a second request passes straight through
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void quitRefusedWhileCommandsExecute()
    {
        App()->Event_Open({MakeFile(QStringLiteral("vmrun"))});
        QVERIFY(App()->My_BrastonwickShell);
        QVERIFY(RunnerQueue::StartHanging(App()->My_BrastonwickShell, 0, true));
        Alerts::TakeRecords();
        Alerts::QueueAnswer(false);
        QVERIFY(App()->Event_CancelClose());        // No keeps the application running
        const auto records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].Text, QStringLiteral("Commands are still executing.  Quit Brastonwick?"));
        QVERIFY(!records[0].Caution);
        QVERIFY(!App()->Quiting_Boolean);
        QVERIFY(App()->My_Mutex->isLocked());

        // A quit that the platform asks for takes the same road.
        Alerts::QueueAnswer(false);
        QEvent quit(QEvent::Quit);
        QCoreApplication::sendEvent(App(), &quit);
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Commands are still executing.  Quit Brastonwick?")});
        QVERIFY(!App()->Quiting_Boolean);
        QVERIFY(!App()->QuitRequested());
        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
    }

    void unhandledErrorsAreLogged_data()
    {
        QTest::addColumn<long long>("number");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        QTest::newRow("blanks around") << 5LL << QStringLiteral("  out of range \t")
                                       << QStringLiteral("Brastonwick_Application.UnhandledException: 5 out of range");
        QTest::newRow("negative") << -42LL << QStringLiteral("nil object")
                                  << QStringLiteral("Brastonwick_Application.UnhandledException: -42 nil object");
    }

    void unhandledErrorsAreLogged()
    {
        QFETCH(long long, number);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        SystemLog::SetCapture(true);
        QVERIFY(!App()->Event_UnhandledException(number, message));
        QCOMPARE(SystemLog::TakeCaptured(), QStringList{logged});
        SystemLog::SetCapture(false);
    }

    void exceptionsReachingTheEventLoopAreLogged()
    {
        class Thrower : public QObject
        {
        public:
            bool event(QEvent *e) override
            {
                if (e->type() == QEvent::User)
                    throw std::system_error(7, std::generic_category(), "  broken  ");
                return QObject::event(e);
            }
        } thrower;
        SystemLog::SetCapture(true);
        QEvent event(QEvent::User);
        bool thrown = false;
        try {
            QCoreApplication::sendEvent(&thrower, &event);
        } catch (const std::system_error &) {
            thrown = true;                          // the default handling follows the log
        }
        QVERIFY(thrown);
        const QStringList captured = SystemLog::TakeCaptured();
        QCOMPARE(captured.size(), 1);
        QVERIFY(captured[0].startsWith(QStringLiteral("Brastonwick_Application.UnhandledException: 7 broken")));
        SystemLog::SetCapture(false);
    }

    void errorsOfTheOpenHandlersAreLogged_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("logged");
        QTest::newRow("system error") << 0 << QStringLiteral("Brastonwick_Application.UnhandledException: 13 denied");
        QTest::newRow("other error") << 1 << QStringLiteral("Brastonwick_Application.UnhandledException: 0 bad value");
        QTest::newRow("anything thrown") << 2 << QStringLiteral("Brastonwick_Application.UnhandledException: 0 Unknown error");
    }

    void errorsOfTheOpenHandlersAreLogged()
    {
        // The start-up's open handlers run before the event loop; what they raise is logged as
        // errors in events are, and the default handling follows.
        QFETCH(int, kind);
        QFETCH(QString, logged);
        SystemLog::SetCapture(true);
        bool thrown = false;
        try {
            App()->RunOpenHandler([kind] {
                if (kind == 0)
                    throw std::system_error(13, std::generic_category(), " denied ");
                if (kind == 1)
                    throw std::invalid_argument("  bad value");
                throw 42;
            });
        } catch (...) {
            thrown = true;
        }
        QVERIFY(thrown);
        const QStringList captured = SystemLog::TakeCaptured();
        SystemLog::SetCapture(false);
        QCOMPARE(captured.size(), 1);
        QVERIFY2(captured[0].startsWith(logged), qPrintable(captured[0]));

        // A handler that raises nothing logs nothing.
        SystemLog::SetCapture(true);
        bool ran = false;
        App()->RunOpenHandler([&] { ran = true; });
        QVERIFY(ran);
        QCOMPARE(SystemLog::TakeCaptured(), QStringList());
        SystemLog::SetCapture(false);
    }

    void pathTests()
    {
        QTemporaryDir dir;
        const QString bundle = dir.path() + QStringLiteral("/Ubuntu.vmwarevm");
        QVERIFY(QDir().mkpath(bundle));
        const QString vmx = bundle + QStringLiteral("/Ubuntu.vmx");
        QFile file(vmx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Brastonwick_Application *app = App();
        QVERIFY(app->IsPath(bundle));
        QVERIFY(!app->IsFile(bundle));
        QVERIFY(app->IsFile(vmx));
        QVERIFY(!app->IsPath(vmx));
        for (const QString &none : {QString(), dir.path() + QStringLiteral("/missing")}) {
            QVERIFY(!app->IsPath(none));
            QVERIFY(!app->IsFile(none));
        }
    }

    void choosersStartFolders()
    {
        QTemporaryDir dir;
        const QString vmx = dir.path() + QStringLiteral("/a.vmx");
        QFile file(vmx);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        Brastonwick_Application *app = App();
        Choosers::TakeStartFolders();

        Choosers::QueueAnswer(vmx);
        QCOMPARE(app->GetFile(vmx), vmx);            // starts in the folder that holds the file
        QCOMPARE(app->GetFile(dir.path()), QString()); // cancelled
        QCOMPARE(app->GetFile(QStringLiteral("/no/such")), QString());
        QCOMPARE(app->GetPath(vmx), QString());      // a file is no start folder for folders
        QCOMPARE(app->GetPath(dir.path()), QString());
        QCOMPARE(Choosers::TakeStartFolders(),
                 (QStringList{dir.path(), dir.path(), QString(), QString(), dir.path()}));
    }

    void realAlertBoxes_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<bool>("caution");
        QTest::addColumn<QString>("press");     // the caption of the button pressed
        QTest::addColumn<bool>("answer");
        QTest::newRow("alert") << false << false << "OK" << false;
        QTest::newRow("caution alert") << false << true << "OK" << false;
        QTest::newRow("question, Yes") << true << false << "Yes" << true;
        QTest::newRow("question, No") << true << true << "No" << false;
    }

    void realAlertBoxes()
    {
        // The real boxes, as the user meets them: application-modal, titled "Brastonwick",
        // plain text (names from files are never markup), the caution icon only when asked.
        QFETCH(bool, question);
        QFETCH(bool, caution);
        QFETCH(QString, press);
        QFETCH(bool, answer);
        Alerts::SetTestMode(false);
        QString title;
        QStringList captions;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::WindowModality modality = Qt::NonModal;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            title = box->windowTitle();
            format = box->textFormat();
            icon = box->icon();
            modality = box->windowModality();
            for (QAbstractButton *b : box->buttons())
                captions.append(b->text().remove(QLatin1Char('&')));
            for (QAbstractButton *b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == press)
                    b->click();
        });
        const QString text = QStringLiteral("<b>web01</b> & \"db\"");
        bool result = false;
        if (question)
            result = App()->MessageBoxQuestion(text, caution);
        else
            App()->MessageBox(text, caution);
        Alerts::SetTestMode(true);
        QCOMPARE(title, QStringLiteral("Brastonwick"));
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(icon, caution ? QMessageBox::Warning : QMessageBox::NoIcon);
        QCOMPARE(captions.size(), question ? 2 : 1);
        if (question) {
            QVERIFY(captions.contains(QStringLiteral("Yes")));
            QVERIFY(captions.contains(QStringLiteral("No")));
        }
        QCOMPARE(result, answer);
    }

    void alerts()
    {
        Alerts::TakeRecords();
        App()->MessageBox(QStringLiteral("Plain"), false);
        App()->MessageBox(QStringLiteral("Careful"), true);
        Alerts::QueueAnswer(true);
        QVERIFY(App()->MessageBoxQuestion(QStringLiteral("Yes?"), false));
        // Nothing queued: the question is reported (a test fails there) and reads as No.
        QStringList unanswered;
        Alerts::SetUnansweredHandler([&](const QString &question) { unanswered << question; });
        QVERIFY(!App()->MessageBoxQuestion(QStringLiteral("No?"), false));
        TestGuards::Install();
        QCOMPARE(unanswered, QStringList{QStringLiteral("No?")});
        const auto records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 4);
        QVERIFY(!records[0].Caution && !records[0].Question);
        QVERIFY(records[1].Caution);
        QVERIFY(records[2].Question && records[2].Answer);
        QVERIFY(records[3].Question && !records[3].Answer);
    }

    void alertSeamRecordsOnlyInTestModeAndResets()
    {
        Alerts::TakeRecords();
        Alerts::QueueAnswer(true);
        App()->MessageBox(QStringLiteral("Recorded"), false);
        QCOMPARE(Alerts::PendingAnswers(), 1);
        Alerts::Reset();
        QCOMPARE(Alerts::PendingAnswers(), 0);
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QVERIFY(Alerts::TestMode());

        // Outside test mode a real box shows, and nothing is kept of it.
        Alerts::SetTestMode(false);
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            qobject_cast<QMessageBox *>(QApplication::activeModalWidget())->accept();
        });
        App()->MessageBox(QStringLiteral("Shown, not kept"), false);
        QVERIFY(Alerts::TakeRecords().isEmpty());
        Alerts::SetTestMode(true);
    }

    // Runs last: a second instance's quit cannot be taken back within the process.
    void secondInstanceInTheSameProcessQuits()
    {
        // Another running holder of the lock (a live process: this one, through another lock
        // object) makes this start a second instance: it quits at once, silently, looks for no
        // vmrun, creates no child-process object, and its host dictionary exists, empty.
        const QString lockPath =
            Brastonwick_Application::DataFolderPath() + QStringLiteral("/.org.brastonwick.Brastonwick.lock");
        QVERIFY(QDir().mkpath(Brastonwick_Application::DataFolderPath()));
        QLockFile other(lockPath);
        QVERIFY(other.tryLock(0));
        App()->Host_Dictionary.SetValue(QStringLiteral("left over"), QStringLiteral("x"));
        Alerts::TakeRecords();
        SystemLog::SetCapture(true);
        App()->Event_Open({MakeFile(QStringLiteral("vmrun"))});
        const QStringList logged = SystemLog::TakeCaptured();
        SystemLog::SetCapture(false);

        QVERIFY(App()->Quiting_Boolean);
        QVERIFY(App()->QuitRequested());
        QVERIFY(App()->My_Mutex && !App()->My_Mutex->isLocked());
        QVERIFY(App()->vmRun_String.isEmpty());
        QVERIFY(!App()->My_BrastonwickShell && !App()->My_ListShell && !App()->My_ListRegisteredVMShell);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(logged, QStringList());
        QVERIFY(!QFile::exists(Brastonwick_Application::DatabasePath()));
        // The running instance keeps its lock.
        QVERIFY(other.isLocked());
        QVERIFY(QFile::exists(lockPath));
        // A quit request now passes without the quit routine.
        QVERIFY(!App()->Event_CancelClose());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        other.unlock();
    }
};

BRASTONWICK_TEST_MAIN(TestApplication)
#include "test_application.moc"
