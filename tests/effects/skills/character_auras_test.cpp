// Tests of the auras and glints on characters: the class change's rings, bone glows that act only on a
// player body, the swelling sparkle and the buff glow that repeats every six seconds.
#include <gtest/gtest.h>

#include <cmath>

#include "assets/bmd_model.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

// Lends the shared owner object and the world clock to each test and puts both back, since the
// tests change the owner's type and move the time.
class CharacterAuraTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        // The whole object is copied before it is changed, so fields that a single test alters,
        // such as Type, are restored too.
        savedOther = *other;
        savedTime = g_fWorldTime;
        other->Live = other->Visible = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        g_fWorldTime = savedTime;
        *other = savedOther;
        // The base goes last, after the values saved on top of it are back in place.
        EffectFamilyTest::TearDown();
    }
    OBJECT savedOther;
    float savedTime = 0.0f;
};

// The parent's ticks 1, 31 and 61 find life 100, 70 and 40, and by each of them one more ring
// exists, with sub-type 1, 2 and then 3.
TEST_F(CharacterAuraTest, ClassChangeRingsComeAtTheirLifeTimesAndGrow) {
    OBJECT* rings = Make(424, 0, other);
    ASSERT_NE(rings, nullptr);
    EXPECT_EQ(EffectLifeTime(rings), 100);
    EXPECT_FLOAT_EQ(rings->Position[2], origin[2] + 12.0f);
    Tick(rings);
    EXPECT_EQ(Count(424, 1), 1);
    EXPECT_EQ(Count(424, 2), 0);
    OBJECT* first = First(424, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(EffectLifeTime(first), 80);
    const float scale = first->Scale;
    Tick(first);
    EXPECT_NEAR(first->Scale, scale + 0.02f, 1e-5f);
    Tick(rings, 30);
    EXPECT_EQ(Count(424, 2), 1);
    EXPECT_EQ(Count(424, 3), 0);
    Tick(rings, 30);
    EXPECT_EQ(Count(424, 3), 1);
    // The 61st tick found life 40 out of 100, and the light matches that share, not the 39 left
    // afterwards.
    EXPECT_NEAR(rings->BlendMeshLight, 0.4f, 1e-5f);
}

TEST_F(CharacterAuraTest, BoneGlowsActOnlyOnAPlayerBody) {
    struct Case {
        int ownerType, subType;
        float scaleAfter;
    };
    // With an owner of type 300 both sub-types end the tick at 0.9. On a player body sub-type 0
    // ends 1.0 lower, at -0.1, and sub-type 1 ends 0.045 higher; a negative scale does not end the
    // glow.
    for (const Case& c : {Case{MODEL_PLAYER, 0, -0.1f}, Case{300, 0, 0.9f}, Case{MODEL_PLAYER, 1, 0.945f},
                          Case{300, 1, 0.9f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->Type = c.ownerType;
        OBJECT* glow = Make(504, c.subType, other, 0.0f, 5);
        ASSERT_NE(glow, nullptr);
        EXPECT_EQ(EffectLifeTime(glow), c.subType == 1 ? 40 : 30);
        Tick(glow);
        EXPECT_NEAR(glow->Scale, c.scaleAfter, 1e-5f) << c.ownerType << " " << c.subType;
        EXPECT_TRUE(glow->Live);
    }
}

TEST_F(CharacterAuraTest, SparkleSwellsThenShrinks) {
    OBJECT* sparkle = Make(497, 0, other, 0.22f);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(EffectLifeTime(sparkle), 30);
    EXPECT_FLOAT_EQ(sparkle->Alpha, 0.2f);
    // Ten ticks of growth by 1.1 take 0.22 to about 0.571.
    Tick(sparkle, 10);
    EXPECT_NEAR(sparkle->Scale, 0.22f * std::pow(1.1f, 10.0f), 1e-4f);
    Tick(sparkle, 10);
    const float top = sparkle->Scale;
    // The second ten ticks hold the size, so the expected value is the same as after the first
    // ten.
    EXPECT_NEAR(top, 0.22f * std::pow(1.1f, 10.0f), 1e-4f);
    // Nine ticks and not ten, because 29 ticks in all stay one short of the life of 30. Shrinking
    // by 0.9 brings the scale back to about 0.221.
    Tick(sparkle, 9);
    EXPECT_NEAR(sparkle->Scale, top * std::pow(0.9f, 9.0f), 1e-4f);
}

TEST_F(CharacterAuraTest, BuffGlowPutsAPairOfGlowsEverySixSeconds) {
    g_fWorldTime = 10000.0f;
    OBJECT* glow = Make(505, 0, other);
    ASSERT_NE(glow, nullptr);
    struct Step {
        float time;
        int pairs;
    };
    // Exactly 6000 ms is enough, 5999 is not. The wait restarts at each pair: 21000 is only 5000
    // after the pair at 16000, while 22001 is 6001 after it.
    for (const Step& s : {Step{10000.0f, 0}, Step{15999.0f, 0}, Step{16000.0f, 1}, Step{21000.0f, 1},
                          Step{22001.0f, 2}}) {
        g_fWorldTime = s.time;
        Tick(glow);
        EXPECT_EQ(Count(504, 1), 2 * s.pairs) << s.time;
        // The life reads the same after every tick, so the glow does not run down while it waits.
        EXPECT_EQ(EffectLifeTime(glow), 998);
    }
    OBJECT* pair = First(504, 1);
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(EffectTargetKey(pair) == 28 || EffectTargetKey(pair) == 37);
    // The pair belongs to the character and not to the glow that made it.
    EXPECT_EQ(pair->Owner, other);
}

// Across the 32-bit clock's wrap the time since the last pair is negative: no pair, and no int overflow.
TEST_F(CharacterAuraTest, BuffGlowWaitsAcrossTheClocksWrap) {
    // Floats of this size are 256 apart; the times used here are multiples of 256 and so are held
    // exactly.
    g_fWorldTime = 4294959104.0f;  // 8192 ms before the tick count wraps
    OBJECT* glow = Make(505, 0, other);
    ASSERT_NE(glow, nullptr);
    struct Step {
        float time;
        int pairs;
    };
    // The first step is 6144 ms after the start and gives a pair. The second is about -4.29e9 ms
    // from it, beyond the range of a 32-bit int, so the difference must not be converted to one
    // unchecked.
    for (const Step& s : {Step{4294965248.0f, 1}, Step{1000.0f, 1}}) {
        g_fWorldTime = s.time;
        Tick(glow);
        EXPECT_EQ(Count(504, 1), 2 * s.pairs) << s.time;
    }
}

}  // namespace
}  // namespace fx
