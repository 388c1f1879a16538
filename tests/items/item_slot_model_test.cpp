// An item model in a slot: its place on the camera ray, its pose and its spin while highlighted.
#include <gtest/gtest.h>

#include "core/camera.h"
#include "core/scene_state.h"
#include <memory>

#include "data/items/item_table.h"
#include "data/object_records.h"
#include "items/item_slot_model.h"

namespace {

// Checks how an item model is placed in a slot. GetItemSlotPlacement gives the angles, scale,
// offset and drawn model for a model number and level word; PoseItemInSlot combines that with the
// camera eye and a target point and fills an OBJECT. Both camera eye and world clock are globals,
// so the fixture fixes the eye at 100, 200, 300 and restores both afterwards.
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
    // Lies 1000 away from the eye on each axis, so a tenth of the way is 100: 200, 300, 200 before
    // the offset. Free standing takes 7 %, which gives 170 and 230 for x and z.
    const vec3_t point = {1100.0f, 1200.0f, -700.0f};
    // Model numbers are 1137 plus the item type, itself group x 512 + index.
    const int model = 1137 + 1;  // a sword
    const ItemSlotPlacement p = GetItemSlotPlacement(model);
    OBJECT o;
    PoseItemInSlot(o, model, 0, point, false, false);
    EXPECT_FLOAT_EQ(o.Position[0], 200.0f + p.offset[0]);
    EXPECT_FLOAT_EQ(o.Position[1], 300.0f + p.offset[1]);
    EXPECT_FLOAT_EQ(o.Position[2], 200.0f + p.offset[2]);
    PoseItemInSlot(o, model, 0, point, false, true);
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
    PoseItemInSlot(o, 1137 + 2048, 0, point, true, false);
    // The clock sets this angle directly, and it is not brought back below 360.
    EXPECT_FLOAT_EQ(o.Angle[1], 450.0f);
    const float still = GetItemSlotPlacement(1137 + 2048).angle[1];
    // The same object is posed again to show that the spin does not stay behind once the highlight
    // ends.
    PoseItemInSlot(o, 1137 + 2048, 0, point, false, false);
    EXPECT_FLOAT_EQ(o.Angle[1], still);
}

TEST(ItemSlotPlacement, LongWeaponsLieAlongTheDiagonalAndOthersStandUpright) {
    EXPECT_NE(GetItemSlotPlacement(1137 + 0).angle[2], 0.0f);           // sword
    EXPECT_EQ(GetItemSlotPlacement(1137 + 7 * 512).angle[2], 0.0f);     // helm
}

// Rows of the placement table: a model, its level word, and the pose, scale and drawn model it gets.
TEST(ItemSlotPlacement, GroupDefaultsAndOwnRowsByModel) {
    // Armour such as the helm is drawn as model 1129 with a body height of its own, -160 for the
    // helm and 0 for the boots. The level word keeps the level from bit 3 up, and for 8317 it
    // picks the drawn model: 9475 at level 0, 8317 itself at level 1, 9476 at level 2.
    struct Row {
        int model, levelWord;
        float ax, ay, az, scale;
        int drawn;
        float body;
    } rows[] = {
        {1137 + 1, 0, 180, 270, 15, 0.0025f, 1137 + 1, 0},      // a one-handed sword of group 0
        {3188, 0, 180, 270, 15, 0.0025f, 3188, 0},              // group 4, index 3: weapon angles
        {3195, 0, 90, 180, 20, 0.0025f, 3195, 0},               // group 4, index 10
        {1137 + 7 * 512, 0, 270, -10, 0, 0.0039f, 1129, -160},  // a helm on the player skeleton
        {1137 + 11 * 512, 0, 270, -10, 0, 0.0032f, 1129, 0},    // boots
        {1137 + 9 * 512 + 3, 0, 270, -10, 0, 0.0033f, 1129, -50},
        {7870, 0, 360, 0, 0, 0.0025f, 7870, 0},
        {1137 + 14 * 512 + 1, 0, 270, -10, 0, 0.0035f, 1137 + 14 * 512 + 1, 0},
        {9485, 0, 270, -10, 0, 0.0025f, 9485, 0},               // a substitute look outside the groups
        {585, 0, 0, 0, 0, 0.0039f, 1129, -100},
        {8317, 0, 180, 0, 0, 0.0025f, 9475, 0},                 // level 0 draws its own look
        {8317, 1 << 3, 270, 90, 0, 0.0035f, 8317, 0},
        {8317, 2 << 3, 90, 0, 0, 0.0025f, 9476, 0},
        {7420, 0, 270, 90, 0, 0.0035f, 7420, 0},                // a combined jewel by its index
        {3206, 0, 180, -90, 15, 0.0022f, 3206, 0},
    };
    for (const Row& r : rows) {
        const ItemSlotPlacement p = GetItemSlotPlacement(r.model, r.levelWord);
        EXPECT_FLOAT_EQ(p.angle[0], r.ax) << r.model;
        EXPECT_FLOAT_EQ(p.angle[1], r.ay) << r.model;
        EXPECT_FLOAT_EQ(p.angle[2], r.az) << r.model;
        EXPECT_FLOAT_EQ(p.scale, r.scale) << r.model;
        EXPECT_EQ(p.drawnModel, r.drawn) << r.model;
        EXPECT_FLOAT_EQ(p.bodyHeight, r.body) << r.model;
    }
    EXPECT_FLOAT_EQ(GetItemSlotPlacement(3206).offset[0], -0.07f);
    EXPECT_FLOAT_EQ(GetItemSlotPlacement(3206).offset[1], 0.08f);
}

TEST_F(ItemSlotModelTest, ATwoHandedWeaponLiesSteeperAndSomeModelsTurnOnTheirOwn) {
    ItemInfo* saved = g_ItemInfo;
    // The trailing parentheses zero the table, so type 5 is the only two-handed entry.
    std::unique_ptr<ItemInfo[]> table(new ItemInfo[MAX_ITEM_TYPES]());
    table[5].twoHanded = 1;
    g_ItemInfo = table.get();
    const float oneHanded = GetItemSlotPlacement(1137 + 4).angle[2];
    const float twoHanded = GetItemSlotPlacement(1137 + 5).angle[2];
    g_fWorldTime = 500.0f;
    // No highlight is involved: for this model the placement itself reads the world clock.
    const float turning = GetItemSlotPlacement(7865).angle[1];
    // Put back before the checks; the results are already copied into floats and no longer need
    // the table.
    g_ItemInfo = saved;
    EXPECT_FLOAT_EQ(oneHanded, 15.0f);
    EXPECT_FLOAT_EQ(twoHanded, 25.0f);
    EXPECT_FLOAT_EQ(turning, 100.0f);
}

}  // namespace
