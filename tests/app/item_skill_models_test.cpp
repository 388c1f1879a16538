// The item and skill model tables: which file each slot draws, the flags and speeds set after loading
// and how they stay within short models.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/client_hooks.h"
#include "assets/asset_fixtures.h"
#include "assets/image_containers.h"
#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/item_models.h"
#include "assets/load_data.h"
#include "assets/skill_models.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"

namespace {

// The file and texture folders each slot is given, in the order of the loads.
class TableRecorder : public AssetLoadVisitor {
public:
    void Model(int slot, const char* folder, const char* stem, int number) override {
        char file[64];
        CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
        files[slot] = std::string(folder) + file;
        order.push_back(slot);
    }
    void Texture(int slot, const char* folder, int wrap, int) override {
        textures[slot].push_back(folder);
        wraps[slot].push_back(wrap);
    }
    void Bitmap(uint32_t id, const char* file, int, int, bool) override { bitmaps[id] = file; }
    void Sound(int, const char*, int, bool) override {}
    std::map<int, std::string> files;
    std::vector<int> order;
    std::map<int, std::vector<std::string>> textures;
    std::map<int, std::vector<int>> wraps;
    std::map<uint32_t, std::string> bitmaps;
};

int Item(int group, int index) { return MODEL_ITEM + group * 512 + index; }

TEST(ItemModelTable, NumbersStemsAndSharedFiles) {
    TableRecorder r;
    VisitItemModels(r);
    const struct {
        int slot;
        const char* file;
    } cases[] = {
        {Item(14, 17), "Data\\Item\\Devil00.bmd"},      {Item(14, 29), "Data\\Item\\HELLASITEM01.bmd"},
        {Item(12, 212), "Data\\Item\\Wing400.bmd"},     {Item(12, 218), "Data\\Item\\Wing406.bmd"},
        {Item(0, 21), "Data\\Item\\Sword22.bmd"},       {Item(0, 31), "Data\\Item\\Sword32.bmd"},
        {Item(4, 16), "Data\\Item\\CrossBow17.bmd"},    {Item(4, 20), "Data\\Item\\Bow20.bmd"},
        {Item(5, 14), "Data\\Item\\Staff15.bmd"},       {Item(12, 100), "Data\\Item\\s30_sphere01.bmd"},
        {Item(12, 129), "Data\\Item\\s30_sphere05.bmd"}, {Item(13, 0), "Data\\Player\\Helper01.bmd"},
        {Item(13, 16), "Data\\Item\\EventBloodCastle00.bmd"}, {Item(15, 28), "Data\\Item\\Book18.bmd"},
        {Item(12, 131), "Data\\Item\\Ingameshop\\alice1wing.bmd"}, {9484, "Data\\Item\\MagicBox07.bmd"},
        {9488, "Data\\Item\\QuestItem3RD01.bmd"},      {556, "Data\\Item\\class15_armleft.bmd"},
    };
    for (const auto& c : cases) EXPECT_EQ(r.files[c.slot], c.file) << c.slot;
    // Slots that share one stem draw one file.
    for (int i : {114, 119, 126, 132}) EXPECT_EQ(r.files[Item(14, i)], "Data\\Item\\Ingameshop\\primium_membership_item.bmd");
    for (int i : {19, 27, 30, 36}) EXPECT_EQ(r.files[Item(15, i)], "Data\\Item\\rollofpaper.bmd");
    for (int i : {44, 47}) EXPECT_EQ(r.files[Item(12, i)], "Data\\Item\\Gem06.bmd");
    for (int i : {21, 24, 35, 48}) EXPECT_EQ(r.files[Item(12, i)], "Data\\Item\\SkillScroll.bmd");
    // Empty slots, and the owners' rows (ring changer, Christmas box, monk weapons) left to them.
    for (int s : {Item(0, 29), Item(0, 30), Item(5, 24), Item(5, 35), Item(1, 9), Item(13, 10), Item(13, 68),
                  Item(14, 51), Item(0, 32), Item(0, 35)})
        EXPECT_EQ(r.files.count(s), 0u) << s;
    for (uint32_t id : {32474u, 32476u, 32481u}) EXPECT_FALSE(r.bitmaps[id].empty()) << id;
}

TEST(SkillModelTable, PassesSweepAndSharedFiles) {
    TableRecorder r;
    VisitSkillModels(r);
    EXPECT_EQ(r.files[247], r.files[246]);
    EXPECT_EQ(r.files[247], "Data\\Skill\\Skeleton03.bmd");
    EXPECT_EQ(r.files[299], r.files[300]);
    EXPECT_EQ(r.files[314], r.files[380]);
    EXPECT_EQ(r.files[405], "Data\\SKill\\nightmaresum.bmd");
    EXPECT_EQ(r.files[317], "Data\\Object12\\StoneCoffin01.bmd");
    EXPECT_EQ(r.files[8350], "Data\\Item\\hobakhead.bmd");
    // 326 gets its clamped textures before the sweep opens "Skill\" again with repeat.
    ASSERT_EQ(r.textures[326].size(), 2u);
    EXPECT_EQ(r.wraps[326][0], GL_CLAMP_TO_EDGE);
    EXPECT_EQ(r.textures[326][1], "Skill\\");
    EXPECT_EQ(r.wraps[326][1], GL_REPEAT);
    // The sweep covers 225-608; the last pass opens each model's own textures after it.
    EXPECT_EQ(r.textures[225], std::vector<std::string>{"Skill\\"});
    EXPECT_EQ(r.textures[608], (std::vector<std::string>{"Skill\\", "Effect\\AutoArea\\"}));
    EXPECT_EQ(r.textures[444], (std::vector<std::string>{"Skill\\", "Skill\\", "Effect\\"}));
    EXPECT_EQ(r.textures.count(224), 1u);  // below the sweep: only its own
    EXPECT_EQ(r.textures[224], std::vector<std::string>{"Effect\\"});
    EXPECT_EQ(r.bitmaps[32483], "Effect\\xsuper0001.jpg");
    EXPECT_EQ(r.bitmaps[32488], "Effect\\xsuper0006.jpg");
    EXPECT_EQ(r.bitmaps.size(), 35u);
}

// Models shorter than the flags and speeds assume keep what they have: the writes stay inside them.
class ShortModels : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        InstallClientHooks();
        // Only this test's models: one an earlier test left would ask for its textures here.
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
        dir_ = fixtures::ScratchDir("short_models");
        for (const char* f : {"Data/Item", "Data/Skill", "Data/Effect"}) std::filesystem::create_directories(dir_ + "/" + f);
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        std::filesystem::current_path(saved_);
        for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
        g_GlobalBitmap.UnloadAllImages();
    }
    // A model of one box mesh (or none) with the given number of still actions.
    void Put(const std::string& path, int meshes, int actions) {
        fixtures::WriteBytes(dir_ + "/" + path, WriteModelFile(fixtures::StillBoxWithCounts("short", "short.jpg", meshes, actions), 12));
    }
    std::string dir_;
    std::filesystem::path saved_;
};

TEST_F(ShortModels, FlagsAndSpeedsStayWithinTheModel) {
    // One mesh where the flags name mesh 1 or 2; no actions where the speeds name action 0.
    Put("Data/Item/Spear01.bmd", 0, 1);     // 2673, mesh 1
    Put("Data/Item/Sword11.bmd", 1, 1);     // 1147, mesh 1
    Put("Data/Item/Staff07.bmd", 2, 1);     // 3703, mesh 2
    Put("Data/Item/Mace07.bmd", 2, 1);      // 2167, mesh 1: has it
    Put("Data/Skill/HellGate.bmd", 1, 0);   // 232, action 0
    Put("Data/Skill/Ball01.bmd", 1, 0);     // 288
    Put("Data/Effect/knight_plancrack_a.bmd", 1, 1);  // 500: has action 0
    // The six cape and wing textures are fatal when missing.
    auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 2, 3, 255}}; };
    for (const char* t : {"NCcape", "monk_manto01", "monke_manto", "KF_darklordwing4de", "KF_darklordwing4dd",
                          "KF_ragefighterwing4db"})
        fixtures::WriteBytes(dir_ + "/Data/Item/" + t + ".OZT", fixtures::MakeOzt(2, 2, 32, pix));
    OpenItemModels();
    EXPECT_EQ(g_ModelTable[2673].MeshCount, 0);
    EXPECT_EQ(g_ModelTable[1147].MeshCount, 1);
    EXPECT_EQ(g_ModelTable[1147].Meshes[0].SkipEnvPass, 0);
    EXPECT_EQ(g_ModelTable[3703].Meshes[0].SkipEnvPass, 0);
    EXPECT_EQ(g_ModelTable[3703].Meshes[1].SkipEnvPass, 0);
    EXPECT_EQ(g_ModelTable[2167].Meshes[1].SkipEnvPass, 1);
    EXPECT_EQ(g_ModelTable[2167].Meshes[0].SkipEnvPass, 0);
    EXPECT_NE(g_GlobalBitmap.FindTexture(32481), nullptr);

    // The skill loader: its fixed textures and the meshes' picture in place, so nothing is fatal.
    TableRecorder tables;
    VisitSkillModels(tables);
    const uint8_t rgb[12] = {};
    std::vector<uint8_t> jpeg;
    EncodeJpeg(2, 2, rgb, 90, jpeg);
    for (const auto& b : tables.bitmaps) {
        std::string path = "Data/" + b.second;
        for (char& ch : path)
            if (ch == '\\') ch = '/';
        std::filesystem::create_directories(std::filesystem::path(dir_ + "/" + path).parent_path());
        const bool tga = path.size() > 4 && (path.substr(path.size() - 4) == ".tga");
        const std::string container = path.substr(0, path.size() - 4) + (tga ? ".OZT" : ".OZJ");
        fixtures::WriteBytes(dir_ + "/" + container, tga ? fixtures::MakeOzt(2, 2, 32, pix) : fixtures::WrapOzj(jpeg));
    }
    for (const char* t : {"Data/Skill/short.OZJ", "Data/Effect/short.OZJ"}) fixtures::WriteBytes(dir_ + "/" + t, fixtures::WrapOzj(jpeg));
    OpenSkillModels();
    EXPECT_EQ(g_ModelTable[232].MeshCount, 1);
    EXPECT_EQ(g_ModelTable[232].ActionCount, 0);
    EXPECT_EQ(g_ModelTable[288].ActionCount, 0);
    ASSERT_EQ(g_ModelTable[500].ActionCount, 1);
    EXPECT_FLOAT_EQ(g_ModelTable[500].Actions[0].PlaySpeed, 0.3f);
    EXPECT_NE(g_GlobalBitmap.FindTexture(32488), nullptr);
}

}  // namespace
