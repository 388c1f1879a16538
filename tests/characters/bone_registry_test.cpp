// Named bones: registration per character and name, removal, and world positions of the pose.
#include <gtest/gtest.h>

#include "assets/bmd_model.h"
#include "character_fixture.h"

using chartest::CharacterTest;

namespace {

class BoneRegistry : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // The models may hold a skeleton an earlier test loaded: the counts go back as they were, or
        // their release would miss the bones' keys.
        m_SavedBones = g_ModelTable[kModel].BoneCount;
        m_SavedSmallBones = g_ModelTable[kSmallModel].BoneCount;
        g_ModelTable[kModel].BoneCount = 6;
        a = CreateCharacter(1, kModel, 2, 3, 0.0f);
        b = CreateCharacter(2, kModel, 7, 7, 0.0f);
        // Bone 3 of a sits 10 units along x from the model origin, bone 5 at (0, 4, 2).
        SetTranslation(a, 3, 10, 0, 0);
        SetTranslation(a, 5, 0, 4, 2);
        SetTranslation(b, 3, -6, 0, 0);
    }
    void TearDown() override {
        CharacterTest::TearDown();
        g_ModelTable[kModel].BoneCount = m_SavedBones;
        g_ModelTable[kSmallModel].BoneCount = m_SavedSmallBones;
    }
    static void SetTranslation(CHARACTER* c, int bone, float x, float y, float z) {
        float(&m)[3][4] = c->Object.BoneTransform[bone];
        m[0][0] = m[1][1] = m[2][2] = 1.0f;
        m[0][3] = x;
        m[1][3] = y;
        m[2][3] = z;
    }
    static constexpr int kModel = 650, kSmallModel = 651;
    int16_t m_SavedBones = 0, m_SavedSmallBones = 0;
    CHARACTER* a = nullptr;
    CHARACTER* b = nullptr;
};

TEST_F(BoneRegistry, PositionsScaleWithTheObjectAndMoveWithIt) {
    RegisterBone(a, "Rabbit_1", 3);
    a->Object.Scale = 1.5f;
    float out[3] = {0, 0, 0};
    ASSERT_TRUE(GetBonePosition(&a->Object, "Rabbit_1", out));
    EXPECT_FLOAT_EQ(out[0], 250.0f + 15.0f);
    EXPECT_FLOAT_EQ(out[1], 350.0f);
    const float offset[3] = {0, 2, 0};
    ASSERT_TRUE(GetBonePositionOffset(&a->Object, "Rabbit_1", offset, out));
    EXPECT_FLOAT_EQ(out[0], 265.0f);
    EXPECT_FLOAT_EQ(out[1], 353.0f);
    EXPECT_EQ(GetBoneCharacter(&a->Object, "Rabbit_1"), a);
}

TEST_F(BoneRegistry, RegisteringANameAgainReplacesIt) {
    RegisterBone(a, "Rabbit_1", 3);
    RegisterBone(a, "Rabbit_1", 5);
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 1);
    EXPECT_EQ(GetBoneIndex(&a->Object, "Rabbit_1"), 5);
    float out[3];
    ASSERT_TRUE(GetBonePosition(&a->Object, "Rabbit_1", out));
    EXPECT_FLOAT_EQ(out[2], a->Object.Position[2] + 2.0f * a->Object.Scale);
}

TEST_F(BoneRegistry, EachCharacterFindsItsOwnNamesAndLosesOnlyItsOwn) {
    RegisterBone(a, "node_eyes01", 3);
    RegisterBone(b, "node_eyes01", 3);
    RegisterBone(a, "tail", 5);
    RegisterBone(nullptr, "tail", 1);  // no character: nothing
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 3);
    float pa[3], pb[3];
    ASSERT_TRUE(GetBonePosition(&a->Object, "node_eyes01", pa));
    ASSERT_TRUE(GetBonePosition(&b->Object, "node_eyes01", pb));
    EXPECT_FLOAT_EQ(pa[0], 250.0f + 9.0f);
    EXPECT_FLOAT_EQ(pb[0], 750.0f - 5.4f);
    EXPECT_EQ(GetBoneIndex(&a->Object, "Node_eyes01"), -1);  // names compare byte for byte
    UnregisterBone(a, "tail");
    EXPECT_EQ(GetBoneIndex(&a->Object, "tail"), -1);
    UnregisterBones(a);
    EXPECT_EQ(GetBoneIndex(&a->Object, "node_eyes01"), -1);
    EXPECT_EQ(GetBoneIndex(&b->Object, "node_eyes01"), 3);
    UnregisterAllBones();
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 0);
}

TEST_F(BoneRegistry, UnknownNamesAndForeignObjectsLeaveTheOutputAlone) {
    RegisterBone(a, "Rabbit_1", 3);
    float out[3] = {1, 2, 3};
    EXPECT_FALSE(GetBonePosition(&a->Object, "never", out));
    OBJECT loose;  // an object that is no character's
    EXPECT_FALSE(GetBonePosition(&loose, "Rabbit_1", out));
    EXPECT_EQ(GetBoneCharacter(&loose, "Rabbit_1"), nullptr);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[2], 3);
}

TEST_F(BoneRegistry, ABoneOutsideTheSkeletonIsRefusedAndLogged) {
    RegisterBone(a, "far", 6);  // the model has bones 0..5
    RegisterBone(a, "below", -1);
    RegisterBone(b, "ok", 2);
    float out[3] = {1, 2, 3};
    EXPECT_EQ(GetBoneIndex(&a->Object, "far"), -1);
    EXPECT_EQ(GetBoneIndex(&a->Object, "below"), -1);
    EXPECT_FALSE(GetBonePosition(&a->Object, "far", out));
    EXPECT_EQ(out[0], 1);
    EXPECT_NE(Log().find("Bone 6 of \"far\" is outside the skeleton of model 650"), std::string::npos) << Log();
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 1);
    // Every creation of the model names its bones again: the log tells of the bone once.
    RegisterBone(b, "far", 6);
    RegisterBone(a, "far", 6);
    const std::string log = Log();
    const size_t first = log.find("Bone 6 of");
    EXPECT_EQ(log.find("Bone 6 of", first + 1), std::string::npos) << log;
    EXPECT_EQ(CBoneManager::GetInstance().Count(), 1);
    // Set up again as a model with fewer bones: the registration stays but reads no further than
    // the new bone matrices.
    g_ModelTable[kSmallModel].BoneCount = 2;
    CreateCharacter(2, kSmallModel, 7, 7, 0.0f);
    EXPECT_EQ(GetBoneIndex(&b->Object, "ok"), 2);
    EXPECT_FALSE(GetBonePosition(&b->Object, "ok", out));
}

}  // namespace
