// The window textures load from the sample data under their ids; a missing picture ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <vector>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/scene_textures.h"
#include "fakes/fake_calls.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace {

GLuint g_Name = 1;
void FakeGenTextures(GLsizei n, GLuint* t) {
    for (GLsizei i = 0; i < n; ++i) t[i] = g_Name++;
}

TEST(SceneTextures, InterfaceTexturesLoadUnderTheirIdsAndAMissingOneIsFatal) {
    const std::string dir = fixtures::BuildSampleDataSet("scene_textures");
    platform::LoadNullGlApi();
    gl.GenTextures = FakeGenTextures;
    g_GlobalBitmap.UnloadAllImages();
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);

    OpenInterfaceTextures();
    const struct {
        uint32_t id;
        const char* file;
    } cases[] = {{31054, "Item_Back01.jpg"}, {31065, "Item_Money.jpg"},    {31071, "Item_box.jpg"},
                 {31075, "exit_02.jpg"},     {31084, "accept_box01.jpg"}, {31091, "lock_04.jpg"},
                 {31097, "command.jpg"},     {31766, "guild.tga"}};
    for (const auto& c : cases) {
        BitmapEntry* e = g_GlobalBitmap.FindTexture(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_NE(std::string(e->FileName).find(c.file), std::string::npos) << c.id << " " << e->FileName;
    }
    for (uint32_t id : {31055u, 31070u, 31076u, 31083u, 31092u}) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr);

    g_GlobalBitmap.UnloadAllImages();
    std::filesystem::remove(dir + "/Data/Interface/lock_02.OZJ");
    EXPECT_EXIT(OpenInterfaceTextures(), ::testing::ExitedWithCode(1), "LoadBittmap Failed: Data.Interface.lock_02.jpg");
    std::filesystem::current_path(saved);
}

// The character scene's set over the sample data: thirteen textures, the stage and the seven faces
// with their speeds; its release unloads the stage world and its characters, keeps the stage model
// and 32292, and a second entry rebinds nothing.
TEST(SceneTextures, CharacterSceneDataComesAndGoes) {
    platform::LoadNullGlApi();
    gl.GenTextures = FakeGenTextures;
    g_GlobalBitmap.UnloadAllImages();
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(std::string(VASK_BINARY_DIR) + "/run");
    for (int entry = 0; entry < 2; ++entry) {
        OpenCharacterSelectData();
        for (uint32_t id : {31002u, 31009u, 31013u, 31015u, 31108u, 32292u})
            EXPECT_NE(g_GlobalBitmap.FindTexture(id), nullptr) << id;
        EXPECT_STREQ(g_GlobalBitmap.FindTexture(31002)->FileName, "Data\\Interface\\cha_id.tga");
        EXPECT_EQ(g_GlobalBitmap.FindTexture(31010), nullptr);
        EXPECT_GT(g_ModelTable[164].MeshCount, 0);
        for (int m = 168; m <= 174; ++m) {
            ASSERT_GE(g_ModelTable[m].ActionCount, 2) << m;
            EXPECT_FLOAT_EQ(g_ModelTable[m].Actions[1].PlaySpeed, 0.3f) << m;
            EXPECT_FLOAT_EQ(g_ModelTable[m].Actions[0].PlaySpeed, m == 173 ? 0.25f : 0.3f) << m;
        }
        const size_t callsBefore = fakes::Calls().size();
        ReleaseCharacterSelectData();
        // The stage world goes, and every character with it: none is kept for the hero's key.
        const std::vector<std::string> upward(fakes::Calls().begin() + static_cast<std::ptrdiff_t>(callsBefore),
                                              fakes::Calls().end());
        EXPECT_EQ(upward, (std::vector<std::string>{"UnloadWorld", "DeleteCharactersExcept -1"}));
        for (uint32_t id = 31002; id <= 31021; ++id) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
        EXPECT_EQ(g_GlobalBitmap.FindTexture(31108), nullptr);
        EXPECT_NE(g_GlobalBitmap.FindTexture(32292), nullptr);
        for (int m = 168; m <= 174; ++m) EXPECT_EQ(g_ModelTable[m].MeshCount, 0) << m;
        EXPECT_GT(g_ModelTable[164].MeshCount, 0);
    }
    // 32292 was raised once by each entry.
    EXPECT_EQ(g_GlobalBitmap.FindTexture(32292)->RefCount, 2);
    g_ModelTable[164].Release();
    g_GlobalBitmap.UnloadAllImages();
    std::filesystem::current_path(saved);
}

// The font textures come between the path finder's sizing and the text renderer's surface: the fakes
// of their owners note their calls, and each texture the fonts take notes its name.
void NotedGenTextures(GLsizei n, GLuint* t) {
    FakeGenTextures(n, t);
    fakes::Record("GenTextures");
}

TEST(SceneTextures, FontTexturesBetweenThePathFinderAndTheTextRenderer) {
    platform::LoadNullGlApi();
    gl.GenTextures = NotedGenTextures;
    g_GlobalBitmap.UnloadAllImages();
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(std::string(VASK_BINARY_DIR) + "/run");
    OpenFontTextures();
    std::vector<std::string> steps;
    for (const std::string& c : fakes::Calls())
        if (steps.empty() || c != steps.back()) steps.push_back(c);  // one entry for a run of textures
    EXPECT_EQ(steps, (std::vector<std::string>{"InitPathFinder", "GenTextures", "CreateTextRenderer"}));
    ASSERT_NE(g_GlobalBitmap.FindTexture(30002), nullptr);
    ASSERT_NE(g_GlobalBitmap.FindTexture(31770), nullptr);
    OpenFontTextures();  // a resolution change: the same names, one more reference each, no new texture
    EXPECT_EQ(fakes::Count("InitPathFinder"), 2);
    EXPECT_EQ(fakes::Calls().back(), "CreateTextRenderer");
    EXPECT_EQ(fakes::Calls()[fakes::Calls().size() - 2], "InitPathFinder");
    EXPECT_EQ(g_GlobalBitmap.FindTexture(30002)->RefCount, 2);
    g_GlobalBitmap.UnloadAllImages();
    std::filesystem::current_path(saved);
}

}  // namespace
