#pragma once

class Brastonwick_Window;

// Editing the guest logins and encryption passwords of the selected virtual machines.
class VM_CredentialEditor
{
public:
    explicit VM_CredentialEditor(Brastonwick_Window *window) : My_Window(window) {}

    void EditGuestLogins();
    void EditEncryptionPasswords();

private:
    Brastonwick_Window *My_Window;
};
