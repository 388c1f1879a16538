// Tests of the worker threads' batches: every item runs once whatever the number of workers, and a batch
// started inside a batch runs on the thread that started it.
#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/worker_pool.h"

namespace {

class WorkerPoolTest : public ::testing::Test {
protected:
    void SetUp() override { saved = platform::GetWorkerCount(); }
    void TearDown() override { platform::SetWorkerCount(saved); }
    int saved = 0;
};

// The threads of this process, from its task folder.
int ThreadsOfThisProcess() {
    DIR* dir = opendir("/proc/self/task");
    if (!dir) return -1;
    int n = 0;
    while (const dirent* e = readdir(dir)) n += e->d_name[0] != '.';
    closedir(dir);
    return n;
}

// The thread count once it reaches `expected`, or after two seconds what it is then. A joined thread
// leaves the task folder a moment after its join returns (the kernel wakes the joiner before it
// takes the thread out of the process), so one look can still see it.
int ThreadsOnceSettledAt(int expected) {
    int n = ThreadsOfThisProcess();
    for (int i = 0; i < 200 && n != expected; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        n = ThreadsOfThisProcess();
    }
    return n;
}

// The thread count once it has held for 50 ms: a thread an earlier test joined may still be leaving.
int SettledThreads() {
    int n = ThreadsOfThisProcess(), same = 0;
    for (int i = 0; i < 200 && same < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int now = ThreadsOfThisProcess();
        same = now == n ? same + 1 : 0;
        n = now;
    }
    return n;
}

}  // namespace

TEST_F(WorkerPoolTest, EveryItemRunsExactlyOnceOnAsManyThreadsAsAsked) {
    for (int workers : {0, 1, 3, 6}) {
        platform::SetWorkerCount(workers);
        EXPECT_EQ(platform::GetWorkerCount(), workers);
        for (int batch = 0; batch < 20; ++batch) {
            const int count = 1 + batch * 37;
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            std::vector<std::thread::id> by(static_cast<size_t>(count));
            platform::RunParallel(count, [&](int i) {
                runs[static_cast<size_t>(i)].fetch_add(1);
                by[static_cast<size_t>(i)] = std::this_thread::get_id();
            });
            for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << workers << " " << i;
            if (workers == 0) {
                for (const std::thread::id& id : by) EXPECT_EQ(id, std::this_thread::get_id());
            }
        }
    }
}

TEST_F(WorkerPoolTest, ABatchInsideABatchRunsOnTheThreadThatStartedIt) {
    platform::SetWorkerCount(3);
    std::atomic<int> inner{0}, strangers{0};
    platform::RunParallel(8, [&](int) {
        const std::thread::id outer = std::this_thread::get_id();
        platform::RunParallel(5, [&](int) {
            inner.fetch_add(1);
            if (std::this_thread::get_id() != outer) strangers.fetch_add(1);
        });
    });
    EXPECT_EQ(inner.load(), 40);
    EXPECT_EQ(strangers.load(), 0);
}

TEST_F(WorkerPoolTest, StoppedWorkersAreGoneAndTheNextBatchStartsThemAgain) {
    platform::SetWorkerCount(3);
    const int before = SettledThreads();
    ASSERT_GT(before, 0);
    std::atomic<int> runs{0};
    platform::RunParallel(16, [&](int) { runs.fetch_add(1); });
    EXPECT_EQ(ThreadsOnceSettledAt(before + 3), before + 3);
    platform::StopWorkers();
    EXPECT_EQ(ThreadsOnceSettledAt(before), before);
    platform::StopWorkers();  // nothing left to stop
    platform::RunParallel(16, [&](int) { runs.fetch_add(1); });
    EXPECT_EQ(runs.load(), 32);
    EXPECT_EQ(ThreadsOnceSettledAt(before + 3), before + 3);
    EXPECT_EQ(platform::GetWorkerCount(), 3);
}

// Workers started again after earlier batches (a new count) take part in the next batch only: a batch
// returns once every item has run, never while a worker is still inside one, and never hangs.
TEST_F(WorkerPoolTest, WorkersStartedAfterEarlierBatchesWaitForTheNextOne) {
    std::atomic<int> rounds{0}, short_batches{0};
    std::thread owner([&] {
        for (int round = 0; round < 3000; ++round) {
            platform::SetWorkerCount(1 + round % 4);
            std::atomic<int> done{0};
            platform::RunParallel(24, [&](int) {
                std::this_thread::sleep_for(std::chrono::microseconds(5));
                done.fetch_add(1);
            });
            if (done.load() != 24) short_batches.fetch_add(1);
            rounds.fetch_add(1);
        }
    });
    for (int i = 0; i < 2400 && rounds.load() < 3000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (rounds.load() < 3000) {
        // A hung batch cannot be joined: say so and end the program.
        std::fprintf(stderr, "a batch hung in round %d\n", rounds.load());
        std::_Exit(1);
    }
    owner.join();
    EXPECT_EQ(short_batches.load(), 0);
}

// A worker that wakes after its batch ended leaves it alone: over many short batches back to back
// (workers often waking late), no item runs after its batch returned, and each runs once.
TEST_F(WorkerPoolTest, NoItemRunsAfterItsBatchReturnedOverManyShortBatches) {
    platform::SetWorkerCount(6);
    std::atomic<int> live{0}, late{0};
    for (int batch = 0; batch < 2000; ++batch) {
        const int count = 2 + batch % 23;
        std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
        live = batch + 1;
        platform::RunParallel(count, [&, batch](int i) {
            if (live.load() != batch + 1) late.fetch_add(1);
            runs[static_cast<size_t>(i)].fetch_add(1);
        });
        live = 0;
        for (int i = 0; i < count; ++i) ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1) << batch << " " << i;
    }
    EXPECT_EQ(late.load(), 0);
}
