// The backward clock of the scrolling meshes past 2^31 ms of uptime, where a plain int cast is undefined.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/scene_state.h"
#include "support/saved_world_time.h"
#include "world_modules/module_mesh_passes.h"

namespace {

using NegatedClockTest = SavedWorldTimeTest;

TEST_F(NegatedClockTest, PastTwoToThe31TheClockRunsOnFromItsWrap) {
    const struct {
        float clock;
        int32_t period;
        float scroll;
    } cases[] = {
        {2147483520.0f, 2000, -1520.0f},   // the last float below the wrap: as before
        {2147483648.0f, 2000, 0.0f},       // the wrap edge
        {2147484672.0f, 10000, -1024.0f},  // just past it
        {3000000000.0f, 2000, -352.0f},
    };
    for (const auto& c : cases) {
        g_fWorldTime = c.clock;
        EXPECT_EQ(NegatedClockMod(c.period), c.scroll) << c.clock;
    }
}

}  // namespace
