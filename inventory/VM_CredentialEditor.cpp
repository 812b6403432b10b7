#include "inventory/VM_CredentialEditor.h"

#include "app/Brastonwick_Application.h"
#include "inventory/Inventory.h"
#include "inventory/LoginPassword_Window.h"
#include "inventory/Password_Window.h"
#include "inventory/VM_Row.h"
#include "platform/CommandLine.h"
#include "platform/ListBox.h"
#include "platform/Sheet_Presenter.h"

#include <QLineEdit>

QString VM_CredentialEditor::BareValue(const QString &part)
{
    // Values enter options through the shell-safe quoting, whose exact inverse is the splitter.
    const QString value = part.mid(4);
    const std::optional<QStringList> words = CommandLine::Split(value);
    if (words && words->size() == 1)
        return words->first();
    return value;
}

QPair<QString, QString> VM_CredentialEditor::GuestLoginFields(const QString &option)
{
    if (option.isEmpty())
        return {};
    const qsizetype at = option.indexOf(Separators::Unit);
    if (at < 0)
        return {BareValue(option), QString()};
    return {BareValue(option.left(at)), BareValue(option.mid(at + 1))};
}

void VM_CredentialEditor::EditGuestLogins()
{
    Edit(true);
}

void VM_CredentialEditor::EditEncryptionPasswords()
{
    Edit(false);
}

void VM_CredentialEditor::Edit(bool guestLogins)
{
    Brastonwick_Application *app = App();
    const ListBox *list = My_Inventory.Machines();
    if (list->SelCount() == 0) {
        app->MessageBox(QStringLiteral("Please select one or more Virtual Machines."), false);
        return;
    }
    bool reuse = list->SelCount() > 1;
    app->Parameters_String.clear();

    for (int row = 0; row < list->ListCount(); ++row) {
        if (!list->Selected(row))
            continue;
        // An empty answer (no encryption password) is never handed on without a dialog.
        if (!reuse || app->Parameters_String.isEmpty()) {
            const VM_Row vm = My_Inventory.Row(row);
            app->Command_String = vm.DisplayName;
            Parameter_Sheet *dialog = nullptr;
            if (guestLogins) {
                LoginPassword_Window *window = LoginPassword_Window::Instance();
                const auto [login, password] = GuestLoginFields(vm.GuestLoginOption);
                window->My_TextField.at(0)->setText(login);
                window->My_TextField.at(1)->setText(password);
                dialog = window;
            } else {
                Password_Window *window = Password_Window::Instance();
                window->My_TextField.at(0)->setText(
                    vm.EncryptionOption.isEmpty() ? QString() : BareValue(vm.EncryptionOption));
                dialog = window;
            }
            My_Presenter->ShowWindow(dialog);
            if (app->Action_Integer != 0)
                return;
            if (reuse)
                reuse = app->MessageBoxQuestion(
                    guestLogins
                        ? QStringLiteral("Use the same Guest Login and Password for all the selected Virtual Machines?")
                        : QStringLiteral("Use the same Password for all the selected Virtual Machines?"),
                    false);
        }
        // The other half of the row's credentials stays as it is.
        if (guestLogins)
            My_Inventory.SetGuestLogin(row, app->Parameters_String);
        else
            My_Inventory.SetEncryptionPassword(row, app->Parameters_String);
    }
}
