// Tests of the effect types outside the type tables: the owner the butterflies and snowman pieces need,
// the ornament's single splash, the dragon that never ends, the buff sparks, the staff's last light and
// the small growth and fade rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "effect_family_fixture.h"
#include "effects/sprite_pool.h"
#include "fakes/fake_calls.h"
#include "world/terrain_grids.h"

namespace fx {
namespace {

// Each test spawns an effect with Make, drives it with Tick and reads its slot and the global
// pools. Tick updates that one slot, so whatever the effect spawns stays as it was created. A loop
// over cases calls ClearEffectState and then RegisterEffectFamilies, in that order, because
// clearing also drops the type bodies. The owner handed to effects is a global character record,
// so it is copied in SetUp and put back in TearDown.
class DecorationTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // The base set-up has to run first, since it is what points other at its record.
        savedOther = *other;
        other->Live = 1;
        other->Scale = 1.0f;
        other->Buffs.ClearBuffs();
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    // Counts sprites by their Type. ClearEffectState does not touch the sprite pool, so a caller
    // that needs an exact count empties it first.
    static int LiveSprites(int texture) {
        int n = 0;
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
        // The slot must be given back as well. A type without any set-up would stay live for a
        // tick, so this also shows that the type's body ran and refused.
        EXPECT_EQ(LiveEffects(), 0) << type;
        ASSERT_NE(Make(type, 0, other), nullptr) << type;
    }
}

TEST_F(DecorationTest, ButterflyInTheCharacterSceneFliesAndGlowsButIsNotDrawn) {
    struct Case {
        int scene, hiddenMesh, subType;
        float scale;
    };
    for (const Case& c : {Case{4, -2, 0, 0.25f}, Case{5, -1, 3, 0.9f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        for (OBJECT& s : g_SpritePool) s.Live = 0;
        // The scene is set around the creation alone, so the hidden mesh is settled at set-up and
        // the tick below runs in scene 0.
        g_iSceneState = c.scene;
        OBJECT* butterfly = Make(176, c.subType, other);
        g_iSceneState = 0;
        ASSERT_NE(butterfly, nullptr);
        EXPECT_EQ(butterfly->HiddenMesh, c.hiddenMesh);
        EXPECT_EQ(EffectLifeTime(butterfly), 250);
        // Make passes scale 0, which leaves the default of 0.9. Sub-type 3 keeps that and sub-type
        // 0 replaces it with 0.25.
        EXPECT_FLOAT_EQ(butterfly->Scale, c.scale);
        EXPECT_FLOAT_EQ(EffectVelocity(butterfly)[1], -5.0f);
        const float x = butterfly->Position[0], y = butterfly->Position[1];
        Tick(butterfly);
        EXPECT_EQ(LiveSprites(32002), 1);
        // The heading is not pinned, only that the tick moved the butterfly in the ground plane.
        EXPECT_NE(std::hypot(butterfly->Position[0] - x, butterfly->Position[1] - y), 0.0f);
    }
}

TEST_F(DecorationTest, OrnamentSplashesOnceWhenItFallsBelowTheSurface) {
    const float high[3] = {origin[0], origin[1], 420.0f};
    OBJECT* ornament = Make(9, 0, nullptr, 0.0f, -1, high);
    ASSERT_NE(ornament, nullptr);
    // Make passed a target key of -1, so the 0 comes from the set-up. The ornament uses the field
    // as its splash mark, which reads 1 at the end.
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
    // Starts above any value of interest. The life is sampled after each tick and must stay at 10
    // or more, so the countdown never gets to end the dragon.
    int lowest = 1000;
    for (int i = 0; i < 2500; ++i) {
        Tick(dragon);
        ASSERT_TRUE(dragon->Live) << i;
        lowest = std::min(lowest, EffectLifeTime(dragon));
        ASSERT_LE(std::abs(dragon->Angle[1]), 30.0f);
    }
    EXPECT_GE(lowest, 10);
}

TEST_F(DecorationTest, SnowmanHeadWaitsUntilItsLifeFallsBelow45) {
    other->Angle[2] = 90.0f;
    OBJECT* head = Make(1108, 0, other);
    ASSERT_NE(head, nullptr);
    // Make passes a zero angle, so the 90 degrees are taken from the owner.
    EXPECT_FLOAT_EQ(head->Angle[2], 90.0f);
    EXPECT_FLOAT_EQ(EffectGravity(head), 5.0f);
    EffectVelocity(head)[0] = 0.0f, EffectVelocity(head)[1] = 0.0f;  // only the hop shows
    // Six ticks leave the height alone and the seventh raises it by 7.5, which pins the tick on
    // which the wait ends.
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
            // Particles are not part of ClearEffectState, and the exact count below needs an empty
            // pool.
            ClearParticles();
            RegisterEffectFamilies();
            other->Buffs.ClearBuffs();
            if (buffed) other->Buffs.RegisterBuff(c.buff);
            OBJECT* sparks = Make(32002, c.subType, other);
            ASSERT_NE(sparks, nullptr);
            // The life is 1000 with or without the buff: the set-up does not look at it, the first
            // tick does.
            EXPECT_EQ(EffectLifeTime(sparks), 1000);
            Tick(sparks);
            EXPECT_EQ(sparks->Live != 0, buffed) << c.subType;
            // The same count is expected in both runs, so sub-type 1 sheds its two sparks even in
            // the tick that ends it.
            EXPECT_EQ(CountParticles(32002, 4), c.particles) << c.subType << " " << buffed;
        }
    }
}

TEST_F(DecorationTest, FallingStaffThatLandsAtOnceStillLightsItsTick) {
    std::vector<float> saved(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS);
    // Ground at 1000 puts the staff below the surface on its first tick. Scene 5 is needed too,
    // because in scene 0 every height reads as 0.
    std::fill(g_TerrainHeight, g_TerrainHeight + TERRAIN_CELLS, 1000.0f);
    g_iSceneState = 5;
    std::vector<float> light(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3);
    // With the light grid zeroed, any blue found afterwards was added by this one tick.
    std::fill(&g_TerrainFrameLight[0][0], &g_TerrainFrameLight[0][0] + TERRAIN_CELLS * 3, 0.0f);
    OBJECT* staff = Make(3705, 0);
    ASSERT_NE(staff, nullptr);
    EXPECT_FLOAT_EQ(staff->Position[2], origin[2] + 280.0f);
    Tick(staff);
    EXPECT_FALSE(staff->Live);
    // The six pieces are split between two types, and only their sum is fixed.
    EXPECT_EQ(Count(235) + Count(236), 6);
    EXPECT_EQ(CountParticles(32095), 1);
    float blue = 0.0f;
    // Summed over the whole grid so that the check does not depend on which cells the light
    // reaches.
    for (int k = 0; k < TERRAIN_CELLS; ++k) blue += g_TerrainFrameLight[k][2];
    EXPECT_GT(blue, 0.0f);
    std::copy(light.begin(), light.end(), &g_TerrainFrameLight[0][0]);
    std::copy(saved.begin(), saved.end(), g_TerrainHeight);
}

TEST_F(DecorationTest, GrowingTypesKeepTheirOwnRates) {
    struct Case {
        int type, subType;
        // The scale is the spawn argument. The last value is read for type 31764 alone, so the
        // arrows leave it at 0.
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
        // From 0.8 one tick adds 0.2, 0.3 and 0.25 to the three arrows, while the cloud goes from
        // 2.0 to 2.16.
        EXPECT_NEAR(o->Scale, c.afterOne, 1e-4f) << c.type;
        if (c.type == 31764) {
            // Makes 26 ticks in all, enough to reach either limit and still inside the life of 30.
            Tick(o, 25);
            EXPECT_FLOAT_EQ(o->Scale, c.afterMany) << c.subType;
        } else {
            // About 1.67, so the alpha is not held to 1.
            EXPECT_NEAR(o->Alpha, 30.0f / 18.0f, 1e-5f);
        }
    }
}

TEST_F(DecorationTest, StoneDropperDropsAFragmentEveryFifthTick) {
    OBJECT* dropper = Make(687, 0);
    ASSERT_NE(dropper, nullptr);
    EXPECT_EQ(dropper->HiddenMesh, 3);
    while (dropper->Live) Tick(dropper);
    // The fragments are not ticked here, so all that were dropped are still live to be counted.
    EXPECT_EQ(Count(350, 2), 4);
}

TEST_F(DecorationTest, FestiveFigureEndsWhenItsOwnerLeavesTheFestiveAction) {
    other->CurrentAction = 244;
    OBJECT* figure = Make(200, 0, other);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(EffectLifeTime(figure), 100);
    Tick(figure, 3);
    EXPECT_TRUE(figure->Live);
    // Three ticks from a zero angle, 10 degrees each.
    EXPECT_FLOAT_EQ(figure->Angle[2], 30.0f);
    other->CurrentAction = 1;
    // One tick is enough to end it, although most of its life of 100 is left.
    Tick(figure);
    EXPECT_FALSE(figure->Live);
}

}  // namespace
}  // namespace fx
