// Player models: which file lands in which model number, the skeleton settings, the skeleton checks.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "assets/asset_fixtures.h"
#include "assets/asset_loads.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/player_models.h"
#include "characters/animation_speed.h"
#include "characters/cloth/physics_cloth_mesh.h"
#include "data/hero_attributes.h"
#include "data/object_records.h"
#include "platform/messages.h"

namespace {

// Writes every part file the loader names, each named after itself.
class PartWriter : public AssetLoadVisitor {
public:
    explicit PartWriter(std::string dir) : dir_(std::move(dir)) {}
    void Model(int, const char* folder, const char* stem, int number) override {
        char file[64];
        CLoadData::MakeModelFileName(file, sizeof(file), stem, number);
        std::string sub = folder;
        for (char& c : sub)
            if (c == '\\') c = '/';
        std::filesystem::create_directories(dir_ + "/" + sub);
        const float centre[3] = {0, 0, 1}, half[3] = {1, 1, 1};
        fixtures::WriteBytes(dir_ + "/" + sub + file, WriteModelFile(MakeStillBoxModel(file, centre, half, "p.jpg"), 12));
    }
    void Texture(int, const char*, int, int) override {}
    void Bitmap(uint32_t, const char*, int, int, bool) override {}
    void Sound(int, const char*, int, bool) override {}

private:
    std::string dir_;
};

// Writes every part file named after itself, and a skeleton with the given meshes and actions.
void WriteSet(const std::string& dir, int skeletonMeshes, int skeletonActions) {
    PartWriter parts(dir);
    VisitPlayerModels(parts);
    const ModelSource skeleton = fixtures::StillBoxWithCounts("SFarmor1.bmd", "p.jpg", skeletonMeshes, skeletonActions);
    fixtures::WriteBytes(dir + "/Data/Player/SFarmor1.bmd", WriteModelFile(skeleton, 12, true));
}

// wParam of every destroy message sent while loading.
std::vector<uintptr_t> g_Destroys;
intptr_t RecordDestroy(uint32_t message, uintptr_t wParam, intptr_t) {
    if (message == platform::MSG_DESTROY) g_Destroys.push_back(wParam);
    return 0;
}

void ReleaseAll() {
    for (int i = 0; i < MAX_MODELS; ++i) g_ModelTable[i].Release();
}

class PlayerModels : public ::testing::Test {
protected:
    void Load(const char* name, int meshes, int actions) {
        dir_ = fixtures::ScratchDir(name);
        WriteSet(dir_, meshes, actions);
        ReleaseAll();
        saved_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
        g_Destroys.clear();
        platform::SetWindowProc(RecordDestroy);
        testing::internal::CaptureStderr();
        OpenPlayerModels();
        err_ = testing::internal::GetCapturedStderr();
        platform::SetWindowProc(nullptr);
        std::filesystem::current_path(saved_);
    }
    void TearDown() override { ReleaseAll(); }
    std::string dir_, err_;
    std::filesystem::path saved_;
};

TEST_F(PlayerModels, FilesLandInTheirSlots) {
    Load("player_models", 0, PLAYER_SKELETON_ACTIONS);
    EXPECT_EQ(err_.find("Player.bmd file error"), std::string::npos);
    EXPECT_TRUE(g_Destroys.empty());
    const struct {
        int slot;
        const char* file;
    } loaded[] = {{9355, "HelmClass01.bmd"},       {9362, "HelmClass201.bmd"},  {9391, "ArmorClass206.bmd"},
                  {9471, "BootClass307.bmd"},      {4721 + 9, "HelmMale10.bmd"}, {5233 + 15, "ArmorMale16.bmd"},
                  {4721 + 10, "HelmElf01.bmd"},    {5745 + 18, "t_PantMale19.bmd"}, {6257 + 19, "GloveMaleTest20.bmd"},
                  {4721 + 29, "HDK_HelmMale01.bmd"}, {6769 + 38, "CW_BootMale05.bmd"}, {4721 + 73, "HelmMale74.bmd"},
                  {6769 + 73, "BootMale74.bmd"},   {5233 + 61, "ArmorMale62.bmd"}, {9338, "BootElfC02.bmd"},
                  {9343, "ArmorMonk01.bmd"},       {9351, "BootMonk01.bmd"},     {9354, "BootMonk04.bmd"},
                  {9582, "MaskHelmMale06.bmd"},    {9586, "MaskHelmMale10.bmd"}, {1130, "Shadow01.bmd"},
                  {194, "youngza.bmd"}};
    for (const auto& c : loaded) {
        EXPECT_GT(g_ModelTable[c.slot].MeshCount, 0) << c.slot;
        EXPECT_STREQ(g_ModelTable[c.slot].Name, c.file) << c.slot;
    }
    const int empty[] = {9365, 9366, 9368, 9376, 9377, 9378, 4721 + 15, 4721 + 20, 4721 + 23, 4721 + 32, 4721 + 37,
                         4721 + 47, 4721 + 48, 6257 + 59, 6257 + 61, 6257 + 73, 4721 + 54, 5233 + 62, 9578};
    for (int s : empty) EXPECT_EQ(g_ModelTable[s].MeshCount, 0) << s;

    const BmdModel& sk = g_ModelTable[MODEL_PLAYER];
    ASSERT_EQ(sk.ActionCount, PLAYER_SKELETON_ACTIONS);
    EXPECT_EQ(sk.HeadBone, 20);
    EXPECT_EQ(sk.MarkerBones[0], 6);
    EXPECT_EQ(sk.MarkerBones[1], 13);
    const struct {
        int action;
        float speed;
    } speeds[] = {{283, 0.16f}, {32, 0.76f}, {88, 1.0f}, {110, 0.71f}, {229, 0.32f}, {4, 0.26f}, {263, 0.225f}};
    for (const auto& c : speeds) EXPECT_FLOAT_EQ(sk.Actions[c.action].PlaySpeed, c.speed) << c.action;
    for (int a : {72, 229, 231, 232}) EXPECT_TRUE(sk.Actions[a].PlayOnce) << a;
    EXPECT_FALSE(sk.Actions[71].PlayOnce);
}

// A skeleton carrying meshes is reported, ends the run as a failure, and the loading still runs to
// its end; a short one takes only the settings its actions hold.
TEST_F(PlayerModels, SkeletonWithMeshesIsRejected) {
    Load("player_models_bad", 2, 4);
    EXPECT_NE(err_.find("Player.bmd file error!!!"), std::string::npos);
    EXPECT_EQ(g_Destroys, std::vector<uintptr_t>{platform::DESTROY_AFTER_FAILURE});
    EXPECT_STREQ(g_ModelTable[194].Name, "youngza.bmd");
    const BmdModel& sk = g_ModelTable[MODEL_PLAYER];
    ASSERT_EQ(sk.ActionCount, 4);
    EXPECT_FLOAT_EQ(sk.Actions[1].PlaySpeed, 0.28f);
    EXPECT_FLOAT_EQ(sk.Actions[3].PlaySpeed, 0.24f);
}

// The grid needs columns x rows corners in the mesh; a mesh without room is left as it was.
TEST(ClothGrid, WritesTheGridOnlyIntoAMeshWithRoomForIt) {
    for (int corners : {8, 40}) {
        ModelSource src;
        src.Name = "cape";
        const float c[3] = {0, 0, 0}, h[3] = {1, 1, 1};
        ModelSource::Mesh mesh = MakeBoxMesh(c, h, 0, "cape.jpg");
        while (static_cast<int>(mesh.Vertices.size()) < corners) {
            mesh.Vertices.push_back(mesh.Vertices[0]);
            mesh.TexCoords.push_back(mesh.TexCoords[0]);
        }
        while (mesh.TexCoords.size() < mesh.Vertices.size()) mesh.TexCoords.push_back(mesh.TexCoords[0]);
        for (int t = static_cast<int>(mesh.Triangles.size()); t < 60; ++t) mesh.Triangles.push_back(mesh.Triangles[0]);
        src.Meshes = {mesh, mesh, mesh};
        ModelSource::Action still;
        still.KeyCount = 1;
        src.Actions = {still};
        ModelSource::Bone root;
        root.Name = "root";
        root.Positions = {{{0.0f, 0.0f, 0.0f}}};
        root.Rotations = {{{0.0f, 0.0f, 0.0f}}};
        src.Bones = {root};
        const std::vector<uint8_t> file = WriteModelFile(src, 10);
        BmdModel& m = g_ModelTable[5763];
        m.Release();
        ASSERT_TRUE(m.LoadFromMemory("cape.bmd", file.data(), file.size()));
        const float before = m.Meshes[2].TexCoords[5].U;
        OBJECT owner;
        CPhysicsClothMesh cloth;
        const int made = cloth.CreateGrid(&owner, 2, 17, 0, 0, 0, 5, 8, 45.0f, 85.0f, 32228, 32228, 0x1402, 5763);
        if (corners < 40) {
            EXPECT_EQ(made, 0);
            EXPECT_FLOAT_EQ(m.Meshes[2].TexCoords[5].U, before);
            EXPECT_NE(m.Meshes[2].Vertices[0].Node, 17);
        } else {
            EXPECT_EQ(made, 1);
            EXPECT_FLOAT_EQ(m.Meshes[2].TexCoords[6].U, 0.25f);  // corner (1, 1)
            EXPECT_FLOAT_EQ(m.Meshes[2].TexCoords[6].V, 1.0f / 7.0f);
            EXPECT_EQ(m.Meshes[2].Vertices[39].Node, 17);
            // The flat grid hangs straight down: (x, y, z) = (-row height, 0, column offset).
            EXPECT_FLOAT_EQ(m.Meshes[2].Vertices[39].Position[0], -85.0f);
            EXPECT_FLOAT_EQ(m.Meshes[2].Vertices[39].Position[2], 22.5f);
            // Triangles past the 56 of the grid keep what they had.
            EXPECT_EQ(m.Meshes[2].Triangles[57].VertexIndex[0], m.Meshes[0].Triangles[0].VertexIndex[0]);
            EXPECT_EQ(cloth.GetFlags() & CLOTH_FLAG_GRID, CLOTH_FLAG_GRID);
        }
        EXPECT_FLOAT_EQ(m.Meshes[1].TexCoords[5].U, before);  // the other meshes stay
        m.Release();
    }
}

// The skeleton's attack and skill speeds follow the hero's attack and magic speeds; a short skeleton
// takes only the actions it has.
// The skeleton's actions are lent a table of the test's own; the loaded ones come back after.
class AttackSpeeds : public ::testing::Test {
protected:
    void SetUp() override {
        BmdModel& sk = g_ModelTable[MODEL_PLAYER];
        savedActions_ = sk.Actions;
        savedCount_ = sk.ActionCount;
        savedHero_ = g_HeroAttributes;
    }
    void TearDown() override {
        BmdModel& sk = g_ModelTable[MODEL_PLAYER];
        sk.Actions = savedActions_;
        sk.ActionCount = savedCount_;
        g_HeroAttributes = savedHero_;
    }
    BmdAction* savedActions_ = nullptr;
    int16_t savedCount_ = 0;
    HeroAttributes* savedHero_ = nullptr;
    // Lent to the globals: they outlive the test's body until TearDown takes them back.
    HeroAttributes hero_{};
    BmdAction actions_[256] = {};
};

TEST_F(AttackSpeeds, FollowTheHerosSpeedsWithinTheSkeleton) {
    HeroAttributes& hero = hero_;
    hero.attackSpeed = 100;
    hero.magicSpeed = 50;
    g_HeroAttributes = &hero;
    BmdModel& sk = g_ModelTable[MODEL_PLAYER];
    BmdAction (&actions)[256] = actions_;
    sk.Actions = actions;
    for (int count : {256, 100}) {
        for (BmdAction& a : actions) a.PlaySpeed = -1.0f;
        sk.ActionCount = static_cast<int16_t>(count);
        UpdateAttackAnimationSpeeds();
        const struct {
            int action;
            float speed;
        } cases[] = {{38, 0.6f + 0.4f}, {39, 0.25f + 0.4f}, {62, 0.27f + 0.4f}, {150, 0.25f + 0.2f},
                     {97, 0.377f + 0.1f}, {247, 0.4f + 0.2f}, {66, 0.38f}, {255, 0.35f}, {40, 0.65f}};
        for (const auto& c : cases)
            EXPECT_FLOAT_EQ(actions[c.action].PlaySpeed, c.action < count ? c.speed : -1.0f) << c.action;
        EXPECT_FLOAT_EQ(actions[0].PlaySpeed, -1.0f);  // not an attack action
    }
}

}  // namespace
