#include "TestMain.h"
#include "support/RunnerQueue.h"

#include "app/Brastonwick_Application.h"
#include "app/Configuration_Database.h"
#include "execution/Brastonwick_Shell.h"
#include "log/Log_Viewer.h"
#include "log/Result_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "support/MainWindowFixture.h"
#include "platform/Alerts.h"
#include "platform/Database.h"
#include "platform/ListBox.h"

#include <QFile>
#include <QPainter>

namespace {

const QString US = QString(QChar(31));
const QString RS = QString(QChar(30));

// One record of the table Log as the quit routine writes it.
struct SavedEntry {
    int Row;
    QString Built, Executed, Completed, Command, VM, Path, Host, Result;
};

void WriteLog(const QList<SavedEntry> &entries)
{
    QVERIFY(QDir().mkpath(Brastonwick_Application::DataFolderPath()));
    QFile::remove(Brastonwick_Application::DatabasePath());
    Database db;
    QVERIFY(db.Open(Brastonwick_Application::DatabasePath(), Database::Mode::CreateOrOpen,
                    Configuration_Database::Key()));
    QVERIFY(db.Execute("Create Table Log (Built Text, Executed Text, Completed Text, Command Text, "
                       "VM Text, Path Text, Host Text, Result Text, Row Integer)"));
    for (const SavedEntry &e : entries)
        QVERIFY(db.Execute("Insert Into Log (Built, Executed, Completed, Command, VM, Path, Host, "
                           "Result, Row) Values (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {e.Built, e.Executed, e.Completed, e.Command, e.VM, e.Path, e.Host,
                            e.Result, e.Row}));
}

const QString VmRunLine = QStringLiteral("vmrun start /vms/a.vmx");

} // namespace

// The main window's log list: its restore from the saved configuration, the log entry ids, the
// drawing of failed entries and stripes, its keys and clicks, and deleting entries.
class TestLogList : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    ListBox *List() const { return LogList(Window); }

    // A new run on what the database holds now.
    void Restart()
    {
        delete Result_Window::Existing();
        delete Window;
        Window = new Brastonwick_Window;
        Window->resize(Window->sizeHint());
        Alerts::TakeRecords();
    }

    // A row as a build leaves it.
    int AddEntry(const QString &caption, int id, const QString &result = QString())
    {
        const int row = List()->AddRow({"2024-03-01 09:00:00", "", "", caption, "", "", ""});
        List()->SetCellTag(row, 0, id);
        List()->SetCellTag(row, 3, VmRunLine);
        List()->SetRowTag(row, result);
        return row;
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (int row = 0; row < List()->ListCount(); ++row)
            captions << List()->Cell(row, 3);
        return captions;
    }

    CellTextStyle TextStyle(int row, int column)
    {
        CellTextStyle style{QColor(Qt::black), false};
        QImage image(10, 10, QImage::Format_ARGB32);
        QPainter painter(&image);
        const bool drawn = Window->Log_Listbox_CellTextPaint(&painter, row, column, QRect(0, 0, 10, 10), style);
        [&] { QVERIFY(!drawn); }();
        return style;
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        App()->Event_Open({QString(FAKE_TOOLS_DIR) + "/vmrun"});
        QVERIFY(!App()->vmRun_String.isEmpty());
        QVERIFY(App()->My_BrastonwickShell);
    }

    void cleanup()
    {
        App()->Shift_Boolean = false;
        QVERIFY(RunnerQueue::Drain(App()->My_BrastonwickShell));
        Alerts::TakeRecords();
    }

    void cleanupTestCase()
    {
        delete Result_Window::Existing();
        delete Window;
    }

    void opensWithItsHeadingsAndNothingSaved()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        Restart();
        QCOMPARE(List()->columnCount(), 7);
        const QStringList headings = {"Built", "Executed", "Completed", "Command",
                                      "Virtual Machine", "Path", "Remote Host"};
        for (int column = 0; column < 7; ++column)
            QCOMPARE(List()->Heading(column), headings.at(column));
        QCOMPARE(List()->ListCount(), 0);
        QCOMPARE(List()->SortedColumn(), 0);
        QCOMPARE(Window->LogViewer()->NextLogEntryId(), 0);
        QCOMPARE(App()->LogListIndex(0), -1);
    }

    void restoresEveryKindOfEntry()
    {
        const QString startText = "\"/opt/vm ware/vmrun\" start /vms/Web.vmx" + US +
                                  "\"/opt/vm ware/vmrun\" start /vms/Db.vmx";
        const QString stopText = "vmrun -T esx -h esx1 -u root -p \"pw\" stop \"[ds] Web/Web.vmx\"" + US +
                                 "vmrun stop /vms/Db.vmx";
        // Saved in another order than their rows: the restore goes by Row.
        WriteLog({
            {3, "2024-03-01 09:03:00", "", "", "Stop" + RS + stopText, "..." + US + "Web\nDb",
             "..." + US + "[ds] Web/Web.vmx\n/vms/Db.vmx", "..." + US + "esx1\n", ""},
            {0, "2024-03-01 09:00:00", "2024-03-01 09:00:10", "2024-03-01 09:00:12",
             "Start" + RS + startText, "..." + US + "Web\nDb", "..." + US + "/vms/Web.vmx\n/vms/Db.vmx",
             US, "2024-03-01 09:00:10\nstarted"},
            {4, "2024-03-01 09:04:00", "", "", "List", "", "", "esx1", ""},
            {1, "2024-03-01 09:01:00", "2024-03-01 09:01:05", "2024-03-01 09:01:06",
             "Pause" + RS + "vmrun pause /vms/Web.vmx", "Web" + US, "/vms/Web.vmx" + US, US,
             "2024-03-01 09:01:05\nvmrun pause /vms/Web.vmx\nErrorCode: 255"},
            {2, "2024-03-01 09:02:00", "2024-03-01 09:02:05", "2024-03-01 09:30:00",
             "Suspend" + RS + "vmrun suspend /vms/Web.vmx", "Web" + US, "/vms/Web.vmx" + US, US,
             "2024-03-01 09:02:05\nvmrun suspend /vms/Web.vmx\n\nError: Canceled while Quitting"},
        });
        Restart();

        QCOMPARE(List()->ListCount(), 5);
        QCOMPARE(Captions(), QStringList({"Start", "Pause", "Suspend", "Stop", "List"}));
        for (int row = 0; row < 5; ++row) {
            QCOMPARE(List()->CellTag(row, 0).toInt(), row);
            QCOMPARE(App()->LogListIndex(row), row);
            QCOMPARE(List()->CellHelpTag(row, 2), QString()); // the error note is not saved
        }
        QCOMPARE(Window->LogViewer()->NextLogEntryId(), 5);

        // Executed: times, command lines, per-line help tags.
        QCOMPARE(List()->Cell(0, 1), QString("2024-03-01 09:00:10"));
        QCOMPARE(List()->Cell(0, 2), QString("2024-03-01 09:00:12"));
        QCOMPARE(List()->CellTag(0, 3).toString(), startText);
        QCOMPARE(List()->Cell(0, 4), QString("..."));
        QCOMPARE(List()->CellHelpTag(0, 4), QString("Web\nDb"));
        QCOMPARE(List()->Cell(0, 5), QString("..."));
        QCOMPARE(List()->CellHelpTag(0, 5), QString("/vms/Web.vmx\n/vms/Db.vmx"));
        QCOMPARE(List()->Cell(0, 6), QString());
        QCOMPARE(List()->CellHelpTag(0, 6), QString());
        QCOMPARE(List()->RowTag(0).toString(), QString("2024-03-01 09:00:10\nstarted"));

        // Failed, and executing when the last run quit.
        QCOMPARE(List()->Cell(1, 4), QString("Web"));
        QCOMPARE(List()->CellHelpTag(1, 4), QString());
        QVERIFY(List()->RowTag(1).toString().endsWith("ErrorCode: 255"));
        QCOMPARE(List()->Cell(2, 2), QString("2024-03-01 09:30:00"));

        // Queued when the last run quit: saved as never executed; a remote and a local line.
        QCOMPARE(List()->Cell(3, 1), QString());
        QCOMPARE(List()->Cell(3, 2), QString());
        QCOMPARE(List()->RowTag(3).toString(), QString());
        QCOMPARE(List()->CellTag(3, 3).toString(), stopText);
        QCOMPARE(List()->Cell(3, 6), QString("..."));
        QCOMPARE(List()->CellHelpTag(3, 6), QString("esx1\n"));

        // Never executed, saved without separators.
        QCOMPARE(List()->Cell(4, 3), QString("List"));
        QCOMPARE(List()->CellTag(4, 3).toString(), QString());
        QCOMPARE(List()->Cell(4, 6), QString("esx1"));
        QCOMPARE(List()->CellHelpTag(4, 6), QString());

        // Failed entries show a bold dark red Completed cell, whatever made them fail.
        for (int row : {1, 2}) {
            const CellTextStyle style = TextStyle(row, 2);
            QCOMPARE(style.Color, QColor(192, 0, 0));
            QVERIFY(style.Bold);
            QCOMPARE(TextStyle(row, 1).Color, QColor(Qt::black));
        }
        for (int row : {0, 3, 4}) {
            QCOMPARE(TextStyle(row, 2).Color, QColor(Qt::black));
            QVERIFY(!TextStyle(row, 2).Bold);
        }

        // A new row goes last, also after the heading sort.
        List()->SortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(Captions(), QStringList({"List", "Pause", "Start", "Stop", "Suspend"}));
        QCOMPARE(App()->LogListIndex(3), 3);
        QCOMPARE(App()->LogListIndex(4), 0);
        AddEntry("Reset", Window->LogViewer()->NextLogEntryId());
        QCOMPARE(List()->Cell(5, 3), QString("Reset"));
        QCOMPARE(List()->CellTag(5, 0).toInt(), 5);
        QCOMPARE(App()->LogListIndex(7), -1);
    }

    void restoresNothingAfterAShiftStart()
    {
        WriteLog({{0, "2024-03-01 09:00:00", "", "", "List" + RS + "vmrun list", "", "", "", ""}});
        App()->Shift_Boolean = true;
        Restart();
        QCOMPARE(List()->ListCount(), 0);
        App()->Shift_Boolean = false;
        Restart();
        QCOMPARE(List()->ListCount(), 1);
    }

    void restoresNothingFromAnUnreadableFile()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        QFile file(Brastonwick_Application::DatabasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
        file.close();
        Restart();
        QCOMPARE(List()->ListCount(), 0);
    }

    void scrollsToTheLastRestoredRow()
    {
        QList<SavedEntry> entries;
        for (int row = 0; row < 40; ++row)
            entries.append({row, "2024-03-01 09:00:00", "", "", QString("Entry %1").arg(row), "", "", "", ""});
        WriteLog(entries);
        Restart();
        QCOMPARE(List()->ListCount(), 40);
        const int visible = (List()->height() - List()->HeaderHeight()) / List()->RowHeight();
        QVERIFY(visible > 0 && visible < 40);
        QCOMPARE(List()->ScrollPosition(), 39 - visible + 1);

        WriteLog({});
        Restart();
        QCOMPARE(List()->ScrollPosition(), 0);
    }

    void stripesOnOddRows()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        Restart();
        for (int row = 0; row < 4; ++row)
            AddEntry(QString("Entry %1").arg(row), row);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window));
        const QImage image = List()->viewport()->grab().toImage();
        for (int row = 0; row < 4; ++row) {
            const QRect area = List()->visualItemRect(List()->RowItem(row));
            // A point of the empty Remote Host cell.
            const QColor colour = image.pixelColor(area.right() - 3, area.center().y());
            if (row % 2 == 1)
                QCOMPARE(colour, QColor(239, 239, 239));
            else
                QVERIFY(colour != QColor(239, 239, 239));
        }
        Window->hide();
    }

    void deleting_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("selected");        // -1: none
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("queued");
        QTest::addColumn<QStringList>("texts");   // the alerts and questions shown
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<bool>("viewEnabled");

        const QString select = "Please select one or more Log entries.";
        const QString question = "Delete the selected Log entries?";
        QTest::newRow("nothing selected") << 3 << -1 << true << false << QStringList{select}
                                          << QStringList{"E0", "E1", "E2"} << true;
        QTest::newRow("answered No") << 3 << 1 << false << false << QStringList{question}
                                     << QStringList{"E0", "E1", "E2"} << true;
        QTest::newRow("one of several") << 3 << 1 << true << false << QStringList{question}
                                        << QStringList{"E0", "E2"} << true;
        QTest::newRow("the only row") << 1 << 0 << true << false << QStringList{question}
                                      << QStringList{} << false;
        QTest::newRow("refused while entries are queued") << 3 << 1 << true << true << QStringList{}
                                                          << QStringList{"E0", "E1", "E2"} << true;
    }
    void deleting()
    {
        QFETCH(int, rows);
        QFETCH(int, selected);
        QFETCH(bool, answer);
        QFETCH(bool, queued);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, left);
        QFETCH(bool, viewEnabled);

        QFile::remove(Brastonwick_Application::DatabasePath());
        Restart();
        for (int row = 0; row < rows; ++row)
            AddEntry(QString("E%1").arg(row), row);
        Window->SetToolButtonEnabled("View", true);
        List()->SetListIndex(selected);
        if (selected >= 0) {
            Window->View(true);
            QVERIFY(Result_Window::Existing()->isVisible());
        }
        if (queued)
            App()->My_BrastonwickShell->Enqueue(0, {"/bin/true", "/bin/true"});
        Alerts::TakeRecords();
        Alerts::QueueAnswer(answer);

        Window->Delete();

        QCOMPARE(Alerts::TakeTexts(), texts);
        for (const Alerts::Record &record : Alerts::TakeRecords())
            QVERIFY(!record.Caution);
        QCOMPARE(Captions(), left);
        QCOMPARE(Window->ToolButtonEnabled("View"), viewEnabled);
        const bool deleted = left.size() < rows;
        if (selected >= 0)
            QCOMPARE(Result_Window::Existing()->isVisible(), !deleted);
        while (Alerts::PendingAnswers() > 0)
            Alerts::Ask(QString(), false);
        Alerts::TakeRecords();
    }

    void lookupPrefersTheSelectedRowAndScansFromTheLast()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        Restart();
        QCOMPARE(Window->LogViewer()->LogListIndex(0), -1);
        AddEntry("A", 0);
        AddEntry("B", 2);
        AddEntry("C", 1);
        QCOMPARE(App()->LogListIndex(1), 2);
        QCOMPARE(App()->LogListIndex(2), 1);
        QCOMPARE(App()->LogListIndex(3), -1);
        QCOMPARE(Window->LogViewer()->NextLogEntryId(), 3);
        // The largest id deleted: the next entry gets it again.
        List()->RemoveRow(1);
        QCOMPARE(Window->LogViewer()->NextLogEntryId(), 2);
    }

    void returnAndDoubleClickShowTheSelectedEntry()
    {
        QFile::remove(Brastonwick_Application::DatabasePath());
        Restart();
        AddEntry("Start", 0);
        AddEntry("Stop", 1);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window));

        // Return with nothing selected is the list's own.
        QVERIFY(!List()->KeyDown("\r"));
        QVERIFY(!Result_Window::Existing() || !Result_Window::Existing()->isVisible());
        QVERIFY(Alerts::TakeTexts().isEmpty());

        // A double-click with nothing selected asks for a selection.
        emit List()->DoubleClick();
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please select a Log Entry."});
        QVERIFY(!Result_Window::Existing() || !Result_Window::Existing()->isVisible());

        List()->SetListIndex(1);
        QVERIFY(!Result_Window::Instance()->isVisible());
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_Return);
        QVERIFY(Result_Window::Existing()->isVisible());
        QCOMPARE(Result_Window::Existing()->windowTitle(), QString("Brastonwick - Stop"));
        QCOMPARE(List()->ListIndex(), 1);

        // While it is visible the window follows the selection.
        List()->SetListIndex(0);
        QCOMPARE(Result_Window::Existing()->windowTitle(), QString("Brastonwick - Start"));

        // Hidden, it stays hidden and is not refilled.
        Result_Window::Existing()->close();
        QVERIFY(!Result_Window::Existing()->isVisible());
        List()->SetListIndex(1);
        QVERIFY(!Result_Window::Existing()->isVisible());
        QCOMPARE(Result_Window::Existing()->windowTitle(), QString("Brastonwick - Start"));

        emit List()->DoubleClick();
        QVERIFY(Result_Window::Existing()->isVisible());
        QCOMPARE(Result_Window::Existing()->windowTitle(), QString("Brastonwick - Stop"));
        Result_Window::Existing()->hide();
        Window->hide();
    }
};

BRASTONWICK_TEST_MAIN(TestLogList)
#include "test_log_list.moc"
