// The dev server's fortress: its keeper's window, the entry answers at their layouts, the zones cleared
// against the clock and the outcomes.
#include "tools/devserver_arena.h"

namespace {

constexpr int kPassPlace = 20;

class ArenaFortress : public DevServerArena {
protected:
    static void Ask() {
        const uint8_t one = 1;
        PacketReader r(&one, 1);
        ASSERT_TRUE(OnFortressEntry(0, r));
    }
    void EnterWithPass() {
        ASSERT_TRUE(InsertDevItem("Fighter", {kPassPlace, DEV_FORTRESS_PASS, 0, 1}));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        Operator("fortress start");
        Ask();
    }
    static void Kill() { CountDevArenaKill(0, kFortressWorld); }
};

TEST_F(ArenaFortress, TheKeeperOpensItsWindowAndTheEntryIsAnsweredAtEachResultsLayout) {
    Talk(kFortressKeeper);
    const auto talks = SentOf(0x30);
    ASSERT_EQ(talks.size(), 1u);
    EXPECT_EQ(talks[0][3], 36);
    // Closed: the wait until 10:30 in milliseconds.
    Ask();
    // Open without a pass.
    Operator("fortress start");
    Ask();
    EXPECT_EQ(Bodies(0xF7, 0x02),
              (std::vector<std::vector<uint8_t>>{{1, 0, 0, 0, 0x40, 0x77, 0x1B, 0}, {2, 0, 0, 0, 0, 0, 0, 0}}));  // 1,800,000 ms
    EXPECT_EQ(Where().world, 0);
    Operator("fortress stop");
    // With a pass: granted, zone 1 of 2 kills, the time left of the opening, the pass used up.
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(EnterWithPass());
    const auto granted = Bodies(0xF7, 0x02);
    ASSERT_EQ(granted.size(), 1u);
    EXPECT_EQ(std::vector<uint8_t>(granted[0].begin(), granted[0].begin() + 4), (std::vector<uint8_t>{0, 1, kGoal, 0}));
    EXPECT_EQ(Dword(granted[0], 4), kOpenMs);
    EXPECT_EQ(Where().world, kFortressWorld);
    EXPECT_TRUE(LoadDevItems("Fighter").empty());
    const auto timer = Bodies(0xF7, 0x04);
    ASSERT_EQ(timer.size(), 1u);
    EXPECT_EQ(timer[0][0], 0);  // getting ready
}

TEST_F(ArenaFortress, ThreeZonesClearedWinItPaidBeforeTheOutcomeWhichCarriesTheReward) {
    ASSERT_NO_FATAL_FAILURE(EnterWithPass());
    Pass(kOpenMs + 1000);
    const auto fighting = Bodies(0xF7, 0x04);
    ASSERT_FALSE(fighting.empty());
    EXPECT_EQ(fighting.back()[0], 2);
    EXPECT_EQ(fighting.back()[8], kGoal);
    for (int zone = 1; zone <= DEV_FORTRESS_ZONES; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_TRUE(Bodies(0xF7, 0x06).empty());
        s_Sent.clear();
        Kill();
        if (zone < DEV_FORTRESS_ZONES) {
            // Each kill primes the window again with the zone and the kills it still needs.
            ASSERT_FALSE(Bodies(0xF7, 0x02).empty());
            EXPECT_EQ(Bodies(0xF7, 0x02).back()[1], zone);
            EXPECT_EQ(Bodies(0xF7, 0x02).back()[2], 1);
        }
        Kill();
    }
    EXPECT_EQ(Bodies(0xF7, 0x06), (std::vector<std::vector<uint8_t>>{{2, 0, 0, 0, 0xD0, 0x07, 0, 0}}));
    EXPECT_EQ(StoredAtFirst(0xF7, 0x06).zen, kFortressZen);
    Pass(kResultMs);
    EXPECT_EQ(Where().world, 0);
}

TEST_F(ArenaFortress, TheTimeRunOutOrTheOperatorsStopLosesItUnpaid) {
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "time up");
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(EnterWithPass());
        Pass(kOpenMs);
        Kill();
        if (stopped) Operator("fortress stop");
        else Pass(kRunMs);
        EXPECT_EQ(Bodies(0xF7, 0x06),
                  (std::vector<std::vector<uint8_t>>{{static_cast<uint8_t>(stopped ? 0 : 1), 0, 0, 0, 0, 0, 0, 0}}));
        EXPECT_EQ(StoredZen(), 0u);
        Pass(kResultMs);
        EXPECT_EQ(Where().world, 0);
    }
}

}  // namespace
