// The fixed player and item pictures load under their ids; item models get their pictures from both folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/player_item_textures.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "support/counted_pictures.h"

namespace {

// Checks which picture each fixed player and item id holds after the openers have run on a sample
// data set. Before every test the fixture builds a folder named after that test and makes it the
// current one, because the openers look for Data relative to it. The tests then fill the global
// picture registry and look entries up by id. Afterwards the registry is emptied and the old
// folder restored, so no test sees another's pictures.
class PlayerItemTextures : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fixtures::BuildSampleDataSet(std::string("player_item_textures_") +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fixtures::UseCountedTextureNames(1);
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        g_GlobalBitmap.UnloadAllImages();
        // saved_ stays empty if SetUp stopped before filling it, and changing to an empty path
        // would throw.
        if (!saved_.empty()) std::filesystem::current_path(saved_);
    }
    static void ExpectFile(uint32_t id, const char* file) {
        BitmapEntry* e = g_GlobalBitmap.FindTexture(id);
        ASSERT_NE(e, nullptr) << id;
        EXPECT_NE(std::string(e->FileName).find(file), std::string::npos) << id << " holds " << e->FileName;
    }
    std::string dir_;
    std::filesystem::path saved_;
};

TEST_F(PlayerItemTextures, FixedPlayerPicturesTakeTheirIds) {
    OpenPlayerTextures();
    for (uint32_t id = 30501; id <= 30507; ++id) EXPECT_NE(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    EXPECT_EQ(g_GlobalBitmap.FindTexture(30508), nullptr);
    const struct {
        uint32_t id;
        const char* file;
    } cases[] = {{30501, "skin_barbarian_01.jpg"}, {30509, "level_man02.jpg"},       {30515, "LevelClass207_1.jpg"},
                 {30522, "hair_r.jpg"},            {30545, "Robe03.tga"},            {30553, "dl_redwings03.tga"},
                 {30561, "InvenArmorMale40.tga"},  {30566, "InvenArmorMale45.tga"},  {30570, "InvenPantsMale40.tga"},
                 {30575, "InvenPantsMale45.tga"},  {30581, "SkinClass706_loweritem.tga"}};
    for (const auto& c : cases) ExpectFile(c.id, c.file);
    // These ids border the runs above: InvenArmorMale 40 to 45 takes 30561 to 30566, so 30567 must
    // be free; InvenPantsMale 40 to 45 takes 30570 to 30575, with 30569 and 30576 free on either
    // side.
    for (uint32_t id : {30567u, 30569u, 30576u, 30577u}) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
}

TEST_F(PlayerItemTextures, FixedItemPicturesAndTwoFolderModels) {
    // An item of group 12, index 100, whose one picture lies only in Effect\.
    const int model = MODEL_ITEM + 12 * 512 + 100;
    fixtures::WriteBytes(dir_ + "/Data/Effect/w3_only_effect.OZJ",
                         fixtures::ReadBytes(dir_ + "/Data/Effect/Chrome01.OZJ"));
    const float centre[3] = {0, 0, 0}, half[3] = {1, 1, 1};
    fixtures::WriteBytes(dir_ + "/TwoFolder01.bmd",
                         WriteModelFile(MakeStillBoxModel("TwoFolder", centre, half, "w3_only_effect.jpg"), 10));
    // The number 1 becomes the two digits in TwoFolder01.bmd. The model has to be in its slot
    // before OpenItemTextures looks for its picture.
    g_LoadData.OpenModel(model, (dir_ + "/").c_str(), "TwoFolder", 1);
    ASSERT_EQ(g_ModelTable[model].MeshCount, 1);
    OpenItemTextures();
    BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(g_ModelTable[model].TextureIds[0]));
    ASSERT_NE(e, nullptr);
    // The match is case-sensitive: the picture's own name has only a small "effect", so the
    // capital one must come from the folder.
    EXPECT_NE(std::string(e->FileName).find("Effect"), std::string::npos) << e->FileName;
    // The fixture empties only the picture registry, so the test gives back the model slot itself.
    g_ModelTable[model].Release();

    const struct {
        uint32_t id;
        const char* file;
    } cases[] = {{32272, "msword01_r.jpg"},           {32373, "rollofpaper_R.jpg"},
                 {32435, "membership_item_blue.jpg"}, {32440, "membership_item_sky.jpg"},
                 {32443, "mebership_3items_yellow.jpg"}, {32456, "rgb_mix.jpg"},
                 {32482, "PhoenixSoul_render.JPG"},   {32491, "ArchangelusWeapon_render.jpg"},
                 {32495, "pin_star.jpg"}};
    for (const auto& c : cases) ExpectFile(c.id, c.file);
}

}  // namespace
