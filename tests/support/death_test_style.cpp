// Every death test of a program runs its child as a fresh process of its own (gtest's threadsafe
// style): a fork would copy the test process with the threads an earlier test left (the worker pool,
// the sound mixer, the GL driver's), whose locks and exit handlers the child then meets half held.
#include <gtest/gtest.h>

namespace {

class ThreadsafeDeathTests : public ::testing::Environment {
public:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

::testing::Environment* const kThreadsafeDeathTests = ::testing::AddGlobalTestEnvironment(new ThreadsafeDeathTests);

}  // namespace
