// An item model in a slot: its place on the camera ray, its pose and its spin while highlighted.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "items/item_slot_model.h"

namespace {

class ItemSlotModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        VectorCopy(g_vCameraEye, m_SavedEye);
        m_fSavedTime = g_fWorldTime;
        g_vCameraEye[0] = 100.0f;
        g_vCameraEye[1] = 200.0f;
        g_vCameraEye[2] = 300.0f;
    }
    void TearDown() override {
        VectorCopy(m_SavedEye, g_vCameraEye);
        g_fWorldTime = m_fSavedTime;
    }
    vec3_t m_SavedEye{};
    float m_fSavedTime = 0.0f;
};

TEST_F(ItemSlotModelTest, ATenthOfTheWayOrLessWhenFreeStanding) {
    const vec3_t point = {1100.0f, 1200.0f, -700.0f};
    const int model = 1137 + 1;  // a sword
    const ItemSlotPlacement p = GetItemSlotPlacement(model);
    OBJECT o;
    PoseItemInSlot(o, model, point, false, false);
    EXPECT_FLOAT_EQ(o.Position[0], 200.0f + p.offset[0]);
    EXPECT_FLOAT_EQ(o.Position[1], 300.0f + p.offset[1]);
    EXPECT_FLOAT_EQ(o.Position[2], 200.0f + p.offset[2]);
    PoseItemInSlot(o, model, point, false, true);
    EXPECT_FLOAT_EQ(o.Position[0], 170.0f + p.offset[0]);
    EXPECT_FLOAT_EQ(o.Position[2], 230.0f + p.offset[2]);
    EXPECT_EQ(o.Type, model);
    EXPECT_FLOAT_EQ(o.Scale, p.scale);
    EXPECT_GT(o.Scale, 0.0f);
    for (int c = 0; c < 3; ++c) EXPECT_FLOAT_EQ(o.Angle[c], p.angle[c]);
}

TEST_F(ItemSlotModelTest, AHighlightedModelTurnsWithTheWorldClock) {
    const vec3_t point = {0, 0, 0};
    OBJECT o;
    g_fWorldTime = 1000.0f;
    PoseItemInSlot(o, 1137 + 2048, point, true, false);
    EXPECT_FLOAT_EQ(o.Angle[1], 450.0f);
    const float still = GetItemSlotPlacement(1137 + 2048).angle[1];
    PoseItemInSlot(o, 1137 + 2048, point, false, false);
    EXPECT_FLOAT_EQ(o.Angle[1], still);
}

TEST(ItemSlotPlacement, LongWeaponsLieAlongTheDiagonalAndOthersStandUpright) {
    EXPECT_NE(GetItemSlotPlacement(1137 + 0).angle[2], 0.0f);           // sword
    EXPECT_EQ(GetItemSlotPlacement(1137 + 7 * 512).angle[2], 0.0f);     // helm
    EXPECT_EQ(GetItemSlotPlacement(9485).scale, GetItemSlotPlacement(1137 + 14 * 512).scale);  // a substitute look
}

}  // namespace
