// Replacing the loaded world by another: release the old one, then models, terrain files, objects and tiles.
#include "world/world_loading.h"

#include <cstdio>

#include "core/scene_state.h"
#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/texture_registry.h"
#include "assets/upcalls.h"
#include "data/object_records.h"
#include "net/game_session.h"
#include "platform/gl_api.h"
#include "platform/reach_log.h"
#include "world/ambient_creatures.h"
#include "world/ground_items.h"
#include "world/terrain_grids.h"
#include "world/upcalls.h"
#include "world/world_fatal.h"
#include "data/world_number.h"
#include "world/world_objects.h"


// A reader's answer that is neither the folder number nor -1 ends the run; true when loading may go on.
static bool CheckFolderNumber(int result, int folder, const char* path) {
    if (result == folder || result == -1) return true;
    ReportWorldFileFailure("%s file corrupted.", path);
    return false;
}

struct TileTexture {
    int id;
    const char* file;
    bool clamped;
};

// The file argument is itself a format whose %s takes the folder. A name without %s, such as the
// lava tile of worlds 63 and 66, ignores the folder.
static void LoadTile(int id, const char* folder, const char* file, bool clamped = false, GLint filter = GL_NEAREST) {
    char path[128];
    std::snprintf(path, sizeof(path), file, folder);
    LoadBitmap(path, id, filter, clamped ? GL_CLAMP_TO_EDGE : GL_REPEAT, false, false);
}

// The texture ids are fixed slots; the world only decides which file fills a slot, and with which
// filter.
static void LoadTileTextures(int world, const char* folder) {
    const bool pk = world == 63 || world == 66;
    LoadTile(30256, folder, "%s\\TileGrass01.jpg");
    LoadTile(30257, folder, "%s\\TileGrass02.jpg");
    LoadTile(30258, folder, world == 51 ? "%s\\AlphaTileGround01.Tga" : "%s\\TileGround01.jpg");
    LoadTile(30259, folder, world == 39 ? "%s\\AlphaTileGround02.Tga" : "%s\\TileGround02.jpg");
    LoadTile(30260, folder, (world >= 45 && world <= 50) ? "%s\\AlphaTileGround03.Tga" : "%s\\TileGround03.jpg");
    LoadTile(30261, folder, "%s\\TileWater01.jpg");
    LoadTile(30262, folder, "%s\\TileWood01.jpg");
    LoadTile(30263, folder, "%s\\TileRock01.jpg");
    LoadTile(30264, folder, "%s\\TileRock02.jpg");
    LoadTile(30265, folder, "%s\\TileRock03.jpg");
    LoadTile(30266, folder, (world == 73 || world == 74) ? "%s\\AlphaTile01.Tga" : "%s\\TileRock04.jpg");
    if (pk)
        LoadTile(30267, folder, "Object64\\song_lava1.jpg");
    else
        LoadTile(30267, folder, "%s\\TileRock05.jpg");
    LoadTile(30268, folder, "%s\\TileRock06.jpg");
    LoadTile(30269, folder, "%s\\TileRock07.jpg");
    for (int n = 1; n <= 16; ++n) {
        char file[32];
        // The doubled percent sign leaves a %s for LoadTile to fill: n = 7 gives
        // "%s\\ExtTile07.jpg" in slot 30276, and n = 12 gives "%s\\ExtTile12.jpg" in slot 30281.
        std::snprintf(file, sizeof(file), n < 10 ? "%%s\\ExtTile0%d.jpg" : "%%s\\ExtTile%d.jpg", n);
        LoadTile(30269 + n, folder, file);
    }
    if (pk)
        LoadTile(30287, folder, "%s\\TileGrass01_R.jpg", false, GL_LINEAR);
    else
        LoadTile(30287, folder, "%s\\TileGrass01.tga");
    LoadTile(30288, folder, "%s\\TileGrass02.tga");
    LoadTile(30289, folder, "%s\\TileGrass03.tga");
    LoadTile(30357, folder, (world == 0 || world == 3) ? "%s\\leaf01.tga" : "%s\\leaf01.jpg", true);
    LoadTile(30358, folder, "%s\\leaf02.jpg", true);
    // The rain textures come from fixed folders, whichever world is being loaded.
    LoadTile(30359, "World1", world == 34 ? "%s\\rain011.tga" : "%s\\rain01.tga", true);
    LoadTile(30354, "World1", "%s\\rain02.tga", true);
    LoadTile(30355, "World10", "%s\\rain03.tga", true);
    if (g_MapManager.IsEmpireGuardian()) LoadTile(30266, folder, "%s\\AlphaTile01.Tga");
}

// The world loaded is the one in WorldActive, which the caller must set first; the argument only
// feeds the log and the test for world 32. A failed folder check returns at once and leaves the
// later steps undone.
void CMapManager::LoadWorld(int world) {
    platform::NoteReach("world", world);
    // A load of world 32 while it is already the active number is turned into world 9, before
    // current is taken, so the files below follow the new number.
    if (world == 32 && WorldActive == 32) WorldActive = 9;
    const int current = WorldActive;

    UnloadWorld();
    DeleteNpcModels();
    DeleteMonsterModels();
    // In scene state 4 the ground items and characters outlive the change of world; otherwise only
    // the hero's key is spared.
    if (g_iSceneState != 4) {
        ClearGroundItems();
        DeleteCharactersExcept(g_HeroKey);
    }
    RemoveOtherShopTitles();

    ResetDirection();
    Zedivez3rdWorld::ClearState();
    ClearZedivezDirection();

    LoadWorldObjects();

    const int folder = CMapManager::GetFolderNumber(current);
    char folderName[32];
    std::snprintf(folderName, sizeof(folderName), "World%d", folder);
    CastleSiegeWorld::LoadWorld();

    char path[160];
    std::snprintf(path, sizeof(path), "Data\\%s\\EncTerrain%d.map", folderName, folder);
    // The reader's answer is compared with the folder number, not the world number.
    if (!CheckFolderNumber(OpenTerrainMapping(path), folder, path)) return;

    if (current == 73) {
        std::snprintf(path, sizeof(path), "Data\\%s\\CWScript%d.cws", folderName, folder);
        LoadCameraTour(path);
    }

    // Read once, so that the attribute file and the light map below are chosen from the same
    // state.
    const int occupation = ZozAvuz34::GetOccupationState();
    int attributeNumber = folder;
    // A variant adds one digit to the file number: folder 31 would give 312. The directory stays
    // the same, and the reader must still answer with the plain folder number.
    if (current == 30 && IsCastleSiegeInProgress()) attributeNumber = folder * 10 + 2;
    // Occupation states other than 1 and 2 read the plain file.
    if (current == 34 && (occupation == 1 || occupation == 2)) attributeNumber = folder * 10 + occupation;
    if (current == 39 && Zedivez3rdWorld::IsTowerOpen()) attributeNumber = folder * 10 + 1;
    std::snprintf(path, sizeof(path), "Data\\%s\\EncTerrain%d.att", folderName, attributeNumber);
    if (!CheckFolderNumber(OpenTerrainAttribute(path), folder, path)) return;

    std::snprintf(path, sizeof(path), "Data\\%s\\EncTerrain%d.obj", folderName, folder);
    if (!CheckFolderNumber(OpenWorldObjects(path), folder, path)) return;

    std::snprintf(path, sizeof(path), "%s\\TerrainHeight.bmp", folderName);
    OpenTerrainHeightFile(path, UsesExtendedHeightMap(current));

    // The tests below exclude each other by world or by occupation state, so at most one replaces
    // the plain light map.
    const char* light = "%s\\TerrainLight.jpg";
    if (current == 30 && IsCastleSiegeInProgress()) light = "%s\\TerrainLight2.jpg";
    if (current == 34 && occupation == 1) light = "%s\\TerrainLight1.jpg";
    if (current == 34 && occupation == 2) light = "%s\\TerrainLight2.jpg";
    std::snprintf(path, sizeof(path), light, folderName);
    OpenTerrainLight(path);

    // When the water surface is created, the tile textures are not loaded at all.
    if (!KorvathWorld::CreateWaterSurface()) LoadTileTextures(current, folderName);

    if (folder != 74 && folder != 75) LoadMiniMapImage(folderName);
}

void ReleaseWorldData() {
    UnloadWorld();
    UnloadMiniMapImage();
    DeleteNpcModels();
    DeleteMonsterModels();
    ClearGroundItems();
    // LoadWorld passes the hero's key here; -1 is passed so that the hero goes too.
    DeleteCharactersExcept(-1);
}

void UnloadWorld() {
    // Just the slots of world object models are released; NPC and monster models have their own
    // calls, made by LoadWorld and ReleaseWorldData.
    for (int i = 0; i < MAX_WORLD_OBJECT_MODELS; ++i) g_ModelTable[i].Release();
    DeleteAllWorldObjects();
    for (int id = 30256; id <= 30354; ++id) DeleteBitmap(id, false);
    // These entries stay in place and are only marked free, so a pointer to one remains valid
    // memory but no longer means a living creature.
    for (auto& c : g_FlyingCreatures) c.Live = false;
    for (auto& c : g_GroundCreatures) c.Live = false;
    for (OPERATE& o : g_OperateObjects) o.Live = false;
    // The sprite, ambient-particle, particle, damage-number, ribbon and effect pools.
    ClearEffectPools();
}
