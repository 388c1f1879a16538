// The dev server's Zedivez tower: the entrance device's window state, the entry from the second world,
// the three wards against the clock and the result.
#include "tools/devserver_arena.h"

namespace {

using Bytes = std::vector<uint8_t>;

class ArenaTower : public DevServerArena {
protected:
    static void Refresh() {
        PacketReader r(nullptr, 0);
        ASSERT_TRUE(OnZedivezState(0, r));
    }
    static void Ask() {
        PacketReader r(nullptr, 0);
        ASSERT_TRUE(OnZedivezEntry(0, r));
    }
    // The hero at the entrance, the tower open, in the tower.
    static void Enter() {
        ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
        Operator("tower start");
        Ask();
        ASSERT_EQ(Where().world, kTowerWorld);
    }
    static void Kill() { CountDevArenaKill(0, kTowerWorld); }
    // The last D1 00's state, detail, gate flag and count.
    static Bytes State() {
        s_Sent.clear();
        Refresh();
        const auto states = Bodies(0xD1, 0x00);
        return states.empty() ? Bytes() : Bytes(states.back().begin(), states.back().begin() + 4);
    }
};

TEST_F(ArenaTower, TheDevicesWindowFollowsTheTowerFromShutToOpenToTheWardsAndAfter) {
    ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
    Talk(kTowerDevice);
    const auto talked = Bodies(0xD1, 0x00);
    ASSERT_EQ(talked.size(), 1u);
    EXPECT_EQ(Bytes(talked[0].begin(), talked[0].begin() + 4), (Bytes{1, 1, 0, 0}));
    EXPECT_EQ(Dword(talked[0], 4), 30u * 60);  // until 10:30
    Operator("tower start");
    EXPECT_EQ(State(), (Bytes{2, 1, 1, 0}));
    Ask();
    EXPECT_EQ(State(), (Bytes{2, 1, 0, 1}));  // the one place taken
    Pass(kOpenMs);
    EXPECT_EQ(State(), (Bytes{2, 3, 0, 1}));
    for (int kill = 0; kill < kGoal * (DEV_TOWER_WARDS - 1); ++kill) Kill();
    EXPECT_EQ(State(), (Bytes{2, 16, 0, 1}));  // the giant falls
    Pass(DEV_TOWER_FALL_MS);
    EXPECT_EQ(State(), (Bytes{3, 3, 0, 1}));
    for (int kill = 0; kill < kGoal; ++kill) Kill();
    EXPECT_EQ(State(), (Bytes{4, 1, 0, 1}));
}

TEST_F(ArenaTower, TheEntryIsRefusedAwayFromTheEntranceShutOrUnderWay) {
    Operator("tower start");
    Ask();  // from the town
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(kOpenMs);
    // The tower under way: another hero at the entrance is refused.
    ASSERT_TRUE(SendDevPlayerToGate(0, kEntranceGate));
    Ask();
    Operator("tower stop");
    Pass(kResultMs);
    Ask();  // shut
    // Away and shut are the gate shut; under way its own.
    EXPECT_EQ(Bodies(0xD1, 0x01), (std::vector<Bytes>{{0}, {1}, {0}}));
    EXPECT_EQ(Where().world, kEntranceWorld);
    EXPECT_NE(Log().find("tower: entry of Fighter refused: not at the entrance"), std::string::npos);
}

TEST_F(ArenaTower, ThreeWardsClearedWithTheGiantsFallBeforeTheLastWinTheTowerPaidThenTheHeroGoesBack) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    s_Sent.clear();
    Pass(kOpenMs);
    const std::vector<Bytes> wards[DEV_TOWER_WARDS] = {{{2, 3}}, {{2, 8}}, {{3, 3}}};
    for (int ward = 0; ward < DEV_TOWER_WARDS; ++ward) {
        SCOPED_TRACE(ward);
        EXPECT_EQ(Bodies(0xD1, 0x02), wards[ward]);
        EXPECT_EQ(Bodies(0xD1, 0x03), wards[ward]);
        EXPECT_EQ(Bodies(0xD1, 0x07), (std::vector<Bytes>{{kGoal, 1}}));
        ASSERT_EQ(Bodies(0xD1, 0x05).size(), 1u);
        EXPECT_GT(Dword(Bodies(0xD1, 0x05)[0], 0), 0u);
        EXPECT_EQ(Bodies(0xD1, 0x06).size(), ward == DEV_TOWER_WARDS - 1 ? 1u : 0u);
        EXPECT_TRUE(Bodies(0xD1, 0x04).empty());
        Kill();
        s_Sent.clear();
        Kill();
        if (ward != DEV_TOWER_WARDS - 2) continue;
        // The giant's two wards cleared, it falls: its pair alone, the window's too; kills in the fall count
        // for nothing.
        EXPECT_EQ(Bodies(0xD1, 0x02), (std::vector<Bytes>{{2, 16}}));
        EXPECT_EQ(Bodies(0xD1, 0x03), (std::vector<Bytes>{{2, 16}}));
        EXPECT_TRUE(Bodies(0xD1, 0x07).empty());
        EXPECT_EQ(State(), (Bytes{2, 16, 0, 1}));
        for (int kill = 0; kill < kGoal; ++kill) Kill();
        Pass(DEV_TOWER_FALL_MS - 500);
        EXPECT_TRUE(Bodies(0xD1, 0x03).empty());
        EXPECT_TRUE(Bodies(0xD1, 0x04).empty());
        // Then the keeper's ward, and the fallen hero lands on the tile he stood on: a teleport within the
        // world after the pair that ends the client's fall.
        s_Sent.clear();
        const DevPlayerState before = Where();
        Pass(500);
        const auto landings = SentOf(0x1C);
        ASSERT_EQ(landings.size(), 1u);
        EXPECT_EQ(Bytes(landings[0].begin() + 4, landings[0].begin() + 9),
                  (Bytes{0, 0, kTowerWorld, before.x, before.y}));
        size_t pair = 0, landing = 0;
        for (size_t i = 0; i < s_Sent.size(); ++i) {
            const auto& f = s_Sent[i].bytes;
            if (f[2] == 0xD1 && f[3] == 0x03) pair = i;
            if (f[2] == 0x1C) landing = i;
        }
        EXPECT_LT(pair, landing);
    }
    EXPECT_EQ(Bodies(0xD1, 0x04), (std::vector<Bytes>{{1}}));
    EXPECT_EQ(StoredAtFirst(0xD1, 0x04).zen, kTowerZen);
    EXPECT_EQ(Bodies(0xD1, 0x03), (std::vector<Bytes>{{4, 1}}));
    Pass(kResultMs);
    EXPECT_EQ(Where().world, kEntranceWorld);
}

TEST_F(ArenaTower, TheTimeRunOutFailsTheTowerUnpaidAndShutsIt) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Pass(kOpenMs);
    Kill();
    s_Sent.clear();
    Pass(kRunMs);
    EXPECT_EQ(Bodies(0xD1, 0x04), (std::vector<Bytes>{{0}}));
    EXPECT_EQ(Bodies(0xD1, 0x03), (std::vector<Bytes>{{1, 0}}));
    EXPECT_EQ(StoredZen(), 0u);
}

}  // namespace
