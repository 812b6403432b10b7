#include "TestMain.h"
#include "support/MainWindowFixture.h"
#include "support/SheetFrame.h"
#include "support/SheetKeys.h"
#include "support/SheetShowing.h"
#include "support/TestFiles.h"

#include "app/Brastonwick_Application.h"
#include "dialogs/Clone_Window.h"
#include "dialogs/Path_Window.h"
#include "dialogs/Register_Window.h"
#include "dialogs/Share_Window.h"
#include "dialogs/VPFile_Window.h"
#include "dialogs/VPScript_Window.h"
#include "dialogs/Variable_Window.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/Choosers.h"
#include "platform/ListBox.h"
#include "platform/VisibleText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace {

const QChar RS(30);
const QChar US(31);

// The fixture folders and files under the temporary home.
QString Home() { return QDir::homePath(); }
QString Documents() { return Home() + QStringLiteral("/Documents"); }
QString VirtualMachines() { return Documents() + QStringLiteral("/Virtual Machines"); }
QString SharedDocs() { return Home() + QStringLiteral("/Shared Docs"); }
QString Plain() { return Home() + QStringLiteral("/plain"); }
QString Weird() { return Home() + QStringLiteral("/we\"ird $(id) `x` \\"); }
QString AFile() { return Home() + QStringLiteral("/probe.vp"); }
QString BlankFile() { return Home() + QStringLiteral("/my probe.vp"); }
// A folder whose path is longer than any field lets a user type.
QString LongFolder()
{
    return Home() + u'/' + QString(70, u'l') + u'/' + QString(70, u'm');
}

Parameter_Sheet *SheetNamed(const QString &name)
{
    if (name == QLatin1String("Share_Window"))
        return Share_Window::Instance();
    if (name == QLatin1String("Register_Window"))
        return Register_Window::Instance();
    if (name == QLatin1String("Clone_Window"))
        return Clone_Window::Instance();
    if (name == QLatin1String("Variable_Window"))
        return Variable_Window::Instance();
    if (name == QLatin1String("VPScript_Window"))
        return VPScript_Window::Instance();
    if (name == QLatin1String("Path_Window"))
        return Path_Window::Instance();
    if (name == QLatin1String("VPFile_Window"))
        return VPFile_Window::Instance();
    return nullptr;
}

// What one showing of a sheet ended with.
struct Outcome {
    bool Stayed = false;            // still shown after the press
    int Action = -9;                // Action_Integer right after the press (-1: not answered)
    QString Parameters;
    QStringList Alerts;
    QStringList Fields;             // the texts shown right after the press
};

} // namespace

// The shared folder, register, clone, variable, VProbe script, capture folder and VProbe file
// sheets, shown through the main window's presenter as the command builder shows them, with the
// members the builder enables for each command.
class TestMoreSheets : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    // Shows the sheet through the presenter and runs the steps once it is on screen (see
    // SheetShowing).
    void Present(Sheet *sheet, const std::function<void()> &steps) { SheetShowing::Present(*Window, sheet, steps); }

    // One showing: the parameter text an earlier sheet left, the user's input, one press; a sheet
    // that refused stays open and is cancelled afterwards.
    Outcome Drive(Parameter_Sheet *sheet, const QString &before, const std::function<void()> &fill, const QString &how)
    {
        Outcome outcome;
        App()->Parameters_String = before;
        Present(sheet, [&] {
            fill();
            // The user has been typing into the first input.
            for (QWidget *input : sheet->findChildren<QWidget *>()) {
                if ((qobject_cast<QLineEdit *>(input) || qobject_cast<QPlainTextEdit *>(input)) && input->isEnabled()) {
                    input->setFocus(Qt::OtherFocusReason);
                    break;
                }
            }
            App()->Action_Integer = -1;         // the presenter's own start value is not the answer
            SheetKeys::Press(sheet, how);
            outcome.Stayed = sheet->isVisible();
            outcome.Action = App()->Action_Integer;
            for (QLineEdit *field : std::as_const(sheet->My_TextField))
                outcome.Fields << field->text();
            for (QPlainTextEdit *area : std::as_const(sheet->My_TextArea))
                outcome.Fields << area->toPlainText();
            if (outcome.Stayed)
                sheet->My_PushButton[1]->click();
        });
        outcome.Parameters = App()->Parameters_String;
        outcome.Alerts = Alerts::TakeTexts();
        return outcome;
    }

    // Checks an outcome against the table: confirmed (no message, action 0, the parameter text),
    // cancelled (action 1, the earlier text kept) or refused (the one alert, still open, nothing
    // answered, the earlier text kept).
    static void Expect(const Outcome &outcome, int action, const QString &message, const QString &parameters,
                       const QString &before)
    {
        if (!message.isEmpty()) {
            QVERIFY(outcome.Stayed);
            QCOMPARE(outcome.Alerts, QStringList{message});
            QCOMPARE(outcome.Action, -1);
            QCOMPARE(outcome.Parameters, before);
            return;
        }
        QVERIFY(!outcome.Stayed);
        QVERIFY(outcome.Alerts.isEmpty());
        QCOMPARE(outcome.Action, action);
        QCOMPARE(outcome.Parameters, action == 0 ? parameters : before);
    }

    static void Write(const QString &path) { TestFiles::Write(path, "VMMLoad { }\n"); }

    // The members the command builder enables for a shared folder command, or disables after it.
    static void PrepareShare(const QString &variant, bool on)
    {
        Share_Window *sheet = Share_Window::Instance();
        if (variant == QLatin1String("add") || variant == QLatin1String("set")) {
            sheet->My_PushButton[2]->setEnabled(on);
            sheet->My_TextField[1]->setEnabled(on);
        }
        if (variant == QLatin1String("set")) {
            sheet->My_RadioButton[0]->setEnabled(on);
            sheet->My_RadioButton[1]->setEnabled(on);
        }
    }

    static void PrepareVariable(bool write, bool on)
    {
        if (!write)
            return;
        Variable_Window::Instance()->My_Label[1]->setEnabled(on);
        Variable_Window::Instance()->My_TextField[1]->setEnabled(on);
    }

private slots:
    void initTestCase()
    {
        Alerts::SetTestMode(true);
        Choosers::SetTestMode(true);
        for (const QString &folder : {VirtualMachines(), SharedDocs(), Plain(), Weird(), LongFolder(),
                                      Home() + QStringLiteral("/my probes")})
            QVERIFY(QDir().mkpath(folder));
        Write(AFile());
        Write(BlankFile());
        Write(Home() + QStringLiteral("/my probes/a.vp"));
        QVERIFY(QDir::setCurrent(Home()));          // relative paths are read from here
        QVERIFY((Window = OpenMainWindow()));
        // What the virtual machine list found when it opened.
        QCOMPARE(App()->DocumentsHomePath_String, Documents());
        QCOMPARE(App()->VMsPath_String, VirtualMachines());
    }

    void init()
    {
        Alerts::TakeRecords();
        Choosers::TakeStartFolders();
        CatalogueList(Window)->SetListIndex(-1);
    }

    // ---- The forms ------------------------------------------------------------------------------

    void forms_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("height");
        QTest::newRow("Share_Window") << "Share_Window" << 185;
        QTest::newRow("Register_Window") << "Register_Window" << 88;
        QTest::newRow("Clone_Window") << "Clone_Window" << 185;
        QTest::newRow("Variable_Window") << "Variable_Window" << 217;
        QTest::newRow("VPScript_Window") << "VPScript_Window" << 400;
        QTest::newRow("Path_Window") << "Path_Window" << 88;
        QTest::newRow("VPFile_Window") << "VPFile_Window" << 88;
    }

    void forms()
    {
        QFETCH(QString, sheet);
        QFETCH(int, height);
        Parameter_Sheet *window = SheetNamed(sheet);
        QVERIFY(window);
        QCOMPARE(SheetNamed(sheet), window);            // one instance for the run
        QVERIFY(!window->isVisible());
        SheetFrame::Verify(window, height);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->My_PushButton[0]->geometry(), QRect(244, height - 40, 336, 20));
        QCOMPARE(window->My_PushButton[1]->geometry(), QRect(132, height - 40, 100, 20));
        QCOMPARE(window->My_PushButton[1]->text(), QStringLiteral("Cancel"));
        QVERIFY(window->My_PushButton[0]->isDefault());
        for (QPushButton *button : std::as_const(window->My_PushButton))
            QVERIFY(!button->autoDefault());
        for (QWidget *child : window->findChildren<QWidget *>())
            QCOMPARE(child->toolTip(), QString());
    }

    void shareForm()
    {
        Share_Window *sheet = Share_Window::Instance();
        QCOMPARE(sheet->My_PushButton.size(), 3);
        QCOMPARE(sheet->My_PushButton[2]->text(), QStringLiteral("Path"));
        QCOMPARE(sheet->My_PushButton[2]->geometry(), QRect(20, 49, 100, 20));
        QCOMPARE(sheet->My_Label.size(), 1);
        QCOMPARE(sheet->My_Label[0]->text(), QStringLiteral("Name"));
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(sheet->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(sheet->My_TextField[1]->geometry(), QRect(132, 48, 448, 22));
        QCOMPARE(sheet->My_RadioButton[0]->text(), QStringLiteral("Writable"));
        QCOMPARE(sheet->My_RadioButton[0]->geometry(), QRect(132, 81, 448, 20));
        QCOMPARE(sheet->My_RadioButton[1]->text(), QStringLiteral("Read Only"));
        QCOMPARE(sheet->My_RadioButton[1]->geometry(), QRect(132, 113, 448, 20));
        // As designed: only the name row is active; the builder enables the rest.
        QVERIFY(sheet->My_TextField[0]->isEnabled());
        QVERIFY(!sheet->My_PushButton[2]->isEnabled());
        QVERIFY(!sheet->My_TextField[1]->isEnabled());
        QVERIFY(!sheet->My_RadioButton[0]->isEnabled());
        QVERIFY(!sheet->My_RadioButton[1]->isEnabled());
        QVERIFY(sheet->My_RadioButton[0]->isChecked());
        QVERIFY(!sheet->My_RadioButton[1]->isChecked());
        QCOMPARE(sheet->My_TextField[1]->text(), Documents());
        const QList<QWidget *> order{sheet->My_TextField[0], sheet->My_PushButton[2], sheet->My_TextField[1],
                                     sheet->My_RadioButton[0], sheet->My_RadioButton[1], sheet->My_PushButton[1],
                                     sheet->My_PushButton[0]};
        PrepareShare(QStringLiteral("set"), true);
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
        PrepareShare(QStringLiteral("set"), false);
    }

    void registerForm()
    {
        Register_Window *sheet = Register_Window::Instance();
        QCOMPARE(sheet->My_PushButton.size(), 2);
        QCOMPARE(sheet->My_Label[0]->text(), QStringLiteral("File"));
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(sheet->My_TextField.size(), 1);
        QCOMPARE(sheet->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(sheet->My_TextField[0]->text(), QString());
        QCOMPARE(SheetKeys::NextTab(sheet->My_TextField[0]), static_cast<QWidget *>(sheet->My_PushButton[1]));
        QCOMPARE(SheetKeys::NextTab(sheet->My_PushButton[0]), static_cast<QWidget *>(sheet->My_TextField[0]));
    }

    void cloneForm()
    {
        Clone_Window *sheet = Clone_Window::Instance();
        QCOMPARE(sheet->My_PushButton.size(), 3);
        QCOMPARE(sheet->My_PushButton[2]->text(), QStringLiteral("Path"));
        QCOMPARE(sheet->My_PushButton[2]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(sheet->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(sheet->My_TextField[0]->text(), VirtualMachines());
        QCOMPARE(sheet->My_RadioButton[0]->text(), QStringLiteral("Full"));
        QCOMPARE(sheet->My_RadioButton[0]->geometry(), QRect(132, 47, 448, 20));
        QVERIFY(sheet->My_RadioButton[0]->isChecked());
        QCOMPARE(sheet->My_RadioButton[1]->text(), QStringLiteral("Linked"));
        QCOMPARE(sheet->My_RadioButton[1]->geometry(), QRect(132, 79, 448, 20));
        QCOMPARE(sheet->My_Label[0]->text(), QStringLiteral("Snapshot"));
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 112, 100, 20));
        QCOMPARE(sheet->My_TextField[1]->geometry(), QRect(132, 111, 448, 22));
        QCOMPARE(sheet->My_TextField[1]->text(), QString());
        for (QWidget *child : sheet->findChildren<QWidget *>())
            QVERIFY(child->isEnabled());
        const QList<QWidget *> order{sheet->My_PushButton[2], sheet->My_TextField[0], sheet->My_RadioButton[0],
                                     sheet->My_RadioButton[1], sheet->My_TextField[1], sheet->My_PushButton[1],
                                     sheet->My_PushButton[0]};
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
    }

    void variableForm()
    {
        Variable_Window *sheet = Variable_Window::Instance();
        const QStringList captions{"Guest Var", "Runtime Config", "Guest Env"};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(sheet->My_RadioButton[i]->text(), captions.at(i));
            QCOMPARE(sheet->My_RadioButton[i]->geometry(), QRect(132, 14 + 32 * i, 448, 20));
            QCOMPARE(sheet->My_RadioButton[i]->isChecked(), i == 0);
            QVERIFY(sheet->My_RadioButton[i]->isEnabled());
        }
        QCOMPARE(sheet->My_Label[0]->text(), QStringLiteral("Name"));
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 111, 100, 20));
        QCOMPARE(sheet->My_TextField[0]->geometry(), QRect(132, 110, 448, 22));
        QCOMPARE(sheet->My_Label[1]->text(), QStringLiteral("Value"));
        QCOMPARE(sheet->My_Label[1]->geometry(), QRect(20, 145, 100, 20));
        QCOMPARE(sheet->My_TextField[1]->geometry(), QRect(132, 144, 448, 22));
        QVERIFY(!sheet->My_Label[1]->isEnabled());
        QVERIFY(!sheet->My_TextField[1]->isEnabled());
        PrepareVariable(true, true);
        const QList<QWidget *> order{sheet->My_RadioButton[0], sheet->My_RadioButton[1], sheet->My_RadioButton[2],
                                     sheet->My_TextField[0], sheet->My_TextField[1], sheet->My_PushButton[1],
                                     sheet->My_PushButton[0]};
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
        PrepareVariable(true, false);
    }

    void vpScriptForm()
    {
        VPScript_Window *sheet = VPScript_Window::Instance();
        QCOMPARE(sheet->My_Label[0]->text(), QStringLiteral("Script"));
        QCOMPARE(sheet->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(sheet->My_TextArea.size(), 1);
        QPlainTextEdit *area = sheet->My_TextArea[0];
        QCOMPARE(area->geometry(), QRect(132, 15, 448, 333));
        QVERIFY(area->tabChangesFocus());
        QVERIFY(!area->isReadOnly());
        QCOMPARE(area->toPlainText(), QString());
        QVERIFY(sheet->My_TextField.isEmpty());
        QCOMPARE(SheetKeys::NextTab(area), static_cast<QWidget *>(sheet->My_PushButton[1]));
        QCOMPARE(SheetKeys::NextTab(sheet->My_PushButton[0]), static_cast<QWidget *>(area));
    }

    void pathAndFileForms_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("fieldTop");
        QTest::newRow("Path_Window") << "Path_Window" << "Path" << 14;
        QTest::newRow("VPFile_Window") << "VPFile_Window" << "File" << 13;
    }

    void pathAndFileForms()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, caption);
        QFETCH(int, fieldTop);
        Parameter_Sheet *window = SheetNamed(sheet);
        QVERIFY(window != Path_Window::Instance() || sheet == QLatin1String("Path_Window"));
        QCOMPARE(window->My_PushButton.size(), 3);
        QCOMPARE(window->My_PushButton[2]->text(), caption);
        QCOMPARE(window->My_PushButton[2]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(window->My_TextField.size(), 1);
        QCOMPARE(window->My_TextField[0]->geometry(), QRect(132, fieldTop, 448, 22));
        QVERIFY(window->My_Label.isEmpty());
        QCOMPARE(window->My_TextField[0]->text(), Documents());
        const QList<QWidget *> order{window->My_PushButton[2], window->My_TextField[0], window->My_PushButton[1],
                                     window->My_PushButton[0]};
        for (qsizetype i = 0; i < order.size(); ++i)
            QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
    }

    void typingLimits_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("share name") << "Share_Window" << 0 << 64;
        QTest::newRow("share folder") << "Share_Window" << 1 << 128;
        QTest::newRow("register file") << "Register_Window" << 0 << 128;
        QTest::newRow("clone folder") << "Clone_Window" << 0 << 128;
        QTest::newRow("clone snapshot") << "Clone_Window" << 1 << 64;
        QTest::newRow("variable name") << "Variable_Window" << 0 << 64;
        QTest::newRow("variable value") << "Variable_Window" << 1 << 128;
        QTest::newRow("capture folder") << "Path_Window" << 0 << 128;
        QTest::newRow("vprobe file") << "VPFile_Window" << 0 << 128;
    }

    void typingLimits()
    {
        QFETCH(QString, sheet);
        QFETCH(int, field);
        QFETCH(int, limit);
        QLineEdit *edit = SheetNamed(sheet)->My_TextField[field];
        const QString kept = edit->text();
        const bool enabled = edit->isEnabled();
        edit->setEnabled(true);
        edit->clear();
        QTest::keyClicks(edit, QString(limit + 10, u'x'));
        QCOMPARE(edit->text(), QString(limit, u'x'));
        edit->setText(kept);
        edit->setEnabled(enabled);
    }

    void scriptHasNoLimit()
    {
        QPlainTextEdit *area = VPScript_Window::Instance()->My_TextArea[0];
        area->clear();
        QTest::keyClicks(area, QString(300, u's'));
        QCOMPARE(area->toPlainText().size(), 300);
        area->clear();
    }

    // ---- Shared folders ---------------------------------------------------------------------

    void share_data()
    {
        QTest::addColumn<QString>("variant");       // remove, add or set
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("folderAfter");   // what the folder field shows afterwards
        const QString shared = SharedDocs();
        const QString plain = Plain();
        QTest::newRow("remove") << "remove" << " docs " << "  /no/such " << true << "button 0" << 0 << ""
                                << "docs" << "  /no/such ";
        QTest::newRow("remove, blanks in name") << "remove" << "team docs" << "" << false << "Return" << 0 << ""
                                                << "\"team docs\"" << "";
        QTest::newRow("remove, blank name") << "remove" << "   " << "/no/such" << false << "button 0" << -1
                                            << "Please provide a 'Name'." << "" << "/no/such";
        QTest::newRow("remove, Escape") << "remove" << "docs" << "x" << false << "Escape" << 1 << "" << "" << "x";
        QTest::newRow("add") << "add" << "docs" << " ~/Shared Docs " << true << "button 0" << 0 << ""
                             << QStringLiteral("docs") + US + '"' + shared + "/\"" << shared;
        QTest::newRow("add, relative folder") << "add" << "docs" << "plain/../plain/" << false << "button 0" << 0 << ""
                                              << QStringLiteral("docs") + US + plain + '/' << plain;
        QTest::newRow("add, no name") << "add" << " " << plain << false << "button 0" << -1
                                      << "Please provide a 'Name' and 'Path'." << "" << plain;
        QTest::newRow("add, no folder") << "add" << "docs" << "  " << false << "button 0" << -1
                                        << "Please provide a 'Name' and 'Path'." << "" << "";
        QTest::newRow("add, a file") << "add" << "docs" << " " + AFile() + " " << false << "button 0" << -1
                                     << "'" + AFile() + "' is not a valid path." << "" << AFile();
        QTest::newRow("add, nothing there") << "add" << "docs" << "/no/such" << false << "button 0" << -1
                                            << "'/no/such' is not a valid path." << "" << "/no/such";
        QTest::newRow("set, read only") << "set" << "docs" << plain << true << "button 0" << 0 << ""
                                        << QStringLiteral("docs") + US + plain + '/' + US + "readonly" << plain;
        QTest::newRow("set, writable") << "set" << "docs" << plain << false << "Return" << 0 << ""
                                       << QStringLiteral("docs") + US + plain + '/' + US + "writable" << plain;
        QTest::newRow("set, root") << "set" << "docs" << "/" << false << "button 0" << 0 << ""
                                   << QStringLiteral("docs") + US + "/" + US + "writable" << "/";
        QTest::newRow("set, hostile") << "set" << "$(id)" << Weird() << true << "button 0" << 0 << ""
                                      << QStringLiteral("\"\\$(id)\"") + US + "\"" + Home() +
                                             "/we\\\"ird \\$(id) \\`x\\` \\\\/\"" + US + "readonly"
                                      << Weird();
        QTest::newRow("set, close box") << "set" << "docs" << plain << true << "close" << 1 << "" << "" << plain;
        QTest::newRow("set, Cancel") << "set" << " docs " << " " + plain << true << "Cancel" << 1 << ""
                                     << "" << " " + plain;
    }

    void share()
    {
        QFETCH(QString, variant);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(bool, readOnly);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QString, folderAfter);
        Share_Window *sheet = Share_Window::Instance();
        App()->Command_String = QStringLiteral("Add Shared Folder");
        PrepareShare(variant, true);
        const Outcome outcome = Drive(sheet, QStringLiteral("before"), [&] {
            sheet->My_TextField[0]->setText(name);
            sheet->My_TextField[1]->setText(folder);
            sheet->My_RadioButton[readOnly ? 1 : 0]->setChecked(true);
        }, how);
        PrepareShare(variant, false);
        Expect(outcome, action, message, parameters, QStringLiteral("before"));
        const bool trimmed = how == QLatin1String("button 0") || how == QLatin1String("Return");
        QCOMPARE(outcome.Fields.at(0), trimmed ? name.trimmed() : name);
        QCOMPARE(outcome.Fields.at(1), folderAfter);
    }

    void shareKeepsItsValues()
    {
        Share_Window *sheet = Share_Window::Instance();
        PrepareShare(QStringLiteral("set"), true);
        Drive(sheet, QString(), [&] {
            sheet->My_TextField[0]->setText(QStringLiteral("docs"));
            sheet->My_TextField[1]->setText(SharedDocs() + QStringLiteral("/./"));
            sheet->My_RadioButton[1]->setChecked(true);
        }, QStringLiteral("button 0"));
        PrepareShare(QStringLiteral("set"), false);
        // The next command of the run, whichever, finds them again: the folder in native form.
        PrepareShare(QStringLiteral("add"), true);
        QStringList shown;
        bool readOnly = false;
        const Outcome outcome = Drive(sheet, QString(), [&] {
            shown << sheet->My_TextField[0]->text() << sheet->My_TextField[1]->text();
            readOnly = sheet->My_RadioButton[1]->isChecked();
        }, QStringLiteral("button 0"));
        PrepareShare(QStringLiteral("add"), false);
        QCOMPARE(shown, (QStringList{"docs", SharedDocs()}));
        QVERIFY(readOnly);
        QCOMPARE(outcome.Parameters, QStringLiteral("docs") + US + '"' + SharedDocs() + "/\"");
    }

    // ---- Register -----------------------------------------------------------------------------

    void registerFile_data()
    {
        QTest::addColumn<QString>("host");          // what the remote host sheet left
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("fieldAfter");
        const QString remote = QStringLiteral("-T esx") + US + "-h 192.168.1.20" + US + "-P 443" + US + "-u root" + US +
                               "-p \"secret\"";
        QTest::newRow("local") << "" << "  /vm/a.vmx  " << "button 0" << 0 << "" << RS + QStringLiteral("/vm/a.vmx")
                               << "/vm/a.vmx";
        QTest::newRow("local, not looked up") << "" << "no such.vmx" << "Return" << 0 << ""
                                              << RS + QStringLiteral("\"no such.vmx\"") << "no such.vmx";
        QTest::newRow("remote datastore") << remote << "[storage1] vm/vm.vmx" << "button 0" << 0 << ""
                                          << remote + RS + "\"[storage1] vm/vm.vmx\"" << "[storage1] vm/vm.vmx";
        QTest::newRow("remote, hostile") << remote << "$(reboot)" << "button 0" << 0 << ""
                                         << remote + RS + "\"\\$(reboot)\"" << "$(reboot)";
        QTest::newRow("local, blank file") << "" << "   " << "button 0" << -1 << "Please provide a 'File'." << "" << "";
        QTest::newRow("remote, blank file") << remote << "  " << "button 0" << -1 << "Please provide a 'File'." << ""
                                            << "";
        QTest::newRow("remote, Cancel") << remote << " x " << "Cancel" << 1 << "" << "" << " x ";
        QTest::newRow("remote, Escape") << remote << "x" << "Escape" << 1 << "" << "" << "x";
        QTest::newRow("local, close box") << "" << "x" << "close" << 1 << "" << "" << "x";
    }

    void registerFile()
    {
        QFETCH(QString, host);
        QFETCH(QString, file);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QString, fieldAfter);
        Register_Window *sheet = Register_Window::Instance();
        App()->Command_String = QStringLiteral("Register");
        const Outcome outcome =
            Drive(sheet, host, [&] { sheet->My_TextField[0]->setText(file); }, how);
        // Refused or cancelled, the host sheet's text is still there for nobody to read.
        Expect(outcome, action, message, parameters, host);
        QCOMPARE(outcome.Fields.at(0), fieldAfter);
    }

    void registerOffersTheLastFile()
    {
        Register_Window *sheet = Register_Window::Instance();
        Drive(sheet, QString(), [&] { sheet->My_TextField[0]->setText(QStringLiteral("/vm/b.vmx")); },
              QStringLiteral("button 0"));
        QString shown;
        Drive(sheet, QString(), [&] { shown = sheet->My_TextField[0]->text(); }, QStringLiteral("Cancel"));
        QCOMPARE(shown, QStringLiteral("/vm/b.vmx"));
    }

    // ---- Clone --------------------------------------------------------------------------------

    void clone_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("snapshot");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("fieldsAfter");
        const QString vms = VirtualMachines();
        QTest::newRow("full") << " " + vms + " " << false << "" << "button 0" << 0 << ""
                              << vms + '/' + US + "full" << QStringList{vms, ""};
        QTest::newRow("linked, snapshot") << vms << true << " base " << "Return" << 0 << ""
                                          << vms + '/' + US + "linked" + US + "-snapshot=base" << QStringList{vms, "base"};
        QTest::newRow("snapshot with blank") << "~/Documents/Virtual Machines" << false << "snap 1" << "button 0" << 0
                                             << "" << vms + '/' + US + "full" + US + "\"-snapshot=snap 1\""
                                             << QStringList{vms, "snap 1"};
        QTest::newRow("hostile snapshot") << vms << false << "$(id) \"x\"\\" << "button 0" << 0 << ""
                                          << vms + '/' + US + "full" + US + "\"-snapshot=\\$(id) \\\"x\\\"\\\\\""
                                          << QStringList{vms, "$(id) \"x\"\\"};
        QTest::newRow("root") << "/" << false << "" << "button 0" << 0 << "" << QStringLiteral("/") + US + "full"
                              << QStringList{"/", ""};
        QTest::newRow("blank folder") << "   " << false << " snap " << "button 0" << -1 << "Please provide a 'Path'."
                                      << "" << QStringList{"", "snap"};
        QTest::newRow("a file") << AFile() << false << "" << "button 0" << -1
                                << "'" + AFile() + "' is not a valid path." << "" << QStringList{AFile(), ""};
        QTest::newRow("Escape") << " x " << true << " s " << "Escape" << 1 << "" << "" << QStringList{" x ", " s "};
        QTest::newRow("close box") << "x" << true << "" << "close" << 1 << "" << "" << QStringList{"x", ""};
    }

    void clone()
    {
        QFETCH(QString, folder);
        QFETCH(bool, linked);
        QFETCH(QString, snapshot);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QStringList, fieldsAfter);
        Clone_Window *sheet = Clone_Window::Instance();
        App()->Command_String = QStringLiteral("Clone");
        const Outcome outcome = Drive(sheet, QStringLiteral("before"), [&] {
            sheet->My_TextField[0]->setText(folder);
            sheet->My_TextField[1]->setText(snapshot);
            sheet->My_RadioButton[linked ? 1 : 0]->setChecked(true);
        }, how);
        Expect(outcome, action, message, parameters, QStringLiteral("before"));
        QCOMPARE(outcome.Fields, fieldsAfter);
    }

    // ---- Variables ----------------------------------------------------------------------------

    void variable_data()
    {
        QTest::addColumn<bool>("write");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("fieldsAfter");
        QTest::newRow("read") << false << 0 << " answer " << " kept " << "button 0" << 0 << ""
                              << QStringLiteral("guestvar") + US + "answer" << QStringList{"answer", " kept "};
        QTest::newRow("read, blank name") << false << 1 << "  " << "" << "button 0" << -1 << "Please provide a 'Name'."
                                          << "" << QStringList{"", ""};
        QTest::newRow("write") << true << 1 << "a.b" << " TRUE " << "Return" << 0 << ""
                               << QStringLiteral("runtimeconfig") + US + "a.b" + US + "TRUE" << QStringList{"a.b", "TRUE"};
        QTest::newRow("write, guest env, hostile") << true << 2 << "MY VAR" << "$(id) `x` \"q\" \\" << "button 0" << 0
                                                   << "" << QStringLiteral("guestenv") + US + "\"MY VAR\"" + US +
                                                                "\"\\$(id) \\`x\\` \\\"q\\\" \\\\\""
                                                   << QStringList{"MY VAR", "$(id) `x` \"q\" \\"};
        QTest::newRow("write, no value") << true << 0 << "n" << "  " << "button 0" << -1
                                         << "Please provide a 'Name' and 'Value'." << "" << QStringList{"n", ""};
        QTest::newRow("write, no name") << true << 0 << "" << "v" << "button 0" << -1
                                        << "Please provide a 'Name' and 'Value'." << "" << QStringList{"", "v"};
        QTest::newRow("write, neither") << true << 0 << " " << " " << "button 0" << -1
                                        << "Please provide a 'Name' and 'Value'." << "" << QStringList{"", ""};
        QTest::newRow("write, Escape") << true << 2 << " n " << " v " << "Escape" << 1 << "" << ""
                                       << QStringList{" n ", " v "};
        QTest::newRow("read, close box") << false << 2 << "n" << "v" << "close" << 1 << "" << "" << QStringList{"n", "v"};
    }

    void variable()
    {
        QFETCH(bool, write);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QStringList, fieldsAfter);
        Variable_Window *sheet = Variable_Window::Instance();
        App()->Command_String = write ? QStringLiteral("Write Variable") : QStringLiteral("Read Variable");
        PrepareVariable(write, true);
        const Outcome outcome = Drive(sheet, QStringLiteral("before"), [&] {
            sheet->My_RadioButton[type]->setChecked(true);
            sheet->My_TextField[0]->setText(name);
            sheet->My_TextField[1]->setText(value);
        }, how);
        PrepareVariable(write, false);
        Expect(outcome, action, message, parameters, QStringLiteral("before"));
        QCOMPARE(outcome.Fields, fieldsAfter);
    }

    void readAfterWrite()
    {
        Variable_Window *sheet = Variable_Window::Instance();
        PrepareVariable(true, true);
        Drive(sheet, QString(), [&] {
            sheet->My_RadioButton[2]->setChecked(true);
            sheet->My_TextField[0]->setText(QStringLiteral("HOME"));
            sheet->My_TextField[1]->setText(QStringLiteral("/root"));
        }, QStringLiteral("button 0"));
        PrepareVariable(true, false);
        bool valueShownDisabled = false;
        const Outcome outcome = Drive(sheet, QString(), [&] {
            valueShownDisabled = sheet->My_TextField[1]->text() == QLatin1String("/root") &&
                                 !sheet->My_TextField[1]->isEnabled();
        }, QStringLiteral("button 0"));
        QVERIFY(valueShownDisabled);
        QCOMPARE(outcome.Parameters, QStringLiteral("guestenv") + US + "HOME");
    }

    // ---- VProbe script ------------------------------------------------------------------------

    void vpScript_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("shownAfter");
        const QString lines = QStringLiteral("VMMLoad {\n  printf(\"$(id) `x` \\n\");\n}");
        QTest::newRow("several lines") << "\n  " + lines + "\n\n" << "button 0" << 0 << ""
                                       << QStringLiteral("\"VMMLoad {\n  printf(\\\"\\$(id) \\`x\\` \\\\n\\\");\n}\"")
                                       << lines;
        QTest::newRow("one word") << "VMMLoad" << "button 0" << 0 << "" << "VMMLoad" << "VMMLoad";
        QTest::newRow("very long") << QString(5000, u'x') + " y" << "button 0" << 0 << ""
                                   << '"' + QString(5000, u'x') + " y\"" << QString(5000, u'x') + " y";
        QTest::newRow("blanks only") << " \n \t " << "button 0" << -1 << "Please provide a 'Script'." << "" << "";
        QTest::newRow("empty") << "" << "button 0" << -1 << "Please provide a 'Script'." << "" << "";
        QTest::newRow("Escape keeps it untrimmed") << "  edited \n" << "Escape" << 1 << "" << "" << "  edited \n";
        QTest::newRow("close box") << "x" << "close" << 1 << "" << "" << "x";
    }

    void vpScript()
    {
        QFETCH(QString, script);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QString, shownAfter);
        VPScript_Window *sheet = VPScript_Window::Instance();
        App()->Command_String = QStringLiteral("VProbe Load");
        const Outcome outcome =
            Drive(sheet, QStringLiteral("before"), [&] { sheet->My_TextArea[0]->setPlainText(script); }, how);
        Expect(outcome, action, message, parameters, QStringLiteral("before"));
        QCOMPARE(outcome.Fields.at(0), shownAfter);
        // Shown again at the next VProbe Load.
        QCOMPARE(sheet->My_TextArea[0]->toPlainText(), shownAfter);
    }

    // Return in the script is a line break, not the default button; Escape from it cancels.
    void vpScriptTyping()
    {
        VPScript_Window *sheet = VPScript_Window::Instance();
        QPlainTextEdit *area = sheet->My_TextArea[0];
        bool stayed = false;
        QString typed;
        App()->Parameters_String = QStringLiteral("before");
        Present(sheet, [&] {
            area->clear();
            area->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(area, QStringLiteral("a"));
            QTest::keyClick(area, Qt::Key_Return);
            QTest::keyClicks(area, QStringLiteral("b"));
            stayed = sheet->isVisible();
            typed = area->toPlainText();
            QTest::keyClick(area, Qt::Key_Escape);
        });
        QVERIFY(stayed);
        QCOMPARE(typed, QStringLiteral("a\nb"));
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
    }

    // ---- Capture folder and VProbe file -------------------------------------------------------

    void pathAndFile_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QString>("fieldAfter");
        const QString documents = Documents();
        QTest::newRow("capture, the default") << "Path_Window" << documents << "button 0" << 0 << "" << documents + '/'
                                              << documents;
        QTest::newRow("capture, typed with blanks") << "Path_Window" << "  ~/Shared Docs/ " << "Return" << 0 << ""
                                                    << SharedDocs() + '/' << SharedDocs();
        QTest::newRow("capture, root") << "Path_Window" << "/" << "button 0" << 0 << "" << "/" << "/";
        QTest::newRow("capture, blank") << "Path_Window" << "   " << "button 0" << -1 << "Please provide a 'Path'." << ""
                                        << "";
        QTest::newRow("capture, a file") << "Path_Window" << " " + AFile() << "button 0" << -1
                                         << "'" + AFile() + "' is not a valid path." << "" << AFile();
        QTest::newRow("capture, nothing there") << "Path_Window" << "nowhere" << "button 0" << -1
                                                << "'nowhere' is not a valid path." << "" << "nowhere";
        QTest::newRow("capture, Escape") << "Path_Window" << " x " << "Escape" << 1 << "" << "" << " x ";
        QTest::newRow("capture, close box") << "Path_Window" << " x " << "close" << 1 << "" << "" << " x ";
        QTest::newRow("vprobe, the default is a folder") << "VPFile_Window" << documents << "button 0" << -1
                                                         << "'" + documents + "' is not a valid file." << ""
                                                         << documents;
        QTest::newRow("vprobe, a file") << "VPFile_Window" << " " + AFile() + " " << "button 0" << 0 << "" << AFile()
                                        << AFile();
        QTest::newRow("vprobe, relative with blank") << "VPFile_Window" << "my probes/../my probe.vp" << "Return" << 0
                                                     << "" << '"' + BlankFile() + '"' << BlankFile();
        QTest::newRow("vprobe, under home") << "VPFile_Window" << "~/probe.vp" << "button 0" << 0 << "" << AFile()
                                            << AFile();
        QTest::newRow("vprobe, blank") << "VPFile_Window" << " " << "button 0" << -1 << "Please provide a 'File'." << ""
                                       << "";
        QTest::newRow("vprobe, nothing there") << "VPFile_Window" << "/no/such.vp " << "button 0" << -1
                                               << "'/no/such.vp' is not a valid file." << "" << "/no/such.vp";
        QTest::newRow("vprobe, Cancel") << "VPFile_Window" << " x " << "Cancel" << 1 << "" << "" << " x ";
        QTest::newRow("vprobe, Escape") << "VPFile_Window" << " x " << "Escape" << 1 << "" << "" << " x ";
    }

    void pathAndFile()
    {
        QFETCH(QString, sheet);
        QFETCH(QString, text);
        QFETCH(QString, how);
        QFETCH(int, action);
        QFETCH(QString, message);
        QFETCH(QString, parameters);
        QFETCH(QString, fieldAfter);
        Parameter_Sheet *window = SheetNamed(sheet);
        App()->Command_String = sheet == QLatin1String("Path_Window") ? QStringLiteral("Capture Screen")
                                                                      : QStringLiteral("VProbe Load File");
        const Outcome outcome =
            Drive(window, QStringLiteral("before"), [&] { window->My_TextField[0]->setText(text); }, how);
        Expect(outcome, action, message, parameters, QStringLiteral("before"));
        QCOMPARE(outcome.Fields.at(0), fieldAfter);
    }

    // ---- Browsing -----------------------------------------------------------------------------

    void browse_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("start");         // where the chooser opened (empty: the platform's place)
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("alert");         // the alert of a refused choice
        QTest::newRow("share, empty field") << "Share_Window" << 1 << "" << Plain() << Documents() << Plain() << "";
        QTest::newRow("share, blank field, cancelled") << "Share_Window" << 1 << "   " << "" << Documents() << "   "
                                                       << "";
        QTest::newRow("share, nothing there") << "Share_Window" << 1 << "/no/such" << Plain() << "" << Plain() << "";
        QTest::newRow("share, home") << "Share_Window" << 1 << " ~ " << "" << Home() << " ~ " << "";
        QTest::newRow("clone, empty field") << "Clone_Window" << 0 << "" << Plain() << VirtualMachines() << Plain()
                                            << "";
        QTest::newRow("clone, relative") << "Clone_Window" << 0 << "plain/" << "" << Plain() << "plain/" << "";
        QTest::newRow("clone, nothing there") << "Clone_Window" << 0 << "nowhere" << "" << "" << "nowhere" << "";
        QTest::newRow("capture, empty field") << "Path_Window" << 0 << "" << Weird() << Documents() << Weird() << "";
        QTest::newRow("capture, cancelled keeps blanks") << "Path_Window" << 0 << "  " + Plain() + " " << ""
                                                         << Plain() << "  " + Plain() + " " << "";
        QTest::newRow("vprobe, empty field") << "VPFile_Window" << 0 << "" << AFile() << Documents() << AFile() << "";
        QTest::newRow("vprobe, a file starts in its folder") << "VPFile_Window" << 0 << " ~/my probes/a.vp " << ""
                                                             << Home() + "/my probes" << " ~/my probes/a.vp " << "";
        QTest::newRow("vprobe, a folder") << "VPFile_Window" << 0 << SharedDocs() + "/." << BlankFile() << SharedDocs()
                                          << BlankFile() << "";
        // A chosen item whose path holds the record or unit separator is refused with an alert and
        // leaves the field as a cancel does: no command text could carry it unchanged.
        const auto refused = [](const QString &chosen) {
            return "'" + VisibleText::Cell(chosen) + "' cannot be used: its path holds a control character that a Command cannot carry.  "
                                  "Please choose another item, or rename this one.";
        };
        const QString clone = Home() + "/a" + US + "b", capture = Home() + "/a" + RS + "b";
        const QString probe = Home() + "/x" + US + "y.vp", share = Home() + "/s" + US + "/t";
        QTest::newRow("clone, a separator chosen") << "Clone_Window" << 0 << "" << clone << VirtualMachines() << ""
                                                   << refused(clone);
        QTest::newRow("capture, a separator chosen") << "Path_Window" << 0 << " x " << capture << "" << " x "
                                                     << refused(capture);
        QTest::newRow("vprobe, a separator chosen") << "VPFile_Window" << 0 << "" << probe << Documents() << ""
                                                    << refused(probe);
        QTest::newRow("share, a separator chosen") << "Share_Window" << 1 << "" << share << Documents() << ""
                                                   << refused(share);
    }

    void browse()
    {
        QFETCH(QString, sheet);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, chosen);
        QFETCH(QString, start);
        QFETCH(QString, after);
        QFETCH(QString, alert);
        Parameter_Sheet *window = SheetNamed(sheet);
        const bool share = sheet == QLatin1String("Share_Window");
        if (share)
            PrepareShare(QStringLiteral("add"), true);
        bool stayed = false;
        int actionAfterBrowse = 0;
        QString shown;
        App()->Parameters_String = QStringLiteral("before");
        Present(window, [&] {
            window->My_TextField[field]->setText(text);
            App()->Action_Integer = 7;
            Choosers::QueueAnswer(chosen);
            window->My_PushButton[2]->click();
            stayed = window->isVisible();
            actionAfterBrowse = App()->Action_Integer;
            shown = window->My_TextField[field]->text();
            window->My_PushButton[1]->click();
        });
        if (share)
            PrepareShare(QStringLiteral("add"), false);
        QVERIFY(stayed);
        QCOMPARE(actionAfterBrowse, 7);
        QCOMPARE(Choosers::TakeStartFolders(), QStringList{start});
        QCOMPARE(shown, after);
        QCOMPARE(App()->Parameters_String, QStringLiteral("before"));
        QCOMPARE(Alerts::TakeTexts(), alert.isEmpty() ? QStringList() : QStringList{alert});
    }

    // An input that holds a separator however it got there (a default the program set, say) is
    // refused at the default button, named by its row; nothing is answered and the sheet stays.
    void inputsHoldingSeparatorsRefused_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("clone folder") << "Clone_Window" << 0 << VirtualMachines() + US + "x" << "Path";
        QTest::newRow("clone snapshot") << "Clone_Window" << 1 << QStringLiteral("a") + RS + "b" << "Snapshot";
        QTest::newRow("register file") << "Register_Window" << 0 << QStringLiteral("/v/a") + US + "b.vmx" << "File";
        QTest::newRow("capture folder") << "Path_Window" << 0 << Plain() + RS + "x" << "Path";
        QTest::newRow("variable name") << "Variable_Window" << 0 << QStringLiteral("n") + US + "m" << "Name";
    }

    void inputsHoldingSeparatorsRefused()
    {
        QFETCH(QString, sheet);
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, name);
        Parameter_Sheet *window = SheetNamed(sheet);
        const QString kept = window->My_TextField[field]->text();
        const Outcome outcome = Drive(window, QStringLiteral("before"), [&] { window->My_TextField[field]->setText(text); },
                                      QStringLiteral("button 0"));
        Expect(outcome, -1,
               "The '" + name + "' holds a control character that a Command cannot carry.  Please type or choose it again.",
               QString(), QStringLiteral("before"));
        QCOMPARE(outcome.Fields.at(field), text);
        window->My_TextField[field]->setText(kept);
    }

    // A chosen folder longer than anyone may type is kept whole, checked and handed back whole.
    void longChoiceKeptWhole_data()
    {
        QTest::addColumn<QString>("sheet");
        QTest::newRow("Share_Window") << "Share_Window";
        QTest::newRow("Clone_Window") << "Clone_Window";
        QTest::newRow("Path_Window") << "Path_Window";
    }

    void longChoiceKeptWhole()
    {
        QFETCH(QString, sheet);
        Parameter_Sheet *window = SheetNamed(sheet);
        const bool share = sheet == QLatin1String("Share_Window");
        const int field = share ? 1 : 0;
        const QString chosen = LongFolder();
        QVERIFY(chosen.size() > Parameter_Sheet::LongLimit);
        if (share)
            PrepareShare(QStringLiteral("add"), true);
        const Outcome outcome = Drive(window, QString(), [&] {
            if (share)
                window->My_TextField[0]->setText(QStringLiteral("docs"));
            Choosers::QueueAnswer(chosen);
            window->My_PushButton[2]->click();
        }, QStringLiteral("button 0"));
        if (share)
            PrepareShare(QStringLiteral("add"), false);
        QVERIFY(!outcome.Stayed);
        QCOMPARE(outcome.Action, 0);
        QCOMPARE(outcome.Fields.at(field), chosen);
        QVERIFY(outcome.Parameters.contains(chosen + u'/'));
    }

    void longFileChoiceKeptWhole()
    {
        VPFile_Window *window = VPFile_Window::Instance();
        const QString chosen = LongFolder() + QStringLiteral("/probe.vp");
        Write(chosen);
        const Outcome outcome = Drive(window, QString(), [&] {
            Choosers::QueueAnswer(chosen);
            window->My_PushButton[2]->click();
        }, QStringLiteral("button 0"));
        QCOMPARE(outcome.Action, 0);
        QCOMPARE(outcome.Parameters, chosen);
    }

    // A default folder longer than anyone may type is offered whole and handed back whole. (The
    // default is read when the sheet is made, so this makes the capture sheet anew.)
    void longDefaultKeptWhole()
    {
        const QString documents = App()->DocumentsHomePath_String;
        App()->DocumentsHomePath_String = LongFolder();
        delete Path_Window::Instance();
        Path_Window *sheet = Path_Window::Instance();
        App()->DocumentsHomePath_String = documents;
        QCOMPARE(sheet->My_TextField[0]->text(), LongFolder());
        const Outcome outcome = Drive(sheet, QString(), [] {}, QStringLiteral("button 0"));
        QCOMPARE(outcome.Action, 0);
        QCOMPARE(outcome.Parameters, LongFolder() + u'/');
    }

    // The open defaults are applied once; what a showing left is offered at the next one.
    void defaultsOnceThenLastValues()
    {
        Path_Window *sheet = Path_Window::Instance();
        Drive(sheet, QString(), [&] { sheet->My_TextField[0]->setText(QStringLiteral(" ~/plain/ ")); },
              QStringLiteral("button 0"));
        QString shown;
        const Outcome outcome = Drive(sheet, QString(), [&] { shown = sheet->My_TextField[0]->text(); },
                                      QStringLiteral("button 0"));
        QCOMPARE(shown, Plain());                   // native, without the separator handed back
        QCOMPARE(outcome.Parameters, Plain() + u'/');
    }

    void defaultButtonReadsBuild()
    {
        // Under the builder the catalogue's selected command is the one asked for.
        const int row = 0;
        CatalogueList(Window)->SetListIndex(row);
        App()->Command_String = CatalogueList(Window)->Cell(row, 0);
        Clone_Window *sheet = Clone_Window::Instance();
        QString caption;
        Present(sheet, [&] {
            caption = sheet->My_PushButton[0]->text();
            sheet->My_PushButton[1]->click();
        });
        QCOMPARE(caption, QStringLiteral("Build"));
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(sheet->parentWidget(), static_cast<QWidget *>(Window));
        QCOMPARE(sheet->windowModality(), Qt::WindowModal);
    }
};

BRASTONWICK_TEST_MAIN(TestMoreSheets)
#include "test_more_sheets.moc"
