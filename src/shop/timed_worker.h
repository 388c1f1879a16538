// One piece of work on a thread of its own, waited for with a time limit; the shop's downloads use it.
#pragma once
#include <cstdint>
#include <functional>

enum class WorkerWait { Finished, TimedOut, NotStarted };

// Runs `work` on a new thread and waits up to `ms` for it. When the time runs out, `onTimeout` runs on
// the waiting thread (to make the work stop) and the work is then waited for without a limit: no worker
// outlives the call. A thread that cannot start gives NotStarted and its error in *startError.
WorkerWait RunWorkerWithin(uint32_t ms, const std::function<void()>& work, const std::function<void()>& onTimeout,
                           uint32_t* startError);
