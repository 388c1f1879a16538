// The sample worlds' objects that show their own behaviour: the Rezedaz ice crystal's two meshes and
// its resting pose, the first Zedivez worlds' rising objects, and the worlds of the move list's portals.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "data/world_number.h"
#include "platform/paths.h"

namespace {

std::string RunPath(const char* relative) {
    return platform::ResolvePath((std::string(VASK_BINARY_DIR) + "/run/" + relative).c_str());
}

// The world's object model of the slot, as its loader names it ("Data\ObjectN\ObjectMM.bmd").
bool OpenObjectModel(int world, int slot, BmdModel& model) {
    char path[96], file[32];
    std::snprintf(file, sizeof(file), "Object%02d.bmd", slot + 1);
    std::snprintf(path, sizeof(path), "Data/Object%d/%s", CMapManager::GetFolderNumber(world), file);
    std::vector<uint8_t> bytes;
    if (!platform::ReadFileBytes(RunPath(path).c_str(), bytes)) return false;
    return model.LoadFromMemory(file, bytes.data(), bytes.size());
}

}  // namespace

// The crystal draws mesh 0 and mesh 1 itself; the client rests it (action 1) once action 0 runs past
// frame 19, so action 0 needs more keys than that, and the rest must move the cap off the foot for a
// picture to show which action is drawn.
TEST(WorldsBandSample, TheIceCrystalHasTwoMeshesAndACapThatRisesAtRest) {
    BmdModel crystal;
    ASSERT_TRUE(OpenObjectModel(58, 20, crystal));
    ASSERT_EQ(crystal.MeshCount, 2);
    EXPECT_STRNE(crystal.TextureNames[0], crystal.TextureNames[1]);
    ASSERT_GE(crystal.ActionCount, 2);
    EXPECT_GT(crystal.Actions[0].KeyCount, 20);
    ASSERT_GT(crystal.BoneCount, 11);  // its sparkles stand on bones 5, 6, 8 and 11
    const BmdBone& cap = crystal.Bones[1];
    EXPECT_GT(cap.Keys[1].Positions[0][2], cap.Keys[0].Positions[0][2] + 50.0f);
    crystal.Release();
}

// Types 44 (a slow step of their modules) and 57 (the default step) in worlds 37 and 38: the same
// model, which climbs through its keys, so their speeds show as distances.
TEST(WorldsBandSample, TheFirstZedivezWorldsObjectsClimbThroughTheirKeys) {
    for (int world : {37, 38})
        for (int slot : {44, 57}) {
            SCOPED_TRACE(testing::Message() << "world " << world << ", slot " << slot);
            BmdModel model;
            ASSERT_TRUE(OpenObjectModel(world, slot, model));
            const BmdAction& a = model.Actions[0];
            ASSERT_GT(a.KeyCount, 32);
            const BmdBoneKeys& keys = model.Bones[0].Keys[0];
            EXPECT_GT(keys.Positions[a.KeyCount - 1][2], keys.Positions[0][2] + 200.0f);
            model.Release();
        }
}

// Worlds 2 and 3, where the move list's second and third destinations arrive, have their terrain.
TEST(WorldsBandSample, TheMoveListsPortalWorldsHaveTheirTerrain) {
    for (int world : {2, 3}) {
        const int folder = CMapManager::GetFolderNumber(world);
        char path[96];
        std::snprintf(path, sizeof(path), "Data/World%d/EncTerrain%d.obj", folder, folder);
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(platform::ReadFileBytes(RunPath(path).c_str(), bytes)) << path;
    }
}
