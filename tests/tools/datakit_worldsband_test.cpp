// The sample worlds' objects that show their own behaviour: the Rezedaz ice crystal's two meshes and
// its resting pose, the first Zedivez worlds' rising objects, and the worlds the move list leads to.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "assets/bmd_model.h"
#include "common/text_rows.h"
#include "data/move_command_data.h"
#include "data/small_tables.h"
#include "data/text_table.h"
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

bool HasTerrain(int world) {
    const int folder = CMapManager::GetFolderNumber(world);
    char path[96];
    std::snprintf(path, sizeof(path), "Data/World%d/EncTerrain%d.obj", folder, folder);
    std::vector<uint8_t> bytes;
    return platform::ReadFileBytes(RunPath(path).c_str(), bytes);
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

// The decorations the world decorations script stands among have their models in their worlds, so that
// they are drawn and their world's module makes their effects.
TEST(WorldsBandSample, TheDecoratedWorldsHaveTheirDecorationsModels) {
    const struct {
        int world, slot;
    } decorations[] = {{24, 36}, {24, 38}, {33, 56}, {33, 60}, {33, 70}, {42, 5}, {42, 92}, {68, 47}, {68, 37},
                       {45, 75}, {45, 76}};
    for (const auto& d : decorations) {
        SCOPED_TRACE(testing::Message() << "world " << d.world << ", slot " << d.slot);
        BmdModel model;
        EXPECT_TRUE(OpenObjectModel(d.world, d.slot, model));
        model.Release();
    }
}

// Worlds 2 and 3, where the move list's second and third destinations arrive, have their terrain.
TEST(WorldsBandSample, TheMoveListsPortalWorldsHaveTheirTerrain) {
    for (int world : {2, 3}) EXPECT_TRUE(HasTerrain(world)) << "world " << world;
}

// Each open row of the move list arrives, through the dev server's gate for it, in a world of terrain
// that the client calls by the row's name; the two rows whose equipment rules the client keeps are open,
// so a player reaches the worlds those rules are for.
TEST(WorldsBandSample, EachOpenMoveListRowArrivesInTheWorldOfItsName) {
    // The client's text table for the world names, the one before it put back at the end.
    struct KeptTexts {
        CTextTable saved = g_TextTable;
        ~KeptTexts() { g_TextTable = saved; }
    } kept;
    g_TextTable.Clear();
    ASSERT_TRUE(g_TextTable.Load(RunPath("Data/Local/Text.bmd").c_str(), TEXT_COUNTRY_MASK_STARTUP));
    std::vector<GateInfo> gates(MAX_GATES);
    GateInfo* const savedGates = g_GateInfo;
    g_GateInfo = gates.data();
    const bool gatesRead = LoadGateTable(RunPath("Data/Gate.bmd").c_str());
    g_GateInfo = savedGates;
    ASSERT_TRUE(gatesRead);
    CMoveCommandData list;
    ASSERT_TRUE(list.Load(RunPath("Data/Local/movereq.bmd").c_str()));
    const TextRows targets = ReadTextRows(RunPath("Data/Server/move_targets.txt"), 2);
    ASSERT_TRUE(targets.read);
    std::set<std::string> open;
    for (const TextRow& row : targets.rows) {
        const uint32_t destination = static_cast<uint32_t>(std::atoi(row.fields[0].c_str()));
        const int gate = std::atoi(row.fields[1].c_str());
        SCOPED_TRACE(testing::Message() << "destination " << destination << ", gate " << gate);
        const MOVE_COMMAND_INFO* info = nullptr;
        for (const MOVE_COMMAND_INFO* e : list.GetList())
            if (e->index == destination) info = e;
        ASSERT_NE(info, nullptr);
        ASSERT_TRUE(gate > 0 && gate < MAX_GATES);
        const GateInfo& arrival = gates[static_cast<size_t>(gate)];
        EXPECT_EQ(arrival.kind, 2);
        const std::string name(info->name, strnlen(info->name, sizeof info->name));
        EXPECT_EQ(CMapManager::GetMapName(arrival.world), name) << "world " << +arrival.world;
        EXPECT_TRUE(HasTerrain(arrival.world)) << "world " << +arrival.world;
        open.insert(name);
    }
    for (int text : {37, 55}) EXPECT_EQ(open.count(g_TextTable.Get(text)), 1u) << "text " << text;
}
