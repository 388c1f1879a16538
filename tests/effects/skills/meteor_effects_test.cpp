// Tests of the meteors, fire balls and ice: where rocks strike, how the fire ball bounces, how ice fades.
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using MeteorTest = EffectFamilyTest;

TEST_F(MeteorTest, RockOverAVoidStrikesOnlyBelowMinusTwoHundredAndShakesNothing) {
    OBJECT* rock = Make(229, 4);
    ASSERT_NE(rock, nullptr);
    for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] |= 0x08;
    other->Live = other->Visible = 1;
    other->Type = 300;
    other->CurrentAction = 0;
    int ticks = 0;
    while (rock->Live && ticks < 40) {
        const float z = rock->Position[2];
        Tick(rock);
        ++ticks;
        if (rock->Live) EXPECT_GE(z, -200.0f) << ticks;
        else EXPECT_LT(z, -200.0f);
    }
    EXPECT_FALSE(rock->Live);
    EXPECT_LT(ticks, 40);  // struck before its life ran out
    EXPECT_EQ(Count(235) + Count(236), 6);
    EXPECT_EQ(fakes::Count("SetCameraShake"), 0);
    other->Live = other->Visible = 0;
}

TEST_F(MeteorTest, RockOnTheGroundShakesTheCameraAndKnocksDownTheMonsterUnderIt) {
    OBJECT* rock = Make(229, 4);
    ASSERT_NE(rock, nullptr);
    // The monsters' model has the action it falls with.
    BmdModel* model = GetModel(300);
    ASSERT_NE(model, nullptr);
    const int16_t actions = model->ActionCount;
    model->ActionCount = 6;
    CHARACTER& near = g_Characters[30];
    CHARACTER& far = g_Characters[31];
    int ticks = 0;
    while (rock->Live && ticks < 40) {
        // The monster stays under the falling rock; the other stands 201 off.
        for (CHARACTER* c : {&near, &far}) {
            c->Object.Live = c->Object.Visible = 1;
            c->Object.Type = 300;
            c->Dying = 0;
            for (int k = 0; k < 3; ++k) c->Object.Position[k] = rock->Position[k];
        }
        far.Object.Position[1] += 201.0f;
        near.Object.CurrentAction = far.Object.CurrentAction = 0;
        Tick(rock), ++ticks;
    }
    EXPECT_LT(ticks, 40);
    EXPECT_EQ(fakes::Count("SetCameraShake"), 1);
    EXPECT_EQ(Count(235) + Count(236), 6);
    model->ActionCount = actions;
    EXPECT_EQ(near.Object.CurrentAction, 5);
    EXPECT_EQ(far.Object.CurrentAction, 0);
    near.Object.Live = far.Object.Live = 0;
}

TEST_F(MeteorTest, RockStrikesFiftyAboveTheGroundInTheWaterWorlds) {
    const int saved = g_MapManager.WorldActive;
    struct Case {
        int world;
        float height;
    } cases[] = {{0, 0.0f}, {24, 50.0f}};
    for (const Case& c : cases) {
        g_MapManager.WorldActive = c.world;
        OBJECT* rock = Make(229, 2);
        ASSERT_NE(rock, nullptr);
        int ticks = 0;
        while (rock->Live && ticks < 40) Tick(rock), ++ticks;
        EXPECT_LT(ticks, 40);
        EXPECT_FLOAT_EQ(rock->Position[2], c.height) << c.world;  // where it was set when it struck
        ClearEffectState();
        RegisterEffectFamilies();
    }
    g_MapManager.WorldActive = saved;
}

TEST_F(MeteorTest, FireBallBouncesGrowingATenthAndBurstsOnItsLastTickInTheAir) {
    OBJECT* ball = Make(229, 5, nullptr, 1.0f);
    ASSERT_NE(ball, nullptr);
    ball->Position[2] = -10.0f;  // under the flat ground even after its first rise of 5
    const float scale = ball->Scale;
    Tick(ball);
    EXPECT_FLOAT_EQ(EffectGravity(ball), 10.0f);
    EXPECT_NEAR(ball->Scale, scale * 1.1f, 1e-5f);
    EXPECT_NEAR(ball->Position[2], -10.0f + 5.0f + 10.0f, 1e-4f);
    EXPECT_NEAR(EffectVelocity(ball)[1], -15.0f, 1e-4f);
    ball->Position[2] = 500.0f;
    EffectLifeTime(ball) = 1;
    Tick(ball);
    EXPECT_FALSE(ball->Live);
    EXPECT_EQ(CountParticles(32095, 0), 1);
    EXPECT_EQ(Count(235) + Count(236), 6);
}

TEST_F(MeteorTest, IceShellOfAnUnfrozenOwnerFadesAndEndsWithItsLife) {
    other->Live = 1;
    OBJECT* shell = Make(228, 2, other);
    ASSERT_NE(shell, nullptr);
    ASSERT_EQ(EffectLifeTime(shell), 20);
    Tick(shell, 3);
    EXPECT_NEAR(shell->Alpha, 1.0f - 3 * 0.05f, 1e-5f);
    Tick(shell, 16);
    EXPECT_TRUE(shell->Live);
    Tick(shell);
    EXPECT_FALSE(shell->Live);
    OBJECT* lone = Make(228, 1, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
    other->Live = 0;
}

TEST_F(MeteorTest, IceCrystalKeepsItsAlphaUntilFrameFive) {
    OBJECT* ice = Make(228, 0);
    ASSERT_NE(ice, nullptr);
    ice->AnimationFrame = 4.9f;
    Tick(ice);
    EXPECT_FLOAT_EQ(ice->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(EffectSpeed(ice), 1.0f);
    ice->AnimationFrame = 5.0f;
    Tick(ice);
    EXPECT_NEAR(ice->Alpha, 0.95f, 1e-5f);
    EXPECT_FLOAT_EQ(EffectSpeed(ice), 0.0f);
}

}  // namespace
}  // namespace fx
