// Tests of the on-demand NPC and monster models: loading once, per-look settings, release.
#include <algorithm>
#include <climits>
#include <filesystem>

#include "core/error_report.h"
#include "core/render_state.h"
#include "asset_fixtures.h"
#include "assets/image_containers.h"
#include "assets/bmd_model.h"
#include "assets/monster_models.h"
#include "assets/npc_models.h"
#include "assets/texture_registry.h"
#include "platform/gl_api.h"
#include "data/world_number.h"
#include "support/test_files.h"

namespace {

// A test model with the given number of actions; mesh 0 textured with texture, the others with m.tga.
std::vector<uint8_t> ModelWithActions(int actions, const std::string& texture) {
    ModelSource src = fixtures::MakeTestModel();
    for (auto& mesh : src.Meshes) mesh.TextureName = "m.tga";
    src.Meshes[0].TextureName = texture;
    while (static_cast<int>(src.Actions.size()) < actions) {
        src.Actions.push_back(src.Actions[1]);
        for (auto& bone : src.Bones) {
            if (bone.Positions.empty()) continue;  // dummy bones carry no keys
            const auto pos = bone.Positions.back();
            const auto rot = bone.Rotations.back();
            bone.Positions.push_back(pos);
            bone.Rotations.push_back(rot);
        }
    }
    return WriteModelFile(src, 12);
}

// GL texture names handed out, deleted and bound, so a freed texture shows even under the null table.
GLuint g_NextTextureName = 1;
std::vector<GLuint> g_DeletedTextures;
GLuint g_BoundTextureName = 0;
void RecordTextureCalls() {
    g_NextTextureName = 1;
    g_DeletedTextures.clear();
    gl.GenTextures = [](GLsizei n, GLuint* names) {
        for (GLsizei i = 0; i < n; ++i) names[i] = g_NextTextureName++;
    };
    gl.DeleteTextures = [](GLsizei n, const GLuint* names) { g_DeletedTextures.insert(g_DeletedTextures.end(), names, names + n); };
    gl.BindTexture = [](GLenum, GLuint name) { g_BoundTextureName = name; };
}

class ModelsOnDemand : public ::testing::Test {
protected:
    void SetUp() override {
        platform::LoadNullGlApi();
        dir_ = fixtures::ScratchDir(std::string("on_demand_") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        auto pix = [](int, int) { return std::array<uint8_t, 4>{{1, 2, 3, 4}}; };
        for (const char* f : {"Data/Monster", "Data/Npc", "Data/Object31"})
            std::filesystem::create_directories(dir_ + "/" + f);
        for (const char* t : {"Data/Monster/m.OZT", "Data/Npc/m.OZT", "Data/Npc/xmassanta5.OZT",
                              "Data/Object31/m.OZT"})
            fixtures::WriteBytes(dir_ + "/" + t, fixtures::MakeOzt(2, 2, 32, pix));
        // The fixed textures looks 42 and 52 load with their models.
        for (const char* t : {"Data/Monster/iui02.OZT", "Data/Monster/iui03.OZT"})
            fixtures::WriteBytes(dir_ + "/" + t, fixtures::MakeOzt(2, 2, 32, pix));
        const uint8_t rgb[12] = {};
        std::vector<uint8_t> jpeg;
        EncodeJpeg(2, 2, rgb, 90, jpeg);
        for (const char* t : {"Data/Monster/bv01_2.OZJ", "Data/Monster/bv02_2.OZJ"})
            fixtures::WriteBytes(dir_ + "/" + t, fixtures::WrapOzj(jpeg));
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    void TearDown() override {
        DeleteMonsterModels();
        DeleteNpcModels();
        std::filesystem::current_path(saved_);
        g_GlobalBitmap.UnloadAllImages();
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) { fixtures::WriteBytes(dir_ + "/" + name, bytes); }
    std::string dir_;
    std::filesystem::path saved_;
};

TEST_F(ModelsOnDemand, MonsterDefaultsScalingOverridesAndOnce) {
    struct Case {
        int n;
        int action;
        float speed;
        bool once;
    };
    const Case cases[] = {
        {38, 0, 0.25f, false}, {38, 6, 0.55f, true},   {38, 1, 0.2f, false},  // no row: defaults only
        {3, 2, 0.34f * 1.2f, false}, {3, 6, 0.55f, true},                      // scaled, but not action 6
        {42, 3, 0.35f, false}, {42, 0, 0.25f * 0.4f, false},                   // override after scaling
        {31, 1, 0.8f, true}, {31, 7, 0.8f, false}, {32, 10, 0.4f, false},      // later actions
    };
    for (const Case& c : cases) {
        Put("Data/Monster/" + std::string(c.n < 9 ? "Monster0" : "Monster") + std::to_string(c.n + 1) + ".bmd",
            ModelWithActions(11, "m.tga"));
        OpenMonsterModel(c.n);
        const BmdModel& m = g_ModelTable[610 + c.n];
        ASSERT_EQ(m.ActionCount, 11) << c.n;
        EXPECT_FLOAT_EQ(m.Actions[c.action].PlaySpeed, c.speed) << c.n << " a" << c.action;
        EXPECT_EQ(m.Actions[c.action].PlayOnce != 0, c.once) << c.n << " a" << c.action;
        EXPECT_GT(m.TextureIds[0], 0) << c.n;
    }
    // Sound set and head bone of a shared row follow the look; a look without a row keeps -1.
    EXPECT_EQ(g_ModelTable[613].HeadBone, 16);
    EXPECT_EQ(g_ModelTable[613].SoundSet[0], 15);
    EXPECT_EQ(g_ModelTable[613].SoundSet[4], 19);
    EXPECT_EQ(g_ModelTable[613].SoundSet[5], -1);
    EXPECT_EQ(g_ModelTable[648].HeadBone, -1);
    // Look 12 also sets up the still empty slot of look 13.
    Put("Data/Monster/Monster13.bmd", ModelWithActions(7, "m.tga"));
    OpenMonsterModel(12);
    EXPECT_EQ(g_ModelTable[623].SoundSet[1], 69);
    EXPECT_EQ(g_ModelTable[623].HeadBone, 20);
    EXPECT_EQ(g_ModelTable[623].MeshCount, 0);
}

// Looks 42 and 52 bring fixed textures of their own; no other look loads them, and they stay after
// the monster models go.
TEST_F(ModelsOnDemand, LooksWithTheirOwnTextures) {
    for (uint32_t id : {32172u, 32173u, 30546u, 30548u}) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    Put("Data/Monster/Monster41.bmd", ModelWithActions(7, "m.tga"));
    OpenMonsterModel(40);
    for (uint32_t id : {32172u, 32173u, 30546u, 30548u}) EXPECT_EQ(g_GlobalBitmap.FindTexture(id), nullptr) << id;
    const struct {
        int n;
        uint32_t id;
        const char* file;
    } cases[] = {{42, 32172, "Data\\Monster\\bv01_2.jpg"}, {42, 32173, "Data\\Monster\\bv02_2.jpg"},
                 {52, 30546, "Data\\Monster\\iui02.tga"},   {52, 30548, "Data\\Monster\\iui03.tga"}};
    for (const auto& c : cases) {
        Put("Data/Monster/Monster" + std::to_string(c.n + 1) + ".bmd", ModelWithActions(7, "m.tga"));
        OpenMonsterModel(c.n);
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(c.id);
        ASSERT_NE(e, nullptr) << c.id;
        EXPECT_STREQ(e->FileName, c.file);
    }
    DeleteMonsterModels();
    EXPECT_NE(g_GlobalBitmap.FindTexture(32172), nullptr);
}

TEST_F(ModelsOnDemand, MonsterLoadsOnceAndReleasesAtWorldChange) {
    Put("Data/Monster/Monster28.bmd", ModelWithActions(2, "m.tga"));  // fewer actions than the settings name
    OpenMonsterModel(27);
    BmdModel& m = g_ModelTable[637];
    ASSERT_EQ(m.ActionCount, 2);
    EXPECT_EQ(m.ScrollMesh, 1);
    m.Actions[0].PlaySpeed = 9.0f;
    OpenMonsterModel(27);  // already loaded: nothing changes
    EXPECT_FLOAT_EQ(m.Actions[0].PlaySpeed, 9.0f);
    DeleteMonsterModels();
    EXPECT_EQ(m.ActionCount, 0);
    EXPECT_EQ(m.MeshCount, 0);
    OpenMonsterModel(27);
    EXPECT_FLOAT_EQ(m.Actions[0].PlaySpeed, 0.25f);
    // A missing file leaves the slot empty; out-of-range numbers touch nothing.
    OpenMonsterModel(200);
    EXPECT_EQ(g_ModelTable[810].MeshCount, 0);
    OpenMonsterModel(-1);
    OpenMonsterModel(400);
    EXPECT_EQ(g_ModelTable[1010].MeshCount, 0);
}

// The client's log in the scratch folder for the test; the process's own log is opened again after.
class ModelsOnDemandLog : public ModelsOnDemand {
protected:
    void SetUp() override {
        saved_log_ = g_ErrorReport.IsOpen() ? g_ErrorReport.FileName() : "";
        ModelsOnDemand::SetUp();
        g_ErrorReport.Destroy();
        g_ErrorReport.Create((dir_ + "/log.txt").c_str());
    }
    void TearDown() override {
        g_ErrorReport.Destroy();
        ModelsOnDemand::TearDown();
        if (!saved_log_.empty()) g_ErrorReport.Create(saved_log_.c_str());
    }
    std::string Log() const {
        g_ErrorReport.Flush();
        return test_support::ReadWholeFile(dir_ + "/log.txt");
    }
    std::string saved_log_;
};

TEST_F(ModelsOnDemandLog, EveryLoadAndRefusalWritesItsLineButNotACreationOfALoadedModel) {
    Put("Data/Monster/Monster28.bmd", ModelWithActions(2, "m.tga"));
    // Loaded, already loaded (silent), missing file (tried again each time), out of range on either
    // side, the widest numbers.
    const struct {
        int n;
        bool logged;
    } calls[] = {{27, true}, {27, false}, {200, true}, {200, true}, {-1, true}, {400, true}, {0, true}, {INT_MIN, true}, {INT_MAX, true}};
    std::string expected;
    for (const auto& c : calls) {
        OpenMonsterModel(c.n);
        if (c.logged) expected += "OpenMonsterModel(" + std::to_string(c.n) + ")\r\n";
    }
    EXPECT_EQ(Log(), expected);
}

TEST_F(ModelsOnDemand, MonsterTextureFolderFollowsWorld) {
    // The texture exists only under Object31 for this look, so the siege world must pick it.
    std::filesystem::remove(dir_ + "/Data/Monster/m.OZT");
    Put("Data/Monster/Monster75.bmd", ModelWithActions(7, "m.tga"));
    int siege = -1;
    for (int w = 0; w < 100 && siege < 0; ++w)
        if (CMapManager::IsSiegeWarfareWorld(w)) siege = w;
    ASSERT_GE(siege, 0);
    const int saved = g_MapManager.WorldActive;
    g_MapManager.WorldActive = siege;
    OpenMonsterModel(74);
    g_MapManager.WorldActive = saved;
    EXPECT_GT(g_ModelTable[684].TextureIds[0], 0);
}

// The skin, hair and hidden ids are the start-up textures every model shares without a reference:
// releasing an NPC model whose meshes name them gives back only a reference to its own texture.
TEST_F(ModelsOnDemand, ReleasedNpcKeepsTheStartupTexturesItNamed) {
    RecordTextureCalls();
    const std::string picture = dir_ + "/Data/Npc/m.tga";
    for (int id : {TEXTURE_SKIN, TEXTURE_HAIR, TEXTURE_HIDDEN})
        ASSERT_TRUE(g_GlobalBitmap.LoadImage(static_cast<uint32_t>(id), picture.c_str(), GL_NEAREST, GL_REPEAT)) << id;
    ModelSource src = fixtures::MakeTestModel();
    src.Meshes.push_back(src.Meshes[1]);
    src.Meshes.push_back(src.Meshes[1]);
    const char* names[] = {"hair_npc.jpg", "skin_npc.jpg", "hide_npc.jpg", "xmassanta5.tga"};
    for (size_t i = 0; i < src.Meshes.size(); ++i) {
        src.Meshes[i].TextureName = names[i];
        src.Meshes[i].TextureSlot = static_cast<int16_t>(i);
    }
    Put("Data/Npc/barnert.bmd", WriteModelFile(src, 12));
    OpenNpcModel(1118);
    const BmdModel& npc = g_ModelTable[1118];
    ASSERT_EQ(npc.MeshCount, 4);
    EXPECT_EQ(npc.TextureIds[0], TEXTURE_HAIR);
    EXPECT_EQ(npc.TextureIds[1], TEXTURE_SKIN);
    EXPECT_EQ(npc.TextureIds[2], TEXTURE_HIDDEN);
    // Its own texture: referenced once by each of the two texture passes an NPC row makes.
    const uint32_t own = static_cast<uint32_t>(npc.TextureIds[3]);
    ASSERT_NE(g_GlobalBitmap.FindTexture(own), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(own)->RefCount, 2);

    DeleteNpcModels();
    for (int id : {TEXTURE_SKIN, TEXTURE_HAIR, TEXTURE_HIDDEN}) {
        const BitmapEntry* e = g_GlobalBitmap.FindTexture(static_cast<uint32_t>(id));
        ASSERT_NE(e, nullptr) << id;
        EXPECT_EQ(e->RefCount, 1) << id;
        EXPECT_NE(e->Pixels, nullptr) << id;
        EXPECT_EQ(std::count(g_DeletedTextures.begin(), g_DeletedTextures.end(), e->TextureName), 0) << id;
    }
    ASSERT_NE(g_GlobalBitmap.FindTexture(own), nullptr);
    EXPECT_EQ(g_GlobalBitmap.FindTexture(own)->RefCount, 1);
    EXPECT_TRUE(g_DeletedTextures.empty());
    // The hair picture is still the one drawn under its id.
    ResetRenderStateCache();
    BindTexture(TEXTURE_HAIR);
    EXPECT_EQ(g_BoundTextureName, g_GlobalBitmap.FindTexture(TEXTURE_HAIR)->TextureName);
    EXPECT_NE(g_BoundTextureName, 0u);
}

TEST_F(ModelsOnDemand, NpcRowsPartsSantaAndSpeeds) {
    Put("Data/Npc/Female01.bmd", ModelWithActions(3, "m.tga"));
    for (const char* part : {"FemaleHead", "FemaleUpper", "FemaleLower", "FemaleBoots"})
        for (int v = 1; v <= 2; ++v) Put(std::string("Data/Npc/") + part + "0" + std::to_string(v) + ".bmd",
                                         ModelWithActions(2, "m.tga"));
    OpenNpcModel(1011);
    EXPECT_EQ(g_ModelTable[1011].ActionCount, 3);
    EXPECT_FLOAT_EQ(g_ModelTable[1011].Actions[2].PlaySpeed, 0.25f);
    for (int slot : {1026, 1027, 1028, 1029, 1030, 1031, 1034, 1035}) EXPECT_GT(g_ModelTable[slot].MeshCount, 0) << slot;
    EXPECT_EQ(g_ModelTable[1032].MeshCount, 0);
    EXPECT_EQ(g_ModelTable[1033].MeshCount, 0);

    Put("Data/Npc/xmassanta.bmd", ModelWithActions(2, "xmassanta.tga"));
    OpenNpcModel(1103);
    EXPECT_STREQ(g_ModelTable[1103].TextureNames[0], "xmassanta5.tga");
    EXPECT_GT(g_ModelTable[1103].TextureIds[0], 0);

    Put("Data/Npc/barnert.bmd", ModelWithActions(3, "m.tga"));
    OpenNpcModel(1118);
    EXPECT_FLOAT_EQ(g_ModelTable[1118].Actions[1].PlaySpeed, 1.2f);
    g_ModelTable[1118].Actions[1].PlaySpeed = 7.0f;
    OpenNpcModel(1118);  // has actions: not applied again
    EXPECT_FLOAT_EQ(g_ModelTable[1118].Actions[1].PlaySpeed, 7.0f);

    Put("Data/Npc/DoppelgangerBox.bmd", ModelWithActions(2, "m.tga"));  // override names action 6
    OpenNpcModel(1115);
    EXPECT_EQ(g_ModelTable[1115].ActionCount, 2);

    OpenNpcModel(1124);  // no row, empty slot: nothing to do
    OpenNpcModel(99999);
    DeleteNpcModels();
    for (int slot : {1011, 1026, 1103, 1118}) EXPECT_EQ(g_ModelTable[slot].ActionCount, 0) << slot;
}

}  // namespace
