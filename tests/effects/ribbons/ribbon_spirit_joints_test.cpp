// Tests of the spirit joint ribbons: the homing spirit's strikes, the siege stop, the bolt and the ring carrier.
#include <cmath>
#include <cstring>
#include <vector>

#include "data/hero_attributes.h"
#include "data/world_number.h"
#include "effects/magic_serial.h"
#include "effects/effect_update.h"
#include "effects/effect_families.h"
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_spirit_joints.h"
#include "fakes/world_modules/world_calls.h"
#include "net/request_wire.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Creates spirit joint ribbons of types 32220 and 32284 and checks what creation sets and what
// each update does. SetUp swaps in its own hero attributes, name, world number and magic serial
// and stands a monster at here, so a strike shows as a raised g_MagicSerial. The strike and siege
// tests call UpdateSpiritJointRibbon directly at a chosen LifeTime; the others read what
// SpawnRibbon left or run whole ticks. TearDown restores the saved globals before the base
// fixture's teardown.
class SpiritJointTest : public RibbonFamilyTest {
protected:
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        savedAttributes = g_HeroAttributes;
        savedWorld = g_MapManager.WorldActive;
        g_MapManager.WorldActive = 0;
        std::memcpy(savedName, g_pHero->Name, sizeof savedName);
        std::memset(g_pHero->Name, 0, sizeof g_pHero->Name);
        std::strcpy(g_pHero->Name, "Oswin");
        std::memset(&attributes, 0, sizeof attributes);
        // Slot 3 is the skill slot the spirits here are created with. 0x1A2 fills two bytes, so a
        // frame with the halves swapped would not match 0x01, 0xA2.
        attributes.skills[3] = 0x1A2;
        attributes.releaseCounter = 7;
        g_HeroAttributes = &attributes;
        savedSerial = g_MagicSerial;
        g_MagicSerial = 0;
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        // A monster where the spirit strikes, so that every request finds a target.
        OBJECT& monster = g_Characters[5].Object;
        monster.Live = monster.Visible = 1;
        monster.Kind = 2;
        VectorCopy(here, monster.Position);
        g_Characters[5].Dying = 0;
        hero->Live = 1;
        VectorCopy(here, hero->Position);
    }
    void TearDown() override {
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        g_HeroAttributes = savedAttributes;
        g_MapManager.WorldActive = savedWorld;
        g_MagicSerial = savedSerial;
        std::memcpy(g_pHero->Name, savedName, sizeof savedName);
        RibbonFamilyTest::TearDown();
    }
    // Returns slot 0 whichever slot the spawn took, so the ribbon pool must be empty before the
    // call.
    RibbonTrail& Spirit(float width, OBJECT* target) {
        SpawnRibbon(32220, here, here, zero, 0, target, width, 12, 3, 0, -1, nullptr, -1);
        return g_RibbonPool[0];
    }
    // The lives at which the spirit's behaviour asked for an area attack, held in place over the monster.
    std::vector<int> StrikeLives(RibbonTrail& r) {
        std::vector<int> lives;
        const RibbonRunStart start{0.0f, 0.0f, 0.0f};
        mat34_t m;
        EulerToMatrix(r.Angle, m);
        // Life is written by hand and the position put back on each pass, because the behaviour is
        // called without the update frame that moves the head and counts life down.
        for (int life = 49; life >= 0; --life) {
            r.LifeTime = life;
            VectorCopy(here, r.Position);
            // A request that finds a target advances the serial, so a change across the call marks
            // a strike. Without the monster in range the list would stay empty.
            const int before = g_MagicSerial;
            UpdateSpiritJointRibbon(&r, 0, m, start);
            if (g_MagicSerial != before) lives.push_back(life);
        }
        return lives;
    }
    HeroAttributes attributes;
    HeroAttributes* savedAttributes = nullptr;
    int savedWorld = 0;
    int savedSerial = 0;
    char savedName[sizeof g_pHero->Name] = {};
};

TEST_F(SpiritJointTest, OnlyAWidth80SpiritAimedAtTheHeroStrikesEveryFifteenTicks) {
    struct Case {
        float width;
        bool atHero;
        std::vector<int> lives;
    };
    // The 50 lives tried hold four multiples of 15: 45, 30, 15 and 0. The second case falls just
    // short in width and the third has the width but another target, so each condition is tested
    // by itself.
    const std::vector<Case> cases = {
        {80.0f, true, {45, 30, 15, 0}},
        {79.99f, true, {}},
        {80.0f, false, {}},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        RibbonTrail& r = Spirit(c.width, c.atHero ? hero : other);
        EXPECT_EQ(r.SkillCounter, 7);  // the hero's skill counter at creation
        EXPECT_EQ(r.MaxTails, 6);
        EXPECT_FLOAT_EQ(r.Velocity, 70.0f);
        EXPECT_EQ(StrikeLives(r), c.lives) << "width " << c.width << " at hero " << c.atHero;
    }
}

TEST_F(SpiritJointTest, TheStrikeFrameEndsWithTheCastersSerialAndCarriesANewMagicSerial) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(151));
    // Only the monster in slot 5 and the hero stay live, which fixes the target count in the frame
    // at 1.
    for (int i = 0; i < MAX_CHARACTERS; ++i)
        if (i != 5 && &g_Characters[i] != g_pHero) g_Characters[i].Object.Live = 0;
    g_Characters[5].Key = 0x0345;
    g_MagicSerial = 20;
    // 0x2D is the serial given at creation; the strike passes it on as the last byte, apart from
    // the magic serial.
    SpawnRibbon(32220, here, here, zero, 0, hero, 80.0f, 12, 3, 0x2D, -1, nullptr, -1);
    RibbonTrail& r = g_RibbonPool[0];
    r.LifeTime = 45;
    const RibbonRunStart start{0.0f, 0.0f, 0.0f};
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    UpdateSpiritJointRibbon(&r, 0, m, start);
    // C1 size DB skill(hi, lo) tileX tileY magic-serial count key(hi, lo) caster's serial.
    const std::vector<uint8_t> frame = {0xC1, 12, 0xDB, 0x01, 0xA2, 123, 2, 21, 1, 0x03, 0x45, 0x2D};
    // Next takes the enciphered length, but the result is compared with plain bytes: 3 of header,
    // 2 of skill, 2 of tile, serial, count, 2 of key and the last byte make 12.
    EXPECT_EQ(wire.Next(nettest::EncryptedSize(frame.size())), frame);
    EXPECT_TRUE(wire.Quiet());
}

TEST_F(SpiritJointTest, DuringASiegeOverAProtectedTileTheSpiritStopsAndLosesFourFifthsOfItsLife) {
    fakes::g_bCastleSiegeInProgress = true;
    // Cells are stored row by row: here lies in column 123 of row 2, the same tile the strike
    // frame names.
    g_TerrainAttribute[2 * TERRAIN_SIZE + 123] = 0x100;
    RibbonTrail& r = Spirit(80.0f, hero);
    r.LifeTime = 45;
    const float lightBefore = r.Light[0];
    const RibbonRunStart start{0.0f, 0.0f, 0.0f};
    mat34_t m;
    EulerToMatrix(r.Angle, m);
    UpdateSpiritJointRibbon(&r, 0, m, start);
    EXPECT_FLOAT_EQ(r.Velocity, 0.0f);
    // 45 / 5 = 9. The behaviour is called directly, so the update frame does not count one more
    // off.
    EXPECT_EQ(r.LifeTime, 9);
    EXPECT_EQ(g_MagicSerial, 0);               // no request
    EXPECT_FLOAT_EQ(r.Light[0], lightBefore);  // the rest of the behaviour skipped
    // Off the protected tile the same spirit goes on as usual.
    g_TerrainAttribute[2 * TERRAIN_SIZE + 123] = 0;
    // Life has to go back to 45, since the 9 left by the stop is no multiple of 15 and would give
    // no strike. The light of 4.5 below is a tenth of this life.
    r.LifeTime = 45;
    UpdateSpiritJointRibbon(&r, 0, m, start);
    EXPECT_EQ(g_MagicSerial, 1);
    EXPECT_FLOAT_EQ(r.Light[0], 4.5f);
}

TEST_F(SpiritJointTest, TheBoltIsLaidAtOnceTowardItsTargetPointAndLivesOneUpdate) {
    const float aim[3] = {here[0] + 1000.0f, here[1], here[2] + 500.0f};
    const float tilted[3] = {30.0f, 0.0f, 45.0f};
    SpawnRibbon(32220, here, aim, tilted, 4, nullptr, 20.0f);
    RibbonTrail& r = g_RibbonPool[0];
    // NumTails is the index of the last segment, so 9 means ten crosses. Of the 1000 units in x,
    // segment 0 lies 900 out and segment 9 at 0, while the head is already at the aim point.
    EXPECT_EQ(r.NumTails, 9);
    EXPECT_FLOAT_EQ(r.Angle[0], 0.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(r.Position[c], aim[c]);
    // Segment 0, the newest, is nine tenths of the way; the oldest sits at the creation point.
    const float mid0 = (r.Tails[0][0][0] + r.Tails[0][1][0]) / 2.0f;
    const float mid9 = (r.Tails[9][0][0] + r.Tails[9][1][0]) / 2.0f;
    EXPECT_NEAR(mid0, here[0] + 900.0f, 0.01f);
    EXPECT_NEAR(mid9, here[0], 0.01f);
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(SpiritJointTest, TheRingCarrierHoldsItsEffectAsTargetAndMovesIt) {
    SpawnRibbon(32220, here, here, zero, 24, nullptr, 20.0f);  // too narrow for a ring
    EXPECT_EQ(g_RibbonPool[0].Target, nullptr);
    Tick();
    EXPECT_EQ(g_RibbonPool[0].Live, 0);

    ClearEffectState();
    SpawnRibbon(32220, here, here, zero, 24, nullptr, 100.0f);
    RibbonTrail& r = g_RibbonPool[0];
    ASSERT_NE(r.Target, nullptr);
    // The target is an effect of the pool, not the ribbon's own record.
    EXPECT_GE(r.Target, &g_EffectPool[0]);
    EXPECT_LT(r.Target, &g_EffectPool[MAX_EFFECTS]);
    EXPECT_EQ(r.Target->Type, 445);
    EXPECT_FLOAT_EQ(r.Target->Scale, 100.0f / 70.0f);
    for (int t = 0; t < 20; ++t) Tick();
    ASSERT_EQ(r.Live, 1);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(r.Target->Position[c], r.Position[c]);
    EXPECT_FLOAT_EQ(r.Light[2], 0.9f);  // faded in after 15 updates
    r.Target->Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
}

TEST_F(SpiritJointTest, TheRingCarrierStraysUpTo150AndEndsOnTheTickItsRingDoes) {
    for (int seed : {1, 2, 3, 4, 5}) {
        ClearEffectState();
        RegisterEffectFamilies();
        SeedRandom(seed);
        SpawnRibbon(32220, here, here, zero, 24, nullptr, 100.0f);
        const RibbonTrail& r = g_RibbonPool[0];
        ASSERT_NE(r.Target, nullptr);
        EXPECT_LE(std::fabs(r.Target->Position[0] - here[0]), 150.0f);
        EXPECT_LE(std::fabs(r.Target->Position[1] - here[1]), 150.0f);
        EXPECT_EQ(LiveRibbons(32223), 6);  // the ring's own laser joints
        const OBJECT* ring = r.Target;
        int ticks = 0;
        while (ring->Live && ticks < 400) {
            // Effects go first, so a ring that ends in this call is already dead when the carrier
            // checks its target. In the reverse order the carrier would outlive it by a tick and
            // fail the check below.
            UpdateEffects();
            UpdateRibbons();
            ++ticks;
            if (!ring->Live) { EXPECT_EQ(r.Live, 0) << "tick " << ticks; }
        }
        EXPECT_LT(ticks, 400);
    }
    ClearEffectTypeBodies();
}

TEST_F(SpiritJointTest, TheSecondTextureKeepsTheDarkeningBlendAndWhiteLight) {
    struct Case {
        int type;
        int blend;
        float light[3];
    };
    // Both types run the same behaviour, so blend and light are compared right after creation;
    // tail length and life must be equal.
    const Case cases[] = {{32220, 1, {1.0f, 0.5f, 0.1f}}, {32284, 3, {1.0f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        ClearEffectState();
        SpawnRibbon(c.type, here, here, zero, 3, other, 15.0f);
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.BlendMode, c.blend) << c.type;
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r.Light[k], c.light[k]) << c.type;
        EXPECT_EQ(r.MaxTails, 10);
        EXPECT_EQ(r.LifeTime, 49);
    }
}

TEST_F(SpiritJointTest, FlyingFlamesKeepTheirTailOnlyWhenTheirDrawIsZero) {
    for (int draw = 0; draw < 5; ++draw) {
        ClearEffectState();
        // The draw is used up while the ribbon is created, so the script must be in place before
        // the spawn. Draws 0 to 4 are tried and only 0 leaves the tail on.
        SetRandomScript({draw});
        SpawnRibbon(32220, here, here, zero, 6, nullptr, 15.0f, -1, 0);
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.TargetKey, draw);
        EXPECT_EQ(r.TailEnabled, draw == 0 ? 1 : 0);
        EXPECT_FLOAT_EQ(r.Light[0], 0.3f);
        EXPECT_FLOAT_EQ(r.Velocity, 50.0f);
    }
}

TEST_F(SpiritJointTest, TheWhirlCarriesItsTargetAlongItsHeadingTakenAsRadians) {
    const float heading[3] = {0.0f, 0.0f, 2.0f};
    SpawnRibbon(32220, here, here, heading, 15, other, 10.0f, 0);
    RibbonTrail& r = g_RibbonPool[0];
    other->Live = 1;
    r.LifeTime = 30;
    Tick();
    // k = 30 after one tick: target and head both sit 33 out along (sin 2, -cos 2), 2 taken as radians.
    const float out = 3.0f + 30.0f;
    // 33 * sin 2 = 30.01 and -33 * cos 2 = 13.73. Read as degrees, the heading would give about
    // 1.15 and -32.98, far outside the tolerance.
    EXPECT_NEAR(other->Position[0], here[0] + std::sin(2.0f) * out, 0.01f);
    EXPECT_NEAR(other->Position[1], here[1] - std::cos(2.0f) * out, 0.01f);
    EXPECT_NEAR(r.Position[0], here[0] + std::sin(2.0f) * out, 0.01f);
    EXPECT_GE(Particles(32071), 1);
}

}  // namespace
}  // namespace fx
