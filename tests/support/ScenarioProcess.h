#pragma once

class QString;

// A quit is final for a process, so a test program whose scenarios each end the run starts
// itself once per scenario: the child, told by an environment variable that it runs one
// scenario, runs only that test function; the other test functions skip there, and the
// scenarios skip in the parent.
namespace ScenarioProcess {
// Whether this process is such a child (the variable is set).
bool InScenario(const char *variable);

// Runs this program again with the variable set and only the given test function of the given
// test class, and fails unless it ended normally within the time and that function passed.
void RunAndVerify(const char *variable, const char *testClass, const QString &scenario, int timeoutMilliseconds);
} // namespace ScenarioProcess
