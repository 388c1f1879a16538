// Tests of the energy ball's flight to its owner and burst, and the flame ball's drop, crater and
// burning body.
#include <gtest/gtest.h>

#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

// Gives each test a live, visible caster at the origin, at animation frame 0 and without bone
// matrices. The copy taken first is written back whole, so a test may hide, move or animate the
// caster freely.
class EnergyFlameBallTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = other->Visible = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k], other->Angle[k] = 0.0f;
        other->AnimationFrame = 0.0f;
        other->BoneTransform = nullptr;
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    int AllParticles() {
        int n = 0;
        // Counts particles of any type, so a test can show that a tick drew nothing at all and not
        // just none of one kind.
        for (const Particle& p : g_ParticlePool) n += p.Live;
        return n;
    }
    OBJECT savedOther;
};

TEST_F(EnergyFlameBallTest, EnergyBallBurstsWithinAHundredOfItsVisibleOwner) {
    struct Case {
        bool visible;
        int ticks;
        bool burst;
    };
    // 300 ahead at 60 a tick: 300, 240, 180, 120 are too far, 60 bursts on the fifth tick.
    for (const Case& c : {Case{true, 5, true}, Case{false, 20, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // A hidden owner can't set off the burst. The ball then flies through its whole life of 20
        // ticks and ends without one.
        other->Visible = c.visible;
        other->Position[1] = origin[1] - 300.0f;
        OBJECT* ball = Make(216, 0, other);
        ASSERT_NE(ball, nullptr);
        EXPECT_EQ(EffectLifeTime(ball), 20);
        EXPECT_FLOAT_EQ(ball->Position[2], origin[2] + 100.0f);
        int ticks = 0;
        while (ball->Live && ticks < 30) Tick(ball), ++ticks;
        EXPECT_EQ(ticks, c.ticks) << c.visible;
        // The burst is a new effect of the same type with sub-type 1, so it is found in the pool
        // after the ball itself has gone.
        OBJECT* burst = First(216, 1);
        ASSERT_EQ(burst != nullptr, c.burst) << c.visible;
        if (burst) { EXPECT_EQ(EffectLifeTime(burst), 18); }
    }
}

TEST_F(EnergyFlameBallTest, EnergyBurstFadesItsLightAndSparksOnlyEarly) {
    OBJECT* burst = Make(216, 1);
    ASSERT_NE(burst, nullptr);
    std::vector<int> sparks;
    for (int i = 0; i < 5; ++i) {
        // Counted before and after, so the list holds what each tick adds and not the running
        // total.
        const int before = CountParticles(32049, 20);
        Tick(burst);
        sparks.push_back(CountParticles(32049, 20) - before);
    }
    // Life times 18..15 spark five each, 14 none.
    EXPECT_EQ(sparks, (std::vector<int>{5, 5, 5, 5, 0}));
    // Each of the five ticks divides the light by 1.08, which leaves about 0.68 of it.
    EXPECT_NEAR(burst->Light[0], 1.0f / (1.08f * 1.08f * 1.08f * 1.08f * 1.08f), 1e-5f);
    EXPECT_EQ(Count(388, 3), 10);
    Tick(burst, 20);
    EXPECT_FALSE(burst->Live);
}

TEST_F(EnergyFlameBallTest, FlameBallHangsUntilTheCasterReleasesItOrItsLifeRunsLow) {
    struct Case {
        float casterFrame;
        int firstFallLife;
    };
    // Frames 0 and 6 don't release the ball, so it drops once its life is down to 14. Frame 7
    // does, and it falls already at life 20.
    for (const Case& c : {Case{0.0f, 14}, Case{6.0f, 14}, Case{7.0f, 20}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->AnimationFrame = c.casterFrame;
        OBJECT* ball = Make(223, 0, other);
        ASSERT_NE(ball, nullptr);
        const float hang = origin[2] + 280.0f;
        EXPECT_FLOAT_EQ(ball->Position[2], hang);
        int firstFall = -1;
        // Type and Skin are tested along with Live because the slot may be taken by another effect
        // once the ball has ended; the loop must not follow that one.
        while (ball->Live && ball->Type == 223 && ball->Skin == 0) {
            const int life = EffectLifeTime(ball);
            Tick(ball);
            // Keeps the life of the first tick that ends below the hanging height; -1 means it has
            // not fallen yet.
            if (firstFall < 0 && ball->Position[2] < hang) firstFall = life;
        }
        EXPECT_EQ(firstFall, c.firstFallLife) << c.casterFrame;
        // It reached the ground before its life ran out and left the crater in its stead.
        OBJECT* crater = First(223, 1);
        ASSERT_NE(crater, nullptr) << c.casterFrame;
        EXPECT_EQ(EffectLifeTime(crater), 12);
        EXPECT_EQ(Count(32279, 1), 2);
        EXPECT_EQ(Count(32140, 12), 5);
        EXPECT_EQ(Count(500, 1), 3);
        for (OBJECT& o : g_EffectPool)
            if (o.Live && o.Type == 500) { EXPECT_FLOAT_EQ(o.Position[2], 20.0f); }  // ground 0 + 10, then + 10
        Tick(crater);
        // One tick of the crater throws a single stone, which may be of either type.
        EXPECT_EQ(Count(235, 13) + Count(236, 13), 1);
    }
}

TEST_F(EnergyFlameBallTest, BurningBodyWithoutBoneMatricesDrawsNothing) {
    OBJECT* flames = Make(223, 2, other);
    ASSERT_NE(flames, nullptr);
    EXPECT_EQ(EffectLifeTime(flames), 15);
    EXPECT_EQ(Count(500, 1), 3);
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == 500) {
            EXPECT_GE(o.Scale, 0.5f);
            EXPECT_LE(o.Scale, 1.25f + 1e-5f);  // 0.5..0.8, plus the wide crack's own 0..0.45
        }
    // Taken after the flames are made, so that particles from their making don't count against the
    // tick.
    const int before = AllParticles();
    Tick(flames);
    EXPECT_EQ(AllParticles(), before);
    // Together with the tick above this is 16, one more than the life time of 15.
    Tick(flames, 15);
    EXPECT_FALSE(flames->Live);
}

}  // namespace
}  // namespace fx
