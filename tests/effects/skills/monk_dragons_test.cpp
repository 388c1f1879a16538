// Tests of the monk class's dragon kick, lava and rising dragon: they live only while the caster's skill
// action plays, sweep their ribbons in the action's window and run their one-time steps once.
#include <gtest/gtest.h>

#include <cstring>

#include "effects/monk_fixture.h"
#include "effects/posed_model.h"

namespace fx {
namespace {

class MonkDragonTest : public MonkTest {
protected:
    static int CountRibbons(int type) {
        int n = 0;
        for (const RibbonTrail& r : g_RibbonPool) n += r.Live && r.Type == type ? 1 : 0;
        return n;
    }
    void Pose(int action, float frame) {
        other->CurrentAction = static_cast<uint16_t>(action);
        other->AnimationFrame = frame;
    }
};

TEST_F(MonkDragonTest, KickAndLavaEndOnceTheCasterLeavesTheSkillAction) {
    struct Case {
        int type, action;
        float frame;
        bool live, lives;
    };
    for (const Case& c : {Case{597, 252, 3.0f, true, true}, Case{597, 251, 3.0f, true, false},
                          Case{597, 252, 12.5f, true, false}, Case{597, 252, 3.0f, false, false},
                          Case{32238, 253, 1.0f, true, true}, Case{32238, 250, 1.0f, true, false},
                          Case{32238, 253, 10.5f, true, false}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* skill = Make(c.type, 0, other, 1.0f);
        ASSERT_NE(skill, nullptr);
        Pose(c.action, c.frame);
        other->Live = c.live;
        Tick(skill);
        EXPECT_EQ(skill->Live != 0, c.lives) << c.type << " " << c.action << " " << c.frame;
        other->Live = 1;
    }
}

TEST_F(MonkDragonTest, KickSweepsItsWindRibbonsOnlyBetweenFramesFourAndFive) {
    struct Case {
        float frame;
        int ribbons;
    };
    // Speed 2 x 0.5: ten poses a tick.
    for (const Case& c : {Case{4.5f, 10}, Case{4.0f, 0}, Case{5.0f, 0}}) {
        ClearEffectState();
        RegisterEffectFamilies();
        OBJECT* kick = Make(597, 0, other, 1.0f);
        ASSERT_NE(kick, nullptr);
        EXPECT_FLOAT_EQ(EffectSpeed(kick), 1.0f);
        EXPECT_EQ(EffectLifeTime(kick), 200);
        Pose(252, c.frame);
        Tick(kick);
        EXPECT_EQ(CountRibbons(32470), c.ribbons) << c.frame;
    }
}

TEST_F(MonkDragonTest, KickStrikesLightningOnItsTargetAndFollowsTheCasterOnlyWithOne) {
    struct Case {
        bool target;
        int thunder, sparks;
    };
    // Two bursts of four steps, each a thunder, a mega bolt and two small sparks; every odd step one more.
    for (const Case& c : {Case{true, 8, 4}, Case{false, 0, 0}}) {
        ClearEffectState();
        ClearParticles();
        RegisterEffectFamilies();
        other->SkillTarget = -1;
        if (c.target) GiveTarget();
        OBJECT* kick = Make(597, 0, other, 1.0f);
        ASSERT_NE(kick, nullptr);
        Pose(252, 6.0f);
        other->Position[0] += 200.0f;
        Tick(kick);
        EXPECT_EQ(CountParticles(32054), c.thunder);
        EXPECT_EQ(CountParticles(32387), c.thunder);
        EXPECT_EQ(CountParticles(32049), 2 * c.thunder);
        EXPECT_EQ(CountParticles(32048), c.sparks);
        EXPECT_FLOAT_EQ(kick->Position[0], c.target ? origin[0] + 200.0f : origin[0]);
    }
}

TEST_F(MonkDragonTest, KickPastFrameEightHoldsItsLifeAtTheSoundGate) {
    GiveTarget();
    OBJECT* kick = Make(597, 0, other, 1.0f);
    ASSERT_NE(kick, nullptr);
    Pose(252, 9.0f);
    for (int i = 0; i < 5; ++i) {
        Tick(kick);
        ASSERT_TRUE(kick->Live);
        EXPECT_EQ(EffectLifeTime(kick), 149);
    }
}

TEST_F(MonkDragonTest, LavaDropsItsShockwaveAndGroundWaveTogetherOnce) {
    OBJECT* lava = Make(32238, 0, other, 1.0f);
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(EffectLifeTime(lava), 999);
    EXPECT_FLOAT_EQ(EffectSpeed(lava), 0.25f);
    Pose(253, 4.0f);
    Tick(lava);
    EXPECT_EQ(Count(590), 0);
    // int(0.25 x 10) poses, two ribbons each.
    EXPECT_EQ(CountRibbons(32238), 4);
    Pose(253, 5.5f);
    Tick(lava);
    EXPECT_EQ(Count(590, 1), 1);
    EXPECT_EQ(Count(596, 1), 1);
    EXPECT_EQ(First(590, 1)->Owner, other);
    EXPECT_EQ(First(596, 1)->Owner, lava);
    EXPECT_EQ(EffectLifeTime(lava), 79);
    // The fountain: one fire particle and four of the ring around it.
    EXPECT_EQ(CountParticles(32048), 4);
    Tick(lava, 3);
    EXPECT_EQ(Count(590, 1), 1);
    EXPECT_EQ(Count(596, 1), 1);
    EXPECT_EQ(CountParticles(32048), 16);
}

// The caster's body is a model whose bones move between frames, drawn in the pose of its own frame.
class PosedMonkTest : public MonkDragonTest {
protected:
    static constexpr int kPosedBody = 1151, kBones = 40;
    void SetUp() override {
        MonkDragonTest::SetUp();
        LoadPosedModel(kPosedBody, 254, 10, kBones);
        BmdModel& m = g_ModelTable[kPosedBody];
        m.Actions[253].PlaySpeed = 0.5f;
        m.CurrentAction = 253;
        other->Type = kPosedBody;
        other->Angle[2] = 60.0f;
        other->HeadAngle[0] = other->HeadAngle[1] = 0.0f;
        other->PriorAction = 253;
        other->PriorAnimationFrame = 2.0f;
        Pose(253, 3.55f);
        m.AnimateBones(drawn, other->AnimationFrame, other->PriorAnimationFrame, other->PriorAction, other->Angle,
                       nullptr, false, false);
        savedBones = other->BoneTransform;
        other->BoneTransform = drawn;
    }
    void TearDown() override {
        other->BoneTransform = savedBones;
        g_ModelTable[kPosedBody].Release();
        g_ModelTable[597].Release();  // the kick's own model, when a test gave it one
        MonkDragonTest::TearDown();
    }
    float drawn[kBones][3][4] = {};
    float (*savedBones)[3][4] = nullptr;
};

TEST_F(PosedMonkTest, LavaRibbonsStartOnTheCastersLimbsAtEachSweptFrameAndLeaveItsDrawnPose) {
    OBJECT* lava = Make(32238, 0, other, 1.0f);
    ASSERT_NE(lava, nullptr);
    float before[kBones][3][4];
    std::memcpy(before, drawn, sizeof before);
    Tick(lava);
    // Five poses a tenth of a frame apart over the last tick's half frame, a ribbon on each limb at each.
    ASSERT_EQ(CountRibbons(32238), 10);
    for (int i = 0; i < 5; ++i) {
        const float frame = 3.05f + 0.1f * static_cast<float>(i);
        const struct {
            const RibbonTrail& ribbon;
            int subType, bone;
        } limbs[] = {{g_RibbonPool[2 * i], i, 36}, {g_RibbonPool[2 * i + 1], i + 7, 28}};
        for (const auto& limb : limbs) {
            EXPECT_EQ(limb.ribbon.SubType, limb.subType);
            const auto want = BoneAtFrame(*other, frame, limb.bone);
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(limb.ribbon.Position[c], want[c], 0.05f) << "pose " << i << " bone " << limb.bone;
        }
        if (i > 0) { EXPECT_GT(Apart(g_RibbonPool[2 * i].Position, g_RibbonPool[2 * i - 2].Position), 1.0f); }
    }
    EXPECT_EQ(std::memcmp(before, drawn, sizeof before), 0) << "the caster is still drawn in its own frame's pose";
}

TEST_F(PosedMonkTest, KickRibbonsStartOnTheSweptFramesFirstBonePlacedOnTheKick) {
    LoadPosedModel(kPosedBody, 254, 10, kBones, 12.0f, 30.0f);  // a root that turns far between frames
    LoadPosedModel(597, 1, 2, 3);
    g_ModelTable[kPosedBody].Actions[252].PlaySpeed = 0.25f;
    g_ModelTable[kPosedBody].CurrentAction = 252;
    other->PriorAction = 252;
    other->PriorAnimationFrame = 3.0f;
    Pose(252, 4.5f);
    OBJECT* kick = Make(597, 0, other, 1.0f);
    ASSERT_NE(kick, nullptr);
    kick->Position[0] += 300.0f;  // the kick lags behind the caster until its tick ends
    Tick(kick);
    // Five poses a twentieth of a frame apart over the kick action's last quarter frame.
    ASSERT_EQ(CountRibbons(32470), 5);
    for (int i = 0; i < 5; ++i) {
        auto want = BoneAtFrame(*other, 4.25f + 0.05f * static_cast<float>(i), 1);
        want[0] += 300.0f;
        EXPECT_LT(Apart(g_RibbonPool[i].Position, want.data()), 0.05f) << "pose " << i;
        if (i > 0) { EXPECT_GT(Apart(g_RibbonPool[i].Position, g_RibbonPool[i - 1].Position), 0.2f) << "pose " << i; }
    }
}

TEST_F(MonkDragonTest, RisingDragonsFlareEndsAfterOneTick) {
    OBJECT crack{};
    crack.Live = 1;
    OBJECT* dragon = Make(598, 0, &crack, 0.8f);
    ASSERT_NE(dragon, nullptr);
    EXPECT_EQ(EffectLifeTime(dragon), 300);
    EXPECT_FLOAT_EQ(dragon->Position[2], 10.0f);
    EXPECT_GE(dragon->Angle[2], 45.0f);
    EXPECT_LE(dragon->Angle[2], 224.0f);
    Tick(dragon);
    EXPECT_EQ(Count(32429), 0);
    dragon->AnimationFrame = 2.0f;
    Tick(dragon);
    OBJECT* flare = First(32429, 1);
    ASSERT_NE(flare, nullptr);
    EXPECT_EQ(flare->Owner, dragon);
    EXPECT_EQ(EffectLifeTime(dragon), 79);
    EXPECT_NEAR(dragon->Alpha, 0.96f * 0.96f, 1e-5f);
    Tick(flare);
    EXPECT_FALSE(flare->Live);
    Tick(dragon);
    EXPECT_EQ(Count(32429), 0);
}

}  // namespace
}  // namespace fx
