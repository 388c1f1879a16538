// A worker thread waited for with a time limit.
#include "shop/timed_worker.h"

#include <chrono>
#include <future>
#include <system_error>
#include <thread>

// Runs the work on its own thread and joins that thread before returning, which is why the lambda
// may capture the caller's locals by reference.
WorkerWait RunWorkerWithin(uint32_t ms, const std::function<void()>& work, const std::function<void()>& onTimeout,
                           uint32_t* startError) {
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    std::thread worker;
    try {
        worker = std::thread([&work, &done] {
            work();
            done.set_value();
        });
    } catch (const std::system_error& e) {
        if (startError) *startError = static_cast<uint32_t>(e.code().value());
        return WorkerWait::NotStarted;
    }
    if (finished.wait_for(std::chrono::milliseconds(ms)) == std::future_status::timeout) {
        // onTimeout has to make the work end, since the join below has no limit; the result stays
        // TimedOut even if the work then completes.
        if (onTimeout) onTimeout();
        worker.join();
        return WorkerWait::TimedOut;
    }
    worker.join();
    return WorkerWait::Finished;
}
