// A log-out and a world change free what the world data release frees: the world's object models and
// textures, the NPC and monster models, the ground items and the characters; the rest stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/client_hooks.h"
#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/sound_effects.h"
#include "assets/texture_registry.h"
#include "core/scene_state.h"
#include "data/object_records.h"
#include "data/world_number.h"
#include "net/game_session.h"
#include "receive/connection_handlers.h"
#include "support/gl_recorder.h"
#include "ui/framework/new_ui_system.h"
#include "ui/windows/hud/mini_map.h"
#include "world/ground_items.h"
#include "world/sample_world.h"
#include "world/world_loading.h"
#include "world/world_objects.h"

namespace {

struct Counts {
    int objectModels = 0, npcModels = 0, monsterModels = 0, groundItems = 0, characters = 0;
    size_t textures = 0;
};

int LoadedModels(int first, int last) {
    int n = 0;
    for (int i = first; i <= last; ++i) n += g_ModelTable[i].MeshCount > 0;
    return n;
}

// Textures held by loaded models of the extra slots, which keep their models until a later load
// into the same slot (the world's ambient creatures among them).
size_t ExtraSlotTextures() {
    std::vector<int> ids;
    for (int m = 160; m < 610; ++m)
        for (int i = 0; i < g_ModelTable[m].MeshCount; ++i) {
            const int id = g_ModelTable[m].TextureIds[i];
            bool seen = false;
            for (int k : ids) seen = seen || k == id;
            if (!seen && g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id))) ids.push_back(id);
        }
    return ids.size();
}

Counts Count() {
    Counts c;
    c.objectModels = LoadedModels(0, 159);
    c.npcModels = LoadedModels(1010, 1127);
    c.monsterModels = LoadedModels(610, 1009);
    for (const GROUND_ITEM& g : g_GroundItems) c.groundItems += g.Object.Live;
    for (int i = 0; i < MAX_CHARACTERS; ++i) c.characters += g_Characters[i].Object.Live;
    c.textures = g_GlobalBitmap.EntryCount();
    return c;
}

class ReleaseWorldData : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("VASK_HEADLESS", "1", 1);
        ASSERT_FALSE(SampleRunDir().empty());
        InstallClientHooks();
        glrec::Install();
        ASSERT_EQ(InitDirectSound(nullptr), 0);
        g_iSceneState = 5;
        // The counts start from what start-up leaves: textures of models other tests loaded (world
        // 34's among them) would be freed by this log-out and miscount what it frees.
        g_GlobalBitmap.UnloadAllImages();
        // Nor does a character or an item another test left live count as the world's.
        ClearGroundItems();
        for (CHARACTER& c : g_Characters) c.Object.Live = 0;
        // A texture the start-up loaded, which no release touches.
        LoadBitmap("Interface\\Cursor.tga", 30012, 0x2601, 0x812F, true);
    }
    void TearDown() override {
        UnloadWorld();
        DeleteNpcModels();
        DeleteMonsterModels();
        ShutdownDirectSound();
        g_GlobalBitmap.UnloadAllImages();
        g_iSceneState = 0;
    }
    // World 0 with an NPC, a monster, two items on the ground and three characters.
    Counts EnterWorld() {
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        OpenNpcModel(1014);
        OpenMonsterModel(0);
        const uint8_t sword[12] = {0, 0, 20, 0, 0, 0};
        const float at[3] = {12850, 12550, 0};
        CreateItemDrop(g_GroundItems[3], sword, at, false);
        CreateItemDrop(g_GroundItems[700], sword, at, true);
        for (int i : {0, 5, 9}) g_Characters[i].Object.Live = 1;
        return Count();
    }
};

TEST_F(ReleaseWorldData, LogOutToEitherSceneFreesTheWorldData) {
    for (uint8_t result : {1, 2}) {
        g_iSceneState = 5;
        const Counts before = Count();
        // The drop sparkle and the light of every world stay loaded once a world brought them.
        const size_t kept = (g_GlobalBitmap.FindTexture(32214) ? 0u : 1u) + (g_GlobalBitmap.FindTexture(30356) ? 0u : 1u);
        const size_t extrasBefore = ExtraSlotTextures();
        const Counts in = EnterWorld();
        ASSERT_GT(in.objectModels, 0);
        ASSERT_EQ(in.npcModels, 1);
        ASSERT_EQ(in.monsterModels, 1);
        ASSERT_EQ(in.groundItems, 2);
        ASSERT_EQ(in.characters, 3);
        ASSERT_GT(in.textures, before.textures);

        const uint8_t frame[] = {0xC1, 5, 0xF1, 0x02, result};
        ReceiveLogOut(frame, false);

        const Counts after = Count();
        EXPECT_EQ(after.objectModels, 0) << int(result);
        EXPECT_EQ(after.npcModels, 0) << int(result);
        EXPECT_EQ(after.monsterModels, 0) << int(result);
        EXPECT_EQ(after.groundItems, 0) << int(result);
        EXPECT_EQ(after.characters, 0) << int(result);
        EXPECT_EQ(after.textures, before.textures + kept + ExtraSlotTextures() - extrasBefore) << int(result);
        EXPECT_GT(g_ModelTable[175].MeshCount, 0);  // the bird of world 0 stays in its extra slot
        EXPECT_NE(g_GlobalBitmap.FindTexture(30012), nullptr);
        EXPECT_NE(g_GlobalBitmap.FindTexture(32214), nullptr);
        EXPECT_EQ(g_GlobalBitmap.FindTexture(30256), nullptr);
    }
}

// The next world's load frees the same: the NPC and monster models come back on demand.
TEST_F(ReleaseWorldData, AWorldChangeFreesTheModelsItemsAndOtherCharacters) {
    const Counts in = EnterWorld();
    ASSERT_EQ(in.npcModels + in.monsterModels, 2);
    g_HeroKey = g_Characters[5].Key = 77;
    g_MapManager.WorldActive = 1;
    g_MapManager.LoadWorld(1);
    const Counts after = Count();
    EXPECT_EQ(after.npcModels, 0);
    EXPECT_EQ(after.monsterModels, 0);
    EXPECT_EQ(after.groundItems, 0);
    EXPECT_EQ(after.characters, 1);  // the hero's key is kept
    EXPECT_GT(after.objectModels, 0);
    EXPECT_STREQ(g_ModelTable[0].Name, "Object01");
    OpenMonsterModel(0);
    EXPECT_EQ(Count().monsterModels, 1);
}

// The game scene's mini map holds the picture of the world it was loaded in until the log-out frees it.
TEST_F(ReleaseWorldData, TheLogOutFreesTheMiniMapsPicture) {
    ASSERT_TRUE(CNewUISystem::GetInstance()->Create());
    ASSERT_TRUE(CNewUISystem::GetInstance()->CreateMainSceneWindows());
    EnterWorld();
    EXPECT_NE(g_GlobalBitmap.FindTexture(TEXTURE_MINI_MAP), nullptr);
    const uint8_t frame[] = {0xC1, 5, 0xF1, 0x02, 1};
    ReceiveLogOut(frame, false);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(TEXTURE_MINI_MAP), nullptr);
    CNewUISystem::GetInstance()->Release();
}

}  // namespace
