#include "TestMain.h"
#include "support/RunnerQueue.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "log/Result_MenuBar.h"
#include "log/Result_Toolbar.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Database.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"
#include "platform/TextFeed.h"
#include "platform/VisibleText.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>

namespace {

const QString US = QString(QChar(31));
const QString VmRun = QStringLiteral("\"/opt/vm ware/vmrun\"");
const QString VDiskManager = QStringLiteral("\"/opt/vm ware/vmware-vdiskmanager\"");
const QStringList Captions = {"First", "Previous", "Next", "Last", "Copy", "Execute", "Cancel"};

void WriteWindowFrame(int left, int top, int width, int height)
{
    QVERIFY(QDir().mkpath(Brastonwick_Application::DataFolderPath()));
    QFile::remove(Brastonwick_Application::DatabasePath());
    Database db;
    QVERIFY(db.Open(Brastonwick_Application::DatabasePath(), Database::Mode::CreateOrOpen,
                    Configuration_Database::Key()));
    QVERIFY(db.Execute("Create Table Window (Name Text, Left Integer, Top Integer, Width Integer, "
                       "Height Integer)"));
    QVERIFY(db.Execute("Insert Into Window (Name, Left, Top, Width, Height) Values "
                       "('Brastonwick', 5, 5, 800, 600)"));
    QVERIFY(db.Execute("Insert Into Window (Name, Left, Top, Width, Height) Values ('Result', ?, ?, ?, ?)",
                       {left, top, width, height}));
}

} // namespace

// The result window: its form, toolbar and menus, splitter, frame, navigation, Copy, and what
// View shows in it.
class TestResultWindow : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    ListBox *List() const { return LogList(Window); }

    // A new result window, as at the first use in a run.
    Result_Window *Fresh()
    {
        delete Result_Window::Existing();
        return Result_Window::Instance();
    }

    int AddEntry(const QString &caption, int id, const QString &commandText,
                 const QString &result = QString())
    {
        const int row = List()->AddRow({"2024-03-01 09:00:00", "", "", caption, "", "", ""});
        List()->SetCellTag(row, 0, id);
        List()->SetCellTag(row, 3, commandText);
        List()->SetRowTag(row, result);
        return row;
    }

    QList<bool> States() const
    {
        QList<bool> states;
        for (const QString &caption : Captions)
            states << Result_Window::Instance()->ToolButtonEnabled(caption);
        return states;
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        QFile::remove(Brastonwick_Application::DatabasePath());
        App()->Event_Open({QString(FAKE_TOOLS_DIR) + "/vmrun"});
        QVERIFY(App()->My_BrastonwickShell);
        Window = new Brastonwick_Window;
        Alerts::TakeRecords();
    }

    void init()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        List()->DeleteAllRows();
        App()->vmRun_String = VmRun;
        Window->vDiskManager_String = VDiskManager;
        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
        Alerts::TakeRecords();
    }

    void cleanup()
    {
        if (Result_Window::Existing())
            Result_Window::Existing()->hide();
        App()->Shift_Boolean = false;
    }

    void cleanupTestCase()
    {
        delete Result_Window::Existing();
        delete Window;
    }

    void formToolbarAndMenus()
    {
        Result_Window *w = Fresh();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Brastonwick"));

        // The toolbar and its dictionary.
        const QHash<QString, int> positions = {{"First", 0}, {"Previous", 1}, {"Next", 2}, {"Last", 3},
                                               {"Copy", 5},  {"Execute", 6},  {"Cancel", 7}};
        QCOMPARE(w->ToolButton_Dictionary, positions);
        QCOMPARE(w->My_Toolbar->Count(), 8);
        QCOMPARE(w->My_Toolbar->ItemStyle(4), Result_Toolbar::FlexibleSpace);
        const QStringList helpTags = {"View the First Log Entry", "View the Previous Log Entry",
                                      "View the Next Log Entry", "View the Last Log Entry",
                                      "Copy the Command to the Clipboard", "Execute the Command",
                                      "Cancel Execution of the Command"};
        for (int i = 0; i < Captions.size(); ++i) {
            QAction *button = w->ToolButton(Captions.at(i));
            QVERIFY(button);
            QCOMPARE(button->iconText(), Captions.at(i));
            QCOMPARE(button->toolTip(), helpTags.at(i));
            QVERIFY(button->isEnabled());       // as created; View sets them before showing
        }

        // A menu item is its toolbar button.
        const Result_MenuBar *menus = w->My_MenuBar;
        QCOMPARE(w->menuBar(), menus);
        QCOMPARE(menus->LogMenu->title(), QString("&Log"));
        QCOMPARE(menus->CommandMenu->title(), QString("&Command"));
        QCOMPARE(menus->LogMenu->actions(),
                 QList<QAction *>({w->ToolButton("First"), w->ToolButton("Previous"),
                                   w->ToolButton("Next"), w->ToolButton("Last")}));
        QCOMPARE(menus->CommandMenu->actions(),
                 QList<QAction *>({w->ToolButton("Copy"), w->ToolButton("Execute"), w->ToolButton("Cancel")}));
        QCOMPARE(menus->LogFirst->text(), QString("&First"));
        QCOMPARE(menus->LogPrevious->text(), QString("&Previous"));
        QCOMPARE(menus->LogNext->text(), QString("&Next"));
        QCOMPARE(menus->LogLast->text(), QString("&Last"));
        QCOMPARE(menus->CommandCopy->text(), QString("&Copy"));
        QCOMPARE(menus->CommandExecute->text(), QString("&Execute"));
        QCOMPARE(menus->CommandCancel->text(), QString("C&ancel"));
        QCOMPARE(menus->CommandCopy->shortcut(), QKeySequence("Ctrl+Shift+C"));
        QCOMPARE(menus->CommandExecute->shortcut(), QKeySequence("Ctrl+Shift+E"));
        QCOMPARE(menus->CommandCancel->shortcut(), QKeySequence("Ctrl+Shift+A"));
        QVERIFY(menus->LogFirst->shortcut().isEmpty());

        QCOMPARE(menus->EditMenu->title(), QString("&Edit"));
        QStringList edit;
        for (QAction *item : menus->EditMenu->actions())
            edit << (item->isSeparator() ? "-" : item->text() + " " + item->shortcut().toString());
        QCOMPARE(edit, QStringList({"&Undo Ctrl+Z", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C", "&Paste Ctrl+V",
                                    "&Delete ", "-", "Select &All Ctrl+A"}));

        // The designed controls.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Content->size(), QSize(600, 400));
        QCOMPARE(w->Command_TextArea->geometry(), QRect(0, 0, 600, 132));
        QCOMPARE(w->Y_Rectangle->geometry(), QRect(0, 132, 600, 4));
        QCOMPARE(w->Result_TextArea->geometry(), QRect(0, 136, 600, 264));
        QVERIFY(w->Command_TextArea->isReadOnly());
        QVERIFY(w->Result_TextArea->isReadOnly());
        QCOMPARE(w->Y_Rectangle->cursor().shape(), Qt::SplitVCursor);
    }

    void navigationAfterAHeadingSort_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::newRow("result window shown") << true;
        QTest::newRow("result window hidden") << false;
    }

    void navigationAfterAHeadingSort()
    {
        // A heading sort moves the selected entry without changing the selection; a visible
        // result window refreshes its navigation buttons for the entry's new place.
        QFETCH(bool, visible);
        for (int row = 0; row < 3; ++row)
            AddEntry(QString("Entry %1").arg(row), row, "vmrun list");
        List()->SetListIndex(0);
        Window->View(true);
        Result_Window *w = Result_Window::Existing();
        QVERIFY(w->isVisible());
        QCOMPARE(States().mid(0, 4), (QList<bool>{false, false, true, true}));
        if (!visible)
            w->hide();

        List()->PressHeading(3);                 // Command, ascending: the same order
        List()->PressHeading(3);                 // descending: the selected entry goes last
        QCOMPARE(List()->Cell(List()->ListIndex(), 3), QString("Entry 0"));
        QCOMPARE(List()->ListIndex(), 2);
        QCOMPARE(w->isVisible(), visible);
        if (visible) {
            QCOMPARE(States().mid(0, 4), (QList<bool>{true, true, false, false}));
            w->LogPrevious();
            QCOMPARE(List()->Cell(List()->ListIndex(), 3), QString("Entry 1"));
        } else {
            QCOMPARE(States().mid(0, 4), (QList<bool>{false, false, true, true}));   // untouched while hidden
            Window->View(true);
            QCOMPARE(States().mid(0, 4), (QList<bool>{true, true, false, false}));
        }
    }

    void navigation_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("end");
        QTest::addColumn<QList<bool>>("navigation");  // First, Previous, Next, Last afterwards

        const QList<bool> atFirst = {false, false, true, true};
        const QList<bool> middle = {true, true, true, true};
        const QList<bool> atLast = {true, true, false, false};
        QTest::newRow("First") << 3 << 2 << "First" << 0 << atFirst;
        QTest::newRow("Previous") << 3 << 2 << "Previous" << 1 << middle;
        QTest::newRow("Next") << 3 << 0 << "Next" << 1 << middle;
        QTest::newRow("Last") << 3 << 0 << "Last" << 2 << atLast;
        QTest::newRow("Previous onto the first") << 3 << 1 << "Previous" << 0 << atFirst;
        QTest::newRow("Next onto the last") << 3 << 1 << "Next" << 2 << atLast;
        QTest::newRow("one row") << 1 << 0 << "Last" << 0 << QList<bool>{false, false, false, false};
    }
    void navigation()
    {
        QFETCH(int, rows);
        QFETCH(int, start);
        QFETCH(QString, button);
        QFETCH(int, end);
        QFETCH(QList<bool>, navigation);

        for (int row = 0; row < rows; ++row)
            AddEntry(QString("Entry %1").arg(row), row, "vmrun list");
        List()->SetListIndex(start);
        Window->View(true);
        Result_Window *w = Result_Window::Existing();
        QVERIFY(w->isVisible());

        w->ToolButton(button)->trigger();
        QCOMPARE(List()->ListIndex(), end);
        QCOMPARE(w->windowTitle(), QString("Brastonwick - Entry %1").arg(end));
        QCOMPARE(States().mid(0, 4), navigation);
        QVERIFY(w->ToolButtonEnabled("Copy"));

        // Never past either end, whatever calls the move.
        w->LogFirst();
        w->LogPrevious();
        QCOMPARE(List()->ListIndex(), 0);
        w->LogLast();
        w->LogNext();
        QCOMPARE(List()->ListIndex(), rows - 1);
    }

    void copyMasksPasswordsAndSplitsTheLines_data()
    {
        QTest::addColumn<QString>("commandText");
        QTest::addColumn<QString>("copied");
        QTest::newRow("one line") << VmRun + " list" << VmRun + " list";
        QTest::newRow("three lines with passwords")
            << VmRun + " -T esx -h esx1 -u root -p \"s3 cret\" stop \"[ds] Web/Web.vmx\"" + US +
                   VmRun + " -vp \"enc\" -gu admin -gp \"guest\" runProgramInGuest /vms/Db.vmx /bin/true" + US +
                   VmRun + " stop /vms/App.vmx"
            << VmRun + " -T esx -h esx1 -u root -p ******** stop \"[ds] Web/Web.vmx\"\n" +
                   VmRun + " -vp ******** -gu admin -gp ******** runProgramInGuest /vms/Db.vmx /bin/true\n" +
                   VmRun + " stop /vms/App.vmx";
        QTest::newRow("disk tool line kept") << VDiskManager + " -q -p /mnt/vdisk"
                                             << VDiskManager + " -q -p /mnt/vdisk";
    }
    void copyMasksPasswordsAndSplitsTheLines()
    {
        QFETCH(QString, commandText);
        QFETCH(QString, copied);

        AddEntry("Stop", 0, commandText, "the result");
        List()->SetListIndex(0);
        Window->View(true);
        Result_Window *w = Result_Window::Existing();
        QGuiApplication::clipboard()->setText("before");

        w->ToolButton("Copy")->trigger();

        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QCOMPARE(w->Command_TextArea->toPlainText(), copied);     // shown the same way
        QCOMPARE(w->Result_TextArea->toPlainText(), QString("the result"));
        QCOMPARE(List()->CellTag(0, 3).toString(), commandText);  // the stored text keeps them
    }

    void executeAndCancelStates_data()
    {
        QTest::addColumn<QString>("commandText");
        QTest::addColumn<QString>("vmRun");
        QTest::addColumn<QString>("vDiskManager");
        QTest::addColumn<QList<int>>("queue");
        QTest::addColumn<bool>("execute");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("cancelling");   // a cancel of the executing entry is under way

        const QString start = VmRun + " start /vms/a.vmx";
        const QString shrink = VDiskManager + " -k \"/vms/a.vmdk\"";
        QTest::newRow("executable") << start << VmRun << VDiskManager << QList<int>{} << true << false << false;
        QTest::newRow("second line names the tool") << "vmrun start a" + US + start << VmRun << ""
                                                    << QList<int>{} << true << false << false;
        QTest::newRow("bare tool name") << "vmrun start /vms/a.vmx" << VmRun << VDiskManager
                                        << QList<int>{} << false << false << false;
        QTest::newRow("another run's tool") << "\"/old/vmrun\" start /vms/a.vmx" << VmRun << VDiskManager
                                            << QList<int>{} << false << false << false;
        QTest::newRow("vmrun not found") << start << "" << "" << QList<int>{} << false << false << false;
        QTest::newRow("disk tool found") << shrink << VmRun << VDiskManager << QList<int>{} << true << false << false;
        QTest::newRow("disk tool not found") << shrink << VmRun << "" << QList<int>{} << false << false << false;
        QTest::newRow("queued behind another") << start << VmRun << VDiskManager << QList<int>{7, 3, 3}
                                               << false << false << false;
        QTest::newRow("executing") << start << VmRun << VDiskManager << QList<int>{3, 3, 7} << false << true << false;
        QTest::newRow("executing, cancel under way") << start << VmRun << VDiskManager << QList<int>{3, 3, 7}
                                                   << false << false << true;
        QTest::newRow("others queued") << start << VmRun << VDiskManager << QList<int>{7, 8} << true << false << false;
    }
    void executeAndCancelStates()
    {
        QFETCH(QString, commandText);
        QFETCH(QString, vmRun);
        QFETCH(QString, vDiskManager);
        QFETCH(QList<int>, queue);
        QFETCH(bool, execute);
        QFETCH(bool, cancel);
        QFETCH(bool, cancelling);

        App()->vmRun_String = vmRun;
        Window->vDiskManager_String = vDiskManager;
        AddEntry("Start", 3, commandText);
        // The queue as given, one entry for each run of equal ids, with lines that never end by
        // themselves; the head runs only where its cancel is to be under way.
        Brastonwick_Shell *runner = App()->My_BrastonwickShell;
        for (qsizetype i = 0; i < queue.size();) {
            qsizetype end = i;
            while (end < queue.size() && queue.at(end) == queue.at(i))
                ++end;
            runner->Enqueue(queue.at(i), QStringList(end - i, QStringLiteral("/bin/sh -c 'exec sleep 100'")));
            i = end;
        }
        if (cancelling) {
            runner->Run();
            runner->Cancel();
            QVERIFY(runner->CancelPending());
        }
        List()->SetListIndex(0);
        Window->View(true);

        const Result_Window *w = Result_Window::Existing();
        QCOMPARE(w->ToolButtonEnabled("Execute"), execute);
        QCOMPARE(w->ToolButtonEnabled("Cancel"), cancel);
        QCOMPARE(w->My_MenuBar->CommandExecute->isEnabled(), execute);
        QCOMPARE(w->My_MenuBar->CommandCancel->isEnabled(), cancel);
        QVERIFY(w->ToolButtonEnabled("Copy"));
        QVERIFY(RunnerQueue::Drain(runner));
    }

    // The result text goes in through the visible-text rule, in slices when it is long, each
    // character whole; a new text drops what was still on its way.
    void theResultFeedGoesInSlices()
    {
        QPlainTextEdit area;
        area.resize(300, 100);
        TextFeed feed(&area);
        feed.SetSliceCharacters(4);

        feed.SetText("ab\r\ncdefgh");
        QCOMPARE(area.toPlainText(), QString("ab\n"));
        QVERIFY(feed.Pending());
        QTRY_VERIFY_WITH_TIMEOUT(!feed.Pending(), 5000);
        QCOMPARE(area.toPlainText(), QString("ab\ncdefgh"));

        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QStringList pieces{"xyz" + face + "1", "\x01\t2", "\u202Eend"};
        for (const QString &piece : pieces)
            feed.Append(piece);
        QTRY_VERIFY_WITH_TIMEOUT(!feed.Pending(), 5000);
        QCOMPARE(area.toPlainText(), VisibleText::Area("ab\r\ncdefgh" + pieces.join(QString())));

        feed.SetText(QString(50, 'a'));
        feed.Append("more");
        feed.SetText("new");
        QTest::qWait(50);
        QCOMPARE(area.toPlainText(), QString("new"));
        QVERIFY(!feed.Pending());
    }

    void withoutARowEverythingIsDisabled()
    {
        AddEntry("Start", 0, VmRun + " start /vms/a.vmx", "started");
        AddEntry("Stop", 1, VmRun + " stop /vms/a.vmx", "stopped");
        List()->SetListIndex(1);
        Window->View(true);
        Result_Window *w = Result_Window::Existing();
        QCOMPARE(w->windowTitle(), QString("Brastonwick - Stop"));

        // View with show and no selection asks for one and leaves the window as it is.
        List()->blockSignals(true);
        List()->SetListIndex(-1);
        List()->blockSignals(false);
        Window->View(true);
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please select a Log Entry."});
        QCOMPARE(w->windowTitle(), QString("Brastonwick - Stop"));
        QCOMPARE(w->Result_TextArea->toPlainText(), QString("stopped"));
        QCOMPARE(States(), QList<bool>({true, true, false, false, true, true, false}));

        // A deselection while visible empties it.
        List()->SetListIndex(1);
        List()->SetListIndex(-1);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), QString("Brastonwick"));
        QCOMPARE(States(), QList<bool>(7, false));
        for (QAction *item : w->My_MenuBar->LogMenu->actions() + w->My_MenuBar->CommandMenu->actions())
            QVERIFY(!item->isEnabled());
        QVERIFY(w->Command_TextArea->toPlainText().isEmpty());
        QVERIFY(w->Result_TextArea->toPlainText().isEmpty());
    }

    void viewOnTheVisibleWindowOnlyRaisesIt()
    {
        AddEntry("Start", 0, VmRun + " start /vms/a.vmx", "first result");
        List()->SetListIndex(0);
        Window->View(true);
        Result_Window *w = Result_Window::Existing();
        List()->SetRowTag(0, "second result");
        Window->View(true);
        QCOMPARE(w->Result_TextArea->toPlainText(), QString("first result"));
        Window->View(false);
        QCOMPARE(w->Result_TextArea->toPlainText(), QString("second result"));
    }

    void splitter_data()
    {
        QTest::addColumn<int>("move");            // pointer movement, negative upwards
        QTest::addColumn<int>("top");             // the splitter's top afterwards
        QTest::newRow("no vertical movement") << 0 << 132;
        QTest::newRow("up") << -32 << 100;
        QTest::newRow("up to one point below the top") << -131 << 1;
        QTest::newRow("up to the top refused") << -132 << 132;
        QTest::newRow("down") << 68 << 200;
        QTest::newRow("down leaving one point") << 263 << 395;
        QTest::newRow("down to the bottom refused") << 264 << 132;
    }
    void splitter()
    {
        QFETCH(int, move);
        QFETCH(int, top);
        Result_Window *w = Fresh();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Content->height(), 400);
        QVERIFY(w->Y_Rectangle_MouseDown(10, 2));
        w->Y_Rectangle_MouseDrag(30, 2 + move);
        QCOMPARE(w->Y_Rectangle->geometry(), QRect(0, top, 600, 4));
        QCOMPARE(w->Command_TextArea->geometry(), QRect(0, 0, 600, top));
        QCOMPARE(w->Result_TextArea->geometry(), QRect(0, top + 4, 600, 400 - top - 4));
        QCOMPARE(w->Drag_Integer, 2);
    }

    void resizingMovesOnlyTheResultArea()
    {
        AddEntry("Start", 0, "vmrun list");
        List()->SetListIndex(0);
        Result_Window *w = Fresh();
        Window->View(true);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(w->Y_Rectangle_MouseDown(0, 0));
        w->Y_Rectangle_MouseDrag(0, 20);
        const QRect before = w->geometry();
        w->resize(before.width() + 50, before.height() + 60);
        QTRY_COMPARE(w->Content->height(), 460);
        QCOMPARE(w->Y_Rectangle->geometry(), QRect(0, 152, 650, 4));
        QCOMPARE(w->Command_TextArea->geometry(), QRect(0, 0, 650, 152));
        QCOMPARE(w->Result_TextArea->geometry(), QRect(0, 156, 650, 304));

        // The close box hides the window; shown again it keeps its frame and splitter.
        const QRect frame = w->geometry();
        QVERIFY(!w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(Result_Window::Existing(), w);
        Window->View(true);
        QVERIFY(w->isVisible());
        QCOMPARE(w->geometry(), frame);
        QCOMPARE(w->Y_Rectangle->y(), 152);
    }

    void frameRestoredAfterARestart_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("restored");
        QTest::addColumn<bool>("fullScreen");
        const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect inside(a.x() + 20, a.y() + 30, 700, 540);
        QTest::newRow("inside the screen") << inside << false << true << false;
        QTest::newRow("full screen") << QRect(-1, -1, -1, -1) << false << false << true;
        QTest::newRow("on the left edge") << QRect(a.x(), a.y() + 30, 700, 540) << false << false << false;
        QTest::newRow("only some -1") << QRect(-1, -1, 700, 540) << false << false << false;
        QTest::newRow("reaching the bottom") << QRect(a.x() + 20, a.y() + 30, 700, a.height() - 30)
                                             << false << false << false;
        QTest::newRow("after a Shift start") << inside << true << false << false;
    }
    void frameRestoredAfterARestart()
    {
        QFETCH(QRect, saved);
        QFETCH(bool, shift);
        QFETCH(bool, restored);
        QFETCH(bool, fullScreen);

        const QRect opening = Fresh()->geometry();       // nothing saved
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(screen.width() > 720 && screen.height() > 580, "the test screen is too small");
        QVERIFY(opening != saved);

        WriteWindowFrame(saved.x(), saved.y(), saved.width(), saved.height());
        App()->Shift_Boolean = shift;
        Result_Window *w = Fresh();
        QVERIFY(!w->isVisible());
        QCOMPARE(w->isFullScreen(), fullScreen);
        if (!fullScreen)
            QCOMPARE(w->geometry(), restored ? saved : opening);

        // Shown, the controls fill the frame that was set while the window was hidden.
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->Result_TextArea->width(), w->Content->width());
        QCOMPARE(w->Result_TextArea->geometry().bottom(), w->Content->rect().bottom());
        QCOMPARE(w->Y_Rectangle->y(), 132);
    }

    void openingPlacesItOverTheMainWindow()
    {
        Window->setGeometry(60, 90, 900, 700);
        Result_Window *w = Fresh();
        const QRect p = Window->geometry();
        QCOMPARE(w->y(), p.y() + (p.height() - w->height()) / 2);
        if (w->width() < 2 * w->height())     // the width rule did not move it sideways
            QCOMPARE(w->x(), p.x() + (p.width() - w->width()) / 2);
    }

    // Last: it quits the application.
    void closesWhenTheApplicationQuits()
    {
        Result_Window *w = Fresh();
        QVERIFY(w->Event_CancelClose(false));
        QVERIFY(!w->Event_CancelClose(true));

        // The quitting flag alone, as while the quit routine still asks, does not close it.
        w->show();
        App()->Quiting_Boolean = true;
        const bool closedByTheFlag = w->close();
        App()->Quiting_Boolean = false;
        QVERIFY(!closedByTheFlag);
        QVERIFY(!w->isVisible());
        QCOMPARE(Result_Window::Existing(), w);

        // The quit's own close requests close it.
        w->show();
        App()->RequestQuit();
        QVERIFY(App()->QuitRequested());
        QVERIFY(!w->isVisible());
        QVERIFY(w->close());
    }
};

BRASTONWICK_TEST_MAIN(TestResultWindow)
#include "test_result_window.moc"
