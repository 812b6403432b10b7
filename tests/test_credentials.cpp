#include "TestMain.h"

#include "app/Brastonwick_Application.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/Password_Window.h"
#include "inventory/VM_CredentialEditor.h"
#include "main_window/Brastonwick_Toolbar.h"
#include "main_window/Brastonwick_Window.h"
#include "platform/Alerts.h"
#include "platform/ListBox.h"
#include "support/MainWindowFixture.h"
#include "support/SheetDriver.h"
#include "support/SheetKeys.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <functional>

namespace {

const QChar RS(30);
const QChar US(31);

// The credential dialogs are answered by the sheet driver: each showing is recorded (which
// dialog, the default button's caption, the prefilled fields) and answered by the next step; a
// showing with no step left is cancelled and fails the test, so a wrong loop never hangs.
struct SheetScript {
    using Showing = SheetDriver::Showing;
    using Step = std::function<void(Parameter_Sheet *)>;
};

// Steps: confirm with these texts, confirm what is shown, cancel, or press Escape.
SheetScript::Step Enter(const QStringList &texts)
{
    return [texts](Parameter_Sheet *dialog) {
        for (qsizetype i = 0; i < texts.size(); ++i)
            dialog->My_TextField[i]->setText(texts.at(i));
        dialog->My_PushButton[0]->click();
    };
}

SheetScript::Step Confirm() { return SheetDriver::Confirm(); }

SheetScript::Step Cancel() { return SheetDriver::Cancel(); }

SheetScript::Step Escape() { return SheetDriver::Escape(); }

QString Login(const QString &login, const QString &password = {})
{
    return LoginPassword_Window::GuestLoginOption(login, password);
}

QString Encryption(const QString &password)
{
    return Password_Window::EncryptionOption(password);
}

} // namespace

// The guest login and encryption password dialogs, and editing them for the selected rows of the
// virtual machine list.
class TestCredentials : public QObject
{
    Q_OBJECT

private:
    Brastonwick_Window *Window = nullptr;

    ListBox *List() const { return MachineList(Window); }

    // Fills the list: one row per display name, with its row tag (null: never set); selects the
    // given rows.
    void SetRows(const QList<QPair<QString, QVariant>> &rows, const QList<int> &selected)
    {
        List()->DeleteAllRows();
        for (const auto &[name, tag] : rows) {
            const int row = List()->AddRow({QString(), name, QStringLiteral("/vms/") + name + ".vmx", QString()});
            if (tag.isValid())
                List()->SetRowTag(row, tag);
        }
        List()->SetListIndex(-1);
        for (int row : selected)
            List()->SetSelected(row, true);
    }

    QString Tag(int row) const { return List()->RowTag(row).toString(); }

    // Runs an edit while the script answers its dialogs.
    QList<SheetScript::Showing> Run(const std::function<void()> &edit, QList<SheetScript::Step> steps)
    {
        QList<SheetDriver::Step> driven;
        for (const SheetScript::Step &step : steps)
            driven << [step](Sheet *sheet) { step(qobject_cast<Parameter_Sheet *>(sheet)); };
        SheetDriver script(std::move(driven));
        edit();
        [&] { QVERIFY2(!script.Overrun, "a dialog was shown that the test did not expect"); }();
        return script.Shown;
    }

    QList<SheetScript::Showing> EditGuestLogins(QList<SheetScript::Step> steps)
    {
        return Run([this] { Window->EditGuestLogins(); }, std::move(steps));
    }

    QList<SheetScript::Showing> EditEncryptionPasswords(QList<SheetScript::Step> steps)
    {
        return Run([this] { Window->EditEncryptionPasswords(); }, std::move(steps));
    }

private slots:
    void initTestCase()
    {
        QVERIFY((Window = OpenMainWindow()));
    }

    void init()
    {
        Alerts::TakeRecords();
        while (Alerts::PendingAnswers() > 0)
            Alerts::Ask(QString(), false);
        Alerts::TakeRecords();
        CatalogueList(Window)->SetListIndex(-1);
    }

    // ---- The dialogs --------------------------------------------------------------------------

    void forms()
    {
        LoginPassword_Window *login = LoginPassword_Window::Instance();
        QCOMPARE(LoginPassword_Window::Instance(), login);
        QCOMPARE(login->size(), QSize(600, 122));
        QCOMPARE(login->maximumSize(), QSize(600, 122));
        QCOMPARE(login->windowTitle(), QStringLiteral("Brastonwick"));
        QCOMPARE(login->My_Label.size(), 2);
        QCOMPARE(login->My_Label[0]->text(), QStringLiteral("Guest Login"));
        QCOMPARE(login->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        QCOMPARE(login->My_Label[1]->text(), QStringLiteral("Password"));
        QCOMPARE(login->My_Label[1]->geometry(), QRect(20, 49, 100, 20));
        QCOMPARE(login->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(login->My_TextField[1]->geometry(), QRect(132, 48, 448, 22));
        QCOMPARE(login->My_TextField[0]->echoMode(), QLineEdit::Normal);
        QCOMPARE(login->My_TextField[1]->echoMode(), QLineEdit::Password);
        QCOMPARE(login->My_PushButton[1]->geometry(), QRect(132, 82, 100, 20));
        QCOMPARE(login->My_PushButton[0]->geometry(), QRect(244, 82, 336, 20));
        QVERIFY(login->My_PushButton[0]->isDefault());
        QVERIFY(!login->My_PushButton[1]->isDefault() && !login->My_PushButton[1]->autoDefault());

        Password_Window *password = Password_Window::Instance();
        QCOMPARE(Password_Window::Instance(), password);
        QCOMPARE(password->size(), QSize(600, 88));
        QCOMPARE(password->My_Label.size(), 1);
        QCOMPARE(password->My_Label[0]->text(), QStringLiteral("Password"));
        QCOMPARE(password->My_TextField.size(), 1);
        QCOMPARE(password->My_TextField[0]->geometry(), QRect(132, 14, 448, 22));
        QCOMPARE(password->My_TextField[0]->echoMode(), QLineEdit::Password);
        QCOMPARE(password->My_PushButton[1]->geometry(), QRect(132, 48, 100, 20));
        QCOMPARE(password->My_PushButton[0]->geometry(), QRect(244, 48, 336, 20));

        // Tab goes through the fields from the top, then Cancel, then the default button.
        const QList<QWidget *> loginOrder{login->My_TextField[0], login->My_TextField[1], login->My_PushButton[1],
                                          login->My_PushButton[0]};
        const QList<QWidget *> passwordOrder{password->My_TextField[0], password->My_PushButton[1],
                                             password->My_PushButton[0]};
        for (const QList<QWidget *> &order : {loginOrder, passwordOrder})
            for (qsizetype i = 0; i < order.size(); ++i)
                QCOMPARE(SheetKeys::NextTab(order.at(i)), order.at((i + 1) % order.size()));
        QCOMPARE(password->My_Label[0]->geometry(), QRect(20, 15, 100, 20));
        for (QLabel *label : {login->My_Label[0], login->My_Label[1], password->My_Label[0]})
            QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

        // Typing stops at 64 characters in every field.
        for (QLineEdit *field : {login->My_TextField[0], login->My_TextField[1], password->My_TextField[0]}) {
            field->clear();
            QTest::keyClicks(field, QString(65, u'k'));
            QCOMPARE(field->text().size(), 64);
            field->clear();
        }
    }

    void guestLoginAnswer_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("parameters");
        QTest::newRow("login only") << "alice" << "" << "-gu alice";
        QTest::newRow("trimmed, with password") << "  alice  " << "\t s3cret " << "-gu alice" + QString(US) + "-gp \"s3cret\"";
        QTest::newRow("blank in login") << "John Smith" << "" << "-gu \"John Smith\"";
        QTest::newRow("quote in login") << "a\"b" << "" << "-gu \"a\\\"b\"";
        QTest::newRow("blanks inside the password stay") << "bob" << " two  words " << "-gu bob" + QString(US) + "-gp \"two  words\"";
        QTest::newRow("password specials") << "bob" << "p\"w$x\\y`" << "-gu bob" + QString(US) + "-gp \"p\\\"w\\$x\\\\y\\`\"";
        QTest::newRow("all-blank password is none") << "bob" << "   " << "-gu bob";
    }

    void guestLoginAnswer()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QString, parameters);
        SetRows({{"VM A", QVariant()}}, {0});
        EditGuestLogins({Enter({login, password})});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, parameters);
        QCOMPARE(Tag(0), RS + parameters);
        // The fields keep their trimmed texts.
        LoginPassword_Window *dialog = LoginPassword_Window::Instance();
        QCOMPARE(dialog->My_TextField[0]->text(), login.trimmed());
        QCOMPARE(dialog->My_TextField[1]->text(), password.trimmed());
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void emptyLoginRefused()
    {
        SetRows({{"VM A", RS + Login("old")}}, {0});
        App()->Parameters_String = QStringLiteral("untouched");
        bool stayed = false;
        int actionAfterRefusal = -2;
        QStringList shown;
        QStringList alerts;
        EditGuestLogins({[&](Parameter_Sheet *dialog) {
            dialog->My_TextField[0]->setText(QStringLiteral("   "));
            dialog->My_TextField[1]->setText(QStringLiteral(" pw "));
            App()->Parameters_String = QStringLiteral("untouched");
            App()->Action_Integer = 7;
            dialog->My_PushButton[0]->click();
            stayed = dialog->isVisible();
            actionAfterRefusal = App()->Action_Integer;
            shown << dialog->My_TextField[0]->text() << dialog->My_TextField[1]->text();
            alerts = Alerts::TakeTexts();
            QCOMPARE(App()->Parameters_String, QStringLiteral("untouched"));
            dialog->My_PushButton[1]->click();
        }});
        QVERIFY(stayed);
        QCOMPARE(actionAfterRefusal, 7);                 // a refused check does not answer
        QCOMPARE(alerts, QStringList{"Please provide a 'Guest Login'."});
        QCOMPARE(shown, (QStringList{"", "pw"}));
        QCOMPARE(App()->Action_Integer, 1);
        QCOMPARE(App()->Parameters_String, QStringLiteral("untouched"));
        QCOMPARE(Tag(0), RS + Login("old"));
    }

    void refusedThenCorrected()
    {
        SetRows({{"VM A", QVariant()}}, {0});
        EditGuestLogins({Enter({"", "pw"}), Enter({"carol", "pw"})});
        QCOMPARE(Alerts::TakeTexts(), QStringList{"Please provide a 'Guest Login'."});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(Tag(0), RS + Login("carol", "pw"));
    }

    void encryptionAnswer_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("parameters");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blanks only") << "   " << "";
        QTest::newRow("trimmed, inner blank kept") << "  top secret " << "-vp \"top secret\"";
        QTest::newRow("no blank, still quoted") << "secret" << "-vp \"secret\"";
        QTest::newRow("specials") << "a\"b\\c$d" << "-vp \"a\\\"b\\\\c\\$d\"";
    }

    void encryptionAnswer()
    {
        QFETCH(QString, password);
        QFETCH(QString, parameters);
        SetRows({{"VM A", Encryption("old") + RS + Login("alice")}}, {0});
        App()->Parameters_String = QStringLiteral("earlier");
        EditEncryptionPasswords({Enter({password})});
        QCOMPARE(App()->Action_Integer, 0);
        QCOMPARE(App()->Parameters_String, parameters);
        QCOMPARE(Tag(0), parameters + RS + Login("alice"));
        QCOMPARE(Password_Window::Instance()->My_TextField[0]->text(), password.trimmed());
        QVERIFY(Alerts::TakeRecords().isEmpty());
    }

    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("guest");
        QTest::addColumn<bool>("escape");
        QTest::newRow("guest login, Cancel") << true << false;
        QTest::newRow("guest login, Escape") << true << true;
        QTest::newRow("encryption, Cancel") << false << false;
        QTest::newRow("encryption, Escape") << false << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, guest);
        QFETCH(bool, escape);
        const QString tag = Encryption("e") + RS + Login("g", "p");
        SetRows({{"VM A", tag}, {"VM B", tag}, {"VM C", tag}}, {0, 1, 2});
        const auto step = escape ? Escape() : Cancel();
        QString edited;
        const auto typeThen = [&](Parameter_Sheet *dialog) {
            dialog->My_TextField[0]->setText(QStringLiteral(" typed "));
            step(dialog);
            edited = dialog->My_TextField[0]->text();
        };
        const auto shown = guest ? EditGuestLogins({typeThen}) : EditEncryptionPasswords({typeThen});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(App()->Action_Integer, 1);
        // The edit starts with an empty answer; Cancel leaves it so.
        QCOMPARE(App()->Parameters_String, QString());
        QCOMPARE(edited, QStringLiteral(" typed "));     // Cancel does not trim
        for (int row = 0; row < 3; ++row)
            QCOMPARE(Tag(row), tag);
        QVERIFY(Alerts::TakeRecords().isEmpty());        // no question after Cancel
    }

    // ---- Editing the selected rows ------------------------------------------------------------

    void sameGuestLoginForAll()
    {
        SetRows({{"VM A", Encryption("a") + RS + Login("old a")},
                 {"VM B", Encryption("b") + RS + Login("b")},
                 {"VM C", QVariant()},
                 {"VM D", Encryption("d") + RS}},
                {0, 2, 3});
        Alerts::QueueAnswer(true);
        const auto shown = EditGuestLogins({Enter({"alice", "pw"})});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Caption, QStringLiteral("VM A"));
        QCOMPARE(shown[0].Fields, (QStringList{"old a", ""}));
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), 1);
        QVERIFY(records[0].Question);
        QVERIFY(!records[0].Caution);
        QCOMPARE(records[0].Text, QStringLiteral("Use the same Guest Login and Password for all the selected Virtual Machines?"));

        const QString option = Login("alice", "pw");
        QCOMPARE(Tag(0), Encryption("a") + RS + option);
        QCOMPARE(Tag(1), Encryption("b") + RS + Login("b"));    // not selected
        QCOMPARE(Tag(2), RS + option);
        QCOMPARE(Tag(3), Encryption("d") + RS + option);
        QCOMPARE(App()->Command_String, QStringLiteral("VM A"));
    }

    // The prompt's button names the machine on one line, and no name reads reversed there.
    void promptButtonShowsTheNameAsACellDoes()
    {
        const QString name = QString::fromUtf8("Web \u202Eretsam & co\nDb");
        SetRows({{name, QVariant()}}, {0});
        const auto shown = EditGuestLogins({Enter({"alice", "pw"})});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Caption, QString::fromUtf8("Web \uFFFDretsam && co\u240ADb"));
        QCOMPARE(App()->Command_String, name);
        Alerts::TakeRecords();
    }

    void ownGuestLoginForEach()
    {
        SetRows({{"VM A", RS + Login("a")}, {"VM B", RS + Login("b b", "pb")}, {"VM C", Encryption("c")}},
                {0, 1, 2});
        Alerts::QueueAnswer(false);
        const auto shown = EditGuestLogins({Enter({"one"}), Confirm(), Enter({"three", "p3"})});
        QCOMPARE(shown.size(), 3);
        QCOMPARE(shown[0].Caption, QStringLiteral("VM A"));
        QCOMPARE(shown[1].Caption, QStringLiteral("VM B"));
        QCOMPARE(shown[2].Caption, QStringLiteral("VM C"));
        // Each dialog is prefilled from its own row.
        QCOMPARE(shown[0].Fields, (QStringList{"a", ""}));
        QCOMPARE(shown[1].Fields, (QStringList{"b b", "pb"}));
        QCOMPARE(shown[2].Fields, (QStringList{"", ""}));
        QCOMPARE(Alerts::TakeRecords().size(), 1);       // asked once, after the first dialog
        QCOMPARE(Tag(0), RS + Login("one"));
        QCOMPARE(Tag(1), RS + Login("b b", "pb"));
        QCOMPARE(Tag(2), Encryption("c") + RS + Login("three", "p3"));
    }

    void cancelInSecondDialog()
    {
        SetRows({{"VM A", RS + Login("a")}, {"VM B", RS + Login("b")}, {"VM C", RS + Login("c")}}, {0, 1, 2});
        Alerts::QueueAnswer(false);
        const auto shown = EditGuestLogins({Enter({"new"}), Cancel()});
        QCOMPARE(shown.size(), 2);
        QCOMPARE(Tag(0), RS + Login("new"));
        QCOMPARE(Tag(1), RS + Login("b"));
        QCOMPARE(Tag(2), RS + Login("c"));
    }

    void encryptionReuse_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<bool>>("answers");
        QTest::addColumn<QStringList>("entered");
        QTest::addColumn<QStringList>("options");
        QTest::newRow("one for all") << 3 << QList<bool>{true} << QStringList{"k"}
                                     << QStringList{Encryption("k"), Encryption("k"), Encryption("k")};
        QTest::newRow("each its own") << 3 << QList<bool>{false} << QStringList{"x", "", "z"}
                                      << QStringList{Encryption("x"), "", Encryption("z")};
        // An empty answer is never handed on: the next row gets its dialog and the question again.
        QTest::newRow("empty, then one for the rest")
            << 3 << QList<bool>{true, true} << QStringList{"", "k"} << QStringList{"", Encryption("k"), Encryption("k")};
        QTest::newRow("empty and Yes up to the last row")
            << 2 << QList<bool>{true, true} << QStringList{"", ""} << QStringList{"", ""};
    }

    void encryptionReuse()
    {
        QFETCH(int, rows);
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, entered);
        QFETCH(QStringList, options);
        QList<QPair<QString, QVariant>> list;
        QList<int> selected;
        for (int row = 0; row < rows; ++row) {
            list << qMakePair(QStringLiteral("VM %1").arg(row), QVariant(Encryption("old") + RS + Login(QString::number(row))));
            selected << row;
        }
        SetRows(list, selected);
        for (bool yes : answers)
            Alerts::QueueAnswer(yes);
        QList<SheetScript::Step> steps;
        for (const QString &text : entered)
            steps << Enter({text});
        const auto shown = EditEncryptionPasswords(steps);
        QCOMPARE(shown.size(), entered.size());
        const QList<Alerts::Record> records = Alerts::TakeRecords();
        QCOMPARE(records.size(), answers.size());
        for (const Alerts::Record &record : records)
            QCOMPARE(record.Text, QStringLiteral("Use the same Password for all the selected Virtual Machines?"));
        for (const SheetScript::Showing &showing : shown)
            QCOMPARE(showing.Dialog, static_cast<Parameter_Sheet *>(Password_Window::Instance()));
        // Each row keeps its own guest login.
        for (int row = 0; row < rows; ++row)
            QCOMPARE(Tag(row), options.at(row) + RS + Login(QString::number(row)));
    }

    void noSelection()
    {
        SetRows({{"VM A", QVariant()}}, {});
        EditGuestLogins({});
        EditEncryptionPasswords({});
        Run([this] { emit List()->DoubleClick(); }, {});
        QCOMPARE(Alerts::TakeTexts(), QStringList(3, QStringLiteral("Please select one or more Virtual Machines.")));
        // Return with nothing selected is not handled and opens nothing.
        bool handled = true;
        Run([&] { handled = Window->VM_Listbox_KeyDown(QStringLiteral("\r")); }, {});
        QVERIFY(!handled);
        QVERIFY(Alerts::TakeRecords().isEmpty());
        QCOMPARE(Tag(0), QString());
    }

    void entryPoints_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("guest");
        QTest::newRow("toolbar Guest Logins") << "Guest Logins" << true;
        QTest::newRow("toolbar Encryption Passwords") << "Encryption Passwords" << false;
        QTest::newRow("menu Guest Logins") << "VirtualMachineEditGuestLogins" << true;
        QTest::newRow("menu Encryption Passwords") << "VirtualMachineEditEncryptionPasswords" << false;
        QTest::newRow("double-click") << "double-click" << true;
        QTest::newRow("Return") << "Return" << true;
    }

    void entryPoints()
    {
        QFETCH(QString, entry);
        QFETCH(bool, guest);
        SetRows({{"VM A", QVariant()}, {"VM B", QVariant()}}, {1});
        bool handled = false;
        const auto shown = Run(
            [&] {
                if (entry == QLatin1String("double-click"))
                    emit List()->DoubleClick();
                else if (entry == QLatin1String("Return"))
                    handled = Window->VM_Listbox_KeyDown(QStringLiteral("\r"));
                else if (entry.startsWith(QLatin1String("VirtualMachine")))
                    Window->MenuItem(entry)->trigger();
                else
                    Window->My_Toolbar_DropDownMenuAction(Window->ToolButton_Dictionary().value(QStringLiteral("Edit")),
                                                          Window->DropDownItem(Window->Edit_MenuItem(), entry));
            },
            {Cancel()});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Dialog, guest ? static_cast<Parameter_Sheet *>(LoginPassword_Window::Instance())
                                        : static_cast<Parameter_Sheet *>(Password_Window::Instance()));
        QCOMPARE(shown[0].Caption, QStringLiteral("VM B"));
        QCOMPARE(handled, entry == QLatin1String("Return"));
        // Any other key is left to the list.
        QVERIFY(!Window->VM_Listbox_KeyDown(QStringLiteral("a")));
    }

    void neverSetRowTag()
    {
        SetRows({{"VM A", QVariant()}}, {0});
        auto shown = EditGuestLogins({Enter({"alice"})});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Fields, (QStringList{"", ""}));
        QCOMPARE(Tag(0), RS + Login("alice"));

        SetRows({{"VM A", QVariant()}}, {0});
        shown = EditEncryptionPasswords({Enter({"k"})});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Fields, QStringList{""});
        QCOMPARE(Tag(0), Encryption("k") + RS);
    }

    void guestPasswordRemoved()
    {
        SetRows({{"VM A", Encryption("e") + RS + Login("alice", "pw")}}, {0});
        const auto shown = EditGuestLogins({Enter({"alice", ""})});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Fields, (QStringList{"alice", "pw"}));
        QCOMPARE(Tag(0), Encryption("e") + RS + Login("alice"));
    }

    void captionFromThePresenter()
    {
        // A machine named like the selected catalogue row gets "Build", as the presenter's rule says.
        QCOMPARE(CatalogueList(Window)->Cell(0, 0), QStringLiteral("Power"));
        CatalogueList(Window)->SetListIndex(0);
        SetRows({{"Power", QVariant()}, {"VM B", QVariant()}}, {0, 1});
        auto shown = EditGuestLogins({Cancel()});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Caption, QStringLiteral("Build"));
        SetRows({{"VM A", QVariant()}}, {0});
        shown = EditEncryptionPasswords({Cancel()});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Caption, QStringLiteral("VM A"));
    }

    // ---- Prefills undo the quoting exactly ----------------------------------------------------

    void prefillRoundTrip_data()
    {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << "alice" << "secret";
        QTest::newRow("blank in login") << "John Smith" << "two words";
        QTest::newRow("quotes") << "a\"b" << "say \"hi\"";
        QTest::newRow("backslashes") << "DOMAIN\\user" << "back\\slash\\";
        QTest::newRow("backslash before quote") << "x\\\"y" << "\\\"\\\\\"";
        QTest::newRow("dollars") << "$USER" << "$(id) ${HOME} $$";
        QTest::newRow("blanks and backquotes") << "a  b" << "`id` and  more";
        QTest::newRow("single quotes") << "o'brien" << "it's";
        QTest::newRow("separators spelled out") << "-gp" << "-vp \"x\"";
    }

    void prefillRoundTrip()
    {
        QFETCH(QString, login);
        QFETCH(QString, password);
        const QString tag = Encryption(password) + RS + Login(login, password);
        SetRows({{"VM A", tag}}, {0});
        auto shown = EditGuestLogins({Confirm()});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Fields, (QStringList{login, password}));
        QCOMPARE(Tag(0), tag);

        shown = EditEncryptionPasswords({Confirm()});
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].Fields, QStringList{password});
        QCOMPARE(Tag(0), tag);
    }

    void bareValues_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("bare");
        QTest::newRow("bare login") << "-gu alice" << "alice";
        QTest::newRow("quoted login") << "-gu \"John Smith\"" << "John Smith";
        QTest::newRow("password") << "-vp \"a\\\"b\\\\c\\$d\\`e\"" << "a\"b\\c$d`e";
        // A login stored bare though it holds a quote is shown as it stands.
        QTest::newRow("bare login with a quote") << "-gu a\"b" << "a\"b";
    }

    void bareValues()
    {
        QFETCH(QString, part);
        QFETCH(QString, bare);
        QCOMPARE(VM_CredentialEditor::BareValue(part), bare);
    }
};

BRASTONWICK_TEST_MAIN(TestCredentials)
#include "test_credentials.moc"
