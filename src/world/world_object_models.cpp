// The per-world object models of slots 0-159, loaded before the terrain files (least form: the
// object models; the extra models, effect textures and sounds of each world come with their step).
#include "world/world_loading.h"

#include <cstdio>

#include "assets/load_data.h"
#include "platform/gl_api.h"
#include "world/world_number.h"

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
}  // namespace

void LoadWorldObjects() {
    const int world = g_MapManager.WorldActive;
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
}
