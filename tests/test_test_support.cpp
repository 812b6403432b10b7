#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetDriver.h"

#include "app/Brastonwick_Application.h"
#include "inventory/Inventory.h"
#include "log/Log_Viewer.h"
#include "main_window/Brastonwick_Window.h"
#include "main_window/WebPages.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/Sheet.h"

#include <QPushButton>

namespace {

// A sheet whose OK does nothing, so that it stays up until it is cancelled.
class StubbornSheet : public Sheet
{
public:
    StubbornSheet()
    {
        AddPushButton(QStringLiteral("OK"));
        AddPushButton(QStringLiteral("Cancel"));
    }
    int Pressed0 = 0;

protected:
    void PushButton_Action(int index) override
    {
        if (index == 0) {
            ++Pressed0;
            return;
        }
        App()->Action_Integer = 1;
        hide();
    }
};

} // namespace

// The test support itself: the main-window fixture, the sheet driver that cancels what its
// script did not expect, the question nobody answered, and the time limits.
class TestTestSupport : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    StubbornSheet *Stubborn = nullptr;

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
        Stubborn = new StubbornSheet;
    }

    void fixtureOpensTheWindowInTestMode()
    {
        QVERIFY(Window->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(Window));
        QVERIFY(Alerts::TestMode());
        QVERIFY(App()->vmRun_String.isEmpty());
        QVERIFY(App()->My_Mutex && App()->My_Mutex->isLocked());
        // Nothing modal and no browser: choosers and web pages only record.
        QCOMPARE(App()->GetPath(QDir::homePath()), QString());
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{QDir::homePath()});
        WebPages::Open(QUrl(QStringLiteral("https://example.invalid/")));
        QCOMPARE(WebPages::TakeOpened().size(), 1);
    }

    // The fixture reaches the window's own controls, and the lists it hands out are the very ones
    // their owners hold.
    void fixtureReachesTheWindowsControls()
    {
        QVERIFY(ContentArea(Window) && ContentArea(Window) == Window->centralWidget());
        QCOMPARE(MachineList(Window), Window->VMInventory()->Machines());
        QCOMPARE(LogList(Window), Window->LogViewer()->List());
        QVERIFY(CatalogueList(Window) && CatalogueList(Window) != MachineList(Window));
        QVERIFY(CatalogueText(Window) && CatalogueText(Window)->isReadOnly());
        for (const char *name : {"Y_Rectangle", "X_Rectangle", "CommandY_Rectangle"}) {
            QVERIFY2(SplitterBar(Window, name), name);
            QCOMPARE(SplitterBar(Window, name)->objectName(), QLatin1String(name));
        }
        QVERIFY(MainToolbar(Window) && MainToolbar(Window)->Count() > 0);
        QCOMPARE(MainToolbar(Window)->Item(0), Window->ToolButton(QStringLiteral("Add")));

        // An entry the fixture appends gets the log's next id, as a build's does.
        const int id = Window->LogViewer()->NextLogEntryId();
        const int row = AppendLogEntry(Window, {QStringLiteral("2026-01-01 10:00:00"), QString(), QString(),
                                                QStringLiteral("List")});
        QCOMPARE(Window->LogViewer()->EntryId(row), id);
        QCOMPARE(LogList(Window)->Cell(row, 3), QStringLiteral("List"));
        QVERIFY(Window->LogViewer()->RemoveEntry(id));
    }

    void driverAnswersEachShowingInOrder()
    {
        int seen = 0;
        SheetDriver driver({[&](Sheet *sheet) {
                                ++seen;
                                sheet->My_PushButton[0]->click();      // refused: stays up
                            },
                            SheetDriver::Cancel()});
        Window->ShowWindow(Stubborn);
        QCOMPARE(seen, 1);
        QCOMPARE(Stubborn->Pressed0, 1);
        QCOMPARE(driver.Remaining(), 0);
        QVERIFY(!driver.Overrun);
        QCOMPARE(driver.Shown.size(), 2);
        QCOMPARE(driver.Shown[0].Dialog, static_cast<Sheet *>(Stubborn));
        QVERIFY(!Stubborn->isVisible());
        QCOMPARE(App()->Action_Integer, 1);
    }

    void unexpectedSheetIsCancelledAtOnce_data()
    {
        QTest::addColumn<int>("steps");
        QTest::newRow("no step at all") << 0;
        QTest::newRow("left up after its last step") << 1;
    }

    void unexpectedSheetIsCancelledAtOnce()
    {
        QFETCH(int, steps);
        QList<SheetDriver::Step> script;
        for (int i = 0; i < steps; ++i)
            script << [](Sheet *sheet) { sheet->My_PushButton[0]->click(); };
        SheetDriver driver(script);
        QEXPECT_FAIL("", "the driver fails the test on the sheet it did not expect", Continue);
        Window->ShowWindow(Stubborn);               // would wait for ever without the driver
        QVERIFY(driver.Overrun);
        QVERIFY(!Stubborn->isVisible());
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(driver.Shown.size(), steps + 1);
    }

    void questionNobodyAnsweredFails()
    {
        Alerts::Reset();
        QEXPECT_FAIL("", "an unanswered question fails the test", Continue);
        QVERIFY(!App()->MessageBoxQuestion(QStringLiteral("Remove everything?"), true));
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(records[0].Question && !records[0].Answer);

        // An answered one does not.
        Alerts::QueueAnswer(true);
        QVERIFY(App()->MessageBoxQuestion(QStringLiteral("Remove everything?"), true));
    }

    void functionsHaveAWatchdog()
    {
        // Qt Test's watchdog stops a hanging test function well before CTest's limit.
        const int limit = qEnvironmentVariableIntValue("QTEST_FUNCTION_TIMEOUT");
        QVERIFY(limit > 0);
        QVERIFY(limit <= 60000);
    }
};

BRASTONWICK_TEST_MAIN(TestTestSupport)
#include "test_test_support.moc"
