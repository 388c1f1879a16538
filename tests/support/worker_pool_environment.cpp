// Every test program ends with the worker pool's threads stopped and joined, as the client's shut-down
// does: the exit-time leak scan then meets no worker of ours.
#include <gtest/gtest.h>

#include "platform/worker_pool.h"

namespace {

class StopWorkersAtTheEnd : public ::testing::Environment {
public:
    void TearDown() override { platform::StopWorkers(); }
};

::testing::Environment* const kStopWorkers = ::testing::AddGlobalTestEnvironment(new StopWorkersAtTheEnd);

}  // namespace
