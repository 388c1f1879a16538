// The dev server's player killers, the duel's countdown and result panel, and the strength boost of
// heroes of base class 2: what the heroes and those who see them are sent.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tools/devserver_two_heroes.h"

#include "devserver/social/duels.h"
#include "devserver/store/store_sql.h"
#include "devserver/world/pk_levels.h"
#include "devserver/world/strength_boost.h"
#include "devserver/world/world.h"

namespace {

using Frame = std::vector<uint8_t>;

constexpr uint32_t kStart = 1000000;  // the world's clock when a test begins

class DuelBandTest : public DevServerTwoHeroes {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerTwoHeroes::SetUp());
        SetDevMonsterStrikes(false);
        TickDevPlayers(kStart);
        s_Sent.clear();
    }
    // The C1 F3 frames of the sub-code sent to the slot.
    static std::vector<Frame> F3(int slot, uint8_t sub) {
        std::vector<Frame> out;
        for (const Frame& f : To(slot, 0xF3))
            if (f.size() > 3 && f[3] == sub) out.push_back(f);
        return out;
    }
    // Fighter strikes the character of the key n times.
    static void StrikeTimes(uint16_t key, int n) {
        for (int i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(Attack(key));
    }
    // The PK levels of Fighter the slot was told, in order.
    std::vector<int> FighterLevels(int slot) const {
        std::vector<int> out;
        for (const Frame& f : F3(slot, 0x08)) {
            EXPECT_EQ(f.size(), 7u);
            if (f.size() == 7 && (f[4] << 8 | f[5]) == m_Key) out.push_back(f[6]);
        }
        return out;
    }
    static uint32_t LifeOf(int slot) {
        DevPlayerState s{};
        return DevPlayerStateOf(slot, &s) ? s.life : 0;
    }
    void StartDuel() {
        Frame request = {static_cast<uint8_t>(m_OtherKey >> 8), static_cast<uint8_t>(m_OtherKey), 'T', 'r', 'a', 'd', 'e', 'r', 0, 0, 0, 0};
        On(0, OnDuelRequest, request);
        Frame answer = {1, static_cast<uint8_t>(m_Key >> 8), static_cast<uint8_t>(m_Key), 'F', 'i', 'g', 'h', 't', 'e', 'r', 0, 0, 0};
        On(1, OnDuelAnswer, answer);
    }
    // The hero of that server class byte, level and experience, entering anew.
    void Become(int serverClass, int level, int experience = 0) {
        OnWorldConnectionClosed(0);
        OnDevConnectionClosed(0);
        devstore::Statement set("UPDATE characters SET class = ?1, level = ?2, experience = ?3 WHERE name = 'Fighter'");
        ASSERT_TRUE(set.Int(1, serverClass).Int(2, level).Int(3, experience).Run());
        s_Sent.clear();
        Reconnect();
    }
    static std::string NameAt(const Frame& f, size_t at) {
        return f.size() >= at + 10 ? std::string(reinterpret_cast<const char*>(f.data() + at), 10).c_str() : "";
    }
};

TEST_F(DuelBandTest, AKillOutsideADuelRaisesTheKillersLevelForItAndThoseWhoSeeItAndTimeLowersIt) {
    const uint32_t full = LifeOf(1);
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 2));
    EXPECT_EQ(LifeOf(1), full - 2 * ((full + 2) / 3)) << "each blow takes a third";
    EXPECT_TRUE(F3(0, 0x08).empty()) << "no kill yet";
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 1));
    EXPECT_FALSE(DevPlayerCanBeStruck(1)) << "the third blow kills";
    ASSERT_FALSE(To(1, 0x17).empty());
    const Frame death = To(1, 0x17).back();
    EXPECT_EQ(death[7] << 8 | death[8], m_Key) << "the killer is named in the death";
    EXPECT_EQ(FighterLevels(0), std::vector<int>{DEV_PK_MURDERER});
    EXPECT_EQ(FighterLevels(1), std::vector<int>{DEV_PK_MURDERER}) << "the victim sees the killer";

    // Revived in town, still in view: a second kill raises the level to the highest, and no further.
    TickDevPlayers(kStart + DEV_REVIVE_MS);
    ASSERT_TRUE(DevPlayerCanBeStruck(1));
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 3));
    TickDevPlayers(kStart + 2 * DEV_REVIVE_MS);
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 3));
    EXPECT_EQ(FighterLevels(0), (std::vector<int>{DEV_PK_MURDERER, DEV_PK_MOST, DEV_PK_MOST}));

    // Each lapse without a kill takes it a step down, to the clean record, where it stays.
    s_Sent.clear();
    const uint32_t lastKill = kStart + 2 * DEV_REVIVE_MS;
    TickDevPlayers(lastKill + DEV_PK_FALL_MS - 1);
    EXPECT_TRUE(FighterLevels(0).empty()) << "not yet";
    for (uint32_t n = 1; n <= 3; ++n) TickDevPlayers(lastKill + n * DEV_PK_FALL_MS);
    EXPECT_EQ(FighterLevels(0), (std::vector<int>{DEV_PK_MURDERER, DEV_PK_CLEAN}));
    EXPECT_EQ(FighterLevels(1), (std::vector<int>{DEV_PK_MURDERER, DEV_PK_CLEAN}));
}

TEST_F(DuelBandTest, AKillersLevelShowsToThoseItComesIntoViewOfAndLapsesWhenItLeaves) {
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 3));
    TickDevPlayers(kStart + DEV_REVIVE_MS);  // Trader stands in town, 15 tiles east
    ASSERT_NO_FATAL_FAILURE(StandAt(117, 125));
    ASSERT_FALSE(DevPlayerSees(1, 0));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(StandAt(125, 125));
    // C2 12: the entry of Fighter (key, tile, class, look, name, tile), whose direction byte carries the
    // level below.
    constexpr size_t kDirectionAt = 5 + 2 + 2 + 1 + DEV_EQUIPMENT_BYTES + 10 + 2;
    bool shown = false;
    for (const SentFrame& f : s_Sent) {
        if (f.slot != 1 || f.bytes[0] != 0xC2 || f.bytes[3] != 0x12 || f.bytes.size() <= kDirectionAt) continue;
        if (((f.bytes[5] << 8 | f.bytes[6]) & 0x7FFF) != m_Key) continue;
        shown = true;
        EXPECT_EQ(f.bytes[kDirectionAt] & 0x0F, DEV_PK_MURDERER);
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(DevPkLevel(0), DEV_PK_MURDERER);
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    EXPECT_EQ(DevPkLevel(0), 0) << "a new entry starts clean";
}

TEST_F(DuelBandTest, ABlowAtAPlayerInTheSafeZoneOrInADuelTakesNoLife) {
    const uint32_t full = LifeOf(1);
    ASSERT_NO_FATAL_FAILURE(StandAt(kSafeZoneEnd, 125));
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 3));
    EXPECT_EQ(LifeOf(1), full) << "the striker stands in the safe zone";
    ASSERT_NO_FATAL_FAILURE(StandAt(125, 125));
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    ASSERT_NO_FATAL_FAILURE(StrikeTimes(m_OtherKey, 2));
    EXPECT_EQ(LifeOf(1), full) << "a duel's blows score";
    EXPECT_TRUE(F3(0, 0x08).empty());
}

TEST_F(DuelBandTest, ADuelsCountdownGoesToBothEachSecondAndTheTimeEndsItWithTheResultPanel) {
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    ASSERT_TRUE(DevDuelBlow(0, m_OtherKey));
    for (uint32_t ms : {999u, 1000u, 1500u}) TickDevPlayers(kStart + ms);
    for (int slot : {0, 1}) {
        std::vector<int> told;
        for (const Frame& f : F3(slot, 0x22)) {
            ASSERT_EQ(f.size(), 8u);
            EXPECT_EQ(f[4], 2) << "a duel's countdown";
            told.push_back(f[6] | f[7] << 8);
        }
        EXPECT_EQ(told, (std::vector<int>{DEV_DUEL_SECONDS, DEV_DUEL_SECONDS - 1})) << "slot " << slot;
        EXPECT_TRUE(F3(slot, 0x24).empty()) << "no result while the duel runs";
    }
    s_Sent.clear();
    TickDevPlayers(kStart + DEV_DUEL_SECONDS * 1000u);
    int running[1][2];
    EXPECT_EQ(RunningDevDuels(running, 1), 0) << "the time ended it";
    // Each duellist sees itself first: Fighter led 1:0.
    const struct {
        int slot;
        int state;
        const char *own, *other;
        int ownScore, otherScore;
    } cases[] = {{0, 1, "Fighter", "Trader", 1, 0}, {1, 2, "Trader", "Fighter", 0, 1}};
    for (const auto& c : cases) {
        const std::vector<Frame> result = F3(c.slot, 0x24);
        ASSERT_EQ(result.size(), 1u) << "slot " << c.slot;
        const Frame& f = result[0];
        ASSERT_EQ(f.size(), 30u);
        EXPECT_EQ(f[4], c.state);
        EXPECT_EQ(NameAt(f, 5), c.own);
        EXPECT_EQ(f[16] | f[17] << 8, c.ownScore);
        EXPECT_EQ(NameAt(f, 18), c.other);
        EXPECT_EQ(f[28] | f[29] << 8, c.otherScore);
        EXPECT_EQ(To(c.slot, 0xAA).size(), 1u) << "and the duel's end";
    }
}

TEST_F(DuelBandTest, OnlyADuelEndedByWordOrTimeShowsTheResultPanel) {
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    On(1, OnDuelEnd, {});
    for (int slot : {0, 1}) {
        ASSERT_EQ(F3(slot, 0x24).size(), 1u);
        EXPECT_EQ(F3(slot, 0x24)[0][4], 0) << "0:0 is a draw";
    }
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    for (int i = 0; i < DEV_DUEL_WINNING_SCORE; ++i) ASSERT_TRUE(DevDuelBlow(0, m_OtherKey));
    for (int slot : {0, 1}) EXPECT_TRUE(F3(slot, 0x24).empty()) << "the winner's box tells it";
    // One that leaves ends it with the chat line alone: the other's screen stays as it was.
    ASSERT_NO_FATAL_FAILURE(StartDuel());
    s_Sent.clear();
    LeaveOther();
    EXPECT_EQ(To(0, 0xAA).size(), 1u) << "the duel's end";
    EXPECT_TRUE(F3(0, 0x24).empty()) << "no result panel once the other left";
}

TEST_F(DuelBandTest, AHeroOfBaseClassTwoIsToldItsStrengthBoostAfterItsEntryAndAtALevelUp) {
    const struct {
        int serverClass, level;
        int told;  // -1: none
    } cases[] = {{0 << 5, 30, -1}, {2 << 5, 30, 30}, {2 << 5, 150, DEV_STRENGTH_BOOST_MOST}, {4 << 5, 30, -1}};
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Become(c.serverClass, c.level));
        const std::vector<Frame> boost = F3(0, 0x20);
        if (c.told < 0) {
            EXPECT_TRUE(boost.empty()) << "class " << (c.serverClass >> 5);
            continue;
        }
        ASSERT_EQ(boost.size(), 1u) << "level " << c.level;
        ASSERT_EQ(boost[0].size(), 5u);
        EXPECT_EQ(boost[0][4], c.told);
        // After the entry answer, which the client clears the value at.
        size_t entry = s_Sent.size(), told = 0;
        for (size_t i = 0; i < s_Sent.size(); ++i) {
            const Frame& f = s_Sent[i].bytes;
            if (s_Sent[i].slot != 0 || f[0] != 0xC1 || f[2] != 0xF3) continue;
            if (f[3] == 0x03 && entry == s_Sent.size()) entry = i;
            if (f[3] == 0x20) told = i;
        }
        EXPECT_GT(told, entry);
    }
    // One experience short of level 2: the kill's level-up tells it again.
    ASSERT_NO_FATAL_FAILURE(Become(2 << 5, 1, static_cast<int>(DevNextLevelExperience(1)) - 1));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Attack(kWeak));
    ASSERT_EQ(F3(0, 0x20).size(), 1u);
    EXPECT_EQ(F3(0, 0x20)[0][4], 2);
}

}  // namespace
