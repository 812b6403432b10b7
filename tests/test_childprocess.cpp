#include "TestMain.h"
#include "support/TestFiles.h"

#include "platform/ChildProcess.h"
#include "platform/CommandLine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>

// A child process must end exactly once whatever the tool does, with output, exit code and a
// clear text for every failure, and must never stay running.
class TestChildProcess : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir Folder;

    static QString Tool(const QString &name)
    {
        return CommandLine::Quote(QStringLiteral(FAKE_TOOLS_DIR "/") + name, false);
    }

    static QString Fixture(const QString &name) { return TestFiles::Fixture(name); }

    static QStringList RecordedCalls(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n');
    }

    // Runs a line to its end and checks the invariants every completion must keep.
    static bool RunToEnd(ChildProcess &process, const QString &line, int timeout = 5000)
    {
        QSignalSpy completed(&process, &ChildProcess::Completed);
        bool runningWhenCompleted = true;
        QMetaObject::Connection probe = connect(&process, &ChildProcess::Completed, &process,
                                                [&] { runningWhenCompleted = process.IsRunning(); });
        process.Execute(line);
        const bool running = process.IsRunning();
        const bool synchronous = completed.count() > 0;
        const bool ended = completed.wait(timeout);
        QTest::qWait(50);                          // a second Completed would arrive by now
        disconnect(probe);
        return running && !synchronous && ended && completed.count() == 1 &&
               !runningWhenCompleted && !process.IsRunning();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(Folder.isValid());
        QVERIFY(QFileInfo(QStringLiteral(FAKE_TOOLS_DIR "/vmrun")).isExecutable());
        QVERIFY(QFileInfo(QStringLiteral(FAKE_TOOLS_DIR "/vmware-vdiskmanager")).isExecutable());
    }

    void cleanup()
    {
        for (const char *name : {"ARGS_FILE", "SLEEP", "EXIT", "HANG", "OUTPUT", "FIXTURES"}) {
            qunsetenv(QByteArray("FAKE_VMRUN_").append(name).constData());
            qunsetenv(QByteArray("FAKE_VDISK_").append(name).constData());
        }
    }

    void NormalExit_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("output");
        QTest::addColumn<int>("exitCode");

        QTest::newRow("output") << "/bin/echo hello world" << "hello world\n" << 0;
        QTest::newRow("non-zero exit") << "/bin/sh -c 'echo failing; exit 3'" << "failing\n" << 3;
        QTest::newRow("stderr merged") << "/bin/sh -c 'echo out; echo err >&2; echo again'"
                                       << "out\nerr\nagain\n" << 0;
        QTest::newRow("UTF-8 output") << "/bin/echo 'Zoë 東京'" << "Zoë 東京\n" << 0;
        QTest::newRow("character split between writes")
            << "/bin/sh -c 'printf \"\\303\"; sleep 0.2; printf \"\\251\\n\"'" << "é\n" << 0;
        QTest::newRow("cut-off character") << "/bin/sh -c 'printf \"a\\303\"'"
                                           << QStringLiteral("a\uFFFD") << 0;
        QTest::newRow("program found on PATH") << "sh -c 'exit 255'" << "" << 255;
        QTest::newRow("stdin is closed") << "/bin/cat" << "" << 0;
        QTest::newRow("stdin is closed for a reader") << "/bin/sh -c 'read line; echo \"[$line]\"'"
                                                      << "[]\n" << 0;
    }

    void NormalExit()
    {
        QFETCH(QString, line);
        QFETCH(QString, output);
        QFETCH(int, exitCode);

        ChildProcess process;
        QVERIFY(RunToEnd(process, line));
        QCOMPARE(process.Result(), output);
        QCOMPARE(process.ExitCode(), exitCode);
        QCOMPARE(process.ErrorText(), QString());
        QCOMPARE(process.CommandLineText(), line);
    }

    void OutputArrivesAsItComes()
    {
        ChildProcess process;
        QSignalSpy data(&process, &ChildProcess::DataAvailable);
        QSignalSpy completed(&process, &ChildProcess::Completed);
        process.Execute(QStringLiteral("/bin/sh -c 'echo first; exec sleep 100000'"));
        QTRY_COMPARE_WITH_TIMEOUT(process.Result(), QStringLiteral("first\n"), 5000);
        QVERIFY(data.count() >= 1);
        QVERIFY(process.IsRunning());
        QCOMPARE(completed.count(), 0);
        process.Close();
        QVERIFY(completed.wait(5000));
        QCOMPARE(process.Result(), QStringLiteral("first\n"));
    }

    void CannotRun_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("errorStart");

        QTest::newRow("missing program") << "/nonexistent/brastonwick-tool list"
                                         << "Unable to start '/nonexistent/brastonwick-tool': ";
        QTest::newRow("missing on PATH") << "brastonwick-no-such-tool"
                                         << "Unable to start 'brastonwick-no-such-tool': ";
        QTest::newRow("not executable") << "'" TEST_FIXTURES_DIR "/vmrun_list.txt'"
                                        << "Unable to start '" TEST_FIXTURES_DIR "/vmrun_list.txt': ";
        QTest::newRow("unbalanced double quote") << "/bin/echo \"abc"
                                                 << "Unable to run the command line: ";
        QTest::newRow("unbalanced single quote") << "/bin/echo 'abc"
                                                 << "Unable to run the command line: ";
        QTest::newRow("trailing backslash") << "/bin/echo abc\\"
                                            << "Unable to run the command line: ";
        QTest::newRow("empty line") << "" << "Unable to run the command line: ";
        QTest::newRow("blank line") << " \t " << "Unable to run the command line: ";
    }

    void CannotRun()
    {
        QFETCH(QString, line);
        QFETCH(QString, errorStart);

        ChildProcess process;
        QVERIFY(RunToEnd(process, line));
        QCOMPARE(process.ExitCode(), ChildProcess::CannotStartExitCode);
        QVERIFY2(process.ErrorText().startsWith(errorStart), qPrintable(process.ErrorText()));
        QVERIFY(process.ErrorText().size() > errorStart.size());
        QCOMPARE(process.Result(), QString());

        // The object is usable again afterwards.
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/echo again")));
        QCOMPARE(process.Result(), QStringLiteral("again\n"));
        QCOMPARE(process.ExitCode(), 0);
        QCOMPARE(process.ErrorText(), QString());
    }

    void Crash_data()
    {
        QTest::addColumn<QString>("line");
        QTest::newRow("SIGSEGV") << "/bin/sh -c 'echo before; kill -SEGV $$'";
        QTest::newRow("SIGKILL") << "/bin/sh -c 'echo before; kill -KILL $$'";
        QTest::newRow("SIGTERM") << "/bin/sh -c 'echo before; kill -TERM $$'";
    }

    void Crash()
    {
        QFETCH(QString, line);
        ChildProcess process;
        QVERIFY(RunToEnd(process, line));
        QCOMPARE(process.ExitCode(), ChildProcess::CrashedExitCode);
        QCOMPARE(process.ErrorText(), QStringLiteral("'/bin/sh' crashed"));
        QCOMPARE(process.Result(), QStringLiteral("before\n"));
    }

    void CloseEndsAHangingTool()
    {
        qputenv("FAKE_VMRUN_HANG", "1");
        ChildProcess process;
        QSignalSpy completed(&process, &ChildProcess::Completed);
        process.Execute(Tool(QStringLiteral("vmrun")) + QStringLiteral(" list"));
        QTest::qWait(200);
        QVERIFY(process.IsRunning());
        QCOMPARE(completed.count(), 0);

        process.Close();
        process.Close();                            // a second Close changes nothing
        QCOMPARE(completed.count(), 0);             // it follows from the event loop
        QVERIFY(completed.wait(10000));             // the hung tool would run for a day
        QTest::qWait(100);
        QCOMPARE(completed.count(), 1);
        QVERIFY(!process.IsRunning());
        QCOMPARE(process.ExitCode(), -1);
        QVERIFY(process.ExitCode() != 0);
        QCOMPARE(process.ErrorText(), QStringLiteral("'%1/vmrun' was closed before it finished")
                                          .arg(QStringLiteral(FAKE_TOOLS_DIR)));
    }

    void TimeLimitClosesAHangingTool()
    {
        ChildProcess process;
        process.SetTimeLimit(300);
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/sh -c 'echo started; exec sleep 100000'")));
        QVERIFY(process.TimedOut());
        QCOMPARE(process.ExitCode(), ChildProcess::CrashedExitCode);
        QCOMPARE(process.Result(), QStringLiteral("started\n"));
        QCOMPARE(process.ErrorText(), QStringLiteral("'/bin/sh' gave no answer within 0.3 seconds"));
        QVERIFY(!process.Close());

        // The limit counts from each run's start: a quick run is not touched, and says nothing.
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/sh -c 'sleep 0.1; echo quick'")));
        QVERIFY(!process.TimedOut());
        QCOMPARE(process.ExitCode(), 0);
        QCOMPARE(process.ErrorText(), QString());

        // A close asked for before the limit is a close, not a time-out.
        process.Execute(QStringLiteral("/bin/sh -c 'exec sleep 100000'"));
        QSignalSpy completed(&process, &ChildProcess::Completed);
        QVERIFY(process.Close());
        QVERIFY(completed.wait(5000));
        QVERIFY(!process.TimedOut());
        QVERIFY(process.ErrorText().endsWith(QStringLiteral("was closed before it finished")));
    }

    void ErrorOutputKeptApart()
    {
        ChildProcess process;
        process.SetErrorOutputApart(true);
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/sh -c 'echo out; echo warning >&2; echo again; exit 2'")));
        QCOMPARE(process.Result(), QStringLiteral("out\nagain\n"));
        QCOMPARE(process.ErrorOutput(), QStringLiteral("warning\n"));
        QCOMPARE(process.ExitCode(), 2);

        process.SetErrorOutputApart(false);
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/sh -c 'echo out; echo warning >&2'")));
        QCOMPARE(process.Result(), QStringLiteral("out\nwarning\n"));
        QCOMPARE(process.ErrorOutput(), QString());
    }

    // Of a long output only both ends are kept, with a line that counts what was left out; the
    // ends are whole characters.
    void OutputKeptAtBothEnds_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("output");
        QTest::newRow("within the limit") << "/bin/sh -c 'printf 0123456789'" << "0123456789";
        QTest::newRow("exactly both ends") << "/bin/sh -c 'printf 01234567890123456789'" << "01234567890123456789";
        QTest::newRow("middle left out")
            << "/bin/sh -c 'printf \"head45678\\nmiddle-middle-middle\\nxxx345678\\n\"'"
            << QStringLiteral("head45678\n") + ChildProcess::LeftOutLine(21) + QStringLiteral("\nxxx345678\n");
        QTest::newRow("head cut inside a character")
            << "/bin/sh -c 'printf \"012345678\\303\\251abcdefgh\\303\\251 0123456789\"'"
            << QStringLiteral("012345678\n") + ChildProcess::LeftOutLine(13) + QStringLiteral("\n0123456789");
        QTest::newRow("tail starts inside a character")
            << "/bin/sh -c 'printf \"0123456789abcdefghi\\303\\251123456789\"'"
            << QStringLiteral("0123456789\n") + ChildProcess::LeftOutLine(11) + QStringLiteral("\n123456789");
    }

    void OutputKeptAtBothEnds()
    {
        QFETCH(QString, line);
        QFETCH(QString, output);
        ChildProcess process;
        process.SetOutputKeptBytes(10);
        QVERIFY(RunToEnd(process, line));
        QCOMPARE(process.Result(), output);
        QCOMPARE(process.ExitCode(), 0);
    }

    void LargeOutputStaysBounded()
    {
        ChildProcess process;
        process.SetOutputKeptBytes(1 << 20);
        // 40 MB in lines of 100 bytes: 1 MB of each end stays.
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/sh -c 'yes 123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789 | head -c 40000000'"), 30000));
        const QString result = process.Result();
        QVERIFY(result.size() < 2 * (1 << 20) + 200);
        QVERIFY(result.contains(ChildProcess::LeftOutLine(40000000 - 2 * (1 << 20))));
        QVERIFY(result.startsWith(QStringLiteral("1234567890")));
    }

    void CloseWhenIdleDoesNothing()
    {
        ChildProcess process;
        QSignalSpy completed(&process, &ChildProcess::Completed);
        process.Close();
        QVERIFY(RunToEnd(process, QStringLiteral("/bin/echo done")));
        completed.clear();
        process.Close();
        QTest::qWait(100);
        QCOMPARE(completed.count(), 0);
        QCOMPARE(process.ExitCode(), 0);
        QCOMPARE(process.ErrorText(), QString());
        QCOMPARE(process.Result(), QStringLiteral("done\n"));
    }

    void CloseWhileAFailureIsOnItsWay()
    {
        ChildProcess process;
        QSignalSpy completed(&process, &ChildProcess::Completed);
        process.Execute(QStringLiteral("/nonexistent/brastonwick-tool"));
        process.Close();
        QVERIFY(completed.wait(5000));
        QTest::qWait(100);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(process.ExitCode(), ChildProcess::CannotStartExitCode);
    }

    // Close tells whether it killed a running tool, so that its caller marks only what it closed.
    void CloseTellsWhetherItKilledTheTool()
    {
        ChildProcess process;
        QSignalSpy completed(&process, &ChildProcess::Completed);
        QVERIFY(!process.Close());                  // idle

        process.Execute(QStringLiteral("/bin/sh -c 'exec sleep 100000'"));
        QTest::qWait(100);
        QVERIFY(process.Close());
        QVERIFY(!process.Close());                  // once per run
        QVERIFY(completed.wait(5000));
        QCOMPARE(process.ExitCode(), ChildProcess::CrashedExitCode);

        // A tool that ended by itself: nothing to kill.
        completed.clear();
        process.Execute(QStringLiteral("/bin/sh -c 'exit 4'"));
        QVERIFY(completed.wait(5000));
        QVERIFY(!process.Close());
        QCOMPARE(process.ExitCode(), 4);
    }

    void ExecuteWhileRunningIsIgnored()
    {
        ChildProcess process;
        QSignalSpy completed(&process, &ChildProcess::Completed);
        const QString first = QStringLiteral("/bin/sh -c 'sleep 0.3; echo first'");
        process.Execute(first);
        process.Execute(QStringLiteral("/bin/echo second"));
        QCOMPARE(process.CommandLineText(), first);
        QVERIFY(completed.wait(5000));
        QTest::qWait(200);
        QCOMPARE(completed.count(), 1);
        QCOMPARE(process.Result(), QStringLiteral("first\n"));
    }

    void ExecuteFromCompletedStartsTheNextLine()
    {
        ChildProcess process;
        QStringList results;
        connect(&process, &ChildProcess::Completed, &process, [&] {
            results += process.Result();
            if (results.size() < 3)
                process.Execute(QStringLiteral("/bin/echo %1").arg(results.size()));
        });
        process.Execute(QStringLiteral("/bin/echo 0"));
        QTRY_COMPARE_WITH_TIMEOUT(results.size(), 3, 5000);
        QTest::qWait(100);
        QCOMPARE(results, (QStringList{"0\n", "1\n", "2\n"}));
        QVERIFY(!process.IsRunning());
    }

    void DestroyingKillsTheTool()
    {
        auto *process = new ChildProcess;
        bool completed = false;
        connect(process, &ChildProcess::Completed, this, [&] { completed = true; });
        process->Execute(QStringLiteral("/bin/sh -c 'echo $$; exec sleep 100000'"));
        QTRY_VERIFY_WITH_TIMEOUT(process->Result().endsWith(u'\n'), 5000);
        bool isNumber = false;
        const pid_t pid = process->Result().trimmed().toInt(&isNumber);
        QVERIFY(isNumber && pid > 0);
        QCOMPARE(::kill(pid, 0), 0);
        delete process;
        QCOMPARE(::kill(pid, 0), -1);               // killed and reaped
        QTest::qWait(100);
        QVERIFY(!completed);
    }

    void ArgumentsArriveIntact()
    {
        const QString argsFile = Folder.filePath(QStringLiteral("vmrun-args.txt"));
        QFile::remove(argsFile);
        qputenv("FAKE_VMRUN_ARGS_FILE", argsFile.toLocal8Bit());

        const QStringList arguments{
            "-T", "ws", "-gu", "John Smith", "-gp", "p\"a ss'$(touch x)`\\", "runProgramInGuest",
            "/home/alice/My VMs/Zoë's VM.vmx", "", "a;b|c&&d", "line one\nline two", "tab\tin"};
        QString line = Tool(QStringLiteral("vmrun"));
        for (const QString &argument : arguments)
            line += u' ' + CommandLine::Quote(argument, argument.isEmpty());

        ChildProcess process;
        QVERIFY(RunToEnd(process, line));
        QCOMPARE(process.ExitCode(), 0);
        QVERIFY(RunToEnd(process, Tool(QStringLiteral("vmrun")) + " -T ws stop '/a b.vmx'"));

        QStringList expected = arguments;
        expected[10] = QStringLiteral("line one");                // one argument a line
        expected.insert(11, QStringLiteral("line two"));
        expected += {"--", "-T", "ws", "stop", "/a b.vmx", "--", ""};
        QCOMPARE(RecordedCalls(argsFile), expected);
        QVERIFY(!QFile::exists(QStringLiteral("x")));
    }

    void FakeVmrunListings_data()
    {
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("fixture");

        QTest::newRow("list") << "list" << "vmrun_list.txt";
        QTest::newRow("list, host options first")
            << "-T ws -h https://esx.example/sdk -P 443 -u root -p \"se cret\" LIST"
            << "vmrun_list.txt";
        QTest::newRow("listRegisteredVM") << "-T esx -h host -u root -p pw listRegisteredVM"
                                          << "vmrun_listregisteredvm.txt";
        QTest::newRow("listregisteredvm") << "listregisteredvm" << "vmrun_listregisteredvm.txt";
        QTest::newRow("value that looks like a command") << "-u list -p list start x.vmx" << "";
        QTest::newRow("other command") << "-T ws start /vm/a.vmx nogui" << "";
    }

    void FakeVmrunListings()
    {
        QFETCH(QString, arguments);
        QFETCH(QString, fixture);
        ChildProcess process;
        QVERIFY(RunToEnd(process, Tool(QStringLiteral("vmrun")) + u' ' + arguments));
        QCOMPARE(process.ExitCode(), 0);
        QCOMPARE(process.Result(), fixture.isEmpty() ? QString() : Fixture(fixture));
        if (!fixture.isEmpty())
            QVERIFY(process.Result().startsWith(QStringLiteral("Total ")));
    }

    void FakeVmrunAnswersAsTold()
    {
        QTemporaryDir fixtures;
        QFile listing(fixtures.filePath(QStringLiteral("vmrun_list.txt")));
        QVERIFY(listing.open(QIODevice::WriteOnly));
        listing.write("Total running VMs: 1\n/other/one.vmx\n");
        listing.close();
        qputenv("FAKE_VMRUN_FIXTURES", fixtures.path().toLocal8Bit());

        ChildProcess process;
        QVERIFY(RunToEnd(process, Tool(QStringLiteral("vmrun")) + " list"));
        QCOMPARE(process.Result(), QStringLiteral("Total running VMs: 1\n/other/one.vmx\n"));

        qputenv("FAKE_VMRUN_OUTPUT", TEST_FIXTURES_DIR "/vmrun_list_empty.txt");
        qputenv("FAKE_VMRUN_EXIT", "255");
        QVERIFY(RunToEnd(process, Tool(QStringLiteral("vmrun")) + " list"));
        QCOMPARE(process.Result(), QStringLiteral("Total running VMs: 0\n"));
        QCOMPARE(process.ExitCode(), 255);
        QCOMPARE(process.ErrorText(), QString());

        qunsetenv("FAKE_VMRUN_OUTPUT");
        qputenv("FAKE_VMRUN_EXIT", "0");
        qputenv("FAKE_VMRUN_SLEEP", "0.5");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(RunToEnd(process, Tool(QStringLiteral("vmrun")) + " list"));
        QVERIFY(clock.elapsed() >= 400);
        QCOMPARE(process.Result(), QStringLiteral("Total running VMs: 1\n/other/one.vmx\n"));
    }

    void FakeVdiskManager()
    {
        const QString argsFile = Folder.filePath(QStringLiteral("vdisk-args.txt"));
        QFile::remove(argsFile);
        qputenv("FAKE_VDISK_ARGS_FILE", argsFile.toLocal8Bit());
        qputenv("FAKE_VDISK_OUTPUT", TEST_FIXTURES_DIR "/vmrun_list_empty.txt");
        qputenv("FAKE_VDISK_EXIT", "2");

        ChildProcess process;
        const QString tool = Tool(QStringLiteral("vmware-vdiskmanager"));
        QVERIFY(RunToEnd(process, tool + " -c -s 20GB -a lsilogic -t 0 \"/vm/New Disk.vmdk\""));
        QCOMPARE(process.ExitCode(), 2);
        QCOMPARE(process.Result(), QStringLiteral("Total running VMs: 0\n"));
        QCOMPARE(RecordedCalls(argsFile),
                 (QStringList{"-c", "-s", "20GB", "-a", "lsilogic", "-t", "0",
                              "/vm/New Disk.vmdk", "--", ""}));

        qunsetenv("FAKE_VDISK_OUTPUT");
        qunsetenv("FAKE_VDISK_EXIT");
        QVERIFY(RunToEnd(process, tool + " -R /vm/a.vmdk"));
        QCOMPARE(process.ExitCode(), 0);
        QCOMPARE(process.Result(), QString());

        qputenv("FAKE_VDISK_HANG", "1");
        QSignalSpy completed(&process, &ChildProcess::Completed);
        process.Execute(tool + " -k /vm/a.vmdk");
        QTest::qWait(200);
        QVERIFY(process.IsRunning());
        process.Close();
        QVERIFY(completed.wait(5000));
        QCOMPARE(process.ExitCode(), -1);
        QVERIFY(process.ErrorText().contains(QStringLiteral("closed")));
    }
};

BRASTONWICK_TEST_MAIN(TestChildProcess)
#include "test_childprocess.moc"
