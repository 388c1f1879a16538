// Tests of the ribbons that ride bones of a model (lava, effect-bound) and of the other effect-bound trails.
#include <iterator>
#include <utility>
#include <vector>

#include "assets/bmd_model.h"
#include "effects/effect_fields.h"
#include "effects/ribbons/ribbon_effect_bound.h"
#include "effects/ribbon_family_fixture.h"
#include "effects/ribbons/ribbon_lava.h"
#include "posed_model.h"

namespace fx {
namespace {

// Spawns ribbons, in many tests on a hand-made target, ticks the pool and reads the slots back by
// index, so the checks depend on the spawn order. BoneRiderTest gives its target a fixed row of
// bones, where a wrong bone shows as a wrong x. PosedRiderTest animates a loaded model, so that a
// wrong frame shows as well. Both lend the target a bone array owned by the fixture and change the
// shared g_ModelTable, which TearDown has to restore or release before the next test.
class BoneRiderTest : public RibbonFamilyTest {
protected:
    static constexpr int kBones = 40;
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        for (int b = 0; b < kBones; ++b) {
            for (auto& row : bones[b])
                for (float& v : row) v = 0.0f;
            // With no rotation and unit scale, a bone's world position is the rider's position
            // plus its translation column.
            bones[b][0][0] = bones[b][1][1] = bones[b][2][2] = 1.0f;
            bones[b][0][3] = 10.0f * static_cast<float>(b);  // bone b stands 10 b along x
        }
    }
    void TearDown() override {
        // Entries go back in the order they were saved. A test should ask Rider for a given model
        // once: a second call would save the values already changed, and those would be written
        // last.
        for (auto& [model, saved] : savedModels) {
            g_ModelTable[model].BoneCount = saved.BoneCount;
            g_ModelTable[model].ActionCount = saved.ActionCount;
            g_ModelTable[model].Scale = saved.Scale;
        }
        savedModels.clear();
        rider.Reset();
        RibbonFamilyTest::TearDown();
    }
    struct SavedModel {
        int16_t BoneCount;
        int16_t ActionCount;
        float Scale;
    };
    // A live object of the model with bones of its own and no animation to play.
    OBJECT& Rider(int model) {
        // The table entry is shared by the whole program, so its values are saved before the lines
        // below overwrite them.
        BmdModel& m = g_ModelTable[model];
        savedModels.push_back({model, {m.BoneCount, m.ActionCount, m.Scale}});
        m.BoneCount = kBones;
        m.ActionCount = 0;
        m.Scale = 1.0f;
        // One OBJECT serves every call, so a second call turns the earlier rider into the new one,
        // at the same address.
        rider.Reset();
        rider.Live = 1;
        rider.Type = model;
        rider.BoneTransform = bones;
        VectorCopy(here, rider.Position);
        return rider;
    }
    // World x of a bone of the rider: bone 5 stands at here[0] + 50.
    float BoneX(int bone) const { return here[0] + 10.0f * static_cast<float>(bone); }
    float bones[kBones][3][4];
    OBJECT rider;
    std::vector<std::pair<int, SavedModel>> savedModels;
};

// Sub-types 0 and 7 stand for the two bones. Light starts at 1.0 despite the red passed in, and
// one tick leaves 0.8.
TEST_F(BoneRiderTest, LavaRibbonsTraceTheirBonesAndFadeByAFifth) {
    OBJECT& t = Rider(9001);
    const float red[3] = {1.0f, 0.0f, 0.0f};
    SpawnRibbon(32238, here, here, zero, 0, &t, 20.0f, -1, 0, 0, -1, red);
    SpawnRibbon(32238, here, here, zero, 7, &t, 20.0f, -1, 0, 0, -1, red);
    const RibbonTrail& first = g_RibbonPool[0];
    const RibbonTrail& second = g_RibbonPool[1];
    EXPECT_FLOAT_EQ(first.Light[1], 1.0f);  // white whatever it was given
    EXPECT_EQ(first.FaceMask, 2);
    Tick();
    EXPECT_NEAR(first.Position[0], BoneX(LAVA_FIRST_BONE), 1e-3f);
    EXPECT_NEAR(second.Position[0], BoneX(LAVA_SECOND_BONE), 1e-3f);
    EXPECT_NEAR(first.Light[0], 0.8f, 1e-5f);
}

TEST_F(BoneRiderTest, ALavaRibbonGoesWithItsTargetInTheSameTick) {
    OBJECT& t = Rider(9001);
    SpawnRibbon(32238, here, here, zero, 3, &t, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    // Copied by value, because r refers to the pool slot and would show the count after the next
    // tick.
    const int tails = r.NumTails;
    t.Live = 0;
    Tick();
    EXPECT_EQ(r.Live, 0);
    EXPECT_EQ(r.NumTails, tails);  // no segment added on the way out
}

// The same ribbon type is tried on a model it accepts and, for three of the types, on a
// neighbouring one where it must be gone after one tick: 32467 lives on 588 and 589 but not on
// 590.
TEST_F(BoneRiderTest, EachRiderTakesItsBoneOnlyOnItsOwnModels) {
    struct Case {
        int type, model, bone;
        bool rides;
    };
    // A bone of -1 means that no position is checked for that case, only whether the ribbon lives.
    const Case cases[] = {{32467, 588, 0, true},  {32467, 589, 0, true}, {32467, 590, 0, false},
                          {32468, 9002, 5, true}, {32470, 597, 2, true}, {32470, 598, 2, false},
                          {32490, 603, -1, true}, {32490, 604, -1, false}};
    for (const Case& c : cases) {
        // Each round reads slot 0, so the ribbon of the round before must not occupy it.
        ClearEffectState();
        OBJECT& t = Rider(c.model);
        SpawnRibbon(c.type, here, here, zero, 0, &t, 20.0f);
        Tick();
        const RibbonTrail& r = g_RibbonPool[0];
        EXPECT_EQ(r.Live != 0, c.rides) << c.type << " on " << c.model;
        if (c.rides && c.bone >= 0) { EXPECT_NEAR(r.Position[0], BoneX(c.bone), 1e-3f) << c.type; }
        t.Live = 0;
        Tick();
        EXPECT_EQ(r.Live, 0) << c.type << " outlived its effect";
    }
}

TEST_F(BoneRiderTest, GroundWindRibbonsSampleFramesApartByTheirEffectsStep) {
    OBJECT& t = Rider(597);
    // Set before the spawn, so the step is in place whether the ribbon reads it at creation or in
    // its tick.
    EffectFrameOffsetStep(&t) = 0.5f;
    SpawnRibbon(32470, here, here, zero, 2, &t, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    Tick();
    // The bones have no height of their own, so the 20 is added by the ribbon.
    EXPECT_NEAR(r.Position[2], here[2] + 20.0f, 1e-3f);
    EXPECT_NEAR(r.Light[0], 0.49f, 1e-5f);
}

TEST_F(BoneRiderTest, TheSwordRibbonPacesItsSwordsSwing) {
    OBJECT& t = Rider(603);
    // A frame other than 0, so that the rewind done by the spawn can be seen. No tick runs in this
    // test: all four results come from creation alone.
    t.AnimationFrame = 7.0f;
    SpawnRibbon(32490, here, here, zero, 0, &t, 20.0f);
    EXPECT_FLOAT_EQ(EffectSpeed(&t), 1.5f);
    EXPECT_FLOAT_EQ(t.AnimationFrame, 0.0f);
    EXPECT_EQ(g_RibbonPool[0].Extra, 9);
    EXPECT_EQ(g_RibbonPool[0].NumTails, -1);
}

// A rider half-way into its action, its bones moving between frames, drawn in the pose of its own frame.
class PosedRiderTest : public RibbonFamilyTest {
protected:
    static constexpr int kModel = 9003, kBones = 53;
    void SetUp() override {
        RibbonFamilyTest::SetUp();
        // The bones must come from loaded key frames here, since the fixed matrices of
        // BoneRiderTest look the same at every frame.
        LoadPosedModel(kModel, 2, 3, kBones);
        BmdModel& m = g_ModelTable[kModel];
        m.CurrentAction = 1;
        m.Actions[1].PlaySpeed = 0.5f;
        rider.Reset();
        rider.Live = 1;
        rider.Type = kModel;
        rider.CurrentAction = rider.PriorAction = 1;
        rider.AnimationFrame = 1.6f;
        VectorCopy(here, rider.Position);
        // A quarter turn makes a ribbon that ignores the rider's rotation miss its bone.
        rider.Angle[2] = 90.0f;
        // Runs after the frame, action and angle are set, because the pose is computed from them.
        m.AnimateBones(drawn, rider.AnimationFrame, rider.PriorAnimationFrame, rider.PriorAction, rider.Angle, nullptr,
                       false, false);
        rider.BoneTransform = drawn;
    }
    void TearDown() override {
        // The rider lets go of the model and the pose before the model is released.
        rider.Reset();
        g_ModelTable[kModel].Release();
        RibbonFamilyTest::TearDown();
    }
    float drawn[kBones][3][4] = {};
    OBJECT rider;
};

TEST_F(PosedRiderTest, LavaRibbonsLandOnTheirBonesAtTheirOwnTenthsOfTheLastTick) {
    for (int k = 0; k < 14; ++k) SpawnRibbon(32238, here, here, zero, k, &rider, 20.0f);
    Tick();
    for (int k = 0; k < 14; ++k) {
        const RibbonTrail& r = g_RibbonPool[k];
        // One tick of the action (0.5 a tick) back, plus k tenths.
        const float frame = 1.6f - (0.5f * 10.0f - static_cast<float>(k % 7)) * 0.1f;
        const auto want = BoneAtFrame(rider, frame, k < 7 ? LAVA_FIRST_BONE : LAVA_SECOND_BONE);
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(r.Position[c], want[c], 0.05f) << "sub-type " << k;
        // Neighbours on one bone must lie apart, or ribbons that all sampled one frame could go
        // unnoticed. The first of each group is left out, having no predecessor on its bone.
        if (k % 7 > 0) { EXPECT_GT(Apart(r.Position, g_RibbonPool[k - 1].Position), 1.0f) << "sub-type " << k; }
    }
}

// Unlike the lava ribbons, these sample the rider's current frame, 1.6, with no offset. The bone
// is passed in by the spawn call.
TEST_F(PosedRiderTest, BoneTrailsSitOnTheirBonesAtTheTargetsFrame) {
    const struct {
        int subType, bone;
    } trails[] = {{48, 24}, {49, 28}, {50, 32}, {51, 44}, {52, 48}, {53, 52}, {57, 40}};
    for (const auto& t : trails)
        SpawnRibbon(32223, here, here, zero, t.subType, &rider, 20.0f, static_cast<int16_t>(t.bone), 0, 0, 5);
    Tick();
    for (size_t i = 0; i < std::size(trails); ++i) {
        // Entry i of the table is read from slot i, so the table order and the spawn order must
        // stay the same.
        const auto want = BoneAtFrame(rider, rider.AnimationFrame, trails[i].bone);
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(g_RibbonPool[i].Position[c], want[c], 0.05f) << "sub-type " << trails[i].subType;
    }
}

TEST_F(BoneRiderTest, ASpiritTrailWeavesInEightTickHalves) {
    SpawnRibbon(32403, here, here, zero, 0, nullptr, 20.0f);
    RibbonTrail& r = g_RibbonPool[0];
    // Set by hand so that the first tick starts a full half. The two halves turn -80 and +80
    // degrees, which brings the yaw back to where it began.
    r.LifeTime = 63;  // 63 to 56 turn one way, 55 to 48 the other
    float yaw = r.Angle[2];
    for (int t = 0; t < 16; ++t) {
        Tick();
        const float step = t < 8 ? -10.0f : 10.0f;
        EXPECT_NEAR(r.Angle[2] - yaw, step, 1e-3f) << "tick " << t;
        // Moved on every tick, so that each check sees a single step and not the sum of the turns.
        yaw = r.Angle[2];
    }
    EXPECT_GE(Particles(32101), 1);
}

TEST_F(BoneRiderTest, ADivingTrailStartsOutAndAboveItsPointAndCirclesItOnceClose) {
    SpawnRibbon(32403, here, here, zero, 1, nullptr, 20.0f);
    RibbonTrail& r = g_RibbonPool[0];
    const float dx = r.Position[0] - here[0], dy = r.Position[1] - here[1];
    // The squares are compared: a tolerance of 1 on 90000 is about 1/600 of a unit in distance.
    EXPECT_NEAR(dx * dx + dy * dy, 300.0f * 300.0f, 1.0f);
    // Heights are absolute: with here[2] at 200, the start lies from 0 to just under 100 above the
    // point.
    EXPECT_GE(r.Position[2], 200.0f);
    EXPECT_LT(r.Position[2], 300.0f);
    r.Position[0] = here[0] + 50.0f;
    r.Position[1] = here[1];
    // Without speed the head stays 50 from its point during the tick, so the bearing computed
    // afterwards is the one it steered by.
    r.Velocity = 0.0f;
    Tick();
    const float bearing = CalcAngle(r.Position[0], r.Position[1], here[0], here[1]);
    // A heading 90 degrees off the bearing runs across the line to the point, which makes the
    // trail circle instead of closing in.
    EXPECT_NEAR(r.Angle[2], bearing - 90.0f, 1e-3f);
}

TEST_F(BoneRiderTest, PinLightsSpeedUpAndLoseATenthOfTheirLight) {
    SpawnRibbon(32374, here, here, zero, 0, nullptr, 20.0f);
    const RibbonTrail& r = g_RibbonPool[0];
    EXPECT_GE(r.LifeTime, 1);
    // The life varies within 1 to 3, so the test relies on one tick only.
    EXPECT_LE(r.LifeTime, 3);
    const float v = r.Velocity;
    Tick();
    EXPECT_NEAR(r.Velocity, v + 0.1f, 1e-4f);
    EXPECT_NEAR(r.Light[0], 0.9f, 1e-5f);
}

}  // namespace
}  // namespace fx
