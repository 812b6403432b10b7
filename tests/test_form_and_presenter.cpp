#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetDriver.h"

#include "app/Brastonwick_Application.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"
#include "platform/RectangleControl.h"
#include "platform/Sheet.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A sheet with one text field that must not be empty, and a browse button.
class NameSheet : public Sheet
{
public:
    explicit NameSheet(QWidget *parent) : Sheet(parent)
    {
        Field = new QLineEdit(this);
        AddPushButton(QString());
        AddPushButton(QStringLiteral("Cancel"));
        AddPushButton(QStringLiteral("Browse..."));
    }

    QLineEdit *Field;
    int Browsed = 0;

protected:
    void PushButton_Action(int index) override
    {
        switch (index) {
        case 0:
            Field->setText(Field->text().trimmed());
            if (Field->text().isEmpty()) {
                App()->MessageBox(QStringLiteral("Please provide a Name."), false);
                return;
            }
            App()->Parameters_String = Field->text();
            App()->Action_Integer = 0;
            hide();
            break;
        case 1:
            App()->Action_Integer = 1;
            hide();
            break;
        default:
            ++Browsed;
        }
    }
};

} // namespace

// The main window's form (designed controls, locks, tab order) and the dialog presenter.
class TestFormAndPresenter : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    NameSheet *Dialog = nullptr;

    // Runs f inside the presenter's wait, once the sheet shows; a sheet f leaves up is cancelled
    // and fails the test. The driver lives until the next call (or the test's end).
    std::unique_ptr<SheetDriver> Driver;
    void WhenShown(std::function<void()> f)
    {
        Driver = std::make_unique<SheetDriver>(QList<SheetDriver::Step>{SheetDriver::Expect(Dialog, f)});
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
        Dialog = new NameSheet(Window);
    }

    void cleanup() { Driver.reset(); }

    void designedControls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("VM_Listbox") << "VM_Listbox" << QRect(269, 0, 531, 397);
        QTest::newRow("Log_Listbox") << "Log_Listbox" << QRect(0, 401, 800, 199);
        QTest::newRow("Y_Rectangle") << "Y_Rectangle" << QRect(0, 397, 800, 4);
        QTest::newRow("Command_Listbox") << "Command_Listbox" << QRect(0, 0, 265, 295);
        QTest::newRow("X_Rectangle") << "X_Rectangle" << QRect(265, 0, 4, 397);
        QTest::newRow("Command_TextArea") << "Command_TextArea" << QRect(0, 299, 265, 98);
        QTest::newRow("CommandY_Rectangle") << "CommandY_Rectangle" << QRect(0, 295, 265, 4);
    }

    void designedControls()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QWidget *control = ContentArea(Window)->findChild<QWidget *>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), geometry);
        QVERIFY(control->isEnabled());
        QCOMPARE(control->toolTip(), QString());
    }

    void designedSizeIsFixed()
    {
        QCOMPARE(ContentArea(Window)->size(), QSize(800, 600));
        QCOMPARE(ContentArea(Window)->minimumSize(), QSize(800, 600));
        QCOMPARE(ContentArea(Window)->maximumSize(), QSize(800, 600));
        QCOMPARE(Window->windowTitle(), QStringLiteral("Brastonwick"));
        QVERIFY(CatalogueText(Window)->isReadOnly());
        QVERIFY(CatalogueText(Window)->toPlainText().isEmpty());
        QCOMPARE(MachineList(Window)->columnCount(), 4);
        QCOMPARE(LogList(Window)->columnCount(), 7);
        QCOMPARE(MachineList(Window)->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(LogList(Window)->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void tabOrder()
    {
        // The next control that Tab reaches, as Qt walks the focus chain.
        const auto next = [](QWidget *w) {
            for (QWidget *n = w->nextInFocusChain(); n != w; n = n->nextInFocusChain())
                if ((n->focusPolicy() & Qt::TabFocus) && n->isVisibleTo(n->window()) && n->isEnabled())
                    return n;
            return w;
        };
        QCOMPARE(next(CatalogueList(Window)), static_cast<QWidget *>(CatalogueText(Window)));
        QCOMPARE(next(CatalogueText(Window)), static_cast<QWidget *>(MachineList(Window)));
        QCOMPARE(next(MachineList(Window)), static_cast<QWidget *>(LogList(Window)));
    }

    void controlsFollowTheEdges()
    {
        // Taller by 100 and wider by 60: the locks decide who stretches and who moves.
        QWidget *content = ContentArea(Window);
        const QSize designed = content->size();
        content->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        content->resize(designed + QSize(60, 100));
        QCOMPARE(CatalogueList(Window)->geometry(), QRect(0, 0, 265, 395));
        QCOMPARE(SplitterBar(Window, "X_Rectangle")->geometry(), QRect(265, 0, 4, 497));
        QCOMPARE(MachineList(Window)->geometry(), QRect(269, 0, 591, 497));
        QCOMPARE(SplitterBar(Window, "CommandY_Rectangle")->geometry(), QRect(0, 395, 265, 4));
        QCOMPARE(CatalogueText(Window)->geometry(), QRect(0, 399, 265, 98));
        QCOMPARE(SplitterBar(Window, "Y_Rectangle")->geometry(), QRect(0, 497, 860, 4));
        QCOMPARE(LogList(Window)->geometry(), QRect(0, 501, 860, 199));
        content->resize(designed);
        content->setMaximumSize(designed);
        QCOMPARE(MachineList(Window)->geometry(), QRect(269, 0, 531, 397));
        QCOMPARE(LogList(Window)->geometry(), QRect(0, 401, 800, 199));
    }

    void toolbarDictionary()
    {
        const QHash<QString, int> expected{{"Add", 0}, {"Edit", 1}, {"Build", 3}, {"View", 4}, {"Help", 6}};
        QCOMPARE(Window->ToolButton_Dictionary(), expected);
        QVERIFY(!Window->ToolButtonEnabled(QStringLiteral("View")));
        QVERIFY(Window->ToolButtonEnabled(QStringLiteral("Build")));
        Window->SetToolButtonEnabled(QStringLiteral("edit"), false);     // captions ignore case
        QVERIFY(!MainToolbar(Window)->Edit_ToolButton->isEnabled());
        Window->SetToolButtonEnabled(QStringLiteral("Edit"), true);
        QVERIFY(Window->DropDownItem(Window->Add_MenuItem(), QStringLiteral("Remote Hosts")));
    }

    void caption_data()
    {
        QTest::addColumn<int>("select");        // catalogue row to select, -1 for none
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("nothing selected") << -1 << "Power" << "Power";
        QTest::newRow("a group selected, a machine asked for") << 0 << "Ubuntu 64-bit" << "Ubuntu 64-bit";
        QTest::newRow("the selected row asked for") << 0 << "Power" << "Build";
        QTest::newRow("same text, other case") << 0 << "power" << "Build";
        QTest::newRow("empty") << -1 << "" << "";
        // A name's "&" shows as itself: doubled for the button, never a shortcut mark.
        QTest::newRow("a name with an ampersand") << -1 << "R&D & QA" << "R&&D && QA";
    }

    void caption()
    {
        QFETCH(int, select);
        QFETCH(QString, command);
        QFETCH(QString, caption);
        CatalogueList(Window)->SetListIndex(select);
        App()->Command_String = command;
        QString shownCaption;
        QKeySequence shortcut;
        bool focused = false;
        Dialog->Field->setText(QStringLiteral("x"));
        WhenShown([&] {
            shownCaption = Dialog->My_PushButton[0]->text();
            shortcut = Dialog->My_PushButton[0]->shortcut();
            focused = Dialog->focusWidget() == Dialog->My_PushButton[0];
            Dialog->My_PushButton[1]->click();
        });
        Window->ShowWindow(Dialog);
        QCOMPARE(shownCaption, caption);
        QVERIFY(shortcut.isEmpty());
        QVERIFY(focused);
        QCOMPARE(App()->Action_Integer, 1);
        QVERIFY(Dialog->isHidden());
        CatalogueList(Window)->SetListIndex(-1);
    }

    void confirmAndValidation()
    {
        App()->Command_String = QStringLiteral("Name");
        App()->Parameters_String = QStringLiteral("before");
        Alerts::TakeRecords();
        bool stayedUp = false;
        WhenShown([&] {
            Dialog->Field->setText(QStringLiteral("   "));
            Dialog->My_PushButton[0]->click();          // refused: the sheet stays up
            stayedUp = Dialog->isVisible() && Dialog->Field->text().isEmpty();
            Dialog->Field->setText(QStringLiteral("  web01  "));
            QTest::keyClick(Dialog, Qt::Key_Return);    // Return is the default button
        });
        Window->ShowWindow(Dialog);
        QVERIFY(stayedUp);
        QCOMPARE(Alerts::TakeTexts(), QStringList{QStringLiteral("Please provide a Name.")});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, QStringLiteral("web01"));

        // The next showing finds the last entry.
        QString kept;
        WhenShown([&] {
            kept = Dialog->Field->text();
            Dialog->My_PushButton[1]->click();
        });
        Window->ShowWindow(Dialog);
        QCOMPARE(kept, QStringLiteral("web01"));
        QCOMPARE(App()->Parameters_String, QStringLiteral("web01"));   // Cancel leaves it
    }

    void everyOtherWayOutIsCancel_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("window close") << 1;
        QTest::newRow("hidden by someone else") << 2;
    }

    void everyOtherWayOutIsCancel()
    {
        QFETCH(int, way);
        App()->Action_Integer = 0;          // a stale answer from an earlier sheet
        App()->Parameters_String = QStringLiteral("kept");
        WhenShown([&] {
            if (way == 0)
                QTest::keyClick(Dialog, Qt::Key_Escape);
            else if (way == 1)
                Dialog->close();
            else
                Dialog->hide();
        });
        Window->ShowWindow(Dialog);
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(App()->Parameters_String, QStringLiteral("kept"));
        QVERIFY(Dialog->isHidden());
    }

    void onlyButtonZeroIsDefault()
    {
        QVERIFY(Dialog->My_PushButton[0]->isDefault());
        for (QPushButton *b : Dialog->My_PushButton) {
            QVERIFY(!b->autoDefault());
            if (b != Dialog->My_PushButton[0])
                QVERIFY(!b->isDefault());
        }
        // Return with the browse button focused still confirms and does not browse.
        App()->Command_String = QStringLiteral("Name");
        const int browsedBefore = Dialog->Browsed;
        WhenShown([&] {
            Dialog->Field->setText(QStringLiteral("db02"));
            Dialog->My_PushButton[2]->setFocus();
            QTest::keyClick(Dialog->My_PushButton[2], Qt::Key_Return);
        });
        Window->ShowWindow(Dialog);
        QCOMPARE(Dialog->Browsed, browsedBefore);
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, QStringLiteral("db02"));
        QCOMPARE(Dialog->windowModality(), Qt::WindowModal);
        QCOMPARE(Dialog->parentWidget(), static_cast<QWidget *>(Window));
    }

    void logListIndex()
    {
        ListBox *log = LogList(Window);
        log->DeleteAllRows();
        QCOMPARE(App()->LogListIndex(0), -1);       // an empty log holds no id
        for (int id : {4, 9, 4}) {
            const int row = log->AddRow({QStringLiteral("2026-12-29 10:00:00")});
            log->SetCellTag(row, 0, id);
        }
        QCOMPARE(App()->LogListIndex(9), 1);
        QCOMPARE(App()->LogListIndex(4), 2);        // from the last row up
        log->SetListIndex(0);
        QCOMPARE(App()->LogListIndex(4), 0);        // the selected row first
        QCOMPARE(App()->LogListIndex(9), 1);
        QCOMPARE(App()->LogListIndex(5), -1);       // no row holds it: never row 0 by default
        log->DeleteAllRows();
    }

    void aSheetMadeWithoutParentIsShownOverTheWindow()
    {
        NameSheet orphan(nullptr);
        QTimer::singleShot(0, &orphan, [&] {
            QTRY_VERIFY(orphan.isVisible());
            orphan.My_PushButton[1]->click();
        });
        App()->Command_String = QStringLiteral("Name");
        Window->ShowWindow(&orphan);
        QCOMPARE(orphan.parentWidget(), static_cast<QWidget *>(Window));
        QCOMPARE(orphan.windowType(), Qt::Dialog);      // a dialog of the window, not a drawer
        QCOMPARE(orphan.windowModality(), Qt::WindowModal);
        QCOMPARE(App()->Action_Integer, 1);
        orphan.setParent(nullptr);
    }

    void timersRunWhileASheetWaits()
    {
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start(5);
        WhenShown([&] {
            QTRY_VERIFY(ticks >= 3);
            Dialog->My_PushButton[1]->click();
        });
        Window->ShowWindow(Dialog);
        QVERIFY(ticks >= 3);
    }
};

BRASTONWICK_TEST_MAIN(TestFormAndPresenter)
#include "test_form_and_presenter.moc"
