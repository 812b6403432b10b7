#include "TestMain.h"
#include "support/NoFileGrows.h"
#include "support/RunnerQueue.h"
#include "support/ScenarioProcess.h"
#include "test_main_window_support.h"

#include "app/Configuration_Save.h"
#include "execution/Brastonwick_Shell.h"
#include "main_window/Download_Offer.h"
#include "main_window/About_Window.h"
#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "main_window/ProgramVersion.h"
#include "main_window/UpdateCheck.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>

namespace {
const char ScenarioVariable[] = "BRASTONWICK_QUIT_SCENARIO";
const QString Rerun = Download_Offer::AfterDownload(Download_Offer::Current());
const QUrl ProductPage(Download_Offer::PageAddress(Download_Offer::Current()));
const QString UpdateQuestion =
    QStringLiteral("A new version of Brastonwick is available.  Would you like to download it?");

bool InScenarioProcess() { return ScenarioProcess::InScenario(ScenarioVariable); }
} // namespace

// Every way the opening and the menus end the run. A quit is final for a process, so each
// scenario runs in a process of its own: the first test starts this program once per scenario.
class TestMainWindowQuit : public QObject
{
    Q_OBJECT

private:
    VersionServer *Server = nullptr;
    QTemporaryDir Tools;

    QString VDiskManager()
    {
        const QString tool = Tools.filePath(QStringLiteral("vmware-vdiskmanager"));
        QFile file(tool);
        if (file.open(QIODevice::WriteOnly))
            file.close();
        return tool;
    }

    // The application and its main window opened with both tools found, the opening's alerts
    // taken.
    Brastonwick_Window *OpenWithTools()
    {
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        window->Event_Open({VDiskManager()});
        Alerts::TakeRecords();
        return window;
    }

    // After a quit: the window closed, the quit routine ran once, and the application ended.
    static bool Quit(Brastonwick_Window *window)
    {
        return App()->QuitRequested() && App()->Quiting_Boolean && (!window || !window->isVisible());
    }

private slots:
    void initTestCase()
    {
        Server = PrepareMainWindowTests(this);
        About_Window::SetSplashMilliseconds(1);
    }

    void scenarios_data()
    {
        QTest::addColumn<QString>("scenario");
        for (const char *name : {"quitThroughTheMenu", "quitThroughTheMenuWhoseSaveFails", "closingTheWindowQuits", "acceptingTheVmrunOffer",
                                 "acceptingTheVDiskManagerOffer", "acceptingTheUpdate", "quitDuringTheSplash",
                                 "quitDuringTheUpdateRequest"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void scenarios()
    {
        if (InScenarioProcess())
            QSKIP("this process runs one scenario");
        QFETCH(QString, scenario);
        ScenarioProcess::RunAndVerify(ScenarioVariable, "TestMainWindowQuit", scenario, 60000);
    }

    // ---- The scenarios, each in its own process ---------------------------------------------

    void quitThroughTheMenu()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        window->Event_Open({VDiskManager()});
        QVERIFY(window->isVisible());
        QVERIFY(!App()->QuitRequested());
        QEventLoop run;
        QTimer::singleShot(0, window, [window] { window->FileQuit()->trigger(); });
        QCOMPARE(run.exec(), 0);
        QVERIFY(Quit(window));
        // The quit routine saved the configuration.
        QVERIFY(QFile::exists(Brastonwick_Application::DatabasePath()));
    }

    // A save that cannot write (here no file can grow, as on a full disk) is told with the
    // system's reason, and the run ends with status 1.
    void quitThroughTheMenuWhoseSaveFails()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Brastonwick_Window *window = OpenWithTools();
        QEventLoop run;
        int status = -1;
        {
            NoFileGrows full;
            QTimer::singleShot(0, window, [window] { window->FileQuit()->trigger(); });
            status = run.exec();
        }
        QCOMPARE(status, 1);
        QVERIFY(Quit(window));
        QCOMPARE(Alerts::TakeTexts(), QStringList{Configuration_Save::CannotCreateFile(
                                          QString::fromLocal8Bit(std::strerror(EFBIG)))});
        QVERIFY(!QFile::exists(Brastonwick_Application::DatabasePath()));
    }

    // Closing the main window quits through the quit routine; commands still executing are
    // asked about first.
    void closingTheWindowQuits()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        Brastonwick_Window *window = OpenWithTools();

        // An execution across hosts in progress, of an entry of the log.
        Log_Viewer *log = window->LogViewer();
        const int id = log->EntryId(AppendLogEntry(window, {"2026-01-01 10:00:00", "", "", "Start", "", "", ""}));
        QVERIFY(RunnerQueue::StartHanging(App()->My_BrastonwickShell, id, true));
        Alerts::QueueAnswer(false);
        window->close();
        QVERIFY(window->isVisible());
        QVERIFY(!App()->Quiting_Boolean);
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Commands are still executing.  Quit Brastonwick?")});

        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
        window->close();
        QVERIFY(Quit(window));
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void acceptingTheVmrunOffer()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({});
        QVERIFY(App()->vmRun_String.isEmpty());
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        MachineList(window)->DeleteAllRows();
        Alerts::QueueAnswer(true);
        window->Event_Open({});
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 2);
        QVERIFY(records.at(0).Question && records.at(0).Answer);
        QCOMPARE(records.at(1).Text, Rerun);
        QVERIFY(!records.at(1).Caution && !records.at(1).Question);
        QCOMPARE(WebPages::TakeOpened(), QList<QUrl>{ProductPage});
        QVERIFY(Quit(window));
        // The opening ended there: no toolbar states, no update check.
        QVERIFY(window->ToolButtonEnabled(QStringLiteral("Edit")));
        QCOMPARE(Server->Requests(), 0);
    }

    void acceptingTheVDiskManagerOffer()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        MachineList(window)->DeleteAllRows();
        Alerts::QueueAnswer(true);
        window->Event_Open({Tools.filePath(QStringLiteral("missing"))});
        const QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.at(0).startsWith(QStringLiteral("VMware-vDiskManager was not found.")));
        QCOMPARE(texts.at(1), Rerun);         // no empty-inventory message after it
        QCOMPARE(WebPages::TakeOpened(), QList<QUrl>{ProductPage});
        QVERIFY(Quit(window));
        QCOMPARE(Server->Requests(), 0);
    }

    void acceptingTheUpdate()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        const QVersionNumber own = ProgramVersion::Number();
        Server->Answer(200, QVersionNumber(own.majorVersion(), own.minorVersion() + 1).toString().toUtf8());
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        MachineList(window)->DeleteAllRows();
        Alerts::QueueAnswer(true);
        window->Event_Open({VDiskManager()});
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(1).Text, UpdateQuestion);
        QVERIFY(records.at(1).Answer);
        QCOMPARE(WebPages::TakeOpened(), QList<QUrl>{QUrl(QStringLiteral(BRASTONWICK_DOWNLOAD_URL))});
        QVERIFY(Quit(window));
        QCOMPARE(Server->Requests(), 1);
    }

    // A quit while the splash shows ends the opening there: no offer, no update check.
    void quitDuringTheSplash()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        About_Window::SetSplashMilliseconds(60000);
        QTimer::singleShot(100, qApp, [] { App()->RequestQuit(); });
        QElapsedTimer clock;
        clock.start();
        window->Event_Open({});
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(Quit(window));
        QVERIFY(!About_Window::Existing());
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(Server->Requests(), 0);
    }

    // A quit while the update request waits ends it at once, and no question follows.
    void quitDuringTheUpdateRequest()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        App()->Event_Open({QStringLiteral(FAKE_TOOLS_DIR "/vmrun")});
        Server->Answer(0, {});
        Brastonwick_Window *window = Brastonwick_Window::Instance();
        MachineList(window)->AddRow({QString(), QStringLiteral("vm"), QStringLiteral("/vms"), QString()});
        QTimer::singleShot(300, qApp, [this] {
            if (Server->Requests() == 1)
                App()->RequestQuit();
        });
        QElapsedTimer clock;
        clock.start();
        window->Event_Open({VDiskManager()});
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(Quit(window));
        QCOMPARE(Server->Requests(), 1);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }
};

BRASTONWICK_TEST_MAIN(TestMainWindowQuit)
#include "test_main_window_quit.moc"
