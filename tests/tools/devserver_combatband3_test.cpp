// A blow that pushes its monster back, the charged skill's levels and the draught of speed, as the dev
// server tells them.
#include <gtest/gtest.h>

#include "devserver/world/skill_charges.h"
#include "devserver_two_heroes.h"

namespace {

using namespace devserver_hero;

// The fixture's biter with no defence and no blows of its own: every blow lands and leaves it alive.
class DevServerCombatBand3 : public DevServerHero {
protected:
    void SetUp() override {
        DevServerHero::SetUp();
        SetDevMonsterStrikes(false);
    }
    // The pushing blows, another skill, and the charged skill (its start is never listed).
    std::string ClassSkillRows() const override { return "0\t260\n0\t19\n0\t40\n"; }
    std::string MonsterRows() const override {
        std::string rows = DevServerHero::MonsterRows();
        const std::string biter = "42\t5\t500\t25\t25\t2\t500\t";
        rows.replace(rows.find(biter), biter.size(), "42\t5\t5000\t25\t25\t2\t0\t");
        return rows;
    }
};

struct PushCase {
    const char* name;
    uint16_t skill;
    uint8_t standX, standY;  // the hero's tile when it strikes the biter at 125,127
    int toX, toY;            // where the biter is pushed; -1: it stays
};

class DevServerCombatBand3Push : public DevServerCombatBand3, public ::testing::WithParamInterface<PushCase> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DevServerCombatBand3::SetUp());
        if (GetParam().skill == 19) ASSERT_NO_FATAL_FAILURE(HoldBladeWithSkill("Fighter"));
    }
};

TEST_P(DevServerCombatBand3Push, TheBlowPushesTheMonsterStraightAwayOntoAFreeTile) {
    const PushCase& c = GetParam();
    if (c.standX != 125 || c.standY != 125) ASSERT_NO_FATAL_FAILURE(StandAt(c.standX, c.standY));
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Magic(c.skill, kBiter));
    ASSERT_EQ(SentOf(0x11).size(), 1u) << "the blow landed";
    const auto pushes = SentOf(0x15);
    if (c.toX < 0) {
        EXPECT_TRUE(pushes.empty());
        return;
    }
    ASSERT_EQ(pushes, (std::vector<std::vector<uint8_t>>{
                          {0xC1, 7, 0x15, 2, 2, static_cast<uint8_t>(c.toX), static_cast<uint8_t>(c.toY)}}));
    // The server holds the new tile: the next blow pushes on from there.
    s_Sent.clear();
    ASSERT_NO_FATAL_FAILURE(Magic(c.skill, kBiter));
    const int stepX = c.toX - 125, stepY = c.toY - 127;
    EXPECT_EQ(SentOf(0x15), (std::vector<std::vector<uint8_t>>{{0xC1, 7, 0x15, 2, 2,
                                                                static_cast<uint8_t>(c.toX + stepX),
                                                                static_cast<uint8_t>(c.toY + stepY)}}));
}

INSTANTIATE_TEST_SUITE_P(
    Blows, DevServerCombatBand3Push,
    ::testing::Values(PushCase{"StraightOn", DEV_PUSH_SKILL, 125, 125, 125, 128},
                      PushCase{"Diagonal", DEV_PUSH_SKILL, 127, 125, 124, 128},
                      // The tile beyond holds the monster at 126,126.
                      PushCase{"OntoAHeldTile", DEV_PUSH_SKILL, 124, 128, -1, -1},
                      PushCase{"AnotherSkill", 19, 125, 125, -1, -1},
                      // The hero stepped onto the biter's tile from 125,125: the push goes on south.
                      PushCase{"FromTheTileItCameFrom", DEV_PUSH_SKILL, 125, 127, 125, 128}),
    [](const ::testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

// A blow that kills is no push: the body stays where it fell.
TEST_F(DevServerCombatBand3, AKillIsNotPushed) {
    ASSERT_NO_FATAL_FAILURE(Magic(DEV_PUSH_SKILL, kWeak));
    ASSERT_EQ(SentOf(0x16).size(), 1u) << "killed, with its experience";
    EXPECT_TRUE(SentOf(0x15).empty());
}

std::vector<uint8_t> ChargeFrame(uint16_t key, int level) {
    return {0xC1, 7, 0xBA, static_cast<uint8_t>(key >> 8), static_cast<uint8_t>(key), DEV_CHARGE_KIND,
            static_cast<uint8_t>(level)};
}

// The start's charge rises a level a step, told each time, and stops at the most; the charged blow lets
// it go, and a new start begins again from nothing.
TEST_F(DevServerCombatBand3, TheChargeRisesEachStepToItsMostUntilTheBlowLetsItGo) {
    uint32_t now = 1000;
    Tick(now);
    ASSERT_NO_FATAL_FAILURE(Magic(DEV_CHARGE_START_SKILL, m_Key));
    EXPECT_EQ(DevSkillCharge(0), 0);
    EXPECT_TRUE(SentOf(0xBA).empty());
    Tick(now + DEV_CHARGE_STEP_MS - 1);
    EXPECT_TRUE(SentOf(0xBA).empty()) << "before its step";
    std::vector<std::vector<uint8_t>> told;
    for (int level = 1; level <= DEV_MOST_CHARGE + 1; ++level) {
        now += DEV_CHARGE_STEP_MS;
        Tick(now);
        if (level <= DEV_MOST_CHARGE) told.push_back(ChargeFrame(m_Key, level));
        EXPECT_EQ(SentOf(0xBA), told) << level;
    }
    EXPECT_EQ(DevSkillCharge(0), DEV_MOST_CHARGE);
    ASSERT_NO_FATAL_FAILURE(Magic(DEV_CHARGE_SKILL, kBiter));
    EXPECT_EQ(DevSkillCharge(0), -1);
    EXPECT_NE(Log().find("lets go at level 3"), std::string::npos);
    ASSERT_NO_FATAL_FAILURE(Magic(DEV_CHARGE_START_SKILL, m_Key));
    s_Sent.clear();
    Tick(now + DEV_CHARGE_STEP_MS);
    EXPECT_EQ(SentOf(0xBA), std::vector<std::vector<uint8_t>>{ChargeFrame(m_Key, 1)});
}

// A hero who leaves takes its charge with it: the hero of the slot after it holds none.
TEST_F(DevServerCombatBand3, AChargeDoesNotOutlastItsHero) {
    Tick(1000);
    ASSERT_NO_FATAL_FAILURE(Magic(DEV_CHARGE_START_SKILL, m_Key));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Tick(1000 + DEV_CHARGE_STEP_MS);
    EXPECT_TRUE(SentOf(0xBA).empty());
    EXPECT_EQ(DevSkillCharge(0), -1);
}

// The draught of speed is told as the hero's speed effect, after the store took one of it; the life
// and mana stay as they were.
TEST_F(DevServerCombatBand3, TheDraughtOfSpeedIsUsedUpThenToldAsTheSpeedEffect) {
    OnWorldConnectionClosed(0);
    ASSERT_TRUE(InsertDevItem("Fighter", {12, DEV_SPEED_DRAUGHT, 0, 2}));
    ASSERT_NO_FATAL_FAILURE(Reconnect());
    s_Sent.clear();
    Use(12);
    const std::vector<uint8_t> speed = {0xC1, 6, 0x29, DEV_SPEED_KIND, DEV_SPEED_SECONDS & 0xFF, DEV_SPEED_SECONDS >> 8};
    EXPECT_EQ(SentOf(0x29), std::vector<std::vector<uint8_t>>{speed});
    EXPECT_TRUE(SentOf(0x26).empty());
    EXPECT_TRUE(SentOf(0x27).empty());
    EXPECT_EQ(SentOf(0x2A), (std::vector<std::vector<uint8_t>>{{0xC1, 6, 0x2A, 12, 1, 1}}));
    for (const SentFrame& f : s_Sent)
        if (f.bytes[2] == 0x29) {
            ASSERT_EQ(f.items.size(), 1u);
            EXPECT_EQ(f.items[0].durability, 1) << "told before the store held it";
        }
}

}  // namespace

namespace {

// The C2 0x45 frames sent to slot 0.
std::vector<std::vector<uint8_t>> TransformedEntries() {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == 0 && f.bytes[0] == 0xC2 && f.bytes[3] == 0x45) out.push_back(f.bytes);
    return out;
}

// A ring worn at a level that transforms shows the hero to itself as the monster type of its level, at
// its tile; a ring at another level, or none, shows nothing of the kind.
TEST_F(DevServerCombatBand3, ARingThatTransformsShowsTheHeroAsItsMonster) {
    for (int level : {0, 2, 4}) {
        SCOPED_TRACE(level);
        OnWorldConnectionClosed(0);
        DeleteDevItem("Fighter", DEV_RING_SLOT_B);
        ASSERT_TRUE(InsertDevItem("Fighter", {DEV_RING_SLOT_B, DEV_TRANSFORM_RING, level, 50}));
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(Reconnect());
        const auto entries = TransformedEntries();
        if (DevTransformationOf(DEV_TRANSFORM_RING, level) < 0) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 1u);
        const std::vector<uint8_t>& f = entries[0];
        ASSERT_EQ(f.size(), 5u + 38u);
        EXPECT_EQ(f[4], 1) << "one entry";
        EXPECT_EQ((f[5] << 8 | f[6]), m_Key) << "not appearing";
        EXPECT_EQ(f[7], 125);
        EXPECT_EQ(f[8], 125);
        EXPECT_EQ((f[9] << 8 | f[10]), level);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&f[11])), "Fighter");
        EXPECT_EQ(f[42], 0) << "no buffs";
    }
    EXPECT_EQ(DevTransformationOf(DEV_TRANSFORM_RING + 1, 0), -1);
}

}  // namespace

namespace {

// C2 frames of the opcode sent to the slot.
std::vector<std::vector<uint8_t>> LongTo(int slot, uint8_t opcode) {
    std::vector<std::vector<uint8_t>> out;
    for (const SentFrame& f : s_Sent)
        if (f.slot == slot && f.bytes[0] == 0xC2 && f.bytes[3] == opcode) out.push_back(f.bytes);
    return out;
}

class DevServerCombatBand3Seen : public DevServerTwoHeroes {};

// The other hero entering with the ring at a transforming level comes into view as its monster, to
// itself as well; at another level as a player.
TEST_F(DevServerCombatBand3Seen, AHeroARingTransformsComesIntoViewAsItsMonster) {
    for (int level : {3, 2}) {
        SCOPED_TRACE(level);
        OnWorldConnectionClosed(1);
        OnDevConnectionClosed(1);
        DeleteDevItem("Trader", DEV_RING_SLOT_A);
        ASSERT_TRUE(InsertDevItem("Trader", {DEV_RING_SLOT_A, DEV_TRANSFORM_RING, level, 50}));
        ResetDevLogins();  // the same login again is no replay
        SetDevExpectedClient(kVersion, kSerial, kSerial);
        s_Sent.clear();
        ASSERT_NO_FATAL_FAILURE(JoinOther());
        const bool transforms = level == 3;
        const auto seen = LongTo(0, 0x45);
        EXPECT_EQ(LongTo(0, 0x12).size(), transforms ? 0u : 1u);
        ASSERT_EQ(seen.size(), transforms ? 1u : 0u);
        EXPECT_EQ(LongTo(1, 0x45).size(), seen.size()) << "the wearer sees itself so";
        if (!transforms) continue;
        EXPECT_EQ((seen[0][5] << 8 | seen[0][6]) & 0x7FFF, m_OtherKey);
        EXPECT_EQ((seen[0][9] << 8 | seen[0][10]), 3);
    }
}

}  // namespace
