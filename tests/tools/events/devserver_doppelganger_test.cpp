// The dev server's Doppelganger road: its keeper's window, the entry by ticket, the shadows on the road
// against the clock, the places and the three results.
#include "tools/devserver_arena.h"

namespace {

constexpr int kTicketPlace = 20;  // bag cell 8, which the entry names

class ArenaRoad : public DevServerArena {
protected:
    // The hero with a ticket in the bag's first cell enters the open road.
    void Enter(int type = DEV_DOPPELGANGER_TICKET, int level = 0) {
        ASSERT_TRUE(InsertDevItem("Fighter", {kTicketPlace, type, level, 1}));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        Operator("doppelganger start");
        Ask(kTicketPlace);
    }
    static void Ask(int place) {
        const uint8_t cell = static_cast<uint8_t>(place - 12);
        PacketReader r(&cell, 1);
        ASSERT_TRUE(OnDoppelgangerEntry(0, r));
    }
    // The escapes of the last BF 14.
    static int Escaped() {
        const auto counts = Bodies(0xBF, 0x14);
        return counts.empty() ? -1 : counts.back()[1];
    }
};

TEST_F(ArenaRoad, TheKeepersWindowTellsTheMinutesUntilTheRoadOpensAndNoneOnceOpen) {
    Talk(kRoadKeeper);
    Operator("doppelganger start");
    Talk(kRoadKeeper);
    const auto talks = SentOf(0x30);
    ASSERT_EQ(talks.size(), 2u);
    EXPECT_EQ(std::vector<uint8_t>(talks[0].begin() + 3, talks[0].end()), (std::vector<uint8_t>{35, 30, 0}));
    EXPECT_EQ(std::vector<uint8_t>(talks[1].begin() + 3, talks[1].end()), (std::vector<uint8_t>{35, 0, 0}));
}

TEST_F(ArenaRoad, AnEntryIsRefusedWithTheLockUnlessTheRoadIsOpenAndATicketLiesAtThePlace) {
    struct Case {
        const char* what;
        bool open;
        int type, level;
    } cases[] = {
        {"closed", false, DEV_DOPPELGANGER_TICKET, 0},
        {"a ticket of another level", true, DEV_DOPPELGANGER_TICKET, 2},
        {"another item", true, DEV_FORTRESS_PASS, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s_Sent.clear();
        ASSERT_TRUE(InsertDevItem("Fighter", {kTicketPlace, c.type, c.level, 1}));
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        if (c.open) Operator("doppelganger start");
        Ask(kTicketPlace);
        EXPECT_EQ(Bodies(0xBF, 0x0E), (std::vector<std::vector<uint8_t>>{{1}}));
        EXPECT_EQ(Where().world, 0);
        EXPECT_EQ(LoadDevItems("Fighter").size(), 1u);
        Operator("doppelganger stop");
        for (const DevStoredItem& i : LoadDevItems("Fighter")) ASSERT_TRUE(DeleteDevItem("Fighter", i.place));
    }
}

TEST_F(ArenaRoad, ACardLetsTheHeroOntoTheRoadItsTicketUsedUpAndTheFullRoadAdmitsNoMore) {
    ASSERT_NO_FATAL_FAILURE(Enter(DEV_DOPPELGANGER_CARD, 3));
    EXPECT_EQ(Bodies(0xBF, 0x0E), (std::vector<std::vector<uint8_t>>{{0}}));
    EXPECT_EQ(Where().world, kRoadWorld);
    EXPECT_TRUE(LoadDevItems("Fighter").empty());
    // The road takes one: a second ask is refused as full.
    s_Sent.clear();
    ASSERT_TRUE(InsertDevItem("Fighter", {kTicketPlace, DEV_DOPPELGANGER_TICKET, 0, 1}));
    Ask(kTicketPlace);
    EXPECT_EQ(Bodies(0xBF, 0x0E), (std::vector<std::vector<uint8_t>>{{3}}));
}

TEST_F(ArenaRoad, HeldUntilTheClockRunsOutTheRoadIsWonPaidBeforeTheResultAndTheHeroSentHome) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(kOpenMs);
    EXPECT_EQ(Bodies(0xBF, 0x10), (std::vector<std::vector<uint8_t>>{{2}}));
    EXPECT_EQ(Escaped(), 0);
    // The first shadow walks from step 22 and escapes at 0 after 44 s.
    Pass(DEV_SHADOW_STEP_MS * DEV_DOPPELGANGER_STEPS + 500);
    EXPECT_EQ(Escaped(), 1);
    const auto markers = Bodies(0xBF, 0x11);
    ASSERT_GE(markers.size(), 3u);
    EXPECT_EQ(markers[0], (std::vector<uint8_t>{0, 22}));
    EXPECT_EQ(markers[1], (std::vector<uint8_t>{0, 21}));
    s_Sent.clear();
    Attack(kRoadGuard);
    EXPECT_EQ(Bodies(0xBF, 0x11), (std::vector<std::vector<uint8_t>>{{1, 0}}));
    // The places: the time left and the hero, a step from where it arrived.
    StandAt(static_cast<uint8_t>(Where().x + 1), Where().y);
    Pass(1000);
    const auto places = Bodies(0xBF, 0x12);
    ASSERT_FALSE(places.empty());
    ASSERT_EQ(places.back().size(), 8u);
    EXPECT_LT(places.back()[0] | places.back()[1] << 8, static_cast<int>(kRunMs / 1000) - 44);
    EXPECT_EQ(places.back()[2], 1);
    EXPECT_EQ(places.back()[4] | places.back()[5] << 8, m_Key);
    EXPECT_EQ(places.back()[7], 21);
    // Another blow 30 s on: the third shadow has not reached the far end when the clock runs out.
    Pass(30000);
    Attack(kRoadGuard);
    Pass(kRunMs);
    EXPECT_TRUE(Bodies(0xBF, 0x14).empty()) << "no escape after the first";
    ASSERT_EQ(Bodies(0xBF, 0x13), (std::vector<std::vector<uint8_t>>{{2}}));
    EXPECT_EQ(StoredAtFirst(0xBF, 0x13).zen, kRoadZen);
    Pass(kResultMs);
    EXPECT_EQ(Where().world, 0);
    EXPECT_NE(Log().find("arena: doppelganger closes, 1 sent home"), std::string::npos);
}

TEST_F(ArenaRoad, TheGoalsEscapesLoseTheRoadUnpaidAndTheOperatorsStopEndsItWithTheTimeUp) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(kOpenMs + kGoal * (DEV_SHADOW_STEP_MS * DEV_DOPPELGANGER_STEPS) + 500);
    EXPECT_EQ(Escaped(), kGoal);
    EXPECT_EQ(Bodies(0xBF, 0x13), (std::vector<std::vector<uint8_t>>{{1}}));
    EXPECT_EQ(StoredZen(), 0u);
    Operator("doppelganger stop");
    Pass(kResultMs);
    EXPECT_EQ(Where().world, 0);
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(kOpenMs);
    Operator("doppelganger stop");
    EXPECT_EQ(Bodies(0xBF, 0x13), (std::vector<std::vector<uint8_t>>{{0}}));
    EXPECT_EQ(StoredZen(), 0u);
}

}  // namespace
