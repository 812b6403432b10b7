#pragma once

// Writes the configuration database at quit: what the lists and windows hold at that moment.
class Configuration_Save
{
public:
    // Reports its own failures in caution alerts; never raises.
    static void Save();
};
