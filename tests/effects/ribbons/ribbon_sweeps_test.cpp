// Tests of the sweep and surge ribbons: the arc around the pivot, its hit requests, the siege stop and the surges.
#include <cmath>
#include <cstring>
#include <vector>

#include "data/hero_attributes.h"
#include "effects/magic_serial.h"
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_sweeps.h"
#include "fakes/world_modules/world_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Spawns ribbons of type 32215 and checks, tick by tick, the crosses of the sweep's arc, the area
// hits it asks for, its light, and the movement of the surge and the ride. Hits are counted by
// g_MagicSerial, which starts at 0 and rises when a request finds a target, so the tests that look
// at hits call MonsterAtPivot first. Centre turns a stored cross back into the point it was laid
// at. SetUp and TearDown keep the siege flag, terrain cells and hero data from leaking between
// tests.
class SweepTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        savedAttributes = g_HeroAttributes;
        std::memset(&attributes, 0, sizeof attributes);
        attributes.skills[3] = 0x1A2;
        g_HeroAttributes = &attributes;
        std::memcpy(savedName, g_pHero->Name, sizeof savedName);
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, "Tamsin");
        savedSerial = g_MagicSerial;
        g_MagicSerial = 0;
        // MonsterAtPivot overwrites the key and monster type of a character in the global table,
        // so both are kept here and put back in TearDown.
        savedKey = monster().Key;
        savedMonsterType = monster().MonsterType;
        savedAttributeCells.assign(g_TerrainAttribute, g_TerrainAttribute + TERRAIN_CELLS);
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        fakes::g_bCastleSiegeInProgress = false;
        g_pHero->Object.Live = 1;  // a sweep lets go of a target that is not live
    }
    void TearDown() override {
        fakes::g_bCastleSiegeInProgress = false;
        std::memcpy(g_TerrainAttribute, savedAttributeCells.data(), sizeof g_TerrainAttribute);
        monster().Key = savedKey;
        monster().MonsterType = savedMonsterType;
        g_MagicSerial = savedSerial;
        std::memcpy(g_pHero->Name, savedName, sizeof savedName);
        g_HeroAttributes = savedAttributes;
        RibbonFamilyTest::TearDown();
    }
    static CHARACTER& monster() { return g_Characters[20]; }
    // A monster standing on the pivot: every point of the arc has it in range.
    void MonsterAtPivot() {
        CHARACTER& m = monster();
        m.Object.Live = 1;
        m.Object.Visible = 1;
        m.Object.Kind = 2;
        m.Dying = 0;
        m.Key = 77;
        m.MonsterType = 0;
        VectorCopy(here, m.Object.Position);
    }
    // Corners 0 and 1 are the two ends of one arm of the cross, so their mean is the point the
    // head was at: ends at 990 and 1010 give 1000.
    static void Centre(const RibbonTrail& r, int segment, float out[3]) {
        for (int c = 0; c < 3; ++c) out[c] = 0.5f * (r.Tails[segment][0][c] + r.Tails[segment][1][c]);
    }
    HeroAttributes attributes;
    HeroAttributes* savedAttributes = nullptr;
    char savedName[sizeof(CHARACTER::Name)] = {};
    uint16_t savedSerial = 0;
    int16_t savedKey = 0, savedMonsterType = 0;
    std::vector<uint16_t> savedAttributeCells;
};

TEST_F(SweepTest, TheArcLiesAtItsRadiusFromYawThirtyElevenDegreesApart) {
    SpawnRibbon(32215, here, here, zero, 8, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    ASSERT_EQ(r.NumTails, 7);  // eight crosses laid in the first tick
    for (int step = 0; step < 8; ++step) {
        const float yaw = (30.0f - SWEEP_STEP * static_cast<float>(step)) * 3.14159265f / 180.0f;
        float c[3];
        // The first step laid is the oldest cross and has the highest index: step 0 is segment 7,
        // step 7 is segment 0. At yaw 30 the centre is half a radius out in x and 0.866 radii
        // along -y.
        Centre(r, 7 - step, c);
        EXPECT_NEAR(c[0] - here[0], SWEEP_RADIUS * std::sin(yaw), 0.05f) << "step " << step;
        EXPECT_NEAR(c[1] - here[1], -SWEEP_RADIUS * std::cos(yaw), 0.05f) << "step " << step;
        EXPECT_NEAR(c[2], here[2], 0.01f);
    }
    Tick();
    Tick();
    EXPECT_EQ(r.NumTails, 17);  // 8, 8 and 2: the arc of 18 is complete and then held
    Tick();
    EXPECT_EQ(r.NumTails, 17);
}

TEST_F(SweepTest, AHeroSweepAsksForAtMostFourAreaHits) {
    MonsterAtPivot();
    SpawnRibbon(32215, here, here, zero, 0, &g_pHero->Object, 20.0f, -1, 3);
    // A life of 20 takes 21 updates, the last one at life 0, so the ribbon is gone when the loop
    // ends.
    for (int t = 0; t < 21; ++t) Tick();
    EXPECT_EQ(g_MagicSerial, 4);  // steps 0 and 5 of its first two updates
    EXPECT_EQ(LiveRibbons(32215), 0);
}

TEST_F(SweepTest, ASweepOfAnotherTargetAsksForNoHits) {
    // The monster stands in range here too, so a serial that stays at 0 comes from the target not
    // being the hero, not from a lack of victims.
    MonsterAtPivot();
    other->Live = 1;
    SpawnRibbon(32215, here, here, zero, 0, other, 20.0f, -1, 3);
    for (int t = 0; t < 3; ++t) Tick();
    EXPECT_EQ(g_MagicSerial, 0);
}

TEST_F(SweepTest, DuringASiegeOverAProtectedTileTheSweepStopsAndSendsNothing) {
    MonsterAtPivot();
    fakes::g_bCastleSiegeInProgress = true;
    // The arc spreads out around here, so all cells are marked and it does not matter which point
    // of it is tested.
    for (uint16_t& a : g_TerrainAttribute) a = 0x100;
    SpawnRibbon(32215, here, here, zero, 0, &g_pHero->Object, 20.0f, -1, 3);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_EQ(g_MagicSerial, 0);
    EXPECT_EQ(r.LifeTime, 20 / 5 - 1);  // cut to a fifth, then counted down
    EXPECT_EQ(r.NumTails, 0);           // the steps ended after the first cross
}

TEST_F(SweepTest, AGreySweepDimsByItsLifeAndASerialKeepsItsLight) {
    const float red[3] = {1.0f, 0.2f, 0.2f};
    SpawnRibbon(32215, here, here, zero, 10, nullptr, 20.0f, -1, 0, 0, -1, red);
    SpawnRibbon(32215, here, here, zero, 10, nullptr, 20.0f, -1, 0, 5, -1, red);
    Tick();
    const RibbonTrail& grey = g_RibbonPool[0];
    // Both channels become life / 30, taken at life 20 before the count-down, so the 1.0 and 0.2
    // given at creation no longer show.
    EXPECT_NEAR(grey.Light[0], 20.0f / 30.0f, 1e-5f);
    EXPECT_NEAR(grey.Light[1], 20.0f / 30.0f, 1e-5f);
    const RibbonTrail* kept = nullptr;
    for (const RibbonTrail& r : g_RibbonPool)
        if (r.Live && r.Type == 32215 && r.Serial == 5) kept = &r;
    ASSERT_NE(kept, nullptr);
    EXPECT_FLOAT_EQ(kept->Light[1], 0.2f);
}

TEST_F(SweepTest, ASurgeAcceleratesByItsGrowingAcceleration) {
    SpawnRibbon(32215, here, here, zero, 3, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.TexType, 32131);
    // Each step is the speed left by the tick before. The gains are 2, 12.5 and 23, so the gain
    // itself grows by 10.5 a tick.
    const float expected[4] = {10.0f, 12.0f, 24.5f, 47.5f};
    float last = r.Position[1];
    for (float step : expected) {
        Tick();
        EXPECT_NEAR(last - r.Position[1], step, 1e-3f);
        last = r.Position[1];
    }
}

TEST_F(SweepTest, ARideEndsWithItsTarget) {
    other->Live = 1;
    VectorCopy(here, other->Position);
    SpawnRibbon(32215, here, here, zero, 1, other, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    EXPECT_NEAR(r.Position[2], here[2] + 100.0f, 1e-3f);
    other->Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
    SpawnRibbon(32215, here, here, zero, 1, nullptr, 20.0f);
    EXPECT_EQ(g_RibbonPool[0].Live, 0);  // no target: gone at creation
}

}  // namespace
}  // namespace fx
