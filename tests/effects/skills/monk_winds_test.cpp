// Tests of the monk class's winds: the whirls' two fainter drops and scale cap, the buff auras that live
// only while their owner keeps the buff, the wolf-head emitter and the red flare's single wind aura.
#include <gtest/gtest.h>

#include <vector>

#include "core/random.h"
#include "effects/effect_update.h"
#include "effects/monk_fixture.h"

namespace fx {
namespace {

class MonkWindTest : public MonkTest {
protected:
    void SetUp() override {
        MonkTest::SetUp();
        // Auras here live or end by the owner's buffs, so each test starts with none and registers
        // just those it needs.
        other->Buffs.ClearBuffs();
    }
};

TEST_F(MonkWindTest, WhirlDropsTwoFainterWhirlsAtItsKindsLifeTimes) {
    struct Case {
        int subType, life, firstDrop, secondDrop;
        float red, green, blue;
    };
    // Sub-type 2 starts with 20 more life and drops 20 higher, so for all four kinds the drops
    // come 10 and 20 ticks after the start.
    for (const Case& c : {Case{0, 50, 40, 30, 0.5f, 0.55f, 1.0f}, Case{4, 50, 40, 30, 0.85f, 0.2f, 1.0f},
                          Case{5, 50, 40, 30, 1.0f, 0.2f, 0.0f}, Case{2, 70, 60, 50, 1.0f, 0.5f, 0.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* whirl = Make(593, c.subType, other, 1.0f);
        ASSERT_NE(whirl, nullptr);
        EXPECT_EQ(EffectLifeTime(whirl), c.life);
        std::vector<int> dropsAt;
        float largest = 0.0f;
        while (whirl->Live) {
            // The tick takes one off the life, so the value it ran at has to be read first.
            const int life = EffectLifeTime(whirl);
            const int before = Count(593, 3);
            Tick(whirl);
            if (Count(593, 3) > before) dropsAt.push_back(life);
            largest = std::max(largest, whirl->Scale);
        }
        EXPECT_EQ(dropsAt, (std::vector<int>{c.firstDrop, c.secondDrop})) << c.subType;
        EXPECT_FLOAT_EQ(largest, 3.0f) << c.subType;
        // The drop outlives the whirl and still has its full 70, because Tick steps only the
        // effect it is given. It belongs to the whirl, not to the caster, and its light shows the
        // colour of the whirl's kind.
        OBJECT* drop = First(593, 3);
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->Owner, whirl);
        EXPECT_EQ(EffectLifeTime(drop), 70);
        EXPECT_FLOAT_EQ(drop->Light[0], c.red) << c.subType;
        EXPECT_FLOAT_EQ(drop->Light[1], c.green) << c.subType;
        EXPECT_FLOAT_EQ(drop->Light[2], c.blue) << c.subType;
    }
}

TEST_F(MonkWindTest, WhirlAuraAndFlareLiveOnlyWhileTheOwnerKeepsAClassBuff) {
    struct Case {
        int type, subType, buff;
    };
    // Any of the three buffs keeps the whirl of sub-type 1, while each flare is tried with the
    // buff of its own sub-type: 0 with 130, 1 with 129, 2 with 131.
    for (const Case& c : {Case{593, 1, 129}, Case{593, 1, 130}, Case{593, 1, 131}, Case{32429, 0, 130},
                          Case{32429, 1, 129}, Case{32429, 2, 131}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->Buffs.ClearBuffs();
        other->Buffs.RegisterBuff(c.buff);
        OBJECT* aura = Make(c.type, c.subType, other, 1.5f);
        ASSERT_NE(aura, nullptr);
        Tick(aura, 30);
        ASSERT_TRUE(aura->Live) << c.type << " " << c.buff;
        // A life of 9 after 30 ticks can only mean that it is renewed while the buff stands. Left
        // to run out, it would last several ticks more, which is why the count below must be
        // exactly 1.
        EXPECT_EQ(EffectLifeTime(aura), 9);
        other->Buffs.ClearBuffs();
        int ticks = 0;
        while (aura->Live && ticks < 100) Tick(aura), ++ticks;
        // The first tick without the buff sets the life to 0.
        EXPECT_EQ(ticks, 1) << c.type << " " << c.buff;
    }
}

TEST_F(MonkWindTest, WhirlAuraWithoutAnOwnerEndsAtOnce) {
    OBJECT* aura = Make(593, 1, nullptr, 1.0f);
    ASSERT_NE(aura, nullptr);
    // The long life does not help: the missing owner ends the aura on its first tick.
    EXPECT_EQ(EffectLifeTime(aura), 999);
    Tick(aura);
    EXPECT_FALSE(aura->Live);
}

TEST_F(MonkWindTest, WindAuraGrowsToOneAndAHalfAndEndsWhenTheDefenceBuffGoes) {
    other->Buffs.RegisterBuff(131);
    OBJECT* aura = Make(594, 0, other, 1.0f);
    ASSERT_NE(aura, nullptr);
    // The owner moves after the aura was made, so the position check below shows that the aura
    // follows it.
    other->Position[0] += 300.0f;
    Tick(aura, 45);
    ASSERT_TRUE(aura->Live);
    EXPECT_FLOAT_EQ(aura->Scale, 1.5f);
    EXPECT_FLOAT_EQ(aura->Position[0], origin[0] + 300.0f);
    other->Buffs.UnregisterBuff(131);
    // Another class buff takes the place of 131. It would keep the 593 whirl alive, but this aura
    // needs 131 itself.
    other->Buffs.RegisterBuff(129);
    Tick(aura);
    EXPECT_FALSE(aura->Live);
}

TEST_F(MonkWindTest, FlareOfTheDefenceBuffKeepsOneWindAuraPerOwner) {
    other->Buffs.RegisterBuff(131);
    OBJECT* flare = Make(32429, 2, other, 1.5f);
    ASSERT_NE(flare, nullptr);
    EXPECT_FLOAT_EQ(flare->Scale, 1.5f);
    // Every draw is the one in 70 that asks for an aura.
    SetRandomScript(std::vector<int>(20, 7));
    // All twenty ticks ask for an aura, yet one exists at the end: a live 594 of the same owner
    // blocks the next.
    Tick(flare, 20);
    EXPECT_EQ(Count(594), 1);
    EXPECT_EQ(First(594)->Owner, other);
    // The aura is removed as well, so only the draw stands in the way of a new one. A 69 is not
    // the draw that asks, and none appears.
    SetRandomScript({69});
    RemoveEffectsOf(594, other, -1);
    Tick(flare);
    EXPECT_EQ(Count(594), 0);
}

TEST_F(MonkWindTest, FlareOwnedByAnEffectLivesItsOwnTimeOnlyAsALight) {
    struct Case {
        int subType, life;
    };
    std::vector<int> litCells;
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 100}, Case{4, 50}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT maker{};
        // The maker is a local object without buffs, so sub-types 0 and 1 end after one tick. The
        // flare's owner points at it, so the flare has to be run to its end before this pass is
        // over.
        maker.Live = 1;
        ClearTerrainLight();
        OBJECT* flare = Make(32429, c.subType, &maker, 3.0f);
        ASSERT_NE(flare, nullptr);
        EXPECT_FLOAT_EQ(flare->Scale, c.subType >= 3 ? 3.0f : 1.5f);
        // Taken before the first tick, so this is the light of the creation alone.
        litCells.push_back(LitCells());
        int ticks = 0;
        while (flare->Live && ticks < 200) Tick(flare), ++ticks;
        EXPECT_EQ(ticks, c.life) << c.subType;
    }
    // The creation burst of sub-type 4 reaches 4 tiles out, that of 3 two; 0 and 1 light nothing.
    EXPECT_EQ(litCells[0], 0);
    EXPECT_EQ(litCells[1], 0);
    EXPECT_GT(litCells[2], 0);
    EXPECT_GT(litCells[3], litCells[2]);
}

TEST_F(MonkWindTest, WolfHeadEmitterShedsTwoHeadsATickAndLeavesItsOwnerFacingAsItWas) {
    other->Angle[0] = 5.0f, other->Angle[2] = 30.0f;
    OBJECT* emitter = Make(595, 3, other);
    ASSERT_NE(emitter, nullptr);
    // int(4 / 0.4) ticks.
    EXPECT_EQ(EffectLifeTime(emitter), 10);
    EXPECT_FLOAT_EQ(emitter->Scale, 1.0f);
    std::vector<int> heads;
    while (emitter->Live) {
        // Heads come in the sub-types 4 and 6, and both are counted. Only the emitter is ticked,
        // so earlier heads stay in the pool and the difference is what this tick shed.
        const int before = Count(595, 4) + Count(595, 6);
        // After the frame's flicker draw: r = 4 turns right by (4 mod 3 x 2 + 1) x 3 = 9, k = 2 tips it down.
        SetRandomScript({0, 4, 1, 2});
        Tick(emitter);
        heads.push_back(Count(595, 4) + Count(595, 6) - before);
        // The heads are turned away from the owner's facing, so the owner is checked after every
        // tick, not just at the end, for a turn left behind.
        EXPECT_FLOAT_EQ(other->Angle[0], 5.0f);
        EXPECT_FLOAT_EQ(other->Angle[2], 30.0f);
    }
    // Life 10 .. 3 shed, 2 and 1 do not.
    EXPECT_EQ(heads, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 0, 0}));
    OBJECT* head = First(595, 4);
    ASSERT_NE(head, nullptr);
    // The script starts afresh each tick, so it does not matter which head First finds: 5 - 9 = -4
    // for the tip and 30 + 9 = 39 for the turn.
    EXPECT_FLOAT_EQ(head->Angle[0], 5.0f - 9.0f);
    EXPECT_FLOAT_EQ(head->Angle[2], 30.0f + 9.0f);
}

TEST_F(MonkWindTest, FallingHeadsDropAndSpeedUpTheirOwner) {
    struct Case {
        int subType, lifeLow, lifeHigh;
        float fall, scaleLow, scaleHigh;
    };
    for (const Case& c : {Case{4, 5, 6, -40.0f, 0.7f, 0.9f}, Case{6, 2, 3, -50.0f, 1.2f, 1.6f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The caster in the 20 frames of its action 249; its death fall's flight speed is 12.
        other->CurrentAction = 249;
        other->AnimationFrame = 1.0f;
        EffectSpeed(other) = 12.0f;
        OBJECT* head = Make(595, c.subType, other);
        ASSERT_NE(head, nullptr);
        EXPECT_GE(EffectLifeTime(head), c.lifeLow);
        EXPECT_LE(EffectLifeTime(head), c.lifeHigh);
        EXPECT_GE(head->Scale, c.scaleLow - 1e-5f);
        EXPECT_LE(head->Scale, c.scaleHigh + 1e-5f);
        const float z = head->Position[2];
        Tick(head);
        EXPECT_FLOAT_EQ(head->Position[2], z + c.fall) << c.subType;
        // The head falls by 40 or 50 in its tick, but the owner's animation frame and speed must
        // stay as they were set.
        EXPECT_FLOAT_EQ(other->AnimationFrame, 1.0f) << c.subType;
        EXPECT_FLOAT_EQ(EffectSpeed(other), 12.0f) << c.subType;
    }
}

// The giant swing with the heads it sheds, the caster stepped by its action as the character code
// steps it: the second strike waits for the caster's own frame 11.
TEST_F(MonkWindTest, HeadsOfTheGiantSwingLeaveItsSecondStrikeToTheCastersOwnPace) {
    // The target is needed because without one the swing's tick stops before the second strike.
    GiveTarget();
    other->CurrentAction = 249;
    other->AnimationFrame = 0.0f;
    OBJECT* swing = Make(32468, 0, other);
    ASSERT_NE(swing, nullptr);
    BmdModel& model = g_ModelTable[kBodyModel];
    const float step = actions[249].PlaySpeed;
    int firstStrike = -1, secondStrike = -1, heads = 0;
    float frameBeforeSecond = 0.0f;
    // Frame 11 is passed on the 28th tick, as 28 x 0.4 = 11.2, so 40 ticks leave room. Frame 6 is
    // passed on the 15th or 16th, depending on rounding, which puts 12 or 13 ticks between the
    // strikes.
    for (int tick = 0; tick < 40 && secondStrike < 0; ++tick) {
        const float before = other->AnimationFrame;
        // PlayAnimation is not passed the current action, so the model has to be given the
        // caster's first.
        model.CurrentAction = other->CurrentAction;
        model.PlayAnimation(&other->AnimationFrame, &other->PriorAnimationFrame, &other->PriorAction, step);
        // Unlike Tick, this steps all effects, so the shed heads run too and could disturb the
        // caster's frame. The check that follows allows exactly one animation step per tick.
        UpdateEffects();
        EXPECT_NEAR(other->AnimationFrame, before + step, 1e-4f) << tick;
        heads += Count(595, 4) + Count(595, 6);
        // The 595 emitter of sub-type 3 marks the first strike and effect 591 the second, the same
        // signs the swing leaves when both fall in one tick.
        if (firstStrike < 0 && Count(595, 3) > 0) firstStrike = tick;
        if (Count(591) > 0) secondStrike = tick, frameBeforeSecond = before;
    }
    EXPECT_GT(heads, 0);
    ASSERT_GE(firstStrike, 0);
    ASSERT_GE(secondStrike, 0);
    // Five frames at 0.4 a tick lie between the strikes at frames 6 and 11.
    EXPECT_GE(secondStrike - firstStrike, 12);
    // The frame was at most 11 before the tick of the second strike and above 11 after it, so the
    // strike falls on the very tick that crosses 11.
    EXPECT_LE(frameBeforeSecond, 11.0f + 1e-4f);
    EXPECT_GT(other->AnimationFrame, 11.0f);
}

}  // namespace
}  // namespace fx
