// Tests of the coin rain, slime chips, the buff shield and the wolf's heads: coins whose bounces
// shorten their lives, chips that bounce lower, a shield that never expires and heads by the howl's speed.
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "effects/effect_family_fixture.h"

namespace fx {
namespace {

// Keeps a copy of the whole caster, taken after the base set-up and written back before the base
// tear-down, so the tests may change its fields without restoring them one by one. The caster is
// live and stands on the origin at the start of each test.
class CoinRainTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k];
    }
    void TearDown() override {
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    OBJECT savedOther;
};

TEST_F(CoinRainTest, EachBounceShortensACoinsLifeByTwoMoreTicks) {
    OBJECT* coin = Make(549, 0, other);
    ASSERT_NE(coin, nullptr);
    const int life = EffectLifeTime(coin);
    EXPECT_GE(life, 50);
    EXPECT_LE(life, 59);
    EXPECT_GE(coin->Scale, 1.0f - 1e-5f);
    EXPECT_LE(coin->Scale, 2.8f + 1e-5f);
    EXPECT_FLOAT_EQ(coin->Position[2], 100.0f);
    int ticks = 0, bounces = 0;
    while (coin->Live) {
        // The vertical speed is read before the tick. A bounce is a tick that starts with it at
        // zero or below and ends with it above zero, so a coin that goes on rising isn't counted
        // again.
        const float fall = EffectGravity(coin);
        Tick(coin), ++ticks;
        bounces += fall > 0.0f ? 0 : EffectGravity(coin) > 0.0f;
    }
    EXPECT_GT(bounces, 0);
    // A bounce on one of its last ticks may take the count past zero.
    EXPECT_LE(ticks, life - 2 * bounces + 2);
    // Each tick takes one from the life and each bounce two more. A coin with life 55 that bounces
    // four times lives at least 55 - 8 = 47 ticks, and at most 49 by the check above.
    EXPECT_GE(ticks, life - 2 * bounces);
}

TEST_F(CoinRainTest, SlimeChipLeavesTheFloorByItsLifeTime) {
    struct Case {
        int life;
        float fallBefore, leaves;
    };
    // The cases differ in life time alone. Both results equal the life less two: 30 leaves the
    // floor at 28, and 2 leaves it at 0 and so stays down.
    for (const Case& c : {Case{30, -16.0f, 28.0f}, Case{2, -16.0f, 0.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The chip starts one unit above the height of 20 where it must land. A fall of 16 would
        // carry it to 5, so a single tick has to catch it and set it back to 20.
        const float at[3] = {origin[0], origin[1], 21.0f};
        OBJECT* chip = Make(550, 5, other, 0.0f, 0, at);
        ASSERT_NE(chip, nullptr);
        EXPECT_LE(chip->Skin, 1);
        EXPECT_EQ(EffectTargetKey(chip), -1);
        // EffectLifeTime gives a reference, so the life the chip was made with can be replaced
        // here by that of the case.
        EffectLifeTime(chip) = c.life;
        float* t = EffectSecondAngle(chip);
        t[0] = 5.0f, t[1] = 0.0f, t[2] = c.fallBefore;
        Tick(chip);
        EXPECT_FLOAT_EQ(chip->Position[2], 20.0f);
        EXPECT_NEAR(t[2], c.leaves, 1e-4f);
        EXPECT_FLOAT_EQ(t[0], 4.0f);
    }
}

TEST_F(CoinRainTest, ShieldLivesAsLongAsNobodyFreesIt) {
    OBJECT* shield = Make(554, 0, other);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(EffectLifeTime(shield), 1000);
    Tick(shield, 500);
    EXPECT_TRUE(shield->Live);
    // A plain countdown from 1000 would leave 500 after 500 ticks. Finding 99 shows that the life
    // time is set anew on the way, which is what keeps the shield from running out.
    EXPECT_EQ(EffectLifeTime(shield), 99);
}

TEST_F(CoinRainTest, RingFlashesAtItsThreeLifeTimesOnlyForSubTypeZero) {
    OBJECT* flash = Make(548, 0, other);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(EffectLifeTime(flash), 30);
    // The 30 ticks use up the whole life time, so the count that follows takes in the flashes of a
    // full run.
    Tick(flash, 30);
    EXPECT_EQ(Count(32431), 3);
}

TEST_F(CoinRainTest, WolfHeadLivesTenFramesOfTheHowlAndSendsHeadsUntilItsLastTwoTicks) {
    BmdModel& model = g_ModelTable[other->Type];
    BmdAction* savedActions = model.Actions;
    const int16_t savedCount = model.ActionCount;
    // A local table that the model points to during the test. It needs 248 entries to reach index
    // 247, and the old pointer must go back before the function returns, or the model would point
    // into a dead stack frame.
    BmdAction actions[248] = {};
    // Ten frames at 0.45 a tick take 10 / 0.45 = 22.2 ticks, which is cut to the life time of 22
    // checked below.
    actions[247].PlaySpeed = 0.45f;
    model.Actions = actions, model.ActionCount = 248;
    OBJECT* head = Make(582, 0, other);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(EffectLifeTime(head), 22);
    int bursts = 0;
    while (head->Live) {
        const int before = Count(582, 1);
        const int life = EffectLifeTime(head);
        Tick(head);
        bursts += Count(582, 1) > before;
        // Lives 22 to 3 send a head and lives 2 and 1 don't, which makes the 20 bursts counted
        // after the loop.
        EXPECT_EQ(Count(582, 1) > before, life > 2) << life;
        // Frees the heads just sent, so that they don't pile up in the pool over 20 bursts. The
        // main head has Skin 0 and must be spared, or the loop would end early.
        for (OBJECT& o : g_EffectPool)
            if (o.Live && o.Type == 582 && o.Skin != 0) o.Live = 0;
    }
    EXPECT_EQ(bursts, 20);
    model.Actions = savedActions, model.ActionCount = savedCount;
}

// The heads a howl sends out leave the caster's animation to its action, and its death-fall flight
// speed as it was.
TEST_F(CoinRainTest, SentHeadsLeaveTheCastersAnimationAlone) {
    BmdModel& model = g_ModelTable[other->Type];
    BmdAction* savedActions = model.Actions;
    const int16_t savedCount = model.ActionCount;
    const uint16_t savedAction = model.CurrentAction;
    BmdAction actions[248] = {};
    actions[247].PlaySpeed = 0.45f, actions[247].KeyCount = 40;
    model.Actions = actions, model.ActionCount = 248;
    // The caster plays the same action the heads take their speed from, so an advance by a head
    // would move its frame away from 1.0.
    other->CurrentAction = 247;
    for (int subType : {1, 2}) {
        // Both values are set before the head is made, so the checks catch a change in its making
        // as well as one in its ticks.
        other->AnimationFrame = 1.0f;
        other->UserFloat1 = 12.0f;
        OBJECT* head = Make(582, subType, other);
        ASSERT_NE(head, nullptr) << subType;
        Tick(head);
        EXPECT_FLOAT_EQ(other->AnimationFrame, 1.0f) << subType;
        Tick(head);
        EXPECT_FLOAT_EQ(other->AnimationFrame, 1.0f) << subType;
        EXPECT_FLOAT_EQ(other->UserFloat1, 12.0f) << subType;
        RemoveEffect(head);
    }
    model.Actions = savedActions, model.ActionCount = savedCount, model.CurrentAction = savedAction;
}

}  // namespace
}  // namespace fx
