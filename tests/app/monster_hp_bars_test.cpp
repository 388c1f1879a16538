// The monster health-bar table as the F3 E2 message fills it: within the frame, first free entry, first match.
#include <gtest/gtest.h>

#include <vector>

#include "helper/monster_hp_bars.h"
#include "receive/pet_handlers.h"

namespace {

std::vector<uint8_t> Record(int16_t key, uint8_t kind, uint8_t percent, int32_t hp) {
    return {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8), kind, percent,
            static_cast<uint8_t>(hp), static_cast<uint8_t>(hp >> 8), 0, 0, 0x10, 0x27, 0, 0};
}

// C2 F3 E2 [count] then the records; count is what the frame claims.
std::vector<uint8_t> Message(int count, const std::vector<std::vector<uint8_t>>& records) {
    std::vector<uint8_t> frame = {0xC2, 0, 0, 0xF3, 0xE2, static_cast<uint8_t>(count)};
    for (const auto& r : records) frame.insert(frame.end(), r.begin(), r.end());
    frame[1] = static_cast<uint8_t>(frame.size() >> 8);
    frame[2] = static_cast<uint8_t>(frame.size());
    return frame;
}

class MonsterHPBars : public ::testing::Test {
protected:
    void TearDown() override { ClearMonsterHPBars(); }
    static int Used() {
        int used = 0;
        for (const MonsterHPBar& bar : g_MonsterHPBars) used += bar.key != -1;
        return used;
    }
};

TEST_F(MonsterHPBars, EachMessageReplacesTheTableWithWhatTheFrameHolds) {
    ReceiveMonsterHPBars(Message(2, {Record(7, 2, 40, 400), Record(7, 2, 90, 900)}).data());
    ASSERT_EQ(Used(), 2);
    const MonsterHPBar* bar = FindMonsterHPBar(7, 2);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->percent, 40);  // two of one key: the first
    EXPECT_EQ(bar->hp, 400);
    EXPECT_EQ(bar->max, 10000);
    EXPECT_EQ(FindMonsterHPBar(7, 1), nullptr);

    // A count past the records the frame carries reads only those.
    ReceiveMonsterHPBars(Message(255, {Record(9, 2, 10, 100)}).data());
    EXPECT_EQ(Used(), 1);
    EXPECT_EQ(FindMonsterHPBar(7, 2), nullptr);
    ASSERT_NE(FindMonsterHPBar(9, 2), nullptr);

    ReceiveMonsterHPBars(Message(0, {}).data());
    EXPECT_EQ(Used(), 0);
}

TEST_F(MonsterHPBars, AFullTableDropsTheRest) {
    ClearMonsterHPBars();
    const std::vector<uint8_t> r = Record(3, 2, 50, 500);
    for (int i = 0; i < MAX_MONSTER_HP_BARS + 5; ++i) AddMonsterHPBar(r.data());
    EXPECT_EQ(Used(), MAX_MONSTER_HP_BARS);
    // A key matches as 16 bits, so a wider number finds the entry of its low half.
    EXPECT_NE(FindMonsterHPBar(0x10003, 2), nullptr);
}

}  // namespace
