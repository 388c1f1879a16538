// The window textures load from the sample data under their ids; a missing picture ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "asset_fixtures.h"
#include "assets/scene_textures.h"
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

}  // namespace
