// Tests of the cloth wind's random walk and of the physics manager's list of cloths.
#include <gtest/gtest.h>

#include "characters/cloth_fixture.h"
#include "characters/physics_manager.h"

using clothtest::ClothTest;

// Each case scripts a single draw and takes a single step, so the result can be worked out by
// hand. A step lies between -0.1 (draw 0) and 0.099 (draw 199), and the limits apply after it is
// added.
TEST_F(ClothTest, WindWalksByTheDrawAndStaysBetweenMinusPointTwoAndOne) {
    struct Case {
        float before;
        int draw;
        float after;
    } cases[] = {
        {0.0f, 150, 0.05f},    // (150 % 200 - 100) / 1000
        {0.0f, 0, -0.1f},      // -100 / 1000
        {0.0f, 399, 0.099f},   // 399 % 200 = 199
        {-0.15f, 0, -0.2f},    // below -0.2 is -0.2
        {0.95f, 199, 1.0f},    // 1.049: 1.0 or more is 1.0
        {1.0f, 100, 1.0f},     // exactly 1.0 stays 1.0
    };
    for (const Case& c : cases) {
        g_ClothWind = c.before;
        SetRandomScript({c.draw});
        MoveClothWind();
        EXPECT_NEAR(g_ClothWind, c.after, 1e-6f) << c.before << " " << c.draw;
    }
    // Seeded draws replace the scripted ones for a long walk. Both extremes start at 0, so the
    // last two checks hold only if the wind really went below 0 and above 0.5.
    SeedRandom(7);
    g_ClothWind = 0.0f;
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        MoveClothWind();
        low = std::min(low, g_ClothWind);
        high = std::max(high, g_ClothWind);
    }
    EXPECT_GE(low, -0.2f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.0f);  // the walk reaches both sides
    EXPECT_GT(high, 0.5f);
}

TEST_F(ClothTest, ManagerStepsTheWindAndItsClothsAndRemovesOnlyTheFirstOfAnOwner) {
    CPhysicsManager manager;
    OBJECT other;
    other.Type = clothtest::kModel;
    CPhysicsCloth* first = new CPhysicsCloth();
    CPhysicsCloth* second = new CPhysicsCloth();
    CPhysicsCloth* third = new CPhysicsCloth();
    ASSERT_TRUE(first->Create(&owner, 0, 0, 0, 0, 2, 3, 10, 10, 0, 0, 0x1000));
    ASSERT_TRUE(second->Create(&owner, 0, 0, 0, 0, 2, 3, 10, 10, 0, 0, 0x1000));
    ASSERT_TRUE(third->Create(&other, 0, 0, 0, 0, 2, 3, 10, 10, 0, 0, 0x1000));
    manager.Add(first);
    manager.Add(second);
    manager.Add(third);
    EXPECT_EQ(manager.GetCount(), 3);

    const float before = second->GetVertices()[5].Position[2];
    g_ClothWind = 0.0f;
    SetRandomScript({150});
    // One Move takes one draw for the shared wind, 0 + (150 - 100) / 1000 = 0.05, and then steps
    // the cloths with the new value, which is why the second cloth reports 0.05 and not 0.
    manager.Move(0.005f);
    EXPECT_NEAR(g_ClothWind, 0.05f, 1e-6f);
    EXPECT_NE(second->GetVertices()[5].Position[2], before);  // stepped
    EXPECT_FLOAT_EQ(second->GetWindStrength(), 0.05f);

    glrec::Clear();
    manager.Render();
    // Each cloth of 2 by 3 points opens two quad batches, so three cloths give 6, and 4 once one
    // has been removed.
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 6);

    manager.Remove(&owner);
    EXPECT_EQ(manager.GetCount(), 2);
    glrec::Clear();
    manager.Render();
    EXPECT_EQ(glrec::Count("Begin", GL_QUADS), 4);
    manager.Remove(&owner);
    manager.Remove(&owner);  // none left of that owner
    EXPECT_EQ(manager.GetCount(), 1);
    // The manager deletes the last one when it goes.
}

TEST_F(ClothTest, EmptyManagerDrawsNothingAndTouchesNoRenderState) {
    CPhysicsManager manager;
    glrec::Clear();
    manager.Render();
    EXPECT_TRUE(glrec::Calls().empty());
    g_ClothWind = 0.3f;
    // The wind walks even with no cloths, but draw 100 is a step of (100 - 100) / 1000 = 0, so 0.3
    // stays.
    SetRandomScript({100});
    manager.Move(0.005f);
    EXPECT_NEAR(g_ClothWind, 0.3f, 1e-6f);
}
