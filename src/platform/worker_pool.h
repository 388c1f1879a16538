// The worker threads that run the items of one batch side by side, for work whose items touch only their own data.
#pragma once
#include <functional>

namespace platform {

// Threads besides the caller's own (0: the caller runs every item); by default the processors less
// one, at most 7. Changing it lets the running threads finish and starts the new number on the next batch.
void SetWorkerCount(int count);
int GetWorkerCount();

// body(i) for every i in [0, count), on the workers and the caller, in no fixed order; returns when
// all have run. A process forked from the owner, or a batch started from inside a batch, runs it alone.
void RunParallel(int count, const std::function<void(int)>& body);

// Stops the workers and waits for them to end; the next batch starts them again. From the thread that
// starts the batches, between batches: the client's shut-down and the end of a test program, so no
// worker outlives what its batches stepped or meets the exit-time checks.
void StopWorkers();

}  // namespace platform
