// Tests of the later classes' skill effects: the crack line and the burst of the ground-crack strike,
// the dragon's target taken from the caster, the stains and cracks fading, the flame blade's fade and the
// ribbon's feather rider.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "effects/effect_family_fixture.h"
#include "effects/skills/swing_trails.h"
#include "effects/posed_model.h"

namespace fx {
namespace {

// Runs the skill effects of the later classes from spawn to end, mostly by stepping one effect to
// a given life time and then looking at what the next tick adds to the pools. The caster is a
// character record that the effects read for heading, action, frame and target index, so tests
// write those fields before the spawn or the tick. Tables of cases clear the effect state and
// register the families again before each row, which keeps counts from adding up. Records changed
// in the global character table are copied first and restored in TearDown.
class LaterClassSkillTest : public EffectFamilyTest {
protected:
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        other->Live = 1;
        for (int k = 0; k < 3; ++k) other->Position[k] = origin[k], other->Angle[k] = 0.0f;
        // Starts the caster without a target, as -1 is outside the character table; the dragon
        // test sets its own index.
        other->SkillTarget = -1;
    }
    void TearDown() override {
        // The placed characters go back first and the caster's copy last. That copy was taken
        // before any placement, so it is the right one to win should both be the same record.
        for (int i : touched) g_Characters[i].Object = savedCharacters[i];
        *other = savedOther;
        EffectFamilyTest::TearDown();
    }
    // The character record at the index stands live at the point; restored after the test.
    void PlaceCharacter(int index, const float p[3]) {
        // Just the first placement at an index takes a copy. A second one would save the already
        // changed record, and TearDown would then restore the wrong state.
        if (!savedCharacters.count(index)) savedCharacters[index] = g_Characters[index].Object, touched.push_back(index);
        OBJECT& o = g_Characters[index].Object;
        o.Live = 1;
        for (int k = 0; k < 3; ++k) o.Position[k] = p[k];
    }
    // The strike at the caster, aimed at the point its light argument carries.
    OBJECT* Strike(const float target[3]) {
        SpawnEffect(498, origin, zero, target, 0, other, -1, 0, 0, 0, 0.0f, -1);
        // The same call also puts sub type 1, the burst, at the target; tests fetch that one with
        // First(498, 1).
        return First(498, 0);
    }
    OBJECT savedOther;
    std::map<int, OBJECT> savedCharacters;
    std::vector<int> touched;
};

// Gathers pointers into the pool itself, in slot order. The crack line test takes that order as
// the order of laying, which needs a pool cleared before the strike.
std::vector<OBJECT*> All(int type) {
    std::vector<OBJECT*> out;
    for (OBJECT& o : g_EffectPool)
        if (o.Live && o.Type == type) out.push_back(&o);
    return out;
}

TEST_F(LaterClassSkillTest, CrackLineLaysOneCrackPerHundredUnitsFiftyFiveApart) {
    struct Case {
        float distance;
        int cracks;
    };
    // Whole hundreds plus one: 99 still gives one crack, 100 gives two and 640 gives 6 + 1 = 7. A
    // target on the starting point itself gives one.
    for (const Case& c : {Case{250.0f, 3}, Case{0.0f, 1}, Case{99.0f, 1}, Case{100.0f, 2}, Case{640.0f, 7}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // The strike starts 20 left of and 100 behind the caster facing heading 0.
        const float start[3] = {origin[0] - 20.0f, origin[1] - 100.0f, origin[2]};
        // Moving the target along x alone makes the distance exact and lets the cracks be checked
        // by their x.
        const float target[3] = {start[0] + c.distance, start[1], start[2]};
        OBJECT* strike = Strike(target);
        ASSERT_NE(strike, nullptr);
        EXPECT_FLOAT_EQ(strike->Position[0], start[0]);
        EXPECT_FLOAT_EQ(strike->Position[1], start[1]);
        ASSERT_NE(First(498, 1), nullptr);
        EXPECT_FLOAT_EQ(First(498, 1)->Position[0], target[0]);
        int ticks = 0;
        while (Count(501) == 0 && strike->Live && ticks < 40) Tick(strike), ++ticks;
        // The first tick finds the life at 40, so the eighteenth finds it at 40 - 17 = 23.
        EXPECT_EQ(ticks, 18) << c.distance;  // laid on the tick whose life time is 23
        std::vector<OBJECT*> cracks = All(501);
        ASSERT_EQ(static_cast<int>(cracks.size()), c.cracks) << c.distance;
        for (size_t i = 0; i < cracks.size(); ++i) {
            // The step is fixed, so the seven cracks for 640 end at 330 and don't reach the
            // target.
            EXPECT_NEAR(cracks[i]->Position[0], start[0] + 55.0f * static_cast<float>(i), 1e-3f) << c.distance;
            EXPECT_FLOAT_EQ(cracks[i]->Position[2], start[2] + 15.0f);
            // Even cracks turn left of the caster's heading, odd ones right, by 10..29, then a quarter turn.
            const float turn = cracks[i]->Angle[2] - 90.0f;
            EXPECT_GE(std::fabs(turn), 10.0f);
            EXPECT_LE(std::fabs(turn), 29.0f);
            EXPECT_EQ(turn > 0.0f, i % 2 == 0);
        }
        EXPECT_EQ(Count(499), 2);
        EXPECT_EQ(Count(500), 1);
    }
}

TEST_F(LaterClassSkillTest, StrikeBurstThrowsFiveToSevenStonesAndDimsItsLight) {
    // Gathers the stone counts over all runs, so that the last check can demand that 5, 6 and 7
    // each came up. That needs the random draws to go on from run to run; the same draws each time
    // would give a single count.
    std::set<int> stoneCounts;
    for (int run = 0; run < 30; ++run) {
        ClearEffectState();
        RegisterEffectFamilies();
        const float target[3] = {origin[0] + 300.0f, origin[1], origin[2]};
        Strike(target);
        OBJECT* burst = First(498, 1);
        ASSERT_NE(burst, nullptr);
        EXPECT_FLOAT_EQ(burst->Position[2], 150.0f);
        EXPECT_FLOAT_EQ(burst->Scale, 5.0f);
        // Taken after the spawn, so the 15 counted below are the particles added while ticking and
        // not those of the set-up.
        const int spray = CountParticles(32290) + CountParticles(32288);
        while (EffectLifeTime(burst) > 23) Tick(burst);
        EXPECT_FLOAT_EQ(burst->Light[0], 1.2f / 1.05f);  // dimmed once, at life time 24
        EXPECT_EQ(CountParticles(32290) + CountParticles(32288) - spray, 15);
        // This tick finds the life at 23 and throws the stones.
        Tick(burst);
        const int stones = Count(235, 13) + Count(236, 13);
        EXPECT_GE(stones, 5);
        EXPECT_LE(stones, 7);
        stoneCounts.insert(stones);
        EXPECT_EQ(Count(499), 2);
        EXPECT_EQ(Count(221), 1);
        for (OBJECT* stone : All(235)) EXPECT_LE(std::hypot(stone->Position[0] - burst->Position[0],
                                                            stone->Position[1] - burst->Position[1]), 150.0f);
    }
    EXPECT_EQ(stoneCounts, (std::set<int>{5, 6, 7}));
}

TEST_F(LaterClassSkillTest, RisingDragonTargetIsTakenOnlyFromAnIndexInsideTheCharacterTable) {
    struct Case {
        int index;
        bool found;
    };
    const float far[3] = {origin[0] + 1000.0f, origin[1], origin[2]};
    // Both ends of the table and their neighbours: 0 and 399 are taken, -1 and 400 are refused,
    // and 32767 is the largest index the 16-bit field can hold.
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{399, true}, Case{400, false}, Case{32767, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        // Must stay behind this condition, since PlaceCharacter indexes the same table and the
        // refused indices lie outside it.
        if (c.found) PlaceCharacter(c.index, far);
        other->SkillTarget = static_cast<int16_t>(c.index);
        OBJECT* controller = Make(498, 2, other);
        ASSERT_NE(controller, nullptr) << c.index;
        EXPECT_EQ(EffectLifeTime(controller), 50);
        EXPECT_FLOAT_EQ(controller->Scale, c.found ? 0.5f : 0.9f) << c.index;
        // The controller keeps its target in the start position; without one it keeps the point
        // where it was spawned.
        EXPECT_FLOAT_EQ(EffectStartPosition(controller)[0], c.found ? far[0] : origin[0]) << c.index;
        while (EffectLifeTime(controller) > 30) Tick(controller);
        // Twenty ticks have brought the life from 50 to 30 without a dragon; the tick that finds
        // 30 brings it out.
        EXPECT_EQ(Count(598), 0);
        Tick(controller);
        ASSERT_EQ(Count(598), 1) << c.index;
        ASSERT_EQ(Count(32429, 4), 1) << c.index;
        // The dragon rises 55 in front, towards the target, or where the controller stands without one.
        EXPECT_NEAR(First(598)->Position[0], origin[0] + (c.found ? 55.0f : 0.0f), 1e-3f) << c.index;
        // The dragon's own set-up turns it to a heading of 45 .. 224, whatever it was given.
        EXPECT_GE(First(598)->Angle[2], 45.0f);
        EXPECT_LE(First(598)->Angle[2], 224.0f);
        EXPECT_FLOAT_EQ(First(598)->Scale, 0.8f);
    }
}

TEST_F(LaterClassSkillTest, StainsAndCracksFadeOverTheirLives) {
    struct Case {
        int type, subType, life;
        // Three rows lose 1 / 25 = 0.04 on the first tick, one share of their life. Sub type 1 of
        // 500 loses 0.1, twice its share of 1 / 20. The rise is the height that the set-up adds to
        // the spawn point.
        float alphaAfterOne, rise;
    };
    for (const Case& c : {Case{499, 0, 25, 0.96f, 0.0f}, Case{500, 0, 25, 0.96f, 10.0f}, Case{500, 1, 20, 0.9f, 10.0f},
                          Case{501, 0, 25, 0.96f, 15.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* piece = Make(c.type, c.subType, nullptr, 1.2f);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(EffectLifeTime(piece), c.life) << c.type << " " << c.subType;
        EXPECT_FLOAT_EQ(piece->Position[2], origin[2] + c.rise) << c.type;
        if (c.type == 500) {
            // The wide crack's size is the scale argument itself plus up to 0.45.
            EXPECT_GE(piece->Scale, 1.2f);
            EXPECT_LE(piece->Scale, 1.65f + 1e-5f);
        }
        // Spawned here without an owner, the crack still has this quarter turn, which is why the
        // crack line test takes 90 off before judging left and right.
        if (c.type == 501) { EXPECT_FLOAT_EQ(piece->Angle[2], 90.0f); }
        Tick(piece);
        EXPECT_FLOAT_EQ(piece->Alpha, c.alphaAfterOne) << c.type << " " << c.subType;
        // With the tick above this makes one more than the piece's life, so it must have ended by
        // now.
        Tick(piece, c.life);
        EXPECT_FALSE(piece->Live);
    }
}

TEST_F(LaterClassSkillTest, FlameBladeWithoutFollowingFadesInThenOutAndRemovesItself) {
    struct Case {
        int action;
        float frame;
    };
    // Past frame 13 of the swing, or another action: the blade never takes the owner's frame.
    for (const Case& c : {Case{184, 20.0f}, Case{5, 3.0f}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        other->CurrentAction = static_cast<uint16_t>(c.action);
        other->AnimationFrame = c.frame;
        OBJECT* blade = Make(506, 0, other);
        ASSERT_NE(blade, nullptr);
        EXPECT_FLOAT_EQ(blade->Alpha, 0.0f);
        EXPECT_EQ(EffectLifeTime(blade), 35);
        // Fifteen ticks take alpha from 0 to 1, about 0.067 a tick.
        Tick(blade, 15);
        EXPECT_NEAR(blade->Alpha, 1.0f, 1e-4f);
        EXPECT_NE(blade->AnimationFrame, c.frame) << c.action;
        // The marker follows the action alone: it is set for 184 even though frame 20 is too late
        // for following.
        EXPECT_EQ(EffectMarker(blade) != 0, c.action == 184);
        // Starts at 15 to include the ticks already run above.
        int ticks = 15;
        while (blade->Live) Tick(blade), ++ticks;
        // Sixteen ticks (life 35..20) before the fade, ten that fade it to nothing, one that removes it.
        EXPECT_EQ(ticks, 27) << c.action;
    }
}

TEST_F(LaterClassSkillTest, FlameBladeWithoutOwnerIsRemovedOnItsFirstTick) {
    // The set-up accepts a missing owner; it is the tick that has to notice it and remove the
    // blade.
    OBJECT* blade = Make(506, 0);
    ASSERT_NE(blade, nullptr);
    Tick(blade);
    EXPECT_FALSE(blade->Live);
}

TEST_F(LaterClassSkillTest, FeatherRiderFollowsOnlyALiveRibbonSlotAndScattersFeathersEveryTenTicks) {
    struct Case {
        int slot;
        bool live;
    };
    // Slot 3 is tried live and then empty, so the clearing at the top of the loop has to empty the
    // slot that the first row filled. MAX_RIBBONS is the first index past the pool.
    for (const Case& c : {Case{3, true}, Case{3, false}, Case{-1, false}, Case{MAX_RIBBONS, false}, Case{30000, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        if (c.live) {
            g_RibbonPool[c.slot].Live = 1;
            g_RibbonPool[c.slot].Position[0] = 4321.0f;
            g_RibbonPool[c.slot].Angle[2] = 33.0f;
        }
        // The last argument carries the ribbon's slot number, the one link between the rider and
        // its ribbon.
        SpawnEffect(495, origin, zero, white, 0, nullptr, -1, 0, 0, 0, 1.0f, c.slot);
        OBJECT* rider = First(495);
        ASSERT_NE(rider, nullptr);
        EXPECT_EQ(EffectLifeTime(rider), 52);
        EXPECT_FLOAT_EQ(rider->Scale, 1.4f);
        Tick(rider, 3);  // life times 52, 51, 50: feathers at 50
        EXPECT_FLOAT_EQ(rider->Position[0], c.live ? 4321.0f : origin[0]) << c.slot;
        // One feather of each sub type at life 50, and none without a live ribbon, even though the
        // life reaches 50 all the same.
        EXPECT_EQ(Count(299, 2), c.live ? 1 : 0) << c.slot;
        EXPECT_EQ(Count(299, 3), c.live ? 1 : 0) << c.slot;
    }
}

TEST_F(LaterClassSkillTest, JointLaserStarterStartsItsRibbonOnItself) {
    OBJECT* starter = Make(496, 0, nullptr, 2.5f);
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(EffectLifeTime(starter), 50);
    EXPECT_FLOAT_EQ(EffectSecondSpare(starter)[1], origin[1]);
    EXPECT_TRUE(HasRibbon(32223, starter, 17));
}

// The swinging caster's bones move between frames; the blade's bones all sit on the hand that holds it.
class FlameBladeSwingTest : public LaterClassSkillTest {
protected:
    static constexpr int kBody = 1154, kBlade = 506;
    void SetUp() override {
        LaterClassSkillTest::SetUp();
        // The tests use action 184 and bone 33, so the body needs 185 actions and 34 bones.
        LoadPosedModel(kBody, 185, 10, 34);
        LoadPosedModel(kBlade, 1, 2, 10, 0.0f, 0.0f);
        // Half a frame per tick, split over ten samples, gives the step of 0.05 that the trail
        // test expects.
        g_ModelTable[kBody].Actions[184].PlaySpeed = 0.5f;
        other->Type = kBody;
        other->Scale = 1.0f;
        other->Angle[2] = 45.0f;
        other->HeadAngle[0] = other->HeadAngle[1] = 0.0f;
        // Both actions are the same, so the pose doesn't mix in another action while the hand is
        // sampled.
        other->CurrentAction = other->PriorAction = 184;
        other->AnimationFrame = 7.55f;
        other->PriorAnimationFrame = 6.0f;  // what the sampling takes for every sub-step of this tick
    }
    void TearDown() override {
        // The models live in the global table, so both are released here, before the base class
        // restores the caster.
        g_ModelTable[kBody].Release();
        g_ModelTable[kBlade].Release();
        LaterClassSkillTest::TearDown();
    }
};

TEST_F(FlameBladeSwingTest, ItsTrailsFollowTheWeaponHandThroughTheTenSampledFrames) {
    OBJECT* blade = Make(kBlade, 0, other);
    ASSERT_NE(blade, nullptr);
    // One tick is enough to fill the trails with all ten samples.
    Tick(blade);
    // The blade's three trails are told apart by the keys one, two and three above this counter.
    const int key = EffectStateCounter(blade);
    for (int k = 1; k <= 3; ++k) {
        const ObjectSwingTrail* trail = nullptr;
        for (const ObjectSwingTrail& t : g_ObjectSwingTrails)
            if (t.Live && t.Owner == blade && t.Key == key + k) trail = &t;
        ASSERT_NE(trail, nullptr) << "key + " << k;
        ASSERT_EQ(trail->Count, 10) << "key + " << k;
        for (int i = 0; i < 10; ++i) {
            g_ModelTable[kBody].Scale = 1.0f;
            // The samples start half a frame before the caster's 7.55: 7.05, 7.10 and so on up to
            // 7.50.
            const auto hand = BoneAtFrame(*other, 7.05f + 0.05f * static_cast<float>(i), 33);
            float want[3];
            // The blade's scale applies to the hand's offset from the caster, who stands at the
            // origin: at a scale of 0.9, an offset of 50 would become 45.
            for (int c = 0; c < 3; ++c) want[c] = origin[c] + blade->Scale * (hand[c] - origin[c]);
            float nearest = 1e9f;
            // Takes the closest trail point for each sample, so the order in which the trail
            // stores its points doesn't matter.
            for (int j = 0; j < trail->Count; ++j) nearest = std::min(nearest, Apart(trail->CurveA[j], want));
            EXPECT_LT(nearest, 0.05f) << "key + " << k << ", sample " << i;
        }
    }
}

}  // namespace
}  // namespace fx
