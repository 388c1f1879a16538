// The frame clock as an int: the plain cast below 2^31 ms, wrapped from there on to the clock's end.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/scene_state.h"
#include "support/saved_world_time.h"

namespace {

using WorldTimeTest = SavedWorldTimeTest;

TEST_F(WorldTimeTest, BelowTwoToThe31ItIsThePlainCast) {
    const struct {
        float clock, offset;
    } cases[] = {{0.0f, 0.0f}, {39.9f, 0.0f}, {86400000.0f, 0.0f}, {2147483520.0f, 0.0f},  // the last float below
                 {1000.0f, 700.5f}, {-5.5f, 0.0f}};
    for (const auto& c : cases) {
        g_fWorldTime = c.clock;
        EXPECT_EQ(WorldTimeInt(c.offset), static_cast<int>(c.clock + c.offset)) << c.clock;
    }
}

// From 2^31 on the value wraps to 0 and stays positive; the low bits, and so every `% 2^k` and bit
// test, go on as the whole clock's would.
TEST_F(WorldTimeTest, FromTwoToThe31ItWrapsAndKeepsTheLowBits) {
    const struct {
        float clock, offset;
        int wrapped;
    } cases[] = {
        {2147483648.0f, 0.0f, 0},             // the wrap edge itself
        {2147483520.0f, 128.0f, 0},           // reached through the offset
        {2147483904.0f, 0.0f, 256},           // just past it
        {3000000000.0f, 0.0f, 852516352},     // 34.7 days
        {4294967040.0f, 0.0f, 2147483392},    // the last float before the 32-bit clock wraps
    };
    for (const auto& c : cases) {
        g_fWorldTime = c.clock;
        const int t = WorldTimeInt(c.offset);
        EXPECT_EQ(t, c.wrapped) << c.clock;
        const int64_t whole = static_cast<int64_t>(c.clock + c.offset);
        EXPECT_EQ(t & 0xFFFF, whole & 0xFFFF) << c.clock;
        EXPECT_EQ(t % 1024, whole % 1024) << c.clock;
    }
}

}  // namespace
