#pragma once

#include <optional>

// The Shift key's state, read from the keyboard itself; tests set it instead.
class ShiftKey
{
public:
    static bool IsDown();
    static void SetTestState(std::optional<bool> down);
};
