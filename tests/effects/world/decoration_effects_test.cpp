// Tests of the effect types outside the type tables: the owner the butterflies and snowman pieces need,
// the ornament's single splash, the dragon that never ends, the buff sparks, the staff's last light and
// the small growth and fade rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "characters/rigged_model.h"
#include "effects/effect_family_fixture.h"
#include "effects/ribbons/ribbon_pool.h"
#include "effects/sprite_pool.h"
#include "fakes/fake_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Makes effects one at a time, steps them with Tick and reads the results back from the global
// effect, ribbon, particle and sprite pools. The object other stands in as owner: SetUp copies it
// whole and then gives it a known scale, place and empty buff list, and TearDown puts the copy
// back. Tests that run several cases call ClearEffectState and then RegisterEffectFamilies before
// the next Make, so that one case's effects are not counted in the next. The pool readers return
// pointers into the live pools, so a result has to be used before that pool is cleared.
class DecorationTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // The copy must come before the assignments below, or TearDown would put the changed owner
        // back.
        savedOther = *other;
        other->Live = 1;
        other->Scale = 1.0f;
        other->Buffs.ClearBuffs();
        // With the owner standing at origin, tests can measure offsets from origin whether an
        // effect is placed by its owner or by the position given to Make.
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        *other = savedOther;
        // The base teardown runs last, after the owner has been restored, in reverse order of
        // SetUp.
        EffectFamilyTest::TearDown();
    }
    // The live ribbons of the type in pool order, which is the order they were made in.
    static std::vector<const RibbonTrail*> Ribbons(int type) {
        std::vector<const RibbonTrail*> out;
        for (const RibbonTrail& r : g_RibbonPool)
            if (r.Live && r.Type == type) out.push_back(&r);
        return out;
    }
    static std::vector<const Particle*> Particles(int type) {
        std::vector<const Particle*> out;
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == type) out.push_back(&p);
        return out;
    }
    static int LiveSprites(int texture) {
        int n = 0;
        // The comparison yields 0 or 1, so adding it counts the live sprites that carry this
        // texture as their type.
        for (const OBJECT& s : g_SpritePool) n += s.Live && s.Type == texture;
        return n;
    }
    OBJECT savedOther;
};

TEST_F(DecorationTest, ButterflyAndSnowmanPiecesAreNotMadeWithoutAnOwner) {
    for (int type : {176, 1108, 1109}) {
        ClearEffectState();
        RegisterEffectFamilies();
        EXPECT_EQ(Make(type, 0, nullptr), nullptr) << type;
        // A refused creation must also give its slot back; a null result alone would not show
        // that.
        EXPECT_EQ(LiveEffects(), 0) << type;
        // The same type is made again with an owner, which proves that the missing owner was the
        // reason for the refusal and not an unregistered type.
        ASSERT_NE(Make(type, 0, other), nullptr) << type;
    }
}

TEST_F(DecorationTest, ButterflyInTheCharacterSceneFliesAndGlowsButIsNotDrawn) {
    struct Case {
        int scene, hiddenMesh, subType;
        float scale;
    };
    // Scene and sub-type change together here, so the two rows pin pairs of settings and do not
    // tell which of the two decides the scale or the hidden mesh.
    for (const Case& c : {Case{4, -2, 0, 0.25f}, Case{5, -1, 3, 0.9f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The sprite pool is emptied by hand because the check after the tick expects exactly one
        // glow in the whole pool.
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        g_iSceneState = c.scene;
        OBJECT* butterfly = Make(176, c.subType, other);
        // The scene is needed only while the butterfly is made. It is set back before the first
        // ASSERT, so a failed creation cannot leave it changed, and the tick below runs in scene
        // 0.
        g_iSceneState = 0;
        ASSERT_NE(butterfly, nullptr);
        EXPECT_EQ(butterfly->HiddenMesh, c.hiddenMesh);
        EXPECT_EQ(EffectLifeTime(butterfly), 250);
        EXPECT_FLOAT_EQ(butterfly->Scale, c.scale);
        EXPECT_FLOAT_EQ(EffectVelocity(butterfly)[1], -5.0f);
        const float x = butterfly->Position[0], y = butterfly->Position[1];
        Tick(butterfly);
        EXPECT_EQ(LiveSprites(32002), 1);
        // Only the fact of a horizontal move is checked, not its direction or length.
        EXPECT_NE(std::hypot(butterfly->Position[0] - x, butterfly->Position[1] - y), 0.0f);
    }
}

TEST_F(DecorationTest, OrnamentSplashesOnceWhenItFallsBelowTheSurface) {
    const float high[3] = {origin[0], origin[1], 420.0f};
    OBJECT* ornament = Make(9, 0, nullptr, 0.0f, -1, high);
    ASSERT_NE(ornament, nullptr);
    // The target key serves as the ornament's splash mark: 0 before the fall and 1 afterwards.
    // Together with the single ripple counted over all 30 ticks, it shows that staying below the
    // surface does not splash again.
    EXPECT_EQ(EffectTargetKey(ornament), 0);
    int ticks = 0;
    while (ornament->Live) Tick(ornament), ++ticks;
    EXPECT_EQ(ticks, 30);
    EXPECT_EQ(fakes::Count("AddWaterRipple"), 1);
    EXPECT_EQ(EffectTargetKey(ornament), 1);
}

TEST_F(DecorationTest, CirclingDragonNeverEnds) {
    OBJECT* dragon = Make(182, 0);
    ASSERT_NE(dragon, nullptr);
    EXPECT_FLOAT_EQ(dragon->Position[2], origin[2] + 3400.0f);
    // Start value for the running minimum; a life that stayed above 1000 would leave it as it is
    // and still pass.
    int lowest = 1000;
    for (int i = 0; i < 2500; ++i) {
        Tick(dragon);
        ASSERT_TRUE(dragon->Live) << i;
        lowest = std::min(lowest, EffectLifeTime(dragon));
        // The tilt is tested after each tick and not just at the end, because a swing past 30
        // degrees could have come back by then.
        ASSERT_LE(std::abs(dragon->Angle[1]), 30.0f);
    }
    // The dragon stays alive because its life is not allowed to run down: the lowest value seen
    // after any of the 2500 ticks is still at least 10.
    EXPECT_GE(lowest, 10);
}

TEST_F(DecorationTest, SnowmanHeadWaitsUntilItsLifeFallsBelow45) {
    // Turned before the head is made, since the head takes its owner's heading at creation.
    other->Angle[2] = 90.0f;
    OBJECT* head = Make(1108, 0, other);
    ASSERT_NE(head, nullptr);
    EXPECT_FLOAT_EQ(head->Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(EffectGravity(head), 5.0f);
    EffectVelocity(head)[0] = 0.0f, EffectVelocity(head)[1] = 0.0f;  // only the hop shows
    // Six ticks must leave the height untouched; the seventh is the first to see a life below 45
    // and lifts the head by 7.5 in one step.
    Tick(head, 6);
    EXPECT_FLOAT_EQ(head->Position[2], origin[2]);
    Tick(head);
    EXPECT_FLOAT_EQ(head->Position[2], origin[2] + 7.5f);
}

TEST_F(DecorationTest, BuffSparksLiveWhileTheOwnerKeepsTheirBuff) {
    struct Case {
        int subType, buff, particles;
    };
    // Sub-type 1 sheds two bone sparks a tick; sub-type 2 only circles its ribbon every 50 ticks.
    for (const Case& c : {Case{1, 8, 2}, Case{2, 7, 0}}) {
        for (bool buffed : {true, false}) {
            ClearEffectState();
            ClearParticles();
            RegisterEffectFamilies();
            // Needed on each pass, because the buff registered for the buffed pass would otherwise
            // still be there for the unbuffed one.
            other->Buffs.ClearBuffs();
            if (buffed) other->Buffs.RegisterBuff(c.buff);
            OBJECT* sparks = Make(32002, c.subType, other);
            ASSERT_NE(sparks, nullptr);
            EXPECT_EQ(EffectLifeTime(sparks), 1000);
            Tick(sparks);
            // Without the buff the very first tick ends the effect, although its life was set to
            // 1000.
            EXPECT_EQ(sparks->Live != 0, buffed) << c.subType;
            // The expected count does not depend on the buff: sub-type 1 still sheds its two
            // sparks on the tick that ends it.
            EXPECT_EQ(CountParticles(32002, 4), c.particles) << c.subType << " " << buffed;
        }
    }
}

TEST_F(DecorationTest, FallingStaffThatLandsAtOnceStillLightsItsTick) {
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    // Raises the whole ground to 1000 so that the staff, made 280 above origin, lands on its first
    // tick.
    std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 1000.0f);
    g_iSceneState = 5;
    // The light grid is saved as one flat run of three floats a cell, then zeroed, so that light
    // found after the tick must come from the staff.
    std::vector<float> light(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 0.0f);
    OBJECT* staff = Make(3705, 0);
    ASSERT_NE(staff, nullptr);
    EXPECT_FLOAT_EQ(staff->Position[2], origin[2] + 280.0f);
    Tick(staff);
    EXPECT_FALSE(staff->Live);
    // The six pieces may be split in any way between the two types, so only their sum is fixed.
    EXPECT_EQ(Count(235) + Count(236), 6);
    EXPECT_EQ(CountParticles(32095), 1);
    float blue = 0.0f;
    // Summing the third channel over the whole grid avoids depending on which cells the light
    // reached.
    for (int k = 0; k < TERRAIN_CELLS; ++k) blue += g_TerrainFrameLight[k][2];
    EXPECT_GT(blue, 0.0f);
    // Both grids are global, so the saved light and heights go back for the tests that follow.
    std::copy(light.begin(), light.end(), &g_TerrainFrameLight[0][0]);
    std::copy(saved.begin(), saved.end(), g_TerrainHeight);
}

TEST_F(DecorationTest, GrowingTypesKeepTheirOwnRates) {
    struct Case {
        int type, subType;
        // afterMany is read only for type 31764; the zeros in the other rows are fillers.
        float scale, afterOne, afterMany;
    };
    // Multishot arrows start at 0.8; the monk cloud starts at its argument and stops at 5 or 3.
    for (const Case& c : {Case{9511, 0, 1.0f, 1.0f, 0.0f}, Case{9512, 0, 1.0f, 1.1f, 0.0f},
                          Case{9513, 0, 1.0f, 1.05f, 0.0f}, Case{31764, 1, 2.0f, 2.16f, 5.0f},
                          Case{31764, 0, 2.0f, 2.16f, 3.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, c.subType, nullptr, c.scale);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(EffectLifeTime(o), 30);
        Tick(o);
        // From their start of 0.8 the three arrow types gain 0.2, 0.3 and 0.25 in a tick, giving
        // 1.0, 1.1 and 1.05 whatever scale was passed. The cloud goes from the passed 2.0 to 2.16.
        EXPECT_NEAR(o->Scale, c.afterOne, 1e-4f) << c.type;
        if (c.type == 31764) {
            // Makes 26 ticks in all, which is inside the life of 30. Even at a steady 0.16 a tick,
            // going from 2 to 5 takes 19 ticks, so both sub-types have time to reach their limit
            // and must then hold it exactly.
            Tick(o, 25);
            EXPECT_FLOAT_EQ(o->Scale, c.afterMany) << c.subType;
        } else {
            // The alpha is the life over 18, using the 30 from before the tick's countdown and not
            // 29. It comes to about 1.67, so it is not capped at 1 here.
            EXPECT_NEAR(o->Alpha, 30.0f / 18.0f, 1e-5f);
        }
    }
}

TEST_F(DecorationTest, StoneDropperDropsAFragmentEveryFifthTick) {
    OBJECT* dropper = Make(687, 0);
    ASSERT_NE(dropper, nullptr);
    EXPECT_EQ(dropper->HiddenMesh, 3);
    while (dropper->Live) Tick(dropper);
    // Counted after the dropper has ended, so the fragments must outlive it for the total of four
    // to be seen.
    EXPECT_EQ(Count(350, 2), 4);
}

TEST_F(DecorationTest, FestiveFigureEndsWhenItsOwnerLeavesTheFestiveAction) {
    // Set before the figure is made, and kept for three ticks, so that the later change of action
    // is the sole cause of its end.
    other->CurrentAction = 244;
    OBJECT* figure = Make(200, 0, other);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(EffectLifeTime(figure), 100);
    Tick(figure, 3);
    EXPECT_TRUE(figure->Live);
    EXPECT_FLOAT_EQ(figure->Angle[2], 30.0f);
    other->CurrentAction = 1;
    Tick(figure);
    // Only four of the figure's 100 ticks have run, so this end comes from the owner's action and
    // not from age.
    EXPECT_FALSE(figure->Live);
}

TEST_F(DecorationTest, FlareRainRisesFromItsSlantedLineToThePointAndSparklesAboveItsOwner) {
    OBJECT* rain = Make(191, 0, other);
    ASSERT_NE(rain, nullptr);
    EXPECT_EQ(EffectLifeTime(rain), 50);
    // The ribbons exist as soon as Make returns, before a tick. Pool order matches creation order,
    // so index k below is the k-th ribbon made.
    const std::vector<const RibbonTrail*> ribbons = Ribbons(32131);
    ASSERT_EQ(ribbons.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        const RibbonTrail& r = *ribbons[static_cast<size_t>(k)];
        // For k = 0 the offsets are -90 in x and -30 in y, for k = 9 they are 18 and 78. The y
        // offset is 60 more than the x offset throughout, which gives the slant.
        EXPECT_FLOAT_EQ(r.Position[0], origin[0] + static_cast<float>((k - 5) * 12 - 30));
        EXPECT_FLOAT_EQ(r.Position[1], origin[1] + static_cast<float>((k - 5) * 12 + 30));
        EXPECT_FLOAT_EQ(r.Position[2], origin[2] - 300.0f);
        EXPECT_EQ(r.SubType, 16);
        EXPECT_EQ(r.Target, other);
        EXPECT_FLOAT_EQ(r.Width, 120.0f);
    }
    other->Position[0] += 500.0f;  // the sparkles follow the owner, not the rain
    for (int tick = 0; tick < 5; ++tick) {
        // Cleared before each tick so that the single sparkle found belongs to that tick.
        ClearParticles();
        Tick(rain);
        const std::vector<const Particle*> sparks = Particles(32113);
        ASSERT_EQ(sparks.size(), 1u) << tick;
        const Particle& p = *sparks[0];
        const float dx = p.Position[0] - other->Position[0], dy = p.Position[1] - other->Position[1];
        EXPECT_GE(dx, -114.0f);
        EXPECT_LE(dx, 13.0f);
        // Both offsets come from the same draw: dx may lie anywhere from -114 to 13, but dy must
        // be exactly 100 more.
        EXPECT_FLOAT_EQ(dy, dx + 100.0f);
        EXPECT_FLOAT_EQ(p.Position[2], other->Position[2] + 360.0f);
        EXPECT_EQ(p.SubType, 2);
    }
    // The last ten ticks make nothing; another sub-type makes no ribbons at all.
    Tick(rain, 35);
    // 5 + 35 = 40 of the 50 ticks have run here. Clearing now leaves only what the 41st makes,
    // which must be nothing.
    ClearParticles();
    Tick(rain);
    EXPECT_EQ(Particles(32113).size(), 0u);
    ClearEffectState();
    RegisterEffectFamilies();
    Make(191, 1, other);
    EXPECT_EQ(Ribbons(32131).size(), 0u);
}

TEST_F(DecorationTest, SpearsRideTheirOwnRibbonAndTheirSparksFlyInFromAHundredAway) {
    struct Case {
        int subType, ribbonSubType;
        float width;
    };
    for (const Case& c : {Case{1, 12, 100.0f}, Case{0, 4, 50.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* spear = Make(2673, c.subType);
        ASSERT_NE(spear, nullptr);
        EXPECT_EQ(EffectLifeTime(spear), 10);
        // The ribbon is looked for after the first tick, and its position is compared with where
        // the spear stands after that same tick.
        Tick(spear);
        const std::vector<const RibbonTrail*> ribbons = Ribbons(32131);
        ASSERT_EQ(ribbons.size(), 1u) << c.subType;
        EXPECT_EQ(ribbons[0]->SubType, c.ribbonSubType);
        EXPECT_EQ(ribbons[0]->Target, spear);
        EXPECT_FLOAT_EQ(ribbons[0]->Width, c.width);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(ribbons[0]->Position[k], spear->Position[k]) << k;
    }
    ClearEffectState();
    RegisterEffectFamilies();
    OBJECT* sparks = Make(2674, 0);
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(EffectLifeTime(sparks), 5);
    // Copied before the tick, because the ribbons must aim at the point where the sparks effect
    // stood when the tick began.
    const float at[3] = {sparks->Position[0], sparks->Position[1], sparks->Position[2]};
    Tick(sparks);
    const std::vector<const RibbonTrail*> ribbons = Ribbons(32224);
    ASSERT_EQ(ribbons.size(), 3u);
    for (const RibbonTrail* r : ribbons) {
        const float d = std::sqrt((r->Position[0] - at[0]) * (r->Position[0] - at[0]) +
                                  (r->Position[1] - at[1]) * (r->Position[1] - at[1]) +
                                  (r->Position[2] - at[2]) * (r->Position[2] - at[2]));
        // The directions are random, so only the distance from the centre is fixed. The tolerance
        // covers the rounding of the squares and the root.
        EXPECT_NEAR(d, 100.0f, 1e-3f);
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(r->TargetPosition[k], at[k]) << k;
        // These ribbons fly to a fixed point stored in TargetPosition and follow no object, unlike
        // the spear's ribbon, whose Target is the spear.
        EXPECT_EQ(r->Target, nullptr);
        EXPECT_EQ(r->SubType, 6);
        EXPECT_FLOAT_EQ(r->Width, 5.0f);
        EXPECT_GE(r->Angle[0], 0.0f);
        EXPECT_LT(r->Angle[0], 90.0f);
        EXPECT_FLOAT_EQ(r->Angle[1], 0.0f);
    }
}

TEST_F(DecorationTest, EmberRisesSteeplyAndShedsItsFlareWhereItIs) {
    OBJECT* ember = Make(32002, 0);
    ASSERT_NE(ember, nullptr);
    EXPECT_EQ(EffectLifeTime(ember), 400);
    EXPECT_FLOAT_EQ(ember->Scale, 3.0f);
    // This points at the ember's live velocity and is not a copy, so its values change with the
    // tick.
    const float* v = EffectVelocity(ember);
    const float speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // 4.5 to 6.5 in halves, at 70 degrees up and 30 degrees off the y axis.
    EXPECT_GE(speed, 4.5f - 1e-4f);
    EXPECT_LE(speed, 6.5f + 1e-4f);
    // Twice a speed in halves is a whole number. Adding 0.5 puts the expected remainder in the
    // middle of the range; without it a speed of 5.4999 would give 0.9998 and one of 5.5001 would
    // give 0.0002.
    EXPECT_NEAR(std::fmod(speed * 2.0f + 0.5f, 1.0f), 0.5f, 1e-3f);
    EXPECT_NEAR(v[2] / speed, std::sin(70.0 * M_PI / 180.0), 1e-4);
    EXPECT_NEAR(v[0] / v[1], std::tan(30.0 * M_PI / 180.0), 1e-4);
    for (float ch : ember->Light) EXPECT_FLOAT_EQ(ch, 0.3f);
    // Copied now, since v[2] will already hold the slowed speed after the tick.
    const float rise = v[2];
    const float z = ember->Position[2];
    ClearParticles();
    Tick(ember);
    const std::vector<const Particle*> flares = Particles(32002);
    ASSERT_GE(flares.size(), 1u);
    EXPECT_EQ(flares[0]->SubType, 1);
    // The first step uses the full starting speed and comes before the flare, so the flare is one
    // whole rise above the start. A flare made before the move would be at z.
    EXPECT_FLOAT_EQ(flares[0]->Position[2], z + rise) << "made where the first step took it";
    // The loss of 0.02 is two runs of 0.01 each.
    EXPECT_NEAR(EffectVelocity(ember)[2], rise - 0.02f, 1e-5f) << "its body runs twice a tick";
}

TEST_F(DecorationTest, SparkRibbonsCircleTheirOwnerAtTheirRadiusAndHeight) {
    struct Case {
        int subType, buff, ticks;
        float radius, height, width;
    };
    // Sub-type 3 circles at the lives 30 and 15, so on its first tick; sub-type 2 on its 50th.
    for (const Case& c : {Case{3, 0, 1, 50.0f, 20.0f, 10.0f}, Case{2, 7, 50, 80.0f, 50.0f, 15.0f}}) {
        SCOPED_TRACE(c.subType);
        ClearEffectState();
        RegisterEffectFamilies();
        other->Buffs.ClearBuffs();
        // Sub-type 2 would end on its first tick without its buff, long before the 50th. Sub-type
        // 3 has 0 here and must do its work with no buff at all.
        if (c.buff) other->Buffs.RegisterBuff(c.buff);
        OBJECT* sparks = Make(32002, c.subType, other);
        ASSERT_NE(sparks, nullptr);
        // Runs up to the tick before the ribbon is due: none for sub-type 3 and 49 for sub-type 2.
        // The empty pool checked next shows that the ribbon does not come early.
        Tick(sparks, c.ticks - 1);
        EXPECT_EQ(Ribbons(32224).size(), 0u);
        Tick(sparks);
        const std::vector<const RibbonTrail*> ribbons = Ribbons(32224);
        ASSERT_EQ(ribbons.size(), 1u);
        const RibbonTrail& r = *ribbons[0];
        // The point on the circle is free, so the test checks the radius through the horizontal
        // distance and the height on its own.
        EXPECT_NEAR(std::hypot(r.Position[0] - origin[0], r.Position[1] - origin[1]), c.radius, 1e-3f);
        EXPECT_FLOAT_EQ(r.Position[2], origin[2] + c.height);
        EXPECT_EQ(r.Target, other);
        EXPECT_EQ(r.SubType, 9);
        EXPECT_FLOAT_EQ(r.Width, c.width);
    }
}

TEST_F(DecorationTest, RedFireAndTheFlyerShedTheirParticlesAroundThemselves) {
    OBJECT* fire = Make(32368, 0, nullptr, 1.7f);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(EffectLifeTime(fire), 40);
    const float fx = fire->Position[0], fy = fire->Position[1], fz = fire->Position[2];
    Tick(fire);
    std::vector<const Particle*> flames = Particles(32368);
    ASSERT_EQ(flames.size(), 1u);
    // Each horizontal offset lies between -16 and 15, while the height below must match the fire's
    // exactly.
    EXPECT_GE(flames[0]->Position[0], fx - 16.0f);
    EXPECT_LE(flames[0]->Position[0], fx + 15.0f);
    EXPECT_GE(flames[0]->Position[1], fy - 16.0f);
    EXPECT_LE(flames[0]->Position[1], fy + 15.0f);
    EXPECT_FLOAT_EQ(flames[0]->Position[2], fz);
    EXPECT_EQ(flames[0]->SubType, 0);

    OBJECT* flyer = Make(181, 0, nullptr, 1.0f);
    ASSERT_NE(flyer, nullptr);
    EXPECT_EQ(EffectLifeTime(flyer), 1000);
    for (int k = 0; k < 3; ++k) {
        EXPECT_GE(flyer->Position[k], origin[k] - 100.0f) << k;
        EXPECT_LE(flyer->Position[k], origin[k] + 99.0f) << k;
        // The stored start is the scattered position and not origin; the flyer's distance is later
        // measured from it.
        EXPECT_FLOAT_EQ(EffectStartPosition(flyer)[k], flyer->Position[k]) << k;
    }
    // Kept because the glow is expected where the flyer was before this tick moved it.
    const float at[3] = {flyer->Position[0], flyer->Position[1], flyer->Position[2]};
    ClearParticles();
    Tick(flyer);
    std::vector<const Particle*> glows = Particles(32002);
    ASSERT_EQ(glows.size(), 1u);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(glows[0]->Position[k], at[k]) << k;
    EXPECT_EQ(glows[0]->SubType, 9);
    // 500 away from where it started it leaves within 50 ticks.
    flyer->Position[0] = EffectStartPosition(flyer)[0] + 600.0f;
    Tick(flyer);
    // The move of 600 passes the limit of 500 and cuts a life of nearly 1000 to 50. Accepting 49
    // as well allows for the countdown of the same tick.
    EXPECT_GE(EffectLifeTime(flyer), 49);
    EXPECT_LE(EffectLifeTime(flyer), 50);
}

TEST_F(DecorationTest, ShortLivedObjectsAndTheCloudLastTwoTicksWhereTheyArePut) {
    for (int type : {61, 62, 63, 64, 189}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(type, 0);
        ASSERT_NE(o, nullptr) << type;
        EXPECT_EQ(EffectLifeTime(o), 2) << type;
        // The four other types are checked for their life alone; the placement below belongs to
        // type 189.
        if (type != 189) continue;
        EXPECT_FLOAT_EQ(o->Position[1], origin[1] + 200.0f);
        EXPECT_FLOAT_EQ(o->Position[2], origin[2] - 190.0f);
        EXPECT_FLOAT_EQ(o->Scale, 10.0f);
        EXPECT_EQ(o->BlendMesh, 0);
    }
}

// The snowman body's model record in its second action, two keys of it.
class SnowmanBodyTest : public DecorationTest {
protected:
    void SetUp() override {
        DecorationTest::SetUp();
        chartest::LoadRiggedModel(kBody, 2, 2);
        // Index 1 is the second action. It differs from the PriorAction of 0 that the test sets on
        // the body, so taking over the record's action becomes visible.
        g_ModelTable[kBody].CurrentAction = 1;
    }
    void TearDown() override {
        // The record is in a global table, so it is released here, before the base fixture is
        // taken down.
        g_ModelTable[kBody].Release();
        DecorationTest::TearDown();
    }
    // The effect type is also the index of its model in g_ModelTable.
    static constexpr int kBody = 1109;
};

TEST_F(SnowmanBodyTest, TheBodyTakesItsOwnersVelocityAndPlaysTheRecordsActionAtAFifthOfItsSpeed) {
    // Points into the owner's own velocity, so the writes below change the owner. They must come
    // before Make, when the body copies them.
    float* pushed = EffectVelocity(other);
    pushed[0] = 3.0f, pushed[1] = -4.0f, pushed[2] = 0.5f;
    OBJECT* body = Make(1109, 0, other);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(EffectLifeTime(body), 50);
    EXPECT_FLOAT_EQ(body->Scale, 1.3f);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(EffectVelocity(body)[k], pushed[k]) << k;
    body->AnimationFrame = 0.0f;
    body->PriorAction = 0;
    Tick(body, 4);
    // Four ticks give 0.96, still short of the first whole key, so the prior action stays 0.
    EXPECT_NEAR(body->AnimationFrame, 4 * 0.24f, 1e-4f) << "1.2 / 5 a tick";
    EXPECT_EQ(body->PriorAction, 0);
    Tick(body);
    // The fifth tick reaches 1.2 and passes key 1; that crossing is what brings the record's
    // action into PriorAction.
    EXPECT_NEAR(body->AnimationFrame, 5 * 0.24f, 1e-4f);
    EXPECT_EQ(body->PriorAction, 1) << "the record's action, which the effect never sets";
}

}  // namespace
}  // namespace fx
