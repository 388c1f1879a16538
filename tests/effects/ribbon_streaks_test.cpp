// Tests of the small streak ribbons: the rising column, the model-bound trail, flare bursts and piercing streaks.
#include <cmath>

#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_small_streaks.h"

namespace fx {
namespace {

// Adds nothing to the fixture. Tests read their ribbon from pool slot 0, so a loop over cases has
// to clear the effects before it spawns again.
class StreakTest : public RibbonFamilyTest {};

TEST_F(StreakTest, AColumnRisesFiveMoreEachTickAboveItsFoot) {
    SpawnRibbon(32049, here, here, zero, 0, nullptr, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    // The rise grows by 5 before it is applied, so the first tick gains 5 more than the value set
    // at creation: a Direction[2] of 10 would give gains of 15, 20, 25 and 30.
    const float first = r.Direction[2] + 5.0f;
    float last = r.Position[2];
    for (int t = 0; t < 4; ++t) {
        Tick();
        EXPECT_NEAR(r.Position[2] - last, first + 5.0f * static_cast<float>(t), 1e-3f);
        EXPECT_FLOAT_EQ(r.Position[0], here[0]);
        last = r.Position[2];
    }
}

TEST_F(StreakTest, AModelTrailSticksOnlyToItsModels) {
    const int savedType = other->Type;
    other->Live = 1;
    struct Case {
        int model;
        bool follows;
    };
    for (const Case& c : {Case{408, true}, Case{229, true}, Case{411, false}}) {
        ClearEffectState();
        other->Type = c.model;
        VectorCopy(here, other->Position);
        SpawnRibbon(32101, here, here, zero, 0, other, 10.0f);
        // The target moves after the spawn, so a trail that follows shows the whole 100 after one
        // tick, while the other stays at its start.
        other->Position[0] += 100.0f;
        Tick();
        EXPECT_NEAR(g_RibbonPool[0].Position[0], here[0] + (c.follows ? 100.0f : 0.0f), 1e-3f) << c.model;
    }
    other->Type = savedType;
}

TEST_F(StreakTest, APiercingStreakLaysItsThirtyStepsInItsFirstUpdate) {
    const float angle[3] = {0.0f, 0.0f, 40.0f};
    SpawnRibbon(32275, here, here, angle, 0, nullptr, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_FLOAT_EQ(r.Angle[0], -90.0f);
    EXPECT_FLOAT_EQ(r.Angle[2], 40.0f);
    Tick();
    EXPECT_EQ(r.NumTails, 29);
    float d = 0.0f;
    for (int c = 0; c < 3; ++c) d += (r.Position[c] - here[c]) * (r.Position[c] - here[c]);
    // Thirty steps covering 600 come to 20 units each.
    EXPECT_NEAR(std::sqrt(d), 600.0f, 0.05f);
    float held[3];
    VectorCopy(r.Position, held);
    Tick();
    EXPECT_FLOAT_EQ(r.Position[0], held[0]);  // it only fades from now on
    EXPECT_FLOAT_EQ(r.Velocity, 16.0f);
}

TEST_F(StreakTest, AFlareBurstOfChoiceZeroGrowsToTheEnd) {
    struct Case {
        uint16_t choice;
        bool grows;
    };
    for (const Case& c : {Case{0, true}, Case{3, false}}) {
        ClearEffectState();
        SpawnRibbon(32002, here, here, zero, 1, nullptr, 10.0f);
        RibbonTrail& r = g_RibbonPool[0];
        // Set after the spawn, so both cases are created alike and only the updates see the
        // choice.
        r.SkillIndex = c.choice;
        while (r.LifeTime > 3) Tick();
        const int before = r.NumTails;
        float at[3];
        VectorCopy(r.Position, at);
        Tick();
        // A change in x or y counts as growth, because the segment count below may stand still in
        // either case.
        EXPECT_EQ(r.Position[0] != at[0] || r.Position[1] != at[1], c.grows) << c.choice;
        EXPECT_GE(r.NumTails, before);
    }
}

TEST_F(StreakTest, AFlareBurstDimsEveryTick) {
    SpawnRibbon(32002, here, here, zero, 0, nullptr, 10.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_EQ(r.TailEnabled, 0);
    Tick();
    EXPECT_NEAR(r.Light[2], 1.0f / 1.2f, 1e-5f);
    EXPECT_EQ(r.NumTails, 10);  // ten steps in front of the first segment
}

}  // namespace
}  // namespace fx
