// The per-world models loaded before the terrain files: object models of slots 0-159, extra models of
// ambient creatures and props, the objects the client places itself, and animation settings.
#include "world/world_object_models.h"

#include "world/world_loading.h"

#include <cstdio>

#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "platform/gl_api.h"
#include "data/world_number.h"
#include "world/world_objects.h"

namespace {
struct NamedRun {
    int first, last;
    const char* stem;
};

// World 0 names its object models; each run numbers its files from 1.
const NamedRun kWorld0Models[] = {
    {0, 12, "Tree"},          {20, 27, "Grass"},        {30, 34, "Stone"},      {40, 42, "StoneStatue"},
    {43, 43, "SteelStatue"},  {44, 46, "Tomb"},         {50, 51, "FireLight"},  {52, 52, "Bonfire"},
    {55, 55, "DoungeonGate"}, {56, 57, "MerchantAnimal"}, {58, 58, "TreasureDrum"}, {59, 59, "TreasureChest"},
    {60, 60, "Ship"},         {65, 67, "SteelWall"},    {68, 68, "SteelDoor"},  {69, 74, "StoneWall"},
    {75, 78, "StoneVaskWall"}, {80, 80, "Bridge"},      {81, 84, "Fence"},      {85, 85, "BridgeStone"},
    {90, 90, "StreetLight"},  {91, 93, "Cannon"},       {95, 95, "Curtain"},    {96, 97, "Sign"},
    {98, 101, "Carriage"},    {102, 103, "Straw"},      {105, 105, "Waterspout"}, {106, 109, "Well"},
    {110, 110, "Hanging"},    {111, 111, "Stair"},      {115, 119, "House"},    {120, 120, "Tent"},
    {121, 126, "HouseWall"},  {127, 129, "HouseEtc"},   {130, 132, "Light"},    {133, 133, "PoseBox"},
    {140, 146, "Furniture"},  {150, 150, "Candle"},     {151, 153, "Beer"},
};

struct SpeedSetting {
    int world, slot, firstAction, lastAction;
    float speed;
};

const SpeedSetting kSpeedSettings[] = {
    {1, 40, 1, 1, 0.4f},   {51, 192, 0, 0, 0.5f}, {51, 193, 0, 0, 0.1f}, {57, 16, 0, 1, 0.8f},
    {57, 17, 0, 1, 0.8f},  {57, 17, 2, 3, 1.0f},  {57, 68, 0, 0, 0.05f},
};

struct ExtraModel {
    int world, slot;
    const char* folder;
    const char* stem;
    int number;  // -1: the file name has no number
};

// Ambient creatures and props some worlds load besides their object models, in load order.
const ExtraModel kExtraModels[] = {
    {0, 175, "Data\\Object1\\", "Bird", 1},         {0, 180, "Data\\Object1\\", "Fish", 1},
    {1, 265, "Data\\Object2\\", "DungeonStone", 1}, {1, 177, "Data\\Object2\\", "Bat", 1},
    {1, 178, "Data\\Object2\\", "Rat", 1},          {4, 265, "Data\\Object2\\", "DungeonStone", 1},
    {4, 177, "Data\\Object2\\", "Bat", 1},          {4, 178, "Data\\Object2\\", "Rat", 1},
    {2, 1069, "Data\\Npc\\", "obj_donkey", -1},     {2, 1070, "Data\\Npc\\", "obj_flag", -1},
    {2, 373, "Data\\Npc\\", "warp01", -1},          {2, 374, "Data\\Npc\\", "warp02", -1},
    {2, 375, "Data\\Npc\\", "warp03", -1},          {3, 176, "Data\\Object1\\", "Butterfly", 1},
    {3, 373, "Data\\Npc\\", "warp01", -1},          {3, 374, "Data\\Npc\\", "warp02", -1},
    {3, 375, "Data\\Npc\\", "warp03", -1},          {6, 179, "Data\\Object7\\", "Bug", 1},
    {8, 180, "Data\\Object9\\", "Bug", 2},          {55, 182, "Data\\Object56\\", "Dragon", -1},
    {63, 510, "Data\\Monster\\", "pk_manhead_green", -1}, {63, 511, "Data\\Monster\\", "pk_manhead_red", -1},
    {63, 512, "Data\\Monster\\", "assassin_dieg", -1},    {63, 513, "Data\\Monster\\", "assassin_dier", -1},
};

struct PlacedObject {
    int world, type;
    float position[3], angle[3];
};

// Objects the client places itself rather than the world's object file.
const PlacedObject kPlacedObjects[] = {
    {2, 1069, {19100, 1600, 270}, {0, 0, 0}}, {2, 1070, {19100, 1700, 270}, {0, 0, 0}},
    {2, 373, {5350, 9220, 0}, {0, 0, 10}},    {3, 373, {22300, 3000, 0}, {0, 0, 10}},
    {55, 182, {5600, 23000, 0}, {0, 0, 0}},
};

// World 8 scrolls the first mesh of these models.
const int kWorld8ScrollSlots[] = {11, 12, 13, 73, 75, 79};
}  // namespace

void ApplyWorldAnimationSettings(int world) {
    for (const SpeedSetting& setting : kSpeedSettings) {
        if (setting.world != world) continue;
        BmdModel& model = g_ModelTable[setting.slot];
        for (int action = setting.firstAction; action <= setting.lastAction; ++action)
            if (model.Actions && action < model.ActionCount) model.Actions[action].PlaySpeed = setting.speed;
    }
    if (world == 8)
        for (int slot : kWorld8ScrollSlots)
            if (g_ModelTable[slot].MeshCount > 0) g_ModelTable[slot].ScrollMesh = 0;
}

void LoadWorldExtras(int world) {
    for (const ExtraModel& extra : kExtraModels) {
        if (extra.world != world) continue;
        g_LoadData.OpenModel(extra.slot, extra.folder, extra.stem, extra.number);
        g_LoadData.OpenTexture(extra.slot, extra.folder + 5, GL_REPEAT, GL_NEAREST);  // folder less "Data\\"
    }
    for (const PlacedObject& placed : kPlacedObjects)
        if (placed.world == world) CreateWorldObject(placed.type, placed.position, placed.angle, 1.0f);
}

void LoadWorldObjects() {
    const int world = g_MapManager.WorldActive;
    LoadWorldExtras(world);
    if (world == 0) {
        for (const NamedRun& run : kWorld0Models)
            for (int slot = run.first; slot <= run.last; ++slot)
                g_LoadData.OpenModel(slot, "Data\\Object1\\", run.stem, slot - run.first + 1);
        for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot)
            g_LoadData.OpenTexture(slot, "Object1\\", GL_REPEAT, GL_NEAREST);
        return;
    }
    const int folder = CMapManager::GetFolderNumber(world);
    char modelFolder[32], textureFolder[32];
    std::snprintf(modelFolder, sizeof(modelFolder), "Data\\Object%d\\", folder);
    std::snprintf(textureFolder, sizeof(textureFolder), "Object%d\\", folder);
    for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot) g_LoadData.OpenModel(slot, modelFolder, "Object", slot + 1);
    for (int slot = 0; slot < MAX_WORLD_OBJECT_MODELS; ++slot)
        g_LoadData.OpenTexture(slot, textureFolder, GL_REPEAT, GL_NEAREST);
    ApplyWorldAnimationSettings(world);
}
