// The sample data set's models and pictures load through the client's own openers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/monster_models.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

// Opens a player, a monster and two item models from a freshly built sample data set, then loads
// the pictures their meshes name and two environment pictures. Each model must be opened before
// its textures, since the texture step fills in the ids that the mesh loop looks up in the
// registry. The current folder belongs to the whole process, so it is saved first and put back at
// the end, when the models and pictures are released too.
TEST(SampleData, ModelsAndTexturesOpen) {
    const std::string dir = fixtures::BuildSampleDataSet("sample_data");
    fixtures::UseCountedTextureNames(1);
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    struct Case {
        int slot;
        const char *folder, *stem;
        int number;
        const char* textures;
        int meshes, bones, actions, components;
    } cases[] = {{MODEL_PLAYER, "Data\\Player\\", "SFarmor1", -1, "Player\\", 0, 48, 284, 3},
                 {MODEL_MONSTER_FIRST, "Data\\Monster\\", "Monster", 1, "Monster\\", 7, 8, 11, 3},
                 {MODEL_ITEM, "Data\\Item\\", "Sword", 1, "Item\\", 1, 1, 1, 3},
                 {MODEL_ITEM + 6 * 512, "Data\\Item\\", "Shield", 1, "Item\\", 1, 1, 1, 4}};
    for (const Case& c : cases) {
        g_LoadData.OpenModel(c.slot, c.folder, c.stem, c.number);
        BmdModel& m = g_ModelTable[c.slot];
        ASSERT_EQ(m.Loaded, 1) << c.stem;
        EXPECT_EQ(m.MeshCount, c.meshes) << c.stem;
        EXPECT_EQ(m.BoneCount, c.bones) << c.stem;
        EXPECT_EQ(m.ActionCount, c.actions) << c.stem;
        // Here the wrap mode comes before the filter, while LoadBitmap below takes the filter
        // first.
        g_LoadData.OpenTexture(c.slot, c.textures, GL_REPEAT, GL_LINEAR);
        // The player row has 0 meshes, so this loop is skipped for it and its component count is
        // never compared.
        for (int i = 0; i < m.MeshCount; ++i) {
            BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(m.TextureIds[i]));
            ASSERT_NE(e, nullptr) << c.stem << " mesh " << i;
            EXPECT_EQ(e->Components, c.components);
            EXPECT_EQ(e->Width, 32.0f);
        }
    }
    // The environment pictures load under their fixed ids.
    EXPECT_TRUE(LoadBitmap("Effect\\Chrome01.jpg", 32042, GL_LINEAR, GL_REPEAT, false));
    EXPECT_TRUE(LoadBitmap("Effect\\flare01.tga", 32043, GL_LINEAR, GL_REPEAT, false));
    for (const Case& c : cases) g_ModelTable[c.slot].Release();
    std::filesystem::current_path(saved);
    g_GlobalBitmap.UnloadAllImages();
}

}  // namespace
