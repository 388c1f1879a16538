// A killed monster of the sample data lying on the sample world's grass, seen through the game
// scene's camera under a real OpenGL context: the standing grass in front of it leaves its body seen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "assets/monster_models.h"
#include "characters/combat_actions.h"
#include "core/math_3d.h"
#include "core/screen_size.h"
#include "picture_fixture.h"
#include "world/terrain_grids.h"

namespace chartest {
namespace {

// The tile the end-to-end fight's monster is killed on: grass, with grass strips all around.
constexpr int kTileX = 112, kTileY = 125;

class DeadBodyPicture : public SampleWorldPicture {
protected:
    void SetUp() override {
        SKIP_WITHOUT_DISPLAY();
        ASSERT_TRUE(SetUpWorld(2000.0f));
        std::memcpy(m_SavedOffsets, g_TerrainGrassOffset, sizeof(m_SavedOffsets));
        m_SavedGrassPass = g_TerrainGrassPass;
        m_SavedSize[0] = g_iWindowWidth, m_SavedSize[1] = g_iWindowHeight;
        m_SavedFov = g_fCameraFOV, m_SavedFar = g_fCameraViewFar;
        for (int i = 0; i < 3; ++i) m_SavedAngle[i] = g_vCameraAngle[i], m_SavedEye[i] = g_vCameraPosition[i];
        m_Saved = true;
        g_iWindowWidth = kWidth, g_iWindowHeight = kHeight;
        // Loaded as the creation of a monster loads it: its play speeds, its death played once.
        g_ModelTable[MODEL_MONSTER_FIRST].Release();
        OpenMonsterModel(0);
        ASSERT_GT(g_ModelTable[MODEL_MONSTER_FIRST].MeshCount, 0);
    }
    void TearDown() override {
        if (m_Saved) {
            DeleteMonsterModels();
            std::memcpy(g_TerrainGrassOffset, m_SavedOffsets, sizeof(m_SavedOffsets));
            g_TerrainGrassPass = m_SavedGrassPass;
            g_iWindowWidth = m_SavedSize[0], g_iWindowHeight = m_SavedSize[1];
            g_fCameraFOV = m_SavedFov, g_fCameraViewFar = m_SavedFar;
            for (int i = 0; i < 3; ++i) g_vCameraAngle[i] = m_SavedAngle[i], g_vCameraPosition[i] = m_SavedEye[i];
        }
        SampleWorldPicture::TearDown();
    }
    // The game scene's camera over a point on the ground: turned 45 degrees, pitched, 1000 units back.
    static void AimAt(const float target[3]) {
        g_fCameraFOV = 47.0f;
        g_fCameraViewFar = 2000.0f;
        const vec3_t turn = {0.0f, 0.0f, -45.0f};
        mat34_t m;
        EulerToMatrix(turn, m);
        const vec3_t back = {0.0f, -1000.0f, 0.0f};
        vec3_t arm;
        InverseRotateVector(back, m, arm);
        for (int i = 0; i < 2; ++i) g_vCameraPosition[i] = target[i] + arm[i];
        g_vCameraPosition[2] = target[2] + 1000.0f - 150.0f;
        g_vCameraAngle[0] = -48.5f, g_vCameraAngle[1] = 0.0f, g_vCameraAngle[2] = -45.0f;
    }
    // The terrain, its grass strips and the characters as the game scene draws them, read back.
    static std::vector<uint8_t> Draw(const float target[3]) {
        gl.ClearColor(0, 0, 0, 1);
        gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        AimAt(target);
        SetupCamera3D(0, 0, 640, 480);
        CreateViewFrustum(1.0f, target);
        RenderTerrain(false);
        RenderCharacters();
        EndCamera3D();
        return ReadPicture();
    }

    float m_SavedOffsets[TERRAIN_CELLS];
    bool m_Saved = false, m_SavedGrassPass = true;
    unsigned m_SavedSize[2] = {};
    float m_SavedFov = 0.0f, m_SavedFar = 0.0f, m_SavedAngle[3] = {}, m_SavedEye[3] = {};
};

// Pixels that differ between two pictures by more than the ground's own shading.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size(); i += 4)
        n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 60;
    return n;
}

// The strips' picture is shifted along each row by an offset drawn at world load: wherever it falls,
// the body lying behind the strip of its own tile shows as much as it does on the bare ground.
TEST_F(DeadBodyPicture, LyingBodyShowsThroughTheStandingGrassWhereverItsPictureFalls) {
    CHARACTER& m = g_Characters[10];
    SetupCharacter(&m, MODEL_MONSTER_FIRST, kTileX, kTileY, 90.0f);
    m.Key = 11;
    m.Object.Kind = 2;
    m.Object.Scale = 0.8f;
    m.Object.Alpha = m.Object.AlphaTarget = 1.0f;
    const float target[3] = {m.Object.Position[0], m.Object.Position[1], m.Object.Position[2]};
    // As the hero's killing blow has it: the death action at once, the death sequence running; half a
    // second on the body lies in its last pose, before its fade.
    SetCharacterDieAction(&m);
    m.Dying = 1;
    m.Moving = 0;
    for (int t = 0; t < 20; ++t) MoveCharacters();
    ASSERT_EQ(m.Object.Live, 1);
    ASSERT_EQ(m.Object.CurrentAction, 6);
    ASSERT_EQ(m.Object.Alpha, 1.0f);

    auto seen = [&](bool grass) {
        g_TerrainGrassPass = grass;
        m.Object.Live = 0;
        const std::vector<uint8_t> ground = Draw(target);
        m.Object.Live = 1;
        return Differing(ground, Draw(target));
    };
    const int bare = seen(false);
    ASSERT_GT(bare, 100);  // the lying body, on the ground without its grass
    for (int k = 0; k < 16; ++k) {
        for (int row = 0; row < 256; ++row) g_TerrainGrassOffset[row] = k / 16.0f;
        EXPECT_GE(seen(true) * 4, bare * 3) << "grass picture offset " << k << "/16";
    }
    // The strips are there: the grass pass changes the ground around the body.
    g_TerrainGrassPass = false;
    m.Object.Live = 0;
    const std::vector<uint8_t> without = Draw(target);
    g_TerrainGrassPass = true;
    EXPECT_GT(Differing(without, Draw(target)), 500);
}

}  // namespace
}  // namespace chartest
