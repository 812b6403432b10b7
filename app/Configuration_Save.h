#pragma once

// Writes the configuration database at quit: what the lists and windows hold at that moment.
// All four tables are written in one transaction into a new file, which then replaces the old
// one in a single rename; the first statement that fails rolls it back and the new file is
// dropped, so the old file keeps the previous save whole.
class Configuration_Save
{
public:
    // Reports its own failures in caution alerts; never raises.
    static void Save();

    // Test seam: the save's statement with this number (1 is "Begin"; 0: none) is replaced by
    // one the engine refuses, as if it had failed there.
    static void SetFailingStatement(int number);
    // How many statements the last save executed, up to and including "Commit".
    static int StatementCount();
};
