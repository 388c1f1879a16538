// Tests of the holiday figures that tumble and bounce, the harvest moon and the Halloween candy scatter.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

using FestivalEffectsTest = EffectFamilyTest;

// Every draw 10: r(10) is 0, so the scale is the group's base less 0.1 and the life its shortest.
TEST_F(FestivalEffectsTest, FiguresTakeTheirGroupsSizeLifeAndUpwardSpeed) {
    // The speed column is read through EffectGravity, which holds a figure's upward speed.
    struct Case {
        int type, subType;
        float scale;
        int life;
        float speed;
    } cases[] = {
        {201, 0, 0.9f, 50, 15.0f}, {203, 0, 0.6f, 50, 15.0f}, {205, 0, 2.4f, 50, 10.0f},
        {206, 0, 2.9f, 50, 10.0f}, {209, 0, 0.9f, 50, 10.0f}, {210, 0, 1.5f, 50, 10.0f},
        {212, 0, 0.4f, 50, 10.0f}, {214, 0, 0.7f, 50, 10.0f}, {250, 0, 0.5f, 50, 10.0f},
        {254, 0, 1.9f, 50, 10.0f}, {253, 1, 1.9f, 40, 10.0f},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Forty equal draws leave plenty for one Make. The script is set anew for each case, so no
        // case depends on how many draws the one before it used.
        SetRandomScript(std::vector<int>(40, 10));
        OBJECT* o = Make(c.type, c.subType);
        ASSERT_NE(o, nullptr) << c.type;
        // For example, type 203 has a base of 0.7 and comes out at 0.6, and type 205 has 2.5 and
        // comes out at 2.4.
        EXPECT_NEAR(o->Scale, c.scale, 1e-4f) << c.type;
        EXPECT_EQ(EffectLifeTime(o), c.life) << c.type;
        EXPECT_FLOAT_EQ(EffectGravity(o), c.speed) << c.type;
    }
    // A first draw of 0 turns one pepper into the other.
    for (int first : {0, 1}) {
        ClearEffectState();
        RegisterEffectFamilies();
        SetRandomScript({first});
        Make(207, 0);
        // Both types are counted, so the draw must replace the pepper and not add a second one: 0
        // leaves a single 208, and 1 leaves a single 207.
        EXPECT_EQ(Count(208), first == 0 ? 1 : 0);
        EXPECT_EQ(Count(207), first == 0 ? 0 : 1);
    }
}

TEST_F(FestivalEffectsTest, CandiesOfHigherSubTypesKeepTheirScaleAndDoNotTumble) {
    OBJECT* o = Make(251, 2, nullptr, 1.7f);
    ASSERT_NE(o, nullptr);
    // The scale passed to Make survives, where the lower sub-types draw their own.
    EXPECT_FLOAT_EQ(o->Scale, 1.7f);
    const float before[3] = {o->Position[0], o->Position[1], o->Position[2]};
    Tick(o);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(o->Position[c], before[c]);
}

// One unit above the ground with no upward speed: the Christmas models land on the ground + 3, the
// others fall on; one unit below, every figure is lifted and bounces with three tenths of its speed.
TEST_F(FestivalEffectsTest, FiguresBounceOnTheGroundAndLoseTwoTicks) {
    struct Case {
        int type, subType;
        float height;
        bool bounces;
    } cases[] = {
        {201, 0, 1.0f, true},   {250, 0, 1.0f, false}, {205, 0, 1.0f, false}, {212, 0, 1.0f, false},
        {201, 0, -1.0f, true},  {250, 1, -1.0f, true}, {210, 0, -1.0f, true}, {213, 0, -1.0f, true},
    };
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, c.subType);
        ASSERT_NE(o, nullptr);
        o->Position[2] = c.height;
        EffectGravity(o) = 0.0f;
        // Read after Make because the life is drawn at random; the check below compares only the
        // loss.
        const int life = EffectLifeTime(o);
        Tick(o);
        // One tick takes the speed from 0 to -1.5. A bounce turns that round and keeps three
        // tenths of it: 1.5 x 0.3 = 0.45.
        EXPECT_FLOAT_EQ(EffectGravity(o), c.bounces ? 0.45f : -1.5f) << c.type << " " << c.height;
        // A bounce costs two ticks on top of the ordinary one, so 3 are lost in place of 1.
        EXPECT_EQ(EffectLifeTime(o), life - (c.bounces ? 3 : 1)) << c.type << " " << c.height;
    }
}

TEST_F(FestivalEffectsTest, FiguresSpinAboutTheirAxisAndHarvestFiguresAlwaysAboutX) {
    struct Case {
        int type;
        int axis;  // the component that turns
        float step;
    } cases[] = {{202, 1, 20.0f}, {255, 2, 20.0f}, {210, 1, 10.0f}, {213, 0, 10.0f}};
    for (const Case& c : cases) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* o = Make(c.type, 0);
        ASSERT_NE(o, nullptr);
        // High enough that no bounce disturbs the turn during this tick.
        o->Position[2] = 500.0f;
        // The state counter picks the axis. Type 213 is given 2 yet is expected to turn about
        // component 0, which shows that it ignores the counter.
        EffectStateCounter(o) = c.type == 213 ? 2 : c.axis;
        const float before[3] = {o->Angle[0], o->Angle[1], o->Angle[2]};
        Tick(o);
        // All three components are compared, so a turn about a second axis would fail as well.
        for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(o->Angle[k], before[k] + (k == c.axis ? c.step : 0.0f)) << c.type;
    }
}

TEST_F(FestivalEffectsTest, CandyScatterLivesOneTickAndLeavesTwentyFourCandies) {
    OBJECT* scatter = Make(249, 0);
    ASSERT_NE(scatter, nullptr);
    int candies = 0;
    // The candies are already there when Make returns. Their types are drawn at random, so only
    // the sum over the six types is fixed.
    for (int type = 250; type <= 255; ++type) candies += Count(type, 0);
    EXPECT_EQ(candies, 24);
    EXPECT_EQ(Count(249), 1);
    Tick(scatter);
    EXPECT_EQ(Count(249), 0);
    ClearEffectState();
    RegisterEffectFamilies();
    // Sub-type 1 is still created, but it scatters no candies.
    EXPECT_NE(Make(249, 1), nullptr);
    for (int type = 250; type <= 255; ++type) EXPECT_EQ(Count(type), 0);
}

TEST_F(FestivalEffectsTest, PumpkinLeavesFireWhereItIsWhenItsDrawComesUp) {
    OBJECT* pumpkin = Make(254, 0);
    ASSERT_NE(pumpkin, nullptr);
    pumpkin->Position[2] = 500.0f;
    float* v = EffectVelocity(pumpkin);
    // Without its sideways velocity the pumpkin stays in its column, so the flame's place can be
    // compared with it after the tick.
    v[0] = v[1] = v[2] = 0.0f;
    SetRandomScript({0, 0, 5});  // the tick's flicker, the pumpkin's chance, then the flame's size
    Tick(pumpkin);
    ASSERT_EQ(CountParticles(32071, 5), 1);
    for (const Particle& p : g_ParticlePool) {
        if (!p.Live || p.Type != 32071) continue;
        EXPECT_FLOAT_EQ(p.Position[0], pumpkin->Position[0]);
        EXPECT_FLOAT_EQ(p.Position[2], pumpkin->Position[2]);
    }
    // A second draw of 1 fails the chance. The count stays at 1 because the first flame is still
    // live and no new one joins it.
    SetRandomScript({0, 1});
    Tick(pumpkin);
    EXPECT_EQ(CountParticles(32071, 5), 1);
}

TEST_F(FestivalEffectsTest, HarvestMoonTurnsTrailsFlyOnTheirVelocityAndTheFlashGrows) {
    OBJECT* moon = Make(215, 0);
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(EffectLifeTime(moon), 70);
    EXPECT_FLOAT_EQ(moon->Alpha, 0.6f);
    Tick(moon);
    EXPECT_FLOAT_EQ(moon->Angle[2], 5.0f);
    EXPECT_FLOAT_EQ(moon->Light[1], 1.0f);  // bright while 25 ticks or more remain
    // Sets the life directly to skip the bright ticks; 24 is the first value below the limit of
    // 25, and the light then loses 0.06 in one tick.
    EffectLifeTime(moon) = 24;
    Tick(moon);
    EXPECT_NEAR(moon->Light[1], 0.94f, 1e-5f);

    const float push[3] = {3.0f, 4.0f, 5.0f};
    OBJECT* trail = Make(215, 1, nullptr, 0.0f, -1, origin, push);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(EffectLifeTime(trail), 50);
    // The last argument of Make ends up as the trail's velocity, and the trail's own angles stay
    // at 0.
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(trail->Angle[k], 0.0f);
    const float x = trail->Position[0];
    Tick(trail);
    EXPECT_FLOAT_EQ(trail->Position[0], x + 6.0f);  // its own step and the common one
    EXPECT_EQ(CountParticles(32101, 11), 1);

    OBJECT* flash = Make(215, 2, nullptr, 1.0f);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(EffectLifeTime(flash), 1);
    Tick(flash);
    // The flash lives for a single tick and still grows by 0.01 in it. Its slot keeps the values
    // after it ends, so the scale can be read from the dead object.
    EXPECT_FLOAT_EQ(flash->Scale, 1.01f);
    EXPECT_FALSE(flash->Live);
}

}  // namespace
}  // namespace fx
