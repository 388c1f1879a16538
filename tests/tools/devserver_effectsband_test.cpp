// The figure rings as the dev server shows their wearer: a player-look figure, at level 0 only.
#include <gtest/gtest.h>

#include "devserver_two_heroes.h"

namespace {

using namespace devserver_hero;

class DevServerEffectsBand : public DevServerHero {};

// The hero entering with the figure ring on is shown to itself as monster type 373 at its tile, with the
// ring of carols as the Christmas girl (374); at a level above 0 a ring shows nothing.
TEST_F(DevServerEffectsBand, TheFigureRingsShowTheirWearerAsTheFigureAtLevelZeroOnly) {
    const struct {
        int ring, level;
        int shown;  // the monster type of the transformed entry; -1: none is sent
    } cases[] = {{DEV_FIGURE_RING, 0, DEV_FIGURE_TYPE}, {DEV_FIGURE_RING, 1, -1},
                 {DEV_CAROL_RING, 0, 374}, {DEV_CAROL_RING, 1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ring << " level " << c.level);
        OnWorldConnectionClosed(0);
        DeleteDevItem("Fighter", DEV_RING_SLOT_A);
        ASSERT_TRUE(InsertDevItem("Fighter", {DEV_RING_SLOT_A, c.ring, c.level, 50}));
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        std::vector<std::vector<uint8_t>> entries;
        for (const SentFrame& f : s_Sent)
            if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x45) entries.push_back(f.bytes);
        if (c.shown < 0) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        const std::vector<uint8_t>& f = entries[0];
        ASSERT_GE(f.size(), 11u);
        EXPECT_EQ((f[5] << 8 | f[6]), m_Key);
        EXPECT_EQ((f[9] << 8 | f[10]), c.shown);
    }
}

}  // namespace
