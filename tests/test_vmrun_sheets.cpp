#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetFrame.h"
#include "support/SheetKeys.h"
#include "support/SheetShowing.h"
#include "vmrun_sheet_cases.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/Files_Window.h"
#include "dialogs/GUINoGUI_Window.h"
#include "dialogs/GuestFile_Window.h"
#include "dialogs/GuestPath_Window.h"
#include "dialogs/HardSoft_Window.h"
#include "dialogs/Process_Window.h"
#include "dialogs/Program_Window.h"
#include "dialogs/Script_Window.h"
#include "dialogs/ShowTree_Window.h"
#include "dialogs/Snapshot_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"
#include "platform/VisibleText.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

// One designed control: what it shows and where it stands as the sheet is made.
struct Designed {
    QWidget *Control = nullptr;
    QString Caption;            // a button's, label's or box's caption; a field's text
    QRect Geometry;
    bool Enabled = true;
    int Checked = -1;           // boxes and radio buttons: 1 or 0
    int Limit = -1;             // text fields: the typing limit
};

} // namespace

Q_DECLARE_METATYPE(QList<Designed>)
Q_DECLARE_METATYPE(QList<QWidget *>)

// The vmrun parameter sheets, shown through the main window's presenter as the command builder
// shows them: the forms as made, every case of their answers typed into the real controls and
// left by the default button, Return, Cancel, Escape or the close box, the copy sheet in both
// directions with its browse button, and what the sheets keep from one showing to the next.
class TestVmrunSheets : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;
    SheetCases::Fixture Files;

    static Parameter_Sheet *SheetNamed(const QString &name)
    {
        if (name == QLatin1String("GUINoGUI_Window"))
            return GUINoGUI_Window::Instance();
        if (name == QLatin1String("HardSoft_Window"))
            return HardSoft_Window::Instance();
        if (name == QLatin1String("ShowTree_Window"))
            return ShowTree_Window::Instance();
        if (name == QLatin1String("Snapshot_Window"))
            return Snapshot_Window::Instance();
        if (name == QLatin1String("Program_Window"))
            return Program_Window::Instance();
        if (name == QLatin1String("Script_Window"))
            return Script_Window::Instance();
        if (name == QLatin1String("Process_Window"))
            return Process_Window::Instance();
        if (name == QLatin1String("GuestFile_Window"))
            return GuestFile_Window::Instance();
        if (name == QLatin1String("GuestPath_Window"))
            return GuestPath_Window::Instance();
        if (name == QLatin1String("Files_Window"))
            return Files_Window::Instance();
        return nullptr;
    }

    // What the command builder does to a sheet before showing it for a command; Prepare(false)
    // undoes it, as the builder does right after the sheet hides.
    static void Prepare(const QString &command, bool on)
    {
        if (command == QLatin1String("Snapshot"))
            Snapshot_Window::Instance()->Name_Boolean = on;
        else if (command == QLatin1String("Delete Snapshot"))
            Snapshot_Window::Instance()->My_CheckBox[0]->setEnabled(on);
        else if (command == QLatin1String("Rename File in Guest")) {
            GuestFile_Window::Instance()->My_Label[1]->setEnabled(on);
            GuestFile_Window::Instance()->My_TextField[1]->setEnabled(on);
        } else if (command == QLatin1String("Copy File from Guest to Host"))
            Files_Window::Instance()->ExchangeHostAndGuestRows();
    }

    // The sheet shown for a command, prepared before and undone after, whatever the steps did.
    void ShowFor(const QString &command, Parameter_Sheet *sheet, const std::function<void()> &steps)
    {
        App()->Command_String = command;
        Prepare(command, true);
        SheetShowing::Present(*Window, sheet, steps);
        Prepare(command, false);
    }

    static void Enter(Parameter_Sheet *sheet, const SheetCase &c)
    {
        // Typed where the user can type; a disabled field gets its text as a caller would set it.
        for (qsizetype i = 0; i < c.Fields.size(); ++i) {
            QLineEdit *field = sheet->My_TextField[i];
            if (field->isEnabled()) {
                field->clear();
                QTest::keyClicks(field, c.Fields.at(i));
            } else {
                field->setText(c.Fields.at(i));
            }
        }
        if (!sheet->My_TextArea.isEmpty())
            sheet->My_TextArea[0]->setPlainText(c.Area);
        for (qsizetype i = 0; i < c.Boxes.size(); ++i)
            sheet->My_CheckBox[i]->setChecked(c.Boxes.at(i) == u'1');
        if (c.Radio >= 0)
            sheet->My_RadioButton[c.Radio]->setChecked(true);
    }

    static void CompareTabOrder(const QList<QWidget *> &order)
    {
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
    }

    static QString Caption(QWidget *control)
    {
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            return button->text();
        if (auto *label = qobject_cast<QLabel *>(control))
            return label->text();
        if (auto *field = qobject_cast<QLineEdit *>(control))
            return field->text();
        if (auto *area = qobject_cast<QPlainTextEdit *>(control))
            return area->toPlainText();
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
        QVERIFY(App()->IsPath(App()->DocumentsHomePath_String));
        Files = SheetCases::Fixture::Make(QDir::homePath());
    }

    void init()
    {
        Alerts::TakeRecords();
        Choosers::TakeStartFolders();
        CatalogueList(Window)->SetListIndex(-1);
    }

    void cleanup()
    {
        // No test may leave a sheet open or prepared.
        for (const char *name : {"GUINoGUI_Window", "HardSoft_Window", "ShowTree_Window", "Snapshot_Window",
                                 "Program_Window", "Script_Window", "Process_Window", "GuestFile_Window",
                                 "GuestPath_Window", "Files_Window"})
            QVERIFY2(!SheetNamed(QLatin1String(name))->isVisible(), name);
        QVERIFY(Files_Window::Instance()->HostFirst());
        QVERIFY(!Snapshot_Window::Instance()->Name_Boolean);
    }

    // ---- The forms as made (first, before any showing changes them) ---------------------------

    void forms_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("height");
        QTest::addColumn<QList<Designed>>("controls");
        QTest::addColumn<QList<QWidget *>>("tabOrder");

        auto buttons = [](Parameter_Sheet *s, int top) {
            return QList<Designed>{{s->My_PushButton[1], "Cancel", QRect(132, top, 100, 20)},
                                   {s->My_PushButton[0], "", QRect(244, top, 336, 20)}};
        };
        auto tail = [](Parameter_Sheet *s) { return QList<QWidget *>{s->My_PushButton[1], s->My_PushButton[0]}; };

        for (Parameter_Sheet *s : {static_cast<Parameter_Sheet *>(GUINoGUI_Window::Instance()),
                                   static_cast<Parameter_Sheet *>(HardSoft_Window::Instance())}) {
            const bool gui = s == GUINoGUI_Window::Instance();
            QList<Designed> controls{
                {s->My_RadioButton[0], "No Parameter", QRect(132, 14, 448, 20), true, 1},
                {s->My_RadioButton[1], gui ? "GUI" : "Hard", QRect(132, 46, 448, 20), true, 0},
                {s->My_RadioButton[2], gui ? "No GUI" : "Soft", QRect(132, 78, 448, 20), true, 0}};
            QTest::newRow(gui ? "GUINoGUI_Window" : "HardSoft_Window")
                << (gui ? "GUINoGUI_Window" : "HardSoft_Window") << 150 << controls + buttons(s, 110)
                << QList<QWidget *>{s->My_RadioButton[0], s->My_RadioButton[1], s->My_RadioButton[2]} + tail(s);
        }

        Parameter_Sheet *s = ShowTree_Window::Instance();
        QTest::newRow("ShowTree_Window")
            << "ShowTree_Window" << 86
            << QList<Designed>{{s->My_CheckBox[0], "Show Tree", QRect(132, 14, 448, 20), true, 1}} + buttons(s, 46)
            << QList<QWidget *>{s->My_CheckBox[0]} + tail(s);

        s = Snapshot_Window::Instance();
        QTest::newRow("Snapshot_Window")
            << "Snapshot_Window" << 120
            << QList<Designed>{{s->My_Label[0], "Name", QRect(20, 15, 100, 20)},
                               {s->My_TextField[0], "", QRect(132, 14, 448, 22), true, -1, 64},
                               {s->My_CheckBox[0], "and Delete Chidren", QRect(132, 48, 448, 20), false, 1}} +
                   buttons(s, 80)
            << QList<QWidget *>{s->My_TextField[0], s->My_CheckBox[0]} + tail(s);

        for (Parameter_Sheet *p : {static_cast<Parameter_Sheet *>(Program_Window::Instance()),
                                   static_cast<Parameter_Sheet *>(Script_Window::Instance())}) {
            const bool program = p == Program_Window::Instance();
            const int on = program ? 1 : 0;
            QList<Designed> controls{
                {p->My_CheckBox[0], "No Wait", QRect(132, 14, 448, 20), true, on},
                {p->My_CheckBox[1], "Active Window", QRect(132, 46, 448, 20), true, on},
                {p->My_CheckBox[2], "Interactive", QRect(132, 78, 448, 20), true, on},
                {p->My_Label[0], program ? "Program" : "Interpreter", QRect(20, 111, 100, 20)},
                {p->My_TextField[0], "", QRect(132, 110, 448, 22), true, -1, 128},
                {p->My_Label[1], program ? "Arguments" : "Script", QRect(20, 145, 100, 20)}};
            QWidget *last = program ? static_cast<QWidget *>(p->My_TextField[1]) : p->My_TextArea[0];
            if (program)
                controls.append({p->My_TextField[1], "", QRect(132, 144, 448, 22), true, -1, 128});
            else
                controls.append({p->My_TextArea[0], "", QRect(132, 145, 448, 203)});
            QTest::newRow(program ? "Program_Window" : "Script_Window")
                << (program ? "Program_Window" : "Script_Window") << (program ? 217 : 400)
                << controls + buttons(p, program ? 177 : 360)
                << QList<QWidget *>{p->My_CheckBox[0], p->My_CheckBox[1], p->My_CheckBox[2], p->My_TextField[0],
                                    last} + tail(p);
        }

        s = Process_Window::Instance();
        QTest::newRow("Process_Window")
            << "Process_Window" << 88
            << QList<Designed>{{s->My_Label[0], "ID", QRect(20, 15, 100, 20)},
                               {s->My_TextField[0], "", QRect(132, 14, 448, 22), true, -1, 64}} +
                   buttons(s, 48)
            << QList<QWidget *>{s->My_TextField[0]} + tail(s);

        s = GuestFile_Window::Instance();
        QTest::newRow("GuestFile_Window")
            << "GuestFile_Window" << 121
            << QList<Designed>{{s->My_Label[0], "File", QRect(20, 15, 100, 20)},
                               {s->My_TextField[0], "", QRect(132, 14, 448, 22), true, -1, 128},
                               {s->My_Label[1], "New File", QRect(20, 48, 100, 20), false},
                               {s->My_TextField[1], "", QRect(132, 48, 448, 22), false, -1, 128}} +
                   buttons(s, 81)
            << QList<QWidget *>{s->My_TextField[0], s->My_TextField[1]} + tail(s);

        s = GuestPath_Window::Instance();
        QTest::newRow("GuestPath_Window")
            << "GuestPath_Window" << 88
            << QList<Designed>{{s->My_Label[0], "Path", QRect(20, 15, 100, 20)},
                               {s->My_TextField[0], "", QRect(132, 14, 448, 22), true, -1, 128}} +
                   buttons(s, 48)
            << QList<QWidget *>{s->My_TextField[0]} + tail(s);

        s = Files_Window::Instance();
        QTest::newRow("Files_Window")
            << "Files_Window" << 121
            << QList<Designed>{{s->My_PushButton[2], "Host File", QRect(20, 15, 100, 20)},
                               {s->My_TextField[0], App()->DocumentsHomePath_String, QRect(132, 14, 448, 22), true,
                                -1, 128},
                               {s->My_Label[0], "Guest File", QRect(20, 48, 100, 20)},
                               {s->My_TextField[1], "", QRect(132, 47, 448, 22), true, -1, 128}} +
                   buttons(s, 81)
            << QList<QWidget *>{s->My_PushButton[2], s->My_TextField[0], s->My_TextField[1]} + tail(s);
    }

    void forms()
    {
        QFETCH(QString, sheet);
        QFETCH(int, height);
        QFETCH(QList<Designed>, controls);
        QFETCH(QList<QWidget *>, tabOrder);
        Parameter_Sheet *window = SheetNamed(sheet);
        QVERIFY(window);
        QCOMPARE(SheetNamed(sheet), window);                    // one instance for the run
        QVERIFY(!window->isVisible());
        SheetFrame::Verify(window, height);
        if (QTest::currentTestFailed())
            return;

        // Exactly the designed controls, nothing more.
        qsizetype designedInputs = 0;
        for (const Designed &d : std::as_const(controls)) {
            QVERIFY(d.Control);
            QCOMPARE(Caption(d.Control), d.Caption);
            QCOMPARE(d.Control->geometry(), d.Geometry);
            QCOMPARE(d.Control->isEnabled(), d.Enabled);
            QCOMPARE(d.Control->toolTip(), QString());
            if (d.Checked >= 0)
                QCOMPARE(qobject_cast<QAbstractButton *>(d.Control)->isChecked(), d.Checked == 1);
            if (auto *label = qobject_cast<QLabel *>(d.Control))
                QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            if (!qobject_cast<QPushButton *>(d.Control))
                ++designedInputs;
        }
        QCOMPARE(window->My_TextField.size() + window->My_Label.size() + window->My_CheckBox.size() +
                     window->My_RadioButton.size() + window->My_TextArea.size() + window->My_PopupMenu.size(),
                 designedInputs);
        QVERIFY(window->My_PushButton[0]->isDefault());
        for (qsizetype i = 1; i < window->My_PushButton.size(); ++i)
            QVERIFY(!window->My_PushButton[i]->isDefault() && !window->My_PushButton[i]->autoDefault());

        CompareTabOrder(tabOrder);
        for (qsizetype i = 0; i < tabOrder.size(); ++i)
            QCOMPARE(window->TabIndex(tabOrder.at(i)), int(i));
        for (QLabel *label : std::as_const(window->My_Label))
            QCOMPARE(window->TabIndex(label), -1);

        // Typing stops at the field's limit; the texts are put back as they were.
        for (const Designed &d : std::as_const(controls)) {
            auto *field = qobject_cast<QLineEdit *>(d.Control);
            if (!field || d.Limit < 0)
                continue;
            const QString before = field->text();
            const bool enabled = field->isEnabled();
            field->setEnabled(true);
            field->clear();
            QTest::keyClicks(field, QString(d.Limit + 3, u'k'));
            QCOMPARE(field->text().size(), d.Limit);
            field->setText(before);
            field->setEnabled(enabled);
        }
    }

    // ---- Every case, through the real sheet -----------------------------------------------------

    void cases_data() { SheetCases::AddAll(Files, true); }

    void cases()
    {
        QFETCH(SheetCase, c);
        Parameter_Sheet *sheet = SheetNamed(c.Sheet);
        QVERIFY(sheet);
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        int actionAfterPress = -2;
        QStringList shownFields;
        QString shownArea;
        ShowFor(c.Variant, sheet, [&] {
            Enter(sheet, c);
            App()->Action_Integer = -1;             // the presenter's own start value is no answer
            SheetKeys::Press(sheet, c.How);
            stayed = sheet->isVisible();
            actionAfterPress = App()->Action_Integer;
            for (QLineEdit *field : std::as_const(sheet->My_TextField))
                shownFields << field->text();
            if (!sheet->My_TextArea.isEmpty())
                shownArea = sheet->My_TextArea[0]->toPlainText();
            if (stayed)
                sheet->My_PushButton[1]->click();
        });

        QStringList alerts;
        for (const Alerts::Record &record : Alerts::TakeRecords()) {
            alerts << record.Text;
            QVERIFY(!record.Caution && !record.Question);
        }
        if (!c.Message.isEmpty()) {
            // Refused: the alert, the sheet still open, no answer, the trimmed texts shown.
            QVERIFY(stayed);
            QCOMPARE(alerts, QStringList{c.Message});
            QCOMPARE(actionAfterPress, -1);
            QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
            if (!c.Fields.isEmpty())
                QCOMPARE(shownFields.at(0), c.Fields.at(0).trimmed());
            if (!c.Area.isNull())
                QCOMPARE(shownArea, Script_Window::ScriptText(c.Area));
            return;
        }
        QVERIFY(!stayed);
        QVERIFY(alerts.isEmpty());
        if (c.Cancelled) {
            // Cancel answers 1, keeps the earlier parameter text and every input as typed.
            QCOMPARE(App()->Action_Integer, 1);
            QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
            for (qsizetype i = 0; i < c.Fields.size(); ++i)
                QCOMPARE(shownFields.at(i), c.Fields.at(i));
            if (!c.Area.isNull())
                QCOMPARE(shownArea, c.Area);
            return;
        }
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, c.Parameters);
        // The enabled fields show what was handed on, trimmed.
        for (qsizetype i = 0; i < c.Fields.size(); ++i)
            if (SheetNamed(c.Sheet)->My_TextField[i]->isEnabled() || c.Variant == QLatin1String("Rename File in Guest"))
                QCOMPARE(shownFields.at(i), c.ShownField(int(i)));
    }

    // ---- What stays from one showing to the next -----------------------------------------------

    void powerModesPersistAndAreShared()
    {
        HardSoft_Window *sheet = HardSoft_Window::Instance();
        ShowFor("Suspend", sheet, [&] {
            sheet->My_RadioButton[2]->setChecked(true);
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(App()->Parameters_String, QStringLiteral("soft"));
        for (const char *command : {"Stop", "Reset"}) {
            bool soft = false;
            App()->Parameters_String = QStringLiteral("before");
            ShowFor(command, sheet, [&] {
                soft = sheet->My_RadioButton[2]->isChecked();
                QVERIFY(!sheet->My_RadioButton[0]->isChecked() && !sheet->My_RadioButton[1]->isChecked());
                SheetKeys::Press(sheet, "Return");
            });
            QVERIFY(soft);
            QCOMPARE(App()->Parameters_String, QStringLiteral("soft"));
        }

        // A choice made before Cancel is the one shown next time; the radio buttons are one group.
        GUINoGUI_Window *start = GUINoGUI_Window::Instance();
        ShowFor("Start", start, [&] {
            start->My_RadioButton[2]->click();
            QVERIFY(!start->My_RadioButton[0]->isChecked());
            SheetKeys::Press(start, "Escape");
        });
        QCOMPARE(App()->Action_Integer, 1);
        ShowFor("Start", start, [&] { SheetKeys::Press(start, "button 0"); });
        QCOMPARE(App()->Parameters_String, QStringLiteral("nogui"));
    }

    void snapshotSheetServesThreeCommands()
    {
        Snapshot_Window *sheet = Snapshot_Window::Instance();
        // Delete Snapshot: unchecking the box holds for the next Delete Snapshot.
        ShowFor("Delete Snapshot", sheet, [&] {
            QVERIFY(sheet->My_CheckBox[0]->isEnabled());
            sheet->My_TextField[0]->setText("first");
            sheet->My_CheckBox[0]->setChecked(false);
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(App()->Parameters_String, QStringLiteral("first"));
        QVERIFY(!sheet->My_CheckBox[0]->isEnabled());
        QString shownName;
        bool shownChecked = true;
        ShowFor("Delete Snapshot", sheet, [&] {
            shownName = sheet->My_TextField[0]->text();
            shownChecked = sheet->My_CheckBox[0]->isChecked();
            SheetKeys::Press(sheet, "Return");
        });
        QCOMPARE(shownName, QStringLiteral("first"));
        QVERIFY(!shownChecked);
        QCOMPARE(App()->Parameters_String, QStringLiteral("first"));

        // Snapshot refuses a blank name, then takes the corrected one; the name stays for Revert.
        ShowFor("Snapshot", sheet, [&] {
            sheet->My_TextField[0]->setText("  ");
            SheetKeys::Press(sheet, "button 0");
            QVERIFY(sheet->isVisible());
            QCOMPARE(sheet->My_TextField[0]->text(), QString());
            sheet->My_TextField[0]->setText("Before upgrade");
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please provide a 'Name'."});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, QStringLiteral("\"Before upgrade\""));
        ShowFor("Revert to Snapshot", sheet, [&] {
            shownName = sheet->My_TextField[0]->text();
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(shownName, QStringLiteral("Before upgrade"));
        QCOMPARE(App()->Parameters_String, QStringLiteral("\"Before upgrade\""));
    }

    void programOptionsPersistAfterCancel()
    {
        Program_Window *sheet = Program_Window::Instance();
        ShowFor("Run Program in Guest", sheet, [&] {
            for (QCheckBox *box : std::as_const(sheet->My_CheckBox))
                box->setChecked(true);
            sheet->My_CheckBox[1]->setChecked(false);
            sheet->My_TextField[0]->setText(" /bin/true ");
            SheetKeys::Press(sheet, "Cancel");
        });
        bool active = true;
        QString program;
        ShowFor("Run Program in Guest", sheet, [&] {
            active = sheet->My_CheckBox[1]->isChecked();
            program = sheet->My_TextField[0]->text();
            sheet->My_TextField[1]->clear();
            SheetKeys::Press(sheet, "button 0");
        });
        QVERIFY(!active);
        QCOMPARE(program, QStringLiteral(" /bin/true "));       // Cancel trims nothing
        QCOMPARE(sheet->My_TextField[0]->text(), QStringLiteral("/bin/true"));
        const QChar us(31);
        QCOMPARE(App()->Parameters_String, QStringLiteral("-nowait") + us + "-interactive" + us + "/bin/true");
    }

    void scriptAreaTakesLinesAndTabs()
    {
        Script_Window *sheet = Script_Window::Instance();
        QPlainTextEdit *area = sheet->My_TextArea[0];
        bool stayedAfterReturn = false;
        bool tabMovedOn = false;
        ShowFor("Run Script in Guest", sheet, [&] {
            for (QCheckBox *box : std::as_const(sheet->My_CheckBox))
                box->setChecked(false);
            sheet->My_TextField[0]->setText("/bin/sh");
            area->clear();
            area->setFocus();
            QTest::keyClicks(area, "echo 1");
            QTest::keyClick(area, Qt::Key_Return);              // a new line, not the default button
            QTest::keyClick(area, Qt::Key_Enter);
            stayedAfterReturn = sheet->isVisible();
            QTest::keyClicks(area, "(echo 2)");
            area->insertPlainText("\tx");                       // a pasted tab stays
            QTest::keyClick(area, Qt::Key_Tab);                 // Tab moves on
            tabMovedOn = sheet->focusWidget() != area;
            // Elsewhere Return is the default button again.
            sheet->My_TextField[0]->setFocus();
            QTest::keyClick(sheet->My_TextField[0], Qt::Key_Return);
        });
        QVERIFY(stayedAfterReturn);
        QVERIFY(tabMovedOn);
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(area->toPlainText(), QStringLiteral("echo 1\n\n(echo 2)\tx"));
        QCOMPARE(App()->Parameters_String, QStringLiteral("/bin/sh") + QChar(31) + "\"echo 1\n\n(echo 2)\tx\"");

        // Escape in the area cancels.
        App()->Parameters_String = QStringLiteral("before");
        ShowFor("Run Script in Guest", sheet, [&] {
            area->setFocus();
            QTest::keyClick(area, Qt::Key_Escape);
        });
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
    }

    void fieldsDropControlCharactersAreasKeepLines()
    {
        // Tabs, line breaks and separators never reach a one-line value, typed or pasted; the
        // script area keeps line breaks and tabs.
        GuestPath_Window *path = GuestPath_Window::Instance();
        QLineEdit *field = path->My_TextField[0];
        field->clear();
        field->insert(QStringLiteral("C:\\a\tb\nc") + QChar(31) + "d");
        QCOMPARE(field->text(), QStringLiteral("C:\\abcd"));
        QTest::keyClick(field, Qt::Key_Tab);
        QCOMPARE(field->text(), QStringLiteral("C:\\abcd"));
        QPlainTextEdit *area = Script_Window::Instance()->My_TextArea[0];
        area->clear();
        area->insertPlainText(QStringLiteral("a\tb\nc"));
        QCOMPARE(area->toPlainText(), QStringLiteral("a\tb\nc"));
        QCOMPARE(area->palette().color(QPalette::Inactive, QPalette::Highlight),
                 area->palette().color(QPalette::Inactive, QPalette::Base));
    }

    void newFileKeptWhileDisabled()
    {
        GuestFile_Window *sheet = GuestFile_Window::Instance();
        ShowFor("Rename File in Guest", sheet, [&] {
            QVERIFY(sheet->My_Label[1]->isEnabled() && sheet->My_TextField[1]->isEnabled());
            sheet->My_TextField[0]->setText("old.txt");
            sheet->My_TextField[1]->setText(" new.txt ");
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(App()->Parameters_String, QStringLiteral("old.txt") + QChar(31) + "new.txt");
        QVERIFY(!sheet->My_Label[1]->isEnabled() && !sheet->My_TextField[1]->isEnabled());

        // A one-file command shows the old new name in the disabled field and ignores it.
        QString shownNew;
        ShowFor("File Exists in Guest", sheet, [&] {
            shownNew = sheet->My_TextField[1]->text();
            sheet->My_TextField[1]->setText("  untouched  ");
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(shownNew, QStringLiteral("new.txt"));
        QCOMPARE(App()->Parameters_String, QStringLiteral("old.txt"));
        QCOMPARE(sheet->My_TextField[1]->text(), QStringLiteral("  untouched  "));      // not trimmed
    }

    // ---- The copy sheet -------------------------------------------------------------------------

    void copyRowsExchange()
    {
        Files_Window *sheet = Files_Window::Instance();
        QPushButton *hostButton = sheet->My_PushButton[2];
        QLineEdit *host = sheet->My_TextField[0];
        QLineEdit *guest = sheet->My_TextField[1];
        QLabel *guestLabel = sheet->My_Label[0];
        QVERIFY(sheet->HostFirst());
        QCOMPARE(sheet->TabIndex(hostButton), 0);
        QCOMPARE(sheet->TabIndex(host), 1);
        QCOMPARE(sheet->TabIndex(guest), 2);

        sheet->ExchangeHostAndGuestRows();
        QVERIFY(!sheet->HostFirst());
        QCOMPARE(guestLabel->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(guest->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(hostButton->geometry(), QRect(20, 48, 100, 20));
        QCOMPARE(host->geometry(), QRect(132, 47, 448, 22));
        QCOMPARE(sheet->My_PushButton[1]->geometry(), QRect(132, 81, 100, 20));
        QCOMPARE(sheet->My_PushButton[0]->geometry(), QRect(244, 81, 336, 20));
        QCOMPARE(sheet->TabIndex(guest), 0);
        QCOMPARE(sheet->TabIndex(hostButton), 1);
        QCOMPARE(sheet->TabIndex(host), 2);
        CompareTabOrder({guest, hostButton, host, sheet->My_PushButton[1], sheet->My_PushButton[0]});

        sheet->ExchangeHostAndGuestRows();
        QVERIFY(sheet->HostFirst());
        QCOMPARE(hostButton->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(host->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(guestLabel->geometry(), QRect(20, 48, 100, 20));
        QCOMPARE(guest->geometry(), QRect(132, 47, 448, 22));
        CompareTabOrder({hostButton, host, guest, sheet->My_PushButton[1], sheet->My_PushButton[0]});
    }

    void copyStartsFromTheDocumentsFolder()
    {
        // A new run's sheet holds the documents folder, which is a folder and no file to copy.
        Files_Window *sheet = Files_Window::Instance();
        const QString documents = App()->DocumentsHomePath_String;
        sheet->My_TextField[0]->setText(documents);
        sheet->My_TextField[1]->clear();
        ShowFor("Copy File from Host to Guest", sheet, [&] {
            SheetKeys::Press(sheet, "button 0");
            sheet->My_TextField[1]->setText("/tmp/g");
            SheetKeys::Press(sheet, "button 0");
            SheetKeys::Press(sheet, "Cancel");
        });
        QCOMPARE(Alerts::TakeTexts(), QStringList({"Please provide a 'Host File' and 'Guest File'.",
                                                   "'" + documents + "' is not a valid file."}));
        QCOMPARE(App()->Action_Integer, 1);

        // Guest to host with the folder still there: no check, no rewrite.
        ShowFor("Copy File from Guest to Host", sheet, [&] { SheetKeys::Press(sheet, "button 0"); });
        QVERIFY(Alerts::TakeTexts().isEmpty());
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, QStringLiteral("/tmp/g") + QChar(31) + App()->Quote(documents));
    }

    void copyHostFileNamedAsThePlatformDoes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QString roundabout = Files.Folder + "/./../copies//plain.txt";
        QTest::newRow("source") << "Copy File from Host to Guest" << roundabout << Files.Plain;
        QTest::newRow("existing destination") << "Copy File from Guest to Host" << roundabout << Files.Plain;
        QTest::newRow("new destination cleaned") << "Copy File from Guest to Host" << Files.Folder + "/./later.txt"
                                                 << Files.Folder + "/later.txt";
        QTest::newRow("new destination under ~") << "Copy File from Guest to Host" << "~/copies/../later.txt"
                                                 << QDir::homePath() + "/later.txt";
    }

    void copyHostFileNamedAsThePlatformDoes()
    {
        QFETCH(QString, command);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Files_Window *sheet = Files_Window::Instance();
        ShowFor(command, sheet, [&] {
            sheet->My_TextField[0]->setText(typed);
            sheet->My_TextField[1]->setText("g");
            SheetKeys::Press(sheet, "button 0");
        });
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(sheet->My_TextField[0]->text(), shown);
        const QChar us(31);
        QCOMPARE(App()->Parameters_String,
                 command.contains("Host to Guest") ? shown + us + "g" : QStringLiteral("g") + us + shown);
    }

    void copyBrowse_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        const QString documents = App()->DocumentsHomePath_String;
        for (const char *command : {"Copy File from Host to Guest", "Copy File from Guest to Host"}) {
            const QByteArray prefix = QByteArray(command).contains("Host to Guest") ? "to guest/" : "to host/";
            QTest::newRow(prefix + "empty field") << command << "" << Files.Plain << documents << Files.Plain;
            QTest::newRow(prefix + "blank field") << command << "   " << Files.Blank << documents << Files.Blank;
            QTest::newRow(prefix + "existing file") << command << " " + Files.Blank + " " << "/chosen/file"
                                                    << Files.Folder << "/chosen/file";
            QTest::newRow(prefix + "folder") << command << Files.Folder << "/chosen" << Files.Folder << "/chosen";
            QTest::newRow(prefix + "cancelled") << command << " " + Files.Plain + " " << "" << Files.Folder
                                                << " " + Files.Plain + " ";
            QTest::newRow(prefix + "nothing there") << command << Files.Missing << "" << "" << Files.Missing;
        }
    }

    void copyBrowse()
    {
        QFETCH(QString, command);
        QFETCH(QString, fieldText);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        QFETCH(QString, after);
        Files_Window *sheet = Files_Window::Instance();
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        int actionAfterBrowse = -1;
        QString guestAfter;
        ShowFor(command, sheet, [&] {
            sheet->My_TextField[0]->setText(fieldText);
            sheet->My_TextField[1]->setText(" guest ");
            App()->Action_Integer = 7;
            Choosers::QueueAnswer(chosen);
            sheet->My_PushButton[2]->click();
            stayed = sheet->isVisible();
            actionAfterBrowse = App()->Action_Integer;
            guestAfter = sheet->My_TextField[1]->text();
            SheetKeys::Press(sheet, "Cancel");
        });
        QVERIFY(stayed);
        QCOMPARE(actionAfterBrowse, 7);
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{start});
        QCOMPARE(sheet->My_TextField[0]->text(), after);
        QCOMPARE(guestAfter, QStringLiteral(" guest "));
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QVERIFY(Alerts::TakeTexts().isEmpty());
    }

    // A separator in either file is refused, named by its row in either direction, and a chosen
    // host file holding one is refused as the chooser answers it.
    void copySeparatorsRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("host source") << "Copy File from Host to Guest" << 0 << "Host File";
        QTest::newRow("guest destination") << "Copy File from Host to Guest" << 1 << "Guest File";
        QTest::newRow("guest source") << "Copy File from Guest to Host" << 1 << "Guest File";
        QTest::newRow("host destination") << "Copy File from Guest to Host" << 0 << "Host File";
    }

    void copySeparatorsRefused()
    {
        QFETCH(QString, command);
        QFETCH(int, field);
        QFETCH(QString, name);
        Files_Window *sheet = Files_Window::Instance();
        const QString chosen = Files.Folder + QStringLiteral("/a") + QChar(30) + QStringLiteral("b.txt");
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        QString afterBrowse;
        ShowFor(command, sheet, [&] {
            sheet->My_TextField[0]->setText(Files.Plain);
            sheet->My_TextField[1]->setText(QStringLiteral("/g"));
            sheet->My_TextField[field]->setText(QStringLiteral("/x") + QChar(31) + QStringLiteral("y"));
            SheetKeys::Press(sheet, "button 0");
            stayed = sheet->isVisible();
            sheet->My_TextField[0]->setText(Files.Plain);
            Choosers::QueueAnswer(chosen);
            sheet->My_PushButton[2]->click();
            afterBrowse = sheet->My_TextField[0]->text();
            SheetKeys::Press(sheet, "Cancel");
        });
        QVERIFY(stayed);
        QCOMPARE(afterBrowse, Files.Plain);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QCOMPARE(Alerts::TakeTexts(),
                 QStringList({"The '" + name + "' holds a control character that a Command cannot carry.  "
                              "Please type or choose it again.",
                              "'" + VisibleText::Cell(chosen) + "' cannot be used: its path holds a control character that a Command "
                              "cannot carry.  Please choose another item, or rename this one."}));
    }

    void copyCancelledGuestToHostRestoresTheRows()
    {
        Files_Window *sheet = Files_Window::Instance();
        bool guestOnTop = false;
        ShowFor("Copy File from Guest to Host", sheet, [&] {
            guestOnTop = sheet->My_TextField[1]->y() < sheet->My_TextField[0]->y();
            sheet->My_TextField[1]->setText("C:\\from guest.txt");
            sheet->My_TextField[0]->setText(Files.Blank);
            SheetKeys::Press(sheet, "Escape");
        });
        QVERIFY(guestOnTop);
        QCOMPARE(App()->Action_Integer, 1);
        QStringList shown;
        bool hostOnTop = false;
        ShowFor("Copy File from Host to Guest", sheet, [&] {
            hostOnTop = sheet->My_TextField[0]->y() < sheet->My_TextField[1]->y();
            shown << sheet->My_TextField[0]->text() << sheet->My_TextField[1]->text();
            SheetKeys::Press(sheet, "Return");
        });
        QVERIFY(hostOnTop);
        QCOMPARE(shown, QStringList({Files.Blank, "C:\\from guest.txt"}));
        QCOMPARE(App()->Parameters_String,
                 u'"' + Files.Blank + u'"' + QChar(31) + "\"C:\\\\from guest.txt\"");
    }

    void defaultButtonCaptionedByThePresenter()
    {
        // The catalogue's first row is a group; what matters is that the presenter captions the
        // default button with the command when it is not the selected one, and focuses it.
        Process_Window *sheet = Process_Window::Instance();
        QString caption;
        bool focused = false;
        ShowFor("Kill Process in Guest", sheet, [&] {
            caption = sheet->My_PushButton[0]->text();
            focused = sheet->focusWidget() == sheet->My_PushButton[0];
            SheetKeys::Press(sheet, "Cancel");
        });
        QCOMPARE(caption, QStringLiteral("Kill Process in Guest"));
        QVERIFY(focused);
        QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(Window));
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    }
};

BRASTONWICK_TEST_MAIN(TestVmrunSheets)
#include "test_vmrun_sheets.moc"
