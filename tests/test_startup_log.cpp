#include "TestMain.h"
#include "support/ScenarioProcess.h"
#include "support/StoreFiles.h"

#include "app/Configuration_Database.h"
#include "app/Configuration_Save.h"
#include "log/Log_Entry.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "main_window/About_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "main_window/UpdateCheck.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"
#include "platform/Database.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QWindow>

namespace {
const char ScenarioVariable[] = "BRASTONWICK_STARTUP_LOG_SCENARIO";
const int Entries = 2000;
const int Machines = 20;
const QString CannotOpen = QStringLiteral("Unable to open 'Brastonwick.db'.  Restore functionality is not available.");

QString Folder() { return Configuration_Database::FolderPath(); }
QString File() { return Configuration_Database::FilePath(); }

// A store as a long-used program leaves it: machines with hosts, and a log of 2 KB results of
// which every seventh failed, some entries with per-line values.
Configuration_Database::Contents LargeStore()
{
    const QString US = QString(QChar(31));
    const QString RS = QString(QChar(30));
    Configuration_Database::Contents contents;
    contents.Hosts.append({QStringLiteral("esx1"), QStringLiteral("-T esx -h esx1")});
    for (int i = 0; i < Machines; ++i)
        contents.VMs.append(VM_Row::Restored(i % 2 ? QStringLiteral("esx1") : QString(),
                                             QStringLiteral("/vms/m%1.vmx").arg(i), QStringLiteral("m%1.vmx").arg(i),
                                             QStringLiteral("/vms"), QStringLiteral("m%1").arg(i), QString(), QString()));
    const QString filler(2048, QLatin1Char('r'));
    for (int i = 0; i < Entries; ++i) {
        const bool several = i % 5 == 0;
        contents.Log.append({QStringLiteral("2026-01-01 10:%1:00").arg(i % 60, 2, 10, QLatin1Char('0')),
                             QStringLiteral("2026-01-01 10:00:01"), QStringLiteral("2026-01-01 10:00:02"),
                             QStringLiteral("Start") + RS + QStringLiteral("vmrun start /vms/m%1.vmx").arg(i % Machines),
                             (several ? QStringLiteral("...") + US + QStringLiteral("m1\nm2") : QStringLiteral("m1") + US),
                             QStringLiteral("/vms") + US, QString() + US,
                             QStringLiteral("entry %1 ").arg(i) + filler +
                                 (i % 7 == 0 ? QStringLiteral("\nError: failed") : QString())});
    }
    return contents;
}

// Writes the store and forgets it, as a new run starts knowing nothing of it.
void WriteStore(const Configuration_Database::Contents &contents)
{
    QCOMPARE(Configuration_Save::Write(contents), QStringList());
    Configuration_Database::ForgetSaved();
}

// Notes what the lists held when the main window was first exposed, and whether the splash was
// blocking it then; optionally runs a step queued at that moment (ahead of the window's own).
class ExposureWatch : public QObject
{
public:
    explicit ExposureWatch(Brastonwick_Window *window) : Window(window) { qApp->installEventFilter(this); }
    ~ExposureWatch() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!Seen && event->type() == QEvent::Expose && watched == Window->windowHandle() &&
            Window->windowHandle()->isExposed()) {
            Seen = true;
            Machines = MachineList(Window)->ListCount();
            LogRows = LogList(Window)->ListCount();
            Pending = Window->LogViewer()->RestorePending();
            const QWidget *modal = QApplication::activeModalWidget();
            SplashBlocks = modal && modal == About_Window::Existing() && modal->windowModality() != Qt::NonModal &&
                           modal->parentWidget() == Window;
            if (Then)
                QMetaObject::invokeMethod(Window, Then, Qt::QueuedConnection);
        }
        return false;
    }

    Brastonwick_Window *Window;
    std::function<void()> Then;
    bool Seen = false, Pending = false, SplashBlocks = false;
    int Machines = -1, LogRows = -1;
};

// Every row as the save would write it, and the ids, failed marks and View state.
void VerifyWholeLog(Brastonwick_Window *window, const Configuration_Database::Contents &saved)
{
    ListBox *list = LogList(window);
    QCOMPARE(list->ListCount(), Entries);
    const QList<Log_Entry::Record> records = window->LogViewer()->Records(QStringLiteral("2026-02-02 02:02:02"));
    QCOMPARE(records.size(), Entries);
    for (int row = 0; row < Entries; ++row) {
        const Log_Entry::Record &a = records.at(row), &b = saved.Log.at(row);
        QVERIFY2(a.Built == b.Built && a.Executed == b.Executed && a.Completed == b.Completed &&
                     a.Command == b.Command && a.VM == b.VM && a.Path == b.Path && a.Host == b.Host &&
                     a.Result == b.Result,
                 qPrintable(QString::number(row)));
        QCOMPARE(list->CellTag(row, Log_Entry::BuiltColumn).toInt(), row);
        CellTextStyle style{QColor(Qt::black), false};
        window->Log_Listbox_CellTextPaint(nullptr, row, Log_Entry::CompletedColumn, QRect(), style);
        QCOMPARE(style.Bold, row % 7 == 0);
    }
    QCOMPARE(App()->LogListIndex(Entries - 1), Entries - 1);
    QCOMPARE(window->LogViewer()->NextLogEntryId(), Entries);
    QVERIFY(window->ToolButtonEnabled(QStringLiteral("View")));
    QVERIFY(window->CommandView()->isEnabled());
    // Scrolled so that the last entry is the bottom visible row.
    const int visible = (list->height() - list->HeaderHeight()) / list->RowHeight();
    QCOMPARE(list->ScrollPosition(), std::max(0, Entries - 1 - visible + 1));
}
} // namespace

// The program's own start on a large store: the main window appears with its machines, and the
// log follows behind the splash over the same store connection, before anything can use it.
class TestStartupLog : public QObject
{
    Q_OBJECT

private:
    static bool InScenarioProcess() { return ScenarioProcess::InScenario(ScenarioVariable); }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
        UpdateCheck::SetEndpoint(QUrl(QStringLiteral("http://127.0.0.1:1/version")));
        App()->Event_Open({});
    }

    void cleanup()
    {
        delete Result_Window::Existing();
        delete Brastonwick_Window::Existing();
        About_Window::SetSplashMilliseconds(0);
        Alerts::Reset();
        QFile::remove(File());
        Configuration_Database::ForgetSaved();
    }

    // The window shows its machines with the log still to come; the splash blocks it meanwhile;
    // the opening ends with every entry, id, failed mark, the scroll and View as before.
    void theWindowShowsBeforeTheLog()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        const Configuration_Database::Contents saved = LargeStore();
        WriteStore(saved);
        App()->Host_Dictionary.Clear();

        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        QCOMPARE(MachineList(window)->ListCount(), Machines);
        QCOMPARE(LogList(window)->ListCount(), 0);
        QVERIFY(window->LogViewer()->RestorePending());
        QVERIFY(Configuration_Database::SavedLogPending());

        ExposureWatch watch(window);
        bool splashUpAtRestore = false;
        connect(window, &Brastonwick_Window::LogRestored, window, [&] {
            splashUpAtRestore = About_Window::Existing() && About_Window::Existing()->isVisible();
            if (About_Window::Existing())
                About_Window::Existing()->close();
        });
        About_Window::SetSplashMilliseconds(20000);
        Alerts::QueueAnswer(false);                 // the vmrun download offer
        QElapsedTimer clock;
        clock.start();
        window->Event_Open({});
        QVERIFY2(clock.elapsed() < 15000, "the log came only with the splash's end");

        QVERIFY(watch.Seen);
        QCOMPARE(watch.Machines, Machines);
        QCOMPARE(watch.LogRows, 0);
        QVERIFY(watch.Pending);
        QVERIFY(watch.SplashBlocks);
        QVERIFY(splashUpAtRestore);
        QVERIFY(!Configuration_Database::SavedLogPending());
        QVERIFY(Configuration_Database::SavedIsCurrentFile());      // read whole, once
        QCOMPARE(Alerts::TakeTexts().size(), 1);                    // the offer only
        VerifyWholeLog(window, saved);
    }

    // Damaged log pages, found only by the later reading: the alert, nothing restored (the
    // machines shown first go again), and the file moved aside at the save, never overwritten.
    void aDamagedLogIsAStoreThatCannotBeOpened()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        WriteStore(LargeStore());
        QByteArray bytes = StoreFiles::ReadAll(File());
        // Random bytes over pages in the last quarter of the file (the log's result texts), short
        // of its last pages (the frames).
        QRandomGenerator random(17);
        const int pages = int(bytes.size() / 1024);
        for (int page = pages * 3 / 4; page < pages * 3 / 4 + 4; ++page)
            for (int i = 0; i < 1024; ++i)
                bytes[page * 1024 + i] = char(random.bounded(256));
        StoreFiles::WriteAll(File(), bytes);
        App()->Host_Dictionary.Clear();

        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        ExposureWatch watch(window);
        About_Window::SetSplashMilliseconds(20000);
        connect(window, &Brastonwick_Window::LogRestored, window, [] {
            if (About_Window::Existing())
                About_Window::Existing()->close();
        });
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QVERIFY(watch.Seen);
        QCOMPARE(watch.Machines, Machines);         // the first reading went well
        QCOMPARE(MachineList(window)->ListCount(), 0);
        QCOMPARE(LogList(window)->ListCount(), 0);
        QCOMPARE(App()->Host_Dictionary.Count(), 0);
        QVERIFY(!window->ToolButtonEnabled(QStringLiteral("View")));
        QVERIFY(!window->ToolButtonEnabled(QStringLiteral("Edit")));
        const QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0), CannotOpen);
        QVERIFY(texts.at(1).startsWith(QStringLiteral("vmRun was not found.")));
        QVERIFY(!Configuration_Database::StartupFrame(QStringLiteral("Brastonwick")));

        App()->SaveConfiguration();
        const QStringList kept = StoreFiles::KeptAside(Folder());
        QCOMPARE(kept.size(), 1);
        QCOMPARE(Alerts::TakeTexts(), QStringList{Configuration_Save::MovedAside(Folder() + "/" + kept[0])});
        QCOMPARE(StoreFiles::ReadAll(Folder() + "/" + kept[0]), bytes);
        Configuration_Database::Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QVERIFY(read.Log.isEmpty() && read.VMs.isEmpty());
    }

    // A store that does not open at all is told once, as before: the log's later reading adds
    // nothing to it.
    void aStoreThatDoesNotOpenIsToldOnce()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        QVERIFY(QDir().mkpath(Folder()));
        StoreFiles::WriteAll(File(), QByteArray(4096, 'x'));
        Configuration_Database::ForgetSaved();
        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        int restored = 0;
        connect(window, &Brastonwick_Window::LogRestored, window, [&restored] { ++restored; });
        About_Window::SetSplashMilliseconds(1);
        Alerts::QueueAnswer(false);
        window->Event_Open({});
        QCOMPARE(restored, 1);
        const QStringList texts = Alerts::TakeTexts();
        QCOMPARE(texts.size(), 2);
        QCOMPARE(texts.at(0), CannotOpen);
        QVERIFY(texts.at(1).startsWith(QStringLiteral("vmRun was not found.")));
        QCOMPARE(LogList(window)->ListCount(), 0);
    }

    // The log's actions, reached before the opening restored it (a platform menu bar beside the
    // splash), restore it first and then act on the whole log.
    void theLogsActionsRestoreItFirst()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        const Configuration_Database::Contents saved = LargeStore();
        WriteStore(saved);
        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        QCOMPARE(LogList(window)->ListCount(), 0);
        window->Delete();
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select one or more Log entries.")});
        QCOMPARE(LogList(window)->ListCount(), Entries);
        QVERIFY(!window->LogViewer()->RestorePending());
        QCOMPARE(window->LogViewer()->NextLogEntryId(), Entries);

        delete window;
        Configuration_Database::ForgetSaved();
        window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        window->View(true);
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please select a Log Entry.")});
        QCOMPARE(LogList(window)->ListCount(), Entries);
        QCOMPARE(App()->LogListIndex(Entries - 1), Entries - 1);
    }

    // The log restored in steps holds what the restore at once holds, and the save writes every
    // result whole from it; a restore at once meanwhile ends the steps with the rest.
    void theLogFillsInSteps_data()
    {
        QTest::addColumn<bool>("finishedMeanwhile");
        QTest::newRow("step by step") << false;
        QTest::newRow("finished meanwhile") << true;
    }

    void theLogFillsInSteps()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        QFETCH(bool, finishedMeanwhile);
        const Configuration_Database::Contents saved = LargeStore();
        WriteStore(saved);
        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        Log_Viewer *log = window->LogViewer();
        QVERIFY(log->RestorePending());
        int done = 0;
        log->RestoreInSteps([&done](bool restored) {
            QVERIFY(restored);
            ++done;
        });
        if (finishedMeanwhile) {
            QVERIFY(log->FinishRestore());
            QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            QCOMPARE(done, 0);
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(done, 1, 20000);
        }
        QVERIFY(!log->RestorePending());
        QCOMPARE(LogList(window)->ListCount(), Entries);
        const QList<Log_Entry::Record> records = log->Records(QStringLiteral("2026-02-02 02:02:02"));
        for (int row = 0; row < Entries; ++row) {
            QCOMPARE(records.at(row).Result, saved.Log.at(row).Result);
            QCOMPARE(records.at(row).Built, saved.Log.at(row).Built);
            QCOMPARE(LogList(window)->CellTag(row, Log_Entry::BuiltColumn).toInt(), row);
        }

        App()->SaveConfiguration();
        QCOMPARE(Alerts::TakeTexts(), QStringList());
        Configuration_Database::Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Log.size(), Entries);
        for (int row = 0; row < Entries; ++row) {
            const Log_Entry::Record &a = read.Log.at(row), &b = saved.Log.at(row);
            QVERIFY2(a.Built == b.Built && a.Executed == b.Executed && a.Completed == b.Completed &&
                         a.Command == b.Command && a.VM == b.VM && a.Path == b.Path && a.Host == b.Host &&
                         a.Result == b.Result,
                     qPrintable(QString::number(row)));
        }
    }

    // A log table whose rows are not in their saved order (a file another writer left) comes
    // back in the order of its Row values, whether that shows at once or only after many rows.
    void aLogOutOfOrderComesBackInItsOrder_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QList<int>>("order");     // the saved entries, by the row they end on
        QList<int> reversed;
        for (int i = Entries - 1; i >= 0; --i)
            reversed << i;
        QList<int> swapped;
        for (int i = 0; i < Entries; ++i)
            swapped << (i == 1500 ? 1501 : i == 1501 ? 1500 : i);
        QTest::newRow("reversed") << QStringLiteral("Update Log Set Row = %1 - Row").arg(Entries - 1) << reversed;
        QTest::newRow("two swapped late")
            << QStringLiteral("Update Log Set Row = Case Row When 1500 Then 1501 When 1501 Then 1500 Else Row End")
            << swapped;
    }

    void aLogOutOfOrderComesBackInItsOrder()
    {
        if (InScenarioProcess())
            QSKIP("another scenario runs in this process");
        QFETCH(QString, update);
        QFETCH(QList<int>, order);
        const Configuration_Database::Contents saved = LargeStore();
        WriteStore(saved);
        {
            Database db;
            QVERIFY(db.Open(File(), Database::Mode::CreateOrOpen, Configuration_Database::Key()));
            QVERIFY(db.Execute(update));
            db.Close();
        }
        Configuration_Database::ForgetSaved();
        auto *window = new Brastonwick_Window(nullptr, Brastonwick_Window::LogRestore::AfterShown);
        int done = 0;
        window->LogViewer()->RestoreInSteps([&done](bool restored) {
            QVERIFY(restored);
            ++done;
        });
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 20000);
        const ListBox *list = LogList(window);
        QCOMPARE(list->ListCount(), Entries);
        for (int row = 0; row < Entries; ++row) {
            QCOMPARE(list->RowTag(row).toString(), saved.Log.at(order.at(row)).Result);
            QCOMPARE(list->CellTag(row, Log_Entry::BuiltColumn).toInt(), row);
        }
    }

    // A quit is final for a process: the quit scenario runs in one of its own.
    void scenarios()
    {
        if (InScenarioProcess())
            QSKIP("this process runs one scenario");
        ScenarioProcess::RunAndVerify(ScenarioVariable, "TestStartupLog", QStringLiteral("quitBeforeTheLogArrives"),
                                      60000);
    }

    // A quit asked for as the window appears, ahead of the log's restore: the quit waits for the
    // log, and the save writes all of it.
    void quitBeforeTheLogArrives()
    {
        if (!InScenarioProcess())
            QSKIP("runs in a process of its own");
        const Configuration_Database::Contents saved = LargeStore();
        WriteStore(saved);
        App()->Host_Dictionary.Clear();
        Brastonwick_Window *window = Brastonwick_Window::Instance(Brastonwick_Window::LogRestore::AfterShown);
        ExposureWatch watch(window);
        bool pendingAtQuit = false;
        watch.Then = [&] {
            pendingAtQuit = window->LogViewer()->RestorePending();
            App()->RequestQuit();
        };
        About_Window::SetSplashMilliseconds(20000);
        window->Event_Open({});
        QVERIFY(watch.Seen);
        QVERIFY(pendingAtQuit);
        QVERIFY(App()->QuitRequested());
        QVERIFY(!window->isVisible());
        QVERIFY(Alerts::TakeRecords().isEmpty());   // no offer: the opening ended with the quit

        Configuration_Database::Contents read;
        QVERIFY(Configuration_Database::ReadAll(File(), Configuration_Database::Key(), &read));
        QCOMPARE(read.Log.size(), Entries);
        for (int row = 0; row < Entries; ++row)
            QVERIFY2(read.Log.at(row).Result == saved.Log.at(row).Result &&
                         read.Log.at(row).Command == saved.Log.at(row).Command &&
                         read.Log.at(row).VM == saved.Log.at(row).VM,
                     qPrintable(QString::number(row)));
        QCOMPARE(read.VMs.size(), Machines);
    }
};

BRASTONWICK_TEST_MAIN(TestStartupLog)
#include "test_startup_log.moc"
