// Tests of the arrows, bolts and darts: where they leave the bow, how fast they fly, how they hit.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using ArrowTest = EffectFamilyTest;

// Rows run through one shared body, so every type must meet the same rules and differ only in its
// own numbers. With the default heading, ahead is -y: type 266 starts 60 below the origin's y and
// one tick of -70 takes it to 130 below.
TEST_F(ArrowTest, EachArrowLeavesTheBowAndFliesItsSpeedStraightAhead) {
    struct Case {
        int type;
        float vy, vz, scale;
        int life, blendMesh;
    } cases[] = {
        {266, -70, 0, 0.8f, 30, 1},  {267, -70, 0, 0.8f, 30, -1}, {268, -70, 0, 0.8f, 30, 0},
        {269, -70, 0, 0.8f, 30, 0},  {270, -70, 0, 0.8f, 30, 0},  {271, -70, 0, 0.8f, 30, -1},
        {272, -70, 0, 0.8f, 30, -2}, {273, -30, 0, 1.0f, 40, 0},  {274, -50, 0, 1.8f, 30, 0},
        {296, -70, 0, 1.0f, 30, -1}, {297, -70, 0, 1.0f, 30, 0},  {298, -70, 0, 0.8f, 30, -1},
        {335, -70, 0, 0.8f, 30, 1},  {416, -35, 0, 2.3f, 19, -1}, {509, -70, 0, 0.8f, 30, -1},
    };
    for (const Case& c : cases) {
        // Effects of the previous row are wiped and the families registered again, so each row
        // starts from the same state.
        ClearEffectState();
        RegisterEffectFamilies();
        // Set before the arrow is made, because the arrow takes its magic serial from this counter
        // at creation; 17 has to come back below.
        attributes.releaseCounter = 17;
        OBJECT* o = Make(c.type, 0);
        ASSERT_NE(o, nullptr) << c.type;
        EXPECT_FLOAT_EQ(o->Position[0], origin[0] - 10.0f) << c.type;
        EXPECT_FLOAT_EQ(o->Position[1], origin[1] - 60.0f) << c.type;
        EXPECT_FLOAT_EQ(o->Position[2], origin[2] + 135.0f) << c.type;
        EXPECT_FLOAT_EQ(EffectVelocity(o)[1], c.vy) << c.type;
        EXPECT_FLOAT_EQ(o->Scale, c.scale) << c.type;
        EXPECT_EQ(EffectLifeTime(o), c.life) << c.type;
        EXPECT_EQ(o->BlendMesh, c.blendMesh) << c.type;
        EXPECT_EQ(EffectMagicSerial(o), 17) << c.type;
        // Kept before the tick, so the check measures one step of flight and not the offset from
        // the bow.
        const float y = o->Position[1];
        Tick(o);
        EXPECT_NEAR(o->Position[1], y + c.vy, 0.01f) << c.type;
        EXPECT_EQ(EffectLifeTime(o), c.life - 1) << c.type;
    }
}

TEST_F(ArrowTest, ArrowsFlyAlongTheShootersHeading) {
    const float facing[3] = {0.0f, 0.0f, 90.0f};
    OBJECT* o = Make(267, 0, nullptr, 0.0f, -1, origin, facing);
    ASSERT_NE(o, nullptr);
    const float start[2] = {o->Position[0], o->Position[1]};
    Tick(o);
    // The distance alone proves that turning the velocity keeps its length. With the x check that
    // follows, both within 0.01, it leaves less than 2 units for any sideways drift in y.
    EXPECT_NEAR(std::hypot(o->Position[0] - start[0], o->Position[1] - start[1]), 70.0f, 0.01f);
    EXPECT_NEAR(o->Position[0] - start[0], 70.0f, 0.01f);  // heading 90 turns "ahead" onto +x
}

// Sub-type 2 sets the hit flag and makes a whirl (312) owned by the arrow; sub-type 0 does
// neither.
TEST_F(ArrowTest, SkillShotCarriesAWhirlAndHitsAsAProjectile) {
    OBJECT* o = Make(268, 2);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(EffectHitFlag(o), 1);
    EXPECT_EQ(EffectHitPause(o), 0);
    const OBJECT* whirl = First(312);
    ASSERT_NE(whirl, nullptr);
    EXPECT_EQ(whirl->Owner, o);

    OBJECT* plain = Make(269, 0);
    EXPECT_EQ(EffectHitFlag(plain), 0);
    // The state is not cleared between the two shots, so the one whirl counted here is still the
    // first arrow's.
    EXPECT_EQ(Count(312), 1);
}

TEST_F(ArrowTest, SiegeVolleyArrowSticksAboveTheGroundButNotOverAVoid) {
    for (bool overVoid : {false, true}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Starts from a map without attributes, so a void bit left by an earlier pass or test
        // cannot decide the result.
        std::memset(g_TerrainAttribute, 0, sizeof g_TerrainAttribute);
        OBJECT* o = Make(266, 4);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(EffectLifeTime(o), 40);
        EXPECT_FLOAT_EQ(o->Angle[0], -10.0f);
        o->Angle[0] = 50.0f;  // already diving at the ground
        // Every tile the arrow can reach.
        if (overVoid)
            for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] |= 0x08;
        // The arrow has a life of 40, so 39 ticks bring it to its last one while it is still live
        // and its resting place can be read.
        Tick(o, 39);
        ASSERT_TRUE(o->Live);
        if (overVoid) {
            // Over tiles with bit 0x08 the arrow is not stopped and dives on below height zero.
            EXPECT_LT(o->Position[2], 0.0f);
        } else {
            // On plain ground it is held at height 10 with its forward speed cleared, yet it stays
            // live until its life runs out on the 40th tick.
            EXPECT_FLOAT_EQ(o->Position[2], 10.0f);
            EXPECT_FLOAT_EQ(EffectVelocity(o)[1], 0.0f);
        }
        Tick(o);
        EXPECT_FALSE(o->Live);
    }
}

using ArrowHitTest = HeroAttackTest;

TEST_F(ArrowHitTest, HerosArrowEndsOnItsHitWithExactlyOneAreaRequest) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(96));
    // The slot number 6 is also passed to SpawnEffect below, so the shot refers to the skill
    // entered here.
    attributes.skills[6] = 24;
    g_pHero->Object.Live = 1;
    SpawnEffect(267, origin, zero, white, 0, &g_pHero->Object, -1, 6, 1, 0, 0.0f, -1);
    OBJECT* o = First(267);
    ASSERT_NE(o, nullptr);
    // Two ticks ahead of the bow.
    const float ahead[3] = {origin[0] - 10.0f, origin[1] - 200.0f, 0.0f};
    // The arrow starts at y - 60 and flies 70 a tick: - 130 after the first, - 200 after the
    // second, which is where the monster stands.
    PlaceMonster(g_Characters[40], 0x0140, ahead);
    int ticks = 0;
    while (o->Live && ticks < 30) {
        // Set anew for each tick, so both draws are 0 every time and the hit does not depend on
        // chance or on how many draws earlier ticks used.
        SetRandomScript({0, 0});  // the tick's flicker, then the hit's half-of-the-ticks draw
        Tick(o);
        ++ticks;
    }
    SetRandomScript({});
    EXPECT_FALSE(o->Live);
    // An arrow that missed would fly for its whole life of 30, so ending within three ticks shows
    // that the hit ended it.
    EXPECT_LT(ticks, 4);
    const size_t plain = 12;  // C1 size DB skill(2) tiles(2) serial count key(2) final
    EXPECT_FALSE(wire.Next(WireSize(plain)).empty());
    // Next has taken the one expected request, so anything still waiting would be a second one for
    // the same hit.
    EXPECT_TRUE(wire.Quiet());
}

// The explosion shows in all three cases, but the request goes out only for sub-type 0 owned by
// the hero. The case that asks comes last, so the two silent ones are checked on a wire that has
// carried nothing.
TEST_F(ArrowHitTest, BombBoltAsksOnceForItsBlastOnlyForTheHerosOwnShot) {
    nettest::RequestWire wire;
    ASSERT_TRUE(wire.Open(97));
    attributes.skills[6] = 24;
    struct Case {
        int subType;
        bool heroOwned;
        bool asks;
    } cases[] = {{99, true, false}, {0, false, false}, {0, true, true}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* owner = c.heroOwned ? &g_pHero->Object : other;
        SpawnEffect(273, origin, zero, white, c.subType, owner, -1, 6, 0, 0, 0.0f, -1);
        OBJECT* o = First(273);
        ASSERT_NE(o, nullptr);
        // Cuts the flight short, so the next tick is the bolt's last and sets off the blast.
        EffectLifeTime(o) = 1;
        PlaceMonster(g_Characters[41], 0x0141, o->Position);
        // Empties the pools after the spawn, so particles counted below come from the final tick.
        ClearPools();
        Tick(o);
        EXPECT_GT(CountParticles(32048), 0) << c.subType;  // the explosion
        if (c.asks) { EXPECT_FALSE(wire.Next(WireSize(12)).empty()); }
        EXPECT_TRUE(wire.Quiet()) << c.subType << " " << c.heroOwned;
    }
}

TEST_F(ArrowTest, FireDartsShrinkHugTheGroundAndEndAfterNineteenTicks) {
    OBJECT* dart = Make(416, 0);
    ASSERT_NE(dart, nullptr);
    Tick(dart, 5);
    EXPECT_NEAR(dart->Scale, 2.3f - 5 * 0.14f, 1e-4f);
    EXPECT_FLOAT_EQ(dart->Position[2], 3.0f);
    // 5 + 13 makes 18 ticks, one short of the dart's life of 19; the single tick after it must end
    // the dart.
    Tick(dart, 13);
    EXPECT_TRUE(dart->Live);
    Tick(dart);
    EXPECT_FALSE(dart->Live);
}

}  // namespace
}  // namespace fx
