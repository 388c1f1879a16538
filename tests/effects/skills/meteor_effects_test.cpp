// Tests of the meteors, fire balls and ice: where rocks strike, how the fire ball bounces, how ice fades.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "assets/bmd_model.h"
#include "data/world_number.h"
#include "fakes/fake_calls.h"
#include "effects/effect_family_fixture.h"
#include "support/test_wave.h"

namespace fx {
namespace {

using MeteorTest = EffectFamilyTest;

// Every sub-type of the burning rock from one script of draws: scale, place, velocity and the rest, in
// the order of its row.
TEST_F(MeteorTest, BurningRockSetUpOfEverySubType) {
    // One row per sub-type. The scale is the one expected after set-up, not the 1.5 passed to
    // Make, and moved is an offset from origin rather than a place in the world.
    struct Case {
        int subType, life;
        float scale;
        float moved[3], velocity[3], angle[3];
        int hiddenMesh;
        float ribbonWidth;  // 0: no smoke ribbon
    };
    const Case cases[] = {
        {0, 40, 1.3f, {137, 0, 400}, {0, 0, -50}, {0, 20, 0}, -1, 0.0f},
        {1, 60, 1.1f, {0, 0, 120}, {0, -50, 0}, {0, 0, 0}, -1, 0.0f},
        {2, 40, 1.3f, {0, 0, 0}, {0, 0, -50}, {0, 0, 0}, -1, 0.0f},
        {3, 80, 0.3f, {0, 0, 0}, {0, -12, 0}, {0, 0, 0}, -1, 0.0f},
        {4, 40, 1.8f, {137, 0, 400}, {0, -21, -23}, {0, 20, 0}, -1, 0.0f},
        {5, 40, 1.5f, {0, 0, 0}, {0, -30, 0}, {0, 0, 0}, -1, 0.0f},
        {6, 40, 1.8f, {207, -39, 513}, {0, 0, -67}, {0, 0, 0}, -2, 100.0f},
        {7, 40, 1.8f, {207, -39, 513}, {0, 0, -67}, {0, 0, 0}, -2, 0.0f},
        {8, 40, 1.8f, {0, 0, 507}, {0, 0, -61}, {0, 0, 0}, -2, 60.0f},
        {9, 600, 2.99f, {137, 0, 411}, {0, -11, -17}, {0, 0, 0}, -1, 0.0f},
        {10, 60, 1.1f, {0, 0, 120}, {0, -50, 0}, {0, 0, 0}, -1, 0.0f},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The script restarts for each row, so each sub-type draws from 3 onwards. One draw more,
        // or in another order, in the set-up can shift the values that come after it and break the
        // row.
        SetRandomScript({3, 7, 11, 13, 17, 19});
        // Every row gets the same scale 1.5 and key 12. Only sub-type 5 ends with a scale of 1.5,
        // and sub-types 6 to 8 are checked below for the key in their speed.
        OBJECT* rock = Make(229, c.subType, nullptr, 1.5f, 12);
        ASSERT_NE(rock, nullptr) << c.subType;
        EXPECT_EQ(rock->BlendMesh, 1) << c.subType;
        EXPECT_EQ(EffectLifeTime(rock), c.life) << c.subType;
        EXPECT_NEAR(rock->Scale, c.scale, 1e-5f) << c.subType;
        for (int k = 0; k < 3; ++k) {
            EXPECT_FLOAT_EQ(rock->Position[k], origin[k] + c.moved[k]) << c.subType << " axis " << k;
            EXPECT_FLOAT_EQ(EffectVelocity(rock)[k], c.velocity[k]) << c.subType << " axis " << k;
            EXPECT_FLOAT_EQ(rock->Angle[k], c.angle[k]) << c.subType << " axis " << k;
        }
        EXPECT_EQ(rock->HiddenMesh, c.hiddenMesh) << c.subType;
        if (c.subType == 5) { EXPECT_FLOAT_EQ(EffectGravity(rock), 5.0f); }
        if (c.subType == 9) { EXPECT_FLOAT_EQ(rock->BlendMeshLight, 0.0f); }
        if (c.subType >= 6 && c.subType <= 8) {
            EXPECT_FLOAT_EQ(EffectSpeed(rock), 12.0f) << c.subType;  // the key it was given
            EXPECT_EQ(EffectTargetKey(rock), -1) << c.subType;
            // The tilt of these rocks waits in the second angle while Angle is still zero at
            // set-up; the ticks below check that Angle then equals it.
            EXPECT_FLOAT_EQ(EffectSecondAngle(rock)[1], c.subType == 8 ? 8.0f : 20.0f) << c.subType;
        }
        int ribbons = 0;
        for (const RibbonTrail& r : g_RibbonPool) {
            if (!r.Live || r.Type != 32101) continue;
            ++ribbons;
            EXPECT_EQ(r.Target, rock) << c.subType;
            EXPECT_FLOAT_EQ(r.Width, c.ribbonWidth) << c.subType;
        }
        // Only sub-types 6 and 8 own a smoke ribbon, 100 and 60 wide. A stray ribbon on another
        // row also fails the width check in the loop, since that row's width is 0.
        EXPECT_EQ(ribbons, c.ribbonWidth > 0.0f ? 1 : 0) << c.subType;
        // Two ticks high in the air: the glow of step B, the frame's move by the velocity turned by the
        // angle (the second angle for the green rocks), and the life, which sub-type 3 spends twice.
        rock->Position[2] = 5000.0f;
        for (int tick = 1; tick <= 2; ++tick) {
            const float was[3] = {rock->Position[0], rock->Position[1], rock->Position[2]};
            // This pointer reads the rock's own velocity, so the speed has to be worked out before
            // the update can change it. Turning a vector keeps its length: sub-type 4 with (0,
            // -21, -23) must move about 31.1 whatever its angle.
            const float* v = EffectVelocity(rock);
            const float speed = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            UpdateEffect(rock, static_cast<int>(rock - g_EffectPool));
            ASSERT_TRUE(rock->Live) << c.subType << " tick " << tick;
            // After two ticks sub-type 3 has gone from 80 to 76, while a rock of life 40 is at 38.
            EXPECT_EQ(EffectLifeTime(rock), c.life - tick * (c.subType == 3 ? 2 : 1)) << c.subType;
            const float glow = rock->BlendMeshLight;
            // The glow of these three varies from tick to tick, so only its range is checked, with
            // a small margin for float rounding.
            if (c.subType == 0 || c.subType == 6 || c.subType == 7) {
                EXPECT_GE(glow, 0.4f - 1e-5f) << c.subType;
                EXPECT_LE(glow, 0.7f + 1e-5f) << c.subType;
            } else {
                EXPECT_FLOAT_EQ(glow, 0.0f) << c.subType;
            }
            // Both started with HiddenMesh at -1, so the first tick must have changed it.
            if (c.subType == 3 || c.subType == 5) { EXPECT_EQ(rock->HiddenMesh, 0) << c.subType; }
            if (c.subType >= 6 && c.subType <= 8) {
                for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(rock->Angle[k], EffectSecondAngle(rock)[k]) << c.subType;
            }
            if (c.subType == 5 || c.subType == 3) continue;  // the bounce and the double run move them more
            const float d[3] = {rock->Position[0] - was[0], rock->Position[1] - was[1], rock->Position[2] - was[2]};
            EXPECT_NEAR(std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]), speed, 1e-2f)
                << c.subType << " tick " << tick;
        }
    }
}

// A poison-green rock that strikes the ground: the inferno companion it owns, of size 30, its green smoke
// (15, 7 or 5 puffs), stones for sub-type 6 only, the blast sound and the green flash.
TEST_F(MeteorTest, PoisonRockSplashesItsCompanionSmokeStonesAndSound) {
    // A writable array, because mkdtemp puts the real name over the X's in place.
    char folder[] = "/tmp/vask_poison_XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string wave = std::string(folder) + "/blast.wav";
    // Sound 143 gets a real wave file so that Heard can tell below whether the strike played it.
    ASSERT_TRUE(testwave::StartWithSlots(wave, {143}));
    const struct {
        int subType, smoke, stones;
    } cases[] = {{6, 15, 6}, {7, 7, 0}, {8, 5, 0}};
    for (const auto& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The counts and the sound check are per rock. Smoke left from the first row would turn
        // the second's 7 puffs into 22, and a sound still playing could pass for a new one.
        for (Particle& p : g_ParticlePool) p.Live = 0;
        StopAllSoundEffects();
        OBJECT* rock = Make(229, c.subType, nullptr, 0.0f, 12);
        ASSERT_NE(rock, nullptr) << c.subType;
        rock->Position[2] = -1.0f;  // below the flat ground: it strikes this tick
        const int slot = static_cast<int>(rock - g_EffectPool);
        UpdateEffect(rock, slot);
        // The rock must be gone, but its slot may already hold one of the effects it threw, so a
        // live object of another type is accepted.
        EXPECT_FALSE(rock->Live && rock->Type == 229) << c.subType;
        OBJECT* inferno = First(293, 2);
        ASSERT_NE(inferno, nullptr) << c.subType;
        // Only the address is compared: the companion keeps pointing at the rock's slot although
        // the rock itself has ended.
        EXPECT_EQ(inferno->Owner, rock) << c.subType;
        EXPECT_FLOAT_EQ(EffectSecondSpeed(inferno), 30.0f) << c.subType;  // the size passed as its key
        EXPECT_FLOAT_EQ(inferno->Scale, 0.3f) << c.subType;
        EXPECT_FLOAT_EQ(inferno->Light[1], 0.5f) << c.subType;
        EXPECT_FLOAT_EQ(inferno->Light[0], 0.0f) << c.subType;
        EXPECT_EQ(CountParticles(32101, 11), c.smoke) << c.subType;
        // The two stone types are added up because the test fixes only their total, not how many
        // there are of each.
        EXPECT_EQ(Count(235, 0) + Count(236, 0), c.stones) << c.subType;
        EXPECT_EQ(CountParticles(32095, 0), 1) << c.subType;
        for (const Particle& p : g_ParticlePool)
            if (p.Live && p.Type == 32095) {
                EXPECT_FLOAT_EQ(p.Light[1], 0.5f) << c.subType;
                EXPECT_FLOAT_EQ(p.Light[0], 0.1f) << c.subType;
                EXPECT_FLOAT_EQ(p.Position[2], 80.0f) << c.subType;  // the ground + 80
            }
        EXPECT_TRUE(testwave::Heard(143)) << c.subType;
    }
    // Sound is shut down before its file is deleted, and the file goes before the folder, since
    // rmdir removes only an empty one.
    ShutdownDirectSound();
    std::remove(wave.c_str());
    rmdir(folder);
}

TEST_F(MeteorTest, RockOverAVoidStrikesOnlyBelowMinusTwoHundredAndShakesNothing) {
    OBJECT* rock = Make(229, 4);
    ASSERT_NE(rock, nullptr);
    // Every cell is marked, so the rock is over a void wherever its slanted fall takes it.
    for (int i = 0; i < TERRAIN_CELLS; ++i) g_TerrainAttribute[i] |= 0x08;
    other->Live = other->Visible = 1;
    other->Type = 300;
    other->CurrentAction = 0;
    int ticks = 0;
    // The bound equals the rock's life of 40, so leaving the loop sooner means that it struck
    // something instead of running out.
    while (rock->Live && ticks < 40) {
        // The height before the tick decides: a rock that starts a tick at -200 or higher survives
        // it, and the tick that ends it starts lower.
        const float z = rock->Position[2];
        Tick(rock);
        ++ticks;
        if (rock->Live) EXPECT_GE(z, -200.0f) << ticks;
        else EXPECT_LT(z, -200.0f);
    }
    EXPECT_FALSE(rock->Live);
    EXPECT_LT(ticks, 40);  // struck before its life ran out
    // The strike still throws its six stones; only the camera shake is left out over a void.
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
    // The model table is shared, so the count is kept and put back after the fall. Six actions
    // make index 5, the one expected below, a valid action.
    const int16_t actions = model->ActionCount;
    model->ActionCount = 6;
    CHARACTER& near = g_Characters[30];
    CHARACTER& far = g_Characters[31];
    int ticks = 0;
    while (rock->Live && ticks < 40) {
        // The monster stays under the falling rock; the other stands 201 off.
        for (CHARACTER* c : {&near, &far}) {
            // Both are set again before each tick because the rock keeps moving, and it is not
            // known beforehand which tick is the strike.
            c->Object.Live = c->Object.Visible = 1;
            c->Object.Type = 300;
            c->Dying = 0;
            for (int k = 0; k < 3; ++k) c->Object.Position[k] = rock->Position[k];
        }
        // Only y differs between the two monsters, so distance alone explains why one falls and
        // the other stands.
        far.Object.Position[1] += 201.0f;
        // Reset on each pass, so an action of 5 after the loop can only come from the last tick,
        // the one in which the rock struck.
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
    // The height is where the rock must rest after striking: on the flat ground at 0 in world 0,
    // and 50 above it in world 24.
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
        // Read from the ended rock before ClearEffectState resets the effects for the next world.
        EXPECT_FLOAT_EQ(rock->Position[2], c.height) << c.world;  // where it was set when it struck
        ClearEffectState();
        RegisterEffectFamilies();
    }
    // The active world is a global, so it is put back for the tests that follow.
    g_MapManager.WorldActive = saved;
}

TEST_F(MeteorTest, FireBallBouncesGrowingATenthAndBurstsOnItsLastTickInTheAir) {
    OBJECT* ball = Make(229, 5, nullptr, 1.0f);
    ASSERT_NE(ball, nullptr);
    ball->Position[2] = -10.0f;  // under the flat ground even after its first rise of 5
    const float scale = ball->Scale;
    Tick(ball);
    // The bounce raises gravity from 5 to 10 and halves the forward velocity from -30 to -15. The
    // height goes from -10 up by 5 to -5, still under the ground, and the bounce then adds the new
    // 10, which gives 5.
    EXPECT_FLOAT_EQ(EffectGravity(ball), 10.0f);
    EXPECT_NEAR(ball->Scale, scale * 1.1f, 1e-5f);
    EXPECT_NEAR(ball->Position[2], -10.0f + 5.0f + 10.0f, 1e-4f);
    EXPECT_NEAR(EffectVelocity(ball)[1], -15.0f, 1e-4f);
    // Far above the ground and with one tick of life left, the ball can only end by running out of
    // life, so the flash and the six stones come from the burst in the air.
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
    // The shell loses 0.05 a tick, so three ticks leave 0.85.
    EXPECT_NEAR(shell->Alpha, 1.0f - 3 * 0.05f, 1e-5f);
    // Nineteen ticks in all, one short of its life of 20, so the shell must still be there; the
    // next tick ends it.
    Tick(shell, 16);
    EXPECT_TRUE(shell->Live);
    Tick(shell);
    EXPECT_FALSE(shell->Live);
    // Without an owner the shell ends on its first tick instead of fading through its life.
    OBJECT* lone = Make(228, 1, nullptr);
    ASSERT_NE(lone, nullptr);
    Tick(lone);
    EXPECT_FALSE(lone->Live);
    other->Live = 0;
}

TEST_F(MeteorTest, IceCrystalKeepsItsAlphaUntilFrameFive) {
    OBJECT* ice = Make(228, 0);
    ASSERT_NE(ice, nullptr);
    // Set by hand just below the limit. At 4.9 the alpha stays 1 and the speed is 1; at exactly 5
    // the fade starts with 0.05 and the speed drops to 0, so the limit itself belongs to the fade.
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
