// Tests of the monk class's strikes: the punches' single hit and hand-over, the shockwave ring's switch
// and its need of an owner, the combo flash's ring, the impact rains without a target and the giant swing.
#include <gtest/gtest.h>

#include "effects/monk_fixture.h"

namespace fx {
namespace {

using MonkStrikeTest = MonkTest;

TEST_F(MonkStrikeTest, PunchHitsItsTargetOnceAndTheLeftHandsOverToTheRight) {
    struct Case {
        int type;
        float frame;
        bool hits, handsOver;
    };
    // Ending at frame 6 frees the left punch's slot, and the right punch that takes it starts at frame 0.
    for (const Case& c : {Case{589, 3.0f, true, false}, Case{589, 6.0f, false, true}, Case{589, 2.0f, false, false},
                          Case{588, 5.0f, true, false}, Case{588, 4.0f, false, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        GiveTarget();
        OBJECT* punch = Make(c.type, 0, other);
        ASSERT_NE(punch, nullptr);
        EXPECT_EQ(EffectLifeTime(punch), 100);
        punch->AnimationFrame = c.frame;
        Tick(punch);
        // A hit leaves 40, below the gate of 51, and the frame took one off it.
        EXPECT_EQ(EffectLifeTime(punch), c.hits ? 39 : 99) << c.type << " " << c.frame;
        EXPECT_EQ(Count(588) - (c.type == 588 && punch->Live ? 1 : 0), c.handsOver ? 1 : 0) << c.type << " " << c.frame;
        if (!punch->Live) continue;
        Tick(punch);
        EXPECT_EQ(EffectLifeTime(punch), c.hits ? 38 : 98);
    }
}

TEST_F(MonkStrikeTest, PunchOfAGoneOwnerEndsWithoutAHitOrAHandOver) {
    GiveTarget();
    OBJECT* punch = Make(589, 0, other);
    ASSERT_NE(punch, nullptr);
    punch->AnimationFrame = 6.0f;
    other->Live = 0;
    Tick(punch);
    EXPECT_FALSE(punch->Live);
    EXPECT_EQ(Count(588), 0);
}

TEST_F(MonkStrikeTest, ShockRingNeedsAnOwnerAndABrightDashRingTurnsIntoTheFadingKind) {
    EXPECT_EQ(Make(590, 0), nullptr);
    float* start = EffectStartPosition(other);
    start[0] = origin[0], start[1] = origin[1] - 100.0f, start[2] = origin[2];
    OBJECT* ring = Make(590, 3, other, 0.8f);
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->Scale, 0.8f);
    // Pushed 150 on along the line from the owner's start point, stepping 30 back each tick.
    EXPECT_NEAR(ring->Position[1], origin[1] + 150.0f, 1e-3f);
    Tick(ring);
    EXPECT_EQ(ring->Skin, 5);  // 1 x 0.7 is above 0.6
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 80.0f + 180.0f, 1e-3f);
    EXPECT_NEAR(ring->Position[1], origin[1] + 150.0f - 30.0f * 0.99f, 1e-3f);
    Tick(ring);
    EXPECT_NEAR(ring->Position[2], 0.8f * 1.15f * 1.15f * 10.0f + 160.0f, 1e-3f);
    EXPECT_NEAR(ring->Light[0], 0.7f * 0.5f, 1e-5f);
}

TEST_F(MonkStrikeTest, ComboFlashDropsItsRingOnceInTheColourOfItsKind) {
    struct Case {
        int subType;
        float red, green;
    };
    for (const Case& c : {Case{0, 0.4f, 0.4f}, Case{1, 0.7f, 0.5f}, Case{2, 1.0f, 0.12f}, Case{7, 0.4f, 0.4f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* flash = Make(32280, c.subType, other, 1.0f);
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(EffectLifeTime(flash), 15);
        std::vector<int> rings;
        while (flash->Live) {
            Tick(flash);
            rings.push_back(Count(590, 2));
        }
        ASSERT_EQ(rings.size(), 15u);
        EXPECT_EQ(rings[0], 0);
        EXPECT_EQ(rings[1], 1) << c.subType;  // at life time 14
        OBJECT* ring = First(590, 2);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->Owner, other);
        EXPECT_EQ(EffectLifeTime(ring), 16);  // int(5 / 0.3)
    }
}

TEST_F(MonkStrikeTest, ImpactRainsSpawnOnlyWhileTheCasterHasATarget) {
    struct Case {
        int type;
        bool target;
        int particles;
    };
    // 32466: every tick below life 17 (16..1); 32469: only at 16, 12, 8 and 4.
    for (const Case& c : {Case{32466, true, 16}, Case{32466, false, 0}, Case{32469, true, 4}, Case{32469, false, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->SkillTarget = -1;
        if (c.target) GiveTarget();
        OBJECT* rain = Make(c.type, 0, other, 1.0f);
        ASSERT_NE(rain, nullptr);
        const int before = CountParticles(c.type);
        Tick(rain, 25);
        EXPECT_FALSE(rain->Live);
        EXPECT_EQ(CountParticles(c.type) - before, c.particles) << c.type << " " << c.target;
    }
}

TEST_F(MonkStrikeTest, GiantSwingPastFrameElevenStrikesTwiceInOneTick) {
    GiveTarget();
    other->AnimationFrame = 12.0f;
    OBJECT* swing = Make(32468, 0, other);
    ASSERT_NE(swing, nullptr);
    EXPECT_EQ(EffectLifeTime(swing), 200);
    Tick(swing);
    EXPECT_EQ(Count(590, 0), 1);
    EXPECT_EQ(Count(595, 3), 1);
    EXPECT_EQ(Count(32469), 1);
    EXPECT_EQ(Count(591), 1);
    EXPECT_EQ(Count(595, 5), 1);
    EXPECT_EQ(Count(592, 0), 1);
    EXPECT_EQ(Count(592, 1), 1);
    EXPECT_EQ(Count(32117), 1);
}

TEST_F(MonkStrikeTest, GiantSwingWithoutTargetStopsAtTheTargetStep) {
    other->AnimationFrame = 12.0f;
    OBJECT* swing = Make(32468, 0, other);
    ASSERT_NE(swing, nullptr);
    Tick(swing);
    EXPECT_EQ(Count(590, 0), 1);
    EXPECT_EQ(Count(595, 3), 1);
    // The first strike ended the tick before the second.
    EXPECT_EQ(Count(591), 0);
    EXPECT_EQ(EffectLifeTime(swing), 199);
}

}  // namespace
}  // namespace fx
