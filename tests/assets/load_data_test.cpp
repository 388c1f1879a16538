// Model and texture openers: file names, reserved texture prefixes, loading by name and reuse.
#include <gtest/gtest.h>

#include <filesystem>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace {

TEST(LoadData, ModelFileNames) {
    struct Case {
        const char* stem;
        int number;
        const char* want;
    } cases[] = {{"Monster", 9, "Monster09.bmd"}, {"Monster", 10, "Monster10.bmd"}, {"Monster", -1, "Monster.bmd"},
                 {"Monster", 1, "Monster01.bmd"}, {"Monster", 12, "Monster12.bmd"}};
    for (const Case& c : cases) {
        char name[64];
        CLoadData::MakeModelFileName(name, sizeof(name), c.stem, c.number);
        EXPECT_STREQ(name, c.want);
    }
}

TEST(LoadData, OpensModelAndMapsTextureNames) {
    platform::LoadNullGlApi();
    g_GlobalBitmap.UnloadAllImages();
    const std::string dir = fixtures::ScratchDir("open_model");
    // Mesh textures: skin, level, hidden, hair, a capital-H "Hair" loaded from its file, a TGA, a BMP.
    ModelSource src = fixtures::MakeTestModel();
    const char* names[] = {"skin_01.jpg", "LEVEL02.jpg", "hide.jpg", "hair_r.jpg", "Hair01.jpg", "cloth.tga", "x.bmp"};
    const int count = sizeof(names) / sizeof(names[0]);
    ModelSource::Mesh base = src.Meshes[0];
    src.Meshes.clear();
    for (int i = 0; i < count; ++i) {
        src.Meshes.push_back(base);
        src.Meshes.back().TextureName = names[i];
        src.Meshes.back().TextureSlot = static_cast<int16_t>(i);
    }
    fixtures::WriteBytes(dir + "/Thing03.bmd", WriteModelFile(src, 12));
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/Data/Tex'").c_str()), 0);
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 2, 3, 4}}; };
    fixtures::WriteBytes(dir + "/Data/Tex/cloth.OZT", fixtures::MakeOzt(2, 2, 32, pix));
    fixtures::WriteBytes(dir + "/Data/Tex/Other.OZT", fixtures::MakeOzt(2, 2, 32, pix));

    g_LoadData.OpenModel(600, (dir + "/").c_str(), "Thing", 3);
    BmdModel& m = g_ModelTable[600];
    ASSERT_EQ(m.MeshCount, count);
    EXPECT_EQ(m.ModelNumber, 600);
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    // "Hair01.jpg" has no container: the opener falls back on a loaded texture of that file name
    // (here one loaded under a fixed id from elsewhere, then renamed as a caller could have named it).
    ASSERT_TRUE(g_GlobalBitmap.LoadImage(31950, "Data\\Tex\\Other.tga", GL_NEAREST, GL_REPEAT));
    std::snprintf(g_GlobalBitmap.GetTexture(31950)->FileName, 256, "%s", "Data\\Old\\Hair01.jpg");
    g_LoadData.OpenTexture(600, "Tex\\", GL_REPEAT, GL_LINEAR);
    std::filesystem::current_path(saved);
    EXPECT_EQ(m.TextureIds[0], TEXTURE_SKIN);
    EXPECT_EQ(m.TextureIds[1], TEXTURE_SKIN);
    EXPECT_EQ(m.TextureIds[2], TEXTURE_HIDDEN);
    EXPECT_EQ(m.TextureIds[3], TEXTURE_HAIR);
    EXPECT_EQ(m.TextureIds[4], 31950);  // not a hair prefix; reused from the loaded file name
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31950)->RefCount, 2);
    EXPECT_GE(m.TextureIds[5], 33002);
    EXPECT_EQ(g_GlobalBitmap.GetTexture(uint32_t(m.TextureIds[5]))->Components, 4);
    EXPECT_EQ(m.TextureIds[6], 0);  // .bmp gets no id
    // Releasing the model releases its loaded textures but not the skin.
    m.Release();
    EXPECT_EQ(g_GlobalBitmap.GetTexture(31950)->RefCount, 1);
    g_GlobalBitmap.UnloadAllImages();
}

// The opener takes one reference per mesh; releasing gives back the same ones, also when meshes
// share a slot, so a texture another model still holds stays loaded.
TEST(LoadData, ReleaseGivesBackTheReferencesItsMeshesTook) {
    platform::LoadNullGlApi();
    g_GlobalBitmap.UnloadAllImages();
    const std::string dir = fixtures::ScratchDir("release_shared");
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 2, 3, 4}}; };
    ASSERT_EQ(std::system(("mkdir -p '" + dir + "/Data/Tex'").c_str()), 0);
    for (const char* f : {"/Data/Tex/a.OZT", "/Data/Tex/b.OZT"}) fixtures::WriteBytes(dir + f, fixtures::MakeOzt(2, 2, 32, pix));
    ModelSource sharing = fixtures::MakeTestModel();
    sharing.Meshes[0].TextureName = "a.tga";
    sharing.Meshes[1].TextureName = "b.tga";
    sharing.Meshes[1].TextureSlot = 0;  // both meshes draw with the first texture
    ModelSource holder = fixtures::MakeTestModel();
    holder.Meshes[0].TextureName = "a.tga";
    holder.Meshes[1].TextureName = "a.tga";
    fixtures::WriteBytes(dir + "/Sharing.bmd", WriteModelFile(sharing, 12));
    fixtures::WriteBytes(dir + "/Holder.bmd", WriteModelFile(holder, 12));
    g_LoadData.OpenModel(604, (dir + "/").c_str(), "Sharing");
    g_LoadData.OpenModel(605, (dir + "/").c_str(), "Holder");
    const auto saved = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    g_LoadData.OpenTexture(604, "Tex\\");
    g_LoadData.OpenTexture(605, "Tex\\");
    std::filesystem::current_path(saved);
    const uint32_t a = static_cast<uint32_t>(g_ModelTable[604].TextureIds[0]);
    const uint32_t b = static_cast<uint32_t>(g_ModelTable[604].TextureIds[1]);
    ASSERT_EQ(g_ModelTable[605].TextureIds[0], static_cast<int32_t>(a));
    ASSERT_EQ(g_GlobalBitmap.GetTexture(a)->RefCount, 3);

    g_ModelTable[604].Release();
    ASSERT_NE(g_GlobalBitmap.FindTexture(a), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(a)->RefCount, 2);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(b), nullptr);
    g_ModelTable[605].Release();
    EXPECT_EQ(g_GlobalBitmap.FindTexture(a), nullptr);
    g_GlobalBitmap.UnloadAllImages();
}

TEST(LoadData, MissingTextureIsFatal) {
    platform::LoadNullGlApi();
    g_GlobalBitmap.UnloadAllImages();
    const std::string dir = fixtures::ScratchDir("open_texture_fatal");
    fixtures::WriteBytes(dir + "/Only.bmd", WriteModelFile(fixtures::MakeTestModel(), 10));
    g_LoadData.OpenModel(601, (dir + "/").c_str(), "Only");
    ASSERT_EQ(g_ModelTable[601].MeshCount, 2);
    EXPECT_EXIT(g_LoadData.OpenTexture(601, "NoSuchFolder\\"), ::testing::ExitedWithCode(1),
                "OpenTexture Failed: Data.NoSuchFolder.body_R.jpg of TestModel");
    g_ModelTable[601].Release();
}

TEST(LoadData, MissingCoreModelShowsItsName) {
    ::testing::internal::CaptureStderr();
    g_LoadData.OpenModel(602, "Data\\NoSuch\\", "Monster", 7);
    g_LoadData.OpenModel(603, "Data\\NoSuch\\", "Tree", 7);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Monster07.bmd file does not exist."), std::string::npos) << err;
    EXPECT_EQ(err.find("Tree07.bmd"), std::string::npos) << err;
    EXPECT_EQ(g_ModelTable[602].MeshCount, 0);
}

}  // namespace
