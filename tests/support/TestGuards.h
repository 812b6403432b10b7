#pragma once

// What every test program sets up before its tests run, so that a failing test fails at once:
// a question that nobody answered fails the running test (and reads as No), and a test function
// that runs for longer than the watchdog's limit ends the program with a message naming it,
// before CTest's own limit.
namespace TestGuards {
constexpr int FunctionTimeoutMilliseconds = 45000;

void Install();
void Remove();
} // namespace TestGuards
