#pragma once

class Brastonwick_Shell;

// Helpers for tests that drive the command runner.
namespace RunnerQueue {

// Queues an entry of one line that never ends by itself and starts it: in the runner's own
// process, or across hosts at once on the host "esx1". True when it executes.
bool StartHanging(Brastonwick_Shell *runner, int id, bool acrossHosts = false);
// Nothing queued, nothing running, no progress tick.
bool Idle(const Brastonwick_Shell *runner);
// Works off whatever is left in the runner's queue (a running entry is cancelled, a waiting one
// runs or, without its row, is dropped) and waits until the runner is idle; false when it does
// not get there within the limit.
bool Drain(Brastonwick_Shell *runner, int limitMilliseconds = 10000);

} // namespace RunnerQueue
