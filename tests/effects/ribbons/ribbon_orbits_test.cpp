// Tests of the orbit ribbons: the character link, the mount switch, the carried tail and the spirals.
#include "effects/ribbon_family_fixture.h"
#include "data/model_numbers.h"
#include "effects/ribbons/ribbon_orbits.h"

namespace fx {
namespace {

// Spawns ribbons of type 322 around an object or a character, ticks them and reads the pool slots
// directly. The sub-type chooses the behaviour, and a tick may rewrite it, as the mount test
// shows. Orbits depend on their target from tick to tick: they move with it and end when it is
// freed or, for the linked orbit, when its buffs go.
class OrbitTest : public RibbonFamilyTest {};

TEST_F(OrbitTest, TheLinkNamesACharacterOnlyInsideTheTable) {
    struct Case {
        int link, index;
    };
    // Indices 0 to 400 are kept as they are; a link below or above that range becomes -1.
    const Case cases[] = {{-1, -1}, {0, 0}, {37, 37}, {400, 400}, {401, -1}, {-5, -1}, {100000, -1}};
    other->Live = 1;
    for (const Case& c : cases) {
        ClearEffectState();
        // Planted after the clear, so an expected -1 must have been written by the spawn itself.
        g_RibbonPool[0].TargetIndex = 123;  // what a former ribbon left
        SpawnRibbon(322, here, here, zero, 4, other, 10.0f, -1, 0, 0, c.link);
        EXPECT_EQ(g_RibbonPool[0].TargetIndex, c.index) << "link " << c.link;
    }
}

TEST_F(OrbitTest, AnOrbitRisesOnTheHighMountOutsideASafeZoneAndSettlesBack) {
    CHARACTER& rider = g_Characters[12];
    rider.Object.Live = 1;
    rider.Object.Buffs.RegisterBuff(2);
    VectorCopy(here, rider.Object.Position);
    rider.Helper.Type = MODEL_MOUNT_7830;
    rider.SafeZone = 0;
    // The ribbon gets character 12 twice: its object as the target and its index as the link.
    SpawnRibbon(322, here, here, zero, 4, &rider.Object, 10.0f, -1, 0, 0, 12);
    RibbonTrail& r = g_RibbonPool[1 - 1];
    Tick();
    EXPECT_EQ(r.SubType, 9);
    // The tick sets the life to 100 and then takes one off, which leaves 99.
    EXPECT_EQ(r.LifeTime, 99);  // held at 100 while buffed
    rider.SafeZone = 1;
    Tick();
    EXPECT_EQ(r.SubType, 4);
    rider.SafeZone = 0;
    rider.Helper.Type = 7795;  // a mount, but not the high one
    Tick();
    EXPECT_EQ(r.SubType, 4);
    // Without buff 2 or 3 the orbit ends.
    rider.Object.Buffs.ClearBuffs();
    // Mount and safe zone are unchanged since the last tick, so the lost buff alone ends the
    // orbit.
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(OrbitTest, AnOrbitCarriesItsTailByItsTargetsStep) {
    other->Live = 1;
    VectorCopy(here, other->Position);
    SpawnRibbon(322, here, here, zero, 0, other, 10.0f);
    RibbonTrail& r = g_RibbonPool[0];
    for (int t = 0; t < 5; ++t) Tick();
    const int n = r.NumTails;
    ASSERT_GT(n, 2);
    // A copy is needed because the next tick overwrites segment 1.
    float before[3];
    VectorCopy(r.Tails[1][0], before);
    other->Position[0] += 500.0f;
    Tick();
    // Segment 1 was shifted by the step and then pushed one place back.
    EXPECT_NEAR(r.Tails[2][0][0], before[0] + 500.0f, 0.01f);
    EXPECT_NEAR(r.Tails[2][0][1], before[1], 0.01f);
    other->Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(OrbitTest, NeighbouringSlotsOrbitApart) {
    other->Live = 1;
    VectorCopy(here, other->Position);
    SpawnRibbon(322, here, here, zero, 0, other, 10.0f);
    // The arguments are identical, so the gap checked below cannot come from the spawn values.
    SpawnRibbon(322, here, here, zero, 0, other, 10.0f);
    Tick();
    const RibbonTrail& a = g_RibbonPool[0];
    const RibbonTrail& b = g_RibbonPool[1];
    const float dx = a.Position[0] - b.Position[0], dy = a.Position[1] - b.Position[1];
    EXPECT_GT(dx * dx + dy * dy, 1.0f);
    for (const RibbonTrail* r : {&a, &b}) {
        const float ox = r->Position[0] - here[0], oy = r->Position[1] - here[1];
        // The limit is 6401 rather than 6400, which leaves room for float rounding.
        EXPECT_LE(ox * ox + oy * oy, 80.0f * 80.0f + 1.0f);  // on the orbit of radius 80
    }
}

TEST_F(OrbitTest, OnlyTheFirstTwoSpiralsMakeTheirEffect) {
    other->Live = 1;
    for (int sub : {5, 6, 7}) {
        ClearEffectState();
        const float centre[3] = {here[0], here[1], 0.0f};
        SpawnRibbon(322, here, centre, zero, sub, other, 40.0f);
        EXPECT_EQ(g_RibbonPool[0].NumTails, 0);
        int made = 0;
        for (int t = 0; t < 60 && g_RibbonPool[0].Live; ++t) {
            Tick();
            // The whole pool is recounted after each tick, so the count restarts at zero; the loop
            // stops at the first tick that shows an effect.
            made = 0;
            for (const OBJECT& e : g_EffectPool) made += e.Live && e.Type == 32278 ? 1 : 0;
            if (made) break;
        }
        EXPECT_EQ(made, sub == 7 ? 0 : 1) << "sub-type " << sub;
    }
}

}  // namespace
}  // namespace fx
