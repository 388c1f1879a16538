// The duel's spectator list: bounded by the names one spectator-list message can carry.
#include <gtest/gtest.h>

#include <string>

#include "world_behaviours/duel_manager.h"

namespace {

constexpr int kLargestList = 255;  // the spectator-list message counts its names in one byte

TEST(DuelWatchers, JoinsPastTheLargestListAreNotKeptAndALeaveMakesRoom) {
    CDuelMgr duel;
    for (int i = 0; i < kLargestList + 5; ++i) duel.AddWatcher(("W" + std::to_string(i)).c_str());
    ASSERT_EQ(duel.GetWatcherCount(), kLargestList);
    const std::string last = "W" + std::to_string(kLargestList - 1);
    EXPECT_STREQ(duel.GetWatcherName(kLargestList - 1), last.c_str()) << "the first to come stay";
    duel.RemoveWatcher("W0");
    duel.AddWatcher("Late");
    EXPECT_EQ(duel.GetWatcherCount(), kLargestList);
    EXPECT_STREQ(duel.GetWatcherName(kLargestList - 1), "Late");
}

}  // namespace
