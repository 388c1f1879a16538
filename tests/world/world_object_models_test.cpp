// Per-world animation settings applied to the loaded object models.
#include <gtest/gtest.h>

#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "world/world_object_models.h"
#include "data/world_number.h"
#include "world/world_objects.h"

namespace {

// Points a model slot at caller-owned actions and detaches them afterwards.
struct BorrowedActions {
    int slot;
    BorrowedActions(int s, BmdAction* actions, int count) : slot(s) {
        g_ModelTable[slot].Actions = actions;
        g_ModelTable[slot].ActionCount = static_cast<int16_t>(count);
    }
    ~BorrowedActions() {
        g_ModelTable[slot].Actions = nullptr;
        g_ModelTable[slot].ActionCount = 0;
    }
};

TEST(WorldObjectModels, SpeedsGoToTheNamedActionsOfTheirWorld) {
    BmdAction actions[4] = {};
    for (BmdAction& a : actions) a.PlaySpeed = 0.25f;
    BorrowedActions borrowed(17, actions, 4);

    ApplyWorldAnimationSettings(1);  // another world leaves slot 17 alone
    EXPECT_FLOAT_EQ(actions[0].PlaySpeed, 0.25f);

    ApplyWorldAnimationSettings(57);
    const float expected[4] = {0.8f, 0.8f, 1.0f, 1.0f};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(actions[i].PlaySpeed, expected[i]) << "action " << i;
}

TEST(WorldObjectModels, ModelsWithFewerActionsOrNoMeshesStayWithinBounds) {
    BmdAction one[1] = {};
    one[0].PlaySpeed = 0.25f;
    BorrowedActions borrowed(40, one, 1);  // world 1 sets action 1, which this model lacks
    ApplyWorldAnimationSettings(1);
    EXPECT_FLOAT_EQ(one[0].PlaySpeed, 0.25f);

    BmdAction two[2] = {};
    BorrowedActions shorter(17, two, 2);  // world 57 names actions 0-3 of slot 17
    ApplyWorldAnimationSettings(57);
    EXPECT_FLOAT_EQ(two[1].PlaySpeed, 0.8f);

    g_ModelTable[11].MeshCount = 0;
    g_ModelTable[11].ScrollMesh = -1;
    ApplyWorldAnimationSettings(8);
    EXPECT_EQ(g_ModelTable[11].ScrollMesh, -1);  // an empty slot gets no scroll mesh

    g_ModelTable[12].MeshCount = 1;  // count only: nothing reads the meshes here
    g_ModelTable[12].ScrollMesh = -1;
    ApplyWorldAnimationSettings(8);
    EXPECT_EQ(g_ModelTable[12].ScrollMesh, 0);
    g_ModelTable[12].MeshCount = 0;
}

// Without the model files the slots stay empty, yet the client's own objects are placed.
TEST(WorldObjectModels, ExtrasPlaceTheClientsOwnObjectsOnlyInTheirWorld) {
    g_iSceneState = 5;
    const struct {
        int world, objects;
    } cases[] = {{2, 3}, {3, 1}, {55, 1}, {9, 0}, {79, 0}};
    for (const auto& c : cases) {
        DeleteAllWorldObjects();
        LoadWorldExtras(c.world);
        EXPECT_EQ(CountWorldObjects(), c.objects) << "world " << c.world;
    }
    EXPECT_EQ(g_ModelTable[1069].MeshCount, 0);
    DeleteAllWorldObjects();
}

}  // namespace
