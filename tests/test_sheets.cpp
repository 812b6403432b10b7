#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetDriver.h"
#include "support/SheetFrame.h"
#include "support/SheetKeys.h"

#include <QClipboard>

#include "app/Brastonwick_Application.h"
#include "dialogs/NoParameters_Window.h"
#include "dialogs/Parameter_Sheet.h"
#include "dialogs/Runtime_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

namespace {

// A sheet of the kind later commands bring, built only from its own controls and its own answer:
// a name (required when enabled), a folder with its browse button (index 2), an optional
// argument list. Its parameter text holds the enabled, non-empty inputs, quoted.
class Sample_Window : public Parameter_Sheet
{
public:
    static Sample_Window *Instance() { return Single<Sample_Window>(); }

protected:
    void _CreateControls0() override
    {
        AddButtonRow();
        AddLabel(QStringLiteral("Name"), 15);
        AddBrowseButton(QStringLiteral("Path"), 49);
        AddLabel(QStringLiteral("Arguments"), 83);
        AddTextField(14, ShortLimit);
        AddTextField(48, LongLimit);
        AddTextField(82, LongLimit);
    }

    void Trim() override
    {
        for (QLineEdit *field : std::as_const(My_TextField))
            if (IsOn(field))
                TrimBack(field);
    }

    QString Check() override
    {
        QStringList missing;
        if (IsOn(My_TextField[0]) && My_TextField[0]->text().isEmpty())
            missing << My_Label[0]->text();
        if (IsOn(My_TextField[1]) && My_TextField[1]->text().isEmpty())
            missing << My_PushButton[2]->text();
        if (!missing.isEmpty())
            return ProvideMessage(missing);
        if (IsOn(My_TextField[1]) && !App()->IsPath(My_TextField[1]->text()))
            return InvalidPathMessage(My_TextField[1]->text());
        return {};
    }

    QString Answer() override
    {
        QStringList fragments;
        for (QLineEdit *field : std::as_const(My_TextField))
            if (IsOn(field) && !field->text().isEmpty())
                fragments << Quoted(field->text());
        return JoinFragments(fragments);
    }

    void Browse(int index) override
    {
        if (index == 2)
            BrowseInto(My_TextField[1], true, QDir::homePath());
    }

private:
    friend class Parameter_Sheet;
    Sample_Window() : Parameter_Sheet(120) {}
};

} // namespace

// The parameter sheet frame, the confirmation sheet and the runtime sheet, driven through the
// main window's presenter as the command builder shows them.
class TestSheets : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    // Shows the sheet through the presenter and runs the steps once it is on screen. Whatever the
    // steps leave, the presenter returns: a sheet still shown afterwards is cancelled by the
    // driver and fails the test.
    void Present(Sheet *sheet, const std::function<void()> &steps)
    {
        SheetDriver driver({SheetDriver::Expect(sheet, steps)});
        Window->ShowWindow(sheet);
        QVERIFY2(driver.Remaining() == 0, "the sheet did not show");
        QVERIFY2(!driver.Overrun, "the sheet stayed open");
    }

    // Presses one of the ways out of a sheet; Return and Escape are typed at the sheet itself.
    static void Press(Sheet *sheet, const QString &how) { SheetKeys::Press(sheet, how, SheetKeys::KeysAt::Sheet); }

    static void AddWaysOut(const char *prefix, bool confirmed, const QString &answer, const QString &before)
    {
        const QStringList ways = confirmed ? QStringList{"button 0", "Return", "Return on Cancel"}
                                           : QStringList{"Cancel", "Escape", "close"};
        for (const QString &way : ways)
            QTest::newRow(qPrintable(QString::fromLatin1(prefix) + u'/' + way))
                << way << (confirmed ? answer : before) << (confirmed ? 0 : 1);
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
    }

    void init()
    {
        Alerts::TakeRecords();
        Choosers::TakeStartFolders();
        CatalogueList(Window)->SetListIndex(-1);
    }

    void oneInstanceMadeHidden()
    {
        NoParameters_Window *sheet = NoParameters_Window::Instance();
        QCOMPARE(NoParameters_Window::Instance(), sheet);
        QCOMPARE(Runtime_Window::Instance(), Runtime_Window::Instance());
        QVERIFY(!sheet->isVisible());
        QVERIFY(!Runtime_Window::Instance()->isVisible());
    }

    void windowProperties_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("height");
        QTest::newRow("NoParameters_Window") << "NoParameters_Window" << 54;
        QTest::newRow("Runtime_Window") << "Runtime_Window" << 86;
    }

    void windowProperties()
    {
        QFETCH(QString, sheet);
        QFETCH(int, height);
        Parameter_Sheet *window = sheet == QLatin1String("Runtime_Window")
                                      ? static_cast<Parameter_Sheet *>(Runtime_Window::Instance())
                                      : NoParameters_Window::Instance();
        SheetFrame::Verify(window, height);
        if (QTest::currentTestFailed())
            return;
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));

        // The button row: Cancel and the default button 40 above the bottom edge.
        QCOMPARE(window->My_PushButton.size(), 2);
        QCOMPARE(window->My_PushButton[0]->geometry(), QRect(244, height - 40, 336, 20));
        QCOMPARE(window->My_PushButton[1]->geometry(), QRect(132, height - 40, 100, 20));
        QCOMPARE(window->My_PushButton[1]->text(), QStringLiteral("Cancel"));
        // Only button 0 answers Return; Qt's auto-default would let a focused button take it.
        QVERIFY(window->My_PushButton[0]->isDefault());
        for (QPushButton *button : std::as_const(window->My_PushButton)) {
            QVERIFY(!button->autoDefault());
            QCOMPARE(button->toolTip(), QString());
        }
        QVERIFY(!window->My_PushButton[1]->isDefault());
        // Cancel comes just before the default button, which is last.
        QCOMPARE(SheetKeys::NextTab(window->My_PushButton[1]), static_cast<QWidget *>(window->My_PushButton[0]));
    }

    void runtimeForm()
    {
        Runtime_Window *sheet = Runtime_Window::Instance();
        QCOMPARE(sheet->My_CheckBox.size(), 1);
        QCheckBox *box = sheet->My_CheckBox[0];
        QCOMPARE(box->text(), QStringLiteral("Runtime"));
        QCOMPARE(box->geometry(), QRect(132, 14, 448, 20));
        QVERIFY(sheet->My_TextField.isEmpty());
        QVERIFY(sheet->My_Label.isEmpty());
        QCOMPARE(SheetKeys::NextTab(box), static_cast<QWidget *>(sheet->My_PushButton[1]));
        QCOMPARE(SheetKeys::NextTab(sheet->My_PushButton[0]), static_cast<QWidget *>(box));
    }

    void noParameters_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<int>("action");
        AddWaysOut("confirmed", true, QString(), QStringLiteral("gui"));
        AddWaysOut("cancelled", false, QString(), QStringLiteral("gui"));
    }

    void noParameters()
    {
        QFETCH(QString, how);
        QFETCH(QString, parameters);
        QFETCH(int, action);
        NoParameters_Window *sheet = NoParameters_Window::Instance();
        App()->Parameters_String = QStringLiteral("gui");      // left by an earlier sheet
        App()->Command_String = QStringLiteral("Pause");
        Present(sheet, [&] { Press(sheet, how); });
        QVERIFY(!sheet->isVisible());
        QCOMPARE(App()->Parameters_String, parameters);
        QCOMPARE(App()->Action_Integer, action);
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void runtime_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<int>("action");
        const QString before = QStringLiteral("runtime");
        for (const bool checked : {true, false}) {
            QTest::addRow("%s/button 0", checked ? "checked" : "unchecked")
                << checked << "button 0" << (checked ? QStringLiteral("runtime") : QString()) << 0;
            QTest::addRow("%s/Return", checked ? "checked" : "unchecked")
                << checked << "Return" << (checked ? QStringLiteral("runtime") : QString()) << 0;
            QTest::addRow("%s/Escape", checked ? "checked" : "unchecked")
                << checked << "Escape" << before << 1;
            QTest::addRow("%s/Cancel", checked ? "checked" : "unchecked")
                << checked << "Cancel" << before << 1;
        }
    }

    void runtime()
    {
        QFETCH(bool, checked);
        QFETCH(QString, how);
        QFETCH(QString, parameters);
        QFETCH(int, action);
        Runtime_Window *sheet = Runtime_Window::Instance();
        App()->Parameters_String = QStringLiteral("runtime");
        App()->Command_String = QStringLiteral("Enable Shared Folders");
        Present(sheet, [&] {
            sheet->My_CheckBox[0]->setChecked(checked);
            Press(sheet, how);
        });
        QCOMPARE(App()->Parameters_String, parameters);
        QCOMPARE(App()->Action_Integer, action);
        // The box keeps what the user gave it, after Cancel as after the default button.
        QCOMPARE(sheet->My_CheckBox[0]->isChecked(), checked);
    }

    void runtimeSharedByBothCommands()
    {
        Runtime_Window *sheet = Runtime_Window::Instance();
        App()->Command_String = QStringLiteral("Enable Shared Folders");
        Present(sheet, [&] {
            sheet->My_CheckBox[0]->setChecked(true);
            Press(sheet, QStringLiteral("button 0"));
        });
        App()->Command_String = QStringLiteral("Disable Shared Folders");
        bool shownChecked = false;
        Present(sheet, [&] {
            shownChecked = sheet->My_CheckBox[0]->isChecked();
            Press(sheet, QStringLiteral("button 0"));
        });
        QVERIFY(shownChecked);
        QCOMPARE(App()->Parameters_String, QStringLiteral("runtime"));
    }

    void defaultButtonCaption_data()
    {
        QTest::addColumn<int>("catalogueRow");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::newRow("selected command") << 0 << "Power" << "Build";
        QTest::newRow("nothing selected") << -1 << "Pause" << "Pause";
        QTest::newRow("another row selected") << 1 << "Pause" << "Pause";
        QTest::newRow("empty command") << -1 << "" << "";
    }

    void defaultButtonCaption()
    {
        QFETCH(int, catalogueRow);
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QCOMPARE(CatalogueList(Window)->Cell(0, 0), QStringLiteral("Power"));
        CatalogueList(Window)->SetListIndex(catalogueRow);
        App()->Command_String = command;
        NoParameters_Window *sheet = NoParameters_Window::Instance();
        QString shown;
        bool focused = false;
        Present(sheet, [&] {
            shown = sheet->My_PushButton[0]->text();
            focused = sheet->focusWidget() == sheet->My_PushButton[0];
            Press(sheet, QStringLiteral("Cancel"));
        });
        QCOMPARE(shown, caption);
        QVERIFY(focused);
        // Shown as a window-modal sheet of the main window.
        QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(Window));
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    }

    // ---- The frame, as a later sheet uses it --------------------------------------------------

    void messages_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("one") << QStringList{"Name"} << "Please provide a 'Name'.";
        QTest::newRow("two") << QStringList{"File", "New File"} << "Please provide a 'File' and 'New File'.";
        QTest::newRow("three") << QStringList{"Name or IP", "Host Login", "Password"}
                               << "Please provide a 'Name or IP', 'Host Login' and 'Password'.";
        QTest::newRow("vowel") << QStringList{"ID"} << "Please provide an 'ID'.";
        QTest::newRow("vowel first of two") << QStringList{"Interpreter", "Script"}
                                            << "Please provide an 'Interpreter' and 'Script'.";
        QTest::newRow("vowel second") << QStringList{"Name", "ID"} << "Please provide a 'Name' and 'ID'.";
    }

    void messages()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QCOMPARE(Parameter_Sheet::ProvideMessage(names), message);
    }

    void otherMessages()
    {
        QCOMPARE(Parameter_Sheet::SelectMessage(QStringLiteral("Remote Type")),
                 QStringLiteral("Please select a 'Remote Type'."));
        QCOMPARE(Parameter_Sheet::InvalidFileMessage(QStringLiteral("/no/such")),
                 QStringLiteral("'/no/such' is not a valid file."));
        QCOMPARE(Parameter_Sheet::InvalidPathMessage(QStringLiteral("/no/such")),
                 QStringLiteral("'/no/such' is not a valid path."));
        QCOMPARE(Parameter_Sheet::JoinFragments({"a", "b c"}), QStringLiteral("a") + QChar(31) + "b c");
        QCOMPARE(Parameter_Sheet::JoinFragments({}), QString());
    }

    void sampleSheet_data()
    {
        QTest::addColumn<bool>("nameOn");
        QTest::addColumn<bool>("pathOn");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("arguments");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        const QString home = QDir::homePath();
        const QChar us(31);
        QTest::newRow("all on") << true << true << " snap 1 " << home << "-x" << QStringLiteral("\"snap 1\"") + us + home + us + "-x"
                                << 0 << "";
        QTest::newRow("path off") << true << false << "s;rm" << "" << " " << "\"s;rm\"" << 0 << "";
        QTest::newRow("only arguments") << false << false << "" << "" << "$(id)" << "\"\\$(id)\"" << 0 << "";
        QTest::newRow("both missing") << true << true << "  " << " " << "" << "before" << -1
                                      << "Please provide a 'Name' and 'Path'.";
        QTest::newRow("disabled empty is fine") << false << true << "" << "  " << "" << "before" << -1
                                                << "Please provide a 'Path'.";
        QTest::newRow("bad path") << true << true << "n" << " /no/such " << "" << "before" << -1
                                  << "'/no/such' is not a valid path.";
    }

    void sampleSheet()
    {
        QFETCH(bool, nameOn);
        QFETCH(bool, pathOn);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, arguments);
        QFETCH(QString, parameters);
        QFETCH(int, action);
        QFETCH(QString, message);
        Sample_Window *sheet = Sample_Window::Instance();
        App()->Parameters_String = QStringLiteral("before");
        App()->Action_Integer = -1;
        App()->Command_String = QStringLiteral("Sample");
        sheet->My_TextField[0]->setEnabled(nameOn);
        sheet->My_TextField[1]->setEnabled(pathOn);
        sheet->My_PushButton[2]->setEnabled(pathOn);
        bool stayed = false;
        int actionAfterPress = -2;
        QStringList shownTexts;
        Present(sheet, [&] {
            sheet->My_TextField[0]->setText(name);
            sheet->My_TextField[1]->setText(path);
            sheet->My_TextField[2]->setText(arguments);
            App()->Action_Integer = -1;         // the presenter's own start value is not the answer
            sheet->My_PushButton[0]->click();
            stayed = sheet->isVisible();
            actionAfterPress = App()->Action_Integer;
            for (QLineEdit *field : std::as_const(sheet->My_TextField))
                shownTexts << field->text();
            if (stayed)
                sheet->My_PushButton[1]->click();
        });
        sheet->My_TextField[0]->setEnabled(true);
        sheet->My_TextField[1]->setEnabled(true);
        sheet->My_PushButton[2]->setEnabled(true);

        const QStringList alerts = Alerts::TakeTexts();
        if (message.isEmpty()) {
            QVERIFY(!stayed);
            QVERIFY(alerts.isEmpty());
            QCOMPARE(App()->Action_Integer, action);
            QCOMPARE(App()->Parameters_String, parameters);
        } else {
            // Refused: the alert, the sheet still open, the answer untouched, trimmed texts shown.
            QVERIFY(stayed);
            QCOMPARE(alerts, QStringList{message});
            QCOMPARE(actionAfterPress, action);         // a refused check does not answer
            QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
            QCOMPARE(shownTexts.at(0), nameOn ? name.trimmed() : name);
            QCOMPARE(shownTexts.at(1), pathOn ? path.trimmed() : path);
        }
    }

    void alertsHaveNoCaution()
    {
        Sample_Window *sheet = Sample_Window::Instance();
        Present(sheet, [&] {
            sheet->My_TextField[0]->clear();
            sheet->My_PushButton[0]->click();
            // Corrected, the same sheet confirms.
            sheet->My_TextField[0]->setText(QStringLiteral("ok"));
            sheet->My_TextField[1]->setText(QDir::homePath());
            sheet->My_PushButton[0]->click();
        });
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(!records.first().Caution);
        QVERIFY(!records.first().Question);
        QCOMPARE(App()->Action_Integer, 0);
        QVERIFY(App()->Parameters_String.startsWith(QStringLiteral("ok") + QChar(31)));
    }

    void browseButton_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("after");
        const QString home = QDir::homePath();
        const QString tmp = QDir::tempPath();
        QTest::newRow("empty field, chosen") << "" << "/chosen/folder" << home << "/chosen/folder";
        QTest::newRow("field text, chosen") << "  " + tmp + " " << "/chosen" << tmp << "/chosen";
        QTest::newRow("cancelled keeps blanks") << "  " + tmp + " " << "" << tmp << "  " + tmp + " ";
    }

    void browseButton()
    {
        QFETCH(QString, fieldText);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        QFETCH(QString, after);
        Sample_Window *sheet = Sample_Window::Instance();
        App()->Parameters_String = QStringLiteral("before");
        bool stayed = false;
        int actionAfterBrowse = -1;
        Present(sheet, [&] {
            sheet->My_TextField[1]->setText(fieldText);
            App()->Action_Integer = 7;
            Choosers::QueueAnswer(chosen);
            sheet->My_PushButton[2]->click();
            stayed = sheet->isVisible();
            actionAfterBrowse = App()->Action_Integer;
            sheet->My_PushButton[1]->click();
        });
        QVERIFY(stayed);
        QCOMPARE(actionAfterBrowse, 7);
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{start});
        QCOMPARE(sheet->My_TextField[1]->text(), after);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void inputsPersistAfterCancel()
    {
        Sample_Window *sheet = Sample_Window::Instance();
        Present(sheet, [&] {
            sheet->My_TextField[0]->setText(QStringLiteral("  edited  "));
            QTest::keyClick(sheet, Qt::Key_Escape);
        });
        QCOMPARE(App()->Action_Integer, 1);
        QString shown;
        Present(sheet, [&] {
            shown = sheet->My_TextField[0]->text();
            sheet->My_PushButton[1]->click();
        });
        QCOMPARE(shown, QStringLiteral("  edited  "));      // Cancel trims nothing
    }

    void tabOrderByRows()
    {
        Sample_Window *sheet = Sample_Window::Instance();
        const QList<QWidget *> expected{sheet->My_TextField[0], sheet->My_PushButton[2], sheet->My_TextField[1],
                                        sheet->My_TextField[2], sheet->My_PushButton[1], sheet->My_PushButton[0]};
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(expected.at(i)), expected.at((i + 1) % expected.size()));
        QCOMPARE(sheet->My_Label[0]->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(sheet->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(sheet->My_PushButton[2]->geometry(), QRect(20, 49, 100, 20));
    }

    void typingLimit()
    {
        QLineEdit *field = Sample_Window::Instance()->My_TextField[0];     // 64 characters
        field->clear();
        QTest::keyClicks(field, QString(70, u'x'));
        QCOMPARE(field->text(), QString(64, u'x'));

        // A text the program sets is never cut; the user may shorten it but not lengthen it.
        field->setText(QString(100, u'y'));
        QCOMPARE(field->text().size(), 100);
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("z"));
        QCOMPARE(field->text(), QString(100, u'y'));
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString(99, u'y'));

        // Typing over a selection of the longer text may not lengthen it either.
        field->setText(QString(100, u'y'));
        field->setSelection(10, 2);
        QTest::keyClicks(field, QStringLiteral("ab"));      // "a" shortens it by one, "b" would lengthen it
        QCOMPARE(field->text(), QString(10, u'y') + QStringLiteral("a") + QString(88, u'y'));
        QCOMPARE(field->cursorPosition(), 11);

        // Tabs and other control characters never reach the text (they would break separators).
        field->clear();
        field->insert(QStringLiteral("a\tb") + QChar(30) + u'c' + QChar(31) + u'd');
        QCOMPARE(field->text(), QStringLiteral("abcd"));
        QCOMPARE(field->cursorPosition(), 4);
        field->clear();
    }

    void pasteLongerThanTheLimitIsCut_data()
    {
        QTest::addColumn<bool>("masked");
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");
        const QString letters = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-_+=");
        QTest::newRow("into an empty field") << false << "" << 0 << letters << letters.left(64) << 64;
        QTest::newRow("into an empty masked field") << true << "" << 0 << letters << letters.left(64) << 64;
        QTest::newRow("into the middle") << false << QString(60, u'.') << 30 << QStringLiteral("123456")
                                         << QString(30, u'.') + QStringLiteral("1234") + QString(30, u'.') << 34;
        QTest::newRow("into a full field") << false << QString(64, u'.') << 10 << QStringLiteral("xyz")
                                           << QString(64, u'.') << 10;
        QTest::newRow("that fits") << true << QStringLiteral("pw") << 2 << QStringLiteral("-secret")
                                   << QStringLiteral("pw-secret") << 9;
        QTest::newRow("with a tab and a line end") << false << "" << 0
                                                   << QStringLiteral("a\tb\n") + letters
                                                   << (QStringLiteral("ab") + letters).left(64) << 64;
    }

    void pasteLongerThanTheLimitIsCut()
    {
        // A paste longer than the typing limit is cut at the limit, not dropped: a masked field
        // never looks filled while it is empty.
        QFETCH(bool, masked);
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, pasted);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        QLineEdit *field = Sample_Window::Instance()->My_TextField[0];     // 64 characters
        field->setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
        field->setText(before);
        field->setCursorPosition(cursor);
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        field->paste();
        QCOMPARE(field->text(), after);
        QCOMPARE(field->cursorPosition(), cursorAfter);

        // The same through the keyboard's paste.
        field->setText(before);
        field->setCursorPosition(cursor);
        QTest::keySequence(field, QKeySequence::Paste);
        QCOMPARE(field->text(), after);
        field->setEchoMode(QLineEdit::Normal);
        field->clear();
    }
};

BRASTONWICK_TEST_MAIN(TestSheets)
#include "test_sheets.moc"
