// Tests of where the effects that follow a character sit on its skeleton, read from the pose the owner is
// drawn with: the water rings round the bone their key names, the fire piece on the bone its skill field
// names, the arrow ring on the back's bone at the owner's own scale.
#include <gtest/gtest.h>

#include <cmath>

#include "effect_family_fixture.h"
#include "effects/sprite_pool.h"
#include "posed_model.h"

namespace fx {
namespace {

class OwnerBoneEffectsTest : public EffectFamilyTest {
protected:
    static constexpr int kBody = 1153, kBones = 30;
    void SetUp() override {
        EffectFamilyTest::SetUp();
        savedOther = *other;
        LoadPosedModel(kBody, 2, 3, kBones);
        BmdModel& m = g_ModelTable[kBody];
        m.CurrentAction = 1;
        m.Scale = 1.5f;
        other->Live = other->Visible = 1;
        other->Type = kBody;
        VectorCopy(origin, other->Position);
        other->Angle[0] = other->Angle[1] = 0.0f;
        other->Angle[2] = 120.0f;
        other->PriorAction = 1;
        other->PriorAnimationFrame = 0.0f;
        other->AnimationFrame = 1.4f;
        m.AnimateBones(drawn, other->AnimationFrame, other->PriorAnimationFrame, other->PriorAction, other->Angle,
                       nullptr, false, false);
        other->BoneTransform = drawn;
        for (OBJECT& sprite : g_SpritePool) sprite.Live = 0;
    }
    void TearDown() override {
        for (OBJECT& sprite : g_SpritePool) sprite.Live = 0;
        *other = savedOther;
        g_ModelTable[kBody].Release();
        EffectFamilyTest::TearDown();
    }
    std::array<float, 3> Bone(int bone) { return BoneAtFrame(*other, other->AnimationFrame, bone); }
    float drawn[kBones][3][4] = {};
    OBJECT savedOther;
};

TEST_F(OwnerBoneEffectsTest, WaterRingsCircleTheBoneTheirKeyNames) {
    OBJECT* rings = Make(32289, 0, other, 0.0f, 17);
    ASSERT_NE(rings, nullptr);
    Tick(rings);
    const float r = EffectSecondSpeed(rings);
    const auto b = Bone(17);
    // Each ring lies in one plane through the bone: x-z, x-y and y-z in turn.
    const int flat[3] = {1, 2, 0};
    int n = 0;
    for (const OBJECT& sprite : g_SpritePool) {
        if (!sprite.Live || sprite.Type != 32289) continue;
        ASSERT_LT(n, 3);
        EXPECT_NEAR(Apart(sprite.Position, b.data()), r, 0.05f) << "ring " << n;
        EXPECT_NEAR(sprite.Position[flat[n]], b[flat[n]], 0.05f) << "ring " << n;
        ++n;
    }
    EXPECT_EQ(n, 3);
}

TEST_F(OwnerBoneEffectsTest, AFirePieceRidesTheBoneItsSkillNames) {
    SpawnEffect(32369, origin, zero, white, 0, other, -1, 12, 0, 0, 0.0f, -1);
    OBJECT* piece = First(32369, 0);
    ASSERT_NE(piece, nullptr);
    Tick(piece);
    const auto b = Bone(12);
    EXPECT_LT(Apart(piece->Position, b.data()), 0.05f) << b[0] << ", " << b[1] << ", " << b[2];
    EXPECT_GT(Apart(b.data(), origin), 100.0f);  // the bone stands well off the body's origin
}

TEST_F(OwnerBoneEffectsTest, TheArrowRingAndItsLastArrowSitOnTheBackBoneAtTheOwnersScale) {
    other->Scale = 1.3f;  // the model record's scale (1.5) is not the one
    const struct {
        int type, subType;
    } cases[] = {{395, 1}, {399, 0}};
    for (const auto& c : cases) {
        OBJECT* arrow = Make(c.type, c.subType, other);
        ASSERT_NE(arrow, nullptr) << c.type;
        // The velocity holds the base colour, by which the common frame shifts the arrow after its body
        // placed it: left out here, to see the place itself.
        for (int k = 0; k < 3; ++k) EffectVelocity(arrow)[k] = 0.0f;
        Tick(arrow);
        g_ModelTable[kBody].Scale = 1.0f;
        const auto b = Bone(29);
        g_ModelTable[kBody].Scale = 1.5f;
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(arrow->Position[k], origin[k] + 1.3f * (b[k] - origin[k]), 0.05f) << c.type << " axis " << k;
    }
}

}  // namespace
}  // namespace fx
