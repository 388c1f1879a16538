// The picture tests' fixture of characters on the sample world under a real OpenGL context: the
// hero's generated clothes, the sample models, a camera above the scene and the read-back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/asset_fixtures.h"
#include "assets/bmd_model.h"
#include "assets/load_data.h"
#include "assets/model_writer.h"
#include "assets/monster_models.h"
#include "assets/texture_registry.h"
#include "character_fixture.h"
#include "characters/character_actions.h"
#include "characters/character_passes.h"
#include "characters/character_table.h"
#include "characters/passes/part_render.h"
#include "core/camera.h"
#include "core/render_state.h"
#include "core/scene_state.h"
#include "data/world_number.h"
#include "platform/gl_api.h"
#include "platform/gl_context.h"
#include "support/display.h"
#include "support/top_down_camera.h"
#include "world/sample_world.h"
#include "world/terrain_grids.h"
#include "world/terrain_queries.h"
#include "world/terrain_render.h"
#include "world/view_frustum.h"
#include "world/world_loading.h"

namespace chartest {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr float kEye = 700.0f;
constexpr int kArmourModel = MODEL_ITEM + 8 * 512 + 3;
constexpr int kPantsModel = MODEL_ITEM + 9 * 512 + 3;
constexpr int kHelmModel = MODEL_ITEM + 7 * 512 + 3;
constexpr int kSkeletonBones = 8;  // the sample skeleton: hips, spine, head, two arms, two legs, a dummy

// A body part for the sample skeleton: one box on each of the given bones (bone-local centre, half size).
struct Piece {
    int16_t bone;
    float centre[3];
    float half[3];
};

inline std::vector<uint8_t> PartModel(const std::string& name, const std::vector<Piece>& pieces, const std::string& texture) {
    ModelSource m;
    m.Name = name;
    for (const Piece& p : pieces) m.Meshes.push_back(MakeBoxMesh(p.centre, p.half, p.bone, texture));
    ModelSource::Action still;
    still.KeyCount = 1;
    m.Actions.push_back(still);
    for (int b = 0; b < kSkeletonBones; ++b) {
        ModelSource::Bone bone;
        bone.Dummy = true;
        m.Bones.push_back(bone);
    }
    return WriteModelFile(m, 10);
}

inline void WriteColour(const std::string& path, uint8_t r, uint8_t g, uint8_t b) {
    auto pixel = [=](int, int) { return std::array<uint8_t, 4>{{b, g, r, 255}}; };
    fixtures::WriteBytes(path, fixtures::MakeOzt(4, 4, 32, pixel));
}

inline void LookDownAt(float x, float y, float height) { picture::LookDownAt(x, y, height, kWidth, kHeight); }

// The whole picture drawn so far, once the drawing has finished: RGBA rows from the bottom.
inline std::vector<uint8_t> ReadPicture() {
    gl.Finish();
    std::vector<uint8_t> p(static_cast<size_t>(kWidth) * kHeight * 4);
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    return p;
}

// Sample world 0 under a real OpenGL context of kWidth x kHeight, in the game scene, with the object
// passes as the world's services; the hero is record 0. Derived fixtures load their own models.
class SampleWorldPicture : public CharacterTest {
protected:
    // False when the set-up failed; the caller skips first without a display.
    bool SetUpWorld(float viewFar) {
        CharacterTest::SetUp();
        setenv("VASK_HEADLESS", "1", 1);
        m_Run = SampleRunDir();
        if (m_Run.empty()) {
            ADD_FAILURE() << "no sample run folder";
            return false;
        }
        window = new platform::ScopedGlWindow(kWidth, kHeight);
        if (!window->Ok()) {
            ADD_FAILURE() << window->Error();
            return false;
        }
        ResetRenderStateCache();
        g_iSceneState = 5;
        g_fCameraFOV = 60.0f;
        g_fCameraViewFar = viewFar;
        g_fWorldTime = 0.0f;
        g_MapManager.WorldActive = 0;
        g_MapManager.LoadWorld(0);
        // The frame light of the whole world, not only of the view rectangle an earlier test left.
        const int view[4] = {g_ViewStartX, g_ViewStartY, g_ViewEndX, g_ViewEndY};
        g_ViewStartX = g_ViewStartY = 0;
        g_ViewEndX = g_ViewEndY = TERRAIN_SIZE - 4;
        UpdateTerrainLight();
        g_ViewStartX = view[0], g_ViewStartY = view[1], g_ViewEndX = view[2], g_ViewEndY = view[3];
        m_SavedHeroRecord = g_pHero;
        g_pHero = &g_Characters[0];
        // No ground view made yet, as before the first camera step: no character is culled by the
        // one an earlier test made somewhere else.
        for (int i = 0; i < 4; ++i) {
            m_SavedGroundView[0][i] = g_GroundViewX[i];
            m_SavedGroundView[1][i] = g_GroundViewY[i];
            g_GroundViewX[i] = g_GroundViewY[i] = 0.0f;
        }
        return true;
    }
    void TearDown() override {
        if (!window) return;
        g_pHero = m_SavedHeroRecord;
        for (int i = 0; i < 4; ++i) {
            g_GroundViewX[i] = m_SavedGroundView[0][i];
            g_GroundViewY[i] = m_SavedGroundView[1][i];
        }
        EmptyTable();
        for (int m : m_Loaded) g_ModelTable[m].Release();
        UnloadWorld();
        g_GlobalBitmap.UnloadAllImages();
        delete window;
        window = nullptr;
        CharacterTest::TearDown();
    }
    bool Load(int slot, const std::vector<uint8_t>& bytes) {
        m_Loaded.push_back(slot);
        g_ModelTable[slot].Release();
        return g_ModelTable[slot].LoadFromMemory("part.bmd", bytes.data(), bytes.size());
    }

    platform::ScopedGlWindow* window = nullptr;
    std::vector<int> m_Loaded;
    std::string m_Run;

private:
    CHARACTER* m_SavedHeroRecord = nullptr;
    float m_SavedGroundView[2][4] = {};
};

class CharacterPicture : public SampleWorldPicture {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE(SetUpWorld(2000.0f));
        const std::string& run = m_Run;

        // The hero's clothes, generated on the sample skeleton's bones.
        WriteColour(run + "/Data/Player/picarmour.OZT", 230, 40, 40);
        WriteColour(run + "/Data/Player/picpants.OZT", 40, 40, 230);
        WriteColour(run + "/Data/Player/pichelm.OZT", 240, 220, 40);
        const std::vector<Piece> armour = {{1, {0, 0, 30}, {22, 14, 32}}, {3, {0, 0, -28}, {8, 8, 28}},
                                           {4, {0, 0, -28}, {8, 8, 28}}};
        const std::vector<Piece> pants = {{0, {0, 0, 0}, {20, 12, 12}}, {5, {0, 0, -44}, {10, 10, 44}},
                                          {6, {0, 0, -44}, {10, 10, 44}}};
        const std::vector<Piece> helm = {{2, {0, 0, 12}, {13, 13, 14}}};
        ASSERT_TRUE(Load(kArmourModel, PartModel("PicArmour", armour, "picarmour.tga")));
        ASSERT_TRUE(Load(kPantsModel, PartModel("PicPants", pants, "picpants.tga")));
        ASSERT_TRUE(Load(kHelmModel, PartModel("PicHelm", helm, "pichelm.tga")));
        for (int m : {kArmourModel, kPantsModel, kHelmModel}) g_LoadData.OpenTexture(m, "Player\\", GL_REPEAT, GL_NEAREST);

        ASSERT_TRUE(g_ModelTable[MODEL_PLAYER].Open("Data\\Player\\", "SFarmor1.bmd"));
        m_Loaded.push_back(MODEL_PLAYER);
        g_LoadData.OpenModel(MODEL_MONSTER_FIRST, "Data\\Monster\\", "Monster", 1);
        g_LoadData.OpenTexture(MODEL_MONSTER_FIRST, "Monster\\", GL_REPEAT, GL_NEAREST);
        m_Loaded.push_back(MODEL_MONSTER_FIRST);
        g_LoadData.OpenModel(1140, "Data\\Item\\", "Sword", 1);
        g_LoadData.OpenTexture(1140, "Item\\", GL_REPEAT, GL_NEAREST);
        m_Loaded.push_back(1140);
        ASSERT_GT(g_ModelTable[MODEL_MONSTER_FIRST].MeshCount, 0);
        ASSERT_GT(g_ModelTable[1140].MeshCount, 0);
        for (int m : {MODEL_PLAYER, MODEL_MONSTER_FIRST}) {
            BmdModel& model = g_ModelTable[m];
            for (int a = 0; a < model.ActionCount; ++a) model.Actions[a].PlaySpeed = 0.35f;
        }
    }
    CHARACTER& Place(int index, int type, int tileX, int tileY, float facing) {
        CHARACTER& c = g_Characters[index];
        SetupCharacter(&c, type, static_cast<uint8_t>(tileX), static_cast<uint8_t>(tileY), facing);
        c.Key = static_cast<int16_t>(index + 1);
        c.Object.Alpha = c.Object.AlphaTarget = 1.0f;
        return c;
    }
    std::vector<uint8_t> Draw(float x, float y) {
        LookDownAt(x, y, kEye);
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        RenderTerrain(false);
        gl.MatrixMode(GL_MODELVIEW);
        gl.LoadIdentity();
        gl.gluLookAt(x, y, kEye, x, y, 0, 0, 1, 0);
        RenderCharacters();
        return ReadPicture();
    }
    // Where a point at height z above the ground shows in the picture (columns from the left, rows
    // from the bottom).
    static void ToScreen(float dx, float dy, float z, float& sx, float& sy) {
        const float t = std::tan(g_fCameraFOV * 0.5f * 3.14159265f / 180.0f);
        const float depth = kEye - z;
        sx = kWidth * 0.5f + dx / depth / (t * kWidth / kHeight) * kWidth * 0.5f;
        sy = kHeight * 0.5f + dy / depth / t * kHeight * 0.5f;
    }
};

}  // namespace chartest
