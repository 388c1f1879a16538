// The worker thread: its waits end at the stop request, Stop waits for the body, and a forked copy of
// the owner leaves without waiting for a thread it does not have.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <unistd.h>

#include "platform/worker_thread.h"

namespace {

using Clock = std::chrono::steady_clock;

TEST(WorkerThread, AStopEndsALongWaitAtOnceAndWaitsForTheBody) {
    platform::WorkerThread worker;
    std::atomic<int> passes{0};
    std::atomic<bool> returned{false};
    worker.Start([&] {
        while (worker.Wait(10 * 1000 * 1000)) ++passes;  // ten seconds a pass
        returned = true;
    });
    ASSERT_TRUE(worker.IsRunning());
    const auto start = Clock::now();
    worker.Stop();
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    EXPECT_TRUE(returned);
    EXPECT_EQ(passes, 0);
    EXPECT_FALSE(worker.IsRunning());
    worker.Stop();  // twice is harmless
}

TEST(WorkerThread, AShortWaitRunsItsTimeWhileNoStopIsAsked) {
    platform::WorkerThread worker;
    std::atomic<int> passes{0};
    worker.Start([&] {
        while (worker.Wait(1000) && passes < 5) ++passes;
    });
    const auto until = Clock::now() + std::chrono::seconds(10);
    while (passes < 5 && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    worker.Stop();
    EXPECT_EQ(passes, 5);
}

TEST(WorkerThreadDeathTest, AForkedCopyOfTheOwnerEndsWithoutWaitingForTheThread) {
    platform::WorkerThread worker;
    worker.Start([&] {
        while (worker.Wait(1000 * 1000)) {
        }
    });
    // _exit: the sanitizer's exit-time leak scan can hang in a forked child of a threaded process (it waits
    // on a lock the parent's other thread held at the fork).
    EXPECT_EXIT(
        {
            worker.Stop();
            _exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    worker.Stop();
}

}  // namespace
