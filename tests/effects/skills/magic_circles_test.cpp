// Tests of the magic circles, whirlwinds, the beam and the shell: spirit rings by charge, glow caps,
// the whirlwind's attacks and its stop on guarded siege tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/skill_effect_mgr.h"
#include "fakes/fake_calls.h"
#include "fakes/world_modules/world_calls.h"
#include "effects/effect_family_fixture.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

using MagicCircleTest = EffectFamilyTest;
using StormAttackTest = HeroAttackTest;

// Counts only ribbons that are live and match both type and sub-type. Each match adds the
// condition's value of 0 or 1, so an empty pool gives 0.
int CountRibbons(int type, int subType) {
    int n = 0;
    for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type && r.SubType == subType;
    return n;
}

// Marks each ribbon dead in place, so a count taken after the next tick covers that tick's new
// ribbons alone.
void ClearRibbons() {
    for (RibbonTrail& r : g_RibbonPool) r.Live = 0;
}

// Searches the skill effect manager's slots rather than g_EffectPool and returns the lowest live
// match, or nullptr when there is none. The storm tests need it because they spawn the hero's
// effects with SpawnEffect instead of Make.
OBJECT* FirstHeroEffect(int type) {
    for (int i = 0; i < MAX_SKILL_EFFECTS; ++i) {
        OBJECT* o = g_SkillEffectMgr.GetEffect(i);
        if (o->Live && o->Type == type) return o;
    }
    return nullptr;
}

TEST_F(MagicCircleTest, SpiritRingsRiseForOneTickMorePerChargeAndTheSecondSetOnTheLast) {
    struct Case {
        uint8_t charge;
        // Expected ticks that lay rings: the charge plus one, so charge 0 gives 1 and charge 5
        // gives 6.
        int ringTicks;
    } cases[] = {{0, 1}, {5, 6}};
    for (const Case& c : cases) {
        other->Live = 1;
        other->PowerLevel = c.charge;
        OBJECT* circle = Make(238, 1, other);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->HiddenMesh, -2);
        for (int tick = 1; tick <= 10; ++tick) {
            // Without this the 36 ribbons of one tick would be counted again on the next.
            ClearRibbons();
            Tick(circle);
            EXPECT_EQ(CountRibbons(32220, 6), tick <= c.ringTicks ? 36 : 0) << int(c.charge) << " tick " << tick;
            // With charge 5, ticks 1 to 6 each lay 36 ribbons of sub-type 6, tick 6 also lays 36
            // of sub-type 7, and ticks 7 to 10 lay neither.
            EXPECT_EQ(CountRibbons(32220, 7), tick == c.ringTicks ? 36 : 0) << int(c.charge) << " tick " << tick;
        }
        ClearEffectState();
        RegisterEffectFamilies();
    }
    other->PowerLevel = 0;
    other->Live = 0;
}

TEST_F(MagicCircleTest, BlueFlareCirclesNeverGlowAboveHalf) {
    for (int sub : {3, 4}) {
        OBJECT* circle = Make(239, sub);
        ASSERT_NE(circle, nullptr);
        // The peak is kept so that a circle which never lights up fails as well: the cap of 0.5
        // must be reached, not merely respected.
        float brightest = 0.0f;
        while (circle->Live) {
            Tick(circle);
            EXPECT_LE(circle->BlendMeshLight, 0.5f) << sub;
            brightest = std::max(brightest, circle->BlendMeshLight);
        }
        EXPECT_FLOAT_EQ(brightest, 0.5f) << sub;
    }
}

TEST_F(MagicCircleTest, BeamOfSubTypeZeroOrThreeLivesOneTickWhereItWasMade) {
    for (int sub : {0, 3}) {
        OBJECT* beam = Make(243, sub);
        ASSERT_NE(beam, nullptr);
        // Taken before the tick, to show that the beam ended without moving along y.
        const float y = beam->Position[1];
        Tick(beam);
        EXPECT_FALSE(beam->Live) << sub;
        EXPECT_FLOAT_EQ(beam->Position[1], y) << sub;
    }
}

TEST_F(MagicCircleTest, BeamShootsAheadFasterEveryTickWithItsRibbon) {
    OBJECT* beam = Make(243, 1);
    ASSERT_NE(beam, nullptr);
    // Checked before any tick, so the ribbon must come from the beam's creation.
    EXPECT_EQ(CountRibbons(32215, 1), 1);
    EXPECT_FLOAT_EQ(beam->Position[2], origin[2] + 150.0f);
    float last = 0.0f;
    for (int tick = 0; tick < 5; ++tick) {
        const float before[3] = {beam->Position[0], beam->Position[1], beam->Position[2]};
        Tick(beam);
        float step = 0.0f;
        // The length over all three axes is compared, so the test does not depend on which way the
        // beam faces.
        for (int c = 0; c < 3; ++c) step += (beam->Position[c] - before[c]) * (beam->Position[c] - before[c]);
        step = std::sqrt(step);
        // Velocity y starts at -1 and loses 1, 2, 3 ... (the speed it gains) before each move.
        EXPECT_NEAR(step, 1.0f + (tick + 1) * (tick + 2) / 2.0f, 1e-3f) << tick;
        // The expected steps are 2, 4, 7, 11 and 16, each longer than the one before.
        EXPECT_GT(step, last);
        last = step;
    }
}

TEST_F(MagicCircleTest, ShellRidesItsOwnerAndEndsWhenTheOwnerLeavesViewOrIsMissing) {
    other->Live = other->Visible = 1;
    other->Position[0] = 1234.0f;
    OBJECT* shell = Make(275, 0, other);
    ASSERT_NE(shell, nullptr);
    Tick(shell, 3);
    EXPECT_TRUE(shell->Live);
    EXPECT_FLOAT_EQ(shell->Position[0], 1234.0f);
    EXPECT_FLOAT_EQ(shell->Angle[2], 30.0f);
    // The owner stays live here, so it is the loss of visibility alone that must end the shell.
    other->Visible = 0;
    Tick(shell);
    EXPECT_FALSE(shell->Live);
    // A shell without an owner can still be made; it ends on its first tick.
    OBJECT* lone = Make(275, 0, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
    other->Live = other->Visible = 0;
    other->Position[0] = 0.0f;
}

TEST_F(MagicCircleTest, GroundShakingCircleThrowsItsStonesWithinThreeHundred) {
    const float at[3] = {5000.0f, 5000.0f, 0.0f};
    OBJECT* circle = Make(239, 0, nullptr, 0.0f, -1, at);
    ASSERT_NE(circle, nullptr);
    while (circle->Live) Tick(circle);
    EXPECT_EQ(fakes::Count("SetCameraShake"), 40);
    int stones = 0;
    // Walks the pool itself because the place and skin of each stone are needed. Only stones still
    // live when the circle ends are checked.
    for (const OBJECT& o : g_EffectPool) {
        if (!o.Live || (o.Type != 235 && o.Type != 236)) continue;
        ++stones;
        EXPECT_EQ(o.Skin, 1);
        // Distance is measured on the ground plane; the height of a stone does not count.
        const float dx = o.Position[0] - at[0], dy = o.Position[1] - at[1];
        EXPECT_LT(std::sqrt(dx * dx + dy * dy), 300.0f);
    }
    // Keeps the loop above from passing when it found no stone to check.
    EXPECT_GT(stones, 0);
}

TEST_F(StormAttackTest, HerosCircleAsksAtOnceWithinThreeHundredAndAdvancesTheSerial) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(201));
    attributes.skills[6] = 24;
    // The circle takes the counter's value as its serial and the counter then moves on: serial 9,
    // counter 10.
    attributes.releaseCounter = 9;
    g_pHero->Object.Live = 1;
    // Ten units inside the reach of 300.
    const float near[3] = {origin[0] + 290.0f, origin[1], origin[2]};
    PlaceMonster(g_Characters[40], 0x0140, near);
    SpawnEffect(238, origin, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
    OBJECT* circle = FirstHeroEffect(238);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(EffectMagicSerial(circle), 9);
    EXPECT_EQ(attributes.releaseCounter, 10);
    // No update has run since the spawn, so the request must come from the creation. Reading it
    // here also empties the wire for the Quiet check below.
    EXPECT_FALSE(wire.Next(WireSize(12)).empty());
    // Another character's circle asks nothing and leaves the serial.
    SpawnEffect(238, origin, zero, white, 0, other, -1, 6, 0, 0, 0.0f, -1);
    EXPECT_EQ(attributes.releaseCounter, 10);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(StormAttackTest, HerosWhirlwindAsksAtLifeFortyFiveThirtyAndFifteen) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(202));
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    SpawnEffect(242, origin, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
    OBJECT* storm = FirstHeroEffect(242);
    ASSERT_NE(storm, nullptr);
    ASSERT_EQ(EffectLifeTime(storm), 59);
    int asked = 0;
    while (storm->Live) {
        // Read before the update, which lowers it: the request belongs to the life the tick starts
        // with. From 59 down, the multiples of 15 met are 45, 30 and 15.
        const int life = EffectLifeTime(storm);
        // The monster stays under the wandering storm.
        PlaceMonster(g_Characters[40], 0x0140, storm->Position);
        // The storm was found in the skill effect manager, not in g_EffectPool, so MAX_EFFECTS is
        // passed where a pool slot would otherwise go.
        UpdateEffect(storm, MAX_EFFECTS);
        if (life % 15 == 0) {
            EXPECT_FALSE(wire.Next(WireSize(12)).empty()) << life;
            ++asked;
        }
    }
    EXPECT_EQ(asked, 3);
    // Each expected request was read in the loop, so anything left would be one sent at another
    // life.
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(StormAttackTest, WhirlwindOnAGuardedSiegeTileStopsLosesFourFifthsOfItsLifeAndNeverAsks) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(203));
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    const float at[3] = {5050.0f, 5050.0f, 0.0f};
    // Row 50, column 50 of a grid 256 cells wide, which is the cell under (5050, 5050) at 100
    // units a cell.
    g_TerrainAttribute[50 * 256 + 50] |= 0x100;
    fakes::g_bCastleSiegeInProgress = true;
    SpawnEffect(242, at, zero, white, 0, &g_pHero->Object, -1, 6, 0, 0, 0.0f, -1);
    OBJECT* storm = FirstHeroEffect(242);
    ASSERT_NE(storm, nullptr);
    // A monster right under the storm shows that the silence on the wire is not for want of a
    // target.
    PlaceMonster(g_Characters[40], 0x0140, at);
    UpdateEffect(storm, MAX_EFFECTS);
    // The division is in integers: 59 / 5 is 11, and the tick's own decrement leaves 10.
    EXPECT_EQ(EffectLifeTime(storm), 59 / 5 - 1);
    EXPECT_FLOAT_EQ(EffectVelocity(storm)[1], 0.0f);
    EXPECT_FLOAT_EQ(storm->Position[1], 5050.0f);
    // Starts at 1 for the update already made above. If each tick cuts the life the same way, it
    // runs 59, 10, 1 and then ends on the third.
    int ticks = 1;
    while (storm->Live) UpdateEffect(storm, MAX_EFFECTS), ++ticks;
    EXPECT_LE(ticks, 3);
    EXPECT_TRUE(wire.Quiet());
}

}  // namespace
}  // namespace fx
