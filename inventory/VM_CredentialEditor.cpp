#include "inventory/VM_CredentialEditor.h"

void VM_CredentialEditor::EditGuestLogins() {}
void VM_CredentialEditor::EditEncryptionPasswords() {}
