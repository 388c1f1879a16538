// Ground items as the view messages make and remove them, with their index bound.
#include <gtest/gtest.h>

#include <vector>

#include "receive/viewport_handlers.h"
#include "world/ground_items_fixture.h"

namespace {

// The view message: 16-byte entries from offset 5; an index of 1000 or more is dropped, not written
// into record 0; the count is bounded by what the frame holds. The leave-view message clears records.
TEST_F(GroundItems, ViewMessagesKeepInsideTheTable) {
    auto entry = [](uint16_t key, uint8_t x, uint8_t y, const std::vector<uint8_t>& item) {
        std::vector<uint8_t> e = {static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), x, y};
        e.insert(e.end(), item.begin(), item.end());
        return e;
    };
    std::vector<uint8_t> frame = {0xC2, 0, 0, 0x20, 5};  // five announced, four held
    for (const auto& e : {entry(0x8000 | 999, 128, 125, WireItem(0)), entry(1000, 10, 10, WireItem(0)),
                          entry(0x8000 | 1001, 11, 11, WireItem(0)), entry(12, 100, 50, WireItem(14 * 512))})
        frame.insert(frame.end(), e.begin(), e.end());
    frame[1] = static_cast<uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<uint8_t>(frame.size());
    ReceiveCreateItemViewport(frame.data());
    EXPECT_TRUE(g_GroundItems[999].Object.Live);
    EXPECT_FLOAT_EQ(g_GroundItems[999].Object.Position[0], 12850.0f);
    EXPECT_FLOAT_EQ(g_GroundItems[999].Object.Position[2], 180.0f);  // dropped
    EXPECT_FALSE(g_GroundItems[0].Object.Live);
    EXPECT_TRUE(g_GroundItems[12].Object.Live);
    EXPECT_FLOAT_EQ(g_GroundItems[12].Object.Position[1], 5050.0f);
    int live = 0;
    for (const GROUND_ITEM& g : g_GroundItems) live += g.Object.Live;
    EXPECT_EQ(live, 2);

    const std::vector<uint8_t> leave = {0xC2, 0, 11, 0x21, 3, 0x03, 0xE7, 0x03, 0xE8, 0x00, 0x0C};
    ReceiveDeleteItemViewport(leave.data());
    EXPECT_FALSE(g_GroundItems[999].Object.Live);
    EXPECT_FALSE(g_GroundItems[12].Object.Live);
}

}  // namespace
