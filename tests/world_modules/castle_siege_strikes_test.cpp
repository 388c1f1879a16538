// Tests of the castle siege's knock-back of landed stones: who in range takes the action, and the one
// action request the hero sends.
#include <gtest/gtest.h>

#include <vector>

#include "assets/bmd_model.h"
#include "data/object_records.h"
#include "net/request_wire.h"
#include "world_modules/castle_siege_strikes.h"

namespace {

// Tests the knock-back that a landed stone causes, for the players around it and for the hero, who
// also sends a request. The fixture points the player model at an action table of its own, long
// enough to hold action 141, and saves five character slots and the hero. Place fills a slot, the
// knock-back call follows, and CurrentAction or the bytes on the wire show the result.
class CastleSiegeStrikeTest : public ::testing::Test {
protected:
    void SetUp() override {
        BmdModel& m = g_ModelTable[MODEL_PLAYER];
        savedActions = m.Actions, savedCount = m.ActionCount;
        m.Actions = actions, m.ActionCount = kActions;
        for (int i : kUsed) saved.push_back(g_Characters[i]);
        savedHero = g_pHero;
    }
    void TearDown() override {
        for (size_t k = 0; k < saved.size(); ++k) g_Characters[kUsed[k]] = saved[k];
        g_pHero = savedHero;
        // The table lives in the fixture, so the model must let go of it before the fixture is
        // destroyed.
        g_ModelTable[MODEL_PLAYER].Actions = savedActions, g_ModelTable[MODEL_PLAYER].ActionCount = savedCount;
    }
    static OBJECT& Place(int index, int kind, int type, float x, float y, int action) {
        OBJECT& o = g_Characters[index].Object;
        o.Live = 1;
        o.Kind = static_cast<uint8_t>(kind);
        o.Type = type;
        o.Position[0] = x, o.Position[1] = y, o.Position[2] = 0.0f;
        o.CurrentAction = static_cast<uint16_t>(action);
        return o;
    }
    static constexpr int kActions = 200;
    static constexpr int kUsed[5] = {20, 21, 22, 23, 24};
    BmdAction actions[kActions] = {};
    BmdAction* savedActions = nullptr;
    int16_t savedCount = 0;
    std::vector<CHARACTER> saved;
    CHARACTER* savedHero = nullptr;
};

// The range includes its edge: x 1300 is 300 from the centre and counts, 1301 does not. The other
// misses are kind 2, model 1150 and a player already in action 141.
TEST_F(CastleSiegeStrikeTest, OnlyBattlePlayersInRangeAndNotYetInTheActionAreKnockedBack) {
    struct Case {
        int kind, type;
        float x;
        int action;
        bool knocked;
    };
    const float centre[3] = {1000.0f, 1000.0f, 0.0f};
    const Case cases[5] = {{128, MODEL_PLAYER, 1300.0f, 1, true}, {128, MODEL_PLAYER, 1300.0f, 141, false},
                           {2, MODEL_PLAYER, 1000.0f, 1, false}, {128, 1150, 1000.0f, 1, false},
                           {128, MODEL_PLAYER, 1301.0f, 1, false}};
    for (int k = 0; k < 5; ++k) Place(kUsed[k], cases[k].kind, cases[k].type, cases[k].x, 1000.0f, cases[k].action);
    CastleSiegeWorld::SetActionInRange(centre, 300.0f, 141);
    for (int k = 0; k < 5; ++k) {
        const int now = g_Characters[kUsed[k]].Object.CurrentAction;
        EXPECT_EQ(now == 141 && cases[k].action != 141, cases[k].knocked) << k;
    }
}

TEST_F(CastleSiegeStrikeTest, HeroInRangeTakesTheActionAndTellsTheServerOnce) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(218));
    g_pHero = &g_Characters[kUsed[0]];
    OBJECT& hero = Place(kUsed[0], 1, MODEL_PLAYER, 1000.0f, 1350.0f, 1);
    hero.Angle[2] = 90.0f;
    g_pHero->Helper.Type = -1;
    const float centre[3] = {1000.0f, 1000.0f, 0.0f};
    CastleSiegeWorld::ApplySkillToHero(centre, 349.0f, 141);
    EXPECT_EQ(hero.CurrentAction, 1);
    CastleSiegeWorld::ApplySkillToHero(centre, 350.0f, 141);
    EXPECT_EQ(hero.CurrentAction, 141);
    // Heading 90: (90 + 22.5) / 360 x 8 + 1 = 3.5, direction 3.
    EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x18, 0x03, 141}));
    // The hero is already in action 141, so nothing more is sent. The check also catches a request
    // from the call with range 349, as one packet would then be left over here.
    CastleSiegeWorld::ApplySkillToHero(centre, 350.0f, 141);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(CastleSiegeStrikeTest, TheKnockBacksDirectionByteFollowsTheHerosHeading) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(168));
    g_pHero = &g_Characters[kUsed[0]];
    g_pHero->Helper.Type = -1;
    const float centre[3] = {1000.0f, 1000.0f, 0.0f};
    const struct {
        float heading;
        uint8_t direction;
    } cases[] = {{0.0f, 1}, {180.0f, 5}, {337.4f, 0}, {350.0f, 1}};
    for (const auto& c : cases) {
        // Sets the action back to 1; still in 141, the hero would send nothing.
        OBJECT& hero = Place(kUsed[0], 1, MODEL_PLAYER, 1000.0f, 1000.0f, 1);
        hero.Angle[2] = c.heading;
        CastleSiegeWorld::ApplySkillToHero(centre, 350.0f, 141);
        EXPECT_EQ(wire.Next(5), (std::vector<uint8_t>{0xC1, 0x05, 0x18, c.direction, 141})) << c.heading;
    }
}

}  // namespace
